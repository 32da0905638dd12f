// One packet through every address form, into group 0 and two extended
// groups by QWK.MAP: the MSG.DAT records, text files and caller counts.
#include <gtest/gtest.h>

#include "hostdata/message_text.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

// Sends one reply packet, with a message for each row of kCases, through a single reppost run and
// then examines what was stored. SetUpTestSuite writes QWK.MAP and the packet and keeps the tree
// and the result in static members; the tests only read them, so they can run in any order. Each
// row pairs a message with the record expected for it, and allRecords() gathers the records of the
// three MSG.DAT files so that the rows can be looked up there.
struct Expected {
  char letter;
  int group;
  // 1 for the rows with status *, +, % or ^; a blank status gives a public message.
  int privateFlag;
  // -1 stands for everyone and 0 for the sysop. Outside names and blank fields come out as 5 in
  // the rows below.
  int32_t senderId, recipientId;
  uint32_t senderSystem, recipientSystem;
  const char* senderName;
  // Empty when the recipient is given as a $ address.
  const char* recipientName;
  // systemByte is 0 when either side is outside mail and 7 otherwise; baseFlag is 1 only in the
  // rows for group 2.
  int systemByte, baseFlag;
};

// The conference picks the group and base through QWK.MAP. 7000 is out of range and goes to the
// default 0:A; 0x2001 is 8193, and 8193 - 8192 = 1, so it lands in the base of conference 1, 0:B.
struct Case {
  QwkMessage message;
  Expected expected;
};

// The subject carries the recipient as typed, which EveryFormIsStoredAsAddressed needs to find the
// record of the message.
QwkMessage to(const std::string& recipient, uint16_t conference, char status = ' ',
              const std::string& from = "JOHN Q PUBLIC", const std::string& note = "") {
  QwkMessage m;
  m.to = recipient;
  m.from = from;
  m.conference = conference;
  m.status = status;
  // Cases that come out as the same message twice have a note of their own.
  m.subject = "About " + recipient + (note.empty() ? "" : " " + note);
  m.lines = {"Text for " + recipient};
  return m;
}

constexpr uint32_t S = kSerial;
constexpr uint32_t kOther = 1997000001;
constexpr const char* kBlankField = "                         ";  // 25 blanks

// QWK.MAP: default 0:A; 1 -> 0:B, 2 -> 0:C, 3 -> 0:D, 10 -> 1:D, 11 -> 2:E,
// 12 -> 2:F.
const Case kCases[] = {
    {to("ALL", 0), {'A', 0, 0, 1, -1, S, S, "JOHN Q PUBLIC", "ALL", 7, 0}},
    {to("SYSOP", 1, '*'), {'B', 0, 1, 1, 0, S, S, "JOHN Q PUBLIC", "SYSOP OPERATOR", 7, 0}},
    {to("Mary Ann Smith", 2, '+'),
     {'C', 0, 1, 1, 2, S, S, "JOHN Q PUBLIC", "MARY ANN SMITH", 7, 0}},
    {to("MARY X SMITH", 10), {'D', 1, 0, 1, 2, S, S, "JOHN Q PUBLIC", "MARY ANN SMITH", 7, 0}},
    {to("/3", 11, '%'), {'E', 2, 1, 1, 3, S, S, "JOHN Q PUBLIC", "Annie", 7, 1}},
    {to("$BROADCAST/ALL", 12), {'F', 2, 0, 1, -1, S, kEverySystem, "JOHN Q PUBLIC", "", 7, 1}},
    {to("$1997000001/SYSOP", 1, '^'), {'B', 0, 1, 1, 0, S, kOther, "JOHN Q PUBLIC", "", 7, 0}},
    {to("$1997000001/EVERYONE", 0), {'A', 0, 0, 1, -1, S, kOther, "JOHN Q PUBLIC", "", 7, 0}},
    {to("$1997000001/42", 10), {'D', 1, 0, 1, 42, S, kOther, "JOHN Q PUBLIC", "", 7, 0}},
    {to("$1985000000/7", 0), {'A', 0, 0, 1, 7, S, S, "JOHN Q PUBLIC", "", 7, 0}},
    {to("Joe Outsider", 2), {'C', 0, 0, 1, 5, S, S, "JOHN Q PUBLIC", "Joe Outsider", 0, 0}},
    {to("SYSOP JONES", 3), {'D', 0, 0, 1, 5, S, S, "JOHN Q PUBLIC", "SYSOP JONES", 0, 0}},
    {to("ALL", 2, ' ', " Fred  Far "), {'C', 0, 0, 5, -1, S, S, "Fred  Far", "ALL", 0, 0}},
    {to("ALL", 0, ' ', "/1", "as /1"), {'A', 0, 0, 1, -1, S, S, "JOHN Q PUBLIC", "ALL", 7, 0}},
    {to("ALL", 0, ' ', "$1997000001/5"),
     {'A', 0, 0, 5, -1, kOther, S, "$1997000001/5            ", "ALL", 7, 0}},
    {to("ALL", 7000, ' ', "JOHN Q PUBLIC", "in 7000"),
     {'A', 0, 0, 1, -1, S, S, "JOHN Q PUBLIC", "ALL", 7, 0}},
    {to("ALL", 0x2001), {'B', 0, 0, 1, -1, S, S, "JOHN Q PUBLIC", "ALL", 7, 0}},
    // Fields of blanks only are outside mail and keep their blanks.
    {to(kBlankField, 3), {'D', 0, 0, 1, 5, S, S, "JOHN Q PUBLIC", kBlankField, 0, 0}},
    {to("ALL", 3, ' ', kBlankField), {'D', 0, 0, 5, -1, S, S, kBlankField, "ALL", 0, 0}},
};

// One run serves every test of the suite: messages to one base within a
// second wait for their names.
class Addressing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tree = new ReppostTree;
    addStandardHost(tree);
    tree->writeFile("BRV/SES/QWK.MAP",
                    "; conferences of my own packets\r\n"
                    "BBSID: MYBBS 0:A\r\n"
                    "1=0:B,2=0:c\t10=1:D\r\n"
                    "11=2:E 12=2:F 3=0:D\r\n");
    std::vector<QwkMessage> messages;
    // Table order matters: RecordBytes expects the first row to be the first record in the file of
    // group 0.
    for (const Case& c : kCases) messages.push_back(c.message);
    tree->writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages));
    result = new RunResult(tree->runFor(1));
  }
  static void TearDownTestSuite() {
    delete tree;
    delete result;
  }

  static std::vector<MessageRecord> allRecords() {
    std::vector<MessageRecord> all;
    for (const char* file : {"BRV/SES/MSG.DAT", "MSG1/MSG.DAT", "MSG2/MSG.DAT"}) {
      for (const MessageRecord& r : tree->messages(file)) all.push_back(r);
    }
    return all;
  }

  static ReppostTree* tree;
  static RunResult* result;
};

ReppostTree* Addressing::tree = nullptr;
RunResult* Addressing::result = nullptr;

TEST_F(Addressing, EveryFormIsStoredAsAddressed) {
  ASSERT_EQ(result->exitCode, 0) << result->output;
  std::string summary = " Summary: " + std::to_string(std::size(kCases)) + " messages written";
  EXPECT_NE(result->output.find(summary), std::string::npos) << result->output;
  EXPECT_NE(result->output.find(" - Error: Conf# 7000 out of range (0-6655) - changing to 0"),
            std::string::npos);
  std::vector<MessageRecord> records = allRecords();
  // Equal counts rule out extra records, which the search from rows to records would not notice.
  ASSERT_EQ(records.size(), std::size(kCases));
  for (const Case& c : kCases) {
    const Expected& e = c.expected;
    // Records hold 25 subject characters, so short subjects are padded and long ones cut: "About
    // $1997000001/EVERYONE" has 26 and loses its last E.
    std::string subject = c.message.subject;
    subject.resize(25, ' ');
    const MessageRecord* found = nullptr;
    for (const MessageRecord& r : records) {
      // The subject alone is not enough: several rows read "About ALL" and differ in base letter
      // or sender name. A new row must differ from the others in at least one of these four
      // fields.
      if (r.subject == subject && r.senderName == e.senderName && r.baseLetter == e.letter &&
          r.recipientSystem == e.recipientSystem) {
        found = &r;
      }
    }
    ASSERT_NE(found, nullptr) << c.message.to << " from " << c.message.from;
    const MessageRecord& r = *found;
    SCOPED_TRACE(c.message.to + " from " + c.message.from);
    EXPECT_EQ(r.group, e.group);
    EXPECT_EQ(r.groupCopy, e.group);
    EXPECT_EQ(r.privateFlag, e.privateFlag);
    EXPECT_EQ(r.senderId, e.senderId);
    EXPECT_EQ(r.recipientId, e.recipientId);
    EXPECT_EQ(r.recipientIdCopy, e.recipientId);
    EXPECT_EQ(r.senderSystem, e.senderSystem);
    EXPECT_EQ(r.localRecipient, e.recipientSystem == S ? 1 : 0);
    EXPECT_EQ(r.recipientName, e.recipientName);
    EXPECT_EQ(r.systemByte, e.systemByte);
    EXPECT_EQ(r.baseFlag, e.baseFlag);
    EXPECT_EQ(r.date, "12/20/2026");
    EXPECT_EQ(r.time, "10:15");
    EXPECT_EQ(r.textFileName, r.textFileNameAgain);
    EXPECT_EQ(r.deleted, 0);
    std::string root = e.group == 0 ? "BRV/TXT/" : "MSG" + std::to_string(e.group) + "/";
    // The blanks that pad the last block come back as a line of their own.
    EXPECT_EQ(tree->readFile(root + e.letter + "/" + r.textFileName),
              c.message.lines[0] + "\r\n" + std::string(79, ' ') + "\r\n");
  }
}

// The bytes of the first record as the host reads them: every field in its
// place, every byte the importer does not fill zero.
TEST_F(Addressing, RecordBytes) {
  std::string file = tree->readFile("BRV/SES/MSG.DAT");
  ASSERT_GE(file.size(), 287u);
  // Starting from zeros means that each byte not put below must be zero in the file.
  std::string expected(287, '\0');
  auto put = [&](size_t at, const std::string& text) { expected.replace(at, text.size(), text); };
  // Low byte first: 1 is stored as 01 00 00 00, and -1 as four FF bytes.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<char>(v >> (8 * i));
  };
  // The name of the text file cannot be known in advance, so it is taken from the record itself;
  // what is checked is that offset 208 repeats it.
  std::string name = file.substr(132, 12);
  put(2, "A");
  put32(5, 1);
  put32(9, 0xFFFFFFFF);
  put32(13, 0xFFFFFFFF);
  put(21, "About ALL                ");
  put(82, "12/20/2026");
  put(93, "10:15");
  put(132, name);
  put32(146, kSerial);
  put32(150, kSerial);
  expected[154] = 1;
  put(155, "JOHN Q PUBLIC");
  put(208, name);
  expected[223] = 7;
  put(224, "ALL");
  EXPECT_EQ(file.substr(0, 287), expected);
}

TEST_F(Addressing, PositionBytesCountEachFile) {
  for (const char* file : {"BRV/SES/MSG.DAT", "MSG1/MSG.DAT", "MSG2/MSG.DAT"}) {
    std::vector<MessageRecord> records = tree->messages(file);
    EXPECT_FALSE(records.empty()) << file;
    // Positions start again at 0 in each file. The byte can equal the index only while a file has
    // at most 256 records.
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].positionByte, i) << file;
  }
}

TEST_F(Addressing, NamesAreUniqueAcrossBases) {
  std::vector<MessageRecord> records = allRecords();
  for (size_t i = 0; i < records.size(); ++i) {
    for (size_t j = i + 1; j < records.size(); ++j) {
      // Groups have separate text directories, so only names within one group are compared, across
      // all its bases.
      if (records[i].group == records[j].group) {
        EXPECT_NE(records[i].textFileName, records[j].textFileName);
      }
    }
  }
}

TEST_F(Addressing, CallerCountsAndSysopFlag) {
  UserRecord caller = tree->readUser(1);
  int privates = 0;
  // Four of the 19 rows are private, which leaves 15 public. The caller, user 1, is charged for
  // all of them, even those sent under another name.
  for (const Case& c : kCases) privates += c.expected.privateFlag;
  EXPECT_EQ(caller.privateMessageCount, privates);
  EXPECT_EQ(caller.publicMessageCount, std::size(kCases) - privates);
  EXPECT_EQ(tree->readFile("BRV/SES/mail2sys.flg"), " ");
  // A normal end leaves neither the run log, nor the packet, nor the message file.
  EXPECT_FALSE(tree->packetDirHas("MYBBS.rep"));
  EXPECT_FALSE(tree->packetDirHas("ID1.TMP"));
  EXPECT_FALSE(tree->packetDirHas("MYBBS.MSG"));
}

}  // namespace
}  // namespace brv::testing
