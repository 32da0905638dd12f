// LISTLOAD opening FILE.DAT while another node's append is half written:
// the size then ends inside the record that node holds locked, which is no
// wrong size. LISTLOAD waits it out and appends after it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/faults/earlier_records.h"
#include "tests/listload/listload_fixture.h"

namespace brv::testing {
namespace {

// Writes record 10 of `path` in two parts, 400 ms apart, under an
// open-file-description lock on its bytes, as another node's append does.
// Returns once the first part is on disk.
pid_t startSlowAppend(const std::string& path, const std::string& record) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    int fd = open(path.c_str(), O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 10 * FileRecord::kSize;
    lock.l_len = FileRecord::kSize;
    if (fd < 0 || fcntl(fd, F_OFD_SETLK, &lock) != 0) _exit(1);
    if (pwrite(fd, record.data(), 50, lock.l_start) != 50) _exit(1);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    usleep(400 * 1000);
    if (pwrite(fd, record.data() + 50, record.size() - 50, lock.l_start + 50) !=
        static_cast<ssize_t>(record.size() - 50)) {
      _exit(1);
    }
    _exit(0);
  }
  close(ready[1]);
  char got = 0;
  if (read(ready[0], &got, 1) != 1) got = 0;
  close(ready[0]);
  return got == 'x' ? child : -1;
}

TEST_F(ListloadTest, AppendInFlightIsWaitedOutNotAWrongSize) {
  writeBytes(ses + "/FILE.DAT", earlierFiles(10));
  std::string inFlight = earlierFiles(11).substr(10 * FileRecord::kSize);
  pid_t appender = startSlowAppend(ses + "/FILE.DAT", inFlight);
  ASSERT_GT(appender, 0);
  RunResult run = load(header() + fileLine("NEW.TXT", 7));
  int status = 0;
  waitpid(appender, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Summary: 1 FileNames successfully processed"), std::string::npos)
      << run.output;
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 12u);
  EXPECT_EQ(records[10].fileName, "OLD10.TXT");
  EXPECT_EQ(records[11].fileName, "NEW.TXT");
  EXPECT_EQ(records[11].positionByte, 11);
}

}  // namespace
}  // namespace brv::testing
