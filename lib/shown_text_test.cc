/*
 * Checks shownText against a table of inputs, both bytes that must be escaped and text that must
 * pass through unchanged.
 */
#include "lib/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

TEST(ShownText, ControlsDelAndC1AreShownAsHexBytes) {
  struct Case {
    // Held as std::string so that the case with a NUL inside, built with an explicit length of 3,
    // keeps the byte after it.
    std::string text;
    const char* shown;
  } cases[] = {
      {"README.TXT", "README.TXT"},
      {"C:\\PGM\\BRVSINIT.1", "C:\\PGM\\BRVSINIT.1"},
      {"D\nPath: \\L", "D\\x0APath: \\L"},
      {"Q\x1a\r\t", "Q\\x1A\\x0D\\x09"},
      {"\x1b[2Jhi", "\\x1B[2Jhi"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"DEL\x7f", "DEL\\x7F"},
      {"csi\xc2\x9b"
       "1m",
       "csi\\xC2\\x9B1m"},
      {"nel\xc2\x85", "nel\\xC2\\x85"},
      {"caf\xc3\xa9 \xc2\xa0nbsp", "caf\xc3\xa9 \xc2\xa0nbsp"},
      {"cut\xc2", "cut\xc2"},
      {"\x80\x9f", "\x80\x9f"},
  };
  for (const Case& c : cases) EXPECT_EQ(shownText(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace brv
