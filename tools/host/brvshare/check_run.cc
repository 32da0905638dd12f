/*
 * Takes one machine through a check: it registers in a shared folder, waits for the other runs,
 * appends from several child processes, publishes its counts, waits for the others' counts and
 * then judges the common probe file. ProbeFolder is the meeting point, and waitFor polls it for
 * both meetings. appendAll turns the children's report lines into counts per process, which pass
 * through the folder into checkProbeFile. The exit code tells a bad verdict from runs that did not
 * meet and from a folder that could not be entered.
 */
#include "tools/host/brvshare/check_run.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/child_workers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/machine_name.h"
#include "platform/stop_signals.h"
#include "tools/host/brvshare/probe_appender.h"
#include "tools/host/brvshare/probe_check.h"
#include "tools/host/brvshare/probe_folder.h"

namespace brv::share {

namespace {

using Clock = std::chrono::steady_clock;

// The pause between two looks at the folder, and so roughly how late a run may notice that the
// others have come.
constexpr uint32_t kPollMs = 200;
// Counts may come this long after a run's own appends end.
constexpr uint32_t kCountsGraceSeconds = 60;
// A client's caches of sizes and pages (about a second by default) have
// run out by then, so every run reads the probe file as it stands.
constexpr uint32_t kSettleMs = 2000;

// Tests the condition before the clock, so a condition that comes true during the last sleep still
// counts, and a wait of 0 seconds still looks once. The wait can overrun its limit by about one
// poll.
bool waitFor(const std::function<bool()>& met, uint32_t seconds) {
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (!met()) {
    if (Clock::now() >= until) return false;
    sleepMilliseconds(kPollMs);
  }
  return true;
}

// The processes of this run; false after a message when one failed.
bool appendAll(const ProbeFolder& folder, const CheckSettings& s, std::vector<JobCounts>* jobs) {
  // One deadline is fixed before the processes start, so they all stop together however long each
  // took to begin. The time spent starting them comes out of the appending time.
  const auto until = Clock::now() + std::chrono::seconds(s.seconds);
  const std::string probe = folder.probeFile();
  const std::string run = folder.runName();
  std::vector<ChildOutcome> outcomes;
  // Runs in the child process, whose variables the parent does not see; the counts travel back as
  // a text line through the report handle, and the exit code tells whether that line was written.
  auto work = [&](int index, Handle report) {
    std::string line = reportLine(appendUntil(probe, run, static_cast<uint16_t>(index), until));
    uint32_t done = 0;
    return writeFile(report, line.data(), static_cast<uint32_t>(line.size()), &done) == rc::ok ? 0
                                                                                               : 1;
  };
  if (!runInChildren(static_cast<int>(s.jobs), work, &outcomes)) {
    std::fprintf(stderr, "brvshare: the appending processes could not be started\n");
    return false;
  }
  bool allWell = true;
  // The position in outcomes is the process number the child put in its records, so the counts
  // must be filed under the same number.
  for (size_t i = 0; i < outcomes.size(); ++i) {
    AppenderResult result;
    if (outcomes[i].exitCode != 0 ||
        !parseReport(outcomes[i].report, static_cast<uint16_t>(i), &result)) {
      std::fprintf(stderr, "brvshare: appending process %zu ended with code %d\n", i,
                   outcomes[i].exitCode);
      // Without a readable report no counts are filed for this process, so records it did append
      // will show up in the check as ones that no count names.
      allWell = false;
      continue;
    }
    if (result.error != rc::ok) {
      std::fprintf(stderr, "brvshare: appending process %zu stopped: error %u on \"%s\"\n", i,
                   result.error.code(), probe.c_str());
      allWell = false;
    }
    // A process that stopped on an error is still counted, because the records it appended before
    // that are in the probe file and must be accounted for.
    jobs->push_back(result.counts);
  }
  return allWell;
}

}  // namespace

int runCheck(const CheckSettings& s) {
  ProbeFolder folder(s.directory);
  Result entered = folder.enter(machineName(), processNumber());
  if (entered == rc::fileExists) {
    std::fprintf(stderr,
                 "brvshare: \"%s\" holds a check that has begun without this run, or one that "
                 "did not end; remove it when no check runs\n",
                 folder.path().c_str());
    return kExitCannotRun;
  }
  if (entered != rc::ok) {
    std::fprintf(stderr, "brvshare: error %u registering in \"%s\"\n", entered.code(),
                 folder.path().c_str());
    return kExitCannotRun;
  }
  // Until the runs have met, a stopped run must take its registration away, or the others would
  // count a machine that will not append.
  removeOnStopSignal(folder.path() + "/" + folder.runName() + ".run");
  std::printf("brvshare: run %s waits for %u machines in \"%s\"\n", folder.runName().c_str(),
              s.machines, folder.path().c_str());
  // Flushed because the wait may last a minute, and output sent to a pipe or file would otherwise
  // stay in the buffer.
  std::fflush(stdout);
  if (!waitFor([&] { return folder.registered() >= s.machines; }, s.meetSeconds)) {
    // Read before leave(), so the message gives the number as it stood when the wait ended.
    uint32_t came = folder.registered();
    folder.leave();
    std::fprintf(stderr, "brvshare: only %u of %u machines came\n", came, s.machines);
    return kExitNotMet;
  }
  removeOnStopSignal("");  // the others count on this run from now on
  std::printf("brvshare: %u machines came; %u processes append for %u s\n", folder.registered(),
              s.jobs, s.seconds);
  std::fflush(stdout);

  std::vector<JobCounts> jobs;
  // A failure here does not end the run: the other machines still wait for this one's counts. It
  // is remembered for the exit code.
  bool appendedWell = appendAll(folder, s, &jobs);
  uint32_t appended = 0, refused = 0;
  for (const JobCounts& job : jobs) {
    appended += job.appended;
    refused += job.refused;
  }
  std::printf("brvshare: this machine appended %u records (%.0f a second), %u appends refused\n",
              appended, static_cast<double>(appended) / s.seconds, refused);
  Result written = folder.writeCounts(jobs);
  // A failed write is reported and the run goes on, but `written` keeps the exit code from being
  // kExitKept.
  if (written != rc::ok) {
    std::fprintf(stderr, "brvshare: error %u writing the counts in \"%s\"\n", written.code(),
                 folder.path().c_str());
  }
  // Read again instead of using s.machines, since more runs than asked for may have registered and
  // their records are in the file too.
  uint32_t runs = folder.registered();
  // With 10 seconds of appending, the others get 70 seconds to deliver their counts.
  if (!waitFor([&] { return folder.counted() >= runs; }, s.seconds + kCountsGraceSeconds)) {
    std::fprintf(stderr, "brvshare: only %u of %u machines wrote their counts\n", folder.counted(),
                 runs);
    folder.finish();
    return kExitNotMet;
  }
  sleepMilliseconds(kSettleMs);
  AppendCounts counts;
  uint32_t refusedAll = 0;
  ProbeFindings findings;
  bool counted = folder.readCounts(&counts, &refusedAll);
  // With unreadable counts there is nothing to compare, so the probe file is not opened; the
  // branches below therefore test `counted` before `read`.
  Result read = counted ? checkProbeFile(folder.probeFile(), counts, &findings) : rc::ok;
  // Comes after both reads, because the last run to finish removes the folder with the counts and
  // the probe file.
  folder.finish();
  if (!counted) {
    std::fprintf(stderr, "brvshare: the counts in \"%s\" cannot be read\n", folder.path().c_str());
    return kExitLost;
  }
  if (read != rc::ok) {
    std::fprintf(stderr, "brvshare: error %u reading \"%s\"\n", read.code(),
                 folder.probeFile().c_str());
    return kExitLost;
  }
  std::printf("brvshare: %u machines, %u appends refused in all\n%s", runs, refusedAll,
              describeFindings(findings).c_str());
  // A clean file is not enough: this run's own processes and its counts must have gone well too.
  // Refused appends do not spoil the result, since they were tried again.
  return findings.clean() && appendedWell && written == rc::ok ? kExitKept : kExitLost;
}

}  // namespace brv::share
