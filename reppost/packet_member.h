// One member taken out of a caller's archive (a reply packet, a QWK
// packet): extracted alone, by name, in a private directory of the run
// inside pkt_dir, and moved to its place only when it is a regular file.
// Nothing else of the archive ever reaches pkt_dir; the private directory
// goes whole, whatever the archive put into it.
#pragma once

#include <string>

#include "reppost/run_state.h"

namespace brv {

// The largest message file an archiver may write for the run: a packed
// bomb ends in an archiver error instead of a full disk.
inline constexpr uint64_t kMessageFileLimit = 256ull << 20;

// The private directory's name in pkt_dir, bound to the caller: the next
// run of the same caller removes what a killed run left.
std::string privateDirectoryName(uint32_t callerId);

class PacketMember {
 public:
  explicit PacketMember(const RunSetup& setup);
  ~PacketMember();
  PacketMember(const PacketMember&) = delete;
  PacketMember& operator=(const PacketMember&) = delete;

  // Runs the extract command for `member` of the archive `archive` (a name
  // in pkt_dir) inside the private directory. The archiver's exit code; -1
  // when nothing could run.
  int extract(const std::string& archive, const std::string& member);
  // Moves the member to `destination` (a path in pkt_dir, replaced) when
  // it is a regular file; false otherwise.
  [[nodiscard]] bool moveTo(const std::string& destination);
  // True when the member is a regular file holding exactly what the file
  // at `path` holds.
  bool holdsSameAs(const std::string& path);

 private:
  [[nodiscard]] bool makePrivateDirectory();
  bool extracted() const;

  const RunSetup& setup_;
  std::string directory_;  // host path
  std::string linuxPath_;  // empty while there is no private directory
  std::string member_;
};

}  // namespace brv
