/*
 * Picks an unpacker for a ZIP member by its method number and passes the caller's sink and error
 * on to it. libzip is asked first; fixed lists then divide the remaining methods between
 * libarchive and Info-ZIP unzip. A method with no reader is refused with a message holding its
 * title and number.
 */
#include "tools/runtime/archive/member_reading.h"

#include <zip.h>

#include "tools/runtime/archive/info_zip_unpack.h"
#include "tools/runtime/archive/libarchive_unpack.h"

namespace brv {
namespace {

// The methods' names as the ZIP format's own table gives them.
std::string methodTitle(uint16_t method) {
  // Wider than the set of readable methods, because the titles serve refusals: 97 gives "WavPack"
  // although the lists in readerOfMethod do not hold it.
  switch (method) {
    case 0:
      return "Stored";
    case 1:
      return "Shrink";
    case 2:
    case 3:
    case 4:
    case 5:
      return "Reduce";
    case 6:
      return "Implode";
    case 7:
      return "Tokenize";
    case 8:
      return "Deflate";
    case 9:
      return "Deflate64";
    case 10:
    case 18:
      return "IBM TERSE";
    case 12:
      return "BZip2";
    case 14:
      return "LZMA";
    case 16:
      return "IBM z/OS CMPSC";
    case 19:
      return "IBM LZ77";
    case 20:
    case 93:
      return "Zstandard";
    case 94:
      return "MP3";
    case 95:
      return "XZ";
    case 96:
      return "JPEG";
    case 97:
      return "WavPack";
    case 98:
      return "PPMd";
    case 99:
      return "AES";
    default:
      return "unknown";
  }
}

}  // namespace

MethodReader readerOfMethod(uint16_t method) {
  // The 0 asks about decompression. The answer depends on how libzip was built, so 14, 93 or 95
  // reach the list below only where libzip lacks them.
  if (zip_compression_method_supported(method, 0)) return MethodReader::libzip;
  switch (method) {
    case 14:
    case 93:
    case 95:
    case 98:
      return MethodReader::libarchive;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
      return MethodReader::infoZip;
    // Method 12 has no fallback: if libzip lacks bzip2, it ends here.
    default:
      return MethodReader::none;
  }
}

// Leaves out the member's name, which callers put in front. The unzip path uses it too, when unzip
// itself reports a method it lacks.
std::string unsupportedMethod(uint16_t method) {
  return "method " + methodTitle(method) + " (" + std::to_string(method) + ") is not supported";
}

ReadOutcome readAnyMethod(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                          std::string* error) {
  switch (readerOfMethod(entry.method)) {
    case MethodReader::libzip:
      return zip.read(entry, sink, error);
    case MethodReader::libarchive:
      return unpackWithLibarchive(zip, entry, sink, error);
    case MethodReader::infoZip:
      return unpackWithInfoZip(zip, entry, sink, error);
    default:
      *error = entry.name + ": " + unsupportedMethod(entry.method);
      return ReadOutcome::unsupported;
  }
}

}  // namespace brv
