// Another process holds the end of MSG.DAT while reppost appends: the
// record goes into the next free slot with that slot's position byte, and
// nothing is overwritten.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/locks.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

// Lets a forked child play the host: it locks slot 1 of MSG.DAT, reppost runs against the locked
// file, and the child then writes its own record there. Two pipes fix this order, one telling the
// parent how the lock attempt went and the other telling the child to write. The parent waits for
// the child to end before it reads the file.
constexpr off_t kRecord = MessageRecord::kSize;

bool lockRegion(int fd, off_t start) {
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = kRecord;
  // F_OFD_SETLK does not wait: a conflicting lock gives false at once. The lock lasts until the
  // descriptor is closed, here when the child exits.
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

std::string recordBytes(uint8_t position, char letter) {
  MessageRecord record;
  record.positionByte = position;
  record.baseLetter = letter;
  record.subject = "held by the host";
  std::string bytes(kRecord, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

TEST(AppendLock, HeldEndOfFileMovesTheRecordToTheNextSlot) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/MSG.DAT", recordBytes(0, 'A'));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));

  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t host = fork();
  if (host == 0) {
    // The "host": holds slot 1, then writes its record there when told.
    int fd = open(tree.path("BRV/SES/MSG.DAT").c_str(), O_RDWR);
    char byte = lockRegion(fd, kRecord) ? 'L' : 'F';
    (void)!write(ready[1], &byte, 1);
    (void)!read(go[0], &byte, 1);
    std::string mine = recordBytes(1, 'A');
    (void)!pwrite(fd, mine.data(), mine.size(), kRecord);
    // _exit skips the exit handlers and stream flushing inherited from the test process.
    _exit(0);
  }
  char state = 0;
  ASSERT_EQ(read(ready[0], &state, 1), 1);
  // An F means that the child got no lock, and the run would prove nothing.
  ASSERT_EQ(state, 'L');
  RunResult run = tree.runFor(1);
  char byte = 'g';
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  waitpid(host, &status, 0);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 3u) << run.output;
  // Slots 0 and 1 must be, byte for byte, the old record and the child's.
  EXPECT_EQ(tree.readFile("BRV/SES/MSG.DAT").substr(0, 2 * kRecord),
            recordBytes(0, 'A') + recordBytes(1, 'A'));
  EXPECT_EQ(records[2].positionByte, 2);
  EXPECT_EQ(records[2].senderId, 1);
  EXPECT_EQ(records[2].subject.substr(0, 7), "Subject");
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 1);
}

}  // namespace
}  // namespace brv::testing
