// fbasefix rewriting records in place while it is killed inside its writes
// and while the host edits the records (without locks, as the host does):
// every record ends up once, with its newest bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "platform/locks.h"
#include "support/shared_mounts.h"
#include "tests/fbasefix/dated_records.h"
#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/stop_points.h"

namespace brv::testing {
namespace {

constexpr size_t kSize = FileRecord::kSize;

// The tree's setup with the stop points loaded into the program, aimed at
// FILE.DAT, and `settings` ("BRV_TEST_...=n").
ProgramSetup stopping(const FbasefixTree& tree, const std::vector<std::string>& settings) {
  return withStopPoints(tree.setup(), "/FILE.DAT", settings);
}

std::vector<FileRecord> recordsIn(const std::string& file) {
  std::vector<FileRecord> records(file.size() / kSize);
  for (size_t i = 0; i < records.size(); ++i) {
    decode(reinterpret_cast<const uint8_t*>(file.data()) + i * kSize, &records[i]);
  }
  return records;
}

// How the host finds the record it edits: by its bytes (`(*bodies)[name]`,
// never a record cut by a kill) or by its name alone (the first one).
enum class Find { byBytes, byName };

// The host rewrites the record with a new description, with one unlocked
// write of the whole record. False when it found none.
bool hostEdit(const std::string& dataFile, const std::string& name, Bodies* bodies,
              const std::string& description, Find find = Find::byBytes) {
  std::string file = readWholeFile(dataFile);
  for (size_t at = 0; at + kSize <= file.size(); at += kSize) {
    FileRecord record;
    decode(reinterpret_cast<const uint8_t*>(file.data()) + at, &record);
    bool found = find == Find::byName ? record.fileName == name
                                      : file.compare(at + 1, kSize - 1, (*bodies)[name]) == 0;
    if (!found) continue;
    record.description = description;
    uint8_t image[kSize];
    encode(record, image);
    int fd = open(dataFile.c_str(), O_WRONLY);
    bool written = pwrite(fd, image, kSize, static_cast<off_t>(at)) == static_cast<ssize_t>(kSize);
    close(fd);
    (*bodies)[name] = bodyOf(record);
    return written;
  }
  return false;
}

// Every record of `bodies` stands once, sorted by date, each with its
// position byte and with what `holds` asks of it.
template <typename Holds>
void expectEveryRecordOnce(const std::string& dataFile, const Bodies& bodies, Holds holds) {
  std::vector<FileRecord> after = recordsIn(readWholeFile(dataFile));
  std::vector<std::string> names;
  for (const auto& [name, body] : bodies) names.push_back(name);
  ASSERT_EQ(namesOf(after), names);
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].positionByte, i % 256) << i;
    if (i > 0) {
      EXPECT_LE(yearFirst(after[i - 1].fileDate), yearFirst(after[i].fileDate)) << i;
    }
    holds(after[i], bodies.at(after[i].fileName));
  }
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
}

void expectSameBody(const FileRecord& record, const std::string& body) {
  EXPECT_EQ(bodyOf(record), body) << record.fileName;
}

TEST(FbasefixRewrite, KillsInsideTheWritesLeaveEveryRecordOnceWithItsNewestBytes) {
  // Killed after any number of bytes of the sort's writes, the host then
  // edits records (moved, not moved, or old copies), the next run is killed
  // inside its own writes too: each record ends once with its newest bytes.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> original = reverseDated(1500);
  std::mt19937 random(20261220);
  int killed = 0, rounds = 0;
  for (; rounds < 40; ++rounds) {
    tree.writeDataFile(dataFile, original);
    Bodies bodies = bodiesOf(original);
    unsigned long cut = 1 + random() % (original.size() * kSize);
    ProgramSetup first = stopping(tree, {"BRV_TEST_KILL_AFTER_BYTES=" + std::to_string(cut)});
    killed += runProgram(first, "fbasefix", {"brvsinit.1", "-a"}).exitCode == 137;
    if (rounds % 2 == 1) {
      for (int e = 0; e < 6; ++e) {
        std::string name = original[random() % original.size()].fileName;
        hostEdit(dataFile, name, &bodies,
                 "host edit " + std::to_string(rounds) + "." + std::to_string(e));
      }
    }
    if (rounds % 3 != 0) {
      unsigned long again = 1 + random() % (200 * kSize);
      ProgramSetup second = stopping(tree, {"BRV_TEST_KILL_AFTER_BYTES=" + std::to_string(again)});
      runProgram(second, "fbasefix", {"brvsinit.1", "-a"});
    }
    ProgramRun last = tree.fbasefix("-a");
    ASSERT_EQ(last.exitCode, 0) << last.output;
    expectEveryRecordOnce(dataFile, bodies, expectSameBody);
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(killed, rounds * 3 / 4);
}

TEST(FbasefixRewrite, HostEditsWhileTheSortAndTheRecordPassReadAreKept) {
  // The run stops before each of its reads of FILE.DAT in turn, the host
  // edits records meanwhile; with -s every record is also written back
  // (its file is missing: size 0).
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  std::vector<FileRecord> original = reverseDated(400);
  for (FileRecord& r : original) r.fileSize = 1234;
  std::mt19937 random(7);
  // The record pass reads each record again before its write-back: every
  // 17th of its stops is enough.
  struct Case {
    const char* options;
    int stride;
  };
  for (const Case& c : {Case{"-a", 1}, Case{"-sa", 17}}) {
    const char* options = c.options;
    for (int stop = 1;; stop += c.stride) {
      tree.writeDataFile(dataFile, original);
      Bodies bodies = bodiesOf(original);
      std::map<std::string, std::string> descriptions;
      bool stopped = false;
      auto edit = [&] {
        stopped = true;
        for (int e = 0; e < 8; ++e) {
          std::string name = original[random() % original.size()].fileName;
          std::string text = "edit at read " + std::to_string(stop) + "." + std::to_string(e);
          if (hostEdit(dataFile, name, &bodies, text, Find::byName)) descriptions[name] = text;
        }
      };
      ProgramSetup setup = stopping(tree, {"BRV_TEST_STOP_AT_READ=" + std::to_string(stop)});
      ASSERT_EQ(runStopping(setup, "fbasefix", {"brvsinit.1", options}, edit), 0);
      if (!stopped) break;
      if (std::string(options) == "-a") {
        expectEveryRecordOnce(dataFile, bodies, expectSameBody);
      } else {  // the bytes of an edit made before the pass wrote a record back change
        expectEveryRecordOnce(dataFile, bodies, [&](const FileRecord& r, const std::string&) {
          EXPECT_EQ(r.fileSize, 0u) << r.fileName;
          if (descriptions.count(r.fileName)) {
            EXPECT_EQ(r.description, descriptions[r.fileName]);
          }
        });
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(FbasefixRewrite, AnEditMadeWhileTheArchiverRunsIsKept) {
  // The archiver of option z is a script that edits the description of
  // the record whose archive it extracts, in place, then extracts.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  std::vector<FileRecord> records;
  for (int j = 0; j < 6; ++j) {
    std::string name = "F" + std::to_string(j) + ".ZIP";
    tree.writeZip(tree.c("FILES/A/" + name), {{"file_id.diz", "about " + name + "\r\n"}});
    records.push_back(FbasefixTree::record(name, 'A'));
  }
  tree.writeDataFile(dataFile, records);
  const std::string archiver = tree.c("BRV/ARC/pkunzip2.exe");
  tree.writeFile(archiver,
                 "#!/bin/sh\n"
                 "j=$(basename \"$2\" .ZIP); j=${j#F}\n"
                 "printf 'edited while extracting %s\\000' \"$j\" |\n"
                 "  dd of=\"$EDITED_DATA\" bs=1 seek=$((j * 180 + 59)) conv=notrunc 2>/dev/null\n"
                 "exec \"$SUITE_BIN/pkunzip2\" \"$@\"\n");
  ASSERT_EQ(chmod(archiver.c_str(), 0755), 0);
  ProgramSetup setup = tree.setup();
  setup.environment.push_back("EDITED_DATA=" + dataFile);
  setup.environment.push_back("SUITE_BIN=" + binDirectory());
  ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-z"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<FileRecord> after = tree.readDataFile(dataFile);
  ASSERT_EQ(after.size(), records.size());
  for (size_t j = 0; j < after.size(); ++j) {
    EXPECT_EQ(after[j].fileName, records[j].fileName);
    EXPECT_EQ(after[j].description, "edited while extracting " + std::to_string(j)) << j;
    EXPECT_EQ(after[j].hasLongDesc, 1u) << j;
  }
}

// An editor process that rewrites records by name until `stopFile` exists,
// each under a lock on the record's bytes while it reads and writes it (as
// the suite's own writers do), and notes each edit in `editLog`.
pid_t startLockingEditor(const std::string& dataFile, const std::vector<std::string>& names,
                         const std::string& stopFile, const std::string& editLog) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int data = open(dataFile.c_str(), O_RDWR);
  FILE* log = std::fopen(editLog.c_str(), "w");
  std::mt19937 random(static_cast<unsigned>(getpid()));
  for (int n = 0; !exists(stopFile); ++n) {
    const std::string& name = names[random() % names.size()];
    std::string file = readWholeFile(dataFile);
    for (size_t at = 0; at + kSize <= file.size(); at += kSize) {
      FileRecord record;
      decode(reinterpret_cast<const uint8_t*>(file.data()) + at, &record);
      if (record.fileName != name) continue;
      struct flock region {};
      region.l_type = F_WRLCK;
      region.l_whence = SEEK_SET;
      region.l_start = static_cast<off_t>(at);
      region.l_len = kSize;
      if (fcntl(data, F_OFD_SETLKW, &region) != 0) break;
      uint8_t image[kSize];
      bool same = pread(data, image, kSize, static_cast<off_t>(at)) == kSize;
      decode(image, &record);
      if (same && record.fileName == name) {
        record.description = "edit " + std::to_string(n);
        encode(record, image);
        if (pwrite(data, image, kSize, static_cast<off_t>(at)) == kSize) {
          std::fprintf(log, "%s\t%s\n", name.c_str(), record.description.c_str());
        }
      }
      region.l_type = F_UNLCK;
      fcntl(data, F_OFD_SETLK, &region);
      break;
    }
  }
  std::fclose(log);
  _exit(0);
}

// The last description the editor gave each record.
std::map<std::string, std::string> lastEdits(const std::string& editLog) {
  std::map<std::string, std::string> edits;
  std::string text = readWholeFile(editLog);
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    size_t tab = text.find('\t', at);
    edits[text.substr(at, tab - at)] = text.substr(tab + 1, end - tab - 1);
  }
  return edits;
}

TEST(FbasefixRewrite, ARecordEditorRunningAlongsideLosesNoEdit) {
  // Sort, size and long description passes run while another process edits
  // records the whole time; it waits out the locks of the rewrites, and each
  // edit made between a read and the write is carried or checked again.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  std::vector<FileRecord> records = reverseDated(300);
  std::vector<std::string> names;
  for (size_t j = 0; j < records.size(); ++j) {
    if (j % 30 == 0) {
      records[j].fileName = "Z" + std::to_string(j) + ".ZIP";
      tree.writeZip(tree.c("FILES/A/" + records[j].fileName), {{"file_id.diz", "about\r\n"}});
    }
    records[j].fileSize = 99;
    names.push_back(records[j].fileName);
  }
  tree.writeDataFile(dataFile, records);
  const std::string stopFile = tree.c("stop-editing"), editLog = tree.c("edits");
  // On a shared volume the editor works on the other machine.
  pid_t editor = startLockingEditor(onSecondMount(dataFile), names, stopFile, editLog);
  for (const char* options : {"-sza", "-a", "-sa"}) {
    ProgramRun run = tree.fbasefix(options);
    EXPECT_EQ(run.exitCode, 0) << options << run.output;
  }
  tree.writeFile(stopFile, "");
  int status = 0;
  waitpid(editor, &status, 0);
  std::map<std::string, std::string> edits = lastEdits(editLog);
  EXPECT_GT(edits.size(), 10u);
  Bodies bodies = bodiesOf(records);
  expectEveryRecordOnce(dataFile, bodies, [&](const FileRecord& r, const std::string&) {
    bool zip = r.fileName.find(".ZIP") != std::string::npos;
    size_t size = zip ? readWholeFile(tree.c("FILES/A/" + r.fileName)).size() : 0;
    EXPECT_EQ(r.fileSize, size) << r.fileName;
    if (edits.count(r.fileName)) {
      EXPECT_EQ(r.description, edits[r.fileName]);
    }
    EXPECT_EQ(r.hasLongDesc, zip ? 1u : 0u) << r.fileName;
  });
}

TEST(FbasefixRewrite, ASortTakenBackInPartSaysHowManyRecordsChangedPlace) {
  // The host renames a record after the sort has read the file: its cycle
  // goes back, the others are sorted, and the log counts those.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> records = reverseDated(300);
  tree.writeDataFile(dataFile, records);
  auto rename = [&] {
    std::vector<FileRecord> now = tree.readDataFile(dataFile);
    now[0].fileName = "RENAMED.TXT";
    tree.writeDataFile(dataFile, now);
  };
  ProgramSetup setup = stopping(tree, {"BRV_TEST_STOP_AT_READ=2"});
  ASSERT_EQ(runStopping(setup, "fbasefix", {"brvsinit.1", "-a"}, rename), 0);
  std::vector<FileRecord> after = tree.readDataFile(dataFile);
  EXPECT_EQ(after[0].fileName, "RENAMED.TXT");
  unsigned moved = 0;
  for (size_t i = 0; i < after.size(); ++i) moved += after[i].fileName != records[i].fileName;
  EXPECT_GT(moved, 0u);
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{
                "Sort Summary: records changed on disk during the sort - taken back where they "
                "stood; " +
                std::to_string(moved - 1) +
                " record positions changed elsewhere - File numbers have changed!"});
}

TEST(FbasefixRewrite, AJournalRemovedBeforeItsWriterLockedItIsMadeAgain) {
  // A run has made its journal and not yet locked it; another run finds it
  // empty and removes it as cut short. Once the first holds the lock it sees
  // that the name no longer names its file and makes the journal again, so
  // a kill inside its writes is still recovered.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> records = reverseDated(600);
  tree.writeDataFile(dataFile, records);
  ProgramSetup sorting =
      stopping(tree, {"BRV_TEST_LOCK_FILE=/FILE.DAT.SRJ", "BRV_TEST_STOP_AT_LOCK=1",
                      "BRV_TEST_KILL_AFTER_BYTES=" + std::to_string(300 * kSize + 77)});
  std::string other;
  auto otherRun = [&] { other = tree.fbasefix("-r").output; };
  EXPECT_EQ(runStopping(sorting, "fbasefix", {"brvsinit.1", "-a"}, otherRun), 137);
  EXPECT_NE(other.find("it was never completed and is removed"), std::string::npos) << other;
  EXPECT_TRUE(exists(dataFile + ".SRJ"));
  ProgramRun last = tree.fbasefix("-a");
  ASSERT_EQ(last.exitCode, 0) << last.output;
  EXPECT_NE(last.output.find("the interrupted sort was completed"), std::string::npos);
  expectEveryRecordOnce(dataFile, bodiesOf(records), expectSameBody);
}

TEST(FbasefixRewrite, ARecoveryWhoseDataFileCloseFailsKeepsTheJournal) {
  // The recovery's writes may be reported only at the data file's close (a
  // network volume): the journal stays, the run ends with exit code 1, and
  // the next run completes the sort.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> records = reverseDated(300);
  tree.writeDataFile(dataFile, records);
  ProgramSetup killed =
      stopping(tree, {"BRV_TEST_KILL_AFTER_BYTES=" + std::to_string(100 * kSize)});
  EXPECT_EQ(runProgram(killed, "fbasefix", {"brvsinit.1", "-a"}).exitCode, 137);
  ASSERT_TRUE(exists(dataFile + ".SRJ"));
  ProgramRun run = runProgram(stopping(tree, {"BRV_TEST_FAIL_CLOSE=/FILE.DAT"}), "fbasefix",
                              {"brvsinit.1", "-a"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Error 31 recovering the sort journal of \"C:\\BRV\\SES\\FILE.DAT\""),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(exists(dataFile + ".SRJ"));
  ProgramRun last = tree.fbasefix("-a");
  ASSERT_EQ(last.exitCode, 0) << last.output;
  EXPECT_NE(last.output.find("the interrupted sort was completed"), std::string::npos)
      << last.output;
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
  expectEveryRecordOnce(dataFile, bodiesOf(records), expectSameBody);
}

TEST(FbasefixRewrite, AJournalThatCannotBeDeletedAfterTheSortIsReported) {
  // The sort is complete; the journal stays, the console and the log say
  // so, and the run ends with exit code 1. The next run finds every record
  // in place and removes the journal.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> records = reverseDated(300);
  tree.writeDataFile(dataFile, records);
  ProgramSetup setup = stopping(tree, {"BRV_TEST_FAIL_DELETE=/FILE.DAT.SRJ"});
  ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-a"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::string line =
      "Error 5 deleting the sort journal \"C:\\BRV\\SES\\FILE.DAT.SRJ\" - the sort is complete";
  EXPECT_NE(run.output.find(" " + line + "\r\n"), std::string::npos) << run.output;
  std::vector<std::string> logged = bodyLines(tree.log());
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("record positions changed - File numbers have changed!"),
            std::string::npos);
  EXPECT_EQ(logged[1], line);
  EXPECT_TRUE(exists(dataFile + ".SRJ"));
  const std::string sorted = readWholeFile(dataFile);
  ProgramRun next = tree.fbasefix("-a");
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_NE(next.output.find("the interrupted sort was completed"), std::string::npos);
  EXPECT_EQ(readWholeFile(dataFile), sorted);
  expectEveryRecordOnce(dataFile, bodiesOf(records), expectSameBody);
}

TEST(FbasefixRewrite, RecordsLockedPastTheWaitBeforeTheRewriteAreLeftUnsorted) {
  // Another program locks a record after the sort has read the file and
  // before it locks the records for its rewrite.
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  tree.writeDataFile(dataFile, reverseDated(100));
  const std::string before = readWholeFile(dataFile);
  Handle holder = kNoFile;
  auto lockARecord = [&] {
    ASSERT_EQ(openFile(dataFile, sharedExisting, &holder), rc::ok);
    ASSERT_EQ(lockRegion(holder, 50 * kSize, kSize), rc::ok);
  };
  ProgramSetup setup = stopping(tree, {"BRV_TEST_LOCK_FILE=/FILE.DAT", "BRV_TEST_STOP_AT_LOCK=1"});
  int exitCode = runStopping(setup, "fbasefix", {"brvsinit.1", "-a"}, lockARecord);
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{"Sort Summary: Database not sorted - Error 33 locking its "
                                     "records, nothing changed!"});
  EXPECT_EQ(readWholeFile(dataFile), before);
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
}

}  // namespace
}  // namespace brv::testing
