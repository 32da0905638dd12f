// Which reader unpacks a member, by its method: libzip in process (stored,
// deflate, bzip2), libarchive in process (LZMA, XZ, Zstandard, PPMd), or
// Info-ZIP unzip (the shrink, reduce and implode of old uploads, and
// deflate64). The two outside readers get the member alone, copied packed
// into an archive of our own making, so its name, kind and size are always
// the central directory's.
#pragma once

#include <cstdint>
#include <string>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

enum class MethodReader { libzip, libarchive, infoZip, none };

MethodReader readerOfMethod(uint16_t method);

// "method LZMA (14) is not supported": why a member in a method no reader
// here has is refused.
std::string unsupportedMethod(uint16_t method);

// Reads the member with the reader of its method.
ReadOutcome readAnyMethod(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                          std::string* error);

}  // namespace brv
