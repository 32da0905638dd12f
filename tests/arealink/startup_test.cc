// Start-up checks, the colour switch and the exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"

namespace brv::testing {
namespace {

// Starts AREALINK in directories with missing, damaged or complete files and checks the exit code,
// the closing message and the escape codes sent. The message bases are checked first, then the map
// file, and the menu appears only when both pass.
const char kBanner[] =
    "\033[2J\r\nAREALINK - Remote Mail MsgBase Mapping Facility version 1.00C\r\n\r\n";

TEST(Startup, ExtendedMessageBasesAreRequired) {
  SessionTree tree;
  ScriptRun run = runScript(tree.root(), "Q");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, std::string(kBanner) +
                            "Error: \"Extended MsgBase\" Required!\r\n"
                            "       If you HAVE the Extended MsgBase installed, make sure you\r\n"
                            "       are in your SESSION DIRectory!\r\n \r\n");
  // The run stops before it gets as far as creating a map.
  EXPECT_FALSE(tree.exists("rmail.map"));
}

// `what` picks the set-up in the loop and labels failures.
struct MapCase {
  const char* what;
  int exitCode;
  const char* message;
};

TEST(Startup, MapFileChecks) {
  const MapCase cases[] = {
      {"size 261", 1, "Error: FileSize of \"rmail.map\" not a multiple of 260\r\n"},
      {"directory", 1, "Error 5 creating \"rmail.map\"\r\n"},
      {"size 0", 0, "Choice (C,E,P,Q) => Q \r\n \r\n"},
  };
  for (const MapCase& c : cases) {
    SessionTree tree;
    tree.writeMsgBases({});
    // Empty and in lower case, yet enough to prevent the warning about a missing file.
    tree.write("anchor.brv", "");
    if (std::string(c.what) == "size 261") tree.write("RMAIL.MAP", std::string(261, 'x'));
    if (std::string(c.what) == "size 0") tree.write("RMAIL.MAP", "");
    if (std::string(c.what) == "directory")
      std::filesystem::create_directory(tree.path("RMAIL.MAP"));
    ScriptRun run = runScript(tree.root(), "Q");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    std::string message(c.message);
    // Stops the test before the subtraction below could wrap on output that is too short.
    ASSERT_GE(run.output.size(), message.size()) << c.what;
    EXPECT_EQ(run.output.substr(run.output.size() - message.size()), message) << c.what;
    EXPECT_EQ(countOf(run.output, "ANCHOR.BRV file not found"), 0u) << c.what;
  }
}

TEST(Startup, ColourSwitchSendsTheAttributes) {
  SessionTree tree;
  tree.writeMsgBases({});
  tree.write("rmail.map", mapRecord(1990000001u, 1));
  ScriptRun off = runScript(tree.root(), "E1990000001\r0\r7\rQ\rNQ");
  EXPECT_EQ(off.exitCode, 0);
  // Equal counts mean that each escape sequence is a screen clear, so no colour was sent.
  EXPECT_EQ(countOf(off.output, "\033["), countOf(off.output, "\033[2J"));

  // The first C turns colour on; the two before the last Q turn it off and on again, so the run
  // ends with colour on.
  ScriptRun on = runScript(tree.root(), "CE1990000001\r0\r7\rQ\rNCCQ");
  EXPECT_EQ(on.exitCode, 0);
  const std::string bright = "\033[0m\033[1m";
  const std::string yellow = bright + "\033[33;40m", white = bright + "\033[37;40m";
  // The menu in yellow, the typing in bright white, yellow after it.
  EXPECT_NE(on.output.find("Choice (C,E,P,Q) => " + white + "E \r\n \r\n" + yellow),
            std::string::npos);
  EXPECT_NE(on.output.find("\033[2J" + white + "\r\nAREALINK"), std::string::npos);
  // The edit screen: green header and prompts, cyan rows, cleared on
  // every redraw while the colour is on.
  EXPECT_NE(on.output.find("\033[2J" + bright + "\033[32;40mSerial# 1990000001\r\n \r\n" + bright +
                           "\033[36;40m000=001"),
            std::string::npos);
  // One for opening the record and one for the redraw after entry 0 becomes 7.
  EXPECT_EQ(countOf(on.output, "\033[2J" + bright + "\033[32;40mSerial#"), 2u);
  // Q with the colour on ends with plain white.
  std::string end = "Q \r\n \r\n" + yellow + "\033[0m\033[37;40m";
  EXPECT_EQ(on.output.substr(on.output.size() - end.size()), end);
}

}  // namespace
}  // namespace brv::testing
