/*
 * Compares two dumped files record by record and gives the differences as text. recordDiff pairs
 * the records by number; changedFields then compares the fields of a pair and after that the raw
 * bytes, so that a change no field shows is still reported. Both files must have been decoded as
 * the same kind, since fields are paired by their position in the list.
 */
#include "tools/host/brvdump/record_diff.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace brv::dump {
namespace {

// All value members can be compared whatever the kind, because those a kind does not use keep
// their defaults and are equal. Name and place do not count.
bool sameValue(const Field& a, const Field& b) {
  return a.kind == b.kind && a.number == b.number && a.text == b.text && a.numbers == b.numbers &&
         a.lines == b.lines;
}

std::string heading(const ShownRecord& record, const std::string& remark) {
  return "\n" + record.label + " " + std::to_string(record.number) + " (offset " +
         std::to_string(record.offset) + ")" + remark + "\n";
}

// "  name: old -> new"; a lines field shows both texts, one under the other.
std::string changedField(const Field& before, const Field& after) {
  if (before.kind == Field::Kind::lines)
    return "  " + before.name + " was:" + fieldValueText(before) + "\n  " + after.name +
           " now:" + fieldValueText(after) + "\n";
  return "  " + before.name + ":" + fieldValueText(before) + " ->" + fieldValueText(after) + "\n";
}

std::string hexBytes(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", bytes[i]);
    text += hex;
  }
  return text;
}

// "  byte 4: 00 -> 07", "  bytes 17-18: 00 00 -> 01 02": a run of bytes that
// differ where no changed field shows them.
std::string changedBytes(const std::vector<uint8_t>& old, const std::vector<uint8_t>& now,
                         size_t from, size_t to) {
  // to is one past the last byte, so 17 and 19 give "bytes 17-18".
  std::string where = to - from == 1
                          ? "byte " + std::to_string(from)
                          : "bytes " + std::to_string(from) + "-" + std::to_string(to - 1);
  return "  " + where + ":" + hexBytes(old, from, to) + " ->" + hexBytes(now, from, to) + "\n";
}

// The changed fields of a record in both files, then the bytes that differ
// where no changed field lies (reserved ranges, what follows a text's NUL);
// empty when nothing changed. When a changed field's place is not known,
// no byte can be told apart from it and only the fields are shown.
std::string changedFields(const ShownRecord& before, const ShownRecord& after) {
  const std::vector<Field>& old = before.fields.fields();
  const std::vector<Field>& now = after.fields.fields();
  const std::vector<uint8_t>& oldBytes = before.bytes;
  const std::vector<uint8_t>& newBytes = after.bytes;
  // Marks the bytes that lie in a changed field already written, so that the byte pass below does
  // not report them again.
  std::vector<bool> shown(newBytes.size(), false);
  // Both sides are read at the same positions further down, so records of different sizes get no
  // byte comparison.
  bool placesKnown = oldBytes.size() == newBytes.size();
  std::string text;
  for (size_t i = 0; i < std::min(old.size(), now.size()); ++i) {
    if (sameValue(old[i], now[i])) continue;
    text += changedField(old[i], now[i]);
    if (now[i].width == 0) placesKnown = false;
    // The bound on shown.size() keeps the marks inside the vector, also for a record that was kept
    // without its bytes.
    for (size_t at = now[i].offset; at < now[i].offset + now[i].width && at < shown.size(); ++at)
      shown[at] = true;
  }
  if (!placesKnown) return text;
  for (size_t at = 0; at < newBytes.size();) {
    if (shown[at] || oldBytes[at] == newBytes[at]) {
      ++at;
      continue;
    }
    // Byte at is known to differ, so the run starts with it and grows until a byte is equal or
    // already shown. If bytes 10, 11 and 13 differ, the result is one line for 10-11 and another
    // for 13.
    size_t end = at + 1;
    while (end < newBytes.size() && !shown[end] && oldBytes[end] != newBytes[end]) ++end;
    text += changedBytes(oldBytes, newBytes, at, end);
    at = end;
  }
  return text;
}

std::string wholeRecord(const ShownRecord& record) {
  std::string text;
  for (const Field& f : record.fields.fields())
    text += "  " + f.name + ":" + fieldValueText(f) + "\n";
  return text;
}

std::map<uint64_t, const ShownRecord*> byNumber(const DumpOutput& out) {
  std::map<uint64_t, const ShownRecord*> records;
  // The pointers lead into the DumpOutput, which must outlive the map and get no new records
  // meanwhile. If a number occurs twice, the later record replaces the earlier one.
  for (const ShownRecord& record : out.records()) records[record.number] = &record;
  return records;
}

}  // namespace

// Pairing by number means that a record taken out near the start shifts those behind it. If record
// 0 of three different ones is dropped, 0 and 1 show as changed and 2 as removed.
std::string recordDiff(const DumpOutput& before, const DumpOutput& after) {
  std::map<uint64_t, const ShownRecord*> old = byNumber(before), now = byNumber(after);
  std::string body;
  int changed = 0, added = 0, removed = 0;
  // The map is sorted, so changed and added records come out mixed in order of number. The removed
  // ones follow from the loop over the old file.
  for (const auto& [number, record] : now) {
    auto was = old.find(number);
    if (was == old.end()) {
      body += heading(*record, ": added") + wholeRecord(*record);
      ++added;
    } else if (std::string fields = changedFields(*was->second, *record); !fields.empty()) {
      body += heading(*record, "") + fields;
      ++changed;
    }
  }
  for (const auto& [number, record] : old) {
    if (now.count(number) == 0) {
      body += heading(*record, ": removed");
      ++removed;
    }
  }
  // Put together last, as the counts are complete only now, though it stands before the body in
  // the result.
  std::string summary = before.fileName() + " -> " + after.fileName() + ": " + after.type();
  if (changed + added + removed == 0) return summary + ", no record changed\n";
  return summary + ", " + std::to_string(changed) + " changed, " + std::to_string(added) +
         " added, " + std::to_string(removed) + " removed\n" + body;
}

}  // namespace brv::dump
