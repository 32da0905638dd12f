// Finding a user ID by name through the name index files.
#include "hostdata/user_lookup.h"

#include <vector>

#include "hostdata/name_index_entry.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

struct WantedName {
  const std::string& first;
  const std::string& middle;
  const std::string& last;
};

bool matches(const NameIndexEntry& entry, const WantedName& wanted, bool withMiddle) {
  if (entry.deleted != 0) return false;
  if (upperText(entry.lastName) != wanted.last) return false;
  if (withMiddle && upperText(entry.middleName) != wanted.middle) return false;
  return upperText(entry.firstName) == wanted.first;
}

// Whole entries only; a read that fails or comes back short (the file cut
// while it is read) is that read's error.
Result readEntries(Handle handle, std::vector<NameIndexEntry>* entries) {
  entries->assign(openFileSize(handle) / NameIndexEntry::kSize, NameIndexEntry{});
  for (size_t i = 0; i < entries->size(); ++i) {
    uint8_t bytes[NameIndexEntry::kSize] = {};
    uint32_t done = 0;
    uint32_t offset = static_cast<uint32_t>(i * NameIndexEntry::kSize);
    Result result = readAtWithRetry(handle, offset, bytes, sizeof bytes, &done);
    if (result == rc::ok && done != sizeof bytes) result = rc::generalFailure;
    if (result != rc::ok) return result;
    decode(bytes, &(*entries)[i]);
  }
  return rc::ok;
}

bool findIn(const std::vector<NameIndexEntry>& entries, const WantedName& wanted, bool withMiddle,
            int32_t* userId) {
  for (const NameIndexEntry& entry : entries) {
    if (matches(entry, wanted, withMiddle)) {
      *userId = entry.userId;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string nameIndexPath(const std::string& sesDir, const std::string& lastName) {
  return joinPath(sesDir, formatText("user_%c.key", lastName[0]));
}

NameLookup findUserByName(const std::string& sesDir, const std::string& first,
                          const std::string& middle, const std::string& last, int32_t* userId) {
  if (last.empty()) return NameLookup::notFound;
  std::string path = nameIndexPath(sesDir, last);
  OwnedFile file;
  // One open serves as the existence test, so that an index that is there
  // but cannot be opened (a directory, say) is reported, not taken as missing.
  Result result = file.open(path, sharedExisting);
  if (result == rc::fileNotFound || result == rc::pathNotFound) {
    return NameLookup::notFound;
  }
  if (result != rc::ok) {
    printMessage("Error %u opening keyfile \"%s\"\r\n", result.code(), shownText(path).c_str());
    return NameLookup::indexRefused;
  }
  std::vector<NameIndexEntry> entries;
  result = readEntries(file.get(), &entries);
  if (result != rc::ok) {
    printMessage("Error %u reading keyfile \"%s\"\r\n", result.code(), shownText(path).c_str());
    return NameLookup::indexUnread;
  }
  WantedName wanted{first, middle, last};
  bool found = findIn(entries, wanted, !middle.empty(), userId) ||
               (!middle.empty() && findIn(entries, wanted, false, userId));
  return found ? NameLookup::found : NameLookup::notFound;
}

}  // namespace brv
