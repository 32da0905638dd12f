// Records appended while another process holds the end of the data file.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "tests/listload/listload_fixture.h"

namespace brv::testing {
namespace {

// Holds a write lock on bytes [start, start + length) through its own open
// file description, as another node appending a record does.
class HeldRegion {
 public:
  HeldRegion(const std::string& path, off_t start, off_t length) {
    fd_ = open(path.c_str(), O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    locked_ = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }
  ~HeldRegion() {
    if (fd_ >= 0) close(fd_);
  }
  bool locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};

TEST_F(ListloadTest, RecordsGoPastAnEndOfFileAnotherProcessHolds) {
  writeBytes(ses + "/FILE.DAT", std::string(2 * 180, '\0'));
  HeldRegion held(ses + "/FILE.DAT", 2 * 180, 180);
  ASSERT_TRUE(held.locked());
  RunResult run = load(header() + fileLine("A.TXT", 1) + fileLine("B.TXT", 2));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Summary: 2 FileNames"), std::string::npos);
  std::vector<FileRecord> records = baseZero();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[2].fileName, "");  // the slot the other process holds
  EXPECT_EQ(records[3].fileName, "A.TXT");
  EXPECT_EQ(records[3].positionByte, 3);
  EXPECT_EQ(records[3].deleted, 0);
  EXPECT_EQ(records[3].area, 'C');
  EXPECT_EQ(records[4].fileName, "B.TXT");
  EXPECT_EQ(records[4].positionByte, 4);
}

TEST_F(ListloadTest, RecordWithEveryFreeSlotHeldIsReportedAndNotCounted) {
  writeBytes(ses + "/FILE.DAT", std::string(180, '\0'));
  // The end of the file and the three slots beyond it.
  HeldRegion held(ses + "/FILE.DAT", 180, 4 * 180);
  ASSERT_TRUE(held.locked());
  RunResult run = load(header() + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Error - unable to add record 1 to FILE database!\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Summary: 0 FileNames successfully processed\r\n"
                            "\a1 FileNames could not be written"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readBytes(ses + "/FILE.DAT").size(), 180u);
}

}  // namespace
}  // namespace brv::testing
