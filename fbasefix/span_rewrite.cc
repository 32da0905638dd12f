/*
 * Rewrites records of a data file in runs of adjacent positions, each preceded by a fresh read
 * compared with the caller's span. The span is loaded first and must cover each written position
 * and each source position, since its lookup has no bounds check. Each finished run is copied back
 * into it, so later comparisons expect the new bytes.
 */
#include "fbasefix/span_rewrite.h"

#include <cstring>

#include "lib/file_access.h"

namespace brv {
namespace {

// Records per write: small enough that the compare before it stays close to
// it, large enough that the sort makes few calls.
constexpr size_t kRunRecords = 128;

bool stillOnDisk(Handle data, const RecordSpan& span, uint32_t position, uint32_t count,
                 std::vector<uint8_t>* scratch, Result* error) {
  // Zero filling matches readRecordSpan, so records past the end of the file compare alike. A
  // false result with `*error` ok means the bytes differ.
  scratch->assign(size_t{count} * kRecordSize, 0);
  uint32_t done = 0;
  *error = readAtWithRetry(data, position * kRecordSize, scratch->data(),
                           static_cast<uint32_t>(scratch->size()), &done);
  return *error == rc::ok && std::memcmp(scratch->data(), span.at(position), scratch->size()) == 0;
}

SpanOutcome writeRun(Handle data, RecordSpan& span, const SpanWrite* run, size_t count,
                     std::vector<uint8_t>* scratch, Result* error) {
  uint32_t start = run[0].position;
  if (!stillOnDisk(data, span, start, static_cast<uint32_t>(count), scratch, error)) {
    return *error == rc::ok ? SpanOutcome::changed : SpanOutcome::failed;
  }
  for (size_t i = 0; i < count; ++i) {
    uint32_t from = run[i].copiedFrom;
    // Sources inside the run were compared above: for positions 10 to 12, source 11 is skipped but
    // 40 is read.
    if (from == kNoPosition || (from >= start && from < start + count)) continue;
    if (!stillOnDisk(data, span, from, 1, scratch, error)) {
      return *error == rc::ok ? SpanOutcome::changed : SpanOutcome::failed;
    }
  }
  scratch->clear();
  for (size_t i = 0; i < count; ++i)
    scratch->insert(scratch->end(), run[i].image, run[i].image + kRecordSize);
  uint32_t done = 0;
  *error = writeAtWithRetry(data, start * kRecordSize, scratch->data(),
                            static_cast<uint32_t>(scratch->size()), &done);
  // A short write without an error code counts as failure, and the span keeps its old bytes.
  if (*error == rc::ok && done != scratch->size()) *error = rc::diskFull;
  if (*error != rc::ok) return SpanOutcome::failed;
  std::memcpy(span.bytes.data() + size_t{start - span.first} * kRecordSize, scratch->data(),
              scratch->size());
  return SpanOutcome::written;
}

}  // namespace

Result readRecordSpan(Handle data, uint32_t first, uint32_t count, RecordSpan* span) {
  span->first = first;
  span->count = count;
  span->bytes.assign(size_t{count} * kRecordSize, 0);
  uint32_t done = 0;
  return readAtWithRetry(data, first * kRecordSize, span->bytes.data(),
                         static_cast<uint32_t>(span->bytes.size()), &done);
}

SpanOutcome writeWhereUnchanged(Handle data, RecordSpan& span, const std::vector<SpanWrite>& writes,
                                Result* error) {
  *error = rc::ok;
  std::vector<uint8_t> scratch;
  for (size_t begin = 0; begin < writes.size();) {
    size_t end = begin + 1;
    // Positions 5, 6, 7, 9 give runs 5-7 and 9; 300 neighbours give 128, 128 and 44.
    while (end < writes.size() && end - begin < kRunRecords &&
           writes[end].position == writes[end - 1].position + 1) {
      ++end;
    }
    SpanOutcome outcome = writeRun(data, span, &writes[begin], end - begin, &scratch, error);
    // Runs already written stay on disk; nothing is rolled back here.
    if (outcome != SpanOutcome::written) return outcome;
    begin = end;
  }
  return SpanOutcome::written;
}

}  // namespace brv
