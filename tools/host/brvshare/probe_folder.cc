#include "tools/host/brvshare/probe_folder.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/linux_entries.h"
#include "platform/owned_file.h"
#include "platform/private_directory.h"

namespace brv::share {

namespace {

constexpr char kRunEnding[] = ".run";
constexpr char kCountEnding[] = ".count";
constexpr char kDoneEnding[] = ".done";
// How long a finished run looks for the others' ends: enough for a
// client's caches of the folder to show them.
constexpr std::chrono::seconds kFinishWatch{5};

bool endsWith(const std::string& name, const std::string& ending) {
  return name.size() > ending.size() &&
         name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// A host name as a file name: letters, digits, "-" and "." only, short
// enough for the record's slot with the process number after it.
std::string safeName(const std::string& machine) {
  std::string name;
  for (char c : machine.substr(0, 24)) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.';
    name += plain ? c : '_';
  }
  return name;
}

Result writeWhole(const std::string& path, const std::string& text) {
  Handle handle = kNoFile;
  Result result = openFile(path, privateReplace, &handle);
  if (result != rc::ok) return result;
  uint32_t done = 0;
  result = writeFile(handle, text.data(), static_cast<uint32_t>(text.size()), &done);
  if (result == rc::ok && done != text.size()) result = rc::diskFull;
  if (result == rc::ok) result = flushFile(handle);
  Result closed = closeFile(handle);
  return result != rc::ok ? result : closed;
}

bool readWhole(const std::string& path, std::string* text) {
  OwnedFile file;  // only read
  if (file.open(path, readExisting) != rc::ok) return false;
  char buffer[4096];
  uint32_t done = 0;
  bool read = true;
  text->clear();
  do {
    read = readFile(file.get(), buffer, sizeof buffer, &done) == rc::ok;
    if (read) text->append(buffer, done);
  } while (read && done > 0);
  return read;
}

}  // namespace

ProbeFolder::ProbeFolder(const std::string& directory)
    : path_(directory + (directory.empty() || directory.back() != '/' ? "/" : "") +
            kProbeFolderName) {}

Result ProbeFolder::enter(const std::string& machine, long process) {
  Result made = makeDirectory(path_);
  if (made != rc::ok && made != rc::fileExists && made != rc::accessDenied) return made;
  EntryKind kind = EntryKind::missing;
  Result result = queryEntryKind(path_, &kind);
  if (result != rc::ok) return result;
  if (kind != EntryKind::directory) return made != rc::ok ? made : Result{rc::accessDenied};
  // The probe file is made before anyone appends: a file that the
  // appenders of two GlusterFS clients create at the same moment loses
  // records even on a volume that keeps them otherwise.
  Handle probe = kNoFile;
  result = openFile(probeFile(), sharedCreate, &probe);
  if (result != rc::ok) return result;
  uint32_t size = 0;
  result = fileSizeOf(probe, &size);
  Result closed = closeFile(probe);
  if (result == rc::ok) result = closed;
  if (result != rc::ok) return result;
  if (size > 0) return rc::fileExists;
  std::string base = safeName(machine) + "-" + std::to_string(process);
  for (int suffix = 1; suffix < 100; ++suffix) {
    run_ = suffix == 1 ? base : base + "-" + std::to_string(suffix);
    Handle handle = kNoFile;
    result = openFile(fileOf(kRunEnding), privateCreateNew, &handle);
    if (result == rc::fileExists) continue;
    if (result != rc::ok) return result;
    std::string text = machine + " " + std::to_string(process) + "\n";
    uint32_t done = 0;
    result = writeFile(handle, text.data(), static_cast<uint32_t>(text.size()), &done);
    closed = closeFile(handle);
    return result != rc::ok ? result : closed;
  }
  return rc::fileExists;
}

uint32_t ProbeFolder::countEnding(const char* ending) const {
  std::vector<std::string> names;
  if (listEntryNames(path_, &names) != rc::ok) return 0;
  uint32_t count = 0;
  for (const std::string& name : names) count += endsWith(name, ending);
  return count;
}

uint32_t ProbeFolder::registered() const { return countEnding(kRunEnding); }
uint32_t ProbeFolder::counted() const { return countEnding(kCountEnding); }
uint32_t ProbeFolder::finished() const { return countEnding(kDoneEnding); }

Result ProbeFolder::writeCounts(const std::vector<JobCounts>& jobs) const {
  std::string text;
  for (const JobCounts& job : jobs) {
    text += std::to_string(job.job) + " " + std::to_string(job.appended) + " " +
            std::to_string(job.refused) + "\n";
  }
  // ".new" is no count ending: the others see the counts whole or not at all.
  std::string fresh = fileOf(".count.new");
  Result result = writeWhole(fresh, text);
  if (result == rc::ok) result = renameFile(fresh, fileOf(kCountEnding));
  return result;
}

bool ProbeFolder::readCounts(AppendCounts* counts, uint32_t* refused) const {
  std::vector<std::string> names;
  if (listEntryNames(path_, &names) != rc::ok) return false;
  counts->clear();
  *refused = 0;
  for (const std::string& name : names) {
    if (!endsWith(name, kCountEnding)) continue;
    std::string run = name.substr(0, name.size() - (sizeof kCountEnding - 1));
    std::string text;
    if (!readWhole(path_ + "/" + name, &text)) return false;
    unsigned job = 0, appended = 0, refusedHere = 0;
    int used = 0;
    for (const char* line = text.c_str();
         std::sscanf(line, "%u %u %u\n%n", &job, &appended, &refusedHere, &used) == 3;
         line += used) {
      (*counts)[{run, static_cast<uint16_t>(job)}] = appended;
      *refused += refusedHere;
    }
  }
  return true;
}

void ProbeFolder::leave() const {
  // the registration goes whether or not the folder can follow it
  (void)removeEntry(fileOf(kRunEnding));
  if (registered() == 0) (void)removeTree(path_);
}

void ProbeFolder::finish() const {
  Handle handle = kNoFile;
  if (openFile(fileOf(kDoneEnding), privateReplace, &handle) == rc::ok) {
    (void)closeFile(handle);  // an empty mark: nothing to lose
  }
  auto until = std::chrono::steady_clock::now() + kFinishWatch;
  do {
    EntryKind kind = EntryKind::missing;
    if (queryEntryKind(path_, &kind) == rc::ok && kind == EntryKind::missing) return;
    uint32_t runs = registered();
    if (runs > 0 && finished() >= runs) {
      // Two runs that finish together may both remove it: whichever is
      // second finds less or nothing left.
      (void)removeTree(path_);
      return;
    }
    sleepMilliseconds(200);
  } while (std::chrono::steady_clock::now() < until);
}

}  // namespace brv::share
