// BRV_NOSCREEN=1 leaves out the self-overwriting counters and the screen
// clear, and nothing else: each program's output is the same run's output
// without them, byte for byte, and a setting other than 1 changes nothing.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/scratch_host.h"
#include "support/whole_files.h"

namespace brv::testing {

namespace {

const std::string kHost = std::string(kScratchSystem) + kScratchQwkMap +
                          R"(file C:\DL\A\NEW.TXT text="new" date=2026-01-03 time=12:00
file C:\DL\A\OLD.TXT text="old" date=2020-01-03 time=12:00
file C:\DL\A\MID.TXT text="mid" date=2023-01-03 time=12:00
filerec 0 A NEW.TXT size=9 filedate=01/03/2026 filetime=12:00 added=01/03/2026 desc="New"
filerec 0 A OLD.TXT size=9 filedate=01/03/2020 filetime=12:00 added=01/03/2020 desc="Old"
filerec 0 A MID.TXT size=9 filedate=01/03/2023 filetime=12:00 added=01/03/2023 desc="Mid"
filerec 0 A GONE.TXT size=9 filedate=01/03/2021 filetime=12:00 added=01/03/2021 desc="Gone"
file C:\LIST.TXT <<END
#INIT: C:\BRV\brvsinit.1
#BASE: 0
#AREA: A
#NAME: 1-12
#SIZE: 14-22
#DESC: From a listing
#CDROM:
ONE.TXT      100
TWO.TXT      200
END
)";

// Two messages stored and one that cannot be, so that the run keeps its
// log (ID1.LOG) for the comparison.
const char kPacket[] = R"(bbs TESTBBS
message from="JOHN PUBLIC" to=ALL subject=One conf=1 <<END
First.
END
message from="JOHN PUBLIC" to=ALL subject=Two conf=1 <<END
Second.
END
message from="JOHN PUBLIC" to=ALL subject=Three conf=9 <<END
Third.
END
)";

struct Program {
  std::string name;
  std::vector<std::string> arguments;
  std::regex screenOnly;  // the bytes BRV_NOSCREEN=1 leaves out
  std::string kept = "";  // a file of the run that stays the same, below C:
};

const std::vector<Program> kPrograms = {
    // The record counter, the sort's countdown and the screen clear.
    {"fbasefix",
     {"C:\\BRV\\brvsinit.1", "-csa"},
     std::regex("\\d+ of \\d+\r|\\d+      \r|\x1b\\[2J")},
    {"listload", {"C:\\LIST.TXT"}, std::regex("Line \\d+\r")},
    {"reppost", {"C:\\BRV\\brvsinit.1", "1"}, std::regex("\\d+      \r"), "BRV/PKT/ID1.LOG"},
};

struct Outcome {
  SplitRunResult run;
  std::string kept;
};

Outcome runOnFreshHost(const Program& program, const std::vector<std::string>& settings) {
  ScratchHost host(kHost);
  EXPECT_TRUE(host.laid()) << host.errors();
  if (program.name == "reppost") {
    SplitRunResult packed = host.run("qwkpack", {"rep", "-", "C:\\BRV\\PKT\\TESTBBS.rep"}, kPacket);
    EXPECT_EQ(packed.exitCode, 0) << packed.errors;
  }
  Outcome outcome{host.run(program.name, program.arguments, "", "", settings), ""};
  if (!program.kept.empty()) outcome.kept = readWholeFile(host.onC(program.kept));
  return outcome;
}

TEST(NoScreen, LeavesOutOnlyCountersAndScreenClear) {
  for (const Program& program : kPrograms) {
    Outcome shown = runOnFreshHost(program, {});
    Outcome quiet = runOnFreshHost(program, {"BRV_NOSCREEN=1"});
    std::string stripped = std::regex_replace(shown.run.output, program.screenOnly, "");
    EXPECT_NE(stripped, shown.run.output) << program.name << ": no counter on a screen";
    EXPECT_EQ(quiet.run.output, stripped) << program.name;
    EXPECT_FALSE(std::regex_search(quiet.run.output, std::regex("\r[^\n]|\r$")))
        << program.name << ": a line that overwrites itself";
    EXPECT_EQ(quiet.run.errors, shown.run.errors) << program.name;
    EXPECT_EQ(quiet.run.exitCode, shown.run.exitCode) << program.name;
    EXPECT_EQ(quiet.kept, shown.kept) << program.name << ": " << program.kept;
    if (!program.kept.empty()) {
      EXPECT_TRUE(std::regex_search(quiet.kept, program.screenOnly)) << "the log keeps them";
    }
  }
}

// Only 1 asks for it: any other value prints every byte as without it.
TEST(NoScreen, OtherValuesChangeNothing) {
  for (const Program& program : kPrograms) {
    Outcome shown = runOnFreshHost(program, {});
    for (const char* value : {"BRV_NOSCREEN=0", "BRV_NOSCREEN=", "BRV_NOSCREEN=yes"}) {
      Outcome other = runOnFreshHost(program, {value});
      EXPECT_EQ(other.run.output, shown.run.output) << program.name << " " << value;
      EXPECT_EQ(other.run.errors, shown.run.errors) << program.name << " " << value;
    }
  }
}

}  // namespace
}  // namespace brv::testing
