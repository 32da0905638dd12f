// File helpers every program shares: position, size, existence, and the
// read that waits out sharing conflicts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brv {

// The current offset of the handle.
uint32_t filePosition(Handle handle);
// The size in bytes; the file position is left where it was.
uint32_t openFileSize(Handle handle);
// 1 when `path` can be opened as readExisting (closed again at once).
int fileExists(const std::string& path);

// Reads; while the result is 5 or 33 sleeps 250 ms and reads again, at most
// 16 reads in all. Returns the last result; `*done` is the last read's count.
Result readWithRetry(Handle handle, void* buffer, uint32_t length, uint32_t* done);
// The same at `offset`, leaving the file position where it was.
Result readAtWithRetry(Handle handle, uint32_t offset, void* buffer, uint32_t length,
                       uint32_t* done);
// The same wait for writes.
Result writeWithRetry(Handle handle, const void* buffer, uint32_t length, uint32_t* done);
// The same at `offset`, leaving the file position where it was.
Result writeAtWithRetry(Handle handle, uint32_t offset, const void* buffer, uint32_t length,
                        uint32_t* done);

// Locks [start, start + length) of `handle`, waiting out a lock another
// handle holds with the same tries; 33 when it is still held after that.
Result lockWaitingOut(Handle handle, uint32_t start, uint32_t length);

// Joins a directory and a name with a backslash unless the directory
// already ends in one (an empty directory gives "\name").
std::string joinPath(const std::string& directory, const std::string& name);

}  // namespace brv
