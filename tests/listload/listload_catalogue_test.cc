// Path statements: the CD-ROM catalogue entries they write and the index
// the following records carry.
#include <string>

#include "tests/listload/listload_fixture.h"

namespace brv::e2e {
namespace {

// Feeds listload small listings with PATH[n] statements and checks the catalogue file in ses_dir,
// the drive and path index in the file records, and the errors that end a run. Each test joins
// header(), statements and fileLine() rows into one text for load(), then reads back what the run
// left. The helper here builds an expected catalogue entry: the directory padded with spaces to 65
// characters, then a NUL. Its argument must not exceed 65 characters, or the unsigned subtraction
// wraps.
std::string entry(const std::string& directory) {
  return directory + std::string(65 - directory.size(), ' ') + '\0';
}

TEST_F(ListloadTest, CatalogueEntriesWhereThePathStatementsSay) {
  RunResult run = load(header("1", "f") + "PATH[0]: F:\\  \r\n" + fileLine("ROOT.TXT", 1) +
                       "PATH[2]: f:\\sub dir\\a  \r\n" + fileLine("A.TXT", 2) +
                       "PATH[2]: F:\\OTHER\r\n" + fileLine("B.TXT", 3));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string catalogue = readBytes(ses + "/CDROM001.CF");
  // The highest index sets the length: entries 0 to 2 make three, although no statement names 1.
  ASSERT_EQ(catalogue.size(), 3u * 66);
  EXPECT_EQ(catalogue.substr(0, 66), entry("F:\\"));
  EXPECT_EQ(catalogue.substr(132, 66), entry("F:\\OTHER"));  // replaced

  std::vector<FileRecord> records = readFileRecords(drive + "/BREVANT/FB1/FILES.DAT");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].cdromDrive, 'F');
  EXPECT_EQ(records[0].cdromPathIndex, 0);
  EXPECT_EQ(records[1].cdromPathIndex, 2);
  // A.TXT and B.TXT both carry index 2, so the later statement changes the directory for both.
  EXPECT_EQ(records[2].cdromPathIndex, 2);
  EXPECT_EQ(records[2].area, 'C');
}

TEST_F(ListloadTest, PathStatementsWithoutCdromDriveAreIgnored) {
  RunResult run = load(header() + "PATH[1]: F:\\A\r\nPATH[bad\r\n" + fileLine("A.TXT", 1) +
                       "  PATH[1]: F:\\A\r\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Without a drive letter nothing is written to a catalogue, and even the malformed "PATH[bad"
  // passes without an error.
  EXPECT_FALSE(pathExists(ses + "/CDROM000.C"));
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].cdromDrive, 0);
  EXPECT_EQ(records[0].cdromPathIndex, 0);
  // Indented, it is a file line: its name columns hold "  PATH[1]: F".
  EXPECT_EQ(records[1].fileName, "PATH[1]:F");
}

TEST_F(ListloadTest, InvalidPathStatementsEndTheRun) {
  struct Case {
    std::string line;
    const char* message;
  } cases[] = {
      {"PATH[3] F:\\A", "\r\nError, Line 8: Invalid PATH statement\r\n"},
      {"PATH[3: F:\\A", "\r\nError, Line 8: Invalid PATH statement\r\n"},
      {"PATH[3]: \\A", "\r\nError, Line 8: Invalid PATH statement\r\n"},
      {"PATH[70000]: F:\\A", "\r\nError, Line 8: Invalid PATH statement\r\n"},
      {"PATH[3]: F:\\" + std::string(63, 'X'), "\r\nError, Line 8: PATHNAME exceeds 65 chars\r\n"},
  };
  for (const Case& c : cases) {
    RunResult run = load(header("0", "F") + c.line + "\r\n" + fileLine("A.TXT", 1));
    EXPECT_EQ(run.exitCode, 1) << c.line;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.line << "\n" << run.output;
    // A.TXT comes after the bad statement, so no record is written and the next case starts from
    // an empty base.
    EXPECT_TRUE(baseZero().empty()) << c.line;
  }
}

// A disc's listing may name directories of that disc only; the records
// before the statement stay.
TEST_F(ListloadTest, PathStatementOfAnotherDriveEndsTheRun) {
  // The drive is compared without regard to case, and a blank before the colon is accepted, as the
  // last case shows.
  struct Case {
    const char* statement;
    bool valid;
  } cases[] = {
      {"PATH[1]: C:\\BREVANT\\PGM_DIR", false},
      {"PATH[1]: g:\\", false},
      {"PATH[1]: f :\\A", true},
  };
  for (const Case& c : cases) {
    // Each case leaves at least the A.TXT record behind, so the data file is removed to keep the
    // counts below from adding up.
    std::remove((ses + "/FILE.DAT").c_str());
    RunResult run = load(header("0", "F") + "PATH[0]: F:\\\r\n" + fileLine("A.TXT", 1) +
                         c.statement + "\r\n" + fileLine("BRVSINIT.1", 18942));
    EXPECT_EQ(run.exitCode, c.valid ? 0 : 1) << c.statement << run.output;
    EXPECT_EQ(
        run.output.find("\r\nError, Line 10: Invalid PATH statement\r\n") != std::string::npos,
        !c.valid)
        << c.statement << run.output;
    std::vector<FileRecord> records = baseZero();
    ASSERT_EQ(records.size(), c.valid ? 2u : 1u) << c.statement;
    EXPECT_EQ(records[0].fileName, "A.TXT");
  }
}

TEST_F(ListloadTest, CatalogueThatCannotBeCreatedEndsTheRun) {
  // A directory under the catalogue's name blocks its creation even for root, which file
  // permissions would not.
  makeDirectories(ses + "/CDROM000.CF");
  RunResult run = load(header("0", "F") + "PATH[0]: F:\\\r\n" + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  // The message shows the path in the host's drive notation, not the path on disk.
  EXPECT_NE(run.output.find("Error 5 creating \"C:\\BREVANT\\SES_DIR\\CDROM000.CF\"\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(baseZero().empty());
}

}  // namespace
}  // namespace brv::e2e
