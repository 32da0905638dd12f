// NUL and CON under every command that could create, cut, rename or delete
// them. Each test runs in a scratch /dev (tests/support/scratch_dev.h).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "tests/cmd/host_tree.h"
#include "tests/support/scratch_dev.h"

namespace brv::test {
namespace {

using brv::testing::inScratchDev;
using brv::testing::machineDevicesIntact;

// `{ printf before; cmd /c "<line>"; } > f.txt`: the interpreter's output
// goes to a file that already holds a line.
std::string afterALine(const HostTree& tree, const std::string& line) {
  pid_t child = fork();
  if (child == 0) {
    // O_TRUNC empties f.txt for each line under test, and the write leaves the offset at 7. dup2
    // shares that offset with descriptor 1, so output sent there lands after "before"; a command
    // that opened the file anew and cut it would lose that line.
    int out = open(tree.path("c/f.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || write(out, "before\n", 7) != 7) _exit(125);
    dup2(out, 1);
    tree.execInTree(binDirectory() + "/cmd", {"/c", line}, "c");
  }
  // The text is complete only once the child has ended, so the wait comes before the read.
  int status = 0;
  waitpid(child, &status, 0);
  return tree.readFile("c/f.txt");
}

// The four lines cover >, >>, a path with an extension and copy. Their results are joined with
// "|", so one comparison shows which of them went wrong.
TEST(DeviceNamesRunTest, WritingToConNeverCutsTheFileOutputGoesTo) {
  HostTree tree;
  tree.writeFile("c/a.txt", "copied\r\n");
  std::string report = inScratchDev([&] {
    std::string shown;
    for (const char* line : {"echo hello >CON", "echo hello >>con",
                             "echo hello >C:\\SUB\\Con.txt", "copy a.txt CON"})
      shown += line + std::string(": ") + afterALine(tree, line) + "|";
    return shown;
  });
  EXPECT_EQ(report,
            "echo hello >CON: before\nhello\r\n|"
            "echo hello >>con: before\nhello\r\n|"
            "echo hello >C:\\SUB\\Con.txt: before\nhello\r\n|"
            "copy a.txt CON: before\ncopied\r\n        1 file(s) copied.\r\n|");
  EXPECT_TRUE(machineDevicesIntact());
}

// A program that prints a report to CON as to a file: it opens the target,
// empties it when it has a size, seeks to its start and writes.
TEST(DeviceNamesRunTest, ConHasNoSizeAndNoPositionOfItsOwn) {
  HostTree tree;
  std::string report = inScratchDev([&] {
    int out = open(tree.path("c/f.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // f.txt takes the place of descriptor 1 before CON is opened, so that the report printed to
    // CON ends up in it.
    if (out < 0 || write(out, "before\n", 7) != 7 || dup2(out, 1) != 1)
      return std::string("no output file");
    Handle con = kNoFile;
    // The 99s expose a call that reports success without storing 0.
    uint32_t size = 99, position = 99, done = 0;
    std::string got;
    if (openFile("CON", privateReplace, &con) != rc::ok) return std::string("no CON");
    // Each failed step adds its word, so a good run puts nothing ahead of the file's text.
    if (fileSizeOf(con, &size) != rc::ok || size != 0) got += "size ";
    if (setFileSize(con, 0) != rc::ok) got += "cut ";
    if (seekFile(con, 0, 0, &position) != rc::ok || position != 0) got += "seek ";
    // Cutting to 0 and seeking to 0 were both accepted, yet these 7 bytes must follow the 7 of
    // "before\n", not replace them.
    if (writeFile(con, "report\n", 7, &done) != rc::ok) got += "write ";
    closeFile(con);
    Handle null = kNoFile;
    // A device name counts as taken, so opening it as a new file has to report that it exists.
    if (openFile("nul", privateCreateNew, &null) != rc::fileExists) got += "nul ";
    return got + tree.readFile("c/f.txt");
  });
  EXPECT_EQ(report, "before\nreport\n");
  EXPECT_TRUE(machineDevicesIntact());
}

TEST(DeviceNamesRunTest, NulAndConAreNeverDeletedRenamedOrReplaced) {
  HostTree tree;
  // The flag tells whether the exit code must be 0: deletes and renames have to fail, writes to
  // NUL have to succeed.
  struct Case {
    const char* line;
    bool succeeds;
  };
  const Case cases[] = {
      {"del nul", false},          {"del NUL.TXT", false},
      {"del con", false},          {"del C:\\SUB\\Con", false},
      {"del /dev/null", false},    {"del /dev/zero", false},
      {"del /dev/stdout", false},  {"ren nul x.txt", false},
      {"ren con x.txt", false},    {"ren a.txt nul", false},
      {"ren a.txt CON.DAT", false}, {"ren /dev/zero y", false},
      {"copy a.txt nul", true},    {"echo x >nul", true},
      {"echo x >NUL.LOG", true},   {"copy a.txt C:\\SUB\\NUL", true},
  };
  std::string report = inScratchDev([&] {
    std::string wrong;
    for (const Case& c : cases) {
      // Written afresh so that damage done by one line does not spoil the check of the next.
      tree.writeFile("c/a.txt", "a");
      ToolRun run = tree.run("cmd", {"/c", c.line});
      if ((run.code == 0) != c.succeeds) wrong += std::string(c.line) + " ";
      // This holds for both outcomes: a refused rename leaves a.txt under its name, and a copy to
      // NUL leaves its source alone.
      if (tree.readFile("c/a.txt") != "a" || tree.exists("c/x.txt"))
        wrong += std::string(c.line) + " (files) ";
    }
    return wrong;
  });
  EXPECT_EQ(report, "");
  EXPECT_TRUE(machineDevicesIntact());
}

}  // namespace
}  // namespace brv::test
