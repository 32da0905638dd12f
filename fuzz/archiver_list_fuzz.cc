// COMPRESS.LST lookups over an arbitrary list file: every archive kind and
// operation letter is looked up in it; an answer is one line of at most 78
// characters (80 less the letter and "="), or a built-in command. (A line
// of 80 characters or more is cut there uncleaned, as the host's reader
// did, so a CR that is no line end may stay in it.)
// Input: one byte that picks the letter, up to 8 bytes of an archive kind
// of the input's own, ended by "\n", then the list file.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "lib/archiver.h"

namespace {

using brv::fuzz::check;

constexpr char kLetters[] = "CDLTKcdltkQ";

void checkCommand(const std::string& command) {
  check(command.find_first_of(std::string("\n\0", 2)) == std::string::npos,
        "a command holds no LF or NUL");
  check(command.size() <= 78 || command.rfind("C:\\ARC\\", 0) == 0,
        "a listed command fits the list's line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  brv::fuzz::quietConsole();
  char letter = kLetters[data[0] % (sizeof kLetters - 1)];
  const char* rest = reinterpret_cast<const char*>(data + 1);
  size_t restSize = size - 1;
  const void* end = std::memchr(rest, '\n', restSize < 9 ? restSize : 9);
  std::string ownKind;
  if (end != nullptr) {
    ownKind.assign(rest, static_cast<const char*>(end) - rest);
    restSize -= ownKind.size() + 1;
    rest += ownKind.size() + 1;
  }
  brv::fuzz::writeScratchFile("COMPRESS.LST", reinterpret_cast<const uint8_t*>(rest), restSize);
  brv::ArchiverDirs dirs{brv::fuzz::scratchDirectory(), "C:\\ARC"};
  for (const char* kind : {"zip", ".ARC", "Zoo:", "lzh"})
    checkCommand(brv::archiverCommand(dirs, kind, letter));
  checkCommand(brv::archiverCommand(dirs, ownKind, letter));
  return 0;
}
