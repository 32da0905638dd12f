// fbasefix marking records of missing files while LISTLOAD appends to the
// same FILE.DAT: the marks land on the records they belong to, and every
// appended record is there once, whole, in its slot. On a shared volume
// LISTLOAD runs on the other machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/shared_mounts.h"
#include "support/spawned.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

constexpr size_t kOwnRecords = 300;
constexpr int kListedFiles = 400;

std::string listedName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "L%05d.ZIP", n);
  return name;
}

std::string listing() {
  std::string text =
      "#INIT: C:\\BRV\\PGM\\brvsinit.1\r\n#BASE: 0\r\n#AREA: c\r\n"
      "#NAME: 1-12\r\n#SIZE: 14-22\r\n#DESC: 24-70\r\n#CDROM: \r\n";
  for (int n = 0; n < kListedFiles; ++n) {
    char line[96];
    std::snprintf(line, sizeof line, "%-12s %9d listed file %d\r\n", listedName(n).c_str(), n, n);
    text += line;
  }
  return text;
}

TEST(FbasefixSizes, CorrectedBesideListloadAppendsKeepsEveryRecord) {
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  std::vector<FileRecord> own;
  for (size_t i = 0; i < kOwnRecords; ++i) {
    own.push_back(FbasefixTree::record("F" + std::to_string(i) + ".TXT", 'A'));
    // every third file is missing and its record is to be marked
    if (i % 3 != 0) tree.writeFile(tree.c("FILES/A/" + own.back().fileName), "x");
  }
  tree.writeDataFile(dataFile, own);
  for (int n = 0; n < kListedFiles; ++n) tree.writeFile(tree.c("FILES/C/" + listedName(n)), "y");
  tree.writeFile(tree.c("LL/LIST.TXT"), listing());

  Spawned load = spawn({binDirectory() + "/listload", "LIST.TXT"}, onSecondMount(tree.c("LL")),
                       {{"BRV_DRIVE_C", onSecondMount(tree.c(""))}, {"TZ", "UTC"}},
                       tree.root() + "/listload.out");
  for (int pass = 0; pass < 3; ++pass) {
    ProgramRun run = tree.fbasefix("-c");
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
  ASSERT_EQ(waitFor(load), 0) << outputOf(load);
  // The records LISTLOAD appended after the passes looked are marked by one
  // more pass, which must change none of them.
  ASSERT_EQ(tree.fbasefix("-c").exitCode, 0);

  std::vector<FileRecord> after = tree.readDataFile(dataFile);
  ASSERT_EQ(readWholeFile(dataFile).size() % FileRecord::kSize, 0u);
  std::map<std::string, int> seen;
  for (size_t i = 0; i < after.size(); ++i) {
    const FileRecord& r = after[i];
    EXPECT_EQ(r.positionByte, i % 256) << i;
    if (i < kOwnRecords) {
      // a mark may also clear the name of the file that is gone
      EXPECT_EQ(r.area, 'A') << i;
      EXPECT_EQ(r.deleted, i % 3 == 0 ? 1 : 0) << i;
      if (i % 3 != 0) {
        EXPECT_EQ(r.fileName, own[i].fileName) << i;
      }
    } else {
      ++seen[r.fileName];
      EXPECT_EQ(r.area, 'C') << i;
      EXPECT_EQ(r.deleted, 0) << r.fileName;
      EXPECT_EQ(r.description, "listed file " + std::to_string(r.fileSize)) << r.fileName;
    }
  }
  ASSERT_EQ(after.size(), static_cast<size_t>(kOwnRecords + kListedFiles));
  ASSERT_EQ(seen.size(), static_cast<size_t>(kListedFiles));
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

}  // namespace
}  // namespace brv::testing
