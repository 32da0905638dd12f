// brvhost's usage text and FORMAT.md name exactly the keys of the record
// layouts, and the text lengths FORMAT.md gives are the slots' own.
#include "tools/host/brvhost/layout_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "tools/host/brvhost/brvhost_usage.h"

namespace brv {
namespace {

using Keys = std::set<std::string>;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "area_a" and "area_z" (FORMAT.md's `area_a` ... `area_z`, the usage's
// area_a..area_z) stand for area_a to area_z; "index=yes|no" for "index".
Keys expanded(const Keys& words) {
  Keys keys;
  for (std::string word : words) {
    word = word.substr(0, word.find('='));
    size_t dots = word.find("..");
    if (dots != std::string::npos) {
      keys.insert(word.substr(0, dots));
      keys.insert(word.substr(dots + 2));
    } else {
      keys.insert(word);
    }
  }
  for (const std::string& key : Keys(keys)) {
    if (key.size() < 2 || key.substr(key.size() - 2) != "_a") continue;
    std::string prefix = key.substr(0, key.size() - 1);
    if (keys.count(prefix + "z") == 0) continue;
    for (char c = 'b'; c < 'z'; ++c) keys.insert(prefix + c);
  }
  return keys;
}

// The keys the usage text lists under the directive: the indented lines
// after its "keys:" line.
Keys usageKeys(const std::string& directive) {
  std::vector<std::string> lines = linesOf(kBrvhostUsage);
  Keys keys;
  size_t i = 0;
  while (i < lines.size() && lines[i].rfind("  " + directive + " ", 0) != 0) ++i;
  for (++i; i < lines.size() && lines[i].rfind("      ", 0) == 0; ++i) {
    std::istringstream words(lines[i]);
    for (std::string word; words >> word;) keys.insert(word);
  }
  return keys;
}

std::string formatText() {
  std::ifstream in(BRV_SOURCE_DIR "/tools/host/brvhost/FORMAT.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows of FORMAT.md's key table that follows `heading`, as the keys of
// each row's first cell and the row's text.
std::vector<std::pair<Keys, std::string>> formatRows(const std::string& heading) {
  std::vector<std::string> lines = linesOf(formatText());
  size_t i = 0;
  while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
  while (i < lines.size() && lines[i].rfind("| Key |", 0) != 0) ++i;
  std::vector<std::pair<Keys, std::string>> rows;
  const std::regex key("`([a-z_0-9]+)`");
  for (i += 2; i < lines.size() && lines[i].rfind("|", 0) == 0; ++i) {
    std::string first = lines[i].substr(0, lines[i].find('|', 1));
    Keys keys;
    for (std::sregex_iterator m(first.begin(), first.end(), key), end; m != end; ++m)
      keys.insert((*m)[1]);
    rows.emplace_back(keys, lines[i]);
  }
  return rows;
}

template <typename R, size_t N>
void expectKeysDescribed(const Layout<R, N>& rows, const std::string& directive,
                         const std::string& heading, const Keys& others, const Keys& usageOthers) {
  std::vector<std::string> layout = layoutKeys(rows);
  Keys expected(layout.begin(), layout.end());
  Keys usage = expected;
  expected.insert(others.begin(), others.end());
  usage.insert(usageOthers.begin(), usageOthers.end());
  EXPECT_EQ(expanded(usageKeys(directive)), usage) << directive;

  Keys documented;
  std::vector<std::pair<Keys, std::string>> table = formatRows(heading);
  for (const auto& [keys, row] : table) documented.insert(keys.begin(), keys.end());
  EXPECT_EQ(expanded(documented), expected) << heading;

  // A length in parentheses in a text key's row is the slot's width less
  // its NUL.
  const std::regex length("\\((\\d+)\\)");
  for (const FieldRow<R>& f : rows) {
    if (f.key.empty() || f.kind != FieldKind::text) continue;
    for (const auto& [keys, row] : table) {
      if (keys.count(std::string(f.key)) == 0) continue;
      std::set<uint32_t> lengths;
      for (std::sregex_iterator m(row.begin(), row.end(), length), end; m != end; ++m)
        lengths.insert(static_cast<uint32_t>(std::stoul((*m)[1])));
      if (!lengths.empty()) {
        EXPECT_EQ(lengths.count(f.width - 1), 1u) << f.key << ": " << row;
      }
    }
  }
}

// The keys given as key= on the first line of `text` that starts with
// `start`.
Keys keysOnLine(const std::string& text, const std::string& start) {
  Keys keys;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind(start, 0) != 0) continue;
    const std::regex key("([a-z_]+)=");
    for (std::sregex_iterator m(line.begin(), line.end(), key), end; m != end; ++m)
      keys.insert((*m)[1]);
    break;
  }
  return keys;
}

// A directive whose keys fit on its synopsis line.
template <typename R, size_t N>
void expectKeysOnSynopsis(const Layout<R, N>& rows, const std::string& usageStart,
                          const std::string& formatStart, const Keys& others) {
  std::vector<std::string> layout = layoutKeys(rows);
  Keys expected(layout.begin(), layout.end());
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(keysOnLine(kBrvhostUsage, usageStart), expected) << usageStart;
  EXPECT_EQ(keysOnLine(formatText(), formatStart), expected) << formatStart;
}

// A directive whose synopsis gives its slot keys as the first and the last
// ("a=PTR .. z=PTR"): the keys run letter by letter between them.
template <typename R, size_t N>
void expectKeyRangeOnSynopsis(const Layout<R, N>& rows, const std::string& usageStart,
                              const std::string& formatStart, const Keys& others) {
  std::vector<std::string> layout = layoutKeys(rows);
  ASSERT_FALSE(layout.empty()) << usageStart;
  for (size_t i = 0; i < layout.size(); ++i)
    EXPECT_EQ(layout[i], std::string(1, static_cast<char>(layout.front()[0] + i))) << usageStart;
  Keys expected{layout.front(), layout.back()};
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(keysOnLine(kBrvhostUsage, usageStart), expected) << usageStart;
  EXPECT_EQ(keysOnLine(formatText(), formatStart), expected) << formatStart;
}

TEST(LayoutKeys, UsageAndFormatNameTheKeysOfEachLayout) {
  expectKeysOnSynopsis(kMsgBaseRecordFields, "  msggroup G ", "- `msggroup G ", {"bases"});
  expectKeyRangeOnSynopsis(kMsgPtrBlockFields,
                           "  msgptr ID group=", "  `msgptr ID group=", {"group"});
  expectKeysDescribed(kFileRecordFields, "filerec", "`filerec BASE AREA NAME", {"position"},
                      {"position", "datafile"});
  expectKeysDescribed(kSystemRecordFields, "system", "`system key=value",
                      {"file", "copies", "make_dirs"}, {"file", "copies", "make_dirs"});
  expectKeysDescribed(kUserRecordFields, "user", "`user ID key=value", {"index"}, {"index"});
  expectKeysDescribed(kMessageRecordFields, "message", "`message GROUP LETTER", {"textfile"},
                      {"textfile"});
}

}  // namespace
}  // namespace brv
