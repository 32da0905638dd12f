// brvhost's less common directives on a small tree: gaps in USER.DAT and
// the base files, padding records, explicit data files, catalogue indexes,
// pointer files, sized segments; and a second run over the same tree
// giving the same bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "tests/hosttools/tool_run.h"

namespace brv {
namespace {

using testing::readWholeFile;
using testing::runTool;
using testing::ScratchDir;
using testing::writeFile;

// Lays out one host tree from a single description and checks the result as raw bytes or through
// the record decoders. The fixture writes the text below to host.txt, runs brvhost on it in a new
// scratch directory, and the test bodies then read files below c, the folder given to drive C, and
// below shm. The tests share this text, so an added or reordered line can shift the record counts,
// indexes and file names that several of them expect.
const char* const kDescription =
    "drive C c\n"
    "sharemem shm\n"
    "system node=3 pgm_dir=C:\\P ses_dir=C:\\S pkt_dir=C:\\K ptr_dir=C:\\R txt_dir=C:\\T\n"
    "system serial=1996123456 scramble=yes systembyte=7\n"
    "user 2 last=Two\n"
    "user 5 last=five index=no\n"
    "msggroup 4 name=Four textdir=C:\\M4 datafile=C:\\M4\\MSG.DAT bases=Z\n"
    "msgbase.brv records=10\n"
    "message 4 Z subject=Hi name=ZC142E19.22D <<END\n"
    "Hi\n"
    "END\n"
    "message 0 C textfile=no\n"
    "message 4 Z private=yes\n"
    "filebase 3 datafile=C:\\F3\\FILE.DAT area_c=C:\\F3\\C\n"
    "filebase.brv records=5\n"
    "filerec 3 C A.ZIP\n"
    "filerec 3 c B.ZIP datafile=C:\\OTHER.DAT\n"
    "catalogue 0 a E E:\\X index=3\n"
    "catalogue 0 a E E:\\Y\n"
    "remap text=\"C:\\OLD=C:\\P\"\n"
    "msgptr 7 fill=0123456789\n"
    "msgptr 7 group=255 z=Z0000000.001\n"
    "online 1 2 size=2000\n"
    "nodedata 0 ses_dir=D:\\ELSE\n";

// GoogleTest builds a new fixture for each test, so the second run of the last test can't disturb
// the tree of another.
class SmallTree : public ::testing::Test {
 protected:
  // The folders c and shm are relative, so the tool must run inside the scratch directory. A
  // failed ASSERT here keeps the test body from running on a half-made tree.
  void SetUp() override {
    writeFile(tree_.file("host.txt"), kDescription);
    auto run = runTool("brvhost", {"host.txt"}, tree_.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  std::string bytes(const std::string& name) { return readWholeFile(tree_.file(name)); }
  // Cuts kSize bytes at index * kSize, the index counting from 0. `scrambled` undoes the XOR on
  // the base files first; the data files are read without it.
  template <typename Record>
  Record record(const std::string& name, size_t index, bool scrambled = false) {
    std::string data = bytes(name).substr(index * Record::kSize, Record::kSize);
    EXPECT_EQ(data.size(), Record::kSize) << name;
    // EXPECT doesn't end the test, so a short record is filled up with zeros to keep the decoder
    // inside the buffer.
    data.resize(Record::kSize);
    uint8_t* raw = reinterpret_cast<uint8_t*>(data.data());
    if (scrambled) xorWithScrambleKey(raw, Record::kSize);
    Record result;
    decode(raw, &result);
    return result;
  }

  ScratchDir tree_;
};

TEST_F(SmallTree, UsersWithGaps) {
  // The user number is the record index: user 5 lies at record 5, which makes 6 records, with 0
  // and 1 among the gaps.
  EXPECT_EQ(bytes("c/S/USER.DAT").size(), 6u * UserRecord::kSize);
  EXPECT_EQ(bytes("c/S/USER.DAT").substr(0, 2 * UserRecord::kSize),
            std::string(2 * UserRecord::kSize, '\0'));
  EXPECT_EQ(record<UserRecord>("c/S/USER.DAT", 2).lastName, "Two");
  EXPECT_EQ(record<UserRecord>("c/S/USER.DAT", 5).userNumber, 5);
  // The key file's letter comes from the last name, T for Two; index=no keeps "five" out, so no
  // file for f appears.
  EXPECT_EQ(bytes("c/S/user_T.key").size(), NameIndexEntry::kSize);
  EXPECT_FALSE(std::filesystem::exists(tree_.file("c/S/user_f.key")));
}

TEST_F(SmallTree, BaseFilesArePaddedAndScrambled) {
  EXPECT_EQ(bytes("c/S/msgbase.brv").size(), 10u * MsgBaseRecord::kSize);
  // Padding is scrambled too: a zero byte XORed with the key gives the key itself.
  EXPECT_EQ(bytes("c/S/msgbase.brv").substr(0, 3),
            std::string(3, static_cast<char>(kDefaultScrambleKey)));
  // Groups and file bases count from 1 here, unlike users: group 4 is record 3, and file base 3
  // below is record 2.
  EXPECT_EQ(record<MsgBaseRecord>("c/S/msgbase.brv", 3, true).baseName, "Four");
  EXPECT_TRUE(std::filesystem::is_directory(tree_.file("c/M4/Z")));
  EXPECT_FALSE(std::filesystem::exists(tree_.file("c/M4/A")));
  EXPECT_EQ(bytes("c/S/filebase.brv").size(), 5u * FileBaseRecord::kSize);
  EXPECT_EQ(record<FileBaseRecord>("c/S/filebase.brv", 2, true).areaDir[2], "C:\\F3\\C");
  // Record 0 is file base 1, which the description never mentions, so it is padding and must read
  // as inactive.
  EXPECT_EQ(record<FileBaseRecord>("c/S/filebase.brv", 0, true).active, 0);
}

TEST_F(SmallTree, MessagesAndTheirTextFiles) {
  ASSERT_EQ(bytes("c/M4/MSG.DAT").size(), 2u * MessageRecord::kSize);
  MessageRecord first = record<MessageRecord>("c/M4/MSG.DAT", 0);
  MessageRecord second = record<MessageRecord>("c/M4/MSG.DAT", 1);
  EXPECT_EQ(first.subject, "Hi");
  // Serial and system byte come from the system line, as the message lines don't give them.
  EXPECT_EQ(first.senderSystem, 1996123456u);
  EXPECT_EQ(first.systemByte, 7);
  EXPECT_EQ(first.group, 4);
  EXPECT_EQ(second.positionByte, 1);
  EXPECT_EQ(second.privateFlag, 1);
  // Group 0 has no msggroup line to name a data file, so its message lands in ses_dir.
  EXPECT_EQ(record<MessageRecord>("c/S/MSG.DAT", 0).baseLetter, 'C');
  // "Hi" CR LF scrambled with the key 46 (the serial's digit sum).
  EXPECT_EQ(bytes("c/M4/Z/ZC142E19.22D"), "\xFF\x66\xB8\x23\xDB");
  // With textfile=no not even the base's folder is made below txt_dir.
  EXPECT_FALSE(std::filesystem::exists(tree_.file("c/T/C")));
}

TEST_F(SmallTree, RecordsGoToTheirDataFiles) {
  EXPECT_EQ(bytes("c/F3/FILE.DAT").size(), FileRecord::kSize);
  EXPECT_EQ(record<FileRecord>("c/F3/FILE.DAT", 0).fileName, "A.ZIP");
  FileRecord other = record<FileRecord>("c/OTHER.DAT", 0);
  EXPECT_EQ(other.area, 'c');
  EXPECT_EQ(other.baseNumber, 3);
  // B.ZIP is the second record of base 3 but the first in OTHER.DAT: the position counts within
  // the data file.
  EXPECT_EQ(other.positionByte, 0);
}

TEST_F(SmallTree, CatalogueGapsAreZero) {
  std::string catalogue = bytes("c/S/CDROM000.aE");
  // index=3 places the first entry, and the next one, without an index, follows at 4: five entries
  // of 66 bytes.
  ASSERT_EQ(catalogue.size(), 5u * 66);
  EXPECT_EQ(catalogue.substr(0, 3 * 66), std::string(3 * 66, '\0'));
  EXPECT_EQ(catalogue.substr(4 * 66, 66), "E:\\Y" + std::string(61, ' ') + std::string(1, '\0'));
}

TEST_F(SmallTree, PointerFileRemapAndSegments) {
  std::string pointers = bytes("c/K/mp7.ptr");
  ASSERT_EQ(pointers.size(), MsgPtrFile::kSize);
  // Z0000000.001 is stored without its letter and dot, as ten digits. The neighbouring slot for Y
  // still holds the fill of the earlier msgptr line.
  EXPECT_EQ(pointers.substr(msgPtrOffset(255, 'Z'), 10), "0000000001");
  EXPECT_EQ(pointers.substr(msgPtrOffset(255, 'Y'), 10), "0123456789");
  EXPECT_EQ(pointers.substr(0, 10), "0123456789");
  // Dated long ago, so that a program's rewrite is newer for the archiver.
  auto written = std::filesystem::last_write_time(tree_.file("c/K/mp7.ptr"));
  std::time_t when = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  localtime_r(&when, &local);
  EXPECT_EQ(local.tm_year + 1900, 2020);
  EXPECT_EQ(bytes("c/P/remapdir.3"), "C:\\OLD=C:\\P\r\n");
  std::string live = bytes("shm/brvsuser.1");
  ASSERT_EQ(live.size(), 2000u);
  EXPECT_EQ(record<UserRecord>("shm/brvsuser.1", 0).lastName, "Two");
  // nodedata replaces ses_dir in this copy, while the node number 3 still comes from the system
  // line.
  EXPECT_EQ(record<SystemRecord>("shm/brvsdat.0", 0).ses_dir(), "D:\\ELSE");
  EXPECT_EQ(record<SystemRecord>("shm/brvsdat.0", 0).nodeNumber, 3);
  EXPECT_TRUE(std::filesystem::is_directory(tree_.file("c/T")));
}

TEST_F(SmallTree, ASecondRunGivesTheSameBytes) {
  const char* files[] = {"c/S/USER.DAT", "c/S/msgbase.brv", "c/S/CDROM000.aE",
                         "c/K/mp7.ptr",  "c/P/brvsinit.3",  "c/OTHER.DAT"};
  std::vector<std::string> before;
  for (const char* f : files) before.push_back(bytes(f));
  // The files exist by now, so --replace is needed. A run that appended instead would leave two
  // records in OTHER.DAT.
  auto run = runTool("brvhost", {"--replace", "host.txt"}, tree_.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (size_t i = 0; i < before.size(); i++) EXPECT_EQ(bytes(files[i]), before[i]) << files[i];
}

}  // namespace
}  // namespace brv
