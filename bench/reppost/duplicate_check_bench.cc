// The duplicate check alone: `duplicate_check_bench MSG.DAT ROUNDS` looks
// for the 26 messages of the reppost benchmark's packet in MSG.DAT as one
// import does (a check for each, then its record appended), ROUNDS times,
// each round with the cache of a new run and MSG.DAT cut back to its own
// records after it. Prints the median milliseconds of one round's 26 checks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "hostdata/message_record.h"
#include "lib/file_access.h"
#include "reppost/duplicate_check.h"

namespace {

brv::MessageRecord benchMessage(int conference) {
  brv::MessageRecord r;
  r.baseLetter = static_cast<char>('A' + conference);
  r.senderId = 1;
  r.senderName = "JOHN Q PUBLIC";
  r.recipientId = -1;
  r.recipientName = "ALL";
  r.senderSystem = r.recipientSystem = 1996123456;
  r.subject = "Bench " + std::to_string(conference);
  r.date = "12/20/2026";
  r.time = "10:15";
  r.textFileName = "A0000000.000";
  brv::fillCopies(&r);
  return r;
}

double roundMilliseconds(brv::Handle dataFile, const std::string& path) {
  brv::PathRemapper remapper;
  brv::DuplicateCheck check(remapper);
  const std::string contents(20 * 60, 'x');
  double seconds = 0;
  for (int conference = 0; conference < 26; ++conference) {
    brv::MessageRecord record = benchMessage(conference);
    auto start = std::chrono::steady_clock::now();
    std::string copy = check.storedCopy(dataFile, path, "/nonexistent", record, contents);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!copy.empty()) std::exit(3);
    uint8_t bytes[brv::MessageRecord::kSize];
    brv::encode(record, bytes);
    uint32_t done = 0;
    // a failed append only leaves this round shorter
    (void)brv::writeFileAt(dataFile, brv::openFileSize(dataFile), bytes, sizeof bytes, &done);
  }
  return seconds * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: duplicate_check_bench MSG.DAT ROUNDS\n");
    return 1;
  }
  brv::Handle dataFile = brv::kNoFile;
  if (brv::openFile(argv[1], brv::sharedExisting, &dataFile) != brv::rc::ok) return 2;
  const uint32_t size = brv::openFileSize(dataFile);
  std::vector<double> rounds;
  for (int i = 0; i < std::atoi(argv[2]); ++i) {
    rounds.push_back(roundMilliseconds(dataFile, argv[1]));
    // a failed cut leaves the next round a longer file
    (void)brv::setFileSize(dataFile, size);
  }
  std::sort(rounds.begin(), rounds.end());
  std::printf("%.3f\n", rounds[rounds.size() / 2]);
  (void)brv::closeFile(dataFile);  // the bench's own figures are its result
  return 0;
}
