#include "platform/shared_storage.h"

#include <sys/statfs.h>

#include "platform/eintr.h"

namespace brv {

namespace {

struct Kind {
  int64_t type;
  const char* name;
};

// The magic numbers of statfs(2); unsigned on every file system, so both
// signs of a 32-bit f_type are taken.
constexpr Kind kKinds[] = {
    {0x65735546, "FUSE"},
    {0x6969, "NFS"},
    {0xFE534D42, "SMB2"},
    {0xFF534D42, "CIFS"},
};

}  // namespace

std::string sharedStorageName(int64_t fileSystemType) {
  int64_t unsignedType = static_cast<int64_t>(static_cast<uint32_t>(fileSystemType));
  for (const Kind& kind : kKinds) {
    if (kind.type == fileSystemType || kind.type == unsignedType) return kind.name;
  }
  return {};
}

std::string sharedStorageOf(const std::string& directory) {
  struct statfs status;
  if (retryOnInterrupt([&] { return statfs(directory.c_str(), &status); }) != 0) return {};
  return sharedStorageName(static_cast<int64_t>(status.f_type));
}

}  // namespace brv
