#include "hostdata/file_paths.h"

#include <gtest/gtest.h>

#include "hostdata/catalogue_entry.h"
#include "hostdata/catalogue_file.h"
#include "hostdata/file_base_load.h"
#include "hostdata/scramble_key.h"
#include "hostdata/test_record_bytes.h"
#include "support/console_capture.h"

namespace brv {
namespace {

using testing::ConsoleCapture;
using testing::readBytes;
using testing::TestTree;
using testing::writeBytes;

// Encodes first and XORs afterwards, the reverse of loadFileBaseRecord, which descrambles and then
// decodes.
std::vector<uint8_t> scrambledBase(const FileBaseRecord& record) {
  std::vector<uint8_t> bytes(FileBaseRecord::kSize);
  encode(record, bytes.data());
  xorWithScrambleKey(bytes.data(), bytes.size());
  return bytes;
}

class FilePathsTest : public ::testing::Test {
 protected:
  // Slot 2 is area C. Base 0 and base 1 get different directories there, so a result shows which
  // source was used.
  FilePathsTest() {
    system_.ses_dir() = tree_.root();
    system_.txt_dir() = "C:\\TXT";
    system_.longDescSubdir = 'D';
    system_.area_dir[2] = "C:\\AREA_C";
    FileBaseRecord base;
    base.active = 1;
    // Ends in a backslash, unlike the base 0 directory; the expected paths have a single one
    // before the file name in both cases.
    base.areaDir[2] = "E:\\BASE1\\C\\";
    writeBytes(tree_, "filebase.brv", scrambledBase(base));
  }

  FileRecord record(uint8_t base, char area, char drive, uint16_t index) {
    FileRecord r;
    r.fileName = "GAME.ZIP";
    r.baseNumber = base;
    r.area = area;
    r.cdromDrive = drive;
    r.cdromPathIndex = index;
    return r;
  }

  // Makes a new resolver for each call, so no open filebase.brv is carried over from an earlier
  // lookup. It expects success; a test of a failing lookup has to use the resolver itself.
  std::string resolve(const FileRecord& r) {
    FilePathResolver resolver(system_);
    std::string path;
    EXPECT_EQ(resolver.resolveFilePath(r, &path), rc::ok);
    return path;
  }

  TestTree tree_;
  SystemRecord system_;
};

TEST_F(FilePathsTest, AreaDirectories) {
  EXPECT_EQ(resolve(record(0, 'C', 0, 0)), "C:\\AREA_C\\GAME.ZIP");
  EXPECT_EQ(resolve(record(0, 'c', 0, 0)), "C:\\AREA_C\\GAME.ZIP");
  EXPECT_EQ(resolve(record(1, 'C', 0, 0)), "E:\\BASE1\\C\\GAME.ZIP");
  // The file holds 2284 bytes, and record 2 would start at (2 - 1) x 2284 = 2284, its very end.
  EXPECT_EQ(resolve(record(2, 'C', 0, 0)), "\\GAME.ZIP");  // beyond the file
}

TEST_F(FilePathsTest, EmptyFileNameEndsInABackslash) {
  FileRecord r = record(0, 'C', 0, 0);
  r.fileName = "";
  EXPECT_EQ(resolve(r), "C:\\AREA_C\\");
}

TEST_F(FilePathsTest, CdromCatalogueKeepsTheLowerCaseAreaLetter) {
  std::string catalogue = catalogueFileName(tree_.root(), 0, 'c', 'E');
  EXPECT_EQ(catalogue, tree_.root() + "\\CDROM000.cE");
  // Entry 1 lies at 66 to 131, so the lookup of index 2 below starts at 132, the end of the file.
  ASSERT_EQ(writeCatalogueEntry(catalogue, 1, "E:\\GAMES\\DOS"), rc::ok);
  EXPECT_EQ(resolve(record(0, 'c', 'E', 1)), "E:\\GAMES\\DOS\\GAME.ZIP");
  // An index past its end gives an empty directory.
  EXPECT_EQ(resolve(record(0, 'c', 'E', 2)), "\\GAME.ZIP");
}

TEST_F(FilePathsTest, MissingCatalogueFallsBackToTheAreaDirectory) {
  ConsoleCapture console;
  // The drive is set but no catalogue was written; the lookup still succeeds, with the message as
  // the one trace of the fallback.
  EXPECT_EQ(resolve(record(0, 'C', 'F', 0)), "C:\\AREA_C\\GAME.ZIP");
  EXPECT_EQ(console.text(),
            "\r\n\a Error: File \"" + tree_.root() + "\\CDROM000.CF\" not found!\r\n");
}

TEST_F(FilePathsTest, UnopenableCatalogueFallsBackToTheAreaDirectory) {
  // A directory under the catalogue's name makes the open fail with a code other than 2 or 3,
  // which selects the second message.
  tree_.directory("CDROM001.CF");
  ConsoleCapture console;
  // Base 1 takes the fallback through filebase.brv rather than the system record.
  EXPECT_EQ(resolve(record(1, 'C', 'F', 0)), "E:\\BASE1\\C\\GAME.ZIP");
  EXPECT_EQ(console.text(), "\r\n\a Error 5 Opening \"" + tree_.root() + "\\CDROM001.CF\"\r\n");
}

TEST_F(FilePathsTest, MissingFileBaseFileIsAnError) {
  std::filesystem::remove(tree_.path("filebase.brv"));
  ConsoleCapture console;
  // Used directly, since resolve() expects rc::ok.
  FilePathResolver resolver(system_);
  std::string path;
  EXPECT_EQ(resolver.resolveFilePath(record(1, 'C', 0, 0), &path), rc::fileNotFound);
  EXPECT_EQ(console.text(), "Error 2 opening \"" + tree_.root() + "\\filebase.brv\"\r\n");
}

TEST_F(FilePathsTest, LongDescriptionPath) {
  EXPECT_EQ(longDescPath(system_, record(0, 'C', 0, 0)), "C:\\TXT\\D\\GAME.ZIP");
}

TEST(LoadFileBaseRecordTest, RecordMissingFromAShortFileIsInactive) {
  TestTree tree;
  FileBaseRecord base;
  base.active = 1;
  base.dataFilePath = "C:\\FB\\FILE.DAT";
  std::vector<uint8_t> bytes = scrambledBase(base);
  std::vector<uint8_t> second = scrambledBase(base);
  // The file is 2284 + 1000 = 3284 bytes long: record 2 is cut off, and record 3, at 4568, lies
  // wholly past the end.
  bytes.insert(bytes.end(), second.begin(), second.begin() + 1000);
  writeBytes(tree, "filebase.brv", bytes);
  Handle h = kNoFile;
  ASSERT_EQ(openFile(tree.path("filebase.brv"), sharedExisting, &h), rc::ok);
  FileBaseRecord r;
  EXPECT_EQ(loadFileBaseRecord(h, 1, &r), rc::ok);
  EXPECT_EQ(r.active, 1);
  EXPECT_EQ(r.dataFilePath, "C:\\FB\\FILE.DAT");
  // r still holds record 1 on entry, so the checks also show that the loader clears it.
  for (int k : {2, 3}) {
    EXPECT_EQ(loadFileBaseRecord(h, k, &r), rc::ok);
    EXPECT_EQ(r.active, 0) << k;
    EXPECT_EQ(r.dataFilePath, "") << k;
  }
  (void)closeFile(h);  // a close in a test's cleanup checks nothing
}

TEST(LoadFileBaseRecordTest, AreaDirectoriesOfWholeAndCutRecords) {
  TestTree tree;
  FileBaseRecord base;
  base.active = 1;
  base.areaDir[0] = "C:\\A";
  base.areaDir[25] = std::string(40, 'Z');  // fills its slot to the NUL
  std::vector<uint8_t> bytes = scrambledBase(base);
  bytes.resize(bytes.size() + 500);  // base 2 cut short
  writeBytes(tree, "filebase.brv", bytes);
  Handle h = kNoFile;
  ASSERT_EQ(openFile(tree.path("filebase.brv"), sharedExisting, &h), rc::ok);
  struct Case {
    int base, area;
    std::string directory;
  };
  for (const Case& c : {Case{1, 0, "C:\\A"}, Case{1, 25, std::string(40, 'Z')}, Case{1, 1, ""},
                        Case{2, 0, ""}, Case{3, 0, ""}}) {
    FileBaseRecord record;
    record.areaDir[c.area] = "stale";
    EXPECT_EQ(loadFileBaseRecord(h, c.base, &record), rc::ok);
    EXPECT_EQ(record.areaDir[c.area], c.directory) << c.base << "/" << c.area;
  }
  (void)closeFile(h);  // a close in a test's cleanup checks nothing
}

TEST(CatalogueFileTest, WritesAndReadsEntries) {
  TestTree tree;
  std::string path = catalogueFileName(tree.root(), 5, 'C', 'F');
  EXPECT_EQ(path, tree.root() + "\\CDROM005.CF");
  ASSERT_EQ(writeCatalogueEntry(path, 3, "F:\\UTILS"), rc::ok);
  std::vector<uint8_t> bytes = readBytes(tree, "CDROM005.CF");
  ASSERT_EQ(bytes.size(), 264u);
  EXPECT_EQ(bytes[198], 'F');
  EXPECT_EQ(bytes[198 + 64], ' ');
  EXPECT_EQ(bytes[198 + 65], 0);
  std::string directory = "left over";
  EXPECT_EQ(readCatalogueEntry(path, 3, &directory), rc::ok);
  EXPECT_EQ(directory, "F:\\UTILS");
  // At and past the end an entry reads empty; a missing file is an error.
  for (uint16_t index : {4, 65535}) {
    directory = "left over";
    EXPECT_EQ(readCatalogueEntry(path, index, &directory), rc::ok);
    EXPECT_EQ(directory, "");
  }
  EXPECT_EQ(readCatalogueEntry(tree.root() + "\\NONE", 0, &directory), rc::fileNotFound);
  EXPECT_EQ(directory, "");
}

// An empty directory is written as every other: blanks to 65, a NUL last.
TEST(CatalogueFileTest, AnEmptyDirectoryIsWrittenBlankPadded) {
  TestTree tree;
  std::string path = catalogueFileName(tree.root(), 1, 'A', 'E');
  ASSERT_EQ(writeCatalogueEntry(path, 0, ""), rc::ok);
  std::vector<uint8_t> expected(CatalogueEntry::kSize, ' ');
  expected.back() = 0;
  EXPECT_EQ(readBytes(tree, "CDROM001.AE"), expected);
}

// A read that fails is never an empty entry: a handle that cannot be read
// (opened for writing only) answers its error.
TEST(CatalogueFileTest, AFailedReadIsAnError) {
  TestTree tree;
  std::string path = catalogueFileName(tree.root(), 5, 'C', 'F');
  ASSERT_EQ(writeCatalogueEntry(path, 0, "F:\\UTILS"), rc::ok);
  Handle writeOnly = kNoFile;
  ASSERT_EQ(openFile(path, 0x01, 0x41, &writeOnly), rc::ok);
  std::string directory = "left over";
  EXPECT_NE(readCatalogueEntry(writeOnly, 0, &directory), rc::ok);
  EXPECT_EQ(directory, "");
  EXPECT_EQ(closeFile(writeOnly), rc::ok);
}

TEST(CatalogueFileTest, WriteFailuresAreReported) {
  TestTree tree;
  // The name is taken by a directory, which fileExists does not report as a file, so the message
  // says "creating".
  tree.directory("CDROM000.AE");
  ConsoleCapture console;
  std::string path = catalogueFileName(tree.root(), 0, 'A', 'E');
  EXPECT_EQ(writeCatalogueEntry(path, 0, "E:\\X"), rc::accessDenied);
  EXPECT_EQ(console.text(), "Error 5 creating \"" + path + "\"\r\n");
}

}  // namespace
}  // namespace brv
