#include "lib/line_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

using Line = std::pair<std::string, int>;  // text, count

// The host's reader: one OS read per byte. The buffered reader must give
// exactly its lines and counts.
int oneByteReadLine(Handle handle, char* buffer, int max, LineRules rules) {
  int count = 0;
  for (int i = 0; i < max; ++i) {
    uint32_t done = 0;
    (void)readFile(handle, &buffer[i], 1, &done);  // a failed read reads as no byte
    count += static_cast<int>(done);
    if (done == 0 || buffer[i] == '\0' || buffer[i] == '\n' || buffer[i] == 26) {
      buffer[i] = '\0';
      cleanLine(buffer, rules);
      return count;
    }
  }
  buffer[max] = '\0';
  return max;
}

class LineReaderTest : public ::testing::Test {
 protected:
  Handle open(const std::string& content) {
    std::string path = dir_.file("lines.txt");
    testing::writeWholeFile(path, content);
    Handle handle = kNoFile;
    EXPECT_EQ(openFile(path, readExisting, &handle), rc::ok);
    return handle;
  }

  // Every line up to and including the end-of-file call that gives 0.
  std::vector<Line> readAll(const std::string& content, int max,
                            LineRules rules = kDefaultLineRules) {
    Handle handle = open(content);
    LineReader reader(handle, rules);
    std::vector<Line> lines;
    std::vector<char> buffer(max + 1);
    int count;
    do {
      count = reader.readLine(buffer.data(), max);
      lines.emplace_back(buffer.data(), count);
    } while (count > 0 && lines.size() < 100000);
    (void)closeFile(handle);  // a close in a test's cleanup checks nothing
    return lines;
  }

  std::vector<Line> readAllOneByte(const std::string& content, int max, LineRules rules) {
    Handle handle = open(content);
    std::vector<Line> lines;
    std::vector<char> buffer(max + 1);
    int count;
    do {
      count = oneByteReadLine(handle, buffer.data(), max, rules);
      lines.emplace_back(buffer.data(), count);
    } while (count > 0 && lines.size() < 100000);
    (void)closeFile(handle);  // a close in a test's cleanup checks nothing
    return lines;
  }

  testing::ScratchDir dir_;
};

TEST_F(LineReaderTest, CountsIncludeTheLineEnd) {
  EXPECT_EQ(readAll("AB\r\nC", 80), (std::vector<Line>{{"AB", 4}, {"C", 1}, {"", 0}}));
  EXPECT_EQ(readAll("ABCDE\n", 3), (std::vector<Line>{{"ABC", 3}, {"DE", 3}, {"", 0}}));
  EXPECT_EQ(readAll("\n", 80), (std::vector<Line>{{"", 1}, {"", 0}}));
  EXPECT_EQ(readAll("", 80), (std::vector<Line>{{"", 0}}));
  // A NUL or a Ctrl-Z ends a line as LF does.
  EXPECT_EQ(readAll(std::string("A\0B\032C\n", 6), 80),
            (std::vector<Line>{{"A", 2}, {"B", 2}, {"C", 2}, {"", 0}}));
}

TEST_F(LineReaderTest, LongLinePartIsNotCleaned) {
  EXPECT_EQ(readAll("A\tB\rC\n", 3), (std::vector<Line>{{"A\tB", 3}, {"", 3}, {"", 0}}));
}

TEST_F(LineReaderTest, TabsAsTheProgramSays) {
  EXPECT_EQ(readAll("A\tB\n", 80)[0], Line("A B", 4));
  EXPECT_EQ(readAll("A\tB\n", 80, kKeepTabs)[0], Line("A\tB", 4));
}

TEST_F(LineReaderTest, TellsALineEndedByCtrlZ) {
  Handle handle = open("A\nB\032C\n");
  LineReader reader(handle);
  char buffer[81];
  reader.readLine(buffer, 80);
  EXPECT_FALSE(reader.endedAtCtrlZ());
  reader.readLine(buffer, 80);
  EXPECT_TRUE(reader.endedAtCtrlZ());
  reader.rewind();
  EXPECT_EQ(reader.readLine(buffer, 80), 2);
  EXPECT_STREQ(buffer, "A");
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

// Random texts of line-end characters, several times the read buffer's
// size, read with many widths: the same lines as the one-byte reader.
TEST_F(LineReaderTest, SameLinesAsTheOneByteReader) {
  const char alphabet[] = {'A', 'b', ' ', '\t', '\r', '\n', '\0', 26};
  std::mt19937 random(2024);
  for (int round = 0; round < 12; ++round) {
    std::string content(9000 + round * 311, 'x');
    bool longLines = round % 3 == 0;  // line ends only now and then
    for (char& c : content) {
      bool lineEnd = !longLines || random() % 60 == 0;
      c = alphabet[random() % (lineEnd ? sizeof alphabet : 5)];
    }
    int max = 1 + static_cast<int>(random() % 260);
    LineRules rules{.tabsToBlanks = round % 2 == 0, .cutAtCtrlZ = round % 4 < 2};
    EXPECT_EQ(readAll(content, max, rules), readAllOneByte(content, max, rules))
        << "round " << round << " max " << max;
  }
}

}  // namespace
}  // namespace brv
