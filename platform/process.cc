// Starting programs and waiting for them; finding the suite's own programs.
#include "platform/process.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "platform/drives.h"
#include "platform/eintr.h"
#include "platform/keyboard.h"
#include "platform/listing_cache.h"
#include "platform/stop_signals.h"
#include "platform/stop_signals_held.h"

extern char** environ;

namespace brv {
namespace {

bool isExecutableFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Lowers this process's soft file size limit to `bytes` for the length of
// one spawn (the child inherits it) and puts it back afterwards; the suite's
// programs are single-threaded, so nothing else writes meanwhile.
class FileSizeBound {
 public:
  explicit FileSizeBound(uint64_t bytes) {
    if (bytes == 0 || getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit bounded = saved_;
    if (bounded.rlim_cur == RLIM_INFINITY || bounded.rlim_cur > bytes) bounded.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &bounded) == 0;
  }
  ~FileSizeBound() {
    if (active_) setrlimit(RLIMIT_FSIZE, &saved_);
  }
  FileSizeBound(const FileSizeBound&) = delete;
  FileSizeBound& operator=(const FileSizeBound&) = delete;

 private:
  rlimit saved_{};
  bool active_ = false;
};

// The child now running, which a stop signal ends first.
volatile sig_atomic_t runningChild = 0;

// The child sits in a session of its own, so a key such as Ctrl-C reaches
// only this program: the signal is passed on to the child's group, and the
// child waited for, before this program ends.
void endRunningChild(int signalNumber) {
  int savedErrno = errno;
  pid_t child = runningChild;
  if (child > 0) {
    if (kill(-child, signalNumber) != 0) kill(child, signalNumber);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    runningChild = 0;
  }
  errno = savedErrno;
}

// How the child starts: a session of its own without a controlling
// terminal (no child can wait for a key or read a password from it), an
// empty signal mask, the default action for a file size limit (which
// ensureStandardHandles set aside for this process only), and standard
// input from /dev/null when asked.
class SpawnSettings {
 public:
  explicit SpawnSettings(const ChildLimits& limits) {
    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    sigaddset(&signals, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_init(&actions_);
    if (limits.inputFromNul)
      posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawnattr_t* attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

// Starts the child and records it before a stop signal can look.
bool startChild(const std::string& hostPath, std::vector<char*>& argv, const ChildLimits& limits,
                pid_t* child) {
  SpawnSettings settings(limits);
  StopSignalsHeld held;
  FileSizeBound bound(limits.maxFileBytes);
  if (posix_spawn(child, hostPath.c_str(), settings.actions(), settings.attributes(), argv.data(),
                  environ) != 0)
    return false;
  runningChild = *child;
  return true;
}

}  // namespace

int runProgram(const std::string& hostPath, const std::vector<std::string>& arguments,
               const ChildLimits& limits) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(hostPath.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The child gets the terminal as the user set it, not our raw keys.
  restoreTerminal();
  runOnStopSignal(endRunningChild);
  pid_t child = 0;
  int code = -1;
  if (startChild(hostPath, argv, limits, &child)) {
    int status = 0;
    if (retryOnInterrupt([&] { return waitpid(child, &status, 0); }) == child)
      code = exitCodeOf(status);
    runningChild = 0;
  }
  // The child may have made or removed files behind the listing cache.
  forgetDirectoryListings();
  return code;
}

bool isStartableProgram(const std::string& hostPath) {
  if (!isExecutableFile(hostPath)) return false;
  int fd =
      retryOnInterrupt([&] { return open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY); });
  if (fd < 0) return false;
  char magic[4] = {};
  ssize_t got = retryOnInterrupt([&] { return read(fd, magic, sizeof magic); });
  close(fd);
  bool elf = got == 4 && magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
  bool script = got >= 2 && magic[0] == '#' && magic[1] == '!';
  return elf || script;
}

std::string executablePath() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  return std::string(buffer, static_cast<size_t>(length));
}

std::string suiteProgramPath(const std::string& name) {
  return suiteProgramPathFrom(executablePath(), name);
}

std::string suiteProgramPathFrom(const std::string& executable, const std::string& name) {
  const std::string& self = executable;
  size_t slash = self.find_last_of('/');
  if (slash == std::string::npos || name.empty()) return {};
  std::string folder = self.substr(0, slash + 1);
  for (const std::string& candidate : {folder + name, folder + "../libexec/brv/" + name})
    if (isExecutableFile(candidate)) return candidate;
  return {};
}

std::string searchExecutablePath(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
  std::string path = environmentValue("PATH");
  if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(start, end - start);
    start = end + 1;
    // An empty or relative entry would search the current directory, where
    // outside input may lie.
    if (folder.empty() || folder[0] != '/') continue;
    std::string candidate = folder + "/" + name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace brv
