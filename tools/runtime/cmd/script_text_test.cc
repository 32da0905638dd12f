/*
 * Checks line splitting, the Ctrl-Z end mark and the recognition of script names.
 */
#include "tools/runtime/cmd/script_text.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(ScriptTextTest, SplitsLinesAtLfAndCrLf) {
  // The blank line is kept, and the last line counts without a newline.
  EXPECT_EQ(splitScriptLines("@echo off\r\nC: >nul\r\n\r\nexit"),
            (std::vector<std::string>{"@echo off", "C: >nul", "", "exit"}));
  EXPECT_EQ(splitScriptLines("a\nb\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(splitScriptLines("").empty());
}

TEST(ScriptTextTest, CtrlZEndsTheScript) {
  EXPECT_EQ(splitScriptLines("a\r\nb\x1a\r\nc\r\n"), (std::vector<std::string>{"a", "b"}));
}

TEST(ScriptTextTest, BatchScriptNames) {
  EXPECT_TRUE(isBatchScriptName("C:\\PKT\\postfini.cmd"));
  EXPECT_TRUE(isBatchScriptName("RUN.BAT"));
  EXPECT_FALSE(isBatchScriptName("cmd.exe"));
  // Only the last path component's ending matters, not a directory's.
  EXPECT_FALSE(isBatchScriptName("x.cmd\\y"));
}

}  // namespace
}  // namespace brv
