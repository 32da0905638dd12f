// The archiver stand-ins as real processes; archives checked with Info-ZIP
// unzip.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "lib/archiver.h"
#include "platform/file_names.h"
#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/stored_zip.h"

namespace brv::testing {
namespace {

// Runs pkzip2, pkunzip2 and cmd as child processes in a CmdTree and judges them by exit code, by
// their messages and by the files left on the host. A test writes its inputs under c/, passes
// DOS-style names and patterns, then compares exact host spellings, so a change of case shows up.
// Archives to unpack come from storedZip; those pkzip2 writes are read back with unzip, through
// members() for the names and -p for the contents, so the tool's own reading is not what vouches
// for its writing.
std::string members(const CmdTree& tree, const std::string& archive) {
  return tree.runSystem("unzip", {"-Z1", archive}).out;
}

TEST(ArchiverRunTest, ExtractsAMemberNamedInAnotherCase) {
  CmdTree tree;
  tree.writeFile("c/X.QWK", storedZip({{"messages.dat", "new"}, {"control.dat", "c"}}));
  // The host can hold MESSAGES.DAT and messages.dat side by side, so an extraction that ignored
  // the old spelling would leave two files and fail the listing below.
  tree.writeFile("c/MESSAGES.DAT", "stale");
  ToolRun run = tree.run("pkunzip2", {"-o", "X.QWK", "MESSAGES.DAT"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"X.QWK", "messages.dat"}))
      << "one file of the name, spelt as stored";
  EXPECT_EQ(tree.readFile("c/messages.dat"), "new");
}

TEST(ArchiverRunTest, FindsTheArchiveThroughThePathTranslation) {
  CmdTree tree;
  tree.makeDirectory("c/Ptr");
  tree.makeDirectory("c/pkt");
  // The archive is asked for as C:\PTR\dp57 and stored as c/Ptr/dp57.zip: the drive, the case of
  // the directory and the missing extension must all be resolved.
  tree.writeFile("c/Ptr/dp57.zip",
                 storedZip({{"mp57.ptr", "p"}, {"MP58.PTR", "q"}, {"other.txt", "o"}}));
  ToolRun run = tree.run("pkunzip2", {"-o", "C:\\PTR\\dp57", "mp*.ptr"}, "c/pkt");
  EXPECT_EQ(run.code, 0) << run.err;
  // Both spellings match mp*.ptr and keep their stored case; other.txt does not match. MP58.PTR
  // sorts first because capitals precede small letters in byte order.
  EXPECT_EQ(tree.list("c/pkt"), (std::vector<std::string>{"MP58.PTR", "mp57.ptr"}));
  ToolRun listed = tree.run("pkunzip2", {"-v", "c:\\ptr\\DP57.ZIP"}, "c/pkt");
  EXPECT_EQ(listed.code, 0) << listed.err;
  EXPECT_NE(listed.out.find("other.txt"), std::string::npos);
  EXPECT_EQ(tree.run("pkunzip2", {"-t", "C:\\PTR\\DP57"}).code, 0);
}

TEST(ArchiverRunTest, ExtractsIntoTheCurrentDirectoryOnly) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  tree.writeFile(
      "c/tricky.zip",
      storedZip({{"sub/deep/file.txt", "f"}, {"../escape.txt", "e"}, {"/tmp/absolute.txt", "a"}}));
  // The pattern is compared with the name part: FILE.TXT selects sub/deep/file.txt, which lands in
  // c/out without its directories.
  ToolRun named = tree.run("pkunzip2", {"-o", "..\\TRICKY.ZIP", "FILE.TXT"}, "c/out");
  EXPECT_EQ(named.code, 0) << named.err;
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"file.txt"});
  ToolRun all = tree.run("pkunzip2", {"-o", "C:\\tricky"}, "c/out");
  EXPECT_NE(all.code, 0) << "unsafe members are refused";
  EXPECT_NE(all.err.find("refused ../escape.txt"), std::string::npos);
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"file.txt"});
  // Followed from c/out, ../escape.txt would have landed here in c.
  EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"out", "tricky.zip"}));
  // The bare name matched above; the same member asked for with its stored path is a failure.
  EXPECT_NE(tree.run("pkunzip2", {"-o", "tricky.zip", "sub\\deep\\file.txt"}).code, 0);
}

TEST(ArchiverRunTest, CreatesAndUpdatesAnArchive) {
  CmdTree tree;
  tree.writeFile("c/N.MSG", "first");
  ToolRun created = tree.run("pkzip2", {"-u", "MYBBS.REP", "n.msg"});
  EXPECT_EQ(created.code, 0) << created.err;
  EXPECT_EQ(members(tree, "MYBBS.REP"), "N.MSG\n");

  tree.writeFile("c/N.MSG", "second, longer");
  // Moves the file an hour ahead of its previous date, far more than the 2-second step of archive
  // dates, so the second version is plainly newer.
  std::filesystem::last_write_time(
      tree.path("c/N.MSG"),
      std::filesystem::last_write_time(tree.path("c/N.MSG")) + std::chrono::hours(1));
  tree.writeFile("c/Other.txt", "o");
  ToolRun updated = tree.run("pkzip2", {"-u", "mybbs.rep", "N.MSG", "*.TXT"});
  EXPECT_EQ(updated.code, 0) << updated.err;
  // The archive was named mybbs.rep this time; a second file in that spelling would show up in
  // this listing.
  EXPECT_EQ(tree.list("c"), (std::vector<std::string>{"MYBBS.REP", "N.MSG", "Other.txt"}));
  EXPECT_EQ(members(tree, "MYBBS.REP"), "N.MSG\nOther.txt\n");
  EXPECT_EQ(tree.runSystem("unzip", {"-p", "MYBBS.REP", "N.MSG"}).out, "second, longer");
  EXPECT_EQ(tree.run("pkzip2", {"-u", "MYBBS.REP", "N.MSG"}).code, 0)
      << "nothing newer to add is no failure";

  // The comment text arrives on standard input, the fourth argument; the directory "c" is spelt
  // out just to reach it.
  ToolRun comment = tree.run("pkzip2", {"-zq", "MyBbs.Rep"}, "c", "A comment\n");
  EXPECT_EQ(comment.code, 0) << comment.err;
  EXPECT_NE(tree.runSystem("unzip", {"-z", "MYBBS.REP"}).out.find("A comment"), std::string::npos);
}

// Dates have 2-second steps and shift with the clock: -u goes by contents.
TEST(ArchiverRunTest, UpdateReplacesAMemberWhoseContentsDifferWhateverTheDate) {
  CmdTree tree;
  tree.writeFile("c/N.MSG", "abc");
  ASSERT_EQ(tree.run("pkzip2", {"-u", "MYBBS.REP", "N.MSG"}).code, 0);
  // Taken before the rewrite, which changes the date. With "abc" and "xyz" equally long and the
  // date put back, neither size nor time tells the two versions apart.
  auto written = std::filesystem::last_write_time(tree.path("c/N.MSG"));
  tree.writeFile("c/N.MSG", "xyz");
  std::filesystem::last_write_time(tree.path("c/N.MSG"), written);
  ToolRun same = tree.run("pkzip2", {"-u", "MYBBS.REP", "N.MSG"});
  EXPECT_EQ(same.code, 0) << same.err;
  EXPECT_EQ(tree.runSystem("unzip", {"-p", "MYBBS.REP", "N.MSG"}).out, "xyz");

  // The same contents with a newer date: the archive stays as it is.
  std::string archive = tree.readFile("c/MYBBS.REP");
  std::filesystem::last_write_time(tree.path("c/N.MSG"), written + std::chrono::hours(2));
  EXPECT_EQ(tree.run("pkzip2", {"-u", "MYBBS.REP", "N.MSG"}).code, 0);
  // Compares the archive's raw bytes, so even a rewrite that changed nothing but the stored date
  // would fail.
  EXPECT_EQ(tree.readFile("c/MYBBS.REP"), archive);
}

TEST(ArchiverRunTest, UpdateReplacesAMemberSpeltInAnotherCase) {
  CmdTree tree;
  tree.writeFile("c/dp57.zip", storedZip({{"mp57.ptr", "old"}, {"x.txt", "x"}}));
  tree.writeFile("c/MP57.PTR", "new pointers");
  ToolRun run = tree.run("pkzip2", {"-u", "DP57", "mp57.ptr"});
  EXPECT_EQ(run.code, 0) << run.err;
  // The replaced member takes the spelling of the file on disk and still comes first in the
  // listing.
  EXPECT_EQ(members(tree, "dp57.zip"), "MP57.PTR\nx.txt\n");
  EXPECT_EQ(tree.runSystem("unzip", {"-p", "dp57.zip", "MP57.PTR"}).out, "new pointers");
  // Same contents as the stored x.txt under another spelling: -f finds nothing to replace, so the
  // member is not renamed either.
  tree.writeFile("c/X.TXT", "x");
  ToolRun freshen = tree.run("pkzip2", {"-f", "DP57", "X.TXT"});
  EXPECT_EQ(freshen.code, 0) << freshen.err;
  EXPECT_EQ(members(tree, "dp57.zip"), "MP57.PTR\nx.txt\n")
      << "an unchanged member keeps its spelling";
}

TEST(ArchiverRunTest, BuiltInCommandRunsFromADirectoryWithBlanks) {
  CmdTree tree;
  tree.makeDirectory("c/My Arcs");
  std::filesystem::copy_file(binDirectory() + "/pkzip2", tree.path("c/My Arcs/pkzip2.exe"));
  tree.writeFile("c/N.MSG", "n");
  ArchiverDirs dirs{tree.path("c/SES"), "C:\\My Arcs"};
  std::string command = archiverCommand(dirs, "zip", 'c');
  // The template must contain %s: otherwise find gives npos and replace throws std::out_of_range.
  command.replace(command.find("%s"), 2, "MYBBS.REP N.MSG");
  // The whole command goes to cmd as one argument, so splitting it around the blank in "My Arcs"
  // is left to cmd.
  ToolRun run = tree.run("cmd", {"/c", command});
  EXPECT_EQ(run.code, 0) << command << "\n" << run.err;
  EXPECT_EQ(members(tree, "MYBBS.REP"), "N.MSG\n");
}

TEST(ArchiverRunTest, FailuresGiveANonZeroExitCode) {
  CmdTree tree;
  tree.writeFile("c/X.QWK", storedZip({{"messages.dat", "m"}}));
  tree.writeFile("c/broken.zip", "PK\x03\x04 not really an archive");
  tree.writeFile("c/here.txt", "h");
  // Each row is a program followed by its arguments. The row with here.txt and missing.txt shows
  // that one file found does not make up for one missing.
  const std::vector<std::string> failing[] = {
      {"pkunzip2", "-o", "X.QWK", "NOPE.DAT"},
      {"pkunzip2", "-o", "missing"},
      {"pkunzip2", "-t", "broken.zip"},
      {"pkunzip2", "-q", "X.QWK"},
      {"pkzip2", "-u", "A.ZIP", "missing.txt"},
      {"pkzip2", "-u", "A.ZIP", "here.txt", "missing.txt"},
      {"pkzip2", "-zq", "none.zip"},
      {"pkzip2"},
  };
  for (const auto& command : failing) {
    // Dropping the first element leaves the arguments; for the row holding just "pkzip2" that is
    // an empty list, a run without arguments.
    ToolRun run =
        tree.run(command[0], std::vector<std::string>(command.begin() + 1, command.end()));
    EXPECT_NE(run.code, 0) << command[0] << " " << command.back();
    EXPECT_FALSE(run.err.empty()) << command.back();
  }
  EXPECT_FALSE(tree.exists("c/nope.dat"));
}

}  // namespace
}  // namespace brv::testing
