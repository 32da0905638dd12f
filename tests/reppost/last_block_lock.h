// A second process for the tests of a stop in the middle of a packet: it
// waits for the extracted message file of caller 1 and holds its last
// block locked, so that REPPOST's read of that block fails.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace brv::testing {

// Waits for the extracted message file u1.* and locks its last block.
[[noreturn]] inline void lockLastBlockWhenItAppears(const std::string& packetDir) {
  for (int tries = 0; tries < 2000; ++tries) {
    DIR* dir = opendir(packetDir.c_str());
    std::string found;
    while (dirent* entry = readdir(dir)) {
      if (std::strncmp(entry->d_name, "u1.", 3) == 0) found = entry->d_name;
    }
    closedir(dir);
    int fd = found.empty() ? -1 : open((packetDir + "/" + found).c_str(), O_RDWR);
    if (fd >= 0) {
      off_t size = lseek(fd, 0, SEEK_END);
      struct flock lock = {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = size - 128;
      lock.l_len = 128;
      if (size > 0 && fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        sleep(8);
        _exit(0);
      }
      close(fd);
    }
    usleep(5000);
  }
  _exit(1);
}

}  // namespace brv::testing
