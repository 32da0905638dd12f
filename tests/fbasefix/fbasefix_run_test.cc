// The run as a whole: command line errors and their exit codes, the log and
// report headers, the base list.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

// Each test builds its own FbasefixTree, puts the system record, data files and base list on disk,
// runs fbasefix there as a child process, and then checks exit code, console output, log and data
// files. Everything the program is to see must be written before the run, and a changed
// tree.system field counts only after writeSystem(). Console text is mostly checked by substring
// through has(), so a test that cares about absence or order says so with its own check.
const char* const kSyntaxFirstLine = "\a Syntax:  FBASEFIX  [d:][path]brvsinit.n  -options\r\n";

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FbasefixRun, CommandLineErrorsStopWithExitCode1) {
  const struct {
    std::vector<std::string> arguments;
    std::string message;
    bool syntax;
  } cases[] = {
      {{}, kSyntaxFirstLine, true},
      {{"brvsinit.1"}, kSyntaxFirstLine, true},
      {{"brvsinit.1", "dc"},
       "\a Error - options parm does not start with a '-' character\r\n",
       true},
      {{"brvsinit.1", "-x"}, "\a Error - No options Specified!\r\n", true},
      {{"nosuch.1", "-d"}, "\a Error 2 opening \"nosuch.1\"\r\n", false},
      {{"C:\\BRV", "-d"}, "\a Error 5 opening \"C:\\BRV\"\r\n", false},
  };
  for (const auto& c : cases) {
    // A fresh tree for each case, so a log left behind by one run cannot decide the check on
    // FBASEFIX.LOG in the next.
    FbasefixTree tree;
    tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {});
    ProgramRun run = tree.fbasefix(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_TRUE(has(run.output, c.message)) << run.output;
    // Checks both directions: the syntax text must appear where the flag is true and must be
    // absent after the two open errors.
    EXPECT_EQ(has(run.output, kSyntaxFirstLine), c.syntax) << c.message;
    EXPECT_FALSE(exists(tree.c("BRV/PGM/FBASEFIX.LOG")));
  }
}

TEST(FbasefixRun, BannerComesFirst) {
  FbasefixTree tree;
  // The spelled-out vector type selects the overload that passes the arguments as they are; the
  // string overload would put brvsinit.1 in front.
  ProgramRun run = tree.fbasefix(std::vector<std::string>{});
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // the output starts with the banner.
  EXPECT_EQ(run.output.rfind("\033[2J\r\n FBASEFIX v9.00D2\r\n Brevant File Utility\r\n", 0), 0u);
}

TEST(FbasefixRun, VersionErrorNamesBothVersions) {
  FbasefixTree tree;
  tree.system.versionText = "9.00A1";
  // The constructor has already written brvsinit.1 with the matching version, so the changed field
  // needs this second write to reach the program.
  tree.writeSystem();
  ProgramRun run = tree.fbasefix("-d");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(has(run.output,
                  "Version Error: BRVSINIT data is for v9.00A1 - FBASEFIX.EXE is for v9.00D2\r\n"));
  EXPECT_FALSE(has(run.output, kSyntaxFirstLine));
}

TEST(FbasefixRun, HeadersFollowTheDateStyle) {
  const struct {
    char style;
    const char* pattern;
  } cases[] = {
      {'U', R"(FBASEFIX v9\.00D2 - (Log|Report) Generated on \d\d/\d\d/\d{4} at \d\d:\d\d:\d\d)"},
      {'u', R"(FBASEFIX v9\.00D2 - (Log|Report) Generated on \d\d/\d\d/\d{4} at \d\d:\d\d:\d\d)"},
      {'E', R"(FBASEFIX v9\.00D2 - (Log|Report) Generated on \d\d\.\d\d\.\d{4} at \d\d:\d\d:\d\d)"},
  };
  for (const auto& c : cases) {
    FbasefixTree tree;
    tree.system.dateStyle = c.style;
    tree.writeSystem();
    tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("X.TXT", 'A')});
    ProgramRun run = tree.fbasefix("-R");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& text : {tree.log(), tree.report()}) {
      std::string header = text.substr(0, text.find("\r\n"));
      // regex_match has to cover the whole header, so extra text before or after the pattern fails
      // too.
      EXPECT_TRUE(std::regex_match(header, std::regex(c.pattern))) << header;
      // Equality rather than a search: after the header comes only the rule line. The single
      // record adds no body line under -R, although X.TXT is not on disk.
      EXPECT_EQ(text.substr(header.size()), "\r\n" + std::string(62, '-') + "\r\n");
    }
    EXPECT_TRUE(
        has(run.output,
            " FILE Processing for \"C:\\BRV\\SES\\FILE.DAT\" Complete!\r\n 0 files updated.\r\n"));
  }
}

TEST(FbasefixRun, ErrorStopsOfTheRun) {
  const struct {
    const char* options;
    // An empty string means that nothing is put in the way and the records alone cause the stop.
    const char* directoryInTheWay;  // below C:, where a file is expected
    std::vector<FileRecord> records;
    std::string message;
  } cases[] = {
      {"-d", "BRV/PGM/FBASEFIX.LOG", {}, "\a Error 5 opening FBASEFIX.LOG\r\n"},
      {"-dr", "BRV/PGM/FBASEFIX.RPT", {}, "\a Error 5 opening FBASEFIX.RPT\r\n"},
      // A record of an extended base without filebase.brv to resolve it.
      {"-s",
       "",
       {FbasefixTree::record("A.TXT", 'A', 3)},
       "1 of 1\rError 2 opening \"C:\\BRV\\SES\\filebase.brv\"\r\n"},
  };
  for (const auto& c : cases) {
    FbasefixTree tree;
    tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), c.records);
    if (*c.directoryInTheWay != '\0')
      std::filesystem::create_directories(tree.c(c.directoryInTheWay));
    ProgramRun run = tree.fbasefix(c.options);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_TRUE(has(run.output, c.message)) << run.output;
    // The closing "Complete!" message of a data file must not appear, which shows that the run
    // stopped before finishing the first one.
    EXPECT_FALSE(has(run.output, "Complete!")) << c.message;
  }
}

FileBaseRecord base(const std::string& dataFile, uint16_t active) {
  return FbasefixTree::fileBase(dataFile, active);
}

// Base 0 is FILE.DAT of the session directory, and entry k - 1 of the list is base k. Of the six
// entries, base 2 repeats base 1 in lower case, base 3 is inactive, base 4 repeats base 0 and base
// 5 has no path. That leaves base 0, base 1 and the differently spelled base 6.
TEST(FbasefixRun, EachDataFileOnceInBaseOrder) {
  FbasefixTree tree;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("A.TXT", 'A')});
  tree.writeDataFile(tree.c("BRV/SES/EXT.DAT"), {FbasefixTree::record("B.TXT", 'A', 1)});
  // Three bytes on disk against a recorded size of 0 give the one expected log line. Looked up
  // through base 0, area A would be C:\FILES\A, which holds no B.TXT, and the line would be
  // missing.
  tree.writeFile(tree.c("FILES/B/B.TXT"), "bbb");
  // A short filebase.brv: bases past its end are inactive.
  tree.writeFileBases({base("C:\\BRV\\SES\\EXT.DAT", 1), base("c:\\brv\\ses\\ext.dat", 1),
                       base("C:\\BRV\\SES\\NONE.DAT", 0), base("C:\\BRV\\SES\\FILE.DAT", 1),
                       base("", 1), base("C:\\BRV\\..\\BRV\\SES\\FILE.DAT", 1)});
  ProgramRun run = tree.fbasefix("-s");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // sregex_iterator keeps a pointer to its regex, so the regex must be a named object that
  // outlives the loop.
  std::regex processing("Processing FILE DataBase \"([^\"]*)\"");
  std::vector<std::string> seen;
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), processing);
       it != std::sregex_iterator(); ++it) {
    seen.push_back((*it)[1]);
  }
  // The same file under another spelling is another data file.
  EXPECT_EQ(seen, (std::vector<std::string>{"C:\\BRV\\SES\\FILE.DAT", "C:\\BRV\\SES\\EXT.DAT",
                                            "C:\\BRV\\..\\BRV\\SES\\FILE.DAT"}));
  // The extended base's record resolves through its own area directory,
  // and its data file was checked once.
  EXPECT_EQ(
      bodyLines(tree.log()),
      std::vector<std::string>{"C:\\FILES\\B\\B.TXT size discrepancy (disk: 3, recorded: 0)"});
}

TEST(FbasefixRun, MissingDataFileStopsBeforeLaterBases) {
  // Missing in a directory, or on a drive that is not mapped: base 0 is
  // processed first either way.
  for (const char* gone : {"C:\\BRV\\SES\\GONE.DAT", "X:\\GONE.DAT"}) {
    FbasefixTree tree;
    tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {});
    // B.TXT exists in no area directory, so a -c pass that reached LATER.DAT would find a record
    // to mark.
    tree.writeDataFile(tree.c("BRV/SES/LATER.DAT"), {FbasefixTree::record("B.TXT", 'A', 2)});
    tree.writeFileBases({base(gone, 1), base("C:\\BRV\\SES\\LATER.DAT", 1)});
    ProgramRun run = tree.fbasefix("-c");
    EXPECT_EQ(run.exitCode, 1) << gone;
    EXPECT_TRUE(has(run.output, " FILE Processing for \"C:\\BRV\\SES\\FILE.DAT\" Complete!\r\n"))
        << run.output;
    EXPECT_TRUE(has(run.output, std::string("Processing FILE DataBase \"") + gone +
                                    "\"...\r\nFile \"" + gone + "\" Not Found.\r\n"))
        << run.output;
    EXPECT_FALSE(has(run.output, "LATER.DAT"));
    // A mark may clear the file name, so the name still being there shows that the record was left
    // alone.
    EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/LATER.DAT"))[0].fileName, "B.TXT");
  }
}

TEST(FbasefixRun, PartialRecordAtTheEndIsNeitherReadNorChanged) {
  FbasefixTree tree;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("GONE.TXT", 'A')});
  // One whole record of 180 bytes plus 7 bytes of tail makes 187 bytes, which must still count as
  // "1 of 1".
  std::string bytes = readWholeFile(tree.c("BRV/SES/FILE.DAT")) + "partial";
  tree.writeFile(tree.c("BRV/SES/FILE.DAT"), bytes);
  ProgramRun run = tree.fbasefix("-c");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(has(run.output, "1 of 1\r"));
  std::string after = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  // Marking GONE.TXT may alter bytes inside the first 180, but the file must neither grow nor lose
  // its tail.
  EXPECT_EQ(after.size(), bytes.size());
  EXPECT_EQ(after.substr(180), "partial");
}

}  // namespace
}  // namespace brv::testing
