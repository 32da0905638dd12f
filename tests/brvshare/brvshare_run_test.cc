// brvshare check on the local disk, as two machines would run it: the runs
// meet, append, agree, and leave nothing behind; a run alone gives up; an
// earlier check's folder is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/spawned.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace {

// Lists one level only, by bare name and in no set order, so callers compare against an empty list
// or a single name. A missing directory throws.
std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

// Starts one run and returns while it is still going. `machines` is how many runs must meet, "1"
// the seconds of appending and 2 the processes per run. Output goes beside the volume, not into
// it, so it never counts among the volume's entries; runs side by side need different `out` names.
Spawned startCheck(const ScratchDir& dir, const std::string& machines, const std::string& out) {
  return spawn(
      {binDirectory() + "/brvshare", "check", dir.file("volume"), machines, "1", "--jobs", "2"},
      dir.path(), {}, dir.file(out));
}

TEST(BrvshareRun, TwoRunsMeetKeepEveryRecordAndLeaveNothing) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.file("volume"));
  // Both must be started before either is waited for, since each needs the other to appear.
  Spawned first = startCheck(dir, "2", "first.out");
  Spawned second = startCheck(dir, "2", "second.out");
  for (const Spawned* run : {&first, &second}) {
    ASSERT_EQ(waitFor(*run), 0) << outputOf(*run);
    std::string out = outputOf(*run);
    EXPECT_NE(out.find("2 machines came; 2 processes append for 1 s"), std::string::npos) << out;
    EXPECT_NE(out.find("every record is there once, whole, in its slot"), std::string::npos) << out;
  }
  // Looked at only after both runs have ended, as either may still be using the shared folder
  // before that.
  EXPECT_EQ(entriesOf(dir.file("volume")), std::vector<std::string>{});
}

TEST(BrvshareRun, AnEarlierChecksFolderIsLeftAlone) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.file("volume/brvshare.probe"));
  writeWholeFile(dir.file("volume/brvshare.probe/PROBE.DAT"), std::string(180, 'x'));
  // With one machine expected there is no partner to wait for, so exit code 3 comes from the
  // folder already there.
  Spawned run = startCheck(dir, "1", "run.out");
  EXPECT_EQ(waitFor(run), 3);
  EXPECT_NE(outputOf(run).find("remove it when no check runs"), std::string::npos) << outputOf(run);
  EXPECT_EQ(entriesOf(dir.file("volume/brvshare.probe")), std::vector<std::string>{"PROBE.DAT"});
}

TEST(BrvshareRun, ARunAloneGivesUpAfterAMinuteAndTakesItsFolderBack) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.file("volume"));
  // Two machines are expected but only one is started, so the test lasts as long as the program
  // waits.
  Spawned run = startCheck(dir, "2", "run.out");
  EXPECT_EQ(waitFor(run), 2);
  EXPECT_NE(outputOf(run).find("brvshare: only 1 of 2 machines came"), std::string::npos)
      << outputOf(run);
  EXPECT_EQ(entriesOf(dir.file("volume")), std::vector<std::string>{});
}

}  // namespace
}  // namespace brv::testing
