// Members in a method neither libzip nor libarchive has (the shrink, reduce
// and implode of old uploads, deflate64) are unpacked by Info-ZIP unzip:
// that member alone, copied packed into an archive of its own under a plain
// name, in a private scratch directory, with no prompt possible and a file
// size bound; the result is taken only as a regular file of the stored size.
#pragma once

#include <string>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

ReadOutcome unpackWithInfoZip(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                              std::string* error);

}  // namespace brv
