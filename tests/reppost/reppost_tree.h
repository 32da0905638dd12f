// The host tree of reppost's end-to-end tests, on the shared ReppostTree (its
// paths below drive C:): the node's system record, USER.DAT with its name index,
// msgbase.brv, reply packets zipped with the real zip, and runs of the
// real reppost with its output and exit code.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/user_record.h"
#include "support/host_tree.h"
#include "support/program_run.h"

namespace brv::testing {

inline constexpr uint32_t kSerial = 1996123456;

class ReppostTree : private testing::HostTree {
 public:
  ReppostTree();

  // The Linux path of a path below drive C: ("BRV/SES/USER.DAT").
  std::string path(const std::string& onDrive) const;
  using HostTree::root;
  using HostTree::system;

  std::map<uint32_t, UserRecord> users;
  std::map<int, MsgBaseRecord> groups;

  // Adds a user with names, account type and outside-mail permission.
  UserRecord& addUser(uint32_t id, const std::string& first, const std::string& middle,
                      const std::string& last, char type, bool outside = false);
  // Adds extended group `group` with its text directory C:\MSG<group>.
  void addGroup(int group, uint8_t flag = 0);

  void writeSystem();
  void writeUsers();    // USER.DAT and user_<letter>.key
  void writeMsgBase();  // msgbase.brv
  void writeAll();

  void writeFile(const std::string& onDrive, const std::string& contents) const;
  std::string readFile(const std::string& onDrive) const;
  bool exists(const std::string& onDrive) const;
  // A file of C:\BRV\PKT by any letter case.
  bool packetDirHas(const std::string& name) const;

  // <id>.rep in the packet directory, holding <id>.MSG (made with zip).
  void writeReplyPacket(const std::string& bbsId, const std::string& messageFile) const;

  UserRecord readUser(uint32_t id) const;
  std::vector<MessageRecord> messages(const std::string& dataFile = "BRV/SES/MSG.DAT") const;
  // Runs reppost with `arguments`; the first is normally systemArgument().
  RunResult run(const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& environment = {}) const;
  // The same as an unprivileged user (the tree is opened to everybody
  // first), for files that root could open whatever their permissions.
  // `readOnly` files (on drive C:) are then made read-only.
  RunResult runUnprivileged(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& readOnly) const;
  RunResult runFor(uint32_t callerId, const std::string& override = "") const;
  // runFor(callerId) started through `wrapper` (a program and its options
  // that then runs reppost, such as prlimit).
  RunResult runThrough(const std::vector<std::string>& wrapper, uint32_t callerId) const;
  std::string systemArgument() const { return "C:\\BRV\\brvsinit.1"; }
  // The environment of the tree's runs: this process's, without COMSPEC,
  // with drive C:, the segment directory, TZ=UTC and `extra`.
  std::vector<std::string> environment(const std::map<std::string, std::string>& extra = {}) const;

  // A live segment file in the segment directory.
  void writeSegment(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> readSegment(const std::string& name) const;

 private:
  RunResult runProgram(const std::vector<std::string>& command,
                       const std::map<std::string, std::string>& extra) const;
};

// Runs a shell command line for fixture work (zip, unzip); its exit code.
int shell(const std::string& command);

}  // namespace brv::testing
