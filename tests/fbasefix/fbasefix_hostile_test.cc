// File names and uploads that a hostile caller chose: device names, FIFOs,
// directories and links under a record's name, and ZIPs whose file_id.diz
// is a link, encrypted, too long or a bomb. fbasefix runs in a mount
// namespace with a scratch /dev: no device node is touched, no host file
// becomes a description, every run ends by itself, sound records are
// still served.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/scratch_devices.h"
#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/sample_bases.h"

namespace brv::testing {
namespace {
namespace fs = std::filesystem;

// Runs fbasefix on trees with awkward names and archives, then looks at its log or report, at
// FILE.DAT and at the files on disk. Each tree gets its files first, then FILE.DAT, then one run;
// what is compared later has to be read before that run. The first two tests go through
// HostileTree, whose run() puts the scratch /dev in place, and the last two use the plain tree.
bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A tree with a scratch /dev beside it, and fbasefix run over that /dev.
class HostileTree : public FbasefixTree {
 public:
  HostileTree() { makeScratchDevices(scratchDev()); }
  std::string scratchDev() const { return path("dev", ""); }
  ProgramRun run(const std::string& options) const {
    ProgramSetup s = setup();
    return runWithScratchDevices(scratchDev(), {programPath("fbasefix"), "brvsinit.1", options},
                                 s.directory, environmentWith(s.environment));
  }
  // Nothing of an extraction stays beside the program's files.
  bool extractionLeftNothing() const {
    // Only the direct entries of this directory are looked at. A name counts when it holds "diz"
    // anywhere, so a leftover with a prefix or a suffix is found too.
    for (const auto& entry : fs::directory_iterator(c("BRV/PGM"))) {
      if (has(entry.path().filename().string(), "diz")) return false;
    }
    return true;
  }
};

// lstat does not follow links, so a link to a FIFO is not taken for one, and a missing path gives
// false before its mode is read.
bool isFifo(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

FileRecord expired(FileRecord record) {
  record.expiryDate = "01/01/1990";
  return record;
}

FileRecord markedDeleted(FileRecord record) {
  record.deleted = 1;
  return record;
}

TEST(FbasefixHostile, DeviceNamesAndNamesOfNoRegularFileAreLeftAlone) {
  for (const std::string options : {"-zdcst", "-zdcstr"}) {
    HostileTree tree;
    tree.writeFile(tree.c("FILES/A/LPT1.TXT"), "a file of that name");
    // Opening a FIFO for reading waits for a writer, and none comes here, so a run that opened it
    // would hang.
    ASSERT_EQ(mkfifo(tree.c("FILES/A/PIPE.ZIP").c_str(), 0644), 0);
    fs::create_symlink(tree.c("FILES/A/PIPE.ZIP"), tree.c("FILES/A/TOPIPE.ZIP"));
    fs::create_directories(tree.c("FILES/A/SUBDIR.ZIP"));
    tree.writeZip(tree.c("FILES/A/DIZ.ZIP"), {{"file_id.diz", kDizText}});
    FileRecord sound = FbasefixTree::record("DIZ.ZIP", 'A');
    // The true size keeps option s quiet about this record: no size line is expected for it.
    sound.fileSize = static_cast<uint32_t>(fs::file_size(tree.c("FILES/A/DIZ.ZIP")));
    // Five of the six records to be left alone are expired or flagged deleted, so option d has a
    // reason to act on them. They stand first so that their bytes can be compared as one block.
    const std::vector<FileRecord> records{expired(FbasefixTree::record("NUL", 'A')),
                                          markedDeleted(FbasefixTree::record("con", 'A')),
                                          expired(FbasefixTree::record("LPT1.TXT", 'A')),
                                          FbasefixTree::record("PIPE.ZIP", 'A'),
                                          markedDeleted(FbasefixTree::record("TOPIPE.ZIP", 'A')),
                                          expired(FbasefixTree::record("SUBDIR.ZIP", 'A')),
                                          FbasefixTree::record("GONE.TXT", 'A'),
                                          sound};
    const size_t kHostile = 6;
    tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
    const std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
    const std::string devices = deviceListing(tree.scratchDev());

    ProgramRun run = tree.run(options);
    ASSERT_EQ(run.exitCode, 0) << options << "\n" << run.output;

    bool reportOnly = has(options, "r");
    std::vector<std::string> expected{
        "C:\\FILES\\A\\NUL has an unsafe file name - record left alone",
        "C:\\FILES\\A\\con has an unsafe file name - record left alone",
        "C:\\FILES\\A\\LPT1.TXT has an unsafe file name - record left alone",
        "C:\\FILES\\A\\PIPE.ZIP is not a regular file - record left alone",
        "C:\\FILES\\A\\TOPIPE.ZIP is not a regular file - record left alone",
        "C:\\FILES\\A\\SUBDIR.ZIP is not a regular file - record left alone",
        "C:\\FILES\\A\\GONE.TXT does not exist"};
    // Report mode changes no record: GONE.TXT is found missing but not flagged, so this line is
    // due only in a writing run.
    if (!reportOnly) expected.push_back("C:\\FILES\\A\\GONE.TXT exists, deleted flag=TRUE");
    expected.push_back("C:\\FILES\\A\\DIZ.ZIP contains unused file_id.diz");
    EXPECT_EQ(bodyLines(reportOnly ? tree.report() : tree.log()), expected) << options;

    EXPECT_EQ(deviceListing(tree.scratchDev()), devices) << options;
    EXPECT_TRUE(machineDevicesAreWhole());
    EXPECT_EQ(readWholeFile(tree.c("FILES/A/LPT1.TXT")), "a file of that name");
    EXPECT_TRUE(isFifo(tree.c("FILES/A/PIPE.ZIP")));
    EXPECT_TRUE(fs::is_symlink(tree.c("FILES/A/TOPIPE.ZIP")));
    EXPECT_TRUE(fs::is_directory(tree.c("FILES/A/SUBDIR.ZIP")));
    const std::string after = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
    // Records 0 to 5 are compared as raw bytes, so a change to any field counts, the position byte
    // included.
    EXPECT_EQ(after.substr(0, kHostile * FileRecord::kSize),
              before.substr(0, kHostile * FileRecord::kSize));
    std::vector<FileRecord> now = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
    EXPECT_EQ(now[kHostile].deleted, reportOnly ? 0 : 1);
    EXPECT_EQ(now[kHostile + 1].hasLongDesc, reportOnly ? 0u : 1u);
    EXPECT_EQ(exists(tree.c("BRV/TXT/L/DIZ.ZIP")), !reportOnly);
    EXPECT_TRUE(tree.extractionLeftNothing());
  }
}

TEST(FbasefixHostile, OnlyASoundFileIdDizBecomesADescription) {
  HostileTree tree;
  // The link in LINKED.ZIP points here. This text must not turn up as a description, and the file
  // must not be overwritten through the link.
  tree.writeFile(tree.c("BRV/SES/SECRET.TXT"), "a host file");
  tree.writeZipOfLink(tree.c("FILES/A/LINKED.ZIP"), "file_id.diz", tree.c("BRV/SES/SECRET.TXT"));
  // /dev/zero never reaches an end, so a copy that followed this link would not stop by itself.
  tree.writeZipOfLink(tree.c("FILES/A/ZERO.ZIP"), "FILE_ID.DIZ", "/dev/zero");
  tree.writeZip(tree.c("FILES/A/LOCKED.ZIP"), {{"file_id.diz", "a secret description"}},
                "-e -P pw");
  // 64 KiB is 65536 bytes, so 66000 is over the limit by 464.
  tree.writeZip(tree.c("FILES/A/LONG.ZIP"), {{"file_id.diz", std::string(66000, 'x')}});
  // 8 << 20 is 8388608 zero bytes, which deflate packs very small: the archive's own size gives no
  // hint of what comes out.
  tree.writeZip(tree.c("FILES/A/BOMB.ZIP"), {{"file_id.diz", std::string(8 << 20, '\0')}});
  tree.writeZip(tree.c("FILES/A/GOOD.ZIP"), {{"file_id.diz", kDizText}});
  // This is also the record order, so refused[i] belongs to record i, and GOOD.ZIP follows as the
  // last record.
  const std::vector<std::string> refused{"LINKED.ZIP", "ZERO.ZIP", "LOCKED.ZIP", "LONG.ZIP",
                                         "BOMB.ZIP"};
  std::vector<FileRecord> records;
  for (const std::string& name : refused) records.push_back(FbasefixTree::record(name, 'A'));
  records.push_back(FbasefixTree::record("GOOD.ZIP", 'A'));
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
  const std::string devices = deviceListing(tree.scratchDev());

  ProgramRun run = tree.run("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::vector<std::string> log = bodyLines(tree.log());
  // GOOD.ZIP is the last record, so its line at the end of the log shows that the run got past the
  // refused archives.
  EXPECT_EQ(log.back(), "C:\\FILES\\A\\GOOD.ZIP contains unused file_id.diz") << run.output;
  EXPECT_TRUE(
      has(tree.log(), "C:\\FILES\\A\\LONG.ZIP: file_id.diz is larger than 64 KiB - not taken"));
  std::vector<FileRecord> now = tree.readDataFile(tree.c("BRV/SES/FILE.DAT"));
  for (size_t i = 0; i < refused.size(); ++i) {
    EXPECT_FALSE(exists(tree.c("BRV/TXT/L/" + refused[i]))) << refused[i];
    EXPECT_EQ(now[i].hasLongDesc, 0u) << refused[i];
    EXPECT_FALSE(has(tree.log(), refused[i] + " contains unused")) << refused[i];
  }
  EXPECT_EQ(now.back().hasLongDesc, 1u);
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/GOOD.ZIP")), kDizText);
  EXPECT_EQ(readWholeFile(tree.c("BRV/SES/SECRET.TXT")), "a host file");
  EXPECT_EQ(deviceListing(tree.scratchDev()), devices);
  EXPECT_TRUE(machineDevicesAreWhole());
  EXPECT_TRUE(tree.extractionLeftNothing());
}

TEST(FbasefixHostile, TheExtractCommandNamesTheArchiveByItsExactFullPath) {
  // An extract command that shows what it was given: "[AB].ZIP" beside
  // "A.ZIP" reaches it as one exact path, spelt as on the disk.
  FbasefixTree tree;
  // echo takes the place of the extractor: nothing is unpacked, and the command as fbasefix built
  // it appears in the output.
  tree.writeFile(tree.c("BRV/SES/COMPRESS.LST"), ".ZIP:\r\nD=echo extract %s\r\n");
  tree.writeZip(tree.c("FILES/A/A.ZIP"), {{"file_id.diz", "the description of A.ZIP"}});
  tree.writeZip(tree.c("FILES/A/[AB].ZIP"), {{"file_id.diz", "the description of [AB].ZIP"}});
  // The record is in lower case and the disk file in upper case; the expected command holds the
  // disk's spelling.
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("[ab].zip", 'A')});
  ProgramRun run = tree.fbasefix("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "extract " + tree.c("FILES/A/[AB].ZIP") + " file_id.diz\r\n"))
      << run.output;
}

TEST(FbasefixHostile, AnArchiveNameIsNeverAPattern) {
  FbasefixTree tree;
  tree.writeZip(tree.c("FILES/A/A.ZIP"), {{"file_id.diz", "the description of A.ZIP"}});
  // As a wildcard, [AB].ZIP means A.ZIP or B.ZIP and does not match itself. The two descriptions
  // differ so that the text shows which archive was opened.
  tree.writeZip(tree.c("FILES/A/[AB].ZIP"), {{"file_id.diz", "the description of [AB].ZIP"}});
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("[AB].ZIP", 'A')});
  ProgramRun run = tree.fbasefix("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/[AB].ZIP")), "the description of [AB].ZIP")
      << run.output;
}

}  // namespace
}  // namespace brv::testing
