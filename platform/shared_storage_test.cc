/*
 * Checks which file system type numbers get the name of a shared storage kind, and that a local or
 * missing directory gets an empty name.
 */
#include "platform/shared_storage.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(SharedStorage, NamesTheFuseAndNetworkTypes) {
  struct Case {
    // Wide enough to hold 0xFE534D42 both as a positive number and as the negative one that sign
    // extension gives.
    int64_t type;
    const char* name;
  };
  const Case cases[] = {
      {0x65735546, "FUSE"},
      {0x6969, "NFS"},
      {0xFE534D42, "SMB2"},
      {static_cast<int32_t>(0xFE534D42), "SMB2"},  // a sign-extended f_type
      {0xFF534D42, "CIFS"},
      {0x01021994, ""},  // tmpfs
      {0xEF53, ""},      // ext4
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sharedStorageName(c.type), c.name) << std::hex << c.type;
}

TEST(SharedStorage, LocalDirectoriesAreNotShared) {
  EXPECT_EQ(sharedStorageOf("/dev/shm"), "");
  EXPECT_EQ(sharedStorageOf("/no/such/directory"), "");
}

}  // namespace
}  // namespace brv
