#include "reppost/live_record.h"

#include <cstring>

#include "hostdata/coding.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "reppost/kept_packet.h"
#include "reppost/pointer_names.h"

namespace brv {

namespace {

// The caller's pointers in the user segment, the node's ses_dir in its data
// segment (a system record).
constexpr uint32_t kPointerOffset = fieldOffset(kUserRecordFields, "lastMessagePointers");
constexpr uint32_t kSessionDirOffset = slotOffset(kSystemRecordFields, "directories", "ses_dir");
static_assert(kPointerOffset == 994 && kSessionDirOffset == 1018);

std::string userSegmentName(int node) { return formatText("\\sharemem\\brvsuser.%d", node); }

// A segment that is missing (or too small) is no live record; any other
// failure is said. The open's result.
Result openUserSegment(int node, SharedSegment* segment) {
  std::string name = userSegmentName(node);
  Result result = openSharedSegment(name, UserRecord::kSize, segment);
  if (result != rc::ok && result != rc::fileNotFound) {
    printMessage("Error %u mapping live segment \"%s\"\r\n", result.code(),
                 shownText(name).c_str());
  }
  return result;
}

// The node serves this host when its data segment is missing or names the
// same session directory. The node's text is taken as this node took its
// own: remapped, without a trailing backslash.
bool nodeOfThisHost(int node, const RunSetup& setup) {
  SharedSegment data;
  std::string name = formatText("\\sharemem\\brvsdat.%d", node - 1);
  if (openSharedSegment(name, kSessionDirOffset + SystemRecord::kDirectoryWidth, &data) != rc::ok) {
    return true;
  }
  std::string sesDir = getText(data.data + kSessionDirOffset, SystemRecord::kDirectoryWidth);
  closeSharedSegment(&data);
  if (!setup.remapper.remapDirectory(sesDir, SystemRecord::kDirectoryWidth)) return false;
  return sameTextIgnoringCase(sesDir, setup.system.ses_dir());
}

void mergePointers(uint8_t* live, const UserRecord& record) {
  uint8_t caller[UserRecord::kSize];
  encode(record, caller);
  for (int i = 0; i < 26; ++i) {
    uint8_t* slot = live + kPointerOffset + UserRecord::kPointerWidth * i;
    const uint8_t* ours = caller + kPointerOffset + UserRecord::kPointerWidth * i;
    if (callerPointerWins(slot, ours)) std::memcpy(slot, ours, UserRecord::kPointerWidth);
  }
}

}  // namespace

bool liveRecordIsCaller(const SharedSegment& segment, uint32_t callerId, const OpenFiles& files) {
  if (segment.data[1] != callerId % 256) return false;
  // Caller 44 shares his byte with user 300 as much as 300 does with 44.
  bool byteShared = callerId >= 256 || callerId + 256 < files.userCount;
  if (!byteShared) return true;
  UserRecord live;
  decode(segment.data, &live);
  return sameTextIgnoringCase(live.lastName, files.caller.lastName) &&
         sameTextIgnoringCase(live.firstName, files.caller.firstName);
}

int mapLiveSegment(const RunSetup& setup, OpenFiles* files, const RunCounts& counts) {
  Result result = openUserSegment(setup.system.nodeNumber, &files->live);
  if (result == rc::ok || result == rc::fileNotFound) return kGoOn;
  return keepUnfinished(setup, files, counts);
}

// A segment of node 1 or 2 that is there but cannot be mapped may hold the
// caller: the pointers are then not known to be handed over.
bool mergeLivePointers(const RunSetup& setup, const OpenFiles& files, RunCounts* counts) {
  for (int node = 1; node <= 2; ++node) {
    SharedSegment user;
    Result result = openUserSegment(node, &user);
    if (result != rc::ok) {
      if (result != rc::fileNotFound) counts->writeBackFailed = true;
      continue;
    }
    bool match = liveRecordIsCaller(user, setup.callerId, files) && nodeOfThisHost(node, setup);
    if (match) mergePointers(user.data, files.caller);
    closeSharedSegment(&user);
    if (match) return true;
  }
  return false;
}

// The segment mapped at the caller check serves; one that came since (the
// caller logged on during the run) is mapped now.
bool writeLiveRecord(const RunSetup& setup, OpenFiles* files, RunCounts* counts) {
  if (files->live.data == nullptr) {
    Result result = openUserSegment(setup.system.nodeNumber, &files->live);
    if (result != rc::ok) {
      if (result != rc::fileNotFound) counts->writeBackFailed = true;
      return false;
    }
  }
  bool match = liveRecordIsCaller(files->live, setup.callerId, *files);
  if (match) encode(files->caller, files->live.data);
  closeSharedSegment(&files->live);
  return match;
}

}  // namespace brv
