// The A and M listings of the serial prompt, the S listing of the editor,
// and their paging: a prompt after every 23 lines, Esc to stop.
#include <gtest/gtest.h>

#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"

namespace brv::testing {
namespace {

const char kPagePrompt[] = "- - - - - - -  PRESS ENTER TO CONTINUE, ESC TO QUIT  - - - - - - -\r\n";
const char kEndLine[] = "- - - - - - -   E N D   O F   L I S T   - - - - - - -\r\n \r\n";

std::string numberedLines(int count, const char* separator = "\r\n") {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "Line " + std::to_string(i) + separator;
  return lines;
}

class Listings : public ::testing::Test {
 protected:
  // The program does not start without msgbase.brv, so each test gets one, even where no base is
  // listed.
  void SetUp() override { tree_.writeMsgBases({{1, "Local chat"}}); }
  SessionTree tree_;
};

TEST_F(Listings, MissingAnchorAndEmptyMap) {
  // E opens the serial prompt, "A" and "M" each ask for a listing there, the lone Enter leaves the
  // prompt and Q ends the program.
  ScriptRun run = runScript(tree_.root(), "EA\rM\r\rQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Warning: ANCHOR.BRV file not found (informational "
                            "message only)\r\n \r\n"),
            std::string::npos);
  // Neither a missing file nor an empty map ends the editor: the serial prompt follows at once,
  // with no end line.
  EXPECT_NE(run.output.find("=> A \r\nFile \"ANCHOR.BRV\" not found!\r\nEnter Serial#"),
            std::string::npos);
  EXPECT_NE(run.output.find("=> M \r\nRMAIL.MAP file is empty!\r\nEnter Serial#"),
            std::string::npos);
}

TEST_F(Listings, AnchorContentsAndMappedSerials) {
  tree_.write("ANCHOR.BRV", "Remote systems\r\n\r\n  1990000001(3)  Hub:  one\r\n\tTabbed\r\n");
  // The higher serial is written first, so the listing below shows that the order of the map is
  // kept and not sorted.
  tree_.write("rmail.map", mapRecord(1990000002u, 0) + mapRecord(1990000001u, 0));
  // Both listings win whatever the answer's length.
  ScriptRun run = runScript(tree_.root(), "EAnchor\rmapped\r\rQ");
  EXPECT_EQ(run.exitCode, 0);
  // The anchor listing drops the empty line and shows the tab as one blank, but keeps the double
  // blanks of the file.
  EXPECT_NE(run.output.find("=> Anchor \r\n\033[2JRemote systems\r\n"
                            "  1990000001(3)  Hub:  one\r\n Tabbed\r\n" +
                            std::string(kEndLine) + "Enter Serial#"),
            std::string::npos);
  // Here the description is squeezed to single blanks, "Hub:  one" to "Hub: one", and a serial
  // without an anchor entry still gets its line.
  EXPECT_NE(run.output.find("=> mapped \r\n"
                            "1990000002  ;  *** No Matching Entry in ANCHOR.BRV file ***\r\n"
                            "1990000001 Hub: one\r\n" +
                            std::string(kEndLine) + "Enter Serial#"),
            std::string::npos);
}

// A description's control bytes are shown as "\xNN" in the listings and
// the report; the editor's own screen control stays.
TEST_F(Listings, ControlBytesOfDescriptionsAreShownEscaped) {
  // The description holds a clear-screen sequence and the two UTF-8 bytes of U+009B, the
  // one-character form of the sequence's start. Each control byte must come out escaped by itself.
  tree_.write("ANCHOR.BRV", "  1990000001(3)  Hub:\x1b[2J\xc2\x9b one\r\n");
  tree_.write("rmail.map", mapRecord(1990000001u, 0));
  ScriptRun run = runScript(tree_.root(), "EA\rM\r\rQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("  1990000001(3)  Hub:\\x1B[2J\\xC2\\x9B one\r\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("1990000001 Hub:\\x1B[2J\\xC2\\x9B one\r\n"), std::string::npos)
      << run.output;
  // Only an escape byte right after "Hub:" is looked for, since the program sends escape sequences
  // of its own elsewhere.
  EXPECT_EQ(run.output.find("Hub:\x1b"), std::string::npos);
  EXPECT_EQ(runScript(tree_.root(), "Preport.txt\rQ").exitCode, 0);
  EXPECT_NE(tree_.read("report.txt").find("Serial# 1990000001  \\x1B[2J\\xC2\\x9B one"),
            std::string::npos)
      << tree_.read("report.txt");
}

// One listing length with the answer given at its page prompt; lines counts the non-empty lines
// only, and key is empty where no prompt is due.
struct PageCase {
  int lines;
  const char* key;    // at the page prompt
  bool endLineShown;  // after the key
};

TEST_F(Listings, AnchorListingPagesEvery23Lines) {
  const PageCase cases[] = {
      {22, "", true},       // no prompt
      {23, "\r", true},     // prompt after the 23rd, then the end line
      {24, "\r", true},     // prompt, the 24th, the end line
      {24, "\x1b", false},  // Esc: at once back to the serial prompt
  };
  for (const PageCase& c : cases) {
    // Empty lines are neither shown nor counted.
    tree_.write("ANCHOR.BRV", "\r\n" + numberedLines(c.lines, "\r\n\r\n"));
    // The Enter after the key leaves the serial prompt. In the first case, where key is empty,
    // nothing else stands between the listing and that Enter.
    ScriptRun run = runScript(tree_.root(), std::string("EA\r") + c.key + "\rQ");
    EXPECT_EQ(run.exitCode, 0) << c.lines;
    const std::string& out = run.output;
    EXPECT_EQ(countOf(out, kPagePrompt), c.lines >= 23 ? 1u : 0u) << c.lines;
    if (c.lines >= 23) {
      // An Enter at the prompt is followed by a blank and a line end; an Esc is itself echoed
      // before them.
      std::string page =
          "Line 23\r\n" + std::string(kPagePrompt) + (c.key[0] == '\r' ? " \r\n" : "\x1b \r\n");
      EXPECT_NE(out.find(page + (c.lines == 23    ? kEndLine
                                 : c.endLineShown ? "Line 24\r\n"
                                                  : "Enter Serial#")),
                std::string::npos)
          << c.lines;
    }
    // Esc must also suppress the end line, so its presence tells a finished listing from one that
    // was stopped.
    EXPECT_EQ(countOf(out, kEndLine), c.endLineShown ? 1u : 0u) << c.lines;
  }
}

TEST_F(Listings, MappedSerialsPageToo) {
  std::string map;
  // There is no ANCHOR.BRV here, so each record shown gives one "No Matching Entry" line. Of the
  // 24 records, 23 fill the page and Esc drops the last, which the counts below check.
  for (uint32_t i = 0; i < 24; ++i) map += mapRecord(1990000001u + i, 0);
  tree_.write("rmail.map", map);
  ScriptRun run = runScript(tree_.root(), "EM\r\x1b\rQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(countOf(run.output, kPagePrompt), 1u);
  EXPECT_EQ(countOf(run.output, "No Matching Entry"), 23u);
  EXPECT_EQ(countOf(run.output, kEndLine), 0u);
}

TEST_F(Listings, MessageBasesPageAndEscSkipsTheLastKey) {
  BaseNames names;
  // Bases 10 to 230 in steps of 10 make exactly 23 lines, so the prompt comes after the last base
  // and before the end line.
  for (int base = 1; base <= 23; ++base) names.emplace_back(base * 10, "Base");
  tree_.writeMsgBases(names);
  tree_.write("rmail.map", mapRecord(1990000001u, 0));
  // After "S" the first Enter answers the page prompt and x the "Press Any Key" of the end line,
  // which echoes it. "Q" then leaves the editor.
  ScriptRun run = runScript(tree_.root(), "E1990000001\rS\r\rxQ\r");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("MsgBase 230: \"Base\"\r\n" + std::string(kPagePrompt) +
                            " \r\n- - - - - - -   E N D   O F   L I S T   - - - - "
                            "- - -  Press Any Key...x \r\nSerial# 1990000001"),
            std::string::npos);

  names.emplace_back(240, "More");
  tree_.writeMsgBases(names);
  // With a 24th base, Esc stops at the prompt before base 240 is shown. The script has no extra
  // key after it: if one were still awaited, Q would be swallowed.
  run = runScript(tree_.root(), "E1990000001\rS\r\x1bQ\r");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find(std::string(kPagePrompt) + "\x1b \r\nSerial# 1990000001"),
            std::string::npos);
  EXPECT_EQ(countOf(run.output, "MsgBase 240"), 0u);
  EXPECT_EQ(countOf(run.output, "Press Any Key"), 0u);
}

}  // namespace
}  // namespace brv::testing
