// The whole road on mapped drives: DISKSCAN lists a CD-ROM drive, the sysop
// fills in the header, LISTLOAD loads the listing into an extended file
// base, and FBASEFIX -c finds the files through the CD-ROM catalogue.
#include <cstdio>
#include <string>

#include "tests/diskscan/diskscan_fixture.h"

namespace brv::e2e {
namespace {

void replace(std::string* text, const std::string& from, const std::string& to) {
  size_t at = text->find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text->replace(at, from.size(), to);
}

class PipelineTest : public DiskscanTest {
 protected:
  void SetUp() override {
    DiskscanTest::SetUp();
    makeDirectories(ses);
    writeSystemRecord(host + "/BRVSINIT.1", "C:\\SES", "9.00D2", 18942, "C:\\");
    writeBytes(ses + "/FILE.DAT", "");
    writeFileBase(ses + "/filebase.brv", {fileBase(false, ""), fileBase(true, "C:\\SES\\CD.DAT")});
  }

  std::vector<std::string> drives() const {
    return {"BRV_DRIVE_C=" + host, "BRV_DRIVE_F=" + drive};
  }

  // The header as a sysop fills it in.
  void fillInHeader() {
    std::string listing = readBytes(work + "/F.DIR");
    replace(&listing, "#INIT: \r\n", "#INIT: C:\\BRVSINIT.1\r\n");
    replace(&listing, "#BASE: \r\n", "#BASE: 2\r\n");
    replace(&listing, "#AREA: \r\n", "#AREA: d\r\n");
    replace(&listing, "#DESC: \r\n", "#DESC: Sample CD\r\n");
    writeBytes(work + "/F.DIR", listing);
  }

  std::string host = tree.path("host");
  std::string ses = host + "/SES";
};

TEST_F(PipelineTest, DiskscanListloadFbasefix) {
  writeBytes(drive + "/SETUP.EXE", std::string(3000, 'x'));
  makeDirectories(drive + "/Docs/Guide");
  writeBytes(drive + "/Docs/Guide/intro.txt", "hello");

  RunResult scanned = scan({"F"});
  ASSERT_EQ(scanned.exitCode, 0) << scanned.output;
  fillInHeader();
  RunResult loaded = runProgram("listload", {"F.DIR"}, work, drives());
  ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
  EXPECT_NE(loaded.output.find("Summary: 2 FileNames successfully processed"), std::string::npos);

  std::vector<FileRecord> records = readFileRecords(ses + "/CD.DAT");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fileName, "SETUP.EXE");
  EXPECT_EQ(records[0].fileSize, 3000u);
  EXPECT_EQ(records[0].cdromPathIndex, 0);
  EXPECT_EQ(records[1].fileName, "intro.txt");
  EXPECT_EQ(records[1].cdromPathIndex, 2);
  EXPECT_EQ(records[1].cdromDrive, 'F');
  EXPECT_EQ(records[1].baseNumber, 2);
  EXPECT_EQ(records[1].area, 'D');
  EXPECT_EQ(records[1].description, "Sample CD");
  std::string catalogue = readBytes(ses + "/CDROM002.DF");
  ASSERT_EQ(catalogue.size(), 3u * 66);
  EXPECT_EQ(catalogue.substr(66, 65), "F:\\DOCS" + std::string(58, ' '));
  EXPECT_EQ(catalogue.substr(132, 65), "F:\\DOCS\\GUIDE" + std::string(52, ' '));

  // One file goes missing from the drive: FBASEFIX -c marks only its
  // record, having found the other through the catalogue.
  std::remove((drive + "/SETUP.EXE").c_str());
  RunResult checked = runProgram("fbasefix", {"C:\\BRVSINIT.1", "-c"}, work, drives());
  EXPECT_EQ(checked.exitCode, 0) << checked.output;
  records = readFileRecords(ses + "/CD.DAT");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].deleted, 0) << checked.output;
  EXPECT_EQ(records[1].deleted, 0) << checked.output;
  EXPECT_EQ(records[1].fileName, "intro.txt");
}

// A listing may name the host's own drive as its disc; the record of a
// host file it loads is emptied once deleted, and the file stays.
TEST_F(PipelineTest, DeletedDiscRecordLeavesTheFileAlone) {
  makeDirectories(host + "/PGM");
  std::string config(18942, 'c');
  writeBytes(host + "/PGM/BRVSINIT.1", config);
  writeBytes(work + "/C.DIR",
             "#INIT: C:\\BRVSINIT.1\r\n#BASE: 2\r\n#AREA: d\r\n#NAME: 1-12\r\n#SIZE: 14-22\r\n"
             "#DESC: Disc\r\n#CDROM: C\r\nPATH[1]: C:\\PGM\r\nBRVSINIT.1       18942\r\n");
  RunResult loaded = runProgram("listload", {"C.DIR"}, work, drives());
  ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
  std::string data = readBytes(ses + "/CD.DAT");
  ASSERT_EQ(data.size(), 180u);
  data[1] = 1;  // the sysop deletes the record
  writeBytes(ses + "/CD.DAT", data);

  RunResult fixed = runProgram("fbasefix", {"C:\\BRVSINIT.1", "-c"}, work, drives());
  EXPECT_EQ(fixed.exitCode, 0) << fixed.output;
  EXPECT_EQ(readBytes(host + "/PGM/BRVSINIT.1"), config);
  std::vector<FileRecord> records = readFileRecords(ses + "/CD.DAT");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fileName, "");
  EXPECT_NE(readBytes(host + "/FBASEFIX.LOG")
                .find("C:\\PGM\\BRVSINIT.1 on CD-ROM C: - file left alone\r\n"),
            std::string::npos)
      << readBytes(host + "/FBASEFIX.LOG");
  EXPECT_EQ(fixed.output.find("physical files deleted"), std::string::npos) << fixed.output;
}

}  // namespace
}  // namespace brv::e2e
