// SystemRecord: the first 18942 bytes of a node's configuration file
// brvsinit.<node>. Little-endian numbers, NUL-terminated texts in slots:
//
//   offset  width     field
//   1       57        versionText ("9.00D2")
//   58      1         dateStyle ('U'/'u': mm/dd/yyyy, else dd.mm.yyyy)
//   60      1         nodeNumber (signed)
//   952     12 x 66   directory slots: 0 pgm_dir, 1 ses_dir, 6 arc_dir,
//                     8 txt_dir, 9 pkt_dir, 10 ptr_dir; 2-5, 7, 11 unnamed
//   1744    26 x 66   area_dir A to Z (file base 0's areas)
//   5922    1         longDescSubdir (sub-directory of txt_dir)
//   6000    4         serialNumber
//   6004    1         scrambleMessageText (not 0: text files scrambled)
//   6446    14        qwkBbsId (empty: derived from serialNumber)
//   6460    4         outsideMailUserId
//   6529    1         systemByte (byte 223 of local message records)
//
// Every record struct of hostdata/ keeps `raw`, the bytes it was decoded
// from (all zero for a new record): encode writes `raw` and then the named
// fields over it, so the bytes the suite does not name travel unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
