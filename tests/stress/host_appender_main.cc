// The host's side of a busy system, for the stress test: appends message
// records to a MSG.DAT and file records to a FILE.DAT, one of each in turn,
// through the same locked append the programs use, until `count` of each are
// in or a stop file appears. Prints "appended <n>" (records of each kind).
//
//   stress_host_appender MSG.DAT FILE.DAT count stopfile
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "lib/record_append.h"
#include "platform/std_handles.h"
#include "tests/stress/stress_records.h"

namespace {

bool exists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

bool append(brv::Handle handle, uint8_t* bytes, brv::RecordKind kind) {
  uint32_t written = 0;
  brv::Result result = brv::appendRecord(handle, bytes, kind, &written,
                                         {.appendMode = true, .messageLineEnd = true});
  return result == brv::rc::ok && written == kind.length;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s MSG.DAT FILE.DAT count stopfile\n", argv[0]);
    return 2;
  }
  brv::ensureStandardHandles();
  brv::Handle messages = brv::kNoFile, files = brv::kNoFile;
  if (brv::openFile(argv[1], brv::sharedCreate, &messages) != brv::rc::ok ||
      brv::openFile(argv[2], brv::sharedCreate, &files) != brv::rc::ok) {
    std::fprintf(stderr, "cannot open the data files\n");
    return 1;
  }
  const long count = std::atol(argv[3]);
  long done = 0;
  for (; done < count && !exists(argv[4]); ++done) {
    uint8_t message[brv::MessageRecord::kSize];
    brv::encode(brv::testing::hostMessage(static_cast<uint32_t>(done)), message);
    uint8_t file[brv::FileRecord::kSize];
    brv::encode(brv::testing::hostFile(static_cast<uint32_t>(done)), file);
    if (!append(messages, message, brv::kMsgRecord) || !append(files, file, brv::kFileRecord)) {
      std::fprintf(stderr, "append %ld failed\n", done);
      return 1;
    }
    usleep(2000);  // a host paces its own work; the others get the CPU too
  }
  std::printf("appended %ld\n", done);
  return 0;
}
