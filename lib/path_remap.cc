#include "lib/path_remap.h"

#include <cstring>

#include "lib/file_access.h"
#include "lib/line_reader.h"
#include "lib/text.h"

namespace brv {

namespace {

constexpr int kRuleLineMax = 251;
// The host's longest path; openRemapped refuses a remapped name beyond it.
constexpr size_t kOpenPathCapacity = 260;

std::string withBackslash(std::string text) {
  if (text.empty() || text.back() != '\\') text += '\\';
  return text;
}

}  // namespace

void PathRemapper::configure(const std::string& programDir, int node) {
  ruleFile_ = OwnedFile();
  opened_ = false;
  remapFile_ = joinPath(programDir, "remapdir." + std::to_string(node));
  configured_ = true;
}

// Opened once; after a failed open the run goes on without remapping.
bool PathRemapper::ruleFileOpen() const {
  if (!configured_) return false;
  if (!opened_) {
    opened_ = true;
    (void)ruleFile_.open(remapFile_, readExisting);  // without it, no path is remapped
  }
  return ruleFile_.isOpen();
}

// The new directory of the first rule whose old directory is `directory`
// (upper case, with its trailing backslash).
bool PathRemapper::findRule(const std::string& directory, std::string* newDirectory) const {
  LineReader reader(ruleFile_.get(), kDefaultLineRules, /*retryReads=*/true);
  reader.rewind();
  char line[kRuleLineMax + 1];
  while (reader.readLine(line, kRuleLineMax) > 0) {
    if (line[0] == '\0') continue;
    removeBlanks(line);
    char* equals = std::strchr(line, '=');
    if (equals == nullptr) continue;
    *equals = '\0';
    upperCase(line);
    if (withBackslash(line) == directory) {
      *newDirectory = equals + 1;
      return true;
    }
  }
  return false;
}

bool PathRemapper::remapPath(std::string& path, size_t capacity) const {
  if (path.empty()) return true;
  std::string upper = path;
  upperCase(upper.data());
  size_t lastBackslash = upper.rfind('\\');
  if (lastBackslash == std::string::npos || !ruleFileOpen()) return true;
  std::string newDirectory;
  if (!findRule(upper.substr(0, lastBackslash + 1), &newDirectory)) {
    return true;
  }
  std::string remapped = withBackslash(newDirectory) + upper.substr(lastBackslash + 1);
  if (remapped.size() + 1 > capacity) return false;
  path = remapped;
  return true;
}

bool PathRemapper::remapDirectory(std::string& directory, size_t capacity) const {
  std::string path = withBackslash(directory);
  if (!remapPath(path, capacity + 1)) return false;
  if (!path.empty() && path.back() == '\\') path.pop_back();
  if (path.size() + 1 > capacity) return false;
  directory = path;
  return true;
}

Result PathRemapper::openRemapped(const std::string& path, uint16_t openFlag, uint16_t openMode,
                                  Handle* handle, uint16_t* action) const {
  std::string name = path;
  if (!remapPath(name, kOpenPathCapacity)) return rc::nameTooLong;
  return openFile(name, openFlag, openMode | kNoInherit, handle, action);
}

int PathRemapper::fileExists(const std::string& path) const {
  Handle handle = kNoFile;
  if (openRemapped(path, readExisting, &handle) != rc::ok) return 0;
  OwnedFile opened(handle);  // only the open answers whether the file exists
  return 1;
}

}  // namespace brv
