// FBASEFIX when its writes fail: a record rewrite cut by the file size
// limit, a log on a full small file system. Either is an error stop with
// exit code 1; no record is left half rewritten, and no change is made that
// the log does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/program_run.h"
#include "support/whole_files.h"
#include "tests/faults/small_disk.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// `count` records of files that are not on disk: option -c marks each
// deleted, rewriting it, with one log line.
std::vector<FileRecord> missingFiles(int count) {
  std::vector<FileRecord> records;
  for (int i = 0; i < count; ++i) {
    records.push_back(FbasefixTree::record("GONE" + std::to_string(i) + ".TXT", 'A'));
  }
  return records;
}

std::string recordBytes(const std::string& file, int index) {
  return file.substr(static_cast<size_t>(index) * FileRecord::kSize, FileRecord::kSize);
}

// FBASEFIX under a file size limit, as prlimit sets it for the child.
RunResult runLimited(const FbasefixTree& tree, uint64_t limit, const std::string& options) {
  ProgramSetup setup = tree.setup();
  return runCaptured({"/usr/bin/prlimit", "--fsize=" + std::to_string(limit), "--",
                      binDirectory() + "/fbasefix", "brvsinit.1", options},
                     setup.directory, environmentWith(setup.environment));
}

TEST(FbasefixFaults, RewriteCutByTheFileSizeLimitKeepsTheOldRecord) {
  FbasefixTree tree;
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), missingFiles(30));
  std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  RunResult run = runLimited(tree, 20 * FileRecord::kSize + 90, "-c");  // record 20 is cut
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, " Error 112 Writing to \"C:\\BRV\\SES\\FILE.DAT\"")) << run.output;
  std::string after = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  ASSERT_EQ(after.size(), before.size());
  std::vector<FileRecord> records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(records[i].deleted, 1) << i;
  for (int i = 20; i < 30; ++i) EXPECT_EQ(recordBytes(after, i), recordBytes(before, i)) << i;
}

// The archive's file_id.diz is larger than the limit: the archiver leaves
// no cut copy, and nothing is taken for the long description. The archiver
// could not write, which would fail every archive alike: the run goes on,
// logs and counts it, and ends with exit code 1.
TEST(FbasefixFaults, DescriptionCutWhileExtractingIsNotTaken) {
  FbasefixTree tree;
  std::string description;
  for (int i = 0; i < 200; ++i)
    description += "line " + std::to_string(i) + " of the description\r\n";
  tree.writeZip(tree.c("FILES/A/DIZ.ZIP"), {{"file_id.diz", description}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("DIZ.ZIP", 'A')});
  RunResult run = runLimited(tree, 3000, "-z");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, " 1 archives could not be read\r\n")) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{"C:\\FILES\\A\\DIZ.ZIP: extracting file_id.diz failed (50) "
                                     "- record left alone"});
  EXPECT_FALSE(exists(tree.c("BRV/TXT/L/DIZ.ZIP"))) << run.output;
  EXPECT_FALSE(exists(tree.c("BRV/PGM/file_id.diz")));
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[0].hasLongDesc, 0u);
  EXPECT_TRUE(has(run.output, "cannot extract file_id.diz: cannot write (error 112)"))
      << run.output;
}

// The long-description directory is a full small file system, and an
// older description lies there under the record's name: the move of the new
// one fails, the older one stays whole, no cut copy is left under any name,
// the record is left alone, and the run goes on to end with exit code 1.
TEST(FbasefixFaults, AMoveOntoAFullDiskLeavesTheTargetAsItWas) {
  FbasefixTree tree;
  test::SmallDisk disk(tree.c("BRV/TXT/L"));
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  tree.writeFile(tree.c("BRV/TXT/L/DIZ.ZIP"), "an older description\r\n");
  std::string description;
  while (description.size() < 21600) description += "a line of the new description\r\n";
  tree.writeZip(tree.c("FILES/A/DIZ.ZIP"), {{"file_id.diz", description}});
  tree.writeZip(tree.c("FILES/A/NEXT.ZIP"), {{"file_id.diz", "small"}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"),
                     {FbasefixTree::record("DIZ.ZIP", 'A'), FbasefixTree::record("NEXT.ZIP", 'A')});
  disk.fill(1);
  ProgramRun run = tree.fbasefix("-z");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, "<< Error Moving File -- move aborted >>")) << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/DIZ.ZIP")), "an older description\r\n");
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/NEXT.ZIP")), "small") << "the run went on";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(tree.c("BRV/TXT/L")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DIZ.ZIP", "FILLER", "NEXT.ZIP"}));
  std::vector<FileRecord> records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  EXPECT_EQ(records[0].hasLongDesc, 0u);
  EXPECT_EQ(records[1].hasLongDesc, 1u);
}

// The log lies in the program directory, on a file system with one page
// left: the run stops at the first line that does not fit, and every record
// it changed is in the log.
TEST(FbasefixFaults, LogOnAFullDiskStopsTheRunBeforeAnUnloggedChange) {
  FbasefixTree tree;
  test::SmallDisk disk(tree.c("BRV/PGM"));
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  tree.writeSystem();
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), missingFiles(150));
  disk.fill(1);
  ProgramRun run = tree.fbasefix("-c");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, "\a Error 112 writing to FBASEFIX.LOG\r\n")) << run.output;
  std::vector<std::string> logged = bodyLines(tree.log());
  std::vector<FileRecord> records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  int changed = 0;
  for (const FileRecord& r : records) changed += r.deleted;
  EXPECT_GT(changed, 0);
  EXPECT_LT(changed, 150);
  // Two whole lines per changed record, and the first of the record the
  // run stopped at, which it left unchanged.
  ASSERT_EQ(static_cast<int>(logged.size()), 2 * changed + 1);
  EXPECT_EQ(logged.back(), "C:\\FILES\\A\\GONE" + std::to_string(changed) + ".TXT does not exist");
  EXPECT_EQ(logged[2 * changed - 1],
            "C:\\FILES\\A\\GONE" + std::to_string(changed - 1) + ".TXT exists, deleted flag=TRUE");
}

// The sort's journal is larger than the limit: the sort does not start,
// the file stays as it was, the log says why, and the run ends with exit
// code 1 after the other data files.
TEST(FbasefixFaults, ASortWhoseJournalCannotBeWrittenIsNotDone) {
  FbasefixTree tree;
  std::vector<FileRecord> records;
  for (int i = 0; i < 200; ++i) {
    FileRecord r = FbasefixTree::record("F" + std::to_string(i) + ".TXT", 'A');
    r.fileDate = i % 2 ? "01/01/1990" : "01/01/1980";
    records.push_back(r);
  }
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  tree.writeDataFile(dataFile, records);
  std::string before = readWholeFile(dataFile);
  RunResult run = runLimited(tree, 10000, "-a");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::string line =
      "Sort Summary: Database not sorted - Error 112 writing the sort journal "
      "\"C:\\BRV\\SES\\FILE.DAT.SRJ\", nothing changed!";
  EXPECT_TRUE(has(run.output, " " + line + "\r\n")) << run.output;
  EXPECT_EQ(bodyLines(tree.log()), std::vector<std::string>{line});
  EXPECT_EQ(readWholeFile(dataFile), before);
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
}

}  // namespace
}  // namespace brv::testing
