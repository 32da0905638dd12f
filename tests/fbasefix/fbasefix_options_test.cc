// Each option alone and all together on the sample base: the log lines,
// the records and the files on disk.
#include <gtest/gtest.h>

#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/sample_bases.h"

namespace brv::testing {
namespace {

// Runs fbasefix on a tree laid out afresh for each case, then compares the log or report, the
// decoded records and the files left on disk with fixed expectations. One table pairs option
// strings with their exact log lines; a further case for sorting after all checks is derived from
// the table's last entry, and a single test runs them all. The other tests check what the log
// cannot show, such as emptied records, deleted files and installed descriptions. The tree has to
// be complete before the program starts, and because a run may change it, no test shares its tree
// with another.
std::string line(Sample which, const std::string& text) { return samplePath(which) + text; }

// This line also follows " does not exist" for MISSING.TXT under -c, so its wording does not prove
// that the file is on disk.
const std::string kDeletedFlag = " exists, deleted flag=TRUE";
// A disc's file is never deleted.
const std::string kLeftOnDisc = " on CD-ROM E: - file left alone";

// The lines are compared as a whole vector, so their order and number matter as much as their
// text.
struct Scenario {
  const char* options;
  std::vector<std::string> logLines;
};

// GONE.TXT appears under each option set that runs the record loop, because its record is already
// flagged as deleted; -a alone skips it. A missing file counts as size 0 under -s, but once -c has
// reported it, no size line follows: -zdcst has none for MISSING.TXT. The -zdcst entry must stay
// last, since everything() builds on it.
std::vector<Scenario> scenarios() {
  return {
      {"-d",
       {line(kExpired, " Expired on 01/01/2000"), line(kExpired, kDeletedFlag),
        line(kGone, kDeletedFlag)}},
      {"-c",
       {line(kMissing, " does not exist"), line(kMissing, kDeletedFlag), line(kGone, kDeletedFlag),
        line(kMissingOnDisc, " does not exist"), line(kMissingOnDisc, kLeftOnDisc),
        line(kLostDesc, " long description file missing")}},
      {"-s",
       {line(kMissing, " size discrepancy (disk: 0, recorded: 77)"), line(kGone, kDeletedFlag),
        line(kWrong, " size discrepancy (disk: 5, recorded: 1)"),
        line(kMissingOnDisc, " size discrepancy (disk: 0, recorded: 9)")}},
      {"-t",
       {line(kGone, kDeletedFlag),
        line(kWrong, " date discrepancy (disk: 06/15/1995, recorded: 01/01/1990)")}},
      {"-z",
       {line(kGone, kDeletedFlag), line(kDizZip, " contains unused file_id.diz"),
        line(kUpperDizZip, " contains unused file_id.diz")}},
      {"-a", {"Sort Summary: 4 record positions changed - File numbers have changed!"}},
      {"-zdcst",
       {line(kExpired, " Expired on 01/01/2000"), line(kExpired, kDeletedFlag),
        line(kMissing, " does not exist"), line(kMissing, kDeletedFlag), line(kGone, kDeletedFlag),
        line(kWrong, " size discrepancy (disk: 5, recorded: 1)"),
        line(kWrong, " date discrepancy (disk: 06/15/1995, recorded: 01/01/1990)"),
        line(kDizZip, " contains unused file_id.diz"),
        line(kUpperDizZip, " contains unused file_id.diz"), line(kMissingOnDisc, " does not exist"),
        line(kMissingOnDisc, kLeftOnDisc), line(kLostDesc, " long description file missing")}},
  };
}

// All options but r: the lines of -zdcst, then the sort of what they left
// (only the record without a date moves to the front).
Scenario everything() {
  // This is a copy of the -zdcst entry. By the time the sort runs, WRONG.TXT has had its date
  // corrected from 01/01/1990 to 06/15/1995, so 2 positions change here against 4 for -a alone.
  Scenario all = scenarios().back();
  all.options = "-zdcsta";
  all.logLines.push_back("Sort Summary: 2 record positions changed - File numbers have changed!");
  return all;
}

TEST(FbasefixOptions, LogLinesOfEachOption) {
  std::vector<Scenario> all = scenarios();
  all.push_back(everything());
  for (const Scenario& scenario : all) {
    // Each scenario needs an untouched sample: a run deletes files and rewrites records, which
    // would alter the next one's findings.
    FbasefixTree tree;
    layOutSample(tree);
    ProgramRun run = tree.fbasefix(scenario.options);
    EXPECT_EQ(run.exitCode, 0) << scenario.options << run.output;
    EXPECT_EQ(bodyLines(tree.log()), scenario.logLines) << scenario.options;
    // Without r the findings go to the log, and no report file may appear.
    EXPECT_FALSE(exists(tree.c("BRV/PGM/FBASEFIX.RPT"))) << scenario.options;
  }
}

TEST(FbasefixOptions, ExpiredRecordIsEmptiedAndItsFileDeleted) {
  FbasefixTree tree;
  layOutSample(tree);
  ASSERT_EQ(tree.fbasefix("-d").exitCode, 0);
  auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  // Emptied records keep their slots, so the sample constants still work as indices after the run.
  // The assertion stops the test before a short file is indexed out of range.
  ASSERT_EQ(records.size(), size_t{kSampleCount});
  EXPECT_EQ(records[kExpired].deleted, 1);
  EXPECT_EQ(records[kExpired].fileName, "");
  EXPECT_EQ(records[kExpired].expiryDate, "");
  EXPECT_FALSE(exists(tree.c("FILES/A/EXPIRED.TXT")));
  // This record needs no expiry: it was flagged before the run, and the record loop finishes the
  // deletion.
  EXPECT_EQ(records[kGone].fileName, "");
  EXPECT_FALSE(exists(tree.c("FILES/A/GONE.TXT")));
  EXPECT_TRUE(exists(tree.c("FILES/A/LIVE.TXT")));
  EXPECT_EQ(records[kLive].fileName, "LIVE.TXT");
}

TEST(FbasefixOptions, MissingFilesAndDescriptions) {
  FbasefixTree tree;
  layOutSample(tree);
  std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  ASSERT_EQ(tree.fbasefix("-c").exitCode, 0);
  auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  EXPECT_EQ(records[kMissing].deleted, 1);
  EXPECT_EQ(records[kMissing].fileName, "");
  // "File left alone" in the log refers to the file on the disc only; the record is emptied all
  // the same.
  EXPECT_EQ(records[kMissingOnDisc].fileName, "");  // the disc is in its drive
  EXPECT_EQ(records[kOnDisc].fileName, "ONDISC.TXT");
  // Only the description flag is cleared; the record itself stays.
  EXPECT_EQ(records[kLostDesc].hasLongDesc, 0u);
  EXPECT_EQ(records[kLostDesc].deleted, 0);
  // A record without a name is marked in memory only: nothing writes it.
  std::string after = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  // Records are 180 bytes long, so this compares from the unnamed record's offset to the end of
  // the file.
  EXPECT_EQ(after.substr(kUnnamed * 180), before.substr(kUnnamed * 180));
}

TEST(FbasefixOptions, SizesAndDatesFromTheDisk) {
  FbasefixTree tree;
  layOutSample(tree);
  ASSERT_EQ(tree.fbasefix("-st").exitCode, 0);
  auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  EXPECT_EQ(records[kWrong].fileSize, 5u);
  EXPECT_EQ(records[kWrong].fileDate, "06/15/1995");
  // The time is taken from the disk together with the date once the dates differ.
  EXPECT_EQ(records[kWrong].fileTime, "10:20");
  EXPECT_EQ(records[kMissing].fileSize, 0u);
  EXPECT_EQ(records[kMissing].deleted, 0);      // size alone never deletes
  EXPECT_EQ(records[kLive].fileTime, "23:59");  // same date: the time is not compared
}

TEST(FbasefixOptions, AnyNameHoldingZipIsTried) {
  FbasefixTree tree;
  tree.writeZip(tree.c("FILES/C/ARCHIVE.ZIPX"), {{"file_id.diz", kDizText}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("ARCHIVE.ZIPX", 'C')});
  ASSERT_EQ(tree.fbasefix("-z").exitCode, 0);
  // ZIP need not be the end of the name, and the description is stored under the full file name,
  // ARCHIVE.ZIPX.
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{"C:\\FILES\\C\\ARCHIVE.ZIPX contains unused file_id.diz"});
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/ARCHIVE.ZIPX")), kDizText);
}

TEST(FbasefixOptions, LongDescriptionsFromZipArchives) {
  FbasefixTree tree;
  layOutSample(tree);
  ProgramRun run = tree.fbasefix("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  EXPECT_EQ(records[kDizZip].hasLongDesc, 1u);
  EXPECT_EQ(records[kUpperDizZip].hasLongDesc, 1u);
  EXPECT_EQ(records[kPlainZip].hasLongDesc, 0u);
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/DIZ.ZIP")), kDizText);
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/UPPER.ZIP")), kDizText);
  EXPECT_FALSE(exists(tree.c("BRV/TXT/L/PLAIN.ZIP")));
  // The extracted member must not be left behind in either spelling, as these are two different
  // names on a case-sensitive file system.
  EXPECT_FALSE(exists(tree.c("BRV/PGM/file_id.diz")));
  EXPECT_FALSE(exists(tree.c("BRV/PGM/FILE_ID.DIZ")));
  // A second run finds the descriptions in place and extracts nothing.
  ASSERT_EQ(tree.fbasefix("-z").exitCode, 0);
  // GONE.TXT is not logged again either, because the first run has already dealt with its record.
  EXPECT_EQ(bodyLines(tree.log()), std::vector<std::string>{});
}

TEST(FbasefixOptions, SortAloneSkipsTheRecordLoop) {
  FbasefixTree tree;
  layOutSample(tree);
  ProgramRun run = tree.fbasefix("-a");
  ASSERT_EQ(run.exitCode, 0);
  // A progress text ending in " of 12" would show that the record loop had run.
  EXPECT_EQ(run.output.find(" of 12\r"), std::string::npos);
  EXPECT_NE(run.output.find(" 4 record pairs swapped -- File numbers (#nnnn) have changed!"),
            std::string::npos);
  auto records = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  EXPECT_EQ(records[0].fileName, "");           // the empty date sorts first
  EXPECT_EQ(records[1].fileName, "WRONG.TXT");  // then 1990
  // The sort has to renumber the records it moves. The position byte wraps at 256, which this
  // small sample does not reach.
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].positionByte, i);
  EXPECT_TRUE(exists(tree.c("FILES/A/GONE.TXT")));  // no record checks ran
}

TEST(FbasefixOptions, ReportModeChangesNothingButTheReport) {
  FbasefixTree tree;
  layOutSample(tree);
  std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  ProgramRun run = tree.fbasefix("-zdcstr");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/SES/FILE.DAT")), before);
  EXPECT_EQ(bodyLines(tree.log()), std::vector<std::string>{});
  std::vector<std::string> expected{
      line(kExpired, " Expired on 01/01/2000"),
      line(kGone, kDeletedFlag),
      line(kWrong, " size discrepancy (disk: 5, recorded: 1)"),
      line(kWrong, " date discrepancy (disk: 06/15/1995, recorded: 01/01/1990)"),
      line(kDizZip, " contains unused file_id.diz"),
      line(kUpperDizZip, " contains unused file_id.diz"),
      line(kMissing, " does not exist"),
  };
  std::vector<std::string> report = bodyLines(tree.report());
  for (const std::string& want : expected) {
    // The expected list is only a selection and not in record order, so each line is searched for
    // instead of comparing whole vectors.
    EXPECT_NE(std::find(report.begin(), report.end(), want), report.end()) << want;
  }
  for (const char* file : {"FILES/A/EXPIRED.TXT", "FILES/A/GONE.TXT", "FILES/A/WRONG.TXT"}) {
    EXPECT_TRUE(exists(tree.c(file))) << file;
  }
  // The description is reported as unused but not installed.
  EXPECT_FALSE(exists(tree.c("BRV/TXT/L/DIZ.ZIP")));
  EXPECT_NE(run.output.find(" 0 files updated."), std::string::npos);
}

TEST(FbasefixOptions, ReportModeStillSorts) {
  FbasefixTree tree;
  layOutSample(tree);
  ProgramRun run = tree.fbasefix("-ar");
  ASSERT_EQ(run.exitCode, 0);
  // Option r does not hold back the sort: the data file is rewritten, and the summary goes to the
  // log, not the report.
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{
                "Sort Summary: 4 record positions changed - File numbers have changed!"});
  EXPECT_EQ(bodyLines(tree.report()), std::vector<std::string>{});
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[1].fileName, "WRONG.TXT");
}

TEST(FbasefixOptions, OnlyTheSecondArgumentHoldsOptions) {
  FbasefixTree tree;
  layOutSample(tree);
  ASSERT_EQ(tree.fbasefix({"brvsinit.1", "-d", "-c"}).exitCode, 0);
  // If -c were read as well, there would be 8 lines: two more for MISSING.TXT, two for NODISC.TXT
  // and one for the lost description.
  EXPECT_EQ(bodyLines(tree.log()).size(), 3u);  // the -d lines only
}

}  // namespace
}  // namespace brv::testing
