// Directory search: one pass over the directory, one stat per entry that
// can be returned, then the entries in byte order of their names.
#include "platform/dirsearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "platform/file_status.h"
#include "platform/paths.h"

namespace brv {
namespace {

// Only these attributes can keep an entry out of a search. Read-only is not among them, so such
// files are returned under every mask.
constexpr uint16_t kSpecial = attr::hidden | attr::system | attr::directory;

// tolower is undefined for negative values other than EOF, which a plain char above 127 may be,
// hence the cast.
char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Matches without recursion by remembering the latest "*" and where its text ends. On a mismatch
// that star takes one more character and matching resumes behind it. "*b" against "abb": the star
// first takes "a", the first "b" matches but leaves a character over, so the star takes "ab" and
// the last "b" ends the match.
bool wildcardMatch(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Only the latest star is kept: whatever an earlier one could still take, this one can take
      // as well.
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up; the pattern must be too, apart from trailing stars, which match nothing.
  return p == pattern.size();
}

// "*.*" matches every name, and "NAME.*" a name without an ending too.
bool matchesPattern(std::string_view pattern, std::string_view name) {
  // "README" against "readme.*" fails here for want of a dot and is then tried against "readme"
  // alone.
  if (wildcardMatch(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         wildcardMatch(pattern.substr(0, pattern.size() - 2), name);
}

// Cuts behind the last separator, or behind the colon of a bare drive: "C:\Area\*.ZIP" gives
// "C:\Area\" and "*.ZIP", "C:*.ZIP" gives "C:" and "*.ZIP", and "B.ZIP" is looked for in ".".
void splitPattern(const std::string& pattern, std::string* directory, std::string* name) {
  size_t cut = pattern.find_last_of("\\/");
  bool drive = pattern.size() >= 2 && pattern[1] == ':' &&
               std::isalpha(static_cast<unsigned char>(pattern[0]));
  if (cut == std::string::npos) cut = drive ? 1 : std::string::npos;
  if (cut == std::string::npos) {
    *directory = ".";
    *name = pattern;
  } else {
    *directory = pattern.substr(0, cut + 1);
    *name = pattern.substr(cut + 1);
  }
}

// The mask lets an entry through when it holds each of the entry's
// special attributes; d_type spares the stat of a directory not asked for.
bool worthStat(const dirent& entry, uint16_t mask) {
  std::string_view name(entry.d_name);
  if (name == "." || name == "..") return false;
  if (name[0] == '.' && !(mask & attr::hidden)) return false;
  // Links and entries of unknown type pass here; whether they are directories is decided in
  // makeEntry from the status.
  return entry.d_type != DT_DIR || (mask & attr::directory);
}

bool isLink(int directoryFd, const dirent& entry) {
  // Some file systems leave the type unknown; only then is a further call spent on the entry
  // itself.
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_LNK;
  struct stat status;
  return fstatat(directoryFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

bool makeEntry(int directoryFd, const dirent& entry, uint16_t mask, FoundFile* found) {
  const char* name = entry.d_name;
  struct stat status;
  // Follows links, so a dangling link, or an entry deleted since it was read, is left out without
  // failing the search.
  if (fstatat(directoryFd, name, &status, 0) != 0) return false;
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return false;
  uint16_t attributes = attributesOf(status, name);
  // A hidden directory has 2 + 16 = 18. With a mask of 2 the bit 16 remains and the entry is
  // dropped; it takes both bits to let it through.
  if ((attributes & kSpecial & ~mask) != 0) return false;
  found->name = name;
  found->link = isLink(directoryFd, entry);
  found->attributes = attributes;
  found->size = S_ISDIR(status.st_mode) ? 0 : clampedSize(status.st_size);
  found->written = localDateTime(status.st_mtim);
  found->accessed = localDateTime(status.st_atim);
  return true;
}

Result listMatches(const std::string& directory, const std::string& pattern, uint16_t mask,
                   std::vector<FoundFile>* entries) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return errno == EACCES ? rc::accessDenied : rc::pathNotFound;
  FoundFile found;
  while (const dirent* entry = readdir(dir)) {
    if (!worthStat(*entry, mask) || !matchesPattern(pattern, entry->d_name)) continue;
    // Moving from found is fine within the loop, because makeEntry sets every field again before
    // it returns true.
    if (makeEntry(dirfd(dir), *entry, mask, &found)) entries->push_back(std::move(found));
  }
  closedir(dir);
  // readdir promises no order. std::string compares bytes as unsigned, so capitals precede small
  // letters and bytes above 127 come last.
  std::sort(entries->begin(), entries->end(),
            [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  return rc::ok;
}

}  // namespace

Result findFirst(const std::string& pattern, uint16_t attributeMask, DirectorySearch* search,
                 FoundFile* found) {
  // Empties a search that is used again; otherwise old entries would mix with the new ones.
  findClose(search);
  std::string directory, name, hostDirectory;
  splitPattern(pattern, &directory, &name);
  Result result = translatePath(directory, &hostDirectory);
  if (result != rc::ok) return result;
  // The whole directory is read here, so findNext only steps through memory and later changes on
  // disk do not show.
  result = listMatches(hostDirectory, name, attributeMask, &search->entries);
  if (result != rc::ok) return result;
  // An empty list yields 18 from findNext, which is how a search without a match is reported.
  return findNext(search, found);
}

Result findNext(DirectorySearch* search, FoundFile* found) {
  if (search->next >= search->entries.size()) return rc::noMoreFiles;
  *found = search->entries[search->next++];
  return rc::ok;
}

Result findSubdirectories(const std::string& directory, std::vector<std::string>* names) {
  // Cleared before anything can fail, so after an error the caller holds no names from an earlier
  // call.
  names->clear();
  std::string hostDirectory;
  Result result = translatePath(directory, &hostDirectory);
  if (result != rc::ok) return result;
  DIR* dir = opendir(hostDirectory.c_str());
  if (dir == nullptr) return errno == EACCES ? rc::accessDenied : rc::pathNotFound;
  while (const dirent* entry = readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    // DT_LNK is not DT_DIR, so a link is passed over without a further call.
    bool isDirectory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat status;  // a link is never taken for a directory
      isDirectory = fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISDIR(status.st_mode);
    }
    if (isDirectory) names->emplace_back(name);
  }
  closedir(dir);
  std::sort(names->begin(), names->end());
  return rc::ok;
}

void findClose(DirectorySearch* search) {
  search->entries.clear();
  // clear() alone keeps the memory of a large listing; this asks for its release.
  search->entries.shrink_to_fit();
  search->next = 0;
}

}  // namespace brv
