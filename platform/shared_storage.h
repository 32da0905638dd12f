// Whether a directory lies on storage that other machines reach too: a
// FUSE file system (GlusterFS among others) or a network file system. The
// host's segments belong to one machine; one put on such storage may not
// map at all (a GlusterFS mount with direct I/O refuses shared mappings).
#pragma once

#include <cstdint>
#include <string>

namespace brv {

// "FUSE", "NFS", "SMB2" or "CIFS" for those statfs file system types;
// empty for any other.
std::string sharedStorageName(int64_t fileSystemType);

// The same for the file system that holds `directory`; empty also when
// statfs cannot tell.
std::string sharedStorageOf(const std::string& directory);

}  // namespace brv
