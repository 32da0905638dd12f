#include "platform/child_workers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/eintr.h"

namespace brv {

namespace {

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[512];
  for (;;) {
    ssize_t got = retryOnInterrupt([&] { return read(fd, buffer, sizeof buffer); });
    if (got <= 0) return text;
    text.append(buffer, static_cast<size_t>(got));
  }
}

struct Child {
  pid_t pid = -1;
  int reportFd = -1;
};

void endChildren(std::vector<Child>* children) {
  for (Child& child : *children) {
    // a child that is gone already needs no signal
    if (child.pid > 0) (void)kill(child.pid, SIGKILL);
    int status = 0;
    if (child.pid > 0) (void)retryOnInterrupt([&] { return waitpid(child.pid, &status, 0); });
    // closing a pipe we no longer read cannot lose data
    if (child.reportFd >= 0) (void)close(child.reportFd);
  }
}

}  // namespace

bool runInChildren(int count, const std::function<int(int, Handle)>& work,
                   std::vector<ChildOutcome>* outcomes) {
  std::fflush(nullptr);  // no buffered output written twice
  std::vector<Child> children;
  for (int index = 0; index < count; ++index) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      endChildren(&children);
      return false;
    }
    pid_t pid = fork();
    if (pid == 0) {
      (void)close(fds[0]);  // the parent's end
      int code = work(index, fds[1]);
      std::fflush(nullptr);
      _exit(code);
    }
    (void)close(fds[1]);  // the child's end; the parent only reads
    children.push_back({pid, fds[0]});
    if (pid < 0) {
      endChildren(&children);
      return false;
    }
  }
  outcomes->assign(children.size(), {});
  for (size_t i = 0; i < children.size(); ++i) {
    (*outcomes)[i].report = readAll(children[i].reportFd);
    (void)close(children[i].reportFd);  // read to its end
    int status = 0;
    pid_t done = retryOnInterrupt([&] { return waitpid(children[i].pid, &status, 0); });
    (*outcomes)[i].exitCode = done == children[i].pid ? exitCodeOf(status) : -1;
  }
  return true;
}

}  // namespace brv
