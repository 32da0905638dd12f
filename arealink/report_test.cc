/*
 * Compares the bytes of a printed report with text built here by hand. The tests call the block
 * and end writers directly, without the prompt of printReport, and the base list depends on
 * whether the session directory holds MSGBASE.BRV.
 */
#include "arealink/report.h"

#include <gtest/gtest.h>

#include "hostdata/msg_base_record.h"
#include "hostdata/scramble_key.h"
#include "support/session_dir.h"

namespace brv {
namespace {

using testing::SessionDir;

// Bases run down the columns: row 0 holds 0, 16, ... 112 and row 1 holds 1, 17, ... 113, eight
// entries each. With `first` 128 the last row ends at base 255.
std::string rowsFrom(uint32_t first, uint8_t value) {
  std::string rows;
  for (uint32_t row = first; row < first + 16; ++row) {
    for (uint32_t base = row; base < row + 128; base += 16) {
      char entry[32];
      std::snprintf(entry, sizeof entry, "%03u=%03u  ", base, value);
      rows += entry;
    }
    rows += "\r\n";
  }
  return rows;
}

std::string reportOf(const SessionDir& dir, const RemoteMailMap& record,
                     const std::string& description) {
  Handle target = kNoFile;
  // a failed open shows in the checks below
  (void)openFile(dir.file("report.txt"), privateReplace, &target);
  writeRecordBlock(target, record, description);
  writeReportEnd(target);
  (void)closeFile(target);  // a close in a test's cleanup checks nothing
  return dir.read("report.txt");
}

TEST(Report, OneBlockWithoutMessageBases) {
  SessionDir dir;
  RemoteMailMap record;
  record.serialNumber = 1990010001u;
  record.localBase.fill(4);
  EXPECT_EQ(reportOf(dir, record, "  the   echoes "),
            "Serial# 1990010001  the echoes\r\n\r\n" + rowsFrom(0, 4) + "\r\n\r\n" +
                rowsFrom(128, 4) + "\r\n\r\n" + std::string(41, '-') + "\r\n\r\n" +
                "\r\n* * * END OF REPORT * * *\r\n");
}

TEST(Report, HeaderWithoutDescriptionAndTheBaseList) {
  SessionDir dir;
  MsgBaseRecord base;
  base.baseName = "Local chat";
  uint8_t bytes[2 * MsgBaseRecord::kSize] = {};
  encode(base, bytes + MsgBaseRecord::kSize);  // base 2; base 1 undefined
  encode(MsgBaseRecord{}, bytes);
  // Runs after both encode calls, since it changes the whole buffer in place.
  xorWithScrambleKey(bytes, sizeof bytes);
  // The explicit length keeps zero bytes, which would otherwise end the string.
  dir.write("MSGBASE.BRV", std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
  RemoteMailMap record;
  record.serialNumber = 1990010002u;
  std::string report = reportOf(dir, record, "");
  // 22 is 8 for "Serial# ", 10 digits and two line ends, so blanks after the number would fail
  // here.
  EXPECT_EQ(report.substr(0, 22), "Serial# 1990010002\r\n\r\n");
  std::string end =
      "\r\n* * *  MsgBase List * * *\r\n\r\nMsgBase 2: \"Local chat\"\r\n"
      "\r\n* * * END OF REPORT * * *\r\n";
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

}  // namespace
}  // namespace brv
