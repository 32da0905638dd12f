// Which program a command line starts: never a file that outside input
// left in the current directory, never a host's own program this machine
// cannot start.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_names.h"
#include "tests/cmd/cmd_tree.h"

namespace brv::testing {
namespace {

namespace fs = std::filesystem;

void writeProgram(const CmdTree& tree, const std::string& relative, const std::string& text) {
  tree.writeFile(relative, text);
  fs::permissions(tree.path(relative),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// A packet unpacked into the current directory: programs under the names
// the importer's commands use, each leaving a mark when it runs.
TEST(ProgramLookupRunTest, BareNamesNeverStartWhatLiesInTheCurrentDirectory) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  for (const char* name : {"CMD.EXE", "cmd", "PKUNZIP2.EXE", "pkzip2.exe"})
    writeProgram(tree, std::string("c/pkt/") + name,
                 "#!/bin/sh\necho hostile > '" + tree.path("c/ran") + "'\n");
  tree.writeFile("c/pkt/n.msg", "n");
  const char* lines[] = {
      "cmd.exe /c echo inner",          "CMD /c echo inner",
      "C:\\PKT\\CMD.EXE /c echo inner", "pkzip2.exe -u C:\\OUT.ZIP n.msg",
      "pkunzip2 -t C:\\OUT.ZIP",
  };
  for (const char* line : lines) {
    ToolRun run = tree.run("cmd", {"/c", line}, "c/pkt");
    EXPECT_EQ(run.code, 0) << line << ": " << run.err;
    EXPECT_FALSE(tree.exists("c/ran")) << line;
  }
  EXPECT_EQ(tree.run("cmd", {"/c", "cmd.exe /c echo inner"}, "c/pkt").out, "inner\r\n");
  EXPECT_EQ(tree.runSystem("unzip", {"-Z1", "OUT.ZIP"}).out, "n.msg\n");
}

// A host tree carried over unchanged: C:\ARC holds the host's own
// archivers, which this machine cannot start, executable bits or not.
TEST(ProgramLookupRunTest, AHostsOwnArchiverGivesWayToTheStandIn) {
  CmdTree tree;
  tree.makeDirectory("c/ARC");
  tree.makeDirectory("c/PKT");
  std::string foreign = std::string("MZ\x90\x00\x03\x00\x00\x00", 8) + "PKZIP";
  writeProgram(tree, "c/ARC/PKZIP2.EXE", foreign);
  tree.writeFile("c/ARC/PKUNZIP2.EXE", foreign);
  tree.writeFile("c/PKT/N.MSG", "message text");
  ToolRun pack =
      tree.run("cmd", {"/c", "C:\\ARC\\pkzip2.exe -u C:\\PKT\\MYBBS.REP N.MSG"}, "c/PKT");
  EXPECT_EQ(pack.code, 0) << pack.err;
  EXPECT_EQ(pack.err.find("Cannot start"), std::string::npos) << pack.err;
  EXPECT_EQ(tree.runSystem("unzip", {"-p", "MYBBS.REP", "N.MSG"}, "c/PKT").out, "message text");
  ToolRun test = tree.run("cmd", {"/c", "C:\\ARC\\PKUNZIP2 -t MYBBS.REP"}, "c/PKT");
  EXPECT_EQ(test.code, 0) << test.err;
  EXPECT_EQ(tree.readFile("c/ARC/PKZIP2.EXE"), foreign);
}

}  // namespace
}  // namespace brv::testing
