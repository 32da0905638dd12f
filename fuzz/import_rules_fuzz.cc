// REPPOST's import rules over arbitrary QWK headers, for callers of every
// account type, on a small host made once per process: six users (aliases,
// the sysop, the outside-mail account), their name index with a deleted and
// a stale entry, and msgbase.brv with extended groups 1 and 2. Checked: no
// message gets a text file name from the rules (the writer names one it
// stores); an accepted one whose base the writer selects (storing nothing
// of a message without text) lies in a base index 0 to 6655 of a group
// that exists and carries the group's flag; names fit their slots and
// survive the record codec, local IDs are users of the index, everybody
// where the rules allow, or the outside-mail account; an ordinary caller
// never posts as another local user. Input: byte 0 the caller's account
// type, byte 1 bit 0 his outside-mail permission, byte 2 his user ID, then
// the header (cut or zero-padded to 128 bytes).
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/qwk_block.h"
#include "hostdata/scramble_key.h"
#include "hostdata/user_lookup.h"
#include "lib/file_access.h"
#include "platform/listing_cache.h"
#include "platform/paths.h"
#include "reppost/conference_map.h"
#include "reppost/import_rules.h"
#include "reppost/message_writer.h"
#include "reppost/packet_reader.h"
#include "reppost/qwk_address.h"
#include "reppost/run_state.h"

namespace {

using brv::fuzz::check;

constexpr uint32_t kSerial = 1996123456;
constexpr uint32_t kOutsideUser = 4;
constexpr int kExtendedGroups = 2;
// A live index entry whose user is no longer in USER.DAT: the rules take
// the index at its word, as the host's importer did.
constexpr int32_t kStaleUser = 42;

struct User {
  const char* first;
  const char* middle;
  const char* last;
  const char* alias;  // shown instead of the name when not empty
  char type;
};

const User kUsers[] = {
    {"SAM", "", "ADAMS", "THE SYSOP", 'S'}, {"ANN", "B", "LEE", "", 'U'},
    {"BOB", "", "SMITH", "BOBBY", 'M'},     {"CAROL", "", "JONES", "CJ", 'u'},
    {"OUTSIDE", "", "MAIL", "", 'X'},       {"DAN", "", "LEE", "", 'A'},
};
constexpr uint32_t kUserCount = sizeof kUsers / sizeof kUsers[0];

brv::UserRecord userRecord(uint32_t id) {
  brv::UserRecord record;
  const User& user = kUsers[id];
  record.userNumber = static_cast<int8_t>(id);
  record.firstName = user.first;
  record.middleName = user.middle;
  record.lastName = user.last;
  record.alias = user.alias;
  record.aliasFlag = user.alias[0] != '\0' ? 1 : 0;
  record.accountType = user.type;
  return record;
}

// `path` is a host path, as the code under test names it.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string linuxPath;
  if (brv::translatePath(path, &linuxPath) != brv::rc::ok) abort();
  brv::fuzz::writeScratchFile(
      std::filesystem::path(linuxPath).lexically_relative(brv::fuzz::scratchDirectory()).string(),
      bytes.data(), bytes.size());
}

void writeUsers(const std::string& sesDir) {
  std::vector<uint8_t> bytes(brv::UserRecord::kSize * kUserCount);
  for (uint32_t id = 0; id < kUserCount; ++id)
    encode(userRecord(id), bytes.data() + brv::UserRecord::kSize * id);
  writeFile(brv::joinPath(sesDir, "USER.DAT"), bytes);
  // One file per initial; LEE's holds a deleted entry, GONE's a stale one.
  std::vector<brv::NameIndexEntry> entries;
  for (uint32_t id = 0; id < kUserCount; ++id) {
    brv::NameIndexEntry entry;
    entry.userId = static_cast<int32_t>(id);
    entry.firstName = kUsers[id].first;
    entry.middleName = kUsers[id].middle;
    entry.lastName = kUsers[id].last;
    entries.push_back(entry);
  }
  brv::NameIndexEntry gone;
  gone.deleted = 1;
  gone.userId = 99;
  gone.firstName = "OLD";
  gone.lastName = "LEE";
  entries.push_back(gone);
  brv::NameIndexEntry stale;
  stale.userId = kStaleUser;
  stale.firstName = "EVE";
  stale.lastName = "GONE";
  entries.push_back(stale);
  for (char initial : std::string("ALSJMG")) {
    std::vector<uint8_t> bytes;
    for (const brv::NameIndexEntry& entry : entries) {
      if (entry.lastName[0] != initial) continue;
      bytes.resize(bytes.size() + brv::NameIndexEntry::kSize);
      encode(entry, bytes.data() + bytes.size() - brv::NameIndexEntry::kSize);
    }
    writeFile(brv::nameIndexPath(sesDir, std::string(1, initial)), bytes);
  }
}

void writeGroups(const std::string& sesDir, const std::string& root) {
  std::vector<uint8_t> bytes(brv::MsgBaseRecord::kSize * kExtendedGroups);
  for (int group = 1; group <= kExtendedGroups; ++group) {
    brv::MsgBaseRecord record;
    record.baseName = "Group " + std::to_string(group);
    record.textDirectory = root + "/g" + std::to_string(group);
    record.baseFlag = group == 1 ? 1 : 0;
    encode(record, bytes.data() + brv::MsgBaseRecord::kSize * (group - 1));
  }
  brv::xorWithScrambleKey(bytes.data(), bytes.size());
  writeFile(brv::joinPath(sesDir, "msgbase.brv"), bytes);
}

// What the import rules see of a run.
struct Host {
  brv::RunSetup setup;
  brv::OpenFiles files;
  brv::RunCounts counts;
};

Host* hostFixture() {
  static Host* host = [] {
    const std::string& root = brv::fuzz::scratchDirectory();
    auto* made = new Host;
    brv::RunSetup* state = &made->setup;
    state->systemPath = root;
    state->system.serialNumber = kSerial;
    state->system.outsideMailUserId = kOutsideUser;
    state->system.systemByte = 7;
    state->system.ses_dir() = root + "/ses";
    state->system.txt_dir() = root + "/txt";
    std::filesystem::create_directories(state->system.ses_dir());
    std::filesystem::create_directories(state->system.txt_dir());
    writeUsers(state->system.ses_dir());
    writeGroups(state->system.ses_dir(), root);
    brv::forgetDirectoryListings();  // the files were made behind its back
    brv::OpenFiles* files = &made->files;
    files->userFilePath = brv::joinPath(state->system.ses_dir(), "USER.DAT");
    if (files->userFile.open(files->userFilePath, brv::sharedExisting) != brv::rc::ok) abort();
    files->userCount = kUserCount;
    return made;
  }();
  return host;
}

bool localUser(int32_t id) { return (id >= 0 && id < int32_t{kUserCount}) || id == kStaleUser; }

void checkNames(const brv::MessageRecord& record) {
  check(record.senderName.size() < 53, "the sender name fits its slot");
  check(record.recipientName.size() < 63, "the recipient name fits its slot");
  uint8_t bytes[brv::MessageRecord::kSize];
  encode(record, bytes);
  brv::MessageRecord again;
  decode(bytes, &again);
  check(again.senderName == record.senderName, "the sender name is kept");
  check(again.recipientName == record.recipientName, "the recipient name is kept");
}

void checkAccepted(const Host& run, const brv::QwkBlock& header, const brv::MessageRecord& record) {
  check(record.baseLetter >= 'A' && record.baseLetter <= 'Z', "the base letter is A to Z");
  int base = record.group * 26 + (record.baseLetter - 'A');
  check(base >= 0 && base < brv::kBaseIndexCount, "a base index 0 to 6655");
  check(record.group <= kExtendedGroups, "only a group that exists");
  check(record.groupCopy == record.group, "the group copy agrees");
  check(record.baseFlag == (record.group == 1 ? 1 : 0), "the group's flag");
  checkNames(record);
  std::string from(header.from.c_str());
  std::string to(header.to.c_str());
  bool outside = record.systemByte == 0;
  if (record.senderSystem == kSerial && brv::addressKind(from) != brv::AddressKind::remote) {
    check(localUser(record.senderId) || (outside && record.senderId == int32_t{kOutsideUser}),
          "a local sender is a user or outside mail");
  }
  if (brv::ordinaryCaller(run.files.caller) && record.senderSystem == kSerial) {
    check(record.senderId == static_cast<int32_t>(run.setup.callerId) ||
              (outside && record.senderId == int32_t{kOutsideUser} &&
               brv::addressKind(from) == brv::AddressKind::name),
          "an ordinary caller posts only as himself");
  }
  if (record.recipientSystem == kSerial && brv::addressKind(to) != brv::AddressKind::remote) {
    check(localUser(record.recipientId) || record.recipientId == -1 ||
              (outside && record.recipientId == int32_t{kOutsideUser}),
          "a local recipient is a user, everybody or outside mail");
  }
  check(!outside || run.files.caller.outsideMailAllowed != 0, "outside mail only with permission");
  check(record.recipientIdCopy == record.recipientId, "the recipient copy");
  check(record.localRecipient == (record.recipientSystem == kSerial ? 1 : 0),
        "the local-recipient flag");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  brv::fuzz::quietConsole();
  Host* run = hostFixture();
  static const char kTypes[] = {'U', 'M', 'S', 'A', 'u', 'm', 'X', '\0'};
  run->setup.callerId = data[2] % kUserCount;
  run->files.caller = userRecord(run->setup.callerId);
  run->files.caller.accountType = kTypes[data[0] % sizeof kTypes];
  run->files.caller.outsideMailAllowed = data[1] & 1;
  uint8_t bytes[brv::QwkBlock::kSize] = {};
  std::memcpy(bytes, data + 3, std::min<size_t>(size - 3, sizeof bytes));
  brv::QwkBlock header;
  decode(bytes, &header);

  auto map = std::make_unique<brv::ConferenceMap>();
  brv::ImportRules rules(run->setup, run->files, &run->counts, map.get());
  brv::MessageRecord record;
  if (rules.apply(header, &record)) {
    // Without text blocks the writer only selects the base: no pointer moves.
    brv::PacketReader noText(brv::kNoFile, 0);
    brv::MessageWriter writer(run->setup, &run->files.caller, &run->counts, &noText, nullptr);
    bool stored = false;
    uint32_t unstored = run->counts.unstoredCount;
    check(writer.saveMessage(&record, 0, &stored) == brv::kGoOn && !stored,
          "a message without text is not stored");
    // A group the writer cannot select is counted unstored, its message dropped.
    if (run->counts.unstoredCount == unstored) checkAccepted(*run, header, record);
  }
  // Only the writer names a text file, for a message it stores.
  check(record.textFileName.empty() && record.textFileNameAgain.empty(),
        "the rules make no text file name");
  return 0;
}
