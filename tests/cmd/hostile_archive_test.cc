// pkunzip2 on archives a hostile caller could upload: only plain files come
// out, into the current directory, under their name part; everything else
// is refused by name with exit code 1, and the sound members still come out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "platform/file_names.h"
#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/imploded_member.h"
#include "tests/cmd/stored_zip.h"
#include "tools/runtime/archive/zip_file.h"

namespace brv::testing {
namespace {

namespace fs = std::filesystem;

// Gives pkunzip2 archives with links, outward paths, clashing names, encryption, false sizes and
// huge members, and checks what reaches the disk. The tests build an archive, mostly from raw or
// stored members, unpack it in a subdirectory of c and compare the exit code, the messages and the
// full listing, so that a stray or half-written file is noticed. In these runs 1 is the code when
// members were refused and the others came out, and 2 or more when a member could not be
// extracted.
bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The members' date in the archives stored_zip writes, in local time.
std::time_t storedMoment() {
  // tm_year counts from 1900 and tm_mon stays 0 for January, so this is 1 January 2025 at 12:00.
  // tm_isdst = -1 leaves daylight saving to mktime.
  std::tm moment{};
  moment.tm_year = 125;
  moment.tm_mday = 1;
  moment.tm_hour = 12;
  moment.tm_isdst = -1;
  return std::mktime(&moment);
}

struct stat statusOf(const std::string& path) {
  struct stat status {};
  // lstat describes a link itself, not its target. If the call fails the struct stays zeroed, so a
  // missing file looks like mode 0; check that the file exists first.
  lstat(path.c_str(), &status);
  return status;
}

TEST(HostileArchiveTest, OnlyPlainFilesReachTheCurrentDirectory) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  tree.writeFile("c/USER.DAT", "users");
  // Ten members, of which seven are refused. The mode 0100755 is a regular file with execute
  // permission, and the link points at c/USER.DAT, outside the directory unpacked into.
  tree.writeFile(
      "c/UP.ZIP",
      rawZip({storedMember("CMD.EXE", "#!/bin/sh\necho caller\n", 0100755),
              linkMember("mp57.ptr", "../USER.DAT"), storedMember("../x", "x"),
              storedMember("..\\x", "x"), storedMember("C:x", "x"),
              storedMember("/tmp/brv-absolute-x", "x"), storedMember("sub/", ""),
              storedMember("MESSAGES.DAT", "first"), storedMember("messages.dat", "second"),
              storedMember("sub/good.txt", "good")}));
  ToolRun run = tree.run("pkunzip2", {"-o", "C:\\UP"}, "c/pkt");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(tree.list("c/pkt"), (std::vector<std::string>{"CMD.EXE", "MESSAGES.DAT", "good.txt"}));
  // The two names differ only in case, which DOS takes as one file, so the first member stays and
  // the later one must not overwrite it.
  EXPECT_EQ(tree.readFile("c/pkt/MESSAGES.DAT"), "first");
  EXPECT_EQ(tree.readFile("c/pkt/good.txt"), "good");
  EXPECT_EQ(tree.readFile("c/USER.DAT"), "users");
  // Catches an x written one level up by ../x or ..\x.
  EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"UP.ZIP", "USER.DAT", "pkt"}));
  EXPECT_FALSE(fs::exists("/tmp/brv-absolute-x"));
  for (const char* refused :
       {"refused mp57.ptr: it is a link", "refused ../x: its path leads out",
        "refused ..\\x: its path leads out", "refused C:x: its path leads out",
        "refused /tmp/brv-absolute-x: its path", "refused sub/: it is a directory",
        "refused messages.dat: the member MESSAGES.DAT comes first"})
    EXPECT_TRUE(has(run.err, refused)) << refused << "\n" << run.err;
  struct stat program = statusOf(tree.path("c/pkt/CMD.EXE"));
  // 0111 covers the execute bits of owner, group and others; the archive asked for all three.
  EXPECT_EQ(program.st_mode & 0111, 0u) << "never executable";
  EXPECT_EQ(statusOf(tree.path("c/pkt/good.txt")).st_mtime, storedMoment());
}

TEST(HostileArchiveTest, NothingIsWrittenThroughALinkOrInPlaceOfOtherEntries) {
  CmdTree tree;
  tree.makeDirectory("c/pkt/Dir.Txt");
  tree.writeFile("c/outside.txt", "host file");
  // The target is relative to the link's directory, so it leads to c/outside.txt. Writing through
  // the link would change that file's text.
  fs::create_symlink("../outside.txt", tree.path("c/pkt/good.txt"));
  ASSERT_EQ(mkfifo(tree.path("c/pkt/fifo.txt").c_str(), 0600), 0);
  // An ordinary file of the same name, unlike the three entries above, is replaced and takes the
  // member's spelling.
  tree.writeFile("c/pkt/FRESH.TXT", "old spelling");
  tree.writeFile(
      "c/UP.ZIP",
      storedZip(
          {{"good.txt", "caller's"}, {"dir.txt", "d"}, {"FIFO.TXT", "f"}, {"fresh.txt", "new"}}));
  ToolRun run = tree.run("pkunzip2", {"-o", "..\\UP.ZIP"}, "c/pkt");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(tree.readFile("c/outside.txt"), "host file");
  EXPECT_TRUE(fs::is_symlink(tree.path("c/pkt/good.txt")));
  EXPECT_TRUE(fs::is_fifo(tree.path("c/pkt/fifo.txt")));
  EXPECT_EQ(tree.list("c/pkt"),
            (std::vector<std::string>{"Dir.Txt", "fifo.txt", "fresh.txt", "good.txt"}))
      << "one file of the name, no scratch file left";
  EXPECT_EQ(tree.readFile("c/pkt/fresh.txt"), "new");
  // A refusal gives the member's spelling first and then that of the entry in its way: dir.txt is
  // blocked by Dir.Txt.
  for (const char* refused : {"refused good.txt: good.txt here is not a regular file",
                              "refused dir.txt: Dir.Txt here", "refused FIFO.TXT: fifo.txt here"})
    EXPECT_TRUE(has(run.err, refused)) << refused << "\n" << run.err;
}

TEST(HostileArchiveTest, EncryptedMemberIsSkippedWithoutAPrompt) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  tree.writeFile("c/MYBBS.MSG", "secret messages");
  tree.writeFile("c/other.txt", "plain");
  // -P supplies the password, so zip does not ask for it. The second call adds other.txt without
  // encryption, which makes a mixed archive.
  ASSERT_EQ(tree.runSystem("zip", {"-q", "-e", "-P", "pw", "X.ZIP", "MYBBS.MSG"}).code, 0);
  ASSERT_EQ(tree.runSystem("zip", {"-q", "X.ZIP", "other.txt"}).code, 0);
  ToolRun run = tree.run("pkunzip2", {"-o", "..\\X.ZIP"}, "c/out");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_TRUE(has(run.err, "refused MYBBS.MSG: it is encrypted")) << run.err;
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"other.txt"});
  ToolRun test = tree.run("pkunzip2", {"-t", "X.ZIP"});
  EXPECT_EQ(test.code, 1) << test.out;
  // With -t the skipped member is reported on standard output, while -o names it on standard
  // error.
  EXPECT_TRUE(has(test.out, "skipping: MYBBS.MSG (encrypted)")) << test.out;
}

TEST(HostileArchiveTest, ImplodedMemberIsUnpackedByInfoZipAlone) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  tree.makeDirectory("tmp");
  // Places temporary files inside the tree, where the listing of tmp shows any that are left over.
  // It must be set before the first run.
  tree.setVariable("TMPDIR", tree.path("tmp"));
  const std::string text = "An old DOS tool\r\nfrom 1993\r\n";
  tree.writeFile("c/OLD.ZIP",
                 rawZip({implodedMember("FILE_ID.DIZ", text), storedMember("other.txt", "o")}));
  ToolRun run = tree.run("pkunzip2", {"-o", "..\\OLD.ZIP", "file_id.diz"}, "c/out");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"FILE_ID.DIZ"});
  EXPECT_EQ(tree.readFile("c/out/FILE_ID.DIZ"), text);
  EXPECT_EQ(statusOf(tree.path("c/out/FILE_ID.DIZ")).st_mtime, storedMoment());
  EXPECT_EQ(tree.run("pkunzip2", {"-t", "OLD.ZIP"}).code, 0);
  EXPECT_TRUE(tree.list("tmp").empty()) << "the scratch directory is removed";

  // A member that unpacks to fewer bytes than its directory says is damaged
  // and leaves nothing behind.
  RawMember lying = implodedMember("file_id.diz", text);
  // The data still unpacks to the 28 bytes of text, while the stated size is now 100 too high.
  lying.size += 100;
  tree.writeFile("c/LIE.ZIP", rawZip({lying}));
  ToolRun damaged = tree.run("pkunzip2", {"-o", "..\\LIE.ZIP"}, "c/out");
  EXPECT_EQ(damaged.code, 2) << damaged.err;
  EXPECT_TRUE(has(damaged.err, "cannot extract file_id.diz")) << damaged.err;
  // The earlier file keeps its capital spelling, so the damaged member, file_id.diz, neither
  // replaced it nor came out beside it.
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"FILE_ID.DIZ"});
  EXPECT_TRUE(tree.list("tmp").empty());
}

TEST(HostileArchiveTest, AFillerPastTheSizeBoundLeavesNoCutFile) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  {
    ZipFile zip;
    std::string error;
    ASSERT_TRUE(zip.open(tree.path("c/BOMB.ZIP"), OpenMode::replace, &error)) << error;
    ASSERT_TRUE(zip.addBytes("MYBBS.MSG", "messages", std::nullopt, &error));
    // 64u << 20 is 67,108,864 blanks, which compress so well that the whole archive stays below 1
    // MiB (1,048,576 bytes), as checked below.
    ASSERT_TRUE(zip.addBytes("FILLER.DAT", std::string(64u << 20, ' '), std::nullopt, &error));
    ASSERT_TRUE(zip.commit(&error)) << error;
  }
  EXPECT_LT(fs::file_size(tree.path("c/BOMB.ZIP")), 1u << 20);
  // Naming one member leaves the filler packed, so its size does not matter here.
  ToolRun named = tree.run("pkunzip2", {"-o", "C:\\BOMB.ZIP", "mybbs.msg"}, "c/pkt");
  EXPECT_EQ(named.code, 0) << named.err;
  EXPECT_EQ(tree.list("c/pkt"), std::vector<std::string>{"MYBBS.MSG"});

  // prlimit caps any file the child writes at 1 MiB: the 8 bytes of MYBBS.MSG fit, and FILLER.DAT
  // fails on the way. runSystem passes the tree's drive mappings on, so C: still resolves.
  ToolRun bounded = tree.runSystem(
      "prlimit", {"--fsize=1048576", binDirectory() + "/pkunzip2", "-o", "C:\\BOMB.ZIP"}, "c/pkt");
  EXPECT_GE(bounded.code, 2) << bounded.err;
  EXPECT_TRUE(has(bounded.err, "cannot extract FILLER.DAT: cannot write (error 112)"))
      << bounded.err;
  // The part of FILLER.DAT written before the limit must be gone again.
  EXPECT_EQ(tree.list("c/pkt"), std::vector<std::string>{"MYBBS.MSG"});
}

TEST(HostileArchiveTest, ABracketInAnArchiveNameIsNoPattern) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  // Read as a pattern, [AB].ZIP would match this A.ZIP. The two descriptions differ, so the
  // extracted text tells which archive was opened.
  tree.writeFile("c/A.ZIP", storedZip({{"file_id.diz", "A's description"}}));
  tree.writeFile("c/[AB].ZIP", storedZip({{"file_id.diz", "[AB]'s description"}}));
  ToolRun run = tree.run("pkunzip2", {"-o", "C:\\[AB].ZIP", "file_id.diz"}, "c/out");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(tree.readFile("c/out/file_id.diz"), "[AB]'s description");
  EXPECT_EQ(tree.run("pkunzip2", {"-o", "C:\\[B].ZIP"}, "c/out").code, 9)
      << "no such archive, whatever matches the brackets";
  // "*" and "?" are wildcards: "?.ZIP" is A.ZIP alone.
  ToolRun wild = tree.run("pkunzip2", {"-o", "C:\\?.ZIP", "file_id.diz"}, "c/out");
  EXPECT_EQ(wild.code, 0) << wild.err;
  // -o overwrote the text from [AB].ZIP. "?" stands for one character, and "[AB]" has four.
  EXPECT_EQ(tree.readFile("c/out/file_id.diz"), "A's description");

  tree.writeFile("c/new.txt", "n");
  ASSERT_EQ(tree.run("pkzip2", {"-u", "[AB].ZIP", "new.txt"}).code, 0);
  // The update named [AB].ZIP, so A.ZIP must still hold its single member.
  EXPECT_EQ(tree.runSystem("unzip", {"-Z1", "A.ZIP"}).out, "file_id.diz\n");
}

}  // namespace
}  // namespace brv::testing
