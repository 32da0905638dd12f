// Byte-range locks, and which handles are the host's shared files with the
// lock test their reads and writes make first.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Byte-range locks on the handle (open-file-description locks): they
// conflict between handles even inside one process and survive the close of
// another descriptor of the same file. A region held by another handle
// answers 33 at once (no waiting).
Result lockRegion(Handle handle, uint32_t start, uint32_t length);
Result unlockRegion(Handle handle, uint32_t start, uint32_t length);

// Internal to platform/: the shared files and their lock test.
void markShared(Handle handle, bool shared);
bool isShared(Handle handle);

// 33 when another handle holds a lock on bytes that a read (`forWrite`
// false) or write of `length` bytes at the file position would touch.
Result checkRegionFree(Handle handle, uint32_t length, bool forWrite);
// The same for bytes at `position`; a region this handle holds locked itself
// needs no test.
Result checkRegionFreeAt(Handle handle, off_t position, uint32_t length, bool forWrite);

}  // namespace brv
