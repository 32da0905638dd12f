// The command interpreter as a real process on a mapped drive.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_names.h"
#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/stored_zip.h"

namespace brv::testing {
namespace {

// Every line, the last one included, ends in CR LF: {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty string. The tests use it both to write batch files and to spell out expected
// output.
std::string crlfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The unpack and pack scripts the importer writes for pointer archives,
// with the built-in archiver commands (their C:\ARC holds no programs here,
// so the stand-ins are found by their bare names).
TEST(InterpreterRunTest, RunsTheGeneratedPointerScriptsOnAMappedDrive) {
  CmdTree tree;
  tree.makeDirectory("c/Pkt");
  tree.makeDirectory("c/ptr");
  tree.makeDirectory("c/BrvPgm");
  // The pattern mp*.ptr in the unpack script must pick mp57.ptr and pass over other.txt, which is
  // here only to show that the pattern filters.
  tree.writeFile("c/ptr/dp57.zip", storedZip({{"mp57.ptr", "old pointers"}, {"other.txt", "x"}}));
  tree.writeFile("c/Pkt/postunzp.cmd",
                 crlfLines({"@echo off >nul", "C: >nul", "cd C:\\PKT >nul",
                            "C:\\ARC\\pkunzip2.exe -o C:\\PTR\\dp57 mp*.ptr >nul", "C: >nul",
                            "cd C:\\BRVPGM >nul", "del C:\\PKT\\postunzp.cmd >nul", "exit >nul"}));
  // The run starts in C:\BRVPGM, so the file reaches c/Pkt only if the script's own cd takes
  // effect. The outer interpreter starts a second one by name, and that one runs the batch file.
  ToolRun unpack = tree.run("cmd", {"/c", "cmd.exe /c C:\\PKT\\postunzp.cmd"}, "c/BrvPgm");
  EXPECT_EQ(unpack.code, 0) << unpack.err;
  EXPECT_EQ(unpack.out, "");
  // The exact list proves two things: other.txt was not unpacked, and the script deleted itself
  // while it was being run.
  EXPECT_EQ(tree.list("c/Pkt"), std::vector<std::string>{"mp57.ptr"});
  EXPECT_EQ(tree.readFile("c/Pkt/mp57.ptr"), "old pointers");

  // As long as the old text, 12 bytes, so a size would not show whether the archive took the new
  // file; the content is read back below.
  tree.writeFile("c/Pkt/mp57.ptr", "new pointers");
  tree.writeFile(
      "c/Pkt/postfini.cmd",
      crlfLines({"@echo off >nul", "C: >nul", "cd C:\\PKT >nul",
                 "C:\\ARC\\pkzip2.exe -u C:\\PTR\\dp57.zip mp57.ptr >nul", "del MP57.PTR >nul",
                 "C: >nul", "cd C:\\BRVPGM >nul", "del C:\\PKT\\postfini.cmd >nul", "exit >nul"}));
  ToolRun pack = tree.run("cmd", {"/c", "cmd.exe /c C:\\PKT\\postfini.cmd"}, "c/BrvPgm");
  EXPECT_EQ(pack.code, 0) << pack.err;
  EXPECT_EQ(pack.out, "");
  EXPECT_TRUE(tree.list("c/Pkt").empty());
  // No temporary archive may stay beside the updated one.
  EXPECT_EQ(tree.list("c/ptr"), std::vector<std::string>{"dp57.zip"});
  ToolRun stored = tree.runSystem("unzip", {"-p", "dp57.zip", "mp57.ptr"}, "c/ptr");
  EXPECT_EQ(stored.out, "new pointers");
}

TEST(InterpreterRunTest, KeepsACurrentDirectoryPerDrive) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  tree.makeDirectory("d/Data");
  tree.mapDrive('D', "d");
  tree.writeFile("c/run.cmd", crlfLines({"@echo off", "D:", "cd D:\\DATA", "cd C:\\PKT",
                                         "echo one>first.txt", "C:", "echo two>second.txt",
                                         "D:", "echo three>third.txt", "cd", "cd C:"}));
  ToolRun run = tree.run("cmd", {"run.cmd"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(tree.readFile("d/Data/first.txt"), "one\r\n");
  EXPECT_EQ(tree.readFile("c/pkt/second.txt"), "two\r\n");
  EXPECT_EQ(tree.readFile("d/Data/third.txt"), "three\r\n");
  EXPECT_EQ(run.out, "D:\\Data\r\nC:\\pkt\r\n");
}

TEST(InterpreterRunTest, ExitCodes) {
  CmdTree tree;
  struct Case {
    std::vector<std::string> arguments;
    int code;
  };
  // There is no exit line, so the code of the last command, 127, becomes that of the batch file
  // although the echo before it succeeded.
  tree.writeFile("c/last.cmd", crlfLines({"@echo off", "echo x >nul", "nosuchprogram"}));
  // A result of 5 would mean that exit /b did not end the batch file.
  tree.writeFile("c/exit.cmd", crlfLines({"@echo off", "exit /b 4", "exit 5"}));
  // One batch file started from another without "call" does not return, so "exit 9" is not reached
  // and the code is the 4 of exit.cmd. The mixed case of the name checks that lookup ignores case.
  tree.writeFile("c/Chain.CMD", crlfLines({"@echo off", ".\\exit.cmd", "exit 9"}));
  // Without /c the argument names a batch file and a bare name is enough: chain.cmd gives 4, while
  // "/c exit.cmd" gives 127. A program that is not found gives 127, a failing internal command or
  // a redirection without a file name gives 1.
  const Case cases[] = {
      {{"/c", "exit 7"}, 7},
      {{"/c", "exit"}, 0},
      {{"/c", "nosuchprogram a b"}, 127},
      {{"last.cmd"}, 127},
      {{"/c", ".\\EXIT.CMD"}, 4},
      {{"/c", "C:\\chain.cmd"}, 4},
      {{"/c", "exit.cmd"}, 127},  // a bare name is not looked up here
      {{"chain.cmd"}, 4},
      {{"/c", "del nothing.here"}, 1},
      {{"/c", "copy \"a b\" c"}, 1},
      {{"/c", "echo >"}, 1},
  };
  for (const Case& c : cases) {
    ToolRun run = tree.run("cmd", c.arguments);
    EXPECT_EQ(run.code, c.code) << c.arguments.back() << ": " << run.err;
  }
  ToolRun unknown = tree.run("cmd", {"/c", "nosuchprogram"});
  EXPECT_NE(unknown.err.find("'nosuchprogram' is not recognized"), std::string::npos);
}

TEST(InterpreterRunTest, ShellCharactersArePlainText) {
  CmdTree tree;
  // Both scripts leave a mark when they run, so a line handed to a Unix shell, which would start x
  // from `x`, $(x) or a pipe, would show up as c/ran.
  tree.writeFile("c/x", "#!/bin/sh\ntouch ran\n");
  tree.writeFile("c/a;b", "#!/bin/sh\ntouch ran2\n");
  std::filesystem::permissions(tree.path("c/x"), std::filesystem::perms::owner_all);
  std::filesystem::permissions(tree.path("c/a;b"), std::filesystem::perms::owner_all);
  // Only the > keeps a meaning here; the text before it is echoed as typed, less the space in
  // front of the >.
  ToolRun echo = tree.run("cmd", {"/c", "echo a & x | x ; `x` $(x) >out.txt"});
  EXPECT_EQ(echo.code, 0);
  EXPECT_EQ(tree.readFile("c/out.txt"), "a & x | x ; `x` $(x)\r\n");
  // Each line is looked up whole as one program name. A shell would run ls as the second command
  // of "x;ls" and end with its code, not 127.
  for (const char* line : {"x;ls", "x&ls", "x|ls", "`x`", "$(x)", "a;"}) {
    ToolRun run = tree.run("cmd", {"/c", line});
    EXPECT_EQ(run.code, 127) << line;
  }
  // These checks must come before the run of .\x below, which does create c/ran.
  EXPECT_FALSE(tree.exists("c/ran"));
  EXPECT_FALSE(tree.exists("c/ran2"));
  ToolRun bare = tree.run("cmd", {"/c", "x"});
  EXPECT_EQ(bare.code, 127) << "a bare name is not looked up here";
  EXPECT_FALSE(tree.exists("c/ran"));
  // This also shows that the script can run and leave its mark, so the missing mark above comes
  // from the lookup and not from a broken script.
  ToolRun named = tree.run("cmd", {"/c", ".\\x"});
  EXPECT_EQ(named.code, 0);
  EXPECT_TRUE(tree.exists("c/ran")) << "a program named with its directory runs";
}

TEST(InterpreterRunTest, QuotesRedirectionsAndFileCommands) {
  CmdTree tree;
  tree.writeFile("c/My File.TXT", "data");
  tree.writeFile("c/messages.dat", "msgs");
  // The order matters, since each line works on what the earlier ones left: messages.dat is copied
  // to MYBBS.MSG, renamed to Renamed.msg and at last to Renamed.bak. Log.txt and LOG.TXT must be
  // the same file, and the space before >> must not reach it.
  const char* lines[] = {
      "copy \"my file.txt\" \"Other Name.txt\" >nul",
      "copy MESSAGES.DAT MYBBS.MSG >nul",
      "ren mybbs.msg Renamed.msg",
      "echo first>>Log.txt",
      "echo second >>LOG.TXT",
      "del \"my file.txt\"",
      "ren *.MSG *.bak",
  };
  for (const char* line : lines) {
    ToolRun run = tree.run("cmd", {"/c", line});
    EXPECT_EQ(run.code, 0) << line << ": " << run.err;
  }
  // Names are expected in byte order, capitals before small letters, so Renamed.bak precedes
  // messages.dat.
  EXPECT_EQ(tree.list("c"),
            (std::vector<std::string>{"Log.txt", "Other Name.txt", "Renamed.bak", "messages.dat"}));
  EXPECT_EQ(tree.readFile("c/Renamed.bak"), "msgs");
  EXPECT_EQ(tree.readFile("c/Log.txt"), "first\r\nsecond\r\n");
  tree.writeFile("c/commands.txt", "echo from input\r\nexit 3\r\n");
  // Without arguments the inner interpreter reads its commands from standard input. Its output
  // holds no prompt or echoed command, and its exit code 3 passes through the outer one.
  ToolRun fed = tree.run("cmd", {"/c", "cmd <COMMANDS.TXT >result.txt"});
  EXPECT_EQ(fed.code, 3);
  EXPECT_EQ(tree.readFile("c/result.txt"), "from input\r\n");
  ToolRun missing = tree.run("cmd", {"/c", "cmd <missing.txt"});
  EXPECT_EQ(missing.code, 1) << "a missing input file stops the command";
}

TEST(InterpreterRunTest, TakesLinuxPathsAsPathsNotSwitches) {
  CmdTree tree;
  tree.makeDirectory("c/in");
  tree.writeFile("c/in/a.txt", "a");
  std::string in = tree.path("c/in");
  ToolRun copy = tree.run("cmd", {"/c", "copy /y " + in + "/A.TXT b.txt"});
  EXPECT_EQ(copy.code, 0) << copy.err;
  EXPECT_EQ(tree.readFile("c/b.txt"), "a");
  ToolRun del = tree.run("cmd", {"/c", "del /q " + in + "/a.txt"});
  EXPECT_EQ(del.code, 0) << del.err;
  EXPECT_TRUE(tree.list("c/in").empty());
  tree.writeFile("c/go.cmd", "@cd " + in + "\r\n@echo here>x.txt\r\n");
  ToolRun cd = tree.run("cmd", {"go.cmd"});
  EXPECT_EQ(cd.code, 0) << cd.err;
  EXPECT_EQ(tree.readFile("c/in/x.txt"), "here\r\n");
}

TEST(InterpreterRunTest, TreeListsEveryDirectoryBelowTheRoot) {
  CmdTree tree;
  tree.makeDirectory("c/Alpha/Sub/Deep");
  tree.makeDirectory("c/beta");
  tree.makeDirectory("c/Zed");
  tree.writeFile("c/Alpha/file.txt", "x");
  // Started in c/beta, yet the listing begins at the root of the drive.
  ToolRun run = tree.run("cmd", {"/c", "tree c: >$061200$.tmp"}, "c/beta");
  EXPECT_EQ(run.code, 0) << run.err;
  // A parent comes before its children and siblings follow byte order, so Zed precedes beta. Files
  // and the root itself get no line.
  EXPECT_EQ(tree.readFile("c/beta/$061200$.tmp"),
            crlfLines({"Directory listing of drive C:", "Path: \\Alpha", "Path: \\Alpha\\Sub",
                       "Path: \\Alpha\\Sub\\Deep", "Path: \\Zed", "Path: \\beta"}));
  CmdTree empty;
  ToolRun none = empty.run("cmd", {"/c", "tree"});
  EXPECT_EQ(none.out, crlfLines({"Directory listing of drive C:", "No subdirectories exist"}));
  EXPECT_NE(empty.run("cmd", {"/c", "tree Q:"}).code, 0);
}

TEST(InterpreterRunTest, TreeNeverFollowsALink) {
  CmdTree tree;
  tree.makeDirectory("c/Alpha/Sub");
  tree.makeDirectory("elsewhere/Far");
  namespace fs = std::filesystem;
  // Up and Top both lead back to c, the root of the drive, so a walk that followed them would go
  // round in circles. Away leads off the drive, where Far would give it a line. The links
  // themselves are not listed either.
  fs::create_directory_symlink("..", tree.path("c/Alpha/Up"));
  fs::create_directory_symlink("../..", tree.path("c/Alpha/Sub/Top"));
  fs::create_directory_symlink(tree.path("elsewhere"), tree.path("c/Away"));
  ToolRun run = tree.run("cmd", {"/c", "tree C:"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            crlfLines({"Directory listing of drive C:", "Path: \\Alpha", "Path: \\Alpha\\Sub"}));
}

}  // namespace
}  // namespace brv::testing

namespace brv::testing {
namespace {

// Standard output and error through the handle redirections, for an
// external program and an internal command alike.
TEST(InterpreterRunTest, HandleRedirections) {
  struct Case {
    const char* line;
    const char* out;
    const char* err;
    const char* file;  // what f.txt holds afterwards, or null for none
  };
  // Redirections take effect from left to right. In "2>&1 >f.txt" handle 2 copies the original
  // output before handle 1 moves to the file, so "err" goes to the output and "out" to f.txt; in
  // ">f.txt 2>&1" both reach the file. Likewise "echo hi >&2 2>nul" still prints to the original
  // error output.
  const Case cases[] = {
      {".\\both >f.txt 2>&1", "", "", "out\nerr\n"},
      {".\\both 2>f.txt", "out\n", "", "err\n"},
      {".\\both 2>>f.txt", "out\n", "", "before\nerr\n"},
      {".\\both 2>nul", "out\n", "", "before\n"},
      {".\\both 1>&2", "", "out\nerr\n", "before\n"},
      {".\\both 2>&1 >f.txt", "err\n", "", "out\n"},
      {".\\both 1>f.txt", "", "err\n", "out\n"},
      {"echo hi 1>&2", "", "hi\r\n", "before\n"},
      {"echo hi >&2 2>nul", "", "hi\r\n", "before\n"},
      {"nosuch 2>f.txt", "", "", nullptr},
  };
  for (const Case& c : cases) {
    CmdTree tree;
    tree.writeFile("c/both", "#!/bin/sh\necho out\necho err >&2\n");
    std::filesystem::permissions(tree.path("c/both"), std::filesystem::perms::owner_all);
    // The earlier content tells the outcomes apart: > replaces it, >> adds to it, and a line that
    // does not name f.txt leaves it alone.
    tree.writeFile("c/f.txt", "before\n");
    ToolRun run = tree.run("cmd", {"/c", c.line});
    EXPECT_EQ(run.out, c.out) << c.line;
    EXPECT_EQ(run.err, c.err) << c.line;
    if (c.file != nullptr) {
      EXPECT_EQ(tree.readFile("c/f.txt"), c.file) << c.line;
    } else {
      // The interpreter's own message must follow the redirection as well; only a part of its text
      // is compared.
      EXPECT_NE(tree.readFile("c/f.txt").find("not recognized"), std::string::npos) << c.line;
    }
    EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"both", "f.txt"}))
        << c.line << ": no file named &1 or &2";
  }
}

}  // namespace
}  // namespace brv::testing

namespace brv::testing {
namespace {

// A handle form other than the two copies is reported and runs nothing: no
// file named "&" or "&0" appears and the program never starts.
TEST(InterpreterRunTest, OtherHandleFormsAreRefused) {
  // Copying a handle onto itself, as in 2>&2 or >&1, is refused like a missing handle number.
  for (const char* line :
       {"type x <&0", "echo hi >&", "type x <&", "echo hi 2>&2 >f.txt", "echo hi >&1"}) {
    CmdTree tree;
    tree.writeFile("c/x", "in x\n");
    ToolRun run = tree.run("cmd", {"/c", line});
    EXPECT_EQ(run.code, 1) << line;
    EXPECT_EQ(run.out, "") << line;
    EXPECT_NE(run.err.find("The syntax of the command is incorrect."), std::string::npos)
        << line << ": " << run.err;
    // For the line with ">f.txt" this also shows that the refusal comes before any output file is
    // created.
    EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"x"})) << line;
  }
}

}  // namespace
}  // namespace brv::testing
