// The printed report (P at the main menu): blocks of one and of several
// records, with and without the message base list, to files and devices.
#include <gtest/gtest.h>

#include <filesystem>

#include "hostdata/remote_mail_map.h"
#include "support/scratch_devices.h"
#include "tests/arealink/arealink_runner.h"
#include "tests/arealink/session_tree.h"

namespace brv::testing {
namespace {

// Builds half of the 256-entry table as 16 rows of 8 columns, with the base numbers running down
// the columns. For first = 0 the top row holds 000, 016 and so on to 112, and the last row ends
// with 127; first = 128 covers 128 to 255 in the same way.
std::string rows(const std::string& record, uint32_t first) {
  RemoteMailMap map;
  // The expected numbers are decoded from the very bytes the test writes to the map. decode gets
  // no length, so record must hold a whole map record.
  decode(reinterpret_cast<const uint8_t*>(record.data()), &map);
  std::string text;
  for (uint32_t row = first; row < first + 16; ++row) {
    for (uint32_t base = row; base < row + 128; base += 16) {
      char entry[32];
      std::snprintf(entry, sizeof entry, "%03u=%03u  ", base, map.localBase[base]);
      text += entry;
    }
    text += "\r\n";
  }
  return text;
}

// The report's text for one map record: its header, both halves of the table and a dashed rule.
// Tests join these in the order of the map.
std::string block(const std::string& record, const std::string& header) {
  return header + "\r\n\r\n" + rows(record, 0) + "\r\n\r\n" + rows(record, 128) + "\r\n\r\n" +
         std::string(41, '-') + "\r\n\r\n";
}

const char kReportEnd[] = "\r\n* * * END OF REPORT * * *\r\n";

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.writeMsgBases({{1, "Local chat"}, {2, "Network echoes"}});
    // The repeated "Hub" and the runs of blanks are there on purpose: the report's header is
    // expected to show only "the echoes".
    tree_.write("ANCHOR.BRV", "1990000001(1) Hub: Hub;  the   echoes\r\n");
  }
  SessionTree tree_;
  std::string baseList_ =
      "\r\n* * *  MsgBase List * * *\r\n\r\nMsgBase 1: \"Local chat\"\r\n"
      "MsgBase 2: \"Network echoes\"\r\n";
};

TEST_F(Report, OneRecordWithTheBaseList) {
  // Mapping the first and the last base tests both ends of the table: 000=007 stands at the top
  // left of the first half, 255=009 at the bottom right of the second.
  std::string record = mapRecord(1990000001u, 1, {{0, 7}, {255, 9}});
  tree_.write("rmail.map", record);
  ScriptRun run = runScript(tree_.root(), "Preport.txt\rQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Print to what device/filename => report.txt \r\n"), std::string::npos);
  EXPECT_EQ(tree_.read("report.txt"),
            block(record, "Serial# 1990000001  the echoes") + baseList_ + kReportEnd);
}

TEST_F(Report, SeveralRecordsReplaceAnOlderLongerReport) {
  std::string first = mapRecord(1990000002u, 2), second = mapRecord(1990000001u, 1),
              third = mapRecord(1990000003u, 3, {{128, 200}});
  tree_.write("rmail.map", first + second + third);
  // The older file is far longer than the new report, which stays under 8000 bytes, so a target
  // written over without being cut would still end in Zs.
  tree_.write("REPORT.TXT", std::string(100000, 'Z'));
  ScriptRun run = runScript(tree_.root(), "Preport.txt\rQ");  // any case finds it
  EXPECT_EQ(run.exitCode, 0);
  // The existing file is used under its own spelling; a second one in lower case must not appear
  // beside it.
  EXPECT_FALSE(tree_.exists("report.txt"));
  // Records come in map order, those without an anchor entry with the bare serial, and the base
  // list follows once after the last record.
  EXPECT_EQ(tree_.read("REPORT.TXT"),
            block(first, "Serial# 1990000002") + block(second, "Serial# 1990000001  the echoes") +
                block(third, "Serial# 1990000003") + baseList_ + kReportEnd);
}

TEST_F(Report, NothingToPrintLeavesTheTargetAlone) {
  tree_.write("old.txt", "an older report");
  // No rmail.map was written, so there are no records. The target must not be opened for writing
  // before that is known, or the older report would be lost.
  ScriptRun run = runScript(tree_.root(), "Pold.txt\rQ");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("old.txt \r\nNothing to print!\r\n"), std::string::npos);
  EXPECT_EQ(tree_.read("old.txt"), "an older report");
}

TEST_F(Report, DevicesAndUnopenableTargets) {
  tree_.write("rmail.map", mapRecord(1990000001u, 1));
  std::filesystem::create_directory(tree_.path("sub"));
  // Three targets in one run: both spellings of the null device take the report, and the directory
  // is refused.
  ScriptRun run = runScript(tree_.root(), "PNUL\rP/dev/null\rPsub\rQ");
  EXPECT_EQ(run.exitCode, 0);
  // Exactly one error shows that NUL and /dev/null were accepted and that only "sub" failed.
  EXPECT_EQ(countOf(run.output, "Error"), 1u);
  EXPECT_NE(run.output.find("sub \r\nError 5 opening \"sub\"\r\n"), std::string::npos);
  EXPECT_FALSE(tree_.exists("NUL"));
}

// `arealink <keys >run.log`, printing to CON, with a scratch /dev: the
// report lands in run.log after what was already written there, and
// nothing before it is cut.
TEST_F(Report, PrintToConKeepsWhatTheRunLogHolds) {
  tree_.write("rmail.map", mapRecord(1990000001u, 1));
  tree_.write("keys.txt", "PCON\rQ");
  std::string devices = tree_.path("dev");
  makeScratchDevices(devices);
  std::string before = deviceListing(devices);
  // With sh -c, the argument after the command text becomes $0, so the program's path reaches the
  // shell without being written into the command.
  RunResult run = runWithScratchDevices(
      devices, {"/bin/sh", "-c", "\"$0\" <keys.txt >run.log 2>&1", arealinkPath()}, tree_.root(),
      environmentWith({}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string log = tree_.read("run.log");
  // rfind with position 0 matches only at the very start, so this fails if the report had cut or
  // overwritten the first screen in the log.
  EXPECT_EQ(log.rfind("\033[2J\r\nAREALINK - Remote Mail MsgBase Mapping", 0), 0u) << log;
  EXPECT_NE(log.find(kReportEnd), std::string::npos) << log;
  // The device directory must look as it did before the run: printing to CON may neither add an
  // entry nor replace one.
  EXPECT_EQ(deviceListing(devices), before);
  EXPECT_TRUE(machineDevicesAreWhole());
}

// PRN and LPT1 name printers this machine does not have: the report goes
// nowhere and no file gets their name, while a Linux device path is
// written as it is.
TEST_F(Report, PrintersWithoutADeviceAreNoFile) {
  tree_.write("rmail.map", mapRecord(1990000001u, 1));
  // "Lpt1.txt" and "com2" check that neither an extension nor lower case turns a device name into
  // a file name.
  tree_.write("keys.txt", "PPRN\r PLpt1.txt\r Pcom2\r P/dev/lp0\rQ");
  std::string devices = tree_.path("dev");
  makeScratchDevices(devices);
  std::string before = deviceListing(devices);
  // Made after the listing was taken, so it has to be removed again before the two listings are
  // compared. Being a plain file, it lets the test read back what was printed to it.
  tree_.write("dev/lp0", "");
  RunResult run = runWithScratchDevices(
      devices, {"/bin/sh", "-c", "\"$0\" <keys.txt >run.log 2>&1", arealinkPath()}, tree_.root(),
      environmentWith({}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string log = tree_.read("run.log");
  for (const char* name : {"PRN", "Lpt1.txt", "com2"}) {
    // The error must name the target as it was typed, not in some standard spelling.
    EXPECT_NE(log.find("Error 2 opening \"" + std::string(name) + "\"\r\n"), std::string::npos)
        << name << log;
    EXPECT_FALSE(tree_.exists(name)) << name;
  }
  EXPECT_NE(tree_.read("dev/lp0").find(kReportEnd), std::string::npos) << log;
  std::filesystem::remove(tree_.path("dev/lp0"));
  EXPECT_EQ(deviceListing(devices), before);
  EXPECT_TRUE(machineDevicesAreWhole());
}

// msgbase.brv is required at start-up; one removed later is left out of
// the report, and the S listing says it is missing.
TEST_F(Report, WithoutMessageBases) {
  std::string record = mapRecord(1990000001u, 1);
  tree_.write("rmail.map", record);
  // A terminal is used because the file has to vanish between start-up and printing, and a script
  // would give no moment for that.
  ArealinkTerminal session(tree_.root());
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => ")) << session.output();
  // Before raw mode the terminal may turn Enter's CR into LF, so no key is typed until it is set.
  ASSERT_TRUE(session.awaitRawTerminal());
  std::filesystem::remove(tree_.path("msgbase.brv"));
  session.type("Preport.txt\r");
  ASSERT_TRUE(session.expect("Choice (C,E,P,Q) => ")) << session.output();
  // The report closes right after the record's block: without the bases the list is left out
  // together with its heading.
  EXPECT_EQ(tree_.read("report.txt"), block(record, "Serial# 1990000001  the echoes") + kReportEnd);
  session.type("E1990000001\rS\r");
  ASSERT_TRUE(session.expect("MSGBASE.BRV file not found\r\n")) << session.output();
  // The missing file must not end the editor, so its prompt has to come back before Q is typed.
  ASSERT_TRUE(session.expect("[Q]uit => ")) << session.output();
  // The first Q answers the editor's prompt, the second ends the program from the main menu.
  session.type("Q\rQ");
  EXPECT_EQ(session.wait(), 0);
}

}  // namespace
}  // namespace brv::testing
