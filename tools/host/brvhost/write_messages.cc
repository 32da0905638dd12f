// Messages already in the bases: each record appended to its group's
// MSG.DAT (position byte = index mod 256) and its text file written in the
// group's text root, scrambled when the system record says so.
#include <map>
#include <string>

#include "hostdata/message_record.h"
#include "hostdata/message_text.h"
#include "hostdata/msg_base_load.h"
#include "hostdata/msg_base_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/parse_values.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Where one group's messages go, worked out from the description before a record or text is
// written. The flag is the default for entries that don't set their own.
struct GroupPlaces {
  std::string dataFile;
  std::string textRoot;
  uint8_t baseFlag = 0;
};

// Group 0 has no base record, so its places come from the system record. Other groups must be
// described: the at() lookup throws std::out_of_range for a number that is not in msgGroups.
GroupPlaces placesOf(const HostDescription& host, int group) {
  const SystemRecord& s = host.system;
  if (group == 0) return {inDirectory(s.ses_dir(), "MSG.DAT"), s.txt_dir(), 0};
  const MsgBaseRecord& record = host.msgGroups.at(group).record;
  // A nonzero flag becomes exactly 1, so a base flag of 4 gives a default of 1.
  return {groupDataFilePath(s.ses_dir(), record), record.textDirectory,
          static_cast<uint8_t>(record.baseFlag != 0 ? 1 : 0)};
}

// Works on a copy of the entry's record and lets values given in the description win over the
// defaults. With a serial number of 7 and only the sender system given as 9, the record gets
// sender 9 and recipient 7.
MessageRecord filledRecord(const HostDescription& host, const MessageEntry& entry,
                           const GroupPlaces& places) {
  MessageRecord m = entry.record;
  uint32_t serial = host.system.serialNumber;
  m.senderSystem = entry.senderSystem.value_or(serial);
  m.recipientSystem = entry.recipientSystem.value_or(serial);
  m.systemByte = entry.systemByte.value_or(host.system.systemByte);
  m.baseFlag = entry.baseFlag.value_or(places.baseFlag);
  return m;
}

bool writeTextFile(const HostDescription& host, const MessageEntry& entry,
                   const GroupPlaces& places, DescriptionError* error) {
  // Lines are joined before scrambling, so the line ends are scrambled along with the text. The
  // key comes from this system's serial number even when the entry names another sender system.
  std::string text = joinLines(entry.lines, "\r\n", true);
  if (host.system.scrambleMessageText)
    text = scrambleMessageText(text, messageTextKey(host.system.serialNumber));
  std::string path =
      messageTextPath(places.textRoot, entry.record.baseLetter, entry.record.textFileName);
  return writeFileFor(entry.line, path, text, error);
}

}  // namespace

bool writeMessages(const HostDescription& host, DescriptionError* error) {
  // Records are gathered in memory and written after the loop, so a failure inside the loop leaves
  // every MSG.DAT untouched by this step, though text files may already exist. Keying by the
  // resolved path lets groups that share a data file also share one run of positions.
  std::map<std::string, std::pair<int, std::string>> dataFiles;  // by Linux path
  for (const MessageEntry& entry : host.messages) {
    GroupPlaces places = placesOf(host, entry.record.group);
    std::string linuxPath;
    if (!resolveAt(error, entry.line, places.dataFile, &linuxPath)) return false;
    auto& file = dataFiles[linuxPath];
    // Description lines count from 1, so 0 marks a file just added to the map. A later write error
    // then names the first message that needed the file.
    if (file.first == 0) file.first = entry.line;
    MessageRecord record = filledRecord(host, entry, places);
    // Must be computed before the append, while the size still counts only the earlier records.
    // The first record gets 0, the 256th gets 255 and the 257th gets 0 again.
    record.positionByte = static_cast<uint8_t>((file.second.size() / MessageRecord::kSize) & 0xFF);
    std::string bytes(MessageRecord::kSize, '\0');
    encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
    file.second += bytes;
    if (entry.textFile && !writeTextFile(host, entry, places, error)) return false;
  }
  for (const auto& [linuxPath, file] : dataFiles) {
    std::string message;
    if (!writeWholeFile(linuxPath, file.second, &message))
      return failAt(error, file.first, message);
  }
  return true;
}

}  // namespace brv
