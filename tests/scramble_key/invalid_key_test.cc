// A BRV_SCRAMBLE_KEY that is no key stops every program that reads
// msgbase.brv or filebase.brv records, with one message and exit code 1,
// before it touches a file: no record is read or written with a key the
// host does not use.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

namespace fs = std::filesystem;
using testing::runProgram;
using testing::ScratchDir;

constexpr char kMessage[] =
    "\a Error - BRV_SCRAMBLE_KEY is not a valid key (decimal 0-255 or "
    "0x00-0xFF)\r\n";

// One run of a program on the demo host, one that changes files when the
// key is good.
struct ProgramRun {
  const char* program;
  std::vector<std::string> args;
  const char* cwd;  // below the tree's root
};

const std::vector<ProgramRun>& programRuns() {
  static const std::vector<ProgramRun> runs = {
      {"reppost", {"C:\\BRV\\brvsinit.1", "1"}, "."},
      {"fbasefix", {"C:\\BRV\\brvsinit.1", "-s"}, "."},
      {"listload", {"LIST.TXT"}, "listing"},
      {"arealink", {}, "c/BRV/SES"},
      {"brvdump", {"C:\\BRV\\SES\\msgbase.brv", "C:\\BRV\\SES\\filebase.brv"}, "."},
  };
  return runs;
}

// Every file of the tree with its bytes and its last-write time.
using Snapshot = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

Snapshot snapshotOf(const std::string& root) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().string()] = {testing::readWholeFile(entry.path().string()),
                                    entry.last_write_time()};
  }
  return files;
}

// The files made, changed or removed between two snapshots, one a line.
std::string changedFiles(const Snapshot& before, const Snapshot& after) {
  std::string changed;
  for (const auto& [path, file] : after) {
    auto earlier = before.find(path);
    if (earlier == before.end() || earlier->second != file) changed += path + "\n";
  }
  for (const auto& [path, file] : before) {
    if (!after.contains(path)) changed += path + " (removed)\n";
  }
  return changed;
}

class InvalidScrambleKey : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string description = std::string(BRV_SOURCE_DIR) + "/tools/host/demo/host.txt";
    ASSERT_EQ(runProgram("brvhost", {"--root", tree.path(), description}, tree.path()).exitCode, 0);
    testing::writeWholeFile(tree.file("packet.txt"),
                            "bbs DEMOBBS\n"
                            "message from=\"JOHN Q PUBLIC\" to=ALL subject=Hello conf=1 <<TEXT\n"
                            "Hello.\nTEXT\n");
    ASSERT_EQ(runProgram("qwkpack", {"rep", tree.file("packet.txt"), "C:\\BRV\\PKT\\DEMOBBS.rep"},
                         tree.path(), environment())
                  .exitCode,
              0);
    fs::create_directories(tree.file("listing"));
    testing::writeWholeFile(tree.file("listing/LIST.TXT"),
                            "#INIT: C:\\BRV\\brvsinit.1\r\n#BASE: 1\r\n#AREA: a\r\n"
                            "#NAME: 1-12\r\n#SIZE: 14-22\r\n#DESC: A listing\r\n#CDROM: \r\n"
                            "NEW.TXT      123\r\n");
  }

  std::vector<std::string> environment(const std::string& key = "") {
    std::vector<std::string> env = {"BRV_DRIVE_C=" + tree.file("c"),
                                    "BRV_DRIVE_F=" + tree.file("cdrom"),
                                    "BRV_SHAREMEM=" + tree.file("shm"), "TZ=UTC"};
    if (!key.empty()) env.push_back("BRV_SCRAMBLE_KEY=" + key);
    return env;
  }

  testing::RunResult run(const ProgramRun& program, const std::string& key) {
    return runProgram(program.program, program.args, tree.file(program.cwd), environment(key));
  }

  ScratchDir tree;
};

TEST_F(InvalidScrambleKey, EveryProgramStopsBeforeItTouchesAFile) {
  const Snapshot before = snapshotOf(tree.path());
  for (const char* key : {"zz", "256", "0x100", "-1", "0x", "5A", "0x5A5"}) {
    for (const ProgramRun& program : programRuns()) {
      SCOPED_TRACE(std::string(program.program) + " with BRV_SCRAMBLE_KEY=" + key);
      testing::RunResult result = run(program, key);
      EXPECT_EQ(result.exitCode, 1) << result.output;
      EXPECT_NE(result.output.find(kMessage), std::string::npos) << result.output;
      EXPECT_EQ(changedFiles(before, snapshotOf(tree.path())), "");
    }
  }
}

// The same runs with a good key do change the tree, so the table above
// shows the stop and not runs that would have changed nothing anyway.
TEST_F(InvalidScrambleKey, TheSameRunsWithAGoodKeyChangeFiles) {
  for (const char* program : {"reppost", "fbasefix", "listload"}) {
    SCOPED_TRACE(program);
    const Snapshot before = snapshotOf(tree.path());
    for (const ProgramRun& each : programRuns()) {
      if (std::string(each.program) != program) continue;
      testing::RunResult result = run(each, "0x5A");
      EXPECT_EQ(result.exitCode, 0) << result.output;
      EXPECT_EQ(result.output.find("BRV_SCRAMBLE_KEY"), std::string::npos) << result.output;
    }
    EXPECT_NE(changedFiles(before, snapshotOf(tree.path())), "");
  }
}

}  // namespace
}  // namespace brv
