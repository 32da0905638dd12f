/*
 * Checks the parser through a table of words, comparing both the returned code and the flags set,
 * then checks which options start the record loop.
 */
#include "fbasefix/run_options.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// The letters come out in a fixed order whatever the word's own order, so "-CD" and "-dc" both
// give "dc".
std::string flags(const RunOptions& o) {
  std::string text;
  if (o.longDescriptions) text += 'z';
  if (o.expiry) text += 'd';
  if (o.existence) text += 'c';
  if (o.size) text += 's';
  if (o.date) text += 't';
  if (o.sort) text += 'a';
  if (o.reportOnly) text += 'r';
  return text;
}

TEST(RunOptions, TableOfWords) {
  const struct {
    const char* word;
    OptionWord result;
    const char* flags;
  } cases[] = {
      {"-dc", OptionWord::ok, "dc"},
      {"-CD", OptionWord::ok, "dc"},
      {"-zdcstar", OptionWord::ok, "zdcstar"},
      {"-R", OptionWord::ok, "r"},
      {"-a", OptionWord::ok, "a"},
      {"-x1d-d", OptionWord::ok, "d"},  // other characters ignored, repeats too
      {"dc", OptionWord::noLeadingDash, ""},
      {"", OptionWord::noLeadingDash, ""},
      {"-x", OptionWord::noOptions, ""},
      {"-", OptionWord::noOptions, ""},
  };
  for (const auto& c : cases) {
    RunOptions options;
    EXPECT_EQ(parseOptionWord(c.word, &options), c.result) << c.word;
    // Flags are compared only for accepted words; the empty strings in the other rows are not
    // looked at.
    if (c.result == OptionWord::ok) {
      EXPECT_EQ(flags(options), c.flags) << c.word;
    }
  }
}

TEST(RunOptions, SortAloneRunsNoRecordChecks) {
  RunOptions options;
  parseOptionWord("-a", &options);
  EXPECT_FALSE(options.anyRecordCheck());
  // The same object is used again: this parse clears the sort flag that "-a" had set.
  parseOptionWord("-r", &options);
  EXPECT_FALSE(options.anyRecordCheck());
}

}  // namespace
}  // namespace brv
