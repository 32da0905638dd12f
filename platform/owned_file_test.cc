#include "platform/owned_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "support/test_tree.h"
#include "support/whole_files.h"

namespace brv {
namespace {

bool isOpenDescriptor(Handle handle) { return fcntl(handle, F_GETFD) != -1; }

class OwnedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.mapDrive('C', "c");
    tree_.file("c/Old.dat", "0123456789");
  }
  testing::TestTree tree_;
};

TEST_F(OwnedFileTest, WrittenHandleAnswersItsClose) {
  OwnedFile file;
  ASSERT_EQ(file.open("C:\\NEW.DAT", privateReplace), rc::ok);
  uint32_t done = 0;
  ASSERT_EQ(file.write("abc", 3, &done), rc::ok);
  EXPECT_TRUE(file.written());
  Handle handle = file.get();
  EXPECT_EQ(file.close(), rc::ok);
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(isOpenDescriptor(handle));
  EXPECT_EQ(file.close(), rc::ok);  // nothing left to close

  // A close that fails comes back to the caller: here the descriptor is
  // gone underneath the handle.
  ASSERT_EQ(file.open("C:\\NEW.DAT", sharedExisting), rc::ok);
  ASSERT_EQ(file.writeAt(3, "d", 1, &done), rc::ok);
  ASSERT_EQ(::close(file.get()), 0);
  EXPECT_EQ(file.close(), rc::invalidHandle);
}

TEST_F(OwnedFileTest, DroppedReadHandleIsClosed) {
  Handle handle = kNoFile;
  {
    OwnedFile file;
    ASSERT_EQ(file.open("C:\\OLD.DAT", readExisting), rc::ok);
    char buffer[4];
    uint32_t done = 0;
    ASSERT_EQ(readFile(file.get(), buffer, sizeof buffer, &done), rc::ok);
    EXPECT_FALSE(file.written());
    handle = file.get();
    EXPECT_TRUE(isOpenDescriptor(handle));
  }
  EXPECT_FALSE(isOpenDescriptor(handle));

  OwnedFile missing;
  EXPECT_EQ(missing.open("C:\\GONE.DAT", readExisting), rc::fileNotFound);
  EXPECT_FALSE(missing.isOpen());
}

TEST_F(OwnedFileTest, MovesCarryTheHandleAndItsMark) {
  OwnedFile first;
  ASSERT_EQ(first.open("C:\\OLD.DAT", sharedExisting), rc::ok);
  first.markWritten();
  Handle handle = first.get();

  OwnedFile second(std::move(first));
  EXPECT_FALSE(first.isOpen());
  EXPECT_FALSE(first.written());
  EXPECT_EQ(second.get(), handle);
  EXPECT_TRUE(second.written());

  OwnedFile third;
  ASSERT_EQ(third.open("C:\\OLD.DAT", readExisting), rc::ok);
  Handle replaced = third.get();
  third = std::move(second);
  EXPECT_FALSE(isOpenDescriptor(replaced));
  EXPECT_EQ(third.get(), handle);
  EXPECT_TRUE(third.written());
  EXPECT_EQ(third.close(), rc::ok);  // written: closed checked
  EXPECT_FALSE(isOpenDescriptor(handle));

  ASSERT_EQ(third.open("C:\\OLD.DAT", readExisting), rc::ok);
  handle = third.get();
  Handle* slot = third.receive();  // a new open replaces the handle held
  EXPECT_FALSE(isOpenDescriptor(handle));
  ASSERT_EQ(openFile("C:\\OLD.DAT", readExisting, slot), rc::ok);
  EXPECT_FALSE(third.written());
  handle = third.get();

  Handle released = third.release();
  EXPECT_EQ(released, handle);
  EXPECT_FALSE(third.isOpen());
  EXPECT_TRUE(isOpenDescriptor(released));
  EXPECT_EQ(closeFile(released), rc::ok);
}

TEST_F(OwnedFileTest, AbandonedAndFlushedHandlesMayBeDropped) {
  uint32_t done = 0;
  Handle handle = kNoFile;
  {
    OwnedFile file;  // its write failed and was reported
    ASSERT_EQ(file.open("C:\\NEW.DAT", privateReplace), rc::ok);
    ASSERT_EQ(file.write("abc", 3, &done), rc::ok);
    handle = file.get();
    file.abandon();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.written());
    EXPECT_FALSE(isOpenDescriptor(handle));
  }
  {
    OwnedFile file;  // flushed: what was written is on disk
    ASSERT_EQ(file.open("C:\\NEW.DAT", sharedExisting), rc::ok);
    ASSERT_EQ(file.writeAt(3, "d", 1, &done), rc::ok);
    EXPECT_EQ(file.flush(), rc::ok);
    EXPECT_TRUE(file.isOpen());
    EXPECT_FALSE(file.written());
    handle = file.get();
  }
  EXPECT_FALSE(isOpenDescriptor(handle));
  EXPECT_EQ(testing::readWholeFile(tree_.path("c/NEW.DAT")), "abcd");

  // A flush that fails comes back and leaves the handle written.
  OwnedFile file;
  ASSERT_EQ(file.open("C:\\NEW.DAT", sharedExisting), rc::ok);
  ASSERT_EQ(file.writeAt(0, "x", 1, &done), rc::ok);
  ASSERT_EQ(::close(file.get()), 0);
  EXPECT_EQ(file.flush(), rc::invalidHandle);
  EXPECT_TRUE(file.written());
  file.abandon();  // the failure is the test's own
  OwnedFile none;
  EXPECT_EQ(none.flush(), rc::ok);  // nothing open
}

#ifndef NDEBUG
// Debug builds hold the rule: a written handle dropped or replaced without
// its close stops the program.
using OwnedFileDeathTest = OwnedFileTest;

TEST_F(OwnedFileDeathTest, AWrittenHandleLeftUnclosedStops) {
  EXPECT_DEATH(
      {
        OwnedFile file;
        (void)file.open("C:\\OLD.DAT", sharedExisting);  // the death is the test
        file.markWritten();
      },
      "a written file is closed by close");
  EXPECT_DEATH(
      {
        OwnedFile file;
        (void)file.open("C:\\OLD.DAT", sharedExisting);  // the death is the test
        file.markWritten();
        file = OwnedFile();
      },
      "a written file is closed by close");
  EXPECT_DEATH(
      {
        OwnedFile file;
        (void)file.open("C:\\OLD.DAT", sharedExisting);  // the death is the test
        file.markWritten();
        (void)file.open("C:\\OLD.DAT", readExisting);  // the death is the test
      },
      "a written file is closed by close");
}
#endif

}  // namespace
}  // namespace brv
