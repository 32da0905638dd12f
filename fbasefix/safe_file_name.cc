/*
 * Tests names and paths byte by byte against one shared set of command characters; file names must
 * also hold no separator, wildcard, ".." or device name, while paths may hold separators.
 */
#include "fbasefix/safe_file_name.h"

#include "platform/device_names.h"

namespace brv {
namespace {

bool interpreterActsOn(unsigned char c) {
  return c < 32 || c == 127 || c == '"' || c == '<' || c == '>' || c == '|' || c == '&' ||
         c == '^' || c == '%';
}

}  // namespace

bool fileNameIsSafe(const std::string& fileName) {
  if (fileName.find("..") != std::string::npos || isDeviceName(fileName)) return false;
  // The bytes are taken as unsigned: as negative values, those from 128 up would fall below 32 and
  // be refused.
  for (unsigned char c : fileName) {
    if (interpreterActsOn(c) || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?') {
      return false;
    }
  }
  return true;
}

bool pathIsSafeForCommand(const std::string& path) {
  for (unsigned char c : path) {
    if (interpreterActsOn(c)) return false;
  }
  return true;
}

}  // namespace brv
