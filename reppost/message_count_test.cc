#include "reppost/message_count.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/test_tree.h"

namespace brv {
namespace {

// A 128-byte block whose number-of-blocks field (offset 116) holds `count`.
std::string header(const std::string& count) {
  std::string block(128, ' ');
  block.replace(116, count.size(), count);
  return block;
}

std::string text() { return std::string(128, 'x'); }

TEST(MessageCount, HeadersAndTheirBlocksAfterThePacketHeader) {
  struct Case {
    const char* what;
    std::string file;
    uint32_t messages;
  };
  const std::string packetHeader(128, 'P');
  const Case cases[] = {
      {"no message", packetHeader, 0},
      {"two of two blocks", packetHeader + header("2") + text() + header("2") + text(), 2},
      {"a header alone", packetHeader + header("1") + header("1"), 2},
      // A count that claims more than the file holds ends at its end.
      {"a count past the end", packetHeader + header("9") + text(), 1},
      // No count at all is a header with no text, as the packet loop takes it.
      {"a blank count", packetHeader + header("") + header("2") + text(), 2},
  };
  for (const Case& c : cases) {
    testing::TestTree tree;
    tree.file("packet", c.file);
    Handle packet = kNoFile;
    ASSERT_EQ(openFile(tree.path("packet"), readExisting, &packet), rc::ok);
    uint32_t count = 99;
    EXPECT_EQ(countPacketMessages(packet, &count), rc::ok) << c.what;
    EXPECT_EQ(count, c.messages) << c.what;
    EXPECT_EQ(closeFile(packet), rc::ok);
  }
}

}  // namespace
}  // namespace brv
