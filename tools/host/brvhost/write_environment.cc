#include "tools/host/brvhost/write_environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Tidies the path by its text alone, so "/srv/a/../b" becomes "/srv/b" without a look at the disk.
// If no absolute path can be had, the directory stays as given.
std::string absoluteDirectory(const std::string& directory) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(directory, ec);
  return ec ? directory : path.lexically_normal().string();
}

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and opens the string again.
std::string shellQuoted(const std::string& value) {
  std::string quoted = "'";
  for (char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The value within double quotes: the characters both readers take
// specially inside them are escaped, so each reads the value back as is.
std::string doubleQuoted(const std::string& value) {
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

bool isControl(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

EnvironmentList hostEnvironment(const HostDescription& host) {
  EnvironmentList list;
  for (const DriveMapping& drive : host.drives)
    list.emplace_back(std::string("BRV_DRIVE_") + drive.letter, absoluteDirectory(drive.directory));
  if (!host.shareMem.empty()) list.emplace_back("BRV_SHAREMEM", absoluteDirectory(host.shareMem));
  return list;
}

std::string shellExports(const EnvironmentList& variables) {
  std::string text;
  for (const auto& [name, value] : variables)
    text += "export " + name + "=" + shellQuoted(value) + "\n";
  return text;
}

bool environmentFile(const EnvironmentList& variables, std::string* text, std::string* error) {
  text->clear();
  for (const auto& [name, value] : variables) {
    if (std::any_of(value.begin(), value.end(), isControl)) {
      *error = name + " holds a control character: no environment file can carry it";
      return false;
    }
    *text += name + "=" + doubleQuoted(value) + "\n";
  }
  return true;
}

bool applyEnvironment(const HostDescription& host, DescriptionError* error) {
  EnvironmentList variables = hostEnvironment(host);
  for (size_t i = 0; i < variables.size(); i++) {
    const auto& [name, value] = variables[i];
    // Indexes below drives.size() are drives in the same order; the one after them is the sharemem
    // variable.
    int line = i < host.drives.size() ? host.drives[i].line : host.shareMemLine;
    std::string message;
    if (!makeDirectories(value, &message)) return failAt(error, line, message);
    // Tools may touch the process environment; the suite's programs never do.
    setenv(name.c_str(), value.c_str(), 1);
  }
  return true;
}

}  // namespace brv
