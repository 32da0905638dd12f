// A drive whose names would put lines of their own into the tree file or
// the listing: line ends, Ctrl-Z, backslashes, keywords, escape sequences,
// overlong names. Every run has a private mount namespace with a scratch
// /dev (support/scratch_devices.h).
#include <unistd.h>

#include <string>
#include <vector>

#include "support/scratch_devices.h"
#include "tests/diskscan/diskscan_fixture.h"

namespace brv::e2e {
namespace {

using brv::testing::deviceListing;
using brv::testing::environmentWith;
using brv::testing::machineDevicesAreWhole;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class DiskscanHostileNames : public DiskscanTest {
 protected:
  void SetUp() override {
    DiskscanTest::SetUp();
    brv::testing::makeScratchDevices(devices_);
    before_ = deviceListing(devices_);
    makeDirectories(host_ + "/SES");
    writeSystemRecord(host_ + "/BRVSINIT.1", "C:\\SES");
    writeBytes(host_ + "/SES/FILE.DAT", "");
  }
  void TearDown() override {
    EXPECT_EQ(deviceListing(devices_), before_);
    EXPECT_TRUE(machineDevicesAreWhole());
  }

  // `/bin/sh -c script` in the work directory, with the scratch /dev.
  RunResult shell(const std::string& script) {
    return brv::testing::runWithScratchDevices(
        devices_,
        {"/bin/sh", "-c", script, programPath("diskscan"), programPath("listload"),
         brv::testing::binDirectory() + "/cmd"},
        work, environmentWith({"BRV_DRIVE_F=" + drive, "BRV_DRIVE_C=" + host_}));
  }

  std::string devices_ = tree.path("dev");
  std::string before_;
  std::string host_ = tree.path("host");
};

// Names that are left out, each with a console line that shows it escaped.
struct Hostile {
  std::string name;
  bool directory;
  const char* shown;
};

TEST_F(DiskscanHostileNames, OnlyLinesTheProgramMeantReachTheListing) {
  writeBytes(drive + "/GOOD.TXT", "12345");
  makeDirectories(drive + "/SUB");
  writeBytes(drive + "/SUB/OK.DAT", "ok");
  makeDirectories(drive + "/A");
  makeDirectories(tree.path("outside"));
  writeBytes(tree.path("outside/secret.txt"), "off the drive");
  ASSERT_EQ(symlink(tree.path("outside").c_str(), (drive + "/A/L2").c_str()), 0);
  ASSERT_EQ(symlink("/etc", (drive + "/L").c_str()), 0);
  const Hostile hostile[] = {
      {"D\nPath: \\L", true, "F:\\D\\x0APath: \\L"},
      {"A\\L2", true, "F:\\A\\L2"},
      {"#BASE: 9", true, "F:\\#BASE: 9"},
      {"Q\x1aPATH[7]: C:\\PGM\nBRVSINIT.1    18942\n", false,
       "F:\\Q\\x1APATH[7]: C:\\PGM\\x0ABRVSINIT.1    18942\\x0A"},
      {"#AREA: Z", false, "F:\\#AREA: Z"},
      {"#BASE:7", false, "F:\\#BASE:7"},
      {"!NOTE", false, "F:\\!NOTE"},
      {";NOTE", false, "F:\\;NOTE"},
      {"PATH[2]", false, "F:\\PATH[2]"},
      {"ESC\x1b[2J.TXT", false, "F:\\ESC\\x1B[2J.TXT"},
      {"DEL\x7f", false, "F:\\DEL\\x7F"},
      {"TAB\tX", false, "F:\\TAB\\x09X"},
      {std::string(202, 'N') + "USER.DAT     66300", false, "NNNNUSER.DAT     66300"},
  };
  for (const Hostile& h : hostile) {
    std::string path = drive + "/" + h.name;
    if (h.directory) {
      makeDirectories(path);
      writeBytes(path + "/INSIDE.TXT", "below a name left out");
    } else {
      writeBytes(path, "x");
    }
  }

  RunResult run = shell("\"$0\" F");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string listing = readBytes(work + "/F.DIR");
  EXPECT_EQ(listing, std::string(kHeader) +
                         "PATH[0]: F:\\  \r\n"
                         "GOOD.TXT             5\r\n"
                         "PATH[1]: F:\\A  \r\n"
                         "PATH[2]: F:\\SUB  \r\n"
                         "OK.DAT               2\r\n");
  for (const Hostile& h : hostile) {
    EXPECT_TRUE(contains(run.output, std::string(h.shown) + " - name left out\r\n"))
        << h.shown << "\n"
        << run.output;
  }
  EXPECT_FALSE(contains(run.output, "\x1b")) << run.output;
  EXPECT_TRUE(contains(run.output, "* * * Summary: 2 files found\r\n")) << run.output;
  EXPECT_TRUE(leftovers().empty());

  // What the listing gives the loader: the two files and nothing else.
  std::string filled = listing;
  filled.replace(filled.find("#INIT: "), 7, "#INIT: C:\\BRVSINIT.1");
  filled.replace(filled.find("#BASE: "), 7, "#BASE: 0");
  filled.replace(filled.find("#AREA: "), 7, "#AREA: a");
  filled.replace(filled.find("#DESC: "), 7, "#DESC: disc");
  writeBytes(work + "/F.DIR", filled);
  RunResult loaded = shell("\"$1\" F.DIR");
  EXPECT_EQ(loaded.exitCode, 0) << loaded.output;
  std::vector<FileRecord> records = readFileRecords(host_ + "/SES/FILE.DAT");
  ASSERT_EQ(records.size(), 2u) << loaded.output;
  EXPECT_EQ(records[0].fileName, "GOOD.TXT");
  EXPECT_EQ(records[1].fileName, "OK.DAT");
  EXPECT_EQ(records[1].cdromPathIndex, 2);
}

// The tree command writes one line per directory it reaches through
// directories only; a name that cannot stand on a line is left out with
// what lies below it, and named, escaped, on the error output.
TEST_F(DiskscanHostileNames, TreeWritesOnlyItsOwnLines) {
  makeDirectories(drive + "/A/B");
  makeDirectories(drive + "/D\nPath: \\L/DEEP");
  makeDirectories(drive + "/A\\L2/DEEP");
  makeDirectories(drive + "/E\x1b[2J");
  makeDirectories(drive + "/MY DIR");
  ASSERT_EQ(symlink("/etc", (drive + "/L").c_str()), 0);
  ASSERT_EQ(symlink("/etc", (drive + "/A/L2").c_str()), 0);

  RunResult run = shell("\"$2\" /c \"tree F:\" >tree.txt");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readBytes(work + "/tree.txt"),
            "Directory listing of drive F:\r\nPath: \\A\r\nPath: \\A\\B\r\nPath: \\MY DIR\r\n");
  for (const char* shown : {"F:\\D\\x0APath: \\L - name left out", "F:\\A\\L2 - name left out",
                            "F:\\E\\x1B[2J - name left out"})
    EXPECT_TRUE(contains(run.output, shown)) << shown << "\n" << run.output;
  EXPECT_FALSE(contains(run.output, "\x1b")) << run.output;
}

// A path statement the loader's line reader would split is left out with
// everything below it; the rest of it would be read as a line of its own.
TEST_F(DiskscanHostileNames, PathStatementsTooLongForTheLineReaderAreLeftOut) {
  std::string a(62, 'a'), b(62, 'b'), c(62, 'c');
  makeDirectories(drive + "/" + a + "/" + b + "/" + c + "/d");
  writeBytes(drive + "/" + a + "/" + b + "/" + c + "/USER.DAT", "x");
  RunResult run = shell("\"$0\" F");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto upper = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(ch - 'a' + 'A');
    return text;
  };
  std::string second = "F:\\" + upper(a) + "\\" + upper(b);
  EXPECT_EQ(readBytes(work + "/F.DIR"), std::string(kHeader) + "PATH[0]: F:\\  \r\n" +
                                            "PATH[1]: F:\\" + upper(a) + "  \r\n" +
                                            "PATH[2]: " + second + "  \r\n");
  EXPECT_TRUE(contains(run.output, second + "\\" + upper(c) + " - name left out\r\n"))
      << run.output;
  EXPECT_FALSE(contains(run.output, "\\D - name left out")) << run.output;
}

// A tree file from another interpreter's tree command may name any path:
// a line that leads through a link or a file, or to no directory, is left
// out with a console line.
TEST_F(DiskscanHostileNames, TreeLinesThatLeadThroughLinksAreLeftOut) {
  makeDirectories(drive + "/A");
  writeBytes(drive + "/A/FILE", "f");
  makeDirectories(tree.path("outside"));
  writeBytes(tree.path("outside/secret.txt"), "off the drive");
  ASSERT_EQ(symlink(tree.path("outside").c_str(), (drive + "/A/L2").c_str()), 0);
  ASSERT_EQ(symlink("/etc", (drive + "/L").c_str()), 0);
  std::string interpreter = fakeInterpreter(
      "Path: \\A\r\nPath: \\A\\L2\r\nPath: \\L\r\nPath: \\A\\FILE\r\nPath: \\NONE\r\n"
      "Path: \\A\\..\\L\r\n");
  RunResult run = shell(interpreter + " \"$0\" F");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readBytes(work + "/F.DIR"), std::string(kHeader) +
                                            "PATH[0]: F:\\  \r\n"
                                            "PATH[1]: F:\\A  \r\n"
                                            "FILE                 1\r\n");
  for (const char* path : {"F:\\A\\L2", "F:\\L", "F:\\A\\FILE", "F:\\NONE", "F:\\A\\..\\L"}) {
    EXPECT_TRUE(contains(run.output, "Warning: PATH \"" + std::string(path) +
                                         "\" does not lead through directories only; "
                                         "left out\r\n"))
        << path << "\n"
        << run.output;
  }
}

}  // namespace
}  // namespace brv::e2e
