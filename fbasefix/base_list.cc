/*
 * Collects the data file paths of a run into fixed slots, one for each base number. Slot 0 is set
 * first, so that the extended bases, taken in rising order, are compared with it as well. A slot
 * left empty means that its base adds no file of its own.
 */
#include "fbasefix/base_list.h"

#include <algorithm>

#include "hostdata/file_base_load.h"
#include "hostdata/file_base_record.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

// Looks at slots 0 to base - 1 only. Empty slots among them cannot match, since the caller has
// already skipped records without a path.
bool namedBelow(const BaseList& list, int base, const std::string& path) {
  return std::find(list.begin(), list.begin() + base, path) != list.begin() + base;
}

bool addExtendedBases(Handle fileBase, const std::string& fileBasePath, BaseList* list) {
  for (int base = 1; base < kBaseSlots; ++base) {
    FileBaseRecord record;
    if (Result result = loadFileBaseRecord(fileBase, base, &record); result != rc::ok) {
      printText("Error %u reading \"%s\"\r\n", result.code(), shownText(fileBasePath).c_str());
      return false;
    }
    if (record.dataFilePath.empty()) continue;
    std::string path = upperText(record.dataFilePath);
    // An inactive base does not claim its path: if bases 3 and 7 name one file, slot 3 gets it,
    // but with base 3 inactive slot 7 does.
    if (record.active == 0 || namedBelow(*list, base, path)) continue;
    (*list)[base] = path;
  }
  return true;
}

}  // namespace

bool buildBaseList(const SystemRecord& system, BaseList* list) {
  list->fill(std::string());
  (*list)[0] = upperText(joinPath(system.ses_dir(), "file.dat"));
  std::string fileBasePath = joinPath(system.ses_dir(), "filebase.brv");
  // Without filebase.brv there are no extended bases, and the list with base 0 alone is a success.
  if (!fileExists(fileBasePath)) return true;
  OwnedFile fileBase;
  if (Result result = fileBase.open(fileBasePath, sharedExisting); result != rc::ok) {
    printText("Error %u opening \"%s\"\r\n", result.code(), shownText(fileBasePath).c_str());
    return false;
  }
  return addExtendedBases(fileBase.get(), fileBasePath, list);
}

}  // namespace brv
