// Every exit code a program gives, each reached by a real run on a scratch
// host, is the code its manual page (EXIT STATUS) and its --help name, and
// each code those name is reached by some run here. A new exit code is one
// more row of kRows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/scratch_host.h"
#include "faults/failing_calls.h"
#include "support/program_run.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace {

// One run: the program, what happens, its arguments, the code it ends with.
// `host` adds description lines to the scratch host, `packet` is the input
// of `qwkpack rep` for the reply packet C:\BRV\PKT\TESTBBS.rep, `input` is
// standard input, `cwd` the directory below the scratch root and `settings`
// more of the environment (a fault library's, tests/faults).
struct Row {
  std::string program;
  std::string situation;
  std::vector<std::string> arguments;
  int code;
  std::string host = "";
  std::string packet = "";
  std::string input = "";
  std::string cwd = "";
  std::vector<std::string> settings = {};
};

const std::string kHost =
    std::string(kScratchSystem) +
    R"(msggroup 1 name="Chat" textdir=C:\BRV\MSG1 datafile=C:\BRV\MSG1\MSG.DAT bases=A
file C:\DL\A\README.TXT text="hello"
filerec 0 A README.TXT size=7 filedate=01/02/2026 filetime=12:00 added=01/02/2026 desc="Read me"
)" + kScratchQwkMap;

const char kListing[] = R"(file C:\LIST.TXT <<END
#INIT: C:\BRV\brvsinit.1
#BASE: 0
#AREA: A
#NAME: 1-12
#SIZE: 14-22
#DESC: From a listing
#CDROM:
NEW.TXT      100
END
)";

// A message of JOHN PUBLIC in conference `conf`, in a packet whose first
// block names `bbs`.
std::string packetTo(const std::string& conf, const std::string& bbs = "TESTBBS") {
  return "bbs TESTBBS header=" + bbs +
         "\nmessage from=\"JOHN PUBLIC\" to=ALL subject=Hi conf=" + conf + " <<END\nHello.\nEND\n";
}

// `count` messages of JOHN PUBLIC in conference 1.
std::string packetOf(int count) {
  std::string packet = "bbs TESTBBS header=TESTBBS\n";
  for (int n = 0; n < count; ++n) {
    packet += "message from=\"JOHN PUBLIC\" to=ALL subject=M" + std::to_string(n) +
              " conf=1 <<END\nHello " + std::to_string(n) + ".\nEND\n";
  }
  return packet;
}

const std::vector<Row> kRows = {
    {"reppost", "a packet imported", {"C:\\BRV\\brvsinit.1", "1"}, 0, "", packetTo("1")},
    {"reppost", "system record missing (reported)", {"C:\\NONE\\brvsinit.1", "1"}, 0},
    {"reppost", "packet missing (reported)", {"C:\\BRV\\brvsinit.1", "1"}, 0},
    {"reppost", "no arguments: the syntax text", {}, 1},
    {"reppost", "an ID that is not decimal digits", {"C:\\BRV\\brvsinit.1", "12x"}, 1},
    {"reppost", "a BBS ID override that is no BBS ID", {"C:\\BRV\\brvsinit.1", "0", "a/b"}, 1},
    {"reppost",
     "an override for a U caller",
     {"C:\\BRV\\brvsinit.1", "1", "OTHER"},
     1,
     "",
     packetTo("1")},
    {"reppost",
     "a packet of another BBS ID",
     {"C:\\BRV\\brvsinit.1", "1"},
     1,
     "",
     packetTo("1", "ELSEWHERE")},
    {"reppost",
     "a message that could not be stored (packet kept)",
     {"C:\\BRV\\brvsinit.1", "1"},
     1,
     "",
     packetTo("9")},
    {"reppost",
     "a packet that gives no message file (packet kept)",
     {"C:\\BRV\\brvsinit.1", "1"},
     1,
     "file C:\\BRV\\PKT\\TESTBBS.rep text=\"no archive\"\n"},
    {"reppost",
     "more messages than one run takes (packet kept)",
     {"C:\\BRV\\brvsinit.1", "1"},
     1,
     "",
     packetOf(301)},
    {"fbasefix", "a complete run", {"C:\\BRV\\brvsinit.1", "-cs"}, 0},
    {"fbasefix", "no option letter", {"C:\\BRV\\brvsinit.1", "-x"}, 1},
    {"fbasefix", "system record missing", {"C:\\NONE\\brvsinit.1", "-c"}, 1},
    {"listload", "a listing loaded", {"C:\\LIST.TXT"}, 0, kListing},
    {"listload", "listing missing", {"C:\\NONE.TXT"}, 1},
    {"listload", "a keyword missing", {"C:\\BRV\\SES\\QWK.MAP"}, 1},
    {"diskscan", "a drive listed", {"C"}, 0},
    {"diskscan", "an unmapped drive", {"Q"}, 1},
    {"arealink", "Q at the main menu", {}, 0, "", "", "Q", "c/BRV/SES"},
    {"arealink", "msgbase.brv missing", {}, 1, "", "", "Q"},
    {"arealink",
     "RMAIL.MAP's close fails after a save",
     {},
     1,
     "",
     "",
     "E1990010009\r300\rQ\rYQ",
     "c/BRV/SES",
     failingCalls("arealink", {"BRV_TEST_FAIL_CLOSE=/rmail.map"})},
    {"brvhost", "a description checked", {"--check", "host.txt"}, 0},
    {"brvhost", "a tree laid again with --replace", {"--replace", "host.txt"}, 0},
    {"brvhost", "a tree laid again: its files exist", {"host.txt"}, 1},
    {"brvhost",
     "an unknown directive",
     {"--check", "c/BAD.TXT"},
     1,
     "file C:\\BAD.TXT text=\"nonsense here\"\n"},
    {"brvdump", "a file shown", {"C:\\BRV\\SES\\USER.DAT"}, 0},
    {"brvdump", "a file missing", {"C:\\BRV\\SES\\NONE.DAT"}, 1},
    {"brvshare",
     "one machine whose records are all kept",
     {"check", "C:\\DL", "1", "1", "--jobs", "2"},
     0},
    {"brvshare",
     "counts of a machine whose records are not there",
     {"check", "C:\\DL", "1", "1", "--jobs", "1"},
     1,
     "file C:\\DL\\brvshare.probe\\gone-1.count text=\"0 5 0\"\n"},
    {"brvshare", "the other machine never came", {"check", "C:\\DL", "2", "1"}, 2},
    {"brvshare", "a wrong command line", {"check", "C:\\DL"}, 3},
    {"qwkpack", "a packet listed", {"list", "C:\\BRV\\PKT\\TESTBBS.rep"}, 0, "", packetTo("1")},
    {"qwkpack", "a wrong command line", {"pack"}, 1},
};

// The codes written as *N* in the EXIT STATUS section of a page source.
std::set<int> codesOfPage(const std::string& program) {
  std::string source = readWholeFile(std::string(BRV_SOURCE_DIR) + "/man/" + program + ".1.scd");
  size_t start = source.find("\n# EXIT STATUS\n");
  if (start == std::string::npos) return {};
  size_t end = source.find("\n# ", start + 1);
  std::string part = source.substr(start, end - start);
  static const std::regex code(R"(\*(\d+)\*)");
  std::set<int> codes;
  for (std::sregex_iterator it(part.begin(), part.end(), code), last; it != last; ++it)
    codes.insert(std::stoi((*it)[1]));
  return codes;
}

// The numbers of the --help paragraph that begins "Exit code".
std::set<int> codesOfHelp(const std::string& program) {
  SplitRunResult help =
      runSplit({programPath(program), "--help"}, ::testing::TempDir(), environmentWith({}));
  size_t start = help.output.find("Exit code");
  if (start == std::string::npos) return {};
  size_t end = help.output.find("\n\n", start);
  std::string part = help.output.substr(start, end - start);
  static const std::regex number(R"(\b(\d+)\b)");
  std::set<int> codes;
  for (std::sregex_iterator it(part.begin(), part.end(), number), last; it != last; ++it)
    codes.insert(std::stoi((*it)[1]));
  return codes;
}

// Runs one row on a fresh scratch host laid out by brvhost.
SplitRunResult runRow(const Row& row) {
  ScratchHost host(kHost + row.host);
  if (!host.laid()) return {-1, "", "brvhost: " + host.errors()};
  if (!row.packet.empty()) {
    SplitRunResult packed =
        host.run("qwkpack", {"rep", "-", "C:\\BRV\\PKT\\TESTBBS.rep"}, row.packet);
    if (packed.exitCode != 0) return {-1, packed.output, "qwkpack: " + packed.errors};
  }
  return host.run(row.program, row.arguments, row.input, row.cwd, row.settings);
}

TEST(ExitCodes, EveryRunEndsWithItsCode) {
  for (const Row& row : kRows) {
    SplitRunResult run = runRow(row);
    EXPECT_EQ(run.exitCode, row.code) << row.program << ": " << row.situation << "\n"
                                      << run.output << run.errors;
  }
}

TEST(ExitCodes, PageAndHelpNameExactlyTheCodesGiven) {
  std::map<std::string, std::set<int>> given;
  for (const Row& row : kRows) given[row.program].insert(row.code);
  for (const auto& [program, codes] : given) {
    EXPECT_EQ(codesOfPage(program), codes) << program << "'s EXIT STATUS";
    EXPECT_EQ(codesOfHelp(program), codes) << program << " --help";
  }
}

// Each program with a manual page has its rows.
TEST(ExitCodes, EveryPagedProgramHasRows) {
  std::set<std::string> withRows;
  for (const Row& row : kRows) withRows.insert(row.program);
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(BRV_SOURCE_DIR) + "/man")) {
    std::string name = entry.path().filename().string();
    if (name.size() > 6 && name.ends_with(".1.scd")) {
      EXPECT_TRUE(withRows.count(name.substr(0, name.size() - 6))) << name;
    }
  }
}

}  // namespace
}  // namespace brv::testing
