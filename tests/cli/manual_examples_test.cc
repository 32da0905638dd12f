// The EXAMPLE lines of every manual page, as a sysop pastes them from the
// rendered page: split as a shell splits them, each DOS path keeps its
// backslashes, and run in order with bash on the sample host (the demo's
// description) they all succeed and leave nothing at the top of drive C:
// that a path without its backslashes would make there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace {

std::vector<std::string> pagesWithExamples() {
  std::vector<std::string> pages;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(BRV_SOURCE_DIR) + "/man")) {
    std::string name = entry.path().filename().string();
    if (name.ends_with(".1.scd")) pages.push_back(name.substr(0, name.size() - 4));
  }
  return pages;
}

// The command lines of the EXAMPLE section as man shows them at `width`
// columns: the lines indented deeper than the section's text.
std::vector<std::string> exampleLines(const std::string& page, int width) {
  SplitRunResult shown = runSplit(
      {"/usr/bin/env", "man", "-l", std::string(BRV_MAN_DIR) + "/" + page}, ::testing::TempDir(),
      environmentWith(
          {"MANPAGER=cat", "PAGER=cat", "LC_ALL=C.UTF-8", "MANWIDTH=" + std::to_string(width)}));
  std::vector<std::string> lines;
  size_t at = shown.output.find("\nEXAMPLE\n");
  if (at == std::string::npos) return lines;
  std::istringstream section(shown.output.substr(at + 9));
  for (std::string line; std::getline(section, line);) {
    if (!line.empty() && line[0] != ' ') break;  // the next heading
    size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos && text > 7) lines.push_back(line.substr(text));
  }
  return lines;
}

// The words of `line` as a POSIX shell splits them (quotes removed,
// backslashes outside single quotes taken as escapes); operators are words
// of their own here, and nothing is expanded.
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '\'') {
      size_t close = line.find('\'', i + 1);
      if (close == std::string::npos) close = line.size();
      word += line.substr(i + 1, close - i - 1);
      i = close;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size() &&
            std::string("$`\"\\").find(line[i + 1]) != std::string::npos)
          ++i;
        word += line[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// Every "L:\..." of `text`, up to the next blank, quote or separator.
std::vector<std::string> dosPaths(const std::string& text) {
  static const std::regex path(R"((^|[^A-Za-z0-9])([A-Za-z]:\\[^\s'"|;&<>]*))");
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it)
    found.push_back((*it)[2]);
  return found;
}

TEST(ManualExamples, EveryPageHasOneAndFitsTheScreen) {
  for (const std::string& page : pagesWithExamples()) {
    std::vector<std::string> wide = exampleLines(page, 250);
    EXPECT_FALSE(wide.empty()) << page;
    // At 80 columns each line stays whole, so a paste is one command.
    EXPECT_EQ(exampleLines(page, 80), wide) << page;
  }
}

TEST(ManualExamples, DosPathsKeepTheirBackslashesInTheShell) {
  EXPECT_EQ(dosPaths("x C:\\A\\B 'D:\\E' C:F"), (std::vector<std::string>{"C:\\A\\B", "D:\\E"}));
  EXPECT_EQ(shellWords("a 'C:\\B C' \"D:\\\\E\" C:\\F"),
            (std::vector<std::string>{"a", "C:\\B C", "D:\\E", "C:F"}));
  // A drive letter and colon right before a name: a path that lost them.
  static const std::regex lost(R"((^|[^A-Za-z0-9#])[A-Za-z]:[A-Za-z0-9_$])");
  for (const std::string& page : pagesWithExamples()) {
    for (const std::string& line : exampleLines(page, 250)) {
      std::string joined;
      for (const std::string& word : shellWords(line)) joined += word + " ";
      EXPECT_EQ(dosPaths(joined), dosPaths(line)) << page << ": " << line;
      EXPECT_FALSE(std::regex_search(joined, lost)) << page << ": " << line;
    }
  }
}

TEST(ManualExamples, RunOnTheSampleHost) {
  for (const std::string& page : pagesWithExamples()) {
    ScratchDir scratch;
    const std::string root = scratch.path();
    std::string description =
        readWholeFile(std::string(BRV_SOURCE_DIR) + "/tools/host/demo/host.txt");
    writeWholeFile(root + "/host.txt", description);
    std::vector<std::string> env =
        environmentWith({"PATH=" + binDirectory() + ":/usr/bin:/bin", "TZ=UTC"}, {"BRV_NOSCREEN"});
    SplitRunResult laid = runSplit(
        {programPath("brvhost"), "--env-file", root + "/environment", "host.txt"}, root, env);
    ASSERT_EQ(laid.exitCode, 0) << laid.errors;
    std::set<std::string> topOfC;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/c"))
      topOfC.insert(entry.path().filename().string());
    for (const std::string& line : exampleLines(page, 250)) {
      std::string script = "set -a; . ./environment; set +a; " + line;
      SplitRunResult run = runSplit({"/bin/bash", "-c", script}, root, env);
      EXPECT_EQ(run.exitCode, 0) << page << ": " << line << "\n" << run.output << run.errors;
    }
    std::set<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/c"))
      after.insert(entry.path().filename().string());
    EXPECT_EQ(after, topOfC) << page << ": the top of drive C: changed";
  }
}

}  // namespace
}  // namespace brv::testing
