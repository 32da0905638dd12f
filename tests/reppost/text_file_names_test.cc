// A text file name, and its wait for a new second, is made only for a
// message that is stored: the duplicates, refused and empty messages of a
// packet take neither. The runs go on a still clock that moves only by the
// run's own sleeps, so the names show every second a run waited.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"
#include "tests/reppost/text_name_at.h"

namespace brv::test {
namespace {

constexpr std::time_t kFirstRun = 1798797600;  // 2027-01-01 10:00:00 UTC
constexpr std::time_t kSecondRun = kFirstRun + 3600;

// Caller 1's import with the clock standing at `at`.
RunResult importAt(const ReppostTree& tree, std::time_t at) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return tree.run(
      {tree.systemArgument(), "1"},
      {{"LD_PRELOAD", BRV_STILL_CLOCK},
       // A sanitizer runtime need not come first when a test library is loaded.
       {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"},
       {"BRV_TEST_CLOCK", std::to_string(at)}});
}

QwkMessage toBaseA(const std::string& subject, std::vector<std::string> lines) {
  QwkMessage m;
  m.subject = subject;
  m.lines = std::move(lines);
  return m;
}

TEST(TextFileNames, SkippedMessagesTakeNoNameAndNoWait) {
  ReppostTree tree;
  addStandardHost(&tree);
  const QwkMessage stored = toBaseA("Stored", {"Already here"});
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {stored}));
  RunResult first = importAt(tree, kFirstRun);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(tree.messages().size(), 1u);
  EXPECT_EQ(tree.messages()[0].textFileName, textFileNameAt('A', kFirstRun));

  QwkMessage refused = toBaseA("Refused", {"From nobody"});
  refused.from = "/999";
  const QwkMessage empty = toBaseA("Empty", {});
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {stored, stored, stored, refused, empty,
                                                          toBaseA("New", {"A new one"}),
                                                          toBaseA("Newer", {"Another new one"})}));
  RunResult second = importAt(tree, kSecondRun);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("User ID (From: /999) out of range"), std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find(" Summary: 2 messages written\r\n          3 duplicate messages"),
            std::string::npos)
      << second.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 3u);
  // The first message stored takes the run's first second; only the next
  // one to the same base waits, for one second.
  EXPECT_EQ(records[1].subject.rfind("New ", 0), 0u);
  EXPECT_EQ(records[1].textFileName, textFileNameAt('A', kSecondRun));
  EXPECT_EQ(records[1].textFileNameAgain, records[1].textFileName);
  EXPECT_EQ(records[2].textFileName, textFileNameAt('A', kSecondRun + 1));
  EXPECT_EQ(tree.readFile("BRV/TXT/A/" + records[1].textFileName).substr(0, 11), "A new one\r\n");
}

}  // namespace
}  // namespace brv::test
