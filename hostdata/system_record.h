// SystemRecord: the first 18942 bytes of a node's configuration file
// brvsinit.<node>. Little-endian numbers, NUL-terminated texts in slots;
// kSystemRecordFields below is its layout.
//
// Every record struct of hostdata/ keeps `raw`, the bytes it was decoded
// from (all zero for a new record): encode writes `raw` and then the named
// fields over it, so the bytes the suite does not name travel unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

inline constexpr const char* kHostVersion = "9.00D2";

struct SystemRecord {
  static constexpr uint32_t kSize = 18942;
  static constexpr uint32_t kDirectoryWidth = 66;
  static constexpr int kDirectoryCount = 12;

  std::string versionText;
  char dateStyle = 0;
  int8_t nodeNumber = 0;
  std::array<std::string, kDirectoryCount> directories;  // slots 0 to 11
  std::array<std::string, 26> area_dir;                  // A to Z
  char longDescSubdir = 0;
  uint32_t serialNumber = 0;
  uint8_t scrambleMessageText = 0;
  std::string qwkBbsId;
  uint32_t outsideMailUserId = 0;
  uint8_t systemByte = 0;

  std::array<uint8_t, kSize> raw{};

  std::string& pgm_dir() { return directories[0]; }
  std::string& ses_dir() { return directories[1]; }
  std::string& arc_dir() { return directories[6]; }
  std::string& txt_dir() { return directories[8]; }
  std::string& pkt_dir() { return directories[9]; }
  std::string& ptr_dir() { return directories[10]; }
  const std::string& pgm_dir() const { return directories[0]; }
  const std::string& ses_dir() const { return directories[1]; }
  const std::string& arc_dir() const { return directories[6]; }
  const std::string& txt_dir() const { return directories[8]; }
  const std::string& pkt_dir() const { return directories[9]; }
  const std::string& ptr_dir() const { return directories[10]; }
};

// The twelve directory slots as brvdump names them; the unnamed by number.
inline constexpr std::string_view kSystemDirectoryNames[SystemRecord::kDirectoryCount] = {
    "pgm_dir", "ses_dir", "dir_2",   "dir_3",   "dir_4",   "dir_5",
    "arc_dir", "dir_7",   "txt_dir", "pkt_dir", "ptr_dir", "dir_11"};

// Their host-description keys (brvhost).
inline constexpr std::string_view kSystemDirectoryKeys[SystemRecord::kDirectoryCount] = {
    "pgm_dir", "ses_dir", "dir2",    "dir3",    "dir4",    "dir5",
    "arc_dir", "dir7",    "txt_dir", "pkt_dir", "ptr_dir", "dir11"};

inline constexpr std::array kSystemRecordFields{
    reserved<SystemRecord>("unnamed0", 0, 1),
    field("versionText", 1, 57, &SystemRecord::versionText).described("version"),  // "9.00D2"
    // 'U'/'u': mm/dd/yyyy, else dd.mm.yyyy
    field("dateStyle", 58, &SystemRecord::dateStyle).described("datestyle"),
    reserved<SystemRecord>("unnamed59", 59, 1),
    field("nodeNumber", 60, &SystemRecord::nodeNumber).described("node"),
    reserved<SystemRecord>("unnamed61", 61, 891),
    textsField<&SystemRecord::directories>("directories", 952, SystemRecord::kDirectoryWidth)
        .namedSlots(kSystemDirectoryNames)
        .keyedSlots(kSystemDirectoryKeys),
    // file base 0's areas A to Z
    textsField<&SystemRecord::area_dir>("area_dir", 1744, SystemRecord::kDirectoryWidth)
        .described("area_"),
    reserved<SystemRecord>("unnamed3460", 3460, 2462),
    // the sub-directory of txt_dir
    field("longDescSubdir", 5922, &SystemRecord::longDescSubdir).described("longdesc"),
    reserved<SystemRecord>("unnamed5923", 5923, 77),
    field("serialNumber", 6000, &SystemRecord::serialNumber).described("serial"),
    // not 0: text files scrambled
    field("scrambleMessageText", 6004, &SystemRecord::scrambleMessageText)
        .described("scramble", KeyStyle::flag),
    reserved<SystemRecord>("unnamed6005", 6005, 441),
    // empty: derived from serialNumber
    field("qwkBbsId", 6446, 14, &SystemRecord::qwkBbsId).described("qwkid"),
    field("outsideMailUserId", 6460, &SystemRecord::outsideMailUserId).described("outside_id"),
    reserved<SystemRecord>("unnamed6464", 6464, 65),
    // byte 223 of local message records
    field("systemByte", 6529, &SystemRecord::systemByte).described("systembyte"),
    reserved<SystemRecord>("unnamed6530", 6530, 12412),
};
static_assert(layoutIsSound(kSystemRecordFields, SystemRecord::kSize));

// `bytes` holds SystemRecord::kSize bytes.
void decode(const uint8_t* bytes, SystemRecord* record);
void encode(const SystemRecord& record, uint8_t* bytes);

// How a program compares the record's version with kHostVersion.
enum class VersionTest {
  releaseLetterCut,  // REPPOST: both texts cut before their first letter
  wholeText,         // FBASEFIX, LISTLOAD: the whole text
};
// A text cut before its first letter ("9.00D2" gives "9.00").
std::string versionBeforeLetter(const std::string& version);
bool versionMatches(const SystemRecord& record, VersionTest test);

}  // namespace brv
