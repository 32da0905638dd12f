// The header's keyword checks and messages, the "#INIT:" record checks, the
// missing-keyword list and the command line.
#include <sys/stat.h>

#include <string>

#include "tests/listload/listload_fixture.h"

namespace brv::testing {
namespace {

// Starts listload once for each probe and compares its exit code and console text. load() puts a
// listing into LIST.TXT in the work directory and runs the program there; tests that need special
// permissions, no argument or a missing file call runProgram themselves. The fixture is set up
// anew for each test, but the cases of one loop share its directories, so what one run leaves is
// there for the next.
const char kRejected[] = "\a\r\nInvalid Parm in line 8\r\n";

TEST_F(ListloadTest, EachKeywordsChecksAndMessages) {
  struct Case {
    const char* line;
    int exitCode;
    const char* message;
  } cases[] = {
      {"#BASE: 256", 1, kRejected},
      {"   #BASE: 300   ", 1, kRejected},
      {"#BASE: x", 0, "Summary: 0 FileNames successfully processed"},
      {"#AREA: 1", 1, kRejected},
      {"#AREA:", 1, kRejected},
      {"#AREA: b", 0, "Summary: 0"},
      {"#CDROM: 7", 0, "Summary: 0"},
      {"#NAME: 0-12", 1, kRejected},
      {"#NAME: 12-11", 1, kRejected},
      {"#NAME: 1-201", 1, kRejected},
      {"#NAME: 12", 1, kRejected},
      {"#NAME: 1 - 200", 0, "Summary: 0"},
      {"#SIZE: 30-20", 1, kRejected},
      {"#DESC: 3-Disk set", 1, kRejected},
      {"#DESC: 3 Disks", 0, "Summary: 0"},
      {"#DESC: 10-70", 0, "Summary: 0"},
      {"#INIT: C:\\NOSUCH.1", 1, kRejected},
      {"#PASSWORD: 12345678901", 0,
       "\a\r\nPASSWORD parm exceeds 10 chars in line 8, truncating to 10 "
       "chars\r\n"},
  };
  for (const Case& c : cases) {
    RunResult run = load(header() + c.line + "\r\n");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.line;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.line << "\n" << run.output;
  }
}

TEST_F(ListloadTest, InitRecordChecks) {
  struct Case {
    const char* version;
    uint32_t size;
    const char* message;
  } cases[] = {
      {"9.00A1", 18942, "\a\r\nError: LISTLOAD.EXE=ver9.00D2, BRVSINIT.x=ver9.00A1\r\n"},
      {"9.00D2", 100,
       "\a\r\nError (#INIT) - Requested read: 18942 bytes, Actual read: 100 "
       "bytes\r\n"},
  };
  // The first record has the full 18942 bytes and fails on its version; the second has the
  // matching version and fails on its 100 bytes.
  for (const Case& c : cases) {
    writeSystemRecord(drive + "/BREVANT/PGM_DIR/BRVSINIT.1", "C:\\X", c.version, c.size);
    RunResult run = load(header() + fileLine("A.TXT", 1));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(pathExists(ses + "/FILE.DAT"));
  }
}

TEST_F(ListloadTest, InitRecordThatCannotBeOpenedForWriting) {
  std::string init = drive + "/BREVANT/PGM_DIR/BRVSINIT.1";
  // The root of the tree must be open to other users, or the run under id 65534 could fail on the
  // path instead of the read-only record. LIST.TXT gets 0666 so that the input file is not what
  // stops it.
  ASSERT_EQ(chmod(tree.root().c_str(), 0755), 0);
  ASSERT_EQ(chmod(init.c_str(), 0444), 0);
  writeBytes(work + "/LIST.TXT", header());
  ASSERT_EQ(chmod((work + "/LIST.TXT").c_str(), 0666), 0);
  RunResult run = runProgram("listload", {"LIST.TXT"}, work, environment(), 65534);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find(std::string("\a\r\nError 5 opening #INIT file \"") + kInit + "\"\r\n"),
            std::string::npos)
      << run.output;
}

TEST_F(ListloadTest, InputFileThatCannotBeOpenedForWriting) {
  ASSERT_EQ(chmod(tree.root().c_str(), 0755), 0);
  writeBytes(work + "/LIST.TXT", header());
  ASSERT_EQ(chmod((work + "/LIST.TXT").c_str(), 0444), 0);
  RunResult run = runProgram("listload", {"LIST.TXT"}, work, environment(), 65534);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("\a\r\nError 5 opening InputFile \"LIST.TXT\"\r\n"), std::string::npos)
      << run.output;
}

TEST_F(ListloadTest, MissingKeywordsAreListedInOrder) {
  RunResult run = load("#BASE: 1\r\n#NAME: 1-12\r\n" + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  // The order is the program's own: #INIT comes fourth here, though header() puts it first.
  EXPECT_NE(run.output.find("\a\r\nError: Unable to process file.  Missing the following "
                            "keyword(s):\r\n       #AREA\r\n       #SIZE\r\n       #DESC\r\n"
                            "       #INIT\r\n       #CDROM\r\n"),
            std::string::npos)
      << run.output;
}

TEST_F(ListloadTest, WithoutCdromKeywordTheHeaderNeverCompletes) {
  std::string listing = header();
  // #CDROM is the last header line, so erasing to the end drops only that one.
  listing.erase(listing.find("#CDROM:"));
  RunResult run = load(listing + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  // 15 is 7 blanks, the 6 characters of #CDROM, and CR LF.
  EXPECT_EQ(run.output.substr(run.output.size() - 15), "       #CDROM\r\n");
  EXPECT_FALSE(pathExists(ses + "/FILE.DAT"));
}

TEST_F(ListloadTest, BannerAndSyntax) {
  RunResult run = runProgram("listload", {}, work, environment());
  EXPECT_EQ(run.exitCode, 1);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(run.output.rfind("\r\nLISTLOAD ver 9.00D2\r\n\r\nSyntax:  LISTLOAD  "
                             "filespec\r\n",
                             0),
            0u);
  EXPECT_NE(run.output.find("    #DESC: ** From CD-ROM \\SOURCE\\C\\SAMPLES **\r\n"),
            std::string::npos);
  std::string last =
      "\r\nLines starting with the ! or ; characters are ignored (comment "
      "lines).\r\n";
  EXPECT_EQ(run.output.substr(run.output.size() - last.size()), last);
}

TEST_F(ListloadTest, MissingInputFile) {
  RunResult run = runProgram("listload", {"NOPE.TXT"}, work, environment());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("\a\r\nError: InputFile \"NOPE.TXT\" not found!\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace brv::testing
