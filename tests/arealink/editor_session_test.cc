// Scripted sessions of the record editor with redirected input: every
// command, its messages, and RMAIL.MAP after each save.
#include <gtest/gtest.h>

#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"

namespace brv::testing {
namespace {

// Runs the editor over a string of keystrokes in a prepared session directory, then compares the
// captured output and the whole map file with what is expected. Input files are written before the
// run; a second run in the same test starts from the map the first one left. The menu and the save
// question take a single key, while other answers end with \r, so one key too many or too few
// shifts every answer after it.
constexpr uint32_t kA = 1990000001u, kB = 1990000002u;

class EditorSession : public ::testing::Test {
 protected:
  // Start-up ends with exit code 1 when msgbase.brv is missing, so each session needs it even if
  // the test lists no bases.
  void SetUp() override { tree_.writeMsgBases({{1, "Local chat"}}); }
  SessionTree tree_;
};

TEST_F(EditorSession, NewRecordFilledAndSetOnBothScreensIsSaved) {
  // An entry is one byte, so the default 300 is kept as 300 - 256 = 44. The F that follows
  // overwrites it, which means only the first screen in the output can show the 44, not the saved
  // file.
  ScriptRun run = runScript(tree_.root(),
                            "E1990010009\r300\r"  // typed default 300: 44
                            "F\r7\r"              // every entry 7
                            "5\r9\r"              // entry 5 on the first screen
                            "N\r200\r3\r"         // entry 200 on the second
                            "B\rQ\rYQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(1990010009u, 7, {{5, 9}, {200, 3}}));
  const std::string& out = run.output;
  EXPECT_NE(out.find("Warning: \"RMAIL.MAP\" file not found.\r\n"), std::string::npos);
  EXPECT_NE(out.find("New Record!  Enter default MsgBase for Incoming Mail "
                     "(0-255) => 300 \r\n\033[2JSerial# 1990010009\r\n \r\n"
                     "000=044  016=044  032=044"),
            std::string::npos);
  EXPECT_NE(out.find("Place all incoming Msgs into which MsgBase (0-255) => 7 \r\n"
                     "Serial# 1990010009\r\n \r\n000=007"),
            std::string::npos);
  EXPECT_NE(out.find("Incoming mail from MsgBase 5 of serial# 1990010009\r\n"
                     "should be placed in which MsgBase on your system (0-255) "
                     "=> 9 \r\n \r\n"),
            std::string::npos);
  // Entries run down the columns, so neighbours in a row are 16 apart. This is the row that starts
  // at 136, and entry 200 = 136 + 4 * 16 is its fifth column.
  EXPECT_NE(out.find("136=007  152=007  168=007  184=007  200=003  216=007  "
                     "232=007  248=007  \r\n"),
            std::string::npos);
  EXPECT_NE(out.find(" \r\nEnter nnn, [B]ackScreen, [M]odel, [F]ill, "
                     "[C]hangeSerialNumber\r\n[R]eplace, [S]howBases, [Q]uit => "),
            std::string::npos);
  EXPECT_NE(out.find(" \r\nSave Changes (Y/N) => Y \r\n"), std::string::npos);

  // Opened again: an empty answer sets the entry to 0; the save rewrites
  // the record in place.
  run = runScript(tree_.root(), "E1990010009\r0\r\rQ\rYQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(1990010009u, 7, {{0, 0}, {5, 9}, {200, 3}}));
}

TEST_F(EditorSession, AnchorDefaultsAndTheSaveQuestion) {
  tree_.write("ANCHOR.BRV",
              "1990010001(12) Hub:  Hub;  the   echoes\r\n"
              "1990010004(300) Big default\r\n");
  // The save question accepts neither x nor an empty pass: it is asked again until N arrives. N
  // then returns to the main menu, where the next E starts the second record.
  ScriptRun run = runScript(tree_.root(),
                            "E1990010001\rQ\rxN"    // not saved
                            "E1990010004\rQ\rYQ");  // 300 gives 44
  EXPECT_EQ(run.exitCode, 0);
  // The first record is absent because of its N. The second holds 300 - 256 = 44 in every entry,
  // although the message still quotes 300 as it stands in ANCHOR.BRV.
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(1990010004u, 44));
  const std::string& out = run.output;
  // The description is the text after the semicolon, with each run of spaces reduced to one.
  EXPECT_NE(out.find("New Record!  Default MsgBase (from ANCHOR.BRV file is 12)\r\n"
                     "\033[2JSerial# 1990010001  the echoes\r\n \r\n000=012"),
            std::string::npos);
  EXPECT_NE(out.find("Save Changes (Y/N) => x \r\n \r\nSave Changes (Y/N) => N \r\n"),
            std::string::npos);
  // Without ":" or ";" the whole entry is the description.
  EXPECT_NE(out.find("(from ANCHOR.BRV file is 300)\r\n\033[2JSerial# 1990010004  "
                     "1990010004(300) Big default\r\n \r\n000=044"),
            std::string::npos);
}

TEST_F(EditorSession, RangeMessagesStayAboveTheRedrawnScreen) {
  tree_.write("rmail.map", mapRecord(kA, 12));
  ScriptRun run = runScript(tree_.root(),
                            "E1990000001\r200\r"  // not on the first screen
                            "N\rN\r5\r"           // N again only redraws
                            "130\r256\r"          // out of range
                            "130\r\r"             // empty: entry 130 is 0
                            "B\rB\rQ\rYQ");
  EXPECT_EQ(run.exitCode, 0);
  // The refused 200, 5 and 256 leave no trace; entry 130 is the single one that differs from the
  // stored 12.
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(kA, 12, {{130, 0}}));
  const std::string& out = run.output;
  // With colour off the screen is not cleared: the message stays in sight.
  EXPECT_NE(out.find("Range is 0 to 127 for this screen\r\nSerial# 1990000001"), std::string::npos);
  EXPECT_NE(out.find("Range is 128 to 255 for this screen\r\nSerial# 1990000001"),
            std::string::npos);
  // A typed entry value above 255 is refused, unlike the default of a new record, which wraps. The
  // refusal leads back to the screen, so the script has to name entry 130 again before its next
  // value.
  EXPECT_NE(out.find("(0-255) => 256 \r\n \r\nAcceptable Range is 0 thru 255\r\n"
                     "Serial# 1990000001"),
            std::string::npos);
  EXPECT_EQ(countOf(out, "\033[2J"), 3u);  // banner, first edit screen, banner
}

TEST_F(EditorSession, MenuChoicesAndSerialPrompt) {
  // The space in the last serial is dropped, giving 1990010001. Since the eleventh character ends
  // that answer by itself, the 5 after it already belongs to the question for the default base.
  ScriptRun run = runScript(tree_.root(),
                            "X\r"           // two wrong choices: BEL each
                            "E\r"           // empty serial: back
                            "E12345\r"      // wrong length
                            "1989069999\r"  // too small: back, silently
                            "E19900 10001"  // 11 characters: no Enter
                            "5\rQ\rNQ");
  EXPECT_EQ(run.exitCode, 0);
  const std::string& out = run.output;
  EXPECT_NE(out.find("Choice (C,E,P,Q) => X \r\n \r\n\a"), std::string::npos);
  EXPECT_NE(out.find("Choice (C,E,P,Q) =>  \r\n \r\n\a"), std::string::npos);
  EXPECT_NE(out.find("create/edit => 12345 \r\nSerial # must be 10 digits in "
                     "length!\r\nEnter Serial# or [A]nchor.brv contents, or "
                     "[M]apSerial#'s\r\n10-digit Serial# to create/edit => "),
            std::string::npos);
  EXPECT_NE(out.find("create/edit => 1989069999 \r\n\033[2J\r\nAREALINK"), std::string::npos);
  EXPECT_NE(out.find("Serial# 1990010001\r\n"), std::string::npos);
  // One prompt at the start, one after each of the two wrong choices, one after the empty serial,
  // one after the serial that is too small, and one after the unsaved record: 6.
  EXPECT_EQ(countOf(out, "Choice (C,E,P,Q) => "), 6u);
  EXPECT_EQ(tree_.read("rmail.map"), "");
}

TEST_F(EditorSession, ModelCopiesAStoredRecord) {
  tree_.write("rmail.map", mapRecord(kA, 1, {{3, 33}}) + mapRecord(kB, 2));
  // The last empty answer leads to the main menu and drops the fill without a save question. That
  // is why the closing Q needs no Enter and the exit code is 0; input ending in the editor with a
  // changed record would give 1.
  ScriptRun run = runScript(tree_.root(),
                            "E1990000002\rM\r123\r"        // wrong length: again
                            "1990000009\r"                 // not stored
                            "M\r1990000001\rQ\rY"          // B gets A's entries
                            "E1990000001\rF\r9\r"          // the own serial brings
                            "M\r1990000001\rQ\rY"          // back what is stored
                            "E1990000001\rF\r9\rM\r\rQ");  // empty: dropped
  EXPECT_EQ(run.exitCode, 0);
  // A keeps 1 and 33 although it was filled with 9 in memory, so modelling on the own serial reads
  // the file. B takes over the entries but keeps its serial and its place.
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(kA, 1, {{3, 33}}) + mapRecord(kB, 1, {{3, 33}}));
  const std::string& out = run.output;
  EXPECT_NE(out.find("from => 123 \r\nSerial # must be 10 digits in length!\r\n"
                     "10-digit Serial# to model (copy) from => "),
            std::string::npos);
  EXPECT_NE(out.find("from => 1990000009 \r\nSerial# 1990000009 not found!\r\n"
                     "Serial# 1990000002\r\n \r\n000=002"),
            std::string::npos);
  EXPECT_NE(out.find("Serial# 1990000002\r\n \r\n000=001  016=001  032=001"), std::string::npos);
}

TEST_F(EditorSession, ChangeSerialNumber) {
  tree_.write("rmail.map", mapRecord(kA, 1) + mapRecord(kB, 2));
  // The refused change leaves nothing to save, so the Q after it is followed by no Y or N. A save
  // question at that point would take the next E as its answer.
  ScriptRun run = runScript(tree_.root(),
                            // the stored copy is renamed at once, with its
                            // stored entries, whatever the save answer
                            "E1990000001\rF\r5\rC\r1990000003\rQ\rN"
                            // onto another record's serial: refused
                            "E1990000003\rC\r1990000002\rQ\r"
                            // a new record is renamed in memory only
                            "E1990000007\r4\rC\r1990000008\rQ\rY"
                            "E1990000002\rC\r1\r\rQ");  // empty: back
  EXPECT_EQ(run.exitCode, 0);
  // The first record keeps its place and its stored 1, not the 5 that was filled in and then
  // declined. Serial 1990000007 never reaches the file, because that record had no stored copy
  // when it was renamed; it is appended under its new number.
  EXPECT_EQ(tree_.read("rmail.map"),
            mapRecord(1990000003u, 1) + mapRecord(kB, 2) + mapRecord(1990000008u, 4));
  const std::string& out = run.output;
  EXPECT_NE(out.find("New 10-digit Serial# => 1990000003 \r\nSerial# 1990000003\r\n"),
            std::string::npos);
  EXPECT_NE(out.find("New 10-digit Serial# => 1990000002 \r\n"
                     "Serial# 1990000002 is already in RMAIL.MAP!  Serial# not "
                     "changed.\r\nSerial# 1990000003\r\n"),
            std::string::npos);
  EXPECT_NE(out.find("Serial# => 1 \r\nSerial # must be 10 digits in length!\r\n"
                     "New 10-digit Serial# => "),
            std::string::npos);
}

TEST_F(EditorSession, ReplaceAndItsRanges) {
  tree_.write("rmail.map", mapRecord(kA, 1, {{0, 2}, {255, 2}}));
  // A second value out of range starts the command over at its first question, which is why 2 is
  // typed twice before the 9.
  ScriptRun run = runScript(tree_.root(),
                            "E1990000001\rR\r300\r"  // out of range: again
                            "2\r400\r"               // the second too
                            "2\r9\rQ\rY"
                            "E1990000001\rR\r\r"  // empty: back
                            "E1990000001\rR\r1\r\rQ");
  EXPECT_EQ(run.exitCode, 0);
  // Entries 0 and 255 lie on different screens and both change from 2 to 9, so the replacement
  // covers the whole record and not just the screen in view.
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(kA, 1, {{0, 9}, {255, 9}}));
  const std::string& out = run.output;
  EXPECT_NE(out.find("Replace All Occurences of which MsgBase (nnn) => 300 \r\n \r\n"
                     "Range is 0 to 255\r\nReplace All Occurences"),
            std::string::npos);
  EXPECT_NE(out.find("Enter MsgBase (nnn) to replace with => 400 \r\n \r\n"
                     "Range is 0 to 255\r\nReplace All"),
            std::string::npos);
  EXPECT_NE(out.find("with => 9 \r\n \r\nSerial# 1990000001\r\n \r\n000=009"), std::string::npos);
}

TEST_F(EditorSession, OtherAnswersRedrawAndShowBasesLists) {
  tree_.writeMsgBases({{1, "Local chat"}, {9, "Network echoes"}});
  tree_.write("rmail.map", mapRecord(kA, 1));
  ScriptRun run = runScript(tree_.root(), "E1990000001\rX\rS\rxQ\rQ");
  EXPECT_EQ(run.exitCode, 0);
  // Any other answer only redraws.
  EXPECT_NE(run.output.find("[Q]uit => X \r\n \r\nSerial# 1990000001\r\n"), std::string::npos);
  // Bases 2 to 8 have no name and are skipped. The x answers the key prompt and is not taken as an
  // editor command.
  EXPECT_NE(run.output.find("[Q]uit => S \r\n \r\nMsgBase 1: \"Local chat\"\r\n"
                            "MsgBase 9: \"Network echoes\"\r\n- - - - - - -   E N D   O F   "
                            "L I S T   - - - - - - -  Press Any Key...x \r\nSerial# 1990000001"),
            std::string::npos);
}

// One script that stops early; the message must be the very end of the output.
struct EndCase {
  const char* script;
  int exitCode;
  const char* message;
};

TEST_F(EditorSession, EndOfInputEndsTheRun) {
  tree_.write("rmail.map", mapRecord(kA, 1));
  tree_.write("ANCHOR.BRV", "1990000001(1) A\r\n");
  // The exit code is 1 when unsaved work is lost. A new record counts as unsaved once its default
  // is given, and a changed one still does while the save question waits for its answer.
  const EndCase cases[] = {
      {"", 0, "End of input: AREALINK ends.\r\n"},
      {"E", 0, "End of input: AREALINK ends.\r\n"},
      {"E1990000001\r", 0, "End of input: AREALINK ends.\r\n"},
      {"EA\r", 0, "End of input: AREALINK ends.\r\n"},
      {"E1990000005\r7\r", 1,
       "End of input: unsaved changes to Serial# 1990000005 dropped, AREALINK "
       "ends.\r\n"},
      {"E1990000001\rF\r3\rQ\r", 1,
       "End of input: unsaved changes to Serial# 1990000001 dropped, AREALINK "
       "ends.\r\n"},
  };
  for (const EndCase& c : cases) {
    ScriptRun run = runScript(tree_.root(), c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
    // The min keeps the unsigned subtraction from wrapping when the output is shorter than the
    // message; the whole output is then compared and shown.
    std::string end = run.output.substr(run.output.size() -
                                        std::min(run.output.size(), std::string(c.message).size()));
    EXPECT_EQ(end, c.message) << c.script;
  }
  // The cases share one directory, so this also shows that none of them altered the map for the
  // next.
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(kA, 1));
}

}  // namespace
}  // namespace brv::testing
