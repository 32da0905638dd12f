// The listing cache. A large directory is read once, not once per name; a
// listing is dropped when the directory's modification time moves, after
// this process changed the directory, and after every command it ran.
#include "platform/listing_cache.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/drives.h"

namespace brv {
namespace {

struct Listing {
  timespec modified{};
  ino_t inode = 0;
  // Folded name -> the first spelling in byte order with that folding.
  std::unordered_map<std::string, std::string> byFoldedName;
};

// Few programs look into more than a handful of directories; a bound keeps
// a long run from holding every listing it ever read.
constexpr size_t kMaxListings = 64;
// A directory changed this recently may change again within the same clock
// tick without moving its time, so such a listing is used once, not kept.
constexpr long kRacyNanoseconds = 50'000'000;

std::map<std::string, Listing>& listings() {
  static std::map<std::string, Listing> cache;
  return cache;
}

std::string folded(std::string_view name) {
  std::string result(name);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

// Absolute form of a directory, without "." components or doubled slashes,
// so that one directory has one key.
std::string listingKey(const std::string& directory) {
  std::string full = directory;
  if (full.empty() || full[0] != '/') full = currentDirectory() + "/" + full;
  std::string key;
  size_t start = 0;
  while (start <= full.size()) {
    size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    std::string_view part(full.data() + start, end - start);
    if (!part.empty() && part != ".") key.append("/").append(part);
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool changedRecently(const timespec& modified, const timespec& now) {
  long long age =
      (now.tv_sec - modified.tv_sec) * 1'000'000'000LL + (now.tv_nsec - modified.tv_nsec);
  // A time well ahead of the clock (a foreign file system) moves on the
  // next change all the same.
  return age > -kRacyNanoseconds && age < kRacyNanoseconds;
}

bool readListing(const std::string& directory, Listing* listing) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return false;
  while (const dirent* entry = readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    auto [slot, added] = listing->byFoldedName.try_emplace(folded(name), name);
    if (!added && name < slot->second) slot->second = name;
  }
  closedir(dir);
  return true;
}

bool lookUp(const Listing& listing, const std::string& name, std::string* spelling) {
  auto found = listing.byFoldedName.find(folded(name));
  if (found == listing.byFoldedName.end()) return false;
  *spelling = found->second;
  return true;
}

}  // namespace

bool findNameIgnoringCase(const std::string& directory, const std::string& name,
                          std::string* spelling) {
  struct stat status;
  if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  std::string key = listingKey(directory);
  auto& cache = listings();
  auto cached = cache.find(key);
  if (cached != cache.end() && sameTime(cached->second.modified, status.st_mtim) &&
      cached->second.inode == status.st_ino)
    return lookUp(cached->second, name, spelling);
  if (cached != cache.end()) cache.erase(cached);

  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  Listing listing;
  listing.modified = status.st_mtim;
  listing.inode = status.st_ino;
  if (!readListing(directory, &listing)) return false;
  bool found = lookUp(listing, name, spelling);
  if (!changedRecently(status.st_mtim, now)) {
    if (cache.size() >= kMaxListings) cache.clear();
    cache.emplace(key, std::move(listing));
  }
  return found;
}

void forgetDirectoryListings() { listings().clear(); }

void forgetDirectoryOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  std::string directory = slash == std::string::npos ? "."
                          : slash == 0               ? "/"
                                                     : hostPath.substr(0, slash);
  listings().erase(listingKey(directory));
}

}  // namespace brv
