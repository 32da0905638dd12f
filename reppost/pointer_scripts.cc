/*
 * Builds the two command scripts as plain text, and recognises a pack script by building it again
 * and comparing. Both builders change to the packet directory first, so that the archiver line can
 * name the pointer file without a path, and both close with the same return, delete and exit
 * lines.
 */
#include "reppost/pointer_scripts.h"

#include <cctype>

#include "lib/command_argument.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "reppost/texts.h"

namespace brv {

namespace {

bool beginsWithDrive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// "L: >nul" and "cd <dir> >nul": to a directory, on its own drive.
void addChangeTo(const std::string& directory, std::string* script) {
  // cd alone does not switch the current drive, so the drive gets a line of its own; a path
  // without a drive gets only the cd.
  if (beginsWithDrive(directory)) {
    *script += formatText("%c: >nul\r\n", directory[0]);
  }
  *script += "cd " + commandArgument(withoutTrailingBackslash(directory)) + " >nul\r\n";
}

// The script's end: back to the program directory, delete itself, exit.
void addEnding(const ScriptDirs& dirs, const char* scriptName, std::string* script) {
  // The script has left the packet directory by the time it deletes itself, so the del line needs
  // the full path.
  addChangeTo(dirs.programDir, script);
  *script += "del " + commandArgument(joinPath(dirs.packetDir, scriptName)) + " >nul\r\n";
  *script += "exit >nul\r\n";
}

}  // namespace

std::string fillTemplate(const std::string& templateText, const std::string& argument) {
  std::string text = templateText;
  size_t slot = text.find("%s");
  if (slot != std::string::npos) text.replace(slot, 2, argument);
  return text;
}

std::string packScript(const ScriptDirs& dirs, const std::string& compressTemplate, uint32_t user) {
  std::string archive =
      joinPath(dirs.pointerDir, formatText("dp%lu.zip", static_cast<unsigned long>(user)));
  std::string script = "@echo off >nul\r\n";
  addChangeTo(dirs.packetDir, &script);
  script += fillTemplate(compressTemplate,
                         commandArgument(archive) +
                             formatText(" mp%lu.ptr", static_cast<unsigned long>(user))) +
            " >nul\r\n";
  // isPackScript finds the user number by this line, so its wording and the marker there must
  // change together.
  script += formatText("del mp%lu.ptr >nul\r\n", static_cast<unsigned long>(user));
  addEnding(dirs, "postfini.cmd", &script);
  return script;
}

// The user number is read from the script's "del mp<n>.ptr" line; the
// script of that number is then made afresh and compared whole.
bool isPackScript(const std::string& text, const ScriptDirs& dirs,
                  const std::string& compressTemplate) {
  // The line break ties the match to the start of a line.
  const std::string marker = "\r\ndel mp";
  size_t start = text.find(marker);
  if (start == std::string::npos) return false;
  start += marker.size();
  uint64_t user = 0;
  size_t end = start;
  for (; end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])); ++end) {
    user = user * 10 + static_cast<uint64_t>(text[end] - '0');
    // Tested after each digit, so the 64-bit sum cannot overflow and the cast below loses nothing:
    // 4294967295 passes, 4294967296 is refused.
    if (user > 0xFFFFFFFFull) return false;
  }
  if (end == start) return false;
  // Comparing the whole text also refuses other spellings of the number: "del mp057.ptr" reads as
  // 57, but the script made for 57 says mp57.ptr.
  return text == packScript(dirs, compressTemplate, static_cast<uint32_t>(user));
}

std::string unpackScript(const ScriptDirs& dirs, const std::string& extractTemplate,
                         uint32_t user) {
  // Named without the extension, dp57 where packScript has dp57.zip.
  std::string archive =
      joinPath(dirs.pointerDir, formatText("dp%lu", static_cast<unsigned long>(user)));
  std::string script = "@echo off >nul\r\n";
  addChangeTo(dirs.packetDir, &script);
  script += fillTemplate(extractTemplate, commandArgument(archive) + formatText(" %cp*.ptr", 'm')) +
            " >nul\r\n";
  addEnding(dirs, "postunzp.cmd", &script);
  return script;
}

}  // namespace brv
