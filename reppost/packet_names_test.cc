/*
 * Pins down the name helpers by value: the choice between the set ID and the serial-derived one,
 * the override forms taken and refused, the plain name limits and the shortened message file name.
 */
#include "reppost/packet_names.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(PacketNames, SystemBbsId) {
  EXPECT_EQ(systemBbsId("MYBBS", 1996123456), "MYBBS");
  EXPECT_EQ(systemBbsId("", 1996123456), "96123456");
  // A serial of two digits or fewer has nothing left after the cut.
  EXPECT_EQ(serialBbsId(7), "");
}

TEST(PacketNames, Overrides) {
  struct Case {
    const char* argument;
    bool accepted;
    const char* text;
    bool convert;
  };
  // The 23-character name is the longest accepted. The refused ones include path parts, blanks,
  // shell characters and a leading dash.
  const Case cases[] = {
      {"OTHERBBS", true, "otherbbs", false},
      {"MyPack.QWK", true, "mypack", true},
      {"a_b-9", true, "a_b-9", false},
      {"abcdefghijklmnopqrstuvw", true, "abcdefghijklmnopqrstuvw", false},
      {"abcdefghijklmnopqrstuvwx", false, "", false},  // 24 characters
      {"", false, "", false},
      {".qwk", false, "", false},
      {"a.qwk.qwk", false, "", false},
      {"pack.qwkx", false, "", false},
      {"../x", false, "", false},
      {"a b", false, "", false},
      {"a;rm", false, "", false},
      {"a&del", false, "", false},
      {"a\\b", false, "", false},
      {"a\"b", false, "", false},
      {"a>nul", false, "", false},
      {"a|b", false, "", false},
      {"$(x)", false, "", false},
      {"a.rep", false, "", false},
      {"-t", false, "", false},
      {"-x.qwk", false, "", false},
  };
  for (const Case& c : cases) {
    Override override;
    EXPECT_EQ(parseOverride(c.argument, &override), c.accepted) << c.argument;
    // A refused argument leaves the override unset, so its text is not compared.
    if (!c.accepted) continue;
    EXPECT_EQ(override.text, c.text) << c.argument;
    EXPECT_EQ(override.convertQwk, c.convert) << c.argument;
  }
}

TEST(PacketNames, PlainNames) {
  EXPECT_TRUE(isPlainName("96123456", kPacketIdMax));
  EXPECT_FALSE(isPlainName("MY BBS", kPacketIdMax));
  EXPECT_FALSE(isPlainName("..", kPacketIdMax));
  EXPECT_FALSE(isPlainName("-o", kPacketIdMax));
  // One character more than kPacketIdMax, which is 34.
  EXPECT_FALSE(isPlainName(std::string(35, 'a'), kPacketIdMax));
}

TEST(PacketNames, MessageFileName) {
  EXPECT_EQ(messageFileName(57, 7, 45), "u57.074");
  // Second 9 is padded to 09 and loses its 9.
  EXPECT_EQ(messageFileName(0, 0, 9), "u0.000");
}

}  // namespace
}  // namespace brv
