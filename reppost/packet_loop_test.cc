/*
 * Runs packetIdMatches over a table of header texts and QWK BBS IDs, with one serial number whose
 * derived form is 96123456.
 */
#include "reppost/packet_loop.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

TEST(PacketLoop, PacketIdCheck) {
  struct Case {
    const char* header;
    const char* qwkId;
    bool matches;
  };
  const Case cases[] = {
      {"MY BBS", "mybbs", true},                               // blanks removed, case ignored
      {"mybbs", "MYBBS", true},  {"96123456", "MYBBS", true},  // the serial-derived ID is taken too
      {"96123456", "", true},    {"OTHERBBS", "MYBBS", false}, {"", "MYBBS", false},
  };
  for (const Case& c : cases) {
    SystemRecord system;
    system.serialNumber = 1996123456;
    system.qwkBbsId = c.qwkId;
    std::string block(c.header);
    // The check copies a whole 128-byte block, so shorter text is filled up with blanks, which it
    // then removes.
    block.resize(128, ' ');
    EXPECT_EQ(packetIdMatches(reinterpret_cast<const uint8_t*>(block.data()), system), c.matches)
        << c.header;
  }
}

}  // namespace
}  // namespace brv
