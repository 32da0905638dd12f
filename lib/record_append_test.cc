#include "lib/record_append.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "lib/console.h"
#include "platform/clock.h"
#include "platform/locks.h"
#include "platform/std_handles.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

constexpr uint32_t kMsg = kMsgRecord.length;

// A record whose every byte after the position byte tells who wrote it, so
// that a torn or overwritten record shows.
std::vector<uint8_t> makeRecord(uint32_t length, uint8_t writer, uint32_t seq,
                                uint8_t attempt = 0) {
  std::vector<uint8_t> record(length);
  record[0] = 0xEE;  // appendRecord fills it in
  record[1] = writer;
  for (int i = 0; i < 4; ++i) record[2 + i] = static_cast<uint8_t>(seq >> (8 * i));
  record[6] = attempt;
  for (uint32_t i = 7; i < length; ++i) {
    record[i] = static_cast<uint8_t>(writer * 37 + seq * 11 + attempt * 3 + i);
  }
  return record;
}

uint8_t writerOf(const std::string& data, uint32_t index, uint32_t length) {
  return static_cast<uint8_t>(data[index * length + 1]);
}

uint32_t seqOf(const std::string& data, uint32_t index, uint32_t length) {
  uint32_t seq = 0;
  for (int i = 0; i < 4; ++i) {
    seq |= uint32_t{static_cast<uint8_t>(data[index * length + 2 + i])} << (8 * i);
  }
  return seq;
}

// True when slot `index` holds a whole record of one writer with the right
// position byte.
bool wholeRecordAt(const std::string& data, uint32_t index, uint32_t length) {
  if (data.size() < (index + 1) * length) return false;
  std::vector<uint8_t> expected =
      makeRecord(length, writerOf(data, index, length), seqOf(data, index, length),
                 static_cast<uint8_t>(data[index * length + 6]));
  expected[0] = static_cast<uint8_t>(index % 256);
  return std::equal(expected.begin(), expected.end(), data.begin() + index * length,
                    [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
}

class RecordAppendTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = dir_.file("MSG.DAT"); }
  void TearDown() override {
    setConsoleHandle(1);
    setRunLog(0);
  }

  Handle openData() {
    Handle handle = kNoFile;
    EXPECT_EQ(openFile(path_, sharedCreate, &handle), rc::ok);
    return handle;
  }

  Result append(Handle handle, uint8_t writer, uint32_t seq, AppendOptions options = {},
                RecordKind kind = kMsgRecord) {
    std::vector<uint8_t> record = makeRecord(kind.length, writer, seq);
    uint32_t written = 0;
    Result result = appendRecord(handle, record.data(), kind, &written, options);
    EXPECT_EQ(written, result == rc::ok ? kind.length : 0u);
    return result;
  }

  std::string data() const { return testing::readWholeFile(path_); }

  testing::ScratchDir dir_;
  std::string path_;
};

TEST_F(RecordAppendTest, AppendsAtTheEndWithThePositionByte) {
  Handle handle = openData();
  for (uint32_t seq = 0; seq < 300; ++seq) {
    (void)seekFile(handle, 0, 0);  // the end is found, wherever the position is
    ASSERT_EQ(append(handle, 1, seq), rc::ok);
  }
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  std::string bytes = data();
  ASSERT_EQ(bytes.size(), 300u * kMsg);
  for (uint32_t i = 0; i < 300; ++i) {
    ASSERT_TRUE(wholeRecordAt(bytes, i, kMsg)) << i;
    EXPECT_EQ(seqOf(bytes, i, kMsg), i);
  }
}

TEST_F(RecordAppendTest, FileRecordsUseTheirOwnLength) {
  Handle handle = openData();
  for (uint32_t seq = 0; seq < 3; ++seq) {
    ASSERT_EQ(append(handle, 2, seq, {}, kFileRecord), rc::ok);
  }
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  std::string bytes = data();
  ASSERT_EQ(bytes.size(), 3u * 180);
  EXPECT_TRUE(wholeRecordAt(bytes, 2, 180));
}

TEST_F(RecordAppendTest, HandleZeroWritesNothing) {
  std::vector<uint8_t> record = makeRecord(kMsg, 1, 0);
  uint32_t written = 77;
  EXPECT_EQ(appendRecord(0, record.data(), kMsgRecord, &written), Result{255});
  EXPECT_EQ(written, 77u);
}

// The end and the three slots beyond it held by other handles (locks
// conflict between handles of one process too) for longer than an
// appendMode search goes on: nothing is written, the failure is told.
TEST_F(RecordAppendTest, NoFreeSlotIsReportedAndNothingWritten) {
  Handle handle = openData();
  ASSERT_EQ(append(handle, 1, 0), rc::ok);
  ASSERT_EQ(append(handle, 1, 1), rc::ok);
  std::vector<Handle> holders;
  for (uint32_t slot = 2; slot < 6; ++slot) {
    holders.push_back(openData());
    ASSERT_EQ(lockRegion(holders.back(), slot * kMsg, kMsg), rc::ok);
  }
  std::string consolePath = dir_.file("console.txt");
  std::string logPath = dir_.file("run.log");
  Handle console = kNoFile, log = kNoFile;
  ASSERT_EQ(openFile(consolePath, privateReplace, &console), rc::ok);
  ASSERT_EQ(openFile(logPath, privateReplace, &log), rc::ok);
  setConsoleHandle(console);
  setRunLog(log);

  EXPECT_EQ(append(handle, 1, 2, {.appendMode = true, .toRunLog = true}), rc::lockViolation);
  EXPECT_EQ(append(handle, 1, 2, {.appendMode = true, .messageLineEnd = true}, kMsgRecord),
            rc::lockViolation);
  EXPECT_EQ(data().size(), 2u * kMsg);
  EXPECT_EQ(testing::readWholeFile(consolePath),
            "Error - unable to add record 2 to MSG database!"
            "Error - unable to add record 2 to MSG database!\r\n");
  EXPECT_EQ(testing::readWholeFile(logPath), "Error - unable to add record 2 to MSG database!");
  // a close in a test's cleanup checks nothing
  for (Handle holder : holders) (void)closeFile(holder);
  (void)closeFile(console);  // a close in a test's cleanup checks nothing
  (void)closeFile(log);      // a close in a test's cleanup checks nothing
  (void)closeFile(handle);   // a close in a test's cleanup checks nothing
}

// Another process that holds the lock on the end of the file (and on the
// `slots` - 1 slots after it), as appenders between their lock and their
// write do. It writes its own record into each held slot when told to, or
// by itself after `ownWriteAfterMs`.
class EndHolder {
 public:
  EndHolder(const std::string& path, uint32_t slot, int ownWriteAfterMs = -1, uint32_t slots = 1) {
    if (pipe(ready_) != 0 || pipe(go_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) run(path, slot, ownWriteAfterMs, slots);
    char signal = 0;
    if (read(ready_[0], &signal, 1) != 1) pid_ = -1;
  }

  // Lets it write its record and waits for it; true when all went well.
  bool finish() {
    if (write(go_[1], "G", 1) != 1) return false;
    int status = -1;
    waitpid(pid_, &status, 0);
    for (int fd : {ready_[0], ready_[1], go_[0], go_[1]}) close(fd);
    return status == 0;
  }

 private:
  [[noreturn]] void run(const std::string& path, uint32_t first, int ownWriteAfterMs,
                        uint32_t slots) {
    Handle handle = kNoFile;
    if (openFile(path, sharedExisting, &handle) != rc::ok ||
        lockRegion(handle, first * kMsg, slots * kMsg) != rc::ok) {
      _exit(1);
    }
    if (write(ready_[1], "L", 1) != 1) _exit(1);
    if (ownWriteAfterMs >= 0) {
      sleepMilliseconds(static_cast<uint32_t>(ownWriteAfterMs));
    } else {
      char signal = 0;
      if (read(go_[0], &signal, 1) != 1) _exit(1);
    }
    for (uint32_t slot = first; slot < first + slots; ++slot) {
      std::vector<uint8_t> record = makeRecord(kMsg, 9, slot);
      record[0] = static_cast<uint8_t>(slot);
      uint32_t done = 0;
      // seeking an open file cannot fail
      (void)seekFile(handle, static_cast<int32_t>(slot * kMsg), 0);
      if (writeFile(handle, record.data(), kMsg, &done) != rc::ok) _exit(1);
    }
    // the exit drops the lock anyway
    (void)unlockRegion(handle, first * kMsg, slots * kMsg);
    _exit(0);
  }

  int ready_[2] = {-1, -1};
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// The bytes of slot `index` as they are on disk, past any lock.
std::string rawSlot(const std::string& path, uint32_t index) {
  std::string bytes(kMsg, '\0');
  int fd = open(path.c_str(), O_RDONLY);
  ssize_t got = pread(fd, bytes.data(), kMsg, index * kMsg);
  close(fd);
  return got == kMsg ? bytes : std::string();
}

struct HeldEndCase {
  bool appendMode;
  const char* what;
};

TEST_F(RecordAppendTest, HeldEndSendsTheRecordToTheNextSlot) {
  // With appendMode at once; without it after about 4 seconds of retries.
  for (HeldEndCase c : {HeldEndCase{true, "appendMode"}, HeldEndCase{false, "retries"}}) {
    SCOPED_TRACE(c.what);
    testing::writeWholeFile(path_, "");
    Handle handle = openData();
    ASSERT_EQ(append(handle, 1, 0), rc::ok);
    ASSERT_EQ(append(handle, 1, 1), rc::ok);
    EndHolder holder(path_, 2);
    EXPECT_EQ(append(handle, 1, 3, {.appendMode = c.appendMode}), rc::ok);
    EXPECT_EQ(data().size(), 4u * kMsg);
    EXPECT_EQ(rawSlot(path_, 2), std::string(kMsg, '\0'));  // still held
    ASSERT_TRUE(holder.finish());
    std::string bytes = data();
    ASSERT_EQ(bytes.size(), 4u * kMsg);
    for (uint32_t i = 0; i < 4; ++i) EXPECT_TRUE(wholeRecordAt(bytes, i, kMsg)) << i;
    EXPECT_EQ(writerOf(bytes, 2, kMsg), 9);
    EXPECT_EQ(writerOf(bytes, 3, kMsg), 1);
    (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  }
}

// The holder writes and lets go while the end is being retried: the record
// takes the new end, right after the holder's.
TEST_F(RecordAppendTest, RetriedEndThatMovesIsTakenAfresh) {
  Handle handle = openData();
  ASSERT_EQ(append(handle, 1, 0), rc::ok);
  EndHolder holder(path_, 1, 500);
  EXPECT_EQ(append(handle, 1, 2), rc::ok);
  ASSERT_TRUE(holder.finish());
  std::string bytes = data();
  ASSERT_EQ(bytes.size(), 3u * kMsg);
  EXPECT_EQ(writerOf(bytes, 1, kMsg), 9);
  EXPECT_TRUE(wholeRecordAt(bytes, 2, kMsg));
  EXPECT_EQ(writerOf(bytes, 2, kMsg), 1);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

// The end and the three slots beyond it held by appenders that write a
// while later: with appendMode the record waits for them and lands after
// their records instead of being refused.
TEST_F(RecordAppendTest, AppendModeWaitsForHeldSlotsBeyondTheEnd) {
  Handle handle = openData();
  ASSERT_EQ(append(handle, 1, 0), rc::ok);
  ASSERT_EQ(append(handle, 1, 1), rc::ok);
  EndHolder holders(path_, 2, 300, 4);
  EXPECT_EQ(append(handle, 1, 6, {.appendMode = true}), rc::ok);
  ASSERT_TRUE(holders.finish());
  std::string bytes = data();
  ASSERT_EQ(bytes.size(), 7u * kMsg);
  for (uint32_t i = 0; i < 7; ++i) EXPECT_TRUE(wholeRecordAt(bytes, i, kMsg)) << i;
  for (uint32_t i = 2; i < 6; ++i) EXPECT_EQ(writerOf(bytes, i, kMsg), 9) << i;
  EXPECT_EQ(writerOf(bytes, 6, kMsg), 1);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
}

// `writers` processes append `each` records at once. With `mixedModes`
// half the appends run without appendMode and a record refused (33,
// nothing written) is appended again; otherwise every append has appendMode
// and a refusal ends the child with 3. Every child's status is expected 0.
// With `guesses` every child keeps the end its last append left, as LISTLOAD
// does.
void appendFromProcesses(const std::string& path, int writers, uint32_t each, bool mixedModes,
                         bool guesses = false) {
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (int writer = 0; writer < writers; ++writer) {
    pid_t child = fork();
    if (child == 0) {
      close(start[1]);
      char signal;
      if (read(start[0], &signal, 1) != 0) _exit(4);  // wait for the start
      setConsoleHandle(open("/dev/null", O_WRONLY));
      Handle handle = kNoFile;
      if (openFile(path, sharedExisting, &handle) != rc::ok) _exit(1);
      EndGuess guess;
      for (uint32_t seq = 0; seq < each; ++seq) {
        for (uint8_t attempt = 0;; ++attempt) {
          std::vector<uint8_t> record = makeRecord(kMsg, writer, seq, attempt);
          uint32_t written = 0;
          const AppendOptions options{.appendMode = !mixedModes || (seq + writer) % 2 != 0,
                                      .guess = guesses ? &guess : nullptr};
          Result result = appendRecord(handle, record.data(), kMsgRecord, &written, options);
          if (result == rc::ok && written == kMsg) break;
          if (!mixedModes) _exit(3);
          if (result != rc::lockViolation || written != 0 || attempt > 200) _exit(2);
        }
      }
      _exit(0);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // all start now
  for (pid_t child : children) {
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
}

// Every record of every writer is there exactly once, whole, in a slot
// whose position byte is right, with no gap.
void expectEveryRecordOnce(const std::string& bytes, int writers, uint32_t each) {
  ASSERT_EQ(bytes.size(), uint64_t{each} * kMsg * static_cast<uint32_t>(writers));
  std::vector<std::vector<int>> seen(writers, std::vector<int>(each, 0));
  for (uint32_t i = 0; i < bytes.size() / kMsg; ++i) {
    ASSERT_TRUE(wholeRecordAt(bytes, i, kMsg)) << "slot " << i;
    uint8_t writer = writerOf(bytes, i, kMsg);
    uint32_t seq = seqOf(bytes, i, kMsg);
    ASSERT_LT(writer, writers);
    ASSERT_LT(seq, each);
    ++seen[writer][seq];
  }
  for (int writer = 0; writer < writers; ++writer) {
    for (uint32_t seq = 0; seq < each; ++seq) {
      ASSERT_EQ(seen[writer][seq], 1) << writer << "/" << seq;
    }
  }
}

// Eight processes append at once, with and without appendMode.
TEST_F(RecordAppendTest, EightProcessesAppendingAtOnce) {
  testing::writeWholeFile(path_, "");
  ASSERT_NO_FATAL_FAILURE(appendFromProcesses(path_, 8, 2500, true));
  expectEveryRecordOnce(data(), 8, 2500);
}

// Eight processes append at once, every append with appendMode, as
// REPPOST does on a base that has messages: none is refused.
TEST_F(RecordAppendTest, EightAppendModeProcessesRefuseNothing) {
  testing::writeWholeFile(path_, "");
  ASSERT_NO_FATAL_FAILURE(appendFromProcesses(path_, 8, 3000, false));
  expectEveryRecordOnce(data(), 8, 3000);
}

// Eight processes append at once, each taking its slot from where its last
// append left the end: the guesses go stale all the time and are caught
// under the lock.
TEST_F(RecordAppendTest, EightProcessesGuessingTheEndAtOnce) {
  testing::writeWholeFile(path_, "");
  ASSERT_NO_FATAL_FAILURE(appendFromProcesses(path_, 8, 2500, true, true));
  expectEveryRecordOnce(data(), 8, 2500);
}

// A trusted guess that is wrong by the time of the append: records of
// another handle at the guessed slot, a file cut back below it, and a hole
// a record beyond left at it. Each time the record lands at the end read
// under the lock (the hole is filled), whole, and nothing is overwritten.
TEST_F(RecordAppendTest, WrongGuessOfTheEndIsCaughtUnderTheLock) {
  struct Case {
    const char* what;
    void (*change)(Handle other);  // after three records of writer 1
    uint32_t slot;                 // where writer 1's fourth record lands
    uint32_t records;              // in the file after it
  };
  const Case cases[] = {
      {"another handle appended",
       [](Handle other) {
         for (uint32_t seq = 0; seq < 2; ++seq) {
           std::vector<uint8_t> record = makeRecord(kMsg, 2, seq);
           uint32_t written = 0;
           ASSERT_EQ(appendRecord(other, record.data(), kMsgRecord, &written), rc::ok);
         }
       },
       5, 6},
      {"the file was cut back", [](Handle other) { ASSERT_EQ(setFileSize(other, kMsg), rc::ok); },
       1, 2},
      {"a record beyond left a hole",
       [](Handle other) {
         std::vector<uint8_t> record = makeRecord(kMsg, 2, 0);
         record[0] = 4;
         uint32_t written = 0;
         ASSERT_EQ(writeFileAt(other, 4 * kMsg, record.data(), kMsg, &written), rc::ok);
       },
       3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::writeWholeFile(path_, "");
    Handle handle = openData(), other = openData();
    EndGuess guess;
    for (uint32_t seq = 0; seq < 3; ++seq) {
      ASSERT_EQ(append(handle, 1, seq, {.appendMode = true, .guess = &guess}), rc::ok);
    }
    ASSERT_TRUE(guess.trusted);  // nobody else appended: the size is read under the lock only
    c.change(other);
    ASSERT_EQ(append(handle, 1, 3, {.appendMode = true, .guess = &guess}), rc::ok);
    std::string bytes = data();
    ASSERT_EQ(bytes.size(), c.records * kMsg);
    for (uint32_t i = 0; i < c.records; ++i) EXPECT_TRUE(wholeRecordAt(bytes, i, kMsg)) << i;
    EXPECT_EQ(writerOf(bytes, c.slot, kMsg), 1);
    EXPECT_EQ(seqOf(bytes, c.slot, kMsg), 3u);
    EXPECT_EQ(guess.slot, c.slot + 1);
    (void)closeFile(other);   // a close in a test's cleanup checks nothing
    (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  }
}

// In a child whose files may not grow beyond `limit` bytes (SIGXFSZ
// ignored, as every program does): one append after two records, while
// `holdNext` holds the slot after it. The child's exit code is 0 when the
// append failed with 112 and reported nothing written.
int appendUnderLimit(const std::string& path, uint64_t limit, bool holdNext) {
  pid_t child = fork();
  if (child == 0) {
    ensureStandardHandles();
    Handle handle = kNoFile, holder = kNoFile;
    // the parent checks what the append gives
    (void)openFile(path, sharedCreate, &handle);
    // the parent checks what the append gives
    (void)openFile(path, sharedCreate, &holder);
    // the parent checks what the append gives
    if (holdNext) (void)lockRegion(holder, 3 * kMsg, kMsg);
    rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    std::vector<uint8_t> record = makeRecord(kMsg, 3, 2);
    uint32_t written = 99;
    Result result = appendRecord(handle, record.data(), kMsgRecord, &written, {.appendMode = true});
    _exit(result == rc::diskFull && written == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RecordAppendTest, RecordTheDiskTakesOnlyInPartIsCutOff) {
  Handle handle = openData();
  ASSERT_EQ(append(handle, 1, 0), rc::ok);
  ASSERT_EQ(append(handle, 1, 1), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  std::string before = data();
  EXPECT_EQ(appendUnderLimit(path_, 2 * kMsg + 100, false), 0);
  EXPECT_EQ(data(), before);
}

// Someone holds the next slot and will make this one whole: the part left
// becomes a deleted record with its position byte, never a torn one.
TEST_F(RecordAppendTest, PartBeforeAHeldSlotBecomesADeletedRecord) {
  Handle handle = openData();
  ASSERT_EQ(append(handle, 1, 0), rc::ok);
  ASSERT_EQ(append(handle, 1, 1), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(appendUnderLimit(path_, 2 * kMsg + 100, true), 0);
  std::string bytes = data();
  ASSERT_EQ(bytes.size(), 2 * kMsg + 100);
  EXPECT_EQ(bytes[2 * kMsg], 2);      // position byte
  EXPECT_EQ(bytes[2 * kMsg + 1], 1);  // deleted
  for (uint32_t i = 2 * kMsg + 2; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

}  // namespace
}  // namespace brv
