/*
 * Compares the probe file with what the runs say they appended. checkProbeFile reads the file in
 * whole slots and feeds them in order to a ProbeCheck, which ticks off each promised record;
 * finish() then counts the records that were not ticked. describeFindings turns the totals into
 * text. The tallies overlap on purpose: a record overwritten by a copy of another is one lost and
 * one doubled.
 */
#include "tools/host/brvshare/probe_check.h"

#include <algorithm>

#include "platform/owned_file.h"

namespace brv::share {

ProbeCheck::ProbeCheck(const AppendCounts& counts) : counts_(counts) {
  for (const auto& [key, count] : counts_) {
    // One byte per promised record, indexed by sequence number: a count of 40 makes places 0 to
    // 39, all not yet seen.
    seen_[key].assign(count, 0);
    findings_.expected += count;
  }
}

void ProbeCheck::addSlot(const uint8_t* bytes) {
  // The slot number is the running total of calls, and decodeProbeRecord uses it to judge the
  // position, so a skipped slot would shift all later ones.
  const uint32_t slot = findings_.slots++;
  ProbeTag tag;
  SlotKind kind = decodeProbeRecord(bytes, slot, &tag);
  uint32_t* bad = nullptr;
  if (kind == SlotKind::zeros) {
    bad = &findings_.zeroSlots;
  } else if (kind == SlotKind::damaged) {
    bad = &findings_.damaged;
  } else if (auto it = seen_.find({tag.run, tag.job});
             it == seen_.end() || tag.sequence >= it->second.size()) {
    // Either the run and process have no count, or the sequence lies past it: with a count of 40,
    // sequence 40 is unknown.
    bad = &findings_.unknown;
  } else {
    uint8_t& copies = it->second[tag.sequence];
    if (copies > 0) bad = &findings_.doubled;
    // Stops at 255, because a byte that wrapped to 0 would make a record with many copies look
    // lost. Three copies of a record add 2 to doubled.
    if (copies < 255) ++copies;
  }
  if (bad == nullptr) return;
  ++*bad;
  findings_.firstBadSlot = std::min(findings_.firstBadSlot, slot);
}

// Works on a copy, so findings_ stays as addSlot left it. lostByRun sums over a run's processes
// and gets no entry for a run that lost nothing.
ProbeFindings ProbeCheck::finish(uint32_t tornBytes) {
  ProbeFindings findings = findings_;
  findings.tornBytes = tornBytes;
  for (const auto& [key, copies] : seen_) {
    uint32_t missing = 0;
    for (uint8_t seen : copies) missing += seen == 0;
    findings.lost += missing;
    if (missing > 0) findings.lostByRun[key.first] += missing;
  }
  return findings;
}

Result checkProbeFile(const std::string& path, const AppendCounts& counts,
                      ProbeFindings* findings) {
  OwnedFile file;
  Result result = file.open(path, readExisting);
  if (result != rc::ok) return result;
  uint32_t size = 0;
  result = fileSizeOf(file.get(), &size);
  ProbeCheck check(counts);
  // A multiple of the record size, so no record is split between two reads.
  std::vector<uint8_t> chunk(kProbeRecordSize * 1024);
  uint32_t offset = 0;
  while (result == rc::ok && size - offset >= kProbeRecordSize) {
    // Rounded down to whole slots: with 1000 bytes left, 5 slots or 900 bytes are read, and the
    // other 100 end up as the torn end.
    uint32_t want = std::min<uint32_t>(static_cast<uint32_t>(chunk.size()),
                                       (size - offset) / kProbeRecordSize * kProbeRecordSize);
    uint32_t done = 0;
    result = readFileAt(file.get(), offset, chunk.data(), want, &done);
    if (result == rc::ok && done != want) result = rc::generalFailure;  // the file shrank
    for (uint32_t at = 0; result == rc::ok && at < done; at += kProbeRecordSize)
      check.addSlot(chunk.data() + at);
    offset += done;
  }
  // *findings is filled only after a complete read; on an error the caller's value is untouched.
  if (result == rc::ok) *findings = check.finish(size - offset);
  return result;
}

std::string describeFindings(const ProbeFindings& f) {
  std::string text = "records promised by the counts: " + std::to_string(f.expected) +
                     "; slots in the probe file: " + std::to_string(f.slots) + "\n";
  auto line = [&](uint32_t count, const char* what) {
    if (count > 0) text += std::to_string(count) + " " + what + "\n";
  };
  line(f.lost, "records lost");
  for (const auto& [run, lost] : f.lostByRun)
    text += "  " + std::to_string(lost) + " of them appended by " + run + "\n";
  line(f.doubled, "records there twice or more (extra copies)");
  line(f.zeroSlots, "slots of zeros");
  line(f.damaged, "slots holding a damaged record or one out of its slot");
  line(f.unknown, "records that no count names");
  line(f.tornBytes, "bytes of a torn record at the end");
  // Lost records and a torn end have no slot to point at, so with those alone the line is left
  // out.
  if (f.firstBadSlot != UINT32_MAX)
    text += "the first slot in question: " + std::to_string(f.firstBadSlot) + "\n";
  text += f.clean() ? "every record is there once, whole, in its slot: the volume keeps records\n"
                    : "records were lost or damaged: this volume does not keep the suite's "
                      "appends (see brvshare(1) for the options it needs)\n";
  return text;
}

}  // namespace brv::share
