// Which handles are the host's shared files, and the lock test their reads
// and writes make first. Internal to platform/.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "platform/files.h"

namespace brv {

void markShared(Handle handle, bool shared);
bool isShared(Handle handle);

// 33 when another handle holds a lock on bytes that a read (`forWrite`
// false) or write of `length` bytes at the file position would touch.
[[nodiscard]] Result checkRegionFree(Handle handle, uint32_t length, bool forWrite);
// The same for bytes at `position`; a region this handle holds locked itself
// needs no test.
[[nodiscard]] Result checkRegionFreeAt(Handle handle, off_t position, uint32_t length,
                         bool forWrite);

}  // namespace brv
