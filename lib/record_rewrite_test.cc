#include "lib/record_rewrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

constexpr uint32_t kLength = 100;

std::string oldBytes(uint32_t size) {
  std::string bytes(size, '\0');
  for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

std::vector<uint8_t> newRecord() {
  std::vector<uint8_t> record(kLength);
  for (uint32_t i = 0; i < kLength; ++i) record[i] = static_cast<uint8_t>(0x80 + i);
  return record;
}

// The file with the first `count` bytes of the new record at `offset`.
std::string withNewBytes(std::string file, uint32_t offset, uint32_t count) {
  std::vector<uint8_t> record = newRecord();
  if (file.size() < offset + count) file.resize(offset + count, '\0');
  for (uint32_t i = 0; i < count; ++i) file[offset + i] = static_cast<char>(record[i]);
  return file;
}

// When the write runs into the limit (SIGXFSZ), the handle is swapped for a
// read-only one of the same file, so that the give-back fails too.
int readOnlyHandle = -1;
int rewrittenHandle = -1;
void failTheGiveBack(int) { dup2(readOnlyHandle, rewrittenHandle); }

// rewriteRecord in a child whose files may not grow beyond `limit` bytes
// (SIGXFSZ ignored, as every program does, or taken by failTheGiveBack).
// Returns the child's exit code: the rewrite's result.
int rewriteUnderLimit(const std::string& path, uint32_t offset, uint64_t limit,
                      bool giveBackFails) {
  pid_t child = fork();
  if (child == 0) {
    Handle handle = kNoFile;
    if (openFile(path, sharedExisting, &handle) != rc::ok) _exit(254);
    rewrittenHandle = handle;
    if (openFile(path, readExisting, &readOnlyHandle) != rc::ok) _exit(254);
    signal(SIGXFSZ, giveBackFails ? failTheGiveBack : SIG_IGN);
    rlimit size{limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    std::vector<uint8_t> record = newRecord();
    _exit(rewriteRecord(handle, offset, record.data(), kLength).code());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

enum class Outcome { written, unchanged, torn };

struct RewriteCase {
  const char* name;
  uint32_t oldSize;
  uint32_t offset;
  uint64_t limit;  // the disk takes the write up to here
  bool giveBackFails;
  Result result;
  Outcome outcome;
};

TEST(RecordRewriteTest, PartOfARecordIsGivenBack) {
  const RewriteCase cases[] = {
      {"full write inside", 300, 100, 1 << 20, false, rc::ok, Outcome::written},
      {"full write past the end", 250, 200, 1 << 20, false, rc::ok, Outcome::written},
      {"partial inside", 300, 100, 150, false, rc::diskFull, Outcome::unchanged},
      {"partial past the end", 250, 200, 270, false, rc::diskFull, Outcome::unchanged},
      {"partial at the end", 300, 300, 350, false, rc::diskFull, Outcome::unchanged},
      {"partial beyond a gap", 300, 400, 450, false, rc::diskFull, Outcome::unchanged},
      {"give-back fails", 300, 100, 150, true, rc::diskFull, Outcome::torn},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchDir dir;
    const std::string path = dir.file("DATA.DAT");
    const std::string before = oldBytes(c.oldSize);
    testing::writeWholeFile(path, before);
    EXPECT_EQ(rewriteUnderLimit(path, c.offset, c.limit, c.giveBackFails), c.result.code());
    const std::string after = testing::readWholeFile(path);
    switch (c.outcome) {
      case Outcome::written:
        EXPECT_EQ(after, withNewBytes(before, c.offset, kLength));
        break;
      case Outcome::unchanged:
        EXPECT_EQ(after, before);
        break;
      case Outcome::torn:  // what the disk took stays; nothing else changes
        EXPECT_EQ(after, withNewBytes(before, c.offset, static_cast<uint32_t>(c.limit) - c.offset));
        break;
    }
  }
}

}  // namespace
}  // namespace brv
