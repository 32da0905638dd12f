// The manual pages: one per program and host tool, built from man/*.scd;
// each names the options its program's --help names, and man renders it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace brv::testing {
namespace {

const std::vector<std::string> kPagedPrograms = {"reppost",  "fbasefix", "listload",
                                                 "diskscan", "arealink", "brvhost",
                                                 "brvdump",  "brvshare", "qwkpack"};

// A file that cannot be opened gives an empty string and no error; OptionsAgreeWithHelp asserts on
// that before it compares anything.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every option word ("-o", "--json") that stands on its own in `text`.
std::set<std::string> optionsIn(const std::string& text) {
  // Group 1 takes the start of the text or the one character before the option, group 2 the option
  // itself. "[--json|-o]" gives --json and -o, while the hyphen inside a word such as "two-step"
  // follows a letter and gives nothing.
  static const std::regex option(R"((^|[\s\[(|,*])(--?[a-z][a-z0-9-]*))");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    found.insert((*it)[2]);
  return found;
}

// The part of a page source from `heading` up to the next heading.
std::string section(const std::string& source, const std::string& heading) {
  // Both newlines belong to the search, so only a whole heading line matches and not the same word
  // in running text. A missing heading gives an empty string.
  size_t start = source.find("\n# " + heading + "\n");
  if (start == std::string::npos) return {};
  // The 4 is "\n# " before the heading and "\n" after it: for OPTIONS the step is 7 + 4 = 11, to
  // the first character below the heading line.
  start += heading.size() + 4;
  size_t end = source.find("\n# ", start);
  return source.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string pageSource(const std::string& page) {
  return readText(std::string(BRV_SOURCE_DIR) + "/man/" + page + ".scd");
}

// Plain cat as pager keeps man from stopping for a key, and the fixed width keeps line breaks
// independent of the terminal. With -l man takes the built file itself instead of searching the
// installed pages; env finds man through PATH.
SplitRunResult renderPage(const std::string& page) {
  std::vector<std::string> env = environmentWith({"MANPAGER=cat", "PAGER=cat", "MANWIDTH=80"});
  return runSplit({"/usr/bin/env", "man", "-l", std::string(BRV_MAN_DIR) + "/" + page},
                  ::testing::TempDir(), env);
}

// Compares the two sets whole, so an option missing on either side fails: one documented but not
// in --help as well as one in --help but not documented.
TEST(ManualPages, OptionsAgreeWithHelp) {
  for (const std::string& program : kPagedPrograms) {
    std::string source = pageSource(program + ".1");
    // ASSERT ends the whole test at the first unreadable page, so later programs are then not
    // compared.
    ASSERT_FALSE(source.empty()) << program;
    SplitRunResult help = runSplit({binDirectory() + "/" + program, "--help"}, ::testing::TempDir(),
                                   environmentWith({}));
    std::set<std::string> inPage =
        optionsIn(section(source, "SYNOPSIS") + "\n" + section(source, "OPTIONS"));
    std::set<std::string> inHelp = optionsIn(help.output);
    EXPECT_EQ(inPage, inHelp) << program;
    EXPECT_TRUE(inHelp.count("--help") && inHelp.count("--version")) << program;
  }
}

// Any text on standard error fails a page, even when man exits with 0. Each heading must stand
// alone at the start of a line.
TEST(ManualPages, EveryPageRendersWithItsSections) {
  for (const std::string& program : kPagedPrograms) {
    SplitRunResult shown = renderPage(program + ".1");
    EXPECT_EQ(shown.exitCode, 0) << program << shown.errors;
    EXPECT_EQ(shown.errors, "") << program;
    for (const char* heading :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLE"})
      EXPECT_NE(shown.output.find(std::string("\n") + heading + "\n"), std::string::npos)
          << program << " lacks " << heading;
    EXPECT_NE(shown.output.find(program + " - "), std::string::npos) << program;
  }
}

TEST(ManualPages, EnvironmentPageNamesEveryVariable) {
  SplitRunResult shown = renderPage("brvsuite.7");
  EXPECT_EQ(shown.exitCode, 0) << shown.errors;
  EXPECT_EQ(shown.errors, "");
  for (const char* part : {"BRV_DRIVE_<L>", "BRV_SHAREMEM", "COMSPEC", "BRV_SCRAMBLE_KEY",
                           "BRV_NOSCREEN", "PATH TRANSLATION", "RESULT CODES", "NIGHTLY JOBS",
                           "/etc/brvsuite/environment", "is not mapped; set"})
    EXPECT_NE(shown.output.find(part), std::string::npos) << part;
}

// The text with runs of white space as one blank, without the README's
// backticks and scdoc's escapes.
std::string plainWords(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\(.))"), "$1");
  text = std::regex_replace(text, std::regex("[`_*]"), "");
  return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

// The word after the first "holding " of `text`: what the packet holds.
std::string heldMember(const std::string& text) {
  std::smatch match;
  std::string plain = plainWords(text);
  if (!std::regex_search(plain, match, std::regex(R"(holding (<[^>]+>\.[A-Za-z]+))"))) return {};
  return match[1];
}

// The README, the manual page and --help name reppost's message file alike.
TEST(ManualPages, ReppostMessageFileAgreesWithReadme) {
  std::string readme = readText(std::string(BRV_SOURCE_DIR) + "/README.md");
  size_t start = readme.find("\n### reppost\n");
  ASSERT_NE(start, std::string::npos);
  std::string fromReadme =
      heldMember(readme.substr(start, readme.find("\n### ", start + 1) - start));
  EXPECT_EQ(fromReadme, "<QWK BBS ID>.MSG");
  EXPECT_EQ(heldMember(section(pageSource("reppost.1"), "DESCRIPTION")), fromReadme);
  SplitRunResult help =
      runSplit({binDirectory() + "/reppost", "--help"}, ::testing::TempDir(), environmentWith({}));
  EXPECT_EQ(heldMember(help.output), fromReadme);
}

// Each page source has its built page, and nothing is built without a source.
TEST(ManualPages, OnePagePerSource) {
  // Taking ".scd" off leaves the name of the built page: reppost.1.scd has the stem reppost.1. The
  // built side keeps only names ending in .1 or .7, so other files in that directory do not count.
  std::set<std::string> sources, built;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(BRV_SOURCE_DIR) + "/man"))
    if (entry.path().extension() == ".scd") sources.insert(entry.path().stem().string());
  for (const auto& entry : std::filesystem::directory_iterator(BRV_MAN_DIR))
    if (std::regex_match(entry.path().filename().string(), std::regex(R"(.+\.[17])")))
      built.insert(entry.path().filename().string());
  EXPECT_EQ(sources, built);
  for (const std::string& program : kPagedPrograms) EXPECT_TRUE(sources.count(program + ".1"));
}

}  // namespace
}  // namespace brv::testing
