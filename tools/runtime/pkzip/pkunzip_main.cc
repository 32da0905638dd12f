// pkunzip2: the host's default unpacker. The archive's central directory is
// read in process (libzip) before anything is written, so each member's
// name, kind, size, method and encryption are known; members are extracted
// into the current directory only, under the name part of their stored
// path, keeping the spelling stored in the archive. An archive behind a stub
// (a self-extractor's) is read past it, with a warning.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lib/shown_text.h"
#include "lib/standard_options.h"
#include "platform/std_handles.h"
#include "tools/runtime/archive/info_zip_listing.h"
#include "tools/runtime/archive/member_reading.h"
#include "tools/runtime/archive/zip_file.h"
#include "tools/runtime/pkzip/archive_report.h"
#include "tools/runtime/pkzip/archiver_arguments.h"
#include "tools/runtime/pkzip/archiver_messages.h"
#include "tools/runtime/pkzip/member_selection.h"
#include "tools/runtime/pkzip/member_writer.h"
#include "tools/runtime/pkzip/named_files.h"

namespace brv {
namespace {

const char kProgram[] = "pkunzip2";

void printUsage(const std::string& error) {
  printArchiverError(kProgram, error);
  printArchiverError(kProgram, "usage: pkunzip2 [-o|-v|-t] archive[.zip] [members...]");
}

// A member argument is a name (or pattern), never a place to extract to.
bool membersAreNames(const std::vector<std::string>& members) {
  // One argument with a separator fails the whole command before any archive is opened, so a
  // target such as "OUT\" is not taken for a pattern that merely matches nothing.
  for (const std::string& member : members) {
    if (member.find_first_of("\\/") != std::string::npos) {
      printArchiverError(kProgram,
                         "members go into the current directory "
                         "only; not a member name: " +
                             member);
      return false;
    }
  }
  return true;
}

// Why a member's kind keeps it from being extracted; empty for a file that
// can be read. A pipe, a socket or a device node on the packing machine
// holds plain data, and is written as a regular file.
std::string kindRefusal(const ZipEntry& entry) {
  switch (entry.type) {
    case MemberType::directory:
      return "it is a directory";
    case MemberType::link:
      return "it is a link";
    default:
      // Encryption is tested before the method, so an encrypted member packed with an unreadable
      // method is reported as encrypted.
      if (entry.encrypted) return "it is encrypted";
      if (readerOfMethod(entry.method) == MethodReader::none)
        return unsupportedMethod(entry.method);
      return "";
  }
}

std::vector<StoredMember> storedMembers(const std::vector<ZipEntry>& entries) {
  std::vector<StoredMember> stored;
  // Exactly one item per entry, in the same order: SelectedMember::index is later used on
  // `entries` itself, so skipping an entry here would make extraction pick the wrong member.
  for (const ZipEntry& entry : entries) stored.push_back({entry.name, kindRefusal(entry)});
  return stored;
}

int writeOutcomeCode(WriteOutcome outcome) {
  switch (outcome) {
    case WriteOutcome::written:
    // Keeping an existing file is the normal result without -o, so it does not count as a warning,
    // though a message is still printed.
    case WriteOutcome::kept:
      return exitcode::ok;
    case WriteOutcome::refused:
      return exitcode::warning;
    case WriteOutcome::damaged:
      return exitcode::damaged;
    // Covers WriteOutcome::failed, where the temporary could not be created or written.
    default:
      return exitcode::cannotWrite;
  }
}

int extractMember(ZipFile& zip, const ZipEntry& entry, bool overwrite,
                  DirectorySpellings* spellings) {
  // Expects an entry that selection passed without a reason: the name part is then not empty, not
  // a device name and free of separators. Messages about failures show the full stored path, while
  // the success line shows the name that was written.
  std::string name = memberBaseName(entry.name);
  std::string message;
  WriteOutcome outcome = writeMember(zip, entry, name, overwrite, spellings, &message);
  if (outcome == WriteOutcome::written) {
    std::printf("  extracted: %s\r\n", shownText(name).c_str());
  } else if (outcome == WriteOutcome::kept) {
    printArchiverError(kProgram, shownText(message));
  } else if (outcome == WriteOutcome::refused) {
    printArchiverError(kProgram, "refused " + shownText(entry.name) + ": " + shownText(message));
  } else {
    printArchiverError(kProgram,
                       "cannot extract " + shownText(entry.name) + ": " + shownText(message));
  }
  return writeOutcomeCode(outcome);
}

int extractMembers(ZipFile& zip, const std::vector<ZipEntry>& entries,
                   const MemberSelection& selection, bool overwrite) {
  int code = exitcode::ok;
  // Built once per archive, after the archives before it are done, so their files are in the
  // listing and are kept or overwritten like any other existing file.
  DirectorySpellings spellings;
  // One bad member does not stop the rest. Codes are joined by maximum: a refused member (1)
  // followed by a damaged one (2) gives 2, and a later success leaves it at 2.
  for (const SelectedMember& member : selection.matched) {
    const ZipEntry& entry = entries[member.index];
    if (!member.reason.empty()) {
      printArchiverError(kProgram, "refused " + shownText(entry.name) + ": " + member.reason);
      code = std::max(code, exitcode::warning);
      continue;
    }
    code = std::max(code, extractMember(zip, entry, overwrite, &spellings));
  }
  return code;
}

std::vector<ZipEntry> matchedEntries(const std::vector<ZipEntry>& entries,
                                     const MemberSelection& selection) {
  std::vector<ZipEntry> matched;
  // Ignores the refusal reasons on purpose of coverage: links, encrypted members and clashing
  // names are listed and handed to the test as well, since neither action writes files.
  for (const SelectedMember& member : selection.matched) matched.push_back(entries[member.index]);
  return matched;
}

// The members of an archive whose central directory libzip cannot read, as
// unzip lists them, each refused by name.
void refuseListedMembers(const std::string& archive, const std::vector<std::string>& patterns) {
  for (const std::string& name : memberNamesByInfoZip(archive)) {
    // Without patterns every listed name is meant. Patterns are compared with the name part, as in
    // a normal selection, but one that matches nothing is not reported here.
    bool meant = patterns.empty();
    for (const std::string& pattern : patterns)
      meant = meant || matchesHostPattern(memberBaseName(name), pattern);
    if (meant)
      printArchiverError(kProgram, "refused " + shownText(name) +
                                       ": the central directory of the archive is damaged");
  }
}

int unzipArchive(const UnzipRequest& request, const std::string& archive) {
  ZipFile zip;
  std::string error;
  if (!zip.open(archive, OpenMode::read, &error)) {
    // The names are printed before the general error, and only when the central directory is what
    // failed; the result is the same exit code either way.
    if (zip.directoryDamaged()) refuseListedMembers(archive, request.members);
    printArchiverError(kProgram, error);
    return exitcode::badArchive;
  }
  std::vector<ZipEntry> entries = zip.entries();
  // Made for all three actions, so -v and -t follow the same patterns and report unmatched ones
  // just as extraction does.
  MemberSelection selection = selectMembers(storedMembers(entries), request.members);
  int code = exitcode::ok;
  for (const std::string& warning : zip.openWarnings()) {
    printArchiverError(kProgram, "warning: " + warning);
    code = exitcode::warning;
  }
  for (const std::string& pattern : selection.unmatched) {
    printArchiverError(kProgram, "no member matches " + shownText(pattern));
    // Plain assignment loses nothing, as the code can only be 0, 1 or already 11 at this point.
    code = exitcode::noMatch;
  }
  // Listing reads no member data, so only the warnings and unmatched patterns found so far can
  // make its exit code other than 0.
  if (request.action == UnzipAction::list) {
    listMembers(archive, matchedEntries(entries, selection));
    return code;
  }
  if (request.action == UnzipAction::test)
    return std::max(code, testMembers(zip, archive, matchedEntries(entries, selection)));
  // Only for a run without patterns. With patterns, an empty selection has already been reported
  // pattern by pattern and has set the same code.
  if (selection.matched.empty() && request.members.empty()) {
    printArchiverError(kProgram, "nothing to do: the archive is empty");
    return exitcode::noMatch;
  }
  // The larger number wins, not the graver problem: an unmatched pattern (11) together with a
  // damaged member (2) exits with 11, and a failed write (50) outranks both.
  return std::max(code, extractMembers(zip, entries, selection, request.overwrite));
}

int run(const UnzipRequest& request) {
  if (!membersAreNames(request.members)) return exitcode::usage;
  // The ending is added before the lookup, so "mail" is searched for as "mail.zip", and the
  // not-found message shows the name that was really tried.
  std::string named = withZipEnding(request.archive);
  std::vector<std::string> archives = filesNamed(named);
  if (archives.empty()) {
    printArchiverError(kProgram, "archive not found: " + named);
    return exitcode::notFound;
  }
  int code = exitcode::ok;
  // Each archive is opened and selected on its own, so a pattern must match in every one of them
  // to avoid the no-match code. An unreadable archive (3) does not keep the next from being
  // unpacked.
  for (const std::string& archive : archives) code = std::max(code, unzipArchive(request, archive));
  return code;
}

}  // namespace
}  // namespace brv

// A standard option is answered first and ends the run with 0, before the command line is parsed,
// so it needs no archive name. After that the exit code is either the usage code or whatever run()
// has gathered.
int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "pkunzip2",
                                  R"(Usage: pkunzip2 [-o] ARCHIVE[.zip] [MEMBERS...]
       pkunzip2 -v|-t ARCHIVE[.zip]
Extracts members (names or wildcards, any letter case) into the current
directory only; -o overwrites existing files, -v lists, -t tests.
Exit codes: 0 done; 1 a warning (a member refused by name, an archive
behind a stub or with a flaw read past); 2 damaged data; 3 not a ZIP
archive or a damaged central directory; 9 archive not found; 10 bad
command line; 11 a member name matches nothing; 50 a write failed.
)"))
    return 0;
  brv::ensureStandardHandles();
  brv::UnzipRequest request;
  std::string error;
  if (!brv::parseUnzipArguments(std::vector<std::string>(argv + 1, argv + argc), &request,
                                &error)) {
    brv::printUsage(error);
    return brv::exitcode::usage;
  }
  return brv::run(request);
}
