// The records LISTLOAD appends: fields, descriptions, passwords, bases.
#include <regex>
#include <string>

#include "tests/listload/listload_fixture.h"

namespace brv::e2e {
namespace {

// Feeds listings to listload and reads back the 180-byte records it appends. fileLine() lays out a
// name and size in the columns that header() declares, load() runs the program, and baseZero() or
// readFileRecords() decodes the data file. Keyword lines act on the file lines after them, so the
// order of the pieces in a listing decides what each record holds.
TEST_F(ListloadTest, AppendsOneRecordPerFileLine) {
  RunResult run = load("; a comment\r\n" + header() + "   ! another\r\n\r\n" +
                       fileLine("README.TXT", 1234) + "   \r\n" + fileLine("<DIR>", 0) +
                       fileLine("A.B.C", 7) + fileLine("DATA.ZIP", 4000000) + fileLine("", 55));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\r\nWarning, Line 13: Filename \"<DIR>\" contains "
                            "illegal characters\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\r\nWarning, Line 14: Illegal Filename \"A.B.C\"\r\n"),
            std::string::npos);
  EXPECT_NE(run.output.find("Line 16\r"), std::string::npos);
  // README.TXT, DATA.ZIP and the line with blank name columns count. The two names with warnings
  // do not, and they do not make the run fail.
  EXPECT_NE(run.output.find("\r\n\r\nSummary: 3 FileNames successfully "
                            "processed\r\n"),
            std::string::npos);

  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 3u);
  const FileRecord& r = records[0];
  EXPECT_EQ(r.positionByte, 0);
  EXPECT_EQ(r.deleted, 0);
  EXPECT_EQ(r.area, 'C');
  EXPECT_EQ(r.hasPassword, 0);
  EXPECT_EQ(r.markChar, '1');
  EXPECT_EQ(r.fileName, "README.TXT");
  EXPECT_EQ(r.password, "");
  EXPECT_TRUE(std::regex_match(r.fileDate, std::regex(R"(\d\d/\d\d/\d{4})")));
  EXPECT_TRUE(std::regex_match(r.fileTime, std::regex(R"(\d\d:\d\d)")));
  EXPECT_EQ(r.expiryDate, "");
  EXPECT_EQ(r.description, "From the test");
  EXPECT_EQ(r.addedDate, r.fileDate);
  EXPECT_EQ(r.fileSize, 1234u);
  EXPECT_EQ(r.baseNumber, 0);
  EXPECT_EQ(r.cdromDrive, 0);
  for (int at : {151, 152, 153, 154, 155, 156, 157, 158, 163, 164, 165, 166}) {
    EXPECT_EQ(r.raw[at], 0) << at;
  }
  for (uint8_t b : r.reservedTail) EXPECT_EQ(b, 0);
  EXPECT_EQ(records[1].positionByte, 1);
  EXPECT_EQ(records[1].fileName, "DATA.ZIP");
  EXPECT_EQ(records[1].fileSize, 4000000u);
  EXPECT_EQ(records[2].fileName, "");  // blank name columns
}

// A name's control bytes are shown as "\xNN" in the warnings; an accepted
// name keeps its bytes in the record.
TEST_F(ListloadTest, ControlBytesOfNamesAreShownEscaped) {
  RunResult run = load(header() + fileLine("\x1b[2J<X>", 1) + fileLine("BEL\x07.A.B", 2) +
                       fileLine("NEL\xc2\x85.TXT", 3));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\r\nWarning, Line 8: Filename \"\\x1B[2J<X>\" contains "
                            "illegal characters\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\r\nWarning, Line 9: Illegal Filename \"BEL\\x07.A.B\"\r\n"),
            std::string::npos)
      << run.output;
  // No raw ESC may reach the output, or a name in a listing could drive the terminal.
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 1u);
  // C2 85 is the UTF-8 form of the control character U+0085.
  EXPECT_EQ(records[0].fileName, "NEL\xc2\x85.TXT");
}

TEST_F(ListloadTest, LinesBeforeTheHeaderIsCompleteAreSkipped) {
  std::string h = header();
  // The cut leaves six of the seven keywords before EARLY.TXT and "PATH[x"; the seventh follows
  // them and completes the header just before LATE.TXT.
  size_t cut = h.find("#CDROM:");
  RunResult run = load(h.substr(0, cut) + fileLine("EARLY.TXT", 1) + "PATH[x\r\n" + h.substr(cut) +
                       fileLine("LATE.TXT", 2));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fileName, "LATE.TXT");
}

TEST_F(ListloadTest, DescriptionColumnRange) {
  // A name and size fill columns 1 to 22, so the extra text has its blank in column 23 and its
  // words from 24 on. B.TXT ends at 22 and gets an empty description. Plain text after a range
  // leaves the range in force, as C.TXT shows; the empty #DESC: leaves D.TXT without a
  // description.
  RunResult run = load(header() + "#DESC: 24-60\r\n" + fileLine("A.TXT", 1, " First file's text") +
                       fileLine("B.TXT", 2) + "#DESC: Plain text again\r\n" +
                       fileLine("C.TXT", 3, " Still from columns") + "#DESC:\r\n" +
                       fileLine("D.TXT", 4, " ignored"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].description, "First file's text");
  EXPECT_EQ(records[1].description, "");
  EXPECT_EQ(records[2].description, "Still from columns");
  EXPECT_EQ(records[3].description, "");
}

TEST_F(ListloadTest, PasswordSetAndCleared) {
  // A password holds for the file lines after it. The blank in "sec ret" is dropped, eleven
  // characters are cut to ten, and an empty #PASSWORD: clears it for C.TXT.
  RunResult run = load(header() + "#PASSWORD: sec ret\r\n" + fileLine("A.TXT", 1) +
                       "#PASSWORD: 12345678901\r\n" + fileLine("B.TXT", 1) + "#PASSWORD:\r\n" +
                       fileLine("C.TXT", 1));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].hasPassword, 1);
  EXPECT_EQ(records[0].password, "secret");
  EXPECT_EQ(records[1].password, "1234567890");
  EXPECT_EQ(records[2].hasPassword, 0);
  EXPECT_EQ(records[2].password, "");
}

TEST_F(ListloadTest, TwoBaseLines) {
  // The second "#BASE: 2" names the base already in use; THREE.TXT must still follow TWO.TXT as
  // record 1.
  RunResult run = load(header("1") + fileLine("ONE.TXT", 1) + "#BASE: 2\r\n" +
                       fileLine("TWO.TXT", 2) + "#BASE: 2\r\n" + fileLine("THREE.TXT", 3));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> first = readFileRecords(drive + "/BREVANT/FB1/FILES.DAT");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].fileName, "ONE.TXT");
  EXPECT_EQ(first[0].baseNumber, 1);
  // Base 2 has no data file of its own: base 0's FILE.DAT, base number 2.
  std::vector<FileRecord> second = baseZero();
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].fileName, "TWO.TXT");
  EXPECT_EQ(second[0].baseNumber, 2);
  EXPECT_EQ(second[1].fileName, "THREE.TXT");
  EXPECT_EQ(second[1].positionByte, 1);
}

TEST_F(ListloadTest, BaseSelectionErrors) {
  struct Case {
    const char* base;
    bool removeFileBase;
    const char* message;
  } cases[] = {
      {"3", false, "\a\r\nError: FileBase 3 not active!\r\n"},
      {"9", false, "\a\r\nError: FileBase 9 not active!\r\n"},  // past the end
      {"1", true, "\a\r\nError: Extended FileBase not found!\r\n"},
  };
  for (const Case& c : cases) {
    // The deletion lasts for the rest of the loop, so this case must stay last: the other two need
    // filebase.brv.
    if (c.removeFileBase) std::remove((ses + "/filebase.brv").c_str());
    RunResult run = load(header(c.base) + fileLine("A.TXT", 1));
    EXPECT_EQ(run.exitCode, 1) << c.base;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(pathExists(ses + "/FILE.DAT"));
  }
}

TEST_F(ListloadTest, InvalidScrambleKeySettingStopsBeforeAnExtendedBase) {
  // Base 1 has a data file of its own, and the bad key must stop the run before that file is
  // created.
  RunResult run = load(header("1") + fileLine("A.TXT", 1), {"BRV_SCRAMBLE_KEY=zz"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("\a Error - BRV_SCRAMBLE_KEY is not a valid key"), std::string::npos)
      << run.output;
  EXPECT_FALSE(pathExists(drive + "/BREVANT/FB1/FILES.DAT"));
}

TEST_F(ListloadTest, DataFileOfTheWrongSize) {
  // 181 is one byte more than a record, so the size is not a whole number of records. The file
  // must be left at that size.
  writeBytes(ses + "/FILE.DAT", std::string(181, '\0'));
  RunResult run = load(header() + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("<< Fatal Error: FileBase 0 is the wrong size! >>"), std::string::npos)
      << run.output;
  EXPECT_EQ(readBytes(ses + "/FILE.DAT").size(), 181u);
}

TEST_F(ListloadTest, DataFileThatCannotBeCreatedIsNotCounted) {
  // The data file path is a directory made by SetUp, so the file cannot be created. Both file
  // lines are then counted as not written.
  writeFileBase(ses + "/filebase.brv", {fileBase(true, "C:\\BREVANT\\FB1")});
  RunResult run = load(header("1") + fileLine("A.TXT", 1) + fileLine("B.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Error creating \"C:\\BREVANT\\FB1\" (rc=5)\r\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Summary: 0 FileNames successfully processed\r\n"
                            "\a2 FileNames could not be written"),
            std::string::npos)
      << run.output;
}

TEST_F(ListloadTest, ThreeHundredthRecordCarriesPositionByte43) {
  // 299 blank records give the new one index 299. The position is kept in one byte, so it wraps:
  // 299 - 256 = 43.
  writeBytes(ses + "/FILE.DAT", std::string(299 * 180, '\0'));
  RunResult run = load(header() + fileLine("LAST.TXT", 1));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 300u);
  EXPECT_EQ(records[299].fileName, "LAST.TXT");
  EXPECT_EQ(records[299].positionByte, 43);
}

}  // namespace
}  // namespace brv::e2e
