// The host's live segments in BRV_SHAREMEM: brvsuser.<node> holds the
// record of the user on line at that node, brvsdat.<node> the node's
// system record (its ses_dir as given).
#include <string>

#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "platform/segment.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Makes the bytes exactly `size` long, by padding or by cutting. Four bytes sized to 6 gain two
// zero bytes; sized to 3 they lose the last one.
std::string sized(std::string bytes, uint32_t size) {
  bytes.resize(size, '\0');
  return bytes;
}

// The segment is built from the user's description, not read back from USER.DAT, so the user must
// be described even though the entry itself gives only an ID and a node.
bool writeOnline(const HostDescription& host, const OnlineUser& online, DescriptionError* error) {
  auto it = host.users.find(online.user);
  if (it == host.users.end())
    return failAt(error, online.line, "user " + std::to_string(online.user) + " is not described");
  std::string bytes(UserRecord::kSize, '\0');
  encode(it->second.record, reinterpret_cast<uint8_t*>(bytes.data()));
  std::string path = sharedSegmentPath("brvsuser." + std::to_string(online.node));
  return writeFileFor(online.line, path, sized(bytes, online.size), error);
}

bool writeNodeData(const HostDescription& host, const NodeData& data, DescriptionError* error) {
  // A copy, so that a ses_dir given for this node changes neither the host's system record nor the
  // segments of other nodes. Without one, the node gets the system record as it stands.
  SystemRecord record = host.system;
  if (data.sesDir) record.ses_dir() = *data.sesDir;
  std::string bytes(SystemRecord::kSize, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  std::string path = sharedSegmentPath("brvsdat." + std::to_string(data.node));
  return writeFileFor(data.line, path, sized(bytes, data.size), error);
}

}  // namespace

// Users on line are handled first, so a failure there leaves the brvsdat segments unwritten.
bool writeSegments(const HostDescription& host, DescriptionError* error) {
  for (const OnlineUser& online : host.online)
    if (!writeOnline(host, online, error)) return false;
  for (const NodeData& data : host.nodeData)
    if (!writeNodeData(host, data, error)) return false;
  return true;
}

}  // namespace brv
