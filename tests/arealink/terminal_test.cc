// AREALINK on a pseudo-terminal: single keys, Backspace, cursor keys, Esc
// at a page prompt, colour, and the terminal put back at the end.
#include <gtest/gtest.h>

#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"

namespace brv::testing {
namespace {

std::string anchorOf(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "Remote " + std::to_string(i) + "\r\n";
  return text;
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.writeMsgBases({{1, "Local chat"}});
    tree_.write("ANCHOR.BRV", anchorOf(30));
  }
  SessionTree tree_;
};

TEST_F(Terminal, KeysEditingAndColour) {
  ArealinkTerminal session(tree_.root());
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => ")) << session.output();
  ASSERT_TRUE(session.awaitRawTerminal());

  // A single key answers without Enter.
  session.type("E");
  ASSERT_TRUE(session.expect("E \r\n \r\nEnter Serial#")) << session.output();
  ASSERT_TRUE(session.expect("create/edit => "));

  // Backspace (as the terminal sends it, 127) takes back a character;
  // cursor keys give nothing.
  session.type("199001000X\x7f\033[A\033[D1\r");
  ASSERT_TRUE(session.expect("199001000X\b \b1 \r\n")) << session.output();
  ASSERT_TRUE(session.expect("(0-255) => ")) << session.output();
  session.type("7\r");
  ASSERT_TRUE(session.expect("Serial# 1990010001\r\n \r\n000=007")) << session.output();
  ASSERT_TRUE(session.expect("[Q]uit => "));
  session.type("Q\r");
  ASSERT_TRUE(session.expect("Save Changes (Y/N) => "));
  session.type("Y");
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => ")) << session.output();
  EXPECT_EQ(tree_.read("rmail.map"), mapRecord(1990010001u, 7));

  // Esc at a page prompt ends the listing at once.
  session.type("EA\r");
  ASSERT_TRUE(
      session.expect("Remote 23\r\n- - - - - - -  PRESS ENTER TO CONTINUE, "
                     "ESC TO QUIT  - - - - - - -\r\n"))
      << session.output();
  session.type("\033");
  ASSERT_TRUE(session.expect("\033 \r\nEnter Serial#")) << session.output();
  session.type("\r");
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => "));

  // Colour on: the banner in bright white, the menu in yellow.
  session.type("C");
  ASSERT_TRUE(session.expect("C \r\n \r\n\033[2J\033[0m\033[1m\033[37;40m\r\nAREALINK"))
      << session.output();
  ASSERT_TRUE(session.expect("\033[0m\033[1m\033[33;40mC - Toggle Color On/Off"));
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => \033[0m\033[1m\033[37;40m"));
  session.type("C");
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => ")) << session.output();
  size_t colourOff = session.consumed();
  session.type("Q");
  ASSERT_TRUE(session.expect("Q \r\n \r\n"));
  EXPECT_EQ(session.wait(), 0);
  EXPECT_EQ(session.since(colourOff), "Q \r\n \r\n");  // no colour sent
  EXPECT_TRUE(session.terminalIsCooked());
}

TEST_F(Terminal, ColourOnAtTheEndSendsWhite) {
  ArealinkTerminal session(tree_.root());
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => "));
  ASSERT_TRUE(session.awaitRawTerminal());
  session.type("C");
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => \033[0m\033[1m\033[37;40m"));
  size_t before = session.consumed();
  session.type("Q");
  ASSERT_TRUE(session.expect("\033[0m\033[37;40m"));
  EXPECT_EQ(session.wait(), 0);
  EXPECT_EQ(session.since(before), "Q \r\n \r\n\033[0m\033[1m\033[33;40m\033[0m\033[37;40m");
  EXPECT_TRUE(session.terminalIsCooked());
}

TEST_F(Terminal, RestoredAfterSigterm) {
  ArealinkTerminal session(tree_.root());
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => "));
  ASSERT_TRUE(session.awaitRawTerminal());
  session.type("E");
  ASSERT_TRUE(session.expect("create/edit => "));
  session.signal(SIGTERM);
  EXPECT_EQ(session.wait(), 128 + SIGTERM);
  EXPECT_TRUE(session.terminalIsCooked());
}

}  // namespace
}  // namespace brv::testing
