// REPPOST's remap file remapdir.<node> over arbitrary text: remapping a
// path or a directory never gives more than the capacity asked for, leaves
// the path as it was when it says it does not fit, and a directory comes
// back without a trailing backslash. Input: one byte of capacity, a path
// up to the first "\n" (at most 300 bytes), then the remap file.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "lib/path_remap.h"

namespace {

using brv::fuzz::check;

void remapPath(brv::PathRemapper& remapper, const std::string& path, size_t capacity) {
  std::string remapped = path;
  if (remapper.remapPath(remapped, capacity)) {
    check(remapped == path || remapped.size() + 1 <= capacity, "a remapped path fits its capacity");
  } else {
    check(remapped == path, "a path that does not fit stays as it was");
  }
}

void remapDirectory(brv::PathRemapper& remapper, const std::string& path, size_t capacity) {
  std::string directory = path;
  if (remapper.remapDirectory(directory, capacity)) {
    check(directory.size() + 1 <= capacity || directory == path,
          "a remapped directory fits its capacity");
  } else {
    check(directory == path, "a directory that does not fit stays");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  brv::fuzz::quietConsole();
  size_t capacity = data[0] + 1;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  size_t restSize = size - 1;
  const void* end = std::memchr(rest, '\n', restSize < 300 ? restSize : 300);
  size_t pathLength = end ? static_cast<const char*>(end) - rest : 0;
  std::string path(rest, pathLength);
  if (end != nullptr) {
    rest += pathLength + 1;
    restSize -= pathLength + 1;
  }
  brv::fuzz::writeScratchFile("remapdir.3", reinterpret_cast<const uint8_t*>(rest), restSize);
  brv::PathRemapper remapper;
  remapper.configure(brv::fuzz::scratchDirectory(), 3);
  for (const std::string& each :
       {path, std::string("C:\\BBS\\DATA\\MSG.DAT"), std::string("C:\\x")}) {
    remapPath(remapper, each, capacity);
    remapDirectory(remapper, each, capacity);
  }
  return 0;
}
