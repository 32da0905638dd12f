/*
 * Saves the bytes a record will replace, writes the new ones, and restores the saved state if the
 * write fails after some bytes landed. The file size is read first, since it decides both whether
 * old bytes exist and where a cut must end. Size and bytes are a snapshot, so the restore assumes
 * nobody else changes the file meanwhile.
 */
#include "lib/record_rewrite.h"

#include <algorithm>

#include "lib/file_access.h"

namespace brv {

namespace {

constexpr uint32_t kLongestRecord = 4096;  // USER.DAT's 1484 bytes fit

Result readOld(Handle handle, uint32_t offset, uint8_t* bytes, uint32_t length, uint32_t* kept,
               RewriteOptions options) {
  return options.waitReads ? readAtWithRetry(handle, offset, bytes, length, kept)
                           : readFileAt(handle, offset, bytes, length, kept);
}

Result writeAt(Handle handle, uint32_t offset, const uint8_t* bytes, uint32_t length,
               uint32_t* done, RewriteOptions options) {
  return options.waitWrites ? writeAtWithRetry(handle, offset, bytes, length, done)
                            : writeFileAt(handle, offset, bytes, length, done);
}

}  // namespace

Result giveBack(Handle handle, const PlaceBefore& before, uint32_t done, RewriteOptions options) {
  Result result = rc::ok;
  // With size 250, offset 200 and 70 bytes done, kept is 50: 50 bytes are restored, then the file
  // is cut from 270 to 250.
  const uint32_t inside = std::min(done, before.kept);
  if (inside > 0) {
    uint32_t restored = 0;
    result = writeAt(handle, before.offset, before.bytes, inside, &restored, options);
    if (result == rc::ok && restored != inside) result = rc::diskFull;
  }
  // Runs even when the restore failed; the 64-bit sum cannot wrap.
  if (uint64_t{before.offset} + done > before.fileSize) {
    Result cut = setFileSize(handle, before.fileSize);
    if (result == rc::ok) result = cut;
  }
  return result;
}

Result rewriteRecord(Handle handle, uint32_t offset, const uint8_t* record, uint32_t length,
                     RewriteOptions options) {
  if (length > kLongestRecord) return rc::invalidParameter;
  uint8_t old[kLongestRecord];
  PlaceBefore before{offset, 0, old, 0};
  Result result = fileSizeOf(handle, &before.fileSize);
  // At or past the end kept stays 0, so giving back only cuts.
  if (result == rc::ok && offset < before.fileSize) {
    result = readOld(handle, offset, old, length, &before.kept, options);
  }
  if (result != rc::ok) return result;
  uint32_t done = 0;
  result = writeAt(handle, offset, record, length, &done, options);
  if (result == rc::ok && done != length) result = rc::diskFull;
  // the write's own error is the one reported
  if (result != rc::ok && done > 0) (void)giveBack(handle, before, done, options);
  return result;
}

}  // namespace brv
