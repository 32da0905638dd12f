// AREALINK when a save fails: RMAIL.MAP under a file size limit keeps its
// whole records, the failure is shown with its code, and the record's
// changes stay in the editor. A close of RMAIL.MAP that fails after a save
// ends the run with exit code 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"
#include "tests/faults/failing_calls.h"

namespace brv::testing {
namespace {

// The script run with every file it writes limited to `limit` bytes (the
// limit is this process's while the child starts, and the child's after).
ScriptRun runLimited(const std::string& dir, const std::string& script, rlim_t limit) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited{limit, saved.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  ScriptRun run = runScript(dir, script);
  setrlimit(RLIMIT_FSIZE, &saved);
  return run;
}

// RMAIL.MAP of 200 records, larger than the console output the limit
// also applies to (the script's output goes to a file).
TEST(ArealinkFaults, SaveCutByTheFileSizeLimitLeavesTheMapWhole) {
  SessionTree tree;
  tree.writeMsgBases({{1, "Local chat"}});
  constexpr int kRecords = 200;
  std::string map;
  for (int i = 0; i < kRecords; ++i) map += mapRecord(1990000001u + i, 1);
  struct Case {
    const char* what;
    const char* script;
    int cutRecord;  // the record the limit cuts after 100 bytes
  };
  const Case cases[] = {
      {"append",
       "E1990010009\r300\rQ\rY"
       "Q\rNQ",
       kRecords},
      {"rewrite",
       "E1990000200\rF\r9\rQ\rY"
       "Q\rNQ",
       kRecords - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tree.write("rmail.map", map);
    ScriptRun run = runLimited(tree.root(), c.script, c.cutRecord * RemoteMailMap::kSize + 100);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Error 112 writing \"rmail.map\"\r\n"), std::string::npos)
        << run.output;
    // Still in the editor with the changes: asked again, and not saved.
    EXPECT_EQ(countOf(run.output, "Save Changes (Y/N) => "), 2u) << run.output;
    EXPECT_TRUE(tree.read("rmail.map") == map);
  }
}

// The report of 200 records runs far past the limit; the console output
// of the session stays below it.
TEST(ArealinkFaults, ReportTheTargetDoesNotTakeEndsWithTheCode) {
  SessionTree tree;
  tree.writeMsgBases({{1, "Local chat"}});
  std::string map;
  for (int i = 0; i < 200; ++i) map += mapRecord(1990000001u + i, 1);
  tree.write("rmail.map", map);
  ScriptRun run = runLimited(tree.root(), "PREPORT.TXT\rQ", 20000);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Error 112 writing \"REPORT.TXT\"\r\n"), std::string::npos)
      << run.output;
  EXPECT_TRUE(tree.read("rmail.map") == map);
}

// A network volume may report a saved record's write only at the close: the
// run says so and ends with exit code 1 (after Q too); a map only read says
// nothing at its close.
TEST(ArealinkFaults, AMapWhoseCloseFailsAfterASaveEndsWithExitCode1) {
  struct Case {
    const char* what;
    const char* script;
    int exitCode;
  };
  const Case cases[] = {
      {"a record saved", "E1990010009\r300\rQ\rYQ", 1},
      {"a record saved, then the input ends", "E1990010009\r300\rQ\rY", 1},
      {"nothing saved", "E1990010009\r300\rQ\rNQ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionTree tree;
    tree.writeMsgBases({{1, "Local chat"}});
    const std::string map = mapRecord(1990000001u, 1);
    tree.write("rmail.map", map);
    ScriptRun run = runScript(tree.root(), c.script,
                              failingCalls("arealink", {"BRV_TEST_FAIL_CLOSE=/rmail.map"}));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    bool said = run.output.find("Error 31 writing \"rmail.map\"\r\n") != std::string::npos;
    EXPECT_EQ(said, c.exitCode != 0) << run.output;
    EXPECT_EQ(tree.read("rmail.map").size(), (c.exitCode != 0 ? 2 : 1) * RemoteMailMap::kSize);
  }
}

}  // namespace
}  // namespace brv::testing
