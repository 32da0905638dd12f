// The translation of host paths over arbitrary text (every path from a host
// file, a command line or a script goes through it): whatever the ".."s, a
// path on a mapped drive, and a relative path from a directory on one,
// stays in that drive's directory, as it did on the host. Input: one byte
// that picks the current directory (a drive's root, a directory below it,
// or one on no drive), then the path.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/paths.h"

namespace {

using brv::fuzz::check;
namespace fs = std::filesystem;

const std::string& tree() {
  static const std::string* root = [] {
    const std::string& scratch = brv::fuzz::scratchDirectory();
    fs::create_directories(scratch + "/c/Ses/Sub");
    fs::create_directories(scratch + "/d/Files");
    fs::create_directories(scratch + "/elsewhere");
    setenv("BRV_DRIVE_C", (scratch + "/c").c_str(), 1);
    setenv("BRV_DRIVE_D", (scratch + "/d/").c_str(), 1);
    return new std::string(scratch);
  }();
  return *root;
}

bool below(const fs::path& path, const std::string& directory) {
  std::string normal = path.lexically_normal().string();
  return normal == directory || normal.rfind(directory + "/", 0) == 0;
}

char driveOf(const std::string& path, char here) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    return static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
  return path[0] == '/' ? 0 : here;
}

}  // namespace

// The current directory goes back after each input: libFuzzer names its
// corpus and crash files relative to where it started.
class Away {
 public:
  explicit Away(const std::string& directory) : back_(fs::current_path()) {
    if (chdir(directory.c_str()) != 0) abort();
  }
  ~Away() {
    if (chdir(back_.c_str()) != 0) abort();
  }

 private:
  fs::path back_;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string& root = tree();
  const char* cwds[] = {"/c", "/c/Ses/Sub", "/elsewhere", "/d/Files"};
  const char heres[] = {'C', 'C', 0, 'D'};
  int pick = data[0] % 4;
  Away away(root + cwds[pick]);
  // A host path is at most 260 bytes; the cost of a path grows with the
  // square of its length, and a longer one only slows the fuzzer down.
  if (size > 1 + 512) return 0;
  std::string path(reinterpret_cast<const char*>(data + 1), size - 1);
  if (path.find('\0') != std::string::npos) return 0;
  // A path of this machine is searched as it is: kept inside the scratch
  // tree (no ".." to climb out of it), so that the fuzzer does not spend
  // its time listing /proc and /dev.
  bool onDisk = path[0] == '/' || pick == 2;
  if (onDisk && path.find("..") != std::string::npos) return 0;
  if (path[0] == '/') path = root + path;
  std::string host;
  if (brv::translatePath(path, &host) != brv::rc::ok) return 0;
  if (host == "/dev/null" || host == "/dev/tty" || host == "/dev/stdout") return 0;  // NUL, CON
  char drive = driveOf(path, heres[pick]);
  if (drive != 'C' && drive != 'D') return 0;
  std::string driveDir = root + (drive == 'C' ? "/c" : "/d");
  fs::path full = host[0] == '/' ? fs::path(host) : fs::path(root + cwds[pick]) / host;
  check(below(full, driveDir), "a path on a drive stays in its directory");
  return 0;
}
