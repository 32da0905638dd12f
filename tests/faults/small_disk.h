// A small file system of its own (tmpfs, 64 KiB) mounted on a directory of
// a test tree, and filled up to the last page. Mounting needs root (CI runs
// as root); where the machine refuses it, `mounted()` is false.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace brv::testing {

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& directory) : directory_(directory) {
    mkdir(directory.c_str(), 0777);
    mounted_ = mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0;
    if (!mounted_) why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) umount2(directory_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Takes every free byte with a filler file, but `pagesLeft` pages.
  void fill(int pagesLeft = 0) const {
    char chunk[4096] = {};
    std::string spare = directory_ + "/SPARE";
    int fd = open(spare.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int i = 0; i < pagesLeft; ++i) {
      if (write(fd, chunk, sizeof chunk) != sizeof chunk) break;
    }
    close(fd);
    fd = open((directory_ + "/FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    while (write(fd, chunk, sizeof chunk) > 0) {
    }
    while (write(fd, chunk, 1) > 0) {
    }
    close(fd);
    unlink(spare.c_str());
  }

 private:
  std::string directory_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace brv::testing
