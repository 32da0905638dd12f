// Who may post as whom: an ordinary caller only as himself; other account
// types import other people's mail with a warning.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

struct Case {
  uint32_t caller;
  const char* from;
  const char* to;
  bool stored;
  int32_t senderId;
  const char* printed;  // a line the run must show, or ""
};

const Case kCases[] = {
    // Ordinary callers (6 is U, 2 is M).
    {6, "/6", "ALL", true, 6, ""},
    {6, "PAT Q DOE", "ALL", true, 6, ""},  // namesake 4 comes first in the index
    {6, "/4", "ALL", false, 0, "Warning: UserID (From: /4) not uploader (/6)"},
    {6, "MARY ANN SMITH", "ALL", false, 0, "Warning: UserID (From: /2) not uploader (/6)"},
    {6, "$1996123456/1", "ALL", false, 0, "Warning: UserID (From: /1) not uploader (/6)"},
    {6, "$1985000000/1", "ALL", false, 0, "Warning: UserID (From: /1) not uploader (/6)"},
    {6, "$1996123456/-5", "ALL", false, 0, "Warning: UserID (From: /4294967291) not uploader (/6)"},
    {6, "/99", "ALL", false, 0, "User ID (From: /99) out of range"},
    {6, "Some Stranger", "ALL", false, 0, "Outside Mail entry/reply not allowed for ID /6"},
    {6, "PAT Q DOE", "Some Stranger", false, 0, "Outside Mail entry/reply not allowed for ID /6"},
    {6, "PAT Q DOE", "/99", false, 0, "User ID (To: /99) out of range"},
    {2, "/1", "ALL", false, 0, "Warning: UserID (From: /1) not uploader (/2)"},
    {2, "MARY ANN SMITH", "SYSOP", true, 2, ""},
    // A sysop account imports other people's packets.
    {0, "/1", "ALL", true, 1, "Warning: UserID (From: /1) not uploader (/0)"},
    {0, "MARY ANN SMITH", "ALL", true, 2, ""},
    {0, "$1996123456/3", "ALL", true, 3, ""},
    // Another user's alias (3 is "Annie") is that user, in any case and
    // spacing, though the name index holds no aliases.
    {1, "ANNIE", "ALL", false, 0, "Warning: UserID (From: /3) not uploader (/1)"},
    {1, "  annie ", "ALL", false, 0, "Warning: UserID (From: /3) not uploader (/1)"},
    {2, "Annie", "ALL", false, 0, "Warning: UserID (From: /3) not uploader (/2)"},
    {1, "Annie Two", "ALL", true, 5, ""},  // no alias: outside mail
    {3, "Annie", "ALL", false, 0, "Outside Mail entry/reply not allowed for ID /3"},
    {0, "Annie", "ALL", true, 5, ""},  // the sysop may
    // An ID too wide for 32 bits is named as written in both lines.
    {0, "/99999999999", "ALL", false, 0, "User ID (From: /99999999999) out of range"},
    {0, "/99999999999", "ALL", false, 0, "Warning: UserID (From: /99999999999) not uploader (/0)"},
    {6, "/6", "/4294967302", false, 0, "User ID (To: /4294967302) out of range"},
};

TEST(SenderChecks, OrdinaryCallersPostOnlyAsThemselves) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to + " by " + std::to_string(c.caller));
    ReppostTree tree;
    addStandardHost(&tree);
    QwkMessage message;
    message.from = c.from;
    message.to = c.to;
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
    RunResult result = tree.runFor(c.caller);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::vector<MessageRecord> records = tree.messages();
    ASSERT_EQ(records.size(), c.stored ? 1u : 0u) << result.output;
    if (c.stored) {
      EXPECT_EQ(records[0].senderId, c.senderId);
    } else {  // a refused message leaves no text file behind
      EXPECT_EQ(shell("test -z \"$(ls -A " + tree.path("BRV/TXT/A") + ")\""), 0);
    }
    if (*c.printed) {
      EXPECT_NE(result.output.find(c.printed), std::string::npos) << result.output;
    }
  }
}

TEST(SenderChecks, AUCallerNamingHimselfGetsHisFullNameNotHisAlias) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage message;
  message.from = "Ann Lee";
  message.to = "/3";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
  ASSERT_EQ(tree.runFor(3).exitCode, 0);
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].senderName, "ANN LEE");
  EXPECT_EQ(records[0].recipientName, "Annie");
}

}  // namespace
}  // namespace brv::testing
