#include "tools/runtime/archive/zip_entry.h"

namespace brv {
namespace {

// The type bits of a Unix mode, as ZIP tools store them in the upper half
// of the external attributes.
constexpr uint32_t kTypeMask = 0170000;
constexpr uint32_t kRegular = 0100000;
constexpr uint32_t kDirectory = 0040000;
constexpr uint32_t kLink = 0120000;

}  // namespace

MemberType memberTypeOfUnixMode(uint32_t mode) {
  switch (mode & kTypeMask) {
    case 0:
    case kRegular:
      return MemberType::file;
    case kDirectory:
      return MemberType::directory;
    case kLink:
      return MemberType::link;
    default:
      return MemberType::special;
  }
}

std::string methodName(uint16_t method) {
  switch (method) {
    case 0:
      return "Stored";
    case 1:
      return "Shrunk";
    case 2:
    case 3:
    case 4:
    case 5:
      return "Reduced";
    case 6:
      return "Implode";
    case 8:
      return "Defl:N";
    case 9:
      return "Def64";
    case 12:
      return "BZip2";
    case 14:
      return "LZMA";
    default:
      return "Unk:" + std::to_string(method);
  }
}

}  // namespace brv
