/*
 * Runs splitLines over a table of edge cases: an empty text, a final LF, an empty line in the
 * middle, and CRs kept or dropped.
 */
#include "lib/text_lines.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

using Lines = std::vector<std::string>;

// A CR that ends the text is dropped too, though no LF follows it: "b\r" gives "b".
TEST(SplitLines, CasesTable) {
  const struct {
    const char* text;
    LineCr cr;
    Lines expected;
  } cases[] = {
      {"", LineCr::drop, {}},
      {"a", LineCr::drop, {"a"}},
      {"a\n", LineCr::drop, {"a"}},
      {"a\n\nb", LineCr::drop, {"a", "", "b"}},
      {"a\r\nb\r", LineCr::drop, {"a", "b"}},
      {"a\r\nb\r", LineCr::keep, {"a\r", "b\r"}},
      {"x\r\r\n", LineCr::drop, {"x\r"}},  // only the CR before the LF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitLines(c.text, c.cr), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace brv
