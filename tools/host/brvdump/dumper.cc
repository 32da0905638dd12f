/*
 * Picks by file kind how the bytes are decoded, and passes the records on to a DumpOutput. Files
 * of fixed-size records all go through dumpRecords, which cuts the bytes into records, descrambles
 * them where the kind asks for it, decodes them and hands over their fields. QWK files and message
 * texts have their own dump functions. The summary is written before the records, since it stands
 * first in the output.
 */
#include "tools/host/brvdump/dumper.h"

#include "hostdata/scramble_key.h"
#include "tools/host/brvdump/qwk_dump.h"
#include "tools/host/brvdump/record_fields.h"
#include "tools/host/brvdump/text_dump.h"

namespace brv::dump {
namespace {

// What differs between the record files besides the record type: how a record is called, how it is
// counted and whether it must be descrambled.
struct RecordStyle {
  const char* label;  // "record", "user", "group", "base"
  int firstNumber;    // 0, or 1 where the file starts with group or base 1
  bool scrambled;     // msgbase.brv and filebase.brv
};

// Record must have a kSize, a decode that fills it from that many bytes, and a fieldsOf overload.
template <typename Record>
void dumpRecords(const std::vector<uint8_t>& bytes, RecordStyle style, DumpOutput* out) {
  const uint32_t size = Record::kSize;
  const uint64_t count = bytes.size() / size;
  out->summary(bytes.size(), size, count);
  if (bytes.size() % size != 0) {
    std::string rest = std::to_string(bytes.size() % size) + " bytes ";
    // The last whole record is named as it is numbered in the dump. With 100-byte records, 250
    // bytes hold 2 and leave 50: they come "after record 1" when counting from 0, "after group 2"
    // when counting from 1.
    rest += count == 0 ? std::string("are not one whole record")
                       : "after " + std::string(style.label) + " " +
                             std::to_string(count + style.firstNumber - 1) + " are not shown";
    out->note("the size is not a whole number of " + std::to_string(size) +
              "-byte records: " + rest);
  }
  std::vector<uint8_t> plain(size);
  for (uint64_t i = 0; i < count; ++i) {
    plain.assign(bytes.begin() + i * size, bytes.begin() + (i + 1) * size);
    // Works on the copy, since bytes is const, and has to come before decode, which expects plain
    // values.
    if (style.scrambled) xorWithScrambleKey(plain.data(), size);
    Record record;
    decode(plain.data(), &record);
    // The descrambled bytes go along, so a diff compares the same bytes the fields came from. They
    // are copied, as plain is filled again in the next round.
    out->record(style.label, i + style.firstNumber, i * size, fieldsOf(record), plain);
  }
}

}  // namespace

bool dumpFile(const std::vector<uint8_t>& bytes, FileKind kind, const DumpOptions& options,
              DumpOutput* out) {
  const RecordStyle plain{"record", 0, false};
  switch (kind) {
    case FileKind::system:
      dumpRecords<SystemRecord>(bytes, plain, out);
      return true;
    case FileKind::user:
      dumpRecords<UserRecord>(bytes, {"user", 0, false}, out);
      return true;
    case FileKind::nameIndex:
      dumpRecords<NameIndexEntry>(bytes, plain, out);
      return true;
    case FileKind::message:
      dumpRecords<MessageRecord>(bytes, plain, out);
      return true;
    case FileKind::msgBase:
      dumpRecords<MsgBaseRecord>(bytes, {"group", 1, true}, out);
      return true;
    case FileKind::fileRecord:
      dumpRecords<FileRecord>(bytes, plain, out);
      return true;
    case FileKind::fileBase:
      dumpRecords<FileBaseRecord>(bytes, {"base", 1, true}, out);
      return true;
    case FileKind::catalogue:
      dumpRecords<CatalogueEntry>(bytes, {"entry", 0, false}, out);
      return true;
    case FileKind::remoteMailMap:
      dumpRecords<RemoteMailMap>(bytes, plain, out);
      return true;
    case FileKind::msgPtr:
      dumpRecords<MsgPtrBlock>(bytes, {"group", 1, false}, out);
      return true;
    case FileKind::qwk:
      dumpQwkFile(bytes, out);
      return true;
    case FileKind::messageText:
      return dumpMessageText(bytes, options.serialNumber, out);
    // Leaves the switch for the note and the false result below; the record kinds above return
    // true even when a torn end was left out.
    case FileKind::unknown:
      break;
  }
  out->note("unknown file type");
  return false;
}

}  // namespace brv::dump
