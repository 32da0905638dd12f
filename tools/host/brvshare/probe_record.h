// The records brvshare appends to its probe file: 180 bytes, as long as a
// file base record, each saying which run and process wrote it and its
// sequence number, with a checksum, so that a lost, doubled, torn or zeroed
// record shows.
#pragma once

#include <cstdint>
#include <string>

namespace brv::share {

inline constexpr uint32_t kProbeRecordSize = 180;
inline constexpr size_t kRunNameWidth = 48;  // at most 47 characters

struct ProbeTag {
  std::string run;  // the run's registration name
  uint16_t job = 0;
  uint32_t sequence = 0;
};

// Fills all 180 bytes; byte 0 (the position byte) is left 0 for the append.
void encodeProbeRecord(const ProbeTag& tag, uint8_t* record);

enum class SlotKind { record, zeros, damaged };

// What slot `slot` of the probe file holds: a whole record of this tool in
// its slot (its position byte the slot's index mod 256; `*tag` is set), 180
// bytes of zeros, or anything else.
SlotKind decodeProbeRecord(const uint8_t* record, uint32_t slot, ProbeTag* tag);

}  // namespace brv::share
