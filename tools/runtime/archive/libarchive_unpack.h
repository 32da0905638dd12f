// Members in LZMA, XZ, Zstandard or PPMd, which libzip here lacks, are
// unpacked in process by libarchive's seekable ZIP reader: that member alone,
// copied packed into an archive of our own making in a private scratch
// directory, so that no name, kind or size of the caller's local header
// reaches it. Its bytes are taken only up to the stored size, and only
// with the stored size and CRC-32.
#pragma once

#include <string>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

ReadOutcome unpackWithLibarchive(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                                 std::string* error);

}  // namespace brv
