// Every stop of a run: its message and exit code, what it leaves behind.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

bool has(const RunResult& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

// The test framework builds a new fixture for each test, so no test sees another's files. Runs
// inside one test's loop do share this tree, with the packet SetUp puts there, unless the loop
// makes a tree of its own.
class Errors : public ::testing::Test {
 protected:
  void SetUp() override {
    addStandardHost(&tree);
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  }
  ReppostTree tree;
};

TEST_F(Errors, CommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* printed;
  };
  // The order matters because all cases share one tree and one packet. The last case can report
  // one message only if the four stops before it left the packet alone. Wrong usage ends with 1,
  // but a system file that is not found ends with 0.
  const Case cases[] = {
      {{}, 1, "\aSyntax:  REPPOST  brvsinit.x  ID  [bbsid]\r\n\r\nWhere: brvsinit.x"},
      {{"C:\\BRV\\brvsinit.1"}, 1, "Syntax:"},
      {{"C:\\BRV\\brvsinit.1", "-5"}, 1, "\aInvalid ID '-5'\r\n\aSyntax:"},
      {{"C:\\BRV\\nothere.1", "1"}, 0, "File \"C:\\BRV\\nothere.1\" not found!\r\n"},
      {{"C:\\BRV\\brvsinit.1", "1", ""}, 0, " Summary: 1 messages written"},
  };
  for (const Case& c : cases) {
    RunResult run = tree.run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_TRUE(has(run, c.printed)) << run.output;
    // The version banner is expected in every case, so it has to be printed even when the
    // arguments are refused.
    EXPECT_TRUE(has(run, "\r\n REPPOST version 9.00\r\n\r\n")) << run.output;
  }
}

// An ID that is not plain decimal digits, or beyond signed 32 bits, is
// refused like a negative one: a typo must not import into user 0 (or a
// wrapped-around ID into somebody else).
TEST_F(Errors, MalformedIdsAreRefusedBeforeAnythingRuns) {
  QwkMessage m;
  m.from = "/0";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  // The numeric ones sit at the edges: 2147483648 is one more than a signed 32-bit number holds,
  // 4294967296 is 2^32 and would wrap to 0, and 4294967353 is 2^32 + 57 and would wrap to caller
  // 57.
  for (const char* id : {"abc", "12x", "+1", " 1", "2147483648", "4294967296", "4294967353", ""}) {
    SCOPED_TRACE(id);
    RunResult run = tree.run({tree.systemArgument(), id});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run, std::string("\aInvalid ID '") + id + "'\r\n\aSyntax:  REPPOST"))
        << run.output;
    EXPECT_TRUE(tree.messages().empty());
    EXPECT_TRUE(tree.packetDirHas("MYBBS.rep"));
    // ID0.TMP is the log of caller 0. It would appear here if a refused text had been read as 0
    // and the run had gone on.
    EXPECT_FALSE(tree.packetDirHas("ID0.TMP"));
  }
  // The largest signed value passes the argument check and stops later, at the user record, which
  // is why the exit code changes from 1 to 0.
  RunResult largest = tree.run({tree.systemArgument(), "2147483647"});
  EXPECT_EQ(largest.exitCode, 0) << largest.output;
  EXPECT_TRUE(has(largest, "IDnum MisMatch (QWK=/2147483647, USER.DAT=/0)")) << largest.output;
}

TEST_F(Errors, SystemRecordChecks) {
  struct Case {
    const char* version;
    size_t size;
    int exitCode;
    const char* printed;
  };
  // All four end with 0, so only the printed text tells a refusal from an import. The version
  // counts up to its number: 9.01 is refused, while D3 passes as D2 does. One byte beyond a record
  // is refused, but two whole records pass.
  const Case cases[] = {
      {"9.01D2", SystemRecord::kSize, 0,
       "Version Error: REPPOST is v9.00, C:\\BRV\\brvsinit.1 is v9.01D2"},
      {"9.00D2", SystemRecord::kSize + 1, 0, "not 18942 bytes/record"},
      {"9.00D3", SystemRecord::kSize, 0, " Summary: 1 messages written"},
      {"9.00D2", 2 * SystemRecord::kSize, 0, " Summary: 1 messages written"},
  };
  for (const Case& c : cases) {
    tree.system.versionText = c.version;
    tree.writeSystem();
    std::string bytes = tree.readFile("BRV/brvsinit.1");
    // The resize follows writeSystem so that the record at the front stays intact and only zero
    // bytes are added behind it.
    bytes.resize(c.size, '\0');
    tree.writeFile("BRV/brvsinit.1", bytes);
    QwkMessage m;  // each case a message of its own, never a copy of one stored
    m.lines = {std::string("Version ") + c.version + " size " + std::to_string(c.size)};
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
    RunResult run = tree.runFor(1);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_TRUE(has(run, c.printed)) << c.version << run.output;
  }
}

TEST_F(Errors, PacketAndUserChecksEndWithZero) {
  struct Case {
    const char* what;
    uint32_t caller;
    const char* printed;
  };
  // The number stored at the caller's place in USER.DAT must be the caller's own. Caller 7 has no
  // record there and is reported as /0; caller 5 finds a 9 in his.
  const Case cases[] = {
      {"no packet", 1, "not found!"},
      {"odd size", 1, "Error: Response File not a multiple of 128 bytes!"},
      {"beyond USER.DAT", 7, "IDnum MisMatch (QWK=/7, USER.DAT=/0)"},
      {"wrong number byte", 5, "IDnum MisMatch (QWK=/5, USER.DAT=/9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's tree already holds a packet, so the "no packet" case needs a host without one.
    ReppostTree fresh;
    addStandardHost(&fresh);
    std::string packet = qwkMessageFile("MYBBS", {QwkMessage()});
    // The message file is made of 128-byte blocks, so a single extra byte is enough to break the
    // multiple.
    if (std::string(c.what) == "odd size") packet += "x";
    if (std::string(c.what) != "no packet") fresh.writeReplyPacket("MYBBS", packet);
    if (std::string(c.what) == "wrong number byte") {
      fresh.users[5].userNumber = 9;
      fresh.writeUsers();
    }
    RunResult run = fresh.runFor(c.caller);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(has(run, c.printed)) << run.output;
    EXPECT_TRUE(fresh.messages().empty());
    // The extracted message file is removed on every exit; the log stays.
    EXPECT_EQ(shell("ls " + fresh.path("BRV/PKT") + " | grep -qi '^u'"), 1);
    // After an exit with 0 the log keeps its .TMP name; the stops with exit code 1 in the next
    // test leave it as ID1.LOG.
    EXPECT_TRUE(fresh.packetDirHas("ID" + std::to_string(c.caller) + ".TMP"));
  }
}

TEST_F(Errors, FatalStopsInsideThePacketLoop) {
  struct Case {
    const char* what;
    const char* qwkMap;
    const char* packetId;
    const char* printed;
  };
  const Case cases[] = {
      {"map syntax", "BBSID: MYBBS\r\n5=1:7\r\n", "MYBBS", "Syntax Error, Line 2 of QWK.MAP file"},
      {"map group", "BBSID: MYBBS\r\n5=256:A\r\n", "MYBBS", "Syntax Error, Line 2 of QWK.MAP file"},
      {"map default", "BBSID: MYBBS 9999\r\n", "MYBBS", "Syntax Error, Line 1 of QWK.MAP file"},
      {"bbs id", nullptr, "OTHERBBS", "Error - BBS ID Mismatch\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReppostTree fresh;
    addStandardHost(&fresh);
    // A null map leaves whatever the standard host set up, so that case can fail only on the ID.
    if (c.qwkMap != nullptr) fresh.writeFile("BRV/SES/QWK.MAP", c.qwkMap);
    // packetId goes inside the message file while the archive keeps the name MYBBS. The run
    // therefore finds and unpacks the packet before it meets the wrong ID.
    std::string packet = qwkMessageFile(c.packetId, {QwkMessage()});
    fresh.writeReplyPacket("MYBBS", packet);
    // Read before the run, because the run moves the packet away; the kept copy must match it byte
    // for byte.
    const std::string uploaded = fresh.readFile("BRV/PKT/MYBBS.rep");
    RunResult run = fresh.runFor(1);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run, c.printed)) << run.output;
    EXPECT_TRUE(fresh.messages().empty());
    // Kept where the caller's next upload cannot replace it.
    EXPECT_FALSE(fresh.packetDirHas("MYBBS.rep"));
    EXPECT_EQ(fresh.readFile("BRV/PKT/ID1.REP"), uploaded);
    std::string log = fresh.readFile("BRV/PKT/ID1.LOG");
    EXPECT_NE(log.find(c.printed), std::string::npos) << log;
    EXPECT_NE(log.find("Error - nothing stored; the packet is kept as"), std::string::npos) << log;
    // The shell returns grep's status, and 1 means no name begins with u or U. A 0 would mean that
    // an extracted file was left behind.
    EXPECT_EQ(shell("ls " + fresh.path("BRV/PKT") + " | grep -qi '^u'"), 1);
  }
}

TEST_F(Errors, MapWarningsDoNotStop) {
  // The bad entry comes first on purpose. Base B for the stored message shows that "0=1" on the
  // same line was still applied after the warning about 7000.
  tree.writeFile("BRV/SES/QWK.MAP", "BBSID: MYBBS\r\n7000=3 0=1\r\n");
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run, "Conf# 7000 on line 2 of QWK.MAP out of range")) << run.output;
  ASSERT_EQ(tree.messages().size(), 1u);
  EXPECT_EQ(tree.messages()[0].baseLetter, 'B');
}

// A section header's default takes the character after its colon as it
// comes: "1:7" is 26 + ('7' - 'A') = 16, base Q of group 0.
TEST_F(Errors, MapHeaderDefaultNeedsNoLetter) {
  tree.writeFile("BRV/SES/QWK.MAP", "BBSID: MYBBS 1:7\r\n");
  // Two ways to reach the default: conference 3 has no entry in the map, and 7000 lies outside the
  // range. Both must end in the same base.
  QwkMessage unmapped, outOfRange;
  unmapped.conference = 3;
  outOfRange.conference = 7000;
  outOfRange.lines = {"Another text, so that it is no duplicate"};
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {unmapped, outOfRange}));
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run, " - Error: Conf# 7000 out of range (0-6655) - changing to 16"))
      << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 2u) << run.output;
  for (const MessageRecord& record : records) {
    EXPECT_EQ(record.group, 0);
    EXPECT_EQ(record.baseLetter, 'Q');
  }
}

TEST_F(Errors, OverrideRefusedForOrdinaryAccountsAfterTheUserRecord) {
  for (uint32_t caller : {1u, 2u}) {
    RunResult run = tree.runFor(caller, "otherbbs");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(
        has(run, "Error - Override BBS ID only allowed with account type other than U or M"))
        << run.output;
    EXPECT_TRUE(tree.messages().empty());
  }
  RunResult owner = tree.runFor(5, "otherbbs");  // account type "u" is U
  EXPECT_EQ(owner.exitCode, 1) << owner.output;
  // The record is read first: a caller who is not in USER.DAT fails there.
  RunResult stranger = tree.runFor(7, "otherbbs");
  // Exit code 0 instead of 1 shows that the missing user record ended this run, not the refused
  // override.
  EXPECT_EQ(stranger.exitCode, 0) << stranger.output;
  EXPECT_TRUE(has(stranger, "IDnum MisMatch (QWK=/7, USER.DAT=/0)")) << stranger.output;
}

TEST_F(Errors, HostileNamesAreRefusedBeforeAnythingRuns) {
  // Each name breaks the plain-name rule in its own way: shell operators, a quote, blanks, a
  // climbing path, 26 letters in a row, a second dot, or a leading hyphen that a program could
  // take for an option.
  const char* overrides[] = {"x&copy C:\\BRV\\brvsinit.1 pwned",
                             "..\\..\\etc\\passwd",
                             "a b",
                             "a;touch pwned",
                             "$(touch pwned)",
                             "a\"b",
                             "a>pwned",
                             "abcdefghijklmnopqrstuvwxyz",
                             "pack.qwk.rep",
                             "-t"};
  for (const char* override : overrides) {
    SCOPED_TRACE(override);
    RunResult run = tree.runFor(0, override);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The wording tells this stop from the account type refusal, which says "Override BBS ID" and
    // would not match here.
    EXPECT_TRUE(has(run, "BBS ID override")) << run.output;
    EXPECT_FALSE(tree.packetDirHas("ID0.TMP"));  // not even the log was opened
    // Several of the names would create a file called pwned if a shell ever ran them.
    EXPECT_FALSE(tree.packetDirHas("pwned"));
    EXPECT_TRUE(tree.packetDirHas("MYBBS.rep"));
  }
  // The system's own ID names the packet when no override is given, so it has to be a plain name
  // as well. The changed record must be written out before the run can see it.
  tree.system.qwkBbsId = "MY&BBS";
  tree.writeSystem();
  RunResult run = tree.runFor(0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run, "is not a plain name")) << run.output;
  EXPECT_TRUE(tree.packetDirHas("MYBBS.rep"));
}

}  // namespace
}  // namespace brv::test
