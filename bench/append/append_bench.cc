// Locked appends of message records: `append_bench FILE PROCESSES RECORDS
// [APPENDMODE [GUESS]]` appends RECORDS records from each of PROCESSES
// processes at once to FILE and prints the records per second of all of
// them together, then the number of appends that were refused (each one
// tried again). With GUESS 1 each process keeps where its last append left
// the end, as LISTLOAD does.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "lib/console.h"
#include "lib/record_append.h"

namespace {

// Appends `records` records; the refusals go to `report` as one number.
int appendAll(const char* path, long records, int mode, bool guessing, int report) {
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::sharedCreate, &handle) != brv::rc::ok) return 1;
  std::vector<uint8_t> record(brv::kMsgRecord.length, 'r');
  brv::EndGuess guess;
  const brv::AppendOptions options{.appendMode = mode != 0, .guess = guessing ? &guess : nullptr};
  long refused = 0;
  for (long i = 0; i < records;) {
    uint32_t written = 0;
    brv::Result result =
        brv::appendRecord(handle, record.data(), brv::kMsgRecord, &written, options);
    if (result == brv::rc::ok) {
      ++i;
    } else if (result == brv::rc::lockViolation) {
      ++refused;
    } else {
      return 2;
    }
  }
  (void)brv::closeFile(handle);  // the counts are the benchmark's result
  return write(report, &refused, sizeof refused) == sizeof refused ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: append_bench FILE PROCESSES RECORDS [MODE [GUESS]]\n");
    return 1;
  }
  int processes = std::max(1, std::atoi(argv[2]));
  long records = std::atol(argv[3]);
  int mode = argc > 4 ? std::atoi(argv[4]) : 0;
  bool guessing = argc > 5 && std::atoi(argv[5]) != 0;
  int report[2];
  if (pipe(report) != 0) return 1;
  brv::setConsoleHandle(2);
  auto start = std::chrono::steady_clock::now();
  int failures = 0;
  if (processes == 1) {
    failures = appendAll(argv[1], records, mode, guessing, report[1]);
  } else {
    for (int p = 0; p < processes; ++p) {
      if (fork() == 0) _exit(appendAll(argv[1], records, mode, guessing, report[1]));
    }
    for (int p = 0; p < processes; ++p) {
      int status = 0;
      wait(&status);
      failures += status != 0;
    }
  }
  std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (failures != 0) return 2;
  close(report[1]);
  long refused = 0, one = 0;
  while (read(report[0], &one, sizeof one) == sizeof one) refused += one;
  std::printf("%.0f %ld\n", records * processes / seconds.count(), refused);
  return 0;
}
