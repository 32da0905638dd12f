/*
 * Exercises MapFile on files in a SessionDir, comparing their contents byte for byte with records
 * built by recordOf() and bytesOf(). Existing files are put in place before open(). Contents are
 * read back while the map is still open, so a change has to reach the file without waiting for
 * close().
 */
#include "arealink/map_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/console_capture.h"
#include "support/session_dir.h"

namespace brv {
namespace {

using testing::ConsoleCapture;
using testing::SessionDir;

RemoteMailMap recordOf(uint32_t serial, uint8_t base) {
  RemoteMailMap record;
  record.serialNumber = serial;
  // All 256 entries get the same base, so an entry lost or altered by a save shows in the byte
  // comparison.
  record.localBase.fill(base);
  return record;
}

std::string bytesOf(const RemoteMailMap& record) {
  std::string bytes(RemoteMailMap::kSize, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

TEST(MapFile, MissingFileIsCreatedAfterTheWarning) {
  SessionDir dir;
  ConsoleCapture console;
  MapFile map;
  ASSERT_TRUE(map.open());
  EXPECT_EQ(console.text(),
            "Warning: \"RMAIL.MAP\" file not found.\r\n"
            "         Disregard this warning if this is your first time using this\r\n"
            "         program, otherwise, make sure you are in your SESSION DIRectory.\r\n"
            " \r\n");
  EXPECT_EQ(map.recordCount(), 0u);
  RemoteMailMap found;
  EXPECT_FALSE(map.findRecord(1990010001u, &found));
  // A miss still gives a usable record: the serial asked for, with every entry 0.
  EXPECT_EQ(found.serialNumber, 1990010001u);
  EXPECT_EQ(found.localBase, recordOf(0, 0).localBase);
  // the file's bytes are what the test checks
  (void)map.saveRecord(recordOf(1990010001u, 7));
  EXPECT_EQ(dir.read("rmail.map"), bytesOf(recordOf(1990010001u, 7)));
  EXPECT_TRUE(map.close());
}

TEST(MapFile, SizeNotAMultipleOfTheRecordIsRefused) {
  SessionDir dir;
  // One whole record of 260 bytes and a single byte over.
  dir.write("rmail.map", std::string(261, '\0'));
  ConsoleCapture console;
  MapFile map;
  EXPECT_FALSE(map.open());
  EXPECT_EQ(console.text(), "Error: FileSize of \"rmail.map\" not a multiple of 260\r\n");
}

TEST(MapFile, DirectoryInPlaceOfTheFileCannotBeCreated) {
  SessionDir dir;
  std::filesystem::create_directory(dir.file("rmail.map"));
  ConsoleCapture console;
  MapFile map;
  EXPECT_FALSE(map.open());
  // The text says "creating", not "opening": open() takes the path for a missing file when a
  // directory holds the name. The first-time warning is printed before the error, hence a search
  // instead of an exact comparison.
  EXPECT_NE(console.text().find("Error 5 creating \"rmail.map\"\r\n"), std::string::npos);
}

TEST(MapFile, SaveRewritesInPlaceOrAppends) {
  SessionDir dir;
  // Stored in upper case although MapFile asks for "rmail.map", so the test relies on file names
  // matching whatever their case.
  dir.write("RMAIL.MAP", bytesOf(recordOf(1990000001u, 1)) + bytesOf(recordOf(1990000002u, 2)));
  MapFile map;
  ASSERT_TRUE(map.open());
  // the file's bytes are what the test checks
  (void)map.saveRecord(recordOf(1990000002u, 9));
  // The rewritten record is the second, bytes 260 to 519; the first must come through unchanged.
  EXPECT_EQ(dir.read("RMAIL.MAP"),
            bytesOf(recordOf(1990000001u, 1)) + bytesOf(recordOf(1990000002u, 9)));
  // the file's bytes are what the test checks
  (void)map.saveRecord(recordOf(1990000003u, 3));
  EXPECT_EQ(map.recordCount(), 3u);
  RemoteMailMap found;
  ASSERT_TRUE(map.findRecord(1990000003u, &found));
  // The last of the 256 entries, which shows that the record was read to its end.
  EXPECT_EQ(found.localBase[255], 3);
  EXPECT_TRUE(map.close());
}

TEST(MapFile, RenameKeepsTheStoredEntries) {
  SessionDir dir;
  dir.write("rmail.map", bytesOf(recordOf(1990000001u, 1)));
  MapFile map;
  ASSERT_TRUE(map.open());
  (void)map.changeSerialInFile(1990000009u, 1990000005u);  // no such record
  EXPECT_EQ(dir.read("rmail.map"), bytesOf(recordOf(1990000001u, 1)));
  // the file's bytes are what the test checks
  (void)map.changeSerialInFile(1990000001u, 1990000005u);
  // The entries are still 1 under the new serial, in the same place.
  EXPECT_EQ(dir.read("rmail.map"), bytesOf(recordOf(1990000005u, 1)));
  EXPECT_TRUE(map.close());
}

TEST(MapFile, RecordsComeInFileOrderUntilTheVisitorStops) {
  SessionDir dir;
  // The serials are out of numerical order, so a sorted listing would fail the test.
  dir.write("rmail.map", bytesOf(recordOf(1990000003u, 0)) + bytesOf(recordOf(1990000001u, 0)) +
                             bytesOf(recordOf(1990000002u, 0)));
  MapFile map;
  ASSERT_TRUE(map.open());
  std::vector<uint32_t> serials;
  map.readRecordsInOrder([&](const RemoteMailMap& record) {
    serials.push_back(record.serialNumber);
    return true;
  });
  EXPECT_EQ(serials, (std::vector<uint32_t>{1990000003u, 1990000001u, 1990000002u}));
  serials.clear();
  // This second pass starts after one that ran to the end of the file, so it also checks that
  // reading begins again at the front. The visitor answers false at the second record and the
  // third is not visited.
  map.readRecordsInOrder([&](const RemoteMailMap& record) {
    serials.push_back(record.serialNumber);
    return serials.size() < 2;
  });
  EXPECT_EQ(serials.size(), 2u);
}

}  // namespace
}  // namespace brv
