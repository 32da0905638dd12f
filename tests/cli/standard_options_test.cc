// --help and --version of every program and tool, and the syntax text that
// a wrong command line still gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "suite_version.h"
#include "support/program_run.h"

namespace brv::testing {
namespace {

const std::vector<std::string> kPrograms = {"reppost",  "fbasefix", "listload", "diskscan",
                                            "arealink", "brvhost",  "brvdump",  "brvshare",
                                            "qwkpack",  "cmd",      "pkzip2",   "pkunzip2"};

SplitRunResult runProgram(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {binDirectory() + "/" + program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runSplit(argv, ::testing::TempDir(), environmentWith({}));
}

TEST(StandardOptions, HelpIsUsageOnStandardOutput) {
  for (const std::string& program : kPrograms) {
    SplitRunResult run = runProgram(program, {"--help"});
    EXPECT_EQ(run.exitCode, 0) << program;
    EXPECT_EQ(run.output.rfind("Usage: " + program, 0), 0u) << program << ":\n" << run.output;
    EXPECT_NE(run.output.find("--version"), std::string::npos) << program;
    EXPECT_EQ(run.errors, "") << program;
  }
}

TEST(StandardOptions, VersionIsNameAndSuiteVersion) {
  for (const std::string& program : kPrograms) {
    SplitRunResult run = runProgram(program, {"--version"});
    EXPECT_EQ(run.exitCode, 0) << program;
    EXPECT_EQ(run.output, program + " (" + kSuiteName + ") " + kSuiteVersion + "\n");
    EXPECT_EQ(run.errors, "") << program;
  }
}

// A command line the program cannot take keeps its own answer and exit code.
TEST(StandardOptions, WrongCommandLineKeepsItsSyntaxText) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string text;  // in standard output and error together
    int exitCode = 1;
  };
  const std::vector<Case> cases = {
      {"reppost", {}, "Syntax:  REPPOST  brvsinit.x  ID  [bbsid]"},
      {"fbasefix", {"brvsinit.1"}, "Syntax:  FBASEFIX  [d:][path]brvsinit.n  -options"},
      {"listload", {}, "Syntax:  LISTLOAD  filespec"},
      {"diskscan", {}, "Syntax:  DISKSCAN  Drive"},
      {"brvhost", {}, "brvhost: no description given"},
      {"brvdump", {}, "brvdump: no file given"},
      {"brvshare", {}, "brvshare: the command is \"check\"", 3},
      {"brvshare", {"check", "/tmp", "0"}, "MACHINES must be a number from 1 to 64", 3},
      {"qwkpack", {"--helpful"}, "qwkpack: wrong command line"},
      // The stand-ins answer as the archivers they stand in for: 10.
      {"pkzip2", {}, "usage: pkzip2", 10},
      {"pkunzip2", {}, "usage: pkunzip2", 10},
  };
  for (const Case& c : cases) {
    SplitRunResult run = runProgram(c.program, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.program;
    EXPECT_NE((run.output + run.errors).find(c.text), std::string::npos)
        << c.program << ":\n"
        << run.output << run.errors;
    EXPECT_EQ(run.output.find("Usage: "), std::string::npos) << c.program;
  }
}

// Only the first argument asks: a listing file named --help stays a file name.
TEST(StandardOptions, LaterArgumentIsNoOption) {
  SplitRunResult run = runProgram("listload", {"list.txt", "--help"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("\"list.txt\" not found!"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace brv::testing
