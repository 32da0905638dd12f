// fbasefix when what it reads or runs fails: a filebase.brv record that
// cannot be read is never taken for an empty area directory, and an
// archiver that fails is logged and counted; only a failure that would fail
// every archive alike makes the run end with exit code 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "hostdata/file_base_record.h"
#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/stop_points.h"

namespace brv::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Holds a byte-range lock on the first `length` bytes of a file, as another
// node would, for as long as it lives.
class HeldLock {
 public:
  HeldLock() = default;
  ~HeldLock() {
    if (fd_ >= 0) close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  bool take(const std::string& path, off_t length) {
    fd_ = open(path.c_str(), O_RDWR);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = length;
    return fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }

 private:
  int fd_ = -1;
};

// Base 1's data file holds two records of files that are on disk. The run
// stops before its last read of filebase.brv for the base list; another
// node then locks base 1's record past the suite's wait, so the area
// directory cannot be read when base 1's records are checked.
TEST(FbasefixFailedIo, AFileBaseRecordThatCannotBeReadLeavesTheRecordsAlone) {
  FbasefixTree tree;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {});
  const std::string dataFile = tree.c("BRV/SES/EXT.DAT");
  tree.writeDataFile(
      dataFile, {FbasefixTree::record("ONE.TXT", 'A', 1), FbasefixTree::record("TWO.TXT", 'A', 1)});
  tree.writeFile(tree.c("FILES/B/ONE.TXT"), "one");
  tree.writeFile(tree.c("FILES/B/TWO.TXT"), "two");
  tree.writeFileBases({FbasefixTree::fileBase("C:\\BRV\\SES\\EXT.DAT")});
  const std::string before = readWholeFile(dataFile);
  HeldLock lock;
  ProgramSetup setup = withStopPoints(tree.setup(), "/filebase.brv", {"BRV_TEST_STOP_AT_READ=255"});
  std::string output;
  int code = runStopping(
      setup, "fbasefix", {"brvsinit.1", "-c"},
      [&] { ASSERT_TRUE(lock.take(tree.c("BRV/SES/filebase.brv"), FileBaseRecord::kSize)); },
      &output);
  EXPECT_EQ(code, 1) << output;
  EXPECT_TRUE(has(output, "Error 33 reading \"C:\\BRV\\SES\\filebase.brv\"\r\n")) << output;
  EXPECT_EQ(readWholeFile(dataFile), before) << "no record marked deleted";
  EXPECT_EQ(bodyLines(tree.log()), std::vector<std::string>{});
}

// Uploads the archiver cannot read are the callers' own: each is logged
// and counted, its record is left alone, and the run ends with 0. A
// file_id.diz too large for the bound on the extractor's writes is refused
// like one just above 64 KiB.
TEST(FbasefixFailedIo, ArchivesThatCannotBeReadAreLoggedAndCounted) {
  FbasefixTree tree;
  tree.writeZip(tree.c("FILES/A/DAMAGED.ZIP"), {{"file_id.diz", std::string(5000, 'd')}});
  std::string damaged = readWholeFile(tree.c("FILES/A/DAMAGED.ZIP"));
  damaged[damaged.find("file_id.diz") + 11] ^= 0x55;  // the first byte of its data
  tree.writeFile(tree.c("FILES/A/DAMAGED.ZIP"), damaged);
  tree.writeFile(tree.c("FILES/A/NOTAZIP.ZIP"), "plain text, no archive\r\n");
  tree.writeZip(tree.c("FILES/A/LONG.ZIP"), {{"file_id.diz", std::string(66000, 'x')}});
  tree.writeZip(tree.c("FILES/A/LONGER.ZIP"), {{"file_id.diz", std::string(70000, 'x')}});
  tree.writeZip(tree.c("FILES/A/GOOD.ZIP"), {{"file_id.diz", "a description\r\n"}});
  const std::vector<std::string> names{"DAMAGED.ZIP", "NOTAZIP.ZIP", "LONG.ZIP", "LONGER.ZIP",
                                       "GOOD.ZIP"};
  std::vector<FileRecord> records;
  for (const std::string& name : names) records.push_back(FbasefixTree::record(name, 'A'));
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
  ProgramRun run = tree.fbasefix("-z");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, " 1 files updated.\r\n")) << run.output;
  EXPECT_TRUE(has(run.output, " 2 archives could not be read\r\n")) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            (std::vector<std::string>{
                "C:\\FILES\\A\\DAMAGED.ZIP: extracting file_id.diz failed (2) - record left alone",
                "C:\\FILES\\A\\NOTAZIP.ZIP: extracting file_id.diz failed (3) - record left alone",
                "C:\\FILES\\A\\LONG.ZIP: file_id.diz is larger than 64 KiB - not taken",
                "C:\\FILES\\A\\LONGER.ZIP: file_id.diz is larger than 64 KiB - not taken",
                "C:\\FILES\\A\\GOOD.ZIP contains unused file_id.diz"}));
  std::vector<FileRecord> now = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    EXPECT_EQ(now[i].hasLongDesc, 0u) << names[i];
    EXPECT_FALSE(exists(tree.c("BRV/TXT/L/" + names[i]))) << names[i];
  }
  EXPECT_EQ(now.back().hasLongDesc, 1u);
}

// COMPRESS.LST names an extractor that is not there: every archive would
// fail alike, so the run goes on but ends with exit code 1.
TEST(FbasefixFailedIo, AnExtractorThatIsNotThereEndsTheRunWithExitCode1) {
  FbasefixTree tree;
  tree.writeFile(tree.c("BRV/SES/COMPRESS.LST"), ".ZIP:\r\nD=nosuchunzip -o %s\r\n");
  tree.writeZip(tree.c("FILES/A/GOOD.ZIP"), {{"file_id.diz", "a description\r\n"}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("GOOD.ZIP", 'A')});
  ProgramRun run = tree.fbasefix("-z");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, " 1 archives could not be read\r\n")) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{
                "C:\\FILES\\A\\GOOD.ZIP: extracting file_id.diz failed (127) - record left alone"});
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[0].hasLongDesc, 0u);
}

// The close of the copied description fails (a network file system that
// could not write it back): the older description stays under the
// record's name, the record is left alone and the run ends with exit code
// 1.
TEST(FbasefixFailedIo, AMoveWhoseCloseFailsLeavesTheTargetAsItWas) {
  FbasefixTree tree;
  tree.writeFile(tree.c("BRV/TXT/L/DIZ.ZIP"), "an older description\r\n");
  tree.writeZip(tree.c("FILES/A/DIZ.ZIP"), {{"file_id.diz", "the new description\r\n"}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("DIZ.ZIP", 'A')});
  ProgramSetup setup =
      withStopPoints(tree.setup(), "/FILE.DAT", {"BRV_TEST_FAIL_CLOSE=/.fbasefix-move."});
  ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-z"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, "<< Error 31 writing \"C:\\BRV\\TXT\\L\\DIZ.ZIP\" target file >>"))
      << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/DIZ.ZIP")), "an older description\r\n");
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[0].hasLongDesc, 0u);
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{"C:\\FILES\\A\\DIZ.ZIP contains unused file_id.diz"});
}

// A log or report whose close fails may not hold every change or finding:
// the run says so and ends with exit code 1, also after an error stop (a
// base whose data file is missing).
TEST(FbasefixFailedIo, ALogWhoseCloseFailsEndsTheRunWithExitCode1) {
  for (bool errorStop : {false, true}) {
    for (const char* file : {"/FBASEFIX.LOG", "/FBASEFIX.RPT"}) {
      SCOPED_TRACE(std::string(file) + (errorStop ? " after an error stop" : ""));
      FbasefixTree tree;
      tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("GONE.TXT", 'A')});
      if (errorStop) tree.writeFileBases({FbasefixTree::fileBase("C:\\BRV\\SES\\GONE.DAT")});
      ProgramSetup setup =
          withStopPoints(tree.setup(), "/FILE.DAT", {std::string("BRV_TEST_FAIL_CLOSE=") + file});
      ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-cr"});
      EXPECT_EQ(run.exitCode, 1) << run.output;
      EXPECT_EQ(has(run.output, "File \"C:\\BRV\\SES\\GONE.DAT\" Not Found.\r\n"), errorStop)
          << run.output;
      EXPECT_TRUE(has(run.output, std::string("\a Error 31 closing ") + (file + 1) + "\r\n"))
          << run.output;
    }
  }
}

// A report that cannot be opened stops the run; the log, written before
// it, is still closed checked.
TEST(FbasefixFailedIo, ALogOpenedBeforeAReportThatFailsHasItsCloseChecked) {
  FbasefixTree tree;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {});
  std::filesystem::create_directories(tree.c("BRV/PGM/FBASEFIX.RPT"));
  ProgramSetup setup =
      withStopPoints(tree.setup(), "/FILE.DAT", {"BRV_TEST_FAIL_CLOSE=/FBASEFIX.LOG"});
  ProgramRun run = runProgram(setup, "fbasefix", {"brvsinit.1", "-dr"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, "\a Error 5 opening FBASEFIX.RPT\r\n")) << run.output;
  EXPECT_TRUE(has(run.output, "\a Error 31 closing FBASEFIX.LOG\r\n")) << run.output;
}

}  // namespace
}  // namespace brv::testing
