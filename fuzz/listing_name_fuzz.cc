// The drive lister's file lines over arbitrary names and sizes: a line it
// would write is one line to the loader's line reader, a file line to its
// classifier, and, for a name of at most 12 characters and a size below
// 1,000,000,000, comes back from the "#NAME: 1-12" and "#SIZE: 14-22"
// columns as exactly that name and size. Input: four bytes of size, then
// the name.
#include <cstring>
#include <string>

#include "diskscan/listing_lines.h"
#include "fuzz/fuzz_support.h"
#include "lib/line_reader.h"
#include "listload/file_line.h"
#include "listload/line_kind.h"
#include "listload/listing_parser.h"
#include "platform/files.h"

namespace {

using brv::fuzz::check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t fileSize = 0;
  std::memcpy(&fileSize, data, 4);
  std::string name(reinterpret_cast<const char*>(data) + 4, size - 4);
  if (!brv::fileLineReadsBack(name, fileSize)) return 0;
  check(brv::isListableName(name), "a name that reads back is listable");
  char line[brv::kFileLineCapacity];
  size_t length = brv::formatFileLine(name.c_str(), fileSize, line);
  std::string path =
      brv::fuzz::writeScratchFile("file.line", reinterpret_cast<const uint8_t*>(line), length);
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::readExisting, &handle) != brv::rc::ok) abort();
  brv::LineReader reader(handle, brv::kKeepTabs);
  char read[brv::kListingLineLength + 1];
  int count = reader.readLine(read, brv::kListingLineLength);
  check(count == static_cast<int>(length), "the line is read whole");
  (void)brv::closeFile(handle);  // the file was only read
  check(brv::lineKindOf(read) == brv::LineKind::file, "it is a file line");
  if (name.size() > 12 || fileSize >= 1000000000u) return 0;
  brv::ListingSettings settings;
  settings.nameColumns = {1, 12};
  settings.sizeColumns = {14, 22};
  brv::FileEntry entry;
  brv::NameCheck named = brv::readFileLine(read, settings, &entry);
  check(named != brv::NameCheck::tooLong, "the name fits");
  check(entry.name == name, "the name comes back");
  if (named == brv::NameCheck::accepted) check(entry.size == fileSize, "the size comes back");
  return 0;
}
