/*
 * Translates host paths against a tree with two mapped drives and compares the Linux paths that
 * come back, then checks the drive and directory calls that rest on the same mapping. The listing
 * cache tests follow one pattern: translate a name that is missing so its directory gets listed,
 * change the directory, then translate again. They ask with a spelling that differs from the one
 * on disk, because an exact spelling is found by lstat and never reaches the listing.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/drives.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/listing_cache.h"
#include "platform/process.h"
#include "support/test_tree.h"

namespace brv {
namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.mapDrive('C', "c");
    tree_.mapDrive('D', "d/");  // a trailing slash is the same drive
    tree_.file("c/Ses/User.DAT", "u");
    // These three names differ only in case, so the tree needs a case-sensitive file system. In
    // byte order they sort ABC.txt, Abc.txt, abc.TXT, since capitals come before small letters.
    tree_.file("c/Mixed/ABC.txt");
    tree_.file("c/Mixed/Abc.txt");
    tree_.file("c/Mixed/abc.TXT");
    tree_.file("d/Files/Area1/File.Zip");
    tree_.directory("elsewhere");
  }
  std::string in(const std::string& relative) { return tree_.path(relative); }
  testing::TestTree tree_;
};

struct Case {
  const char* given;
  const char* cwd;  // below the tree; nullptr leaves it alone
  Result result;
  const char* expected;  // below the tree ("" when the result is an error)
};

TEST_F(PathsTest, TranslatesTable) {
  const Case cases[] = {
      {"C:\\Ses\\User.DAT", nullptr, rc::ok, "c/Ses/User.DAT"},
      {"c:\\SES\\USER.DAT", nullptr, rc::ok, "c/Ses/User.DAT"},
      {"C:Ses\\user.dat", nullptr, rc::ok, "c/Ses/User.DAT"},
      {"C:/ses\\user.dat", nullptr, rc::ok, "c/Ses/User.DAT"},
      {"C:\\Ses\\\\.\\User.DAT", nullptr, rc::ok, "c/Ses/User.DAT"},
      {"C:\\", nullptr, rc::ok, "c"},
      {"C:", nullptr, rc::ok, "c"},
      {"d:\\FILES\\area1\\file.zip", nullptr, rc::ok, "d/Files/Area1/File.Zip"},
      // An exact match wins; else the first in byte order.
      {"C:\\Mixed\\abc.TXT", nullptr, rc::ok, "c/Mixed/abc.TXT"},
      {"C:\\Mixed\\Abc.txt", nullptr, rc::ok, "c/Mixed/Abc.txt"},
      {"C:\\mixed\\aBc.Txt", nullptr, rc::ok, "c/Mixed/ABC.txt"},
      // Missing names keep the spelling given, below a match too.
      {"C:\\SES\\New\\One.Dat", nullptr, rc::ok, "c/Ses/New/One.Dat"},
      {"C:\\Ses\\..\\ses\\user.dat", nullptr, rc::ok, "c/Ses/../Ses/User.DAT"},
      {"Q:\\Ses\\User.DAT", nullptr, rc::invalidDrive, ""},
      {"q:", nullptr, rc::invalidDrive, ""},
      {"\\SES\\user.dat", "c/Ses", rc::ok, "c/Ses/User.DAT"},
      {"\\Files\\AREA1", "d/Files/Area1", rc::ok, "d/Files/Area1"},
      {"\\Ses\\User.DAT", "elsewhere", rc::pathNotFound, ""},
      {"user.dat", "c/Ses", rc::ok, "User.DAT"},
      {"..\\MIXED\\abc.txt", "c/Ses", rc::ok, "../Mixed/ABC.txt"},
      // ".." at a drive's root stays there, as on the host: never out of
      // the drive's directory.
      {"C:\\..\\..\\elsewhere", nullptr, rc::ok, "c/elsewhere"},
      {"C:\\Ses\\..\\..\\ses\\user.dat", nullptr, rc::ok, "c/Ses/../Ses/User.DAT"},
      {"\\..\\Ses\\user.dat", "c/Ses", rc::ok, "c/Ses/User.DAT"},
      {"..\\..\\elsewhere", "c/Ses", rc::ok, "../elsewhere"},
      {"..", "c", rc::ok, "."},
      {"..\\c", "elsewhere", rc::ok, "../c"},  // on no drive: as given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    // The directory entered stays in force for later rows. Rows with nullptr can ignore that
    // because each of them names a drive, and a path with a drive letter does not depend on the
    // current directory.
    if (c.cwd != nullptr) tree_.enter(c.cwd);
    std::string host;
    ASSERT_EQ(translatePath(c.given, &host), c.result);
    if (c.result != rc::ok) continue;
    std::string expected = c.expected;
    // A relative path stays relative after translation, so results that start with a dot, and the
    // bare User.DAT, are compared as they stand; the others get the tree's own path in front.
    if (expected[0] != '.' && expected != "User.DAT") expected = in(expected);
    EXPECT_EQ(host, expected);
  }
}

// A path that starts with "/" is matched from the root down, each component in turn, and its ".."
// parts are not held to a drive. With no components the root itself remains.
TEST_F(PathsTest, HostPathsKeepTheirRootAndMatchCase) {
  std::string host;
  ASSERT_EQ(translatePath(in("C/SES/user.dat"), &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/User.DAT"));
  ASSERT_EQ(translatePath("/", &host), rc::ok);
  EXPECT_EQ(host, "/");
}

TEST_F(PathsTest, DeviceNamesInAnyCaseAndDirectory) {
  // The device test runs before the drive is looked up, so the unmapped Q: still gives /dev/null
  // instead of invalidDrive. An ending such as .txt does not hide the device.
  for (const char* given :
       {"NUL", "nul", "C:\\Ses\\Nul", "Q:\\x\\NUL", "/tmp/nul", "nul.txt", "C:\\Ses\\NUL.DAT"}) {
    std::string host;
    ASSERT_EQ(translatePath(given, &host), rc::ok) << given;
    EXPECT_EQ(host, "/dev/null") << given;
  }
  std::string host;
  ASSERT_EQ(translatePath("Con", &host), rc::ok);
  EXPECT_EQ(host, "/dev/stdout");
}

// Two separate limits: 300 letters exceed NAME_MAX (255) in a single component, while 400
// components of 10 letters each pass that test but add up to 4400 bytes with their separators,
// over PATH_MAX (4096).
TEST_F(PathsTest, NamesLongerThanTheSystemTakes) {
  std::string host;
  EXPECT_EQ(translatePath("C:\\" + std::string(300, 'a'), &host), rc::nameTooLong);
  std::string deep = "C:";
  for (int i = 0; i < 400; ++i) deep += "\\abcdefghij";
  EXPECT_EQ(translatePath(deep, &host), rc::nameTooLong);
}

// The directory SES is matched to Ses on disk, while the missing last name goes to the system as
// typed, so it becomes the spelling of the new file.
TEST_F(PathsTest, CreatedFileKeepsGivenSpelling) {
  Handle handle = kNoFile;
  uint16_t action = 0;
  ASSERT_EQ(openFile("C:\\SES\\NewOne.Dat", sharedCreate, &handle, &action), rc::ok);
  EXPECT_EQ(action, kActionCreated);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  EXPECT_TRUE(tree_.exists("c/Ses/NewOne.Dat"));
  // Looked up again with another spelling, it is the same file.
  std::string host;
  ASSERT_EQ(translatePath("c:\\ses\\NEWONE.DAT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/NewOne.Dat"));
}

// The directory's time put back to an old value after a change: only the
// forgetting can then make the change seen.
constexpr time_t kOldTime = 1577836800;  // 2020-01-01
// Adding or removing an entry moves the directory's modification time, so this has to run after
// the change as well as before the first lookup.
void setOldTime(const std::string& directory) {
  timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
  utimensat(AT_FDCWD, directory.c_str(), times, 0);
}

TEST_F(PathsTest, ListingKeptWhileDirectoryTimeUnchanged) {
  setOldTime(in("c/Ses"));
  std::string host;
  // Nothing matches yet, but the search reads the directory's listing into the cache, which the
  // next lookup then relies on.
  ASSERT_EQ(translatePath("C:\\Ses\\SNEAKY.TXT", &host), rc::ok);
  // Made behind the cache's back, with the directory's time put back.
  close(open(in("c/Ses/sneaky.txt").c_str(), O_CREAT | O_WRONLY, 0644));
  setOldTime(in("c/Ses"));
  ASSERT_EQ(translatePath("C:\\Ses\\SNEAKY.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/SNEAKY.TXT"));  // the listing was not read again
  forgetDirectoryListings();
  ASSERT_EQ(translatePath("C:\\Ses\\SNEAKY.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/sneaky.txt"));
}

TEST_F(PathsTest, CacheSeesFileChildJustCreated) {
  setOldTime(in("c/Ses"));
  std::string host;
  ASSERT_EQ(translatePath("C:\\Ses\\CHILD.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/CHILD.TXT"));  // not there yet
  // With sh -c the argument after the script becomes $0, which passes the directory in without
  // quoting it into the script. The child puts the time back itself, so a kept listing would still
  // look current and the answer would remain CHILD.TXT.
  ASSERT_EQ(runProgram("/bin/sh", {"-c",
                                   "touch \"$0/child.txt\" && "
                                   "touch -d @1577836800 \"$0\"",
                                   in("c/Ses")}),
            0);
  ASSERT_EQ(translatePath("C:\\Ses\\CHILD.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/child.txt"));
}

TEST_F(PathsTest, CacheSeesOwnCreate) {
  setOldTime(in("c/Ses"));
  std::string host;
  ASSERT_EQ(translatePath("C:\\Ses\\OWN.TXT", &host), rc::ok);
  Handle handle = kNoFile;
  ASSERT_EQ(openFile("C:\\Ses\\own.txt", privateReplace, &handle), rc::ok);
  (void)closeFile(handle);  // a close in a test's cleanup checks nothing
  // Without this the new modification time alone could cause a fresh listing, and the test would
  // pass even if openFile forgot nothing.
  setOldTime(in("c/Ses"));
  ASSERT_EQ(translatePath("C:\\Ses\\OWN.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Ses/own.txt"));
}

// Each change removes the first match in byte order, so the same request moves on from ABC.txt to
// Abc.txt and then abc.TXT. The directory's time is not put back here, so the test covers the
// answers and not what made the cache notice.
TEST_F(PathsTest, CacheSeesOwnDeleteAndRename) {
  std::string host;
  ASSERT_EQ(translatePath("c:\\mixed\\ABC.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Mixed/ABC.txt"));
  ASSERT_EQ(deleteFile("C:\\Mixed\\ABC.txt"), rc::ok);
  // The spelling aBC.TXT equals none of the names on disk, which forces the search without regard
  // to case.
  ASSERT_EQ(translatePath("c:\\mixed\\aBC.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Mixed/Abc.txt"));
  ASSERT_EQ(renameFile("C:\\Mixed\\Abc.txt", "C:\\Mixed\\Zed.txt"), rc::ok);
  ASSERT_EQ(translatePath("c:\\mixed\\aBC.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Mixed/abc.TXT"));
  ASSERT_EQ(translatePath("c:\\mixed\\ZED.TXT", &host), rc::ok);
  EXPECT_EQ(host, in("c/Mixed/Zed.txt"));
}

TEST_F(PathsTest, CurrentDriveAndHostDirectory) {
  tree_.enter("d/Files/Area1");
  EXPECT_EQ(currentDrive(), 'D');
  EXPECT_EQ(currentHostDirectory(), "D:\\Files\\Area1");
  tree_.enter("c");
  EXPECT_EQ(currentDrive(), 'C');
  EXPECT_EQ(currentHostDirectory(), "C:\\");
  // Outside the mapped drives there is no letter to give: the drive is 0 and the directory comes
  // back in its Linux form.
  tree_.enter("elsewhere");
  EXPECT_EQ(currentDrive(), 0);
  EXPECT_EQ(currentHostDirectory(), currentDirectory());
}

TEST_F(PathsTest, ChangeDirectoryTranslates) {
  ASSERT_EQ(changeDirectory("c:\\SES"), rc::ok);
  EXPECT_EQ(currentHostDirectory(), "C:\\Ses");
  // A missing directory and a plain file both answer pathNotFound here, whereas openFile answers
  // fileNotFound when just the last name is missing.
  EXPECT_EQ(changeDirectory("C:\\Missing"), rc::pathNotFound);
  EXPECT_EQ(changeDirectory("C:\\Ses\\User.DAT"), rc::pathNotFound);
  EXPECT_EQ(changeDirectory("R:\\"), rc::invalidDrive);
}

// Letters count in either case, and the slash that D was mapped with is gone from the answer. A
// character that is no letter gives the same empty string as an unmapped drive.
TEST_F(PathsTest, DriveDirectoryOfUnmappedIsEmpty) {
  EXPECT_EQ(driveDirectory('c'), in("c"));
  EXPECT_EQ(driveDirectory('D'), in("d"));
  EXPECT_EQ(driveDirectory('Z'), "");
  EXPECT_EQ(driveDirectory('1'), "");
}

}  // namespace
}  // namespace brv
