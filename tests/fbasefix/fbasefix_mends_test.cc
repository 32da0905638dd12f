// Where fbasefix is safer than the host's utility: file names from the data
// file never reach a command or a deletion outside their directory, a
// CD-ROM that is not in its drive is not a set of missing files, and a
// short filebase.brv is a list of inactive bases.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/sample_bases.h"

namespace brv::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FbasefixMends, UnsafeFileNamesAreReportedAndLeftAlone) {
  FbasefixTree tree;
  tree.writeFile(tree.c("FILES/SECRET.TXT"), "keep me");
  tree.writeFile(tree.c("FILES/A/A.ZIP"), "not a zip");
  std::vector<FileRecord> records{FbasefixTree::record("..\\SECRET.TXT", 'A'),
                                  FbasefixTree::record("A.ZIP>OUT.TXT", 'A'),
                                  FbasefixTree::record("A.ZIP&DEL *.*", 'A')};
  records[0].deleted = 1;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
  std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  for (const char* options : {"-zdcst", "-zdcstr"}) {
    ProgramRun run = tree.fbasefix(options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string findings = has(options, "r") ? tree.report() : tree.log();
    EXPECT_EQ(bodyLines(findings),
              (std::vector<std::string>{
                  "C:\\FILES\\A\\..\\SECRET.TXT has an unsafe file name - record left alone",
                  "C:\\FILES\\A\\A.ZIP>OUT.TXT has an unsafe file name - record left alone",
                  "C:\\FILES\\A\\A.ZIP&DEL *.* has an unsafe file name - record left alone"}));
    EXPECT_EQ(readWholeFile(tree.c("FILES/SECRET.TXT")), "keep me");
    EXPECT_TRUE(exists(tree.c("FILES/A/A.ZIP")));
    EXPECT_FALSE(exists(tree.c("BRV/PGM/OUT.TXT")));
    EXPECT_EQ(readWholeFile(tree.c("BRV/SES/FILE.DAT")), before);
  }
}

// Names and fields with control bytes are shown as "\xNN" in the log and
// the report; the records keep their bytes.
TEST(FbasefixMends, ControlBytesOfNamesAndFieldsAreShownEscaped) {
  FbasefixTree tree;
  std::vector<FileRecord> records{FbasefixTree::record("ESC\x1b[2J.TXT", 'A'),
                                  FbasefixTree::record("CSI\xc2\x9b"
                                                       "1m",
                                                       'A'),
                                  FbasefixTree::record("EXPIRED.TXT", 'A')};
  records[2].expiryDate =
      "01/01/19\x1b"
      "9";
  tree.writeFile(tree.c("FILES/A/EXPIRED.TXT"), "x");
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
  std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  ProgramRun run = tree.fbasefix("-dcr");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(bodyLines(tree.report()),
            (std::vector<std::string>{
                "C:\\FILES\\A\\ESC\\x1B[2J.TXT has an unsafe file name - record left alone",
                "C:\\FILES\\A\\CSI\\xC2\\x9B1m does not exist",
                "C:\\FILES\\A\\EXPIRED.TXT Expired on 01/01/19\\x1B9"}));
  EXPECT_FALSE(has(tree.report(), "\x1b"));
  EXPECT_FALSE(has(run.output, "\x1b[2J.TXT"));
  EXPECT_EQ(readWholeFile(tree.c("BRV/SES/FILE.DAT")), before);
}

// Option z on DIZ.ZIP in area D, whose directory is `areaDir` (the Linux
// folder `below` drive C:): its description is taken, logged for `logged`.
void expectDescriptionFromArea(const std::string& areaDir, const std::string& below,
                               const std::string& logged) {
  FbasefixTree tree;
  tree.system.area_dir[3] = areaDir;
  tree.writeSystem();
  tree.writeZip(tree.c(below + "/DIZ.ZIP"), {{"file_id.diz", kDizText}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("DIZ.ZIP", 'D')});
  ProgramRun run = tree.fbasefix("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{logged + "\\DIZ.ZIP contains unused file_id.diz"});
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/DIZ.ZIP")), kDizText);
}

TEST(FbasefixMends, ArchivePathWithBlanksIsQuotedInTheCommand) {
  expectDescriptionFromArea("C:\\FILES\\MY ZIPS", "FILES/MY ZIPS", "C:\\FILES\\MY ZIPS");
}

TEST(FbasefixMends, AnAreaRelativeToTheCurrentDirectoryStillGetsDescriptions) {
  // The extraction runs in a directory of its own: the archive is named
  // from the root.
  expectDescriptionFromArea("..\\..\\FILES\\D", "FILES/D", "..\\..\\FILES\\D");
}

TEST(FbasefixMends, ACdromNotInItsDriveIsSkipped) {
  // Drive E: unmapped, then mapped to an empty directory: no disc either way.
  for (bool mapped : {false, true}) {
    FbasefixTree tree;
    layOutSample(tree);
    std::filesystem::remove_all(tree.path("e", "CDDIR"));
    std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
    ProgramSetup setup = tree.setup();
    if (!mapped) setup.environment.erase(setup.environment.begin() + 1);
    ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-cst"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
    EXPECT_EQ(records[kOnDisc].fileName, "ONDISC.TXT");
    EXPECT_EQ(records[kOnDisc].deleted, 0);
    EXPECT_EQ(records[kOnDisc].fileSize, 11u);
    EXPECT_EQ(records[kMissingOnDisc].fileName, "NODISC.TXT");
    std::string notice = "CD-ROM drive E: is not available - its records are left alone\r\n";
    size_t first = run.output.find(notice);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(notice, first + 1), std::string::npos);  // once per drive
    for (const std::string& line : bodyLines(tree.log())) EXPECT_FALSE(has(line, "E:\\")) << line;
    EXPECT_EQ(before.substr(kOnDisc * 180, 360),
              readWholeFile(tree.c("BRV/SES/FILE.DAT")).substr(kOnDisc * 180, 360));
  }
}

}  // namespace
}  // namespace brv::testing
