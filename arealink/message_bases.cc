/*
 * Reads the message base file record by record and hands the number and name of each defined base
 * to a visitor. A record's number comes only from its position, so undefined bases are read and
 * counted but not passed on.
 */
#include "arealink/message_bases.h"

#include "hostdata/msg_base_record.h"
#include "hostdata/scramble_key.h"
#include "lib/file_access.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

constexpr uint32_t kLastBase = 255;

// The next record, descrambled; false at the end of the file.
bool readBaseRecord(Handle handle, MsgBaseRecord* record) {
  uint8_t bytes[MsgBaseRecord::kSize];
  uint32_t done = 0;
  if (readFile(handle, bytes, sizeof bytes, &done) != rc::ok || done != sizeof bytes) return false;
  // Must come before decode(), which expects plain fields.
  xorWithScrambleKey(bytes, sizeof bytes);
  decode(bytes, record);
  return true;
}

}  // namespace

BaseListing messageBaseNames(
    const std::function<bool(uint32_t base, const std::string& name)>& visit, Result* error,
    const std::string& name) {
  if (!fileExists(name)) return BaseListing::fileMissing;
  OwnedFile file;
  Result result = file.open(name, readExisting);
  if (result != rc::ok) {
    *error = result;
    return BaseListing::openFailed;
  }
  MsgBaseRecord record;
  for (uint32_t base = 1; base <= kLastBase; ++base) {
    if (!readBaseRecord(file.get(), &record)) break;
    if (!record.baseName.empty() && !visit(base, record.baseName)) break;
  }
  // A visitor that stopped and a file that ran short give this outcome too, so a caller who needs
  // the difference must remember its own answer.
  return BaseListing::listed;
}

}  // namespace brv
