// pkunzip2: the host's default unpacker, over Info-ZIP unzip. Members are
// extracted into the current directory only, under the name part of their
// stored path, keeping the spelling stored in the archive.
#include <string>
#include <vector>

#include "lib/standard_options.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/cmd/command_names.h"
#include "tools/pkzip/archiver_arguments.h"
#include "tools/pkzip/info_zip.h"
#include "tools/pkzip/member_selection.h"

namespace brv {
namespace {

const char kProgram[] = "pkunzip2";

void printUsage(const std::string& error) {
  printArchiverError(kProgram, error);
  printArchiverError(kProgram,
                     "usage: pkunzip2 [-o|-v|-t] archive[.zip] [members...]");
}

// The current directory may hold the member under another spelling: with
// overwrite that file goes, so that exactly one file of the name remains;
// without it the member is skipped.
bool makeRoomFor(const std::string& member, bool overwrite) {
  std::string base = memberBaseName(member);
  std::string existing;
  if (!findExistingFile(base, &existing)) return true;
  if (lastComponent(existing) == base) return overwrite;
  if (!overwrite) return false;
  return deleteFile(existing) == rc::ok;
}

std::vector<std::string> memberArguments(const MemberSelection& selection,
                                         bool extracting, bool overwrite) {
  std::vector<std::string> arguments;
  for (const std::string& member : selection.chosen) {
    if (!extracting || makeRoomFor(member, overwrite)) {
      arguments.push_back(unzipLiteral(member));
    } else {
      printArchiverError(kProgram,
                         "kept the existing " + memberBaseName(member));
    }
  }
  return arguments;
}

std::vector<std::string> unzipOptions(const UnzipRequest& request) {
  switch (request.action) {
    case UnzipAction::list:
      return {"-v"};
    case UnzipAction::test:
      return {"-t"};
    default:
      return {"-j", "-C", request.overwrite ? "-o" : "-n"};
  }
}

// A member argument is a name (or pattern), never a place to extract to.
bool membersAreNames(const std::vector<std::string>& members) {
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

// Reports patterns without a member and (when extracting) refused members;
// 1 when there were any.
int reportSelection(const MemberSelection& selection, bool extracting) {
  int failed = 0;
  for (const std::string& pattern : selection.unmatched) {
    printArchiverError(kProgram, "no member matches " + pattern);
    failed = 1;
  }
  for (const std::string& member : selection.refused) {
    if (!extracting) continue;
    printArchiverError(kProgram, "refused " + member +
                                     ": its path leads out of the directory");
    failed = 1;
  }
  return failed;
}

int run(const UnzipRequest& request) {
  if (!membersAreNames(request.members)) return 1;
  std::string archive;
  if (!findExistingFile(withZipEnding(request.archive), &archive)) {
    printArchiverError(kProgram,
                       "archive not found: " + withZipEnding(request.archive));
    return 1;
  }
  std::vector<std::string> stored;
  int code = listArchiveMembers(archive, &stored);
  if (code != 0) return code;
  MemberSelection selection = selectMembers(stored, request.members);
  bool extracting = request.action == UnzipAction::extract;
  int failed = reportSelection(selection, extracting);
  std::vector<std::string> arguments = unzipOptions(request);
  arguments.push_back(archive);
  if (extracting || !request.members.empty()) {
    std::vector<std::string> members =
        memberArguments(selection, extracting, request.overwrite);
    if (members.empty()) {
      // Every chosen member was kept as it stood: that is no failure.
      if (!selection.chosen.empty()) return failed;
      printArchiverError(kProgram, "nothing to do");
      return 1;
    }
    arguments.insert(arguments.end(), members.begin(), members.end());
  }
  code = runInfoZip("unzip", arguments);
  return code != 0 ? code : failed;
}

}  // namespace
}  // namespace brv

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "pkunzip2", R"(Usage: pkunzip2 [-o] ARCHIVE[.zip] [MEMBERS...]
       pkunzip2 -v|-t ARCHIVE[.zip]
Extracts members (names or wildcards, any letter case) into the current
directory only; -o overwrites existing files, -v lists, -t tests.
)"))
    return 0;
  brv::ensureStandardHandles();
  brv::UnzipRequest request;
  std::string error;
  if (!brv::parseUnzipArguments(std::vector<std::string>(argv + 1, argv + argc),
                                &request, &error)) {
    brv::printUsage(error);
    return 1;
  }
  return brv::run(request);
}
