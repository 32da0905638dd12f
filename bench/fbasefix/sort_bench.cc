// Times the date sort on data files of 32000 records in reverse and random
// date order, and compares it with the exchange procedure on the file at
// 2000 records; measures the journal the sort writes per changed position
// against the journal of the same sort built whole in memory (the form the
// sort wrote before it wrote it in pieces), at 32000 records and, with
// BENCH_LARGE=1, at 1,000,000. Prints "figure<TAB>value<TAB>unit" rows.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fbasefix/date_sort.h"
#include "fbasefix/exchange_sort_on_file.h"
#include "fbasefix/journal_entries.h"
#include "fbasefix/sorted_layout.h"
#include "hostdata/file_record.h"
#include "lib/console.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds the file's whole image in memory. The caller seeds the generator, so the same arguments
// give the same bytes again and two sorts can be timed on equal input.
std::string dataFile(uint32_t count, bool reverse, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes;
  for (uint32_t i = 0; i < count; ++i) {
    brv::FileRecord record;
    record.positionByte = static_cast<uint8_t>(i);
    uint32_t day = reverse ? count - i : random() % 20000;
    char date[48];
    // A year here has 12 months of 28 days, 336 in all, so a greater day number is a later and
    // valid date. Day 32000, the first record of the large reverse file, becomes 03/25/2045; day
    // 1, its last, becomes 01/02/1950.
    std::snprintf(date, sizeof date, "%02u/%02u/%04u", day / 28 % 12 + 1, day % 28 + 1,
                  1950 + day / 336);
    record.fileDate = date;
    record.fileName = "F" + std::to_string(i) + ".ZIP";
    uint8_t image[brv::FileRecord::kSize];
    brv::encode(record, image);
    bytes.append(reinterpret_cast<char*>(image), sizeof image);
  }
  return bytes;
}

// Writes the file anew on each call, because a sort leaves it changed for the next one.
template <typename Sort>
double secondsToSort(const std::string& path, const std::string& bytes, Sort sort) {
  int out = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  if (write(out, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
  close(out);
  brv::Handle data = brv::kNoFile;
  // unchecked: a failed open times a sort of nothing
  (void)brv::openFile(path, brv::sharedExisting, &data);
  // The clock runs around the sort alone; writing, opening and closing the file stay outside the
  // figure.
  auto start = Clock::now();
  sort(data, path);
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  (void)brv::closeFile(data);  // the bench's own figures are its result
  unlink(path.c_str());
  return seconds;
}

void fast(brv::Handle data, const std::string& path) { brv::dateSort(data, path); }
// A failed read or write of the reference ends the benchmark: its time
// would measure nothing.
void onFile(brv::Handle data, const std::string&) {
  uint32_t changed = 0;
  if (brv::Result result = brv::exchangeSortOnFile(data, &changed); result != brv::rc::ok) {
    std::fprintf(stderr, "exchange procedure on the file: error %u\n", result.code());
    std::exit(1);
  }
}

void row(const std::string& figure, double value, const char* unit) {
  std::printf("%s\t%.3f\t%s\n", figure.c_str(), value, unit);
}

// The journal of sorting `bytes`: written as the sort writes it, and as
// the whole in-memory encoding gives it; bytes per changed position.
void journalRows(const std::string& dir, const std::string& bytes, const std::string& label) {
  uint32_t n = static_cast<uint32_t>(bytes.size() / brv::kRecordSize);
  std::vector<brv::RecordImage> images(n);
  std::memcpy(images.data(), bytes.data(), bytes.size());
  std::vector<uint16_t> keys(n);
  for (uint32_t i = 0; i < n; ++i) keys[i] = brv::recordSortKey(images[i]);
  brv::SortPlan plan = brv::replayExchanges(keys);
  brv::SortedLayout layout(images, plan);
  std::string path = dir + "/JOURNAL.SRJ";
  {
    brv::JournalFile file;
    if (file.create(path) != brv::rc::ok) std::exit(1);
    layout.writeJournalEntries(&file);
    if (file.finish(nullptr) != brv::rc::ok) std::exit(1);
  }
  struct stat written {};
  stat(path.c_str(), &written);
  unlink(path.c_str());
  double entries = layout.entryCount() > 0 ? layout.entryCount() : 1;
  size_t whole = brv::encodeJournalEntries(layout.journal()).size();
  row("sort journal, " + label + ": bytes per changed position", written.st_size / entries, "B");
  row("sort journal built whole in memory, " + label + ": bytes per changed position",
      whole / entries, "B");
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : "/tmp";
  std::string path = dir + "/FILE.DAT";
  int nul = open("/dev/null", O_WRONLY);
  brv::setConsoleHandle(nul);
  for (bool reverse : {true, false}) {
    const char* order = reverse ? "reverse" : "random";
    row(std::string("fbasefix sort, 32000 records, ") + order + " order",
        secondsToSort(path, dataFile(32000, reverse, 1), fast), "s");
    double quick = secondsToSort(path, dataFile(2000, reverse, 2), fast);
    double slow = secondsToSort(path, dataFile(2000, reverse, 2), onFile);
    row(std::string("exchange procedure on the file, 2000 records, ") + order + " order", slow,
        "s");
    row(std::string("fbasefix sort, 2000 records, ") + order + " order", quick, "s");
    row(std::string("speed-up over the exchange procedure, 2000 records, ") + order, slow / quick,
        "x");
  }
  journalRows(dir, dataFile(32000, false, 3), "32000 records, random order");
  const char* large = std::getenv("BENCH_LARGE");
  if (large != nullptr && std::string(large) == "1") {
    journalRows(dir, dataFile(1000000, false, 4), "1000000 records, random order");
  }
  return 0;
}
