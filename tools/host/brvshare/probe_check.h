// The verdict on a probe file: every record each process said it appended
// is there once and whole, and no slot holds zeros or anything else.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.h"
#include "tools/host/brvshare/probe_record.h"

namespace brv::share {

// Records appended, by run name and process number, as the counts say.
using AppendCounts = std::map<std::pair<std::string, uint16_t>, uint32_t>;

struct ProbeFindings {
  uint32_t slots = 0;                  // whole 180-byte slots in the file
  uint32_t tornBytes = 0;              // bytes after the last whole slot
  uint32_t expected = 0;               // records the counts promise
  uint32_t lost = 0;                   // promised and not there
  uint32_t doubled = 0;                // copies beyond the first
  uint32_t zeroSlots = 0;              // slots of zeros
  uint32_t damaged = 0;                // slots holding no whole record in its slot
  uint32_t unknown = 0;                // whole records that no count promises
  uint32_t firstBadSlot = UINT32_MAX;  // of zeros, damaged, doubled or unknown
  std::map<std::string, uint32_t> lostByRun;
  bool clean() const {
    return tornBytes == 0 && lost == 0 && doubled == 0 && zeroSlots == 0 && damaged == 0 &&
           unknown == 0;
  }
};

// Fed the probe file slot by slot, in order.
class ProbeCheck {
 public:
  explicit ProbeCheck(const AppendCounts& counts);
  void addSlot(const uint8_t* bytes);
  // The findings once every slot has been fed; `tornBytes` is what the file
  // holds beyond its last whole slot.
  ProbeFindings finish(uint32_t tornBytes);

 private:
  AppendCounts counts_;
  std::map<std::pair<std::string, uint16_t>, std::vector<uint8_t>> seen_;
  ProbeFindings findings_;
};

// Checks the probe file at `path` (a Linux path) against `counts`.
Result checkProbeFile(const std::string& path, const AppendCounts& counts, ProbeFindings* findings);

// The lines that tell a sysop what the check found.
std::string describeFindings(const ProbeFindings& findings);

}  // namespace brv::share
