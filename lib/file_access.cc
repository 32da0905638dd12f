#include "lib/file_access.h"

#include "platform/clock.h"
#include "platform/locks.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

// Sharing and lock conflicts are waited out: 16 tries, 250 ms apart,
// about 4 seconds in all.
constexpr int kConflictTries = 16;
constexpr uint32_t kConflictWaitMs = 250;

bool isConflict(Result result) { return result == rc::accessDenied || result == rc::lockViolation; }

}  // namespace

uint32_t filePosition(Handle handle) {
  uint32_t position = 0;
  (void)seekFile(handle, 0, 1, &position);  // a failed seek reads as position 0
  return position;
}

uint32_t openFileSize(Handle handle) {
  uint32_t size = 0;
  (void)fileSizeOf(handle, &size);  // a failed size reads as 0
  return size;
}

int fileExists(const std::string& path) {
  // only the open answers whether the file exists
  OwnedFile file;
  return file.open(path, readExisting) == rc::ok ? 1 : 0;
}

namespace {

template <typename ReadOnce>
Result readRetrying(ReadOnce readOnce) {
  Result result = readOnce();
  for (int tries = 1; isConflict(result) && tries < kConflictTries; ++tries) {
    sleepMilliseconds(kConflictWaitMs);
    result = readOnce();
  }
  return result;
}

}  // namespace

Result readWithRetry(Handle handle, void* buffer, uint32_t length, uint32_t* done) {
  return readRetrying([&] { return readFile(handle, buffer, length, done); });
}

Result readAtWithRetry(Handle handle, uint32_t offset, void* buffer, uint32_t length,
                       uint32_t* done) {
  return readRetrying([&] { return readFileAt(handle, offset, buffer, length, done); });
}

namespace {

// A short write goes on with the rest, so that a record is never left half
// written while the disk takes more. `writePart(at, part)` writes the bytes
// from `at` on and stores the count in `*part`.
template <typename WritePart>
Result writeRetrying(uint32_t length, uint32_t* done, WritePart writePart) {
  uint32_t total = 0;
  Result result = rc::ok;
  for (int tries = 0; tries < kConflictTries && total < length;) {
    uint32_t part = 0;
    result = writePart(total, &part);
    total += part;
    if (result == rc::ok && part == 0) break;  // the system takes no more
    if (isConflict(result)) {
      ++tries;
      if (tries < kConflictTries) sleepMilliseconds(kConflictWaitMs);
    } else if (result != rc::ok) {
      break;
    }
  }
  *done = total;
  return result;
}

}  // namespace

Result writeWithRetry(Handle handle, const void* buffer, uint32_t length, uint32_t* done) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  return writeRetrying(length, done, [&](uint32_t at, uint32_t* part) {
    return writeFile(handle, bytes + at, length - at, part);
  });
}

Result writeAtWithRetry(Handle handle, uint32_t offset, const void* buffer, uint32_t length,
                        uint32_t* done) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  return writeRetrying(length, done, [&](uint32_t at, uint32_t* part) {
    return writeFileAt(handle, offset + at, bytes + at, length - at, part);
  });
}

std::string joinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == '\\') return directory + name;
  return directory + '\\' + name;
}

Result lockWaitingOut(Handle handle, uint32_t start, uint32_t length) {
  Result result = lockRegion(handle, start, length);
  for (int tries = 1; result == rc::lockViolation && tries < kConflictTries; ++tries) {
    sleepMilliseconds(kConflictWaitMs);
    result = lockRegion(handle, start, length);
  }
  return result;
}

}  // namespace brv
