/*
 * Runs the archiver with a private directory as its current directory, so that a member extracted
 * by name lands there and not among the packet files. extract() comes first: it records the
 * member's name and makes the directory, and moveTo() and holdsSameAs() answer false without them.
 * The destructor removes the directory with all that is left in it.
 */
#include "reppost/packet_member.h"

#include <algorithm>
#include <vector>

#include "lib/command_argument.h"
#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/file_kind.h"
#include "platform/file_names.h"
#include "platform/owned_file.h"
#include "platform/paths.h"
#include "platform/private_directory.h"
#include "reppost/pointer_scripts.h"
#include "reppost/startup.h"

namespace brv {

namespace {

constexpr uint32_t kCompareChunk = 64 * 1024;

// The buffer must hold at least kCompareChunk bytes.
Result readChunk(Handle handle, std::vector<char>* buffer, uint32_t* done) {
  return readWithRetry(handle, buffer->data(), kCompareChunk, done);
}

// Byte for byte, both files read to their ends.
bool sameContents(const std::string& a, const std::string& b) {
  OwnedFile first, second;  // only read
  // A file that does not open makes the answer false and the loop is never entered.
  bool same = first.open(a, readExisting) == rc::ok && second.open(b, readExisting) == rc::ok;
  std::vector<char> one(kCompareChunk), two(kCompareChunk);
  while (same) {
    uint32_t got = 0, gotToo = 0;
    same = readChunk(first.get(), &one, &got) == rc::ok &&
           readChunk(second.get(), &two, &gotToo) == rc::ok && got == gotToo &&
           std::equal(one.begin(), one.begin() + got, two.begin());
    // Files of 70,000 equal bytes take rounds of 65,536, 4,464 and 0 bytes; the empty round ends
    // the loop with same still true. Had only the first file ended, the differing counts would
    // already have made it false.
    if (got == 0) break;
  }
  return same;
}

}  // namespace

// Caller 42 gets "ID42.DIR".
std::string privateDirectoryName(uint32_t callerId) {
  return formatText("ID%lu.DIR", static_cast<unsigned long>(callerId));
}

// Only the path is worked out here; nothing is made on disk before extract().
PacketMember::PacketMember(const RunSetup& setup)
    : setup_(setup), directory_(setup.packetPath(privateDirectoryName(setup.callerId))) {}

// The path is set only once the directory was made, so an object that made none removes nothing.
PacketMember::~PacketMember() {
  // a scratch folder left behind costs only space
  if (!linuxPath_.empty()) (void)removeTree(linuxPath_);
}

// What a killed run left under the name goes first, links and all.
bool PacketMember::makePrivateDirectory() {
  std::string linuxPath;
  Result result = translatePath(directory_, &linuxPath);
  if (result == rc::ok) result = removeTree(linuxPath);
  // The qualifier is needed: the method of the same name hides the free function.
  if (result == rc::ok) result = brv::makePrivateDirectory(linuxPath);
  if (result != rc::ok) {
    printMessage("\aError %u creating \"%s\"\r\n", result.code(), shownText(directory_).c_str());
    return false;
  }
  linuxPath_ = linuxPath;
  return true;
}

int PacketMember::extract(const std::string& archive, const std::string& member) {
  member_ = member;
  std::string extractTemplate = setup_.zipTemplate('d');
  if (extractTemplate.empty() || !makePrivateDirectory()) return -1;
  Result result = changeDirectory(directory_);
  if (result != rc::ok) {
    printMessage("Error %u Changing Directory to \"%s\"\r\n", result.code(),
                 shownText(directory_).c_str());
    return -1;
  }
  // The archive is named by its path in the packet directory, as the current directory is now the
  // private one.
  std::string command =
      fillTemplate(extractTemplate, commandArgument(setup_.packetPath(archive)) + " " + member);
  int code = runCommand(command, ChildLimits{kMessageFileLimit});
  // Without pkt_dir as the current directory nothing of the run may go on.
  if (enterPacketDirectory(setup_) != kGoOn) return -1;
  return code;
}

// Looks only at the file, not at the archiver's exit code, which callers of extract() judge for
// themselves.
bool PacketMember::extracted() const {
  return !linuxPath_.empty() && isPlainRegularFile(joinPath(directory_, member_));
}

bool PacketMember::moveTo(const std::string& destination) {
  if (!extracted()) return false;
  (void)deleteFile(destination);  // the move below reports what stands in the way
  // After a successful move the member is gone from the private directory, so a comparison with
  // holdsSameAs() has to come before it.
  return renameFile(joinPath(directory_, member_), destination) == rc::ok;
}

bool PacketMember::holdsSameAs(const std::string& path) {
  return extracted() && isPlainRegularFile(path) &&
         sameContents(joinPath(directory_, member_), path);
}

}  // namespace brv
