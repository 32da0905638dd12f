/*
 * Reduces a path to its bare upper-case name and compares that with the device names, so both
 * public functions judge the same form.
 */
#include "platform/device_names.h"

#include <cctype>
#include <string>

namespace brv {
namespace {

// "C:\BBS\con.tar.gz" becomes "CON": drive and directories go, then everything from the first dot,
// then blanks at the end. ".NUL" leaves an empty stem, which matches no device.
std::string upperStem(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    path.remove_prefix(2);
  size_t cut = path.find_last_of("\\/");
  if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
  // The host's file system ignored an ending and trailing blanks after a
  // device name alike.
  path = path.substr(0, path.find('.'));
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  std::string stem(path);
  for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return stem;
}

}  // namespace

bool isDeviceName(std::string_view path) {
  std::string stem = upperStem(path);
  if (stem == "NUL" || stem == "CON" || stem == "AUX" || stem == "PRN" || stem == "CLOCK$")
    return true;
  // The length test keeps stem[3] in range and rules out COM10; the digit range rules out COM0.
  return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

DeviceName consoleOrNull(std::string_view path) {
  std::string stem = upperStem(path);
  if (stem == "NUL") return DeviceName::null;
  if (stem == "CON") return DeviceName::console;
  return DeviceName::none;
}

}  // namespace brv
