#include "tools/host/brvshare/probe_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv::share {

namespace {

// Layout after the position byte.
constexpr size_t kMagic = 1;  // "BRVSHARE"
constexpr size_t kRun = 9;
constexpr size_t kJob = kRun + kRunNameWidth;  // 57
constexpr size_t kSequence = kJob + 2;         // 59
constexpr size_t kFiller = kSequence + 4;      // 63
constexpr size_t kChecksum = kProbeRecordSize - 4;
constexpr char kMagicText[] = "BRVSHARE";

// FNV-1a over everything but the position byte and the checksum.
uint32_t checksumOf(const uint8_t* record) {
  uint32_t hash = 2166136261u;
  for (size_t i = 1; i < kChecksum; ++i) hash = (hash ^ record[i]) * 16777619u;
  return hash;
}

}  // namespace

void encodeProbeRecord(const ProbeTag& tag, uint8_t* record) {
  std::memset(record, 0, kProbeRecordSize);
  std::memcpy(record + kMagic, kMagicText, 8);
  putText(record + kRun, kRunNameWidth, tag.run);
  putU16(record + kJob, tag.job);
  putU32(record + kSequence, tag.sequence);
  // A pattern that differs from record to record, so that a slot read from
  // a stale page of another record fails its checksum.
  for (size_t i = kFiller; i < kChecksum; ++i)
    record[i] = static_cast<uint8_t>(tag.sequence * 31 + tag.job * 7 + i);
  putU32(record + kChecksum, checksumOf(record));
}

SlotKind decodeProbeRecord(const uint8_t* record, uint32_t slot, ProbeTag* tag) {
  bool zeros = true;
  for (size_t i = 0; i < kProbeRecordSize && zeros; ++i) zeros = record[i] == 0;
  if (zeros) return SlotKind::zeros;
  if (record[0] != slot % 256 || std::memcmp(record + kMagic, kMagicText, 8) != 0 ||
      getU32(record + kChecksum) != checksumOf(record)) {
    return SlotKind::damaged;
  }
  tag->run = getText(record + kRun, kRunNameWidth);
  tag->job = getU16(record + kJob);
  tag->sequence = getU32(record + kSequence);
  return SlotKind::record;
}

}  // namespace brv::share
