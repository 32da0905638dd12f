/*
 * Keeps a test's host records in memory, writes them as host data files, starts reppost on them
 * and reads the results back. The constructor makes the directories and fills the system record,
 * while users and groups collect in two maps. These records reach the disk only through the write
 * methods, so one changed after writing must be written again before a run. The run methods build
 * different command lines, but all end in runProgram, which points reppost at this tree through
 * the environment. The reading methods go to the files and leave the maps as they were.
 */
#include "tests/reppost/reppost_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "hostdata/name_index_entry.h"
#include "hostdata/scramble_key.h"
#include "support/unprivileged_run.h"

namespace brv::testing {

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

// Gives -1 when the command did not exit normally, so a caller that expects 0 sees that as a
// failure too.
int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ReppostTree::ReppostTree() {
  for (const char* dir : {"c/BRV/SES", "c/BRV/ARC", "c/BRV/PKT", "c/BRV/PTR", "shm"}) {
    makeDirectory(root() + "/" + dir);
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    makeDirectory(root() + "/c/BRV/TXT/" + letter);
  }
  system.versionText = "9.00D2";
  system.nodeNumber = 1;
  // The record holds the host's own paths, the loops above make Linux ones; both must name the
  // same places, as C:\BRV\PKT is c/BRV/PKT below the root.
  setDirectories("C:\\BRV", "C:\\BRV\\SES", "C:\\BRV\\ARC", "C:\\BRV\\TXT");
  system.pkt_dir() = "C:\\BRV\\PKT";
  system.ptr_dir() = "C:\\BRV\\PTR";
  system.serialNumber = kSerial;
  system.qwkBbsId = "MYBBS";
  system.outsideMailUserId = 9;
  system.systemByte = 7;
}

std::string ReppostTree::path(const std::string& onDrive) const { return root() + "/c/" + onDrive; }

// The returned reference stays valid while more users are added, because a std::map does not move
// its elements. An id used a second time changes the same record and keeps the fields not set
// here, such as an alias.
UserRecord& ReppostTree::addUser(uint32_t id, const std::string& first, const std::string& middle,
                                 const std::string& last, char type, bool outside) {
  UserRecord& user = users[id];
  // Only the low byte of the id fits: 200 is kept as -56 and 300 as 44. The full id is given by
  // the record's place in USER.DAT and by the name index.
  user.userNumber = static_cast<int8_t>(id & 0xFF);
  user.firstName = first;
  user.middleName = middle;
  user.lastName = last;
  user.accountType = type;
  user.outsideMailAllowed = outside ? 1 : 0;
  user.dateText = "03/15/1996";
  user.timeText = "14:30";
  return user;
}

// The directories are made at once, but the record waits for writeMsgBase. Group numbers start at
// 1, since group 1 is the first record of msgbase.brv.
void ReppostTree::addGroup(int group, uint8_t flag) {
  MsgBaseRecord& record = groups[group];
  std::string dir = "MSG" + std::to_string(group);
  record.baseName = "Group " + std::to_string(group);
  record.textDirectory = "C:\\" + dir;
  record.dataFilePath = "C:\\" + dir + "\\MSG.DAT";
  record.baseFlag = flag;
  for (char letter = 'A'; letter <= 'Z'; ++letter) makeDirectory(path(dir + "/" + letter));
}

void ReppostTree::writeSystem() { HostTree::writeSystem(path("BRV/brvsinit.1")); }

void ReppostTree::writeUsers() {
  // The record of a user is found by its id, so the file must reach up to the highest one: ids 0
  // and 6 alone still give 7 records, with zeros in 1 to 5.
  uint32_t count = users.empty() ? 0 : users.rbegin()->first + 1;
  std::string file(static_cast<size_t>(count) * UserRecord::kSize, '\0');
  std::map<char, std::string> indexes;
  for (const auto& [id, user] : users) {
    encode(user, reinterpret_cast<uint8_t*>(file.data()) + id * UserRecord::kSize);
    // A user without a last name has a record but no index entry, as there is no initial to choose
    // a file by.
    if (user.lastName.empty()) continue;
    NameIndexEntry entry;
    entry.userId = static_cast<int32_t>(id);
    entry.lastName = user.lastName;
    entry.firstName = user.firstName;
    entry.middleName = user.middleName;
    uint8_t bytes[NameIndexEntry::kSize] = {};
    encode(entry, bytes);
    // SMITH and Stone both go to user_s.key. The map is walked by rising id, so of two namesakes
    // the lower id comes first in the index.
    char initial = static_cast<char>(std::tolower(user.lastName[0]));
    indexes[initial].append(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  writeFile("BRV/SES/USER.DAT", file);
  for (const auto& [initial, entries] : indexes) {
    writeFile(std::string("BRV/SES/user_") + initial + ".key", entries);
  }
}

// With no groups nothing is written, and a file from an earlier call stays as it is.
void ReppostTree::writeMsgBase() {
  if (groups.empty()) return;
  int count = groups.rbegin()->first;
  // Sized for the highest group, so that a gap keeps its place: groups 1 and 3 give three records,
  // the second one zeros. The records must all be encoded before the file is scrambled as a whole.
  std::string file(static_cast<size_t>(count) * MsgBaseRecord::kSize, '\0');
  for (const auto& [group, record] : groups) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(file.data()) + (group - 1) * MsgBaseRecord::kSize;
    encode(record, bytes);
  }
  // Empty records stay scrambled zeros, as the host writes them.
  xorWithScrambleKey(reinterpret_cast<uint8_t*>(file.data()), file.size());
  writeFile("BRV/SES/msgbase.brv", file);
}

void ReppostTree::writeAll() {
  writeSystem();
  writeUsers();
  writeMsgBase();
}

void ReppostTree::writeFile(const std::string& onDrive, const std::string& contents) const {
  // The class name is needed here: a plain writeFile would find this method again and call itself
  // without end.
  HostTree::writeFile(path(onDrive), contents);
}

std::string ReppostTree::readFile(const std::string& onDrive) const {
  return HostTree::readFile(path(onDrive));
}

bool ReppostTree::exists(const std::string& onDrive) const {
  struct stat info;
  return stat(path(onDrive).c_str(), &info) == 0;
}

// Compares each name without regard to case, because Linux would look up only the exact spelling.
// The directory is the one the constructor made.
bool ReppostTree::packetDirHas(const std::string& name) const {
  DIR* dir = opendir(path("BRV/PKT").c_str());
  bool found = false;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) found = true;
  }
  closedir(dir);
  return found;
}

void ReppostTree::writeReplyPacket(const std::string& bbsId, const std::string& messageFile) const {
  std::string archive = path("BRV/PKT/" + bbsId + ".rep");
  unlink(archive.c_str());  // zip would add to an archive there
  writeZip(archive, {{bbsId + ".MSG", messageFile}}, "-j");
}

UserRecord ReppostTree::readUser(uint32_t id) const {
  std::string file = readFile("BRV/SES/USER.DAT");
  UserRecord user;
  // Id 6 needs a file of at least 7 records. For a shorter file the caller gets a default record,
  // not an error.
  if (file.size() >= (id + 1) * UserRecord::kSize) {
    decode(reinterpret_cast<const uint8_t*>(file.data()) + id * UserRecord::kSize, &user);
  }
  return user;
}

std::vector<MessageRecord> ReppostTree::messages(const std::string& dataFile) const {
  return testing::decodeRecords<MessageRecord>(readFile(dataFile));
}

void ReppostTree::writeSegment(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream(root() + "/shm/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReppostTree::readSegment(const std::string& name) const {
  std::ifstream in(root() + "/shm/" + name, std::ios::binary);
  // A segment that does not exist reads as an empty vector, the same as an empty one.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

RunResult ReppostTree::run(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment) const {
  std::vector<std::string> command = {testing::binDirectory() + "/reppost"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram(command, environment);
}

RunResult ReppostTree::runUnprivileged(const std::vector<std::string>& arguments,
                                       const std::vector<std::string>& readOnly) const {
  // The order matters: opening the tree gives write permission to every file, so the read-only
  // files must be closed after it. The capital X adds execute permission to directories without
  // making plain data files executable.
  shell("chmod -R a+rwX " + quoted(root()));
  for (const std::string& file : readOnly) shell("chmod 0444 " + quoted(path(file)));
  std::vector<std::string> command = testing::unprivilegedCommand("reppost");
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram(command, {});
}

std::vector<std::string> ReppostTree::environment(
    const std::map<std::string, std::string>& extra) const {
  // A fixed time zone keeps the times a run writes independent of the machine's setting.
  std::vector<std::string> settings = {"BRV_DRIVE_C=" + root() + "/c",
                                       "BRV_SHAREMEM=" + root() + "/shm", "TZ=UTC"};
  for (const auto& [key, value] : extra) settings.push_back(key + "=" + value);
  return testing::environmentWith(settings, {"COMSPEC"});
}

// Every way of starting reppost passes through here, so a setting added to environment() reaches
// all of them.
RunResult ReppostTree::runProgram(const std::vector<std::string>& command,
                                  const std::map<std::string, std::string>& extra) const {
  return testing::runCaptured(command, root(), environment(extra));
}

RunResult ReppostTree::runFor(uint32_t callerId, const std::string& override) const {
  std::vector<std::string> arguments = {systemArgument(), std::to_string(callerId)};
  // An empty override is left out altogether; reppost then sees two arguments, not a third empty
  // one.
  if (!override.empty()) arguments.push_back(override);
  return run(arguments);
}

RunResult ReppostTree::runThrough(const std::vector<std::string>& wrapper,
                                  uint32_t callerId) const {
  // The wrapper's own words come first, then reppost and its arguments, so the wrapper takes the
  // rest as the command to start.
  std::vector<std::string> command = wrapper;
  command.push_back(testing::binDirectory() + "/reppost");
  command.push_back(systemArgument());
  command.push_back(std::to_string(callerId));
  return runProgram(command, {});
}

}  // namespace brv::testing
