// The names REPPOST puts into archiver commands and file names: the
// packet's BBS ID (from the system record or the command line) and the
// message file. Only plain names are accepted, so that no outside text can
// change a command line or reach another directory.
#pragma once

#include <cstdint>
#include <string>

namespace brv {

inline constexpr size_t kOverrideMax = 23;  // the override's buffer
inline constexpr size_t kPacketIdMax = 34;  // the packet BBS ID's buffer

// Letters, digits, "_" and "-" only, not beginning with "-"; 1 to
// `maxLength` characters.
bool isPlainName(const std::string& name, size_t maxLength);

// The system's QWK BBS ID: the record's text when not empty, else the
// serial number without its first two digits (1996123456 gives 96123456).
std::string systemBbsId(const std::string& qwkIdText, uint32_t serial);
// The serial-derived form alone.
std::string serialBbsId(uint32_t serial);

// The third argument, lower-cased: a plain name, or a plain name followed
// by ".qwk", a QWK packet to convert first; the override is then the name
// without ".qwk" (MyPack.QWK gives mypack). False for anything else.
struct Override {
  std::string text;
  bool convertQwk = false;
};
bool parseOverride(const std::string& argument, Override* override);

// "u%lu.%02d%02d" with the caller ID, minute and second, last character
// dropped: caller 57 at 14:07:45 gives u57.074.
std::string messageFileName(uint32_t callerId, int minute, int second);

}  // namespace brv
