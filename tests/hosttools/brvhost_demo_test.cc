// brvhost on the demo's description, read back with the hostdata decoders
// and shown with brvdump.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "hostdata/catalogue_entry.h"
#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "tests/hosttools/tool_run.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

using testing::readWholeFile;
using testing::runTool;
using testing::ScratchDir;

// Runs brvhost once for the whole suite on the demo description and lets each test look at a
// different part of the resulting tree. The tree and the run's result are static and shared, so
// the tests must leave the laid-out files as they are. Most checks go through records(), which
// cuts a data file into fixed-size records and decodes them; the others compare raw bytes, unpack
// archives or run brvdump on the tree.
class DemoHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tree_ = new ScratchDir;
    std::string description = std::string(BRV_SOURCE_DIR) + "/tools/host/demo/host.txt";
    // The tree goes below "demo", while env.sh is a relative name and lands in the working
    // directory, beside that tree.
    run_ = new testing::RunResult(runTool(
        "brvhost", {"--root", tree_->file("demo"), "--env", "env.sh", description}, tree_->path()));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete tree_;
  }
  // A fatal failure here keeps the test body from running, so a failed layout shows brvhost's own
  // output and not a row of missing files.
  void SetUp() override { ASSERT_EQ(run_->exitCode, 0) << run_->output; }

  static std::string bytesOf(const std::string& name) {
    return readWholeFile(tree_->file("demo/" + name));
  }
  // The size check is not fatal: a partial record at the end is reported, then left out by the
  // integer division. Set `scrambled` for files stored under the scramble key.
  template <typename Record>
  static std::vector<Record> records(const std::string& name, bool scrambled = false) {
    std::string bytes = bytesOf(name);
    EXPECT_EQ(bytes.size() % Record::kSize, 0u) << name;
    std::vector<Record> result(bytes.size() / Record::kSize);
    for (size_t i = 0; i < result.size(); i++) {
      uint8_t* data = reinterpret_cast<uint8_t*>(bytes.data() + i * Record::kSize);
      // Works on the local copy of the bytes and has to come before decode. The key is applied to
      // one record at a time, so each record starts afresh.
      if (scrambled) xorWithScrambleKey(data, Record::kSize);
      decode(data, &result[i]);
    }
    return result;
  }

  static ScratchDir* tree_;
  static testing::RunResult* run_;
};

ScratchDir* DemoHost::tree_ = nullptr;
testing::RunResult* DemoHost::run_ = nullptr;

TEST_F(DemoHost, SystemRecordAndItsDirectories) {
  auto system = records<SystemRecord>("c/BRV/brvsinit.1");
  ASSERT_EQ(system.size(), 1u);
  const SystemRecord& s = system[0];
  EXPECT_EQ(s.versionText, "9.00D2");
  EXPECT_EQ(s.nodeNumber, 1);
  EXPECT_EQ(s.serialNumber, 1996123456u);
  EXPECT_EQ(s.qwkBbsId, "DEMOBBS");
  EXPECT_EQ(s.outsideMailUserId, 5u);
  EXPECT_EQ(s.systemByte, 1);
  EXPECT_EQ(s.ses_dir(), "C:\\BRV\\SES");
  // Areas count from zero here: index 0 is area A and index 1 is area B.
  EXPECT_EQ(s.area_dir[1], "C:\\DL\\B");
  EXPECT_EQ(s.longDescSubdir, 'D');
  for (const char* dir : {"c/BRV/SES", "c/BRV/ARC", "c/BRV/PKT", "c/BRV/PTR", "c/BRV/TXT/D",
                          "c/BRV/TXT/A", "c/BRV/TXT/C", "c/BRV/MSG1/B", "c/BRV/MSG2/C"})
    EXPECT_TRUE(std::filesystem::is_directory(tree_->file("demo/") + dir)) << dir;
}

TEST_F(DemoHost, UsersAndNameIndex) {
  auto users = records<UserRecord>("c/BRV/SES/USER.DAT");
  ASSERT_EQ(users.size(), 6u);
  const char types[] = {'S', 'U', 'M', 'N', 'U', 'U'};
  for (size_t id = 0; id < users.size(); id++) {
    // A user's id is the record's place in the file, so the loop index is also the expected
    // number.
    EXPECT_EQ(users[id].userNumber, static_cast<int8_t>(id));
    EXPECT_EQ(users[id].accountType, types[id]);
  }
  EXPECT_EQ(users[1].middleName, "Q");
  EXPECT_EQ(users[1].dateText, "03/15/1996");
  EXPECT_EQ(users[2].alias, "Annie");
  EXPECT_EQ(users[2].aliasFlag, 1);
  EXPECT_EQ(users[3].outsideMailAllowed, 1);
  // The index is split by the first letter of the last name, so user_P.key holds users 1 and 4,
  // and user 2, LEE, is in user_L.key.
  auto publics = records<NameIndexEntry>("c/BRV/SES/user_P.key");
  ASSERT_EQ(publics.size(), 2u);
  EXPECT_EQ(publics[0].userId, 1);
  EXPECT_EQ(publics[0].firstName, "JOHN");
  EXPECT_EQ(publics[0].deleted, 0);
  EXPECT_EQ(publics[1].userId, 4);
  // A deleted user keeps an index entry. Any value but zero counts as the mark, so no exact value
  // is asked for.
  EXPECT_NE(publics[1].deleted, 0);
  auto lees = records<NameIndexEntry>("c/BRV/SES/user_L.key");
  ASSERT_EQ(lees.size(), 1u);
  EXPECT_EQ(lees[0].userId, 2);
}

TEST_F(DemoHost, MessageAndFileBaseDefinitions) {
  // This file is stored scrambled, unlike USER.DAT. Group numbers start at 1 in it, so groups[0]
  // describes group 1, whose messages are in MSG1.
  auto groups = records<MsgBaseRecord>("c/BRV/SES/msgbase.brv", true);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].baseName, "Local chat");
  EXPECT_EQ(groups[0].dataFilePath, "C:\\BRV\\MSG1\\MSG.DAT");
  EXPECT_EQ(groups[1].textDirectory, "C:\\BRV\\MSG2");
  EXPECT_EQ(groups[1].baseFlag, 1);
  auto welcome = records<MessageRecord>("c/BRV/SES/MSG.DAT");
  ASSERT_EQ(welcome.size(), 1u);
  EXPECT_EQ(welcome[0].subject, "Welcome to DEMOBBS");
  EXPECT_EQ(welcome[0].recipientId, -1);
  // The text files use host line ends, CR LF.
  EXPECT_EQ(bytesOf("c/BRV/TXT/A/A1022E2D.000"),
            "Welcome, callers. Upload your files to the library.\r\n");
  auto note = records<MessageRecord>("c/BRV/MSG1/MSG.DAT");
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].privateFlag, 1);
  EXPECT_EQ(note[0].group, 1);
  EXPECT_TRUE(std::filesystem::exists(tree_->file("demo/c/BRV/MSG1/A/A1052E22.B00")));
  // File bases also count from 1 here: bases[0] is base 1 and bases[1] is base 2. Base 0 has its
  // FILE.DAT in the session directory and no record in this file.
  auto bases = records<FileBaseRecord>("c/BRV/SES/filebase.brv", true);
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[0].active, 1);
  EXPECT_EQ(bases[0].dataFilePath, "C:\\FILES\\UP\\FILE.DAT");
  EXPECT_EQ(bases[1].areaDir[0], "F:\\");
}

TEST_F(DemoHost, FileRecordsAndCatalogue) {
  auto base0 = records<FileRecord>("c/BRV/SES/FILE.DAT");
  ASSERT_EQ(base0.size(), 4u);
  EXPECT_EQ(base0[1].fileName, "TOOLS.ZIP");
  EXPECT_EQ(base0[1].fileSize, 999u);
  // The position is the record's index in its data file, here 1 for the second record.
  EXPECT_EQ(base0[1].positionByte, 1);
  EXPECT_EQ(base0[2].expiryDate, "01/01/2026");
  EXPECT_EQ(base0[3].area, 'B');
  EXPECT_EQ(base0[3].markChar, '1');
  auto cd = records<FileRecord>("c/FILES/CD/FILE.DAT");
  ASSERT_EQ(cd.size(), 4u);
  EXPECT_EQ(cd[2].cdromDrive, 'F');
  EXPECT_EQ(cd[2].cdromPathIndex, 1);
  EXPECT_EQ(cd[2].baseNumber, 2);
  // The name is made of the base number in three digits, the area letter and the drive letter:
  // base 2, area A, drive F gives CDROM002.AF.
  auto catalogue = records<CatalogueEntry>("c/BRV/SES/CDROM002.AF");
  ASSERT_EQ(catalogue.size(), 3u);
  // The directory field is 65 characters wide and filled with spaces. The path has 15 characters,
  // so 50 spaces follow it.
  EXPECT_EQ(catalogue[2].directory, "F:\\DOCS\\MANUALS" + std::string(65 - 15, ' '));
  EXPECT_EQ(records<FileRecord>("c/FILES/UP/FILE.DAT").size(), 1u);
}

TEST_F(DemoHost, FilesArchivesAndDates) {
  EXPECT_EQ(bytesOf("c/DL/A/README.TXT"), "Welcome to the DEMOBBS file library.\r\n");
  EXPECT_EQ(std::filesystem::file_size(tree_->file("demo/c/DL/B/BIG.BIN")), 100000u);
  // Drive F: is the directory demo/cdrom, so this is the host's F:\DOCS\MANUALS\GUIDE.TXT.
  EXPECT_TRUE(std::filesystem::is_regular_file(tree_->file("demo/cdrom/DOCS/MANUALS/GUIDE.TXT")));
  std::vector<ArchiveMember> members;
  std::string error;
  ASSERT_TRUE(unpackZip(tree_->file("demo/c/DL/A/TOOLS.ZIP"), &members, &error)) << error;
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].name, "file_id.diz");
  EXPECT_EQ(members[1].bytes,
            "DEMO TOOLS 1.0 - a handful of\r\nsmall utilities for the sysop.\r\n");
  // README.TXT is dated 2026-01-02 12:00 local time.
  auto written = std::filesystem::last_write_time(tree_->file("demo/c/DL/A/README.TXT"));
  // The file clock has its own epoch, so the time is moved to the system clock before it becomes a
  // time_t.
  std::time_t when = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  // Broken down in the local zone, as the stamp was given in local time; the check then holds in
  // whatever zone the tests run. tm_year counts from 1900 and tm_mon from 0.
  localtime_r(&when, &local);
  EXPECT_EQ(local.tm_year + 1900, 2026);
  EXPECT_EQ(local.tm_mon + 1, 1);
  EXPECT_EQ(local.tm_mday, 2);
  EXPECT_EQ(local.tm_hour, 12);
}

TEST_F(DemoHost, SysopFilesPointersAndSegments) {
  // rfind with position 0 can match only at the start, so this tests the file's first lines and
  // leaves the rest open.
  EXPECT_EQ(bytesOf("c/BRV/SES/QWK.MAP")
                .rfind("; QWK conferences of the demo's own packets\r\nBBSID: DEMOBBS 0:A\r\n", 0),
            0u);
  EXPECT_TRUE(std::filesystem::exists(tree_->file("demo/c/BRV/remapdir.1")));
  EXPECT_TRUE(std::filesystem::exists(tree_->file("demo/c/BRV/SES/ANCHOR.BRV")));
  EXPECT_TRUE(std::filesystem::exists(tree_->file("demo/c/BRV/SES/COMPRESS.LST")));
  auto maps = records<RemoteMailMap>("c/BRV/SES/RMAIL.MAP");
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].serialNumber, 1990010001u);
  EXPECT_EQ(maps[0].localBase[0], 1);
  EXPECT_EQ(maps[0].localBase[1], 2);
  std::vector<ArchiveMember> members;
  std::string error;
  ASSERT_TRUE(unpackZip(tree_->file("demo/c/BRV/PTR/dp1.zip"), &members, &error)) << error;
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].name, "mp1.ptr");
  // Fatal, because substr throws when its offset lies past the end of a short file.
  ASSERT_EQ(members[0].bytes.size(), MsgPtrFile::kSize);
  EXPECT_EQ(members[0].bytes.substr(msgPtrOffset(2, 'A'), 10), "31F1036600");
  // Each base letter has its own ten-character slot, so B differs from A within the same group.
  EXPECT_EQ(members[0].bytes.substr(msgPtrOffset(2, 'B'), 10), "30F1036600");
  auto online = records<UserRecord>("shm/brvsuser.2");
  ASSERT_EQ(online.size(), 1u);
  EXPECT_EQ(online[0].lastName, "LEE");
  // at() throws on an empty result, where an index of 0 would read past the end of the vector.
  EXPECT_EQ(records<SystemRecord>("shm/brvsdat.1").at(0).ses_dir(), "C:\\BRV\\SES");
}

TEST_F(DemoHost, EnvironmentFileAndDump) {
  std::string env = readWholeFile(tree_->file("env.sh"));
  // The quotes and the line end are part of the search, so a longer path that merely begins the
  // same does not pass.
  EXPECT_NE(env.find("export BRV_DRIVE_C='" + tree_->file("demo/c") + "'\n"), std::string::npos)
      << env;
  EXPECT_NE(env.find("export BRV_DRIVE_F='" + tree_->file("demo/cdrom") + "'\n"),
            std::string::npos);
  EXPECT_NE(env.find("export BRV_SHAREMEM='" + tree_->file("demo/shm") + "'\n"), std::string::npos);
  // brvdump is given host paths, so drive C has to be mapped in its environment for the files to
  // be found.
  auto dump = runTool("brvdump", {"C:\\BRV\\SES\\USER.DAT", "C:\\BRV\\SES\\msgbase.brv"},
                      tree_->path(), {{"BRV_DRIVE_C", tree_->file("demo/c")}});
  EXPECT_EQ(dump.exitCode, 0) << dump.output;
  EXPECT_NE(dump.output.find("PUBLIC"), std::string::npos) << dump.output;
  EXPECT_NE(dump.output.find("Network echoes"), std::string::npos) << dump.output;
}

}  // namespace
}  // namespace brv
