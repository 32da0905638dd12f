// Tests with device names (NUL, CON, links to /dev) never meet the
// machine's own devices: their body runs in a forked child with a private
// mount namespace whose /dev is a scratch tmpfs. Header-only; needs root.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace brv::testing {

struct ScratchNode {
  const char* name;
  unsigned major;
  unsigned minor;
};
inline constexpr ScratchNode kScratchNodes[] = {
    {"null", 1, 3}, {"zero", 1, 5}, {"tty", 5, 0}};
inline constexpr const char* kScratchLinks[] = {"stdin", "stdout", "stderr"};

// A private /dev: the nodes above and the links to /proc/self/fd/N.
inline bool enterScratchDev() {
  if (unshare(CLONE_NEWNS) != 0) return false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (mount("brv-scratch-dev", "/dev", "tmpfs", MS_NOSUID, "mode=0755") != 0)
    return false;
  for (const ScratchNode& node : kScratchNodes) {
    std::string path = std::string("/dev/") + node.name;
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(node.major, node.minor)) != 0)
      return false;
    chmod(path.c_str(), 0666);
  }
  for (int fd = 0; fd < 3; ++fd) {
    std::string target = "/proc/self/fd/" + std::to_string(fd);
    std::string link = std::string("/dev/") + kScratchLinks[fd];
    if (symlink(target.c_str(), link.c_str()) != 0) return false;
  }
  return true;
}

// What became of the scratch /dev: empty when every node and link is as it
// was made, else the names of those that changed.
inline std::string scratchDevChanges() {
  std::string changed;
  struct stat status;
  for (const ScratchNode& node : kScratchNodes) {
    std::string path = std::string("/dev/") + node.name;
    if (lstat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode) ||
        status.st_rdev != makedev(node.major, node.minor) || status.st_size != 0)
      changed += path + " ";
  }
  for (const char* name : kScratchLinks) {
    std::string path = std::string("/dev/") + name;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
      changed += path + " ";
  }
  return changed;
}

// True when the machine's own /dev/null and /dev/zero are still devices.
inline bool machineDevicesIntact() {
  struct stat status;
  return stat("/dev/null", &status) == 0 && S_ISCHR(status.st_mode) &&
         stat("/dev/zero", &status) == 0 && S_ISCHR(status.st_mode);
}

// Runs `body` in a child inside a scratch /dev and hands back its report
// (what the test compares), followed by "devices changed: ..." when the
// body left a node or link of the scratch /dev changed.
inline std::string inScratchDev(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string report = enterScratchDev() ? body() : "no scratch /dev (needs root)";
    std::string changed = scratchDevChanges();
    if (!changed.empty()) report += "devices changed: " + changed;
    ssize_t ignored = write(fds[1], report.data(), report.size());
    (void)ignored;
    _exit(0);
  }
  close(fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "child failed";
  return report;
}

}  // namespace brv::testing
