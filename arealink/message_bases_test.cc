/*
 * Builds scrambled message base files in a SessionDir and checks which names messageBaseNames()
 * gives, and with what outcome. msgBaseFile() makes the file and listNames() collects what the
 * visitor receives, optionally stopping early.
 */
#include "arealink/message_bases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "hostdata/msg_base_record.h"
#include "hostdata/scramble_key.h"
#include "support/session_dir.h"

namespace brv {
namespace {

using testing::SessionDir;
using Names = std::vector<std::pair<uint32_t, std::string>>;

// A msgbase.brv of `count` records, the named ones filled in.
std::string msgBaseFile(int count, const Names& named) {
  std::string file;
  for (int base = 1; base <= count; ++base) {
    // A new record for each base, so that a name set for one does not carry over to the next.
    MsgBaseRecord record;
    for (const auto& [number, name] : named)
      if (number == static_cast<uint32_t>(base)) record.baseName = name;
    uint8_t bytes[MsgBaseRecord::kSize] = {};
    encode(record, bytes);
    // The reader undoes this with the same call on a record of the same size.
    xorWithScrambleKey(bytes, sizeof bytes);
    file.append(reinterpret_cast<char*>(bytes), sizeof bytes);
  }
  return file;
}

Names listNames(BaseListing* outcome, size_t stopAfter = 1000) {
  Names names;
  Result error = rc::ok;
  *outcome = messageBaseNames(
      [&](uint32_t base, const std::string& name) {
        names.emplace_back(base, name);
        // The default limit of 1000 is beyond the 255 possible bases, so without an argument the
        // visitor does not stop the listing.
        return names.size() < stopAfter;
      },
      &error);
  return names;
}

TEST(MessageBaseNames, DefinedBasesInOrder) {
  SessionDir dir;
  Names named{{1, "Local chat"}, {7, "Echoes"}, {255, "Last"}};
  dir.write("msgbase.brv", msgBaseFile(255, named));
  BaseListing outcome;
  EXPECT_EQ(listNames(&outcome), named);
  EXPECT_EQ(outcome, BaseListing::listed);
  // The visitor answers false once it holds two names, so base 255 is left out.
  EXPECT_EQ(listNames(&outcome, 2), (Names{{1, "Local chat"}, {7, "Echoes"}}));
}

TEST(MessageBaseNames, ShortFileEndsAtItsLastWholeRecord) {
  SessionDir dir;
  std::string file = msgBaseFile(3, {{2, "Two"}, {3, "Three"}});
  // Three records of 1250 bytes less one byte leave 3749: two whole records, so "Three" is lost
  // although most of it is there.
  dir.write("MSGBASE.BRV", file.substr(0, file.size() - 1));
  BaseListing outcome;
  EXPECT_EQ(listNames(&outcome), (Names{{2, "Two"}}));
}

TEST(MessageBaseNames, MissingFile) {
  SessionDir dir;
  BaseListing outcome;
  EXPECT_TRUE(listNames(&outcome).empty());
  EXPECT_EQ(outcome, BaseListing::fileMissing);
}

}  // namespace
}  // namespace brv
