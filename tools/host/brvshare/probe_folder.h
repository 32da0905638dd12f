// The folder brvshare.probe/ in which the runs of one check meet: each run
// registers there ("<run>.run"), all append to "PROBE.DAT", each writes its
// counts ("<run>.count") and says when it has checked ("<run>.done"). The
// last run to finish removes the folder; nothing else is written in DIR.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"
#include "tools/host/brvshare/probe_check.h"

namespace brv::share {

inline constexpr char kProbeFolderName[] = "brvshare.probe";
inline constexpr char kProbeFileName[] = "PROBE.DAT";

// What one process of a run did.
struct JobCounts {
  uint16_t job = 0;
  uint32_t appended = 0;
  uint32_t refused = 0;
};

class ProbeFolder {
 public:
  // `directory` is a Linux path.
  explicit ProbeFolder(const std::string& directory);

  const std::string& path() const { return path_; }
  std::string probeFile() const { return path_ + "/" + kProbeFileName; }
  const std::string& runName() const { return run_; }

  // Makes the folder and the (empty) probe file when they are missing and
  // registers this run under a name no other run has. Refuses (80) a folder
  // whose appends have begun: an earlier check that did not end, or one that
  // began without this run.
  Result enter(const std::string& machine, long process);
  // Runs registered so far; runs whose counts (or whose end) are there.
  uint32_t registered() const;
  uint32_t counted() const;
  uint32_t finished() const;

  // Writes this run's counts whole (a new file renamed into place).
  Result writeCounts(const std::vector<JobCounts>& jobs) const;
  // Every run's counts; false when one cannot be read.
  bool readCounts(AppendCounts* counts, uint32_t* refused) const;

  // A run that gives up before any append takes its registration back, and
  // the folder with it when no other run is registered.
  void leave() const;
  // This run has checked; removes the folder when every registered run has
  // (else the last of them does).
  void finish() const;

 private:
  uint32_t countEnding(const char* ending) const;
  std::string fileOf(const char* ending) const { return path_ + "/" + run_ + ending; }

  std::string path_;
  std::string run_;
};

}  // namespace brv::share
