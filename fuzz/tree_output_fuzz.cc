// DISKSCAN's reader of the tree command's output over arbitrary text: each
// line (at most the reader's 200 bytes) gives no directory or one path
// from the root, upper case without blanks; counting the directories of a
// whole output reads it to its end and counts the root and each path line.
#include <cstring>
#include <string>
#include <vector>

#include "diskscan/tree_lister.h"
#include "diskscan/tree_output.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"

namespace {

using brv::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = brv::fuzz::writeScratchFile("tree.out", data, size);
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::readExisting, &handle) != brv::rc::ok) abort();
  brv::LineReader reader(handle);
  uint32_t paths = 0;
  bool any = false;
  bool inLongLine = false;
  char line[brv::kTreeLineLength + 1];
  for (int count; (count = reader.readLine(line, brv::kTreeLineLength)) > 0;) {
    any = true;
    // A line longer than the reader's 200 bytes names no directory a
    // listing could hold: it is skipped whole.
    bool cut = count == brv::kTreeLineLength && std::strlen(line) == brv::kTreeLineLength;
    bool skipped = cut || inLongLine;
    inLongLine = cut;
    const char* directory = brv::treeDirectory(line);
    if (skipped) continue;
    if (directory == nullptr) continue;
    ++paths;
    check(directory >= line && directory < line + sizeof line, "the directory lies in the line");
    check(std::strchr(directory, ' ') == nullptr, "no blank is left");
    for (const char* c = directory; *c != '\0'; ++c)
      check(*c < 'a' || *c > 'z', "the directory is upper case");
  }
  reader.rewind();
  uint32_t counted = brv::countTreeDirectories(&reader);
  check(counted == paths + 1 || (counted == 0 && !any), "the root and one directory per path line");
  (void)brv::closeFile(handle);  // the file was only read
  return 0;
}
