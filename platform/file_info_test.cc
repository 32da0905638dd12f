/*
 * Sets times and the read-only attribute of a file through host paths and handles, reads them
 * back, and compares the result with what the system's own stat reports. The fixture maps drive C
 * to a directory of a test tree and pins the time zone to New York, so that local times have known
 * UTC values. The last test holds the clock against localtime_r.
 */
#include "platform/file_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include "platform/clock.h"
#include "platform/dirsearch.h"
#include "platform/files.h"
#include "support/test_tree.h"

namespace brv {
namespace {

class FileInfoTest : public ::testing::Test {
 protected:
  // The old TZ is saved before it is replaced; tzset makes the C library take up the new zone.
  void SetUp() override {
    saved_ = getenv("TZ") ? getenv("TZ") : "";
    setenv("TZ", "America/New_York", 1);
    tzset();
    tree_.mapDrive('C', "c");
    tree_.file("c/File.dat", "12345");
  }
  void TearDown() override {
    if (saved_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", saved_.c_str(), 1);
    // Without this the C library could keep New York for the tests that follow in the same
    // process.
    tzset();
  }
  std::string saved_;
  testing::TestTree tree_;
};

TEST_F(FileInfoTest, SetTimesReadBackInLocalTime) {
  Handle handle = kNoFile;
  // The file was made as "File.dat"; the open also shows that letter case does not matter.
  ASSERT_EQ(openFile("C:\\FILE.DAT", sharedExisting, &handle), rc::ok);
  DateTime written{2023, 7, 4, 13, 30, 10, 0, 0};
  DateTime accessed{2024, 1, 2, 3, 4, 6, 0, 0};
  ASSERT_EQ(setFileTimes(handle, written, accessed), rc::ok);
  FileInfo info;
  ASSERT_EQ(queryFileInfo(handle, &info), rc::ok);
  EXPECT_EQ(info.size, 5u);
  EXPECT_EQ(info.written.year, 2023);
  EXPECT_EQ(info.written.hour, 13);
  EXPECT_EQ(info.written.second, 10);
  // The dates above give no weekday, so the 2 comes from the conversion, with Sunday as 0.
  EXPECT_EQ(info.written.weekday, 2);  // a Tuesday
  EXPECT_EQ(info.created.day, info.written.day);
  EXPECT_EQ(info.accessed.month, 1);
  EXPECT_EQ(info.accessed.minute, 4);
  // A zero date leaves that time alone.
  ASSERT_EQ(setFileTimes(handle, DateTime{}, DateTime{2020, 2, 2, 2, 2, 2, 0, 0}), rc::ok);
  ASSERT_EQ(queryFileInfo(handle, &info), rc::ok);
  EXPECT_EQ(info.written.year, 2023);
  EXPECT_EQ(info.accessed.year, 2020);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  // The system's own time in UTC: 13:30 in New York in July is 17:30.
  struct stat status;
  // stat goes round the library under test, so an error made alike in setting and reading would
  // still show.
  ASSERT_EQ(stat(tree_.path("c/File.dat").c_str(), &status), 0);
  struct tm utc;
  gmtime_r(&status.st_mtime, &utc);
  EXPECT_EQ(utc.tm_hour, 17);
}

TEST_F(FileInfoTest, ModeReadOnlyIsOwnerWriteBit) {
  // Starts with bits set, so that a query which only added bits would fail the comparison with
  // `normal`.
  uint16_t attributes = 0xFF;
  ASSERT_EQ(queryFileMode("c:\\file.dat", &attributes), rc::ok);
  EXPECT_EQ(attributes, attr::normal);
  // The archive bit is ignored, so the query below gives read-only alone.
  ASSERT_EQ(setFileMode("C:\\File.dat", attr::readOnly | attr::archive), rc::ok);
  struct stat status;
  stat(tree_.path("c/File.dat").c_str(), &status);
  EXPECT_EQ(status.st_mode & S_IWUSR, 0u);
  ASSERT_EQ(queryFileMode("C:\\File.dat", &attributes), rc::ok);
  EXPECT_EQ(attributes, attr::readOnly);
  ASSERT_EQ(setFileMode("C:\\File.dat", attr::normal), rc::ok);
  stat(tree_.path("c/File.dat").c_str(), &status);
  EXPECT_NE(status.st_mode & S_IWUSR, 0u);
  EXPECT_EQ(queryFileMode("C:\\Gone.dat", &attributes), rc::fileNotFound);
  // Hidden comes from the leading dot of the name on disk; no mode bit is involved.
  tree_.file("c/.profile");
  ASSERT_EQ(queryFileMode("C:\\.PROFILE", &attributes), rc::ok);
  EXPECT_EQ(attributes, attr::hidden);
  FileInfo info;
  ASSERT_EQ(queryPathInfo("C:\\", &info), rc::ok);
  EXPECT_EQ(info.attributes, attr::directory);
}

TEST_F(FileInfoTest, CurrentDateTimeIsLocal) {
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  DateTime got = currentDateTime();
  EXPECT_EQ(got.year, local.tm_year + 1900);
  EXPECT_EQ(got.month, local.tm_mon + 1);
  // Hundredths run from 0 to 99.
  EXPECT_LT(got.hundredths, 100);
}

}  // namespace
}  // namespace brv
