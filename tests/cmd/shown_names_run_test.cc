// Names with control bytes, in the stand-ins' output and messages: shown as
// "\xNN", so that a caller's member name cannot send the sysop's terminal
// an escape sequence.
#include <gtest/gtest.h>

#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/stored_zip.h"

namespace brv::test {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ShownNamesRunTest, ControlBytesOfNamesAreShownEscaped) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  tree.writeFile("c/UP.ZIP", rawZip({storedMember("a\x1b[2J\xc2\x9b.txt", "x"),
                                     storedMember("../\x1b]0;title\x07", "x")}));
  ToolRun listed = tree.run("pkunzip2", {"-v", "C:\\UP"}, "c/pkt");
  EXPECT_TRUE(has(listed.out, "a\\x1B[2J\\xC2\\x9B.txt")) << listed.out;
  ToolRun extracted = tree.run("pkunzip2", {"-o", "C:\\UP"}, "c/pkt");
  EXPECT_TRUE(has(extracted.err, "../\\x1B]0;title\\x07")) << extracted.err;
  ToolRun deleted = tree.run("cmd", {"/c", "del \x1b[2J.txt"});
  EXPECT_TRUE(has(deleted.err, "\\x1B[2J.txt")) << deleted.err;
  for (const ToolRun* run : {&listed, &extracted, &deleted}) {
    EXPECT_FALSE(has(run->out + run->err, "\x1b")) << run->out << run->err;
    EXPECT_FALSE(has(run->out + run->err, "\xc2\x9b")) << run->out << run->err;
  }
}

}  // namespace
}  // namespace brv::test
