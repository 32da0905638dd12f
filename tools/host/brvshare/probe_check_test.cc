// The verdict on a probe file, on the local disk: records appended with the
// suite's locked append and counted through the probe folder, then a loss,
// a doubled record, a slot of zeros, a damaged record and a torn end forged
// into the file.
#include "tools/host/brvshare/probe_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/record_append.h"
#include "platform/files.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"
#include "tools/host/brvshare/probe_folder.h"

namespace brv::share {
namespace {

using brv::testing::readWholeFile;
using brv::testing::ScratchDir;

constexpr uint32_t kPerJob = 40;

// Two runs of two processes each, kPerJob records a process, appended in
// turns; the folder holds both runs' counts.
class ProbeOnDisk {
 public:
  ProbeOnDisk() { make(); }

  void make() {
    for (const char* machine : {"first", "second"}) {
      ProbeFolder folder(scratch.path());
      ASSERT_EQ(folder.enter(machine, 7), rc::ok);
      runs.push_back(folder.runName());
      ASSERT_EQ(folder.writeCounts({{0, kPerJob, 0}, {1, kPerJob, 2}}), rc::ok);
    }
    Handle handle = kNoFile;
    ASSERT_EQ(openFile(probe(), sharedCreate, &handle), rc::ok);
    for (uint32_t n = 0; n < kPerJob; ++n) {
      for (const std::string& run : runs) {
        for (uint16_t job = 0; job < 2; ++job) {
          uint8_t record[kProbeRecordSize];
          encodeProbeRecord({run, job, n}, record);
          uint32_t written = 0;
          ASSERT_EQ(appendRecord(handle, record, kFileRecord, &written, {.appendMode = true}),
                    rc::ok);
        }
      }
    }
    ASSERT_EQ(closeFile(handle), rc::ok);
  }

  std::string probe() const { return ProbeFolder(scratch.path()).probeFile(); }

  ProbeFindings check() {
    ProbeFolder folder(scratch.path());
    AppendCounts counts;
    uint32_t refused = 0;
    EXPECT_TRUE(folder.readCounts(&counts, &refused));
    EXPECT_EQ(refused, 4u);
    ProbeFindings findings;
    EXPECT_EQ(checkProbeFile(probe(), counts, &findings), rc::ok);
    return findings;
  }

  // Rewrites the probe file's bytes through `forge`.
  void forge(const std::function<void(std::string*)>& change) {
    std::string bytes = readWholeFile(probe());
    change(&bytes);
    brv::testing::writeWholeFile(probe(), bytes);
  }

  ScratchDir scratch;
  std::vector<std::string> runs;
};

class ProbeCheckTest : public ::testing::Test, public ProbeOnDisk {};

constexpr size_t kSlot = kProbeRecordSize;

TEST_F(ProbeCheckTest, EveryRecordOnceIsClean) {
  ProbeFindings f = check();
  EXPECT_TRUE(f.clean()) << describeFindings(f);
  EXPECT_EQ(f.expected, 4 * kPerJob);
  EXPECT_EQ(f.slots, 4 * kPerJob);
  EXPECT_NE(describeFindings(f).find("every record is there once"), std::string::npos);
}

TEST_F(ProbeCheckTest, ForgedFaultsAreEachFoundAndCounted) {
  struct Case {
    const char* what;
    std::function<void(std::string*)> change;
    uint32_t ProbeFindings::*field;
    uint32_t count;
    uint32_t firstBad;  // UINT32_MAX: only records are missing
  };
  // Slot 5 overwritten by the record of slot 9 (its position byte set for
  // slot 5, as an appender that took the slot for a hole would write it).
  auto overwrite = [](std::string* b) {
    std::string copy = b->substr(9 * kSlot, kSlot);
    copy[0] = 5;
    b->replace(5 * kSlot, kSlot, copy);
  };
  const std::vector<Case> cases = {
      {"slot of zeros", [](std::string* b) { b->replace(3 * kSlot, kSlot, kSlot, '\0'); },
       &ProbeFindings::zeroSlots, 1, 3},
      {"overwritten record (one lost, one doubled)", overwrite, &ProbeFindings::doubled, 1, 9},
      {"damaged byte", [](std::string* b) { (*b)[7 * kSlot + 100] ^= 1; }, &ProbeFindings::damaged,
       1, 7},
      {"record out of its slot", [](std::string* b) { (*b)[2 * kSlot] = 77; },
       &ProbeFindings::damaged, 1, 2},
      {"torn end", [](std::string* b) { b->append(b->substr(0, 90)); }, &ProbeFindings::tornBytes,
       90, UINT32_MAX},
      {"record that no count names",
       [](std::string* b) {
         uint8_t record[kProbeRecordSize];
         encodeProbeRecord({"stranger-1", 0, 0}, record);
         record[0] = static_cast<uint8_t>(b->size() / kSlot);
         b->append(reinterpret_cast<const char*>(record), kSlot);
       },
       &ProbeFindings::unknown, 1, 4 * kPerJob},
      {"lost last record", [](std::string* b) { b->resize(b->size() - kSlot); },
       &ProbeFindings::lost, 1, UINT32_MAX},
  };
  for (const Case& c : cases) {
    ProbeOnDisk fresh;
    fresh.forge(c.change);
    ProbeFindings f = fresh.check();
    EXPECT_FALSE(f.clean()) << c.what;
    EXPECT_EQ(f.*c.field, c.count) << c.what << "\n" << describeFindings(f);
    EXPECT_EQ(f.firstBadSlot, c.firstBad) << c.what;
    EXPECT_NE(describeFindings(f).find("records were lost or damaged"), std::string::npos);
  }
}

TEST_F(ProbeCheckTest, LostRecordsAreCountedByTheRunThatAppendedThem) {
  // Slots 4 to 7 are the four processes' second records; the first run's
  // two become zeros.
  forge([](std::string* b) { b->replace(4 * kSlot, 2 * kSlot, 2 * kSlot, '\0'); });
  ProbeFindings f = check();
  EXPECT_EQ(f.lost, 2u);
  EXPECT_EQ(f.zeroSlots, 2u);
  ASSERT_EQ(f.lostByRun.size(), 1u);
  EXPECT_EQ(f.lostByRun[runs[0]], 2u);
  EXPECT_NE(describeFindings(f).find("2 of them appended by " + runs[0]), std::string::npos);
}

}  // namespace
}  // namespace brv::share
