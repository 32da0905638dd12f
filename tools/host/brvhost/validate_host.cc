/*
 * Checks a description that has been read in full, comparing its directives with each other.
 * validateHost runs checkSystem and then checkReferences, and the first problem found ends the
 * run. Each problem goes through fail, which fills in the error and returns false for the callers
 * to hand straight up. The description itself is not changed, and error is written only when a
 * check fails.
 */
#include "tools/host/brvhost/validate_host.h"

#include <string>

namespace brv {
namespace {

// Returns false so that a check can report and leave in one return statement.
bool fail(DescriptionError* error, int line, const std::string& message) {
  *error = {line, message};
  return false;
}

// The first line of each directive that places its file in a directory of
// the system record (0: none).
int firstLineNeedingSystem(const HostDescription& host, const char** what) {
  struct Need {
    int line;
    const char* what;
  } needs[] = {
      {host.users.empty() ? 0 : host.users.begin()->second.line, "user"},
      {host.msgGroups.empty() ? 0 : host.msgGroups.begin()->second.line, "msggroup"},
      {host.msgBaseRecordsLine, "msgbase.brv"},
      {host.messages.empty() ? 0 : host.messages.front().line, "message"},
      {host.fileBases.empty() ? 0 : host.fileBases.begin()->second.line, "filebase"},
      {host.fileBaseRecordsLine, "filebase.brv"},
      {host.fileRecords.empty() ? 0 : host.fileRecords.front().line, "filerec"},
      {host.catalogues.empty() ? 0 : host.catalogues.front().line, "catalogue"},
      {host.pointerFiles.empty() ? 0 : host.pointerFiles.begin()->second.line, "msgptr"},
  };
  // Keeps the smallest line number whatever the order of the table: entries 0, 7, 0 and 4 give 4,
  // with the keyword that belongs to it. Zero also means that nothing has been found yet.
  int first = 0;
  for (const Need& need : needs)
    if (need.line && (!first || need.line < first)) first = need.line, *what = need.what;
  // A text file with its own path needs no system directory and is passed over. The name handed
  // out points into the description, so it must not be used after the description is gone.
  for (const TextFile& file : host.textFiles)
    if (file.path.empty() && (!first || file.line < first))
      first = file.line, *what = file.kind.c_str();
  for (const RemoteMailEntry& entry : host.remoteMail)
    if (entry.path.empty() && (!first || entry.line < first)) first = entry.line, *what = "rmail";
  return first;
}

// The first test covers descriptions without any system line, the second those whose system line
// gives no place for its own file. Either file= or pgm_dir= is enough for the second.
bool checkSystem(const HostDescription& host, DescriptionError* error) {
  const char* what = "";
  int line = firstLineNeedingSystem(host, &what);
  if (!host.hasSystem && line)
    return fail(error, line, std::string(what) + " needs a system line (for its directories)");
  if (host.hasSystem && host.systemFile.empty() && host.system.pgm_dir().empty())
    return fail(error, host.systemLine, "system needs pgm_dir= or file= (where brvsinit goes)");
  return true;
}

// Base 0 and group 0 need no line of their own. A file record with datafile= also passes, because
// its target is known without the base.
bool checkReferences(const HostDescription& host, DescriptionError* error) {
  for (const FileRecordEntry& entry : host.fileRecords)
    if (entry.base != 0 && entry.dataFile.empty() && !host.fileBases.count(entry.base))
      return fail(error, entry.line,
                  "file base " + std::to_string(entry.base) +
                      " is not described (add a filebase line or datafile=)");
  for (const MessageEntry& entry : host.messages)
    if (entry.record.group != 0 && !host.msgGroups.count(entry.record.group))
      return fail(error, entry.line,
                  "message group " + std::to_string(entry.record.group) +
                      " is not described (add a msggroup line)");
  for (const OnlineUser& online : host.online)
    if (!host.users.count(online.user))
      return fail(error, online.line, "user " + std::to_string(online.user) + " is not described");
  // Members are attached while the lines are read, so an archive without any shows only once the
  // description is complete.
  for (const ZipArchive& zip : host.zips)
    if (zip.members.empty()) return fail(error, zip.line, "zip needs at least one member line");
  return true;
}

}  // namespace

// The && skips the second check after a failure, so error keeps the first problem.
bool validateHost(const HostDescription& host, DescriptionError* error) {
  return checkSystem(host, error) && checkReferences(host, error);
}

}  // namespace brv
