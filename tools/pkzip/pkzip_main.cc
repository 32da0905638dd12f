// pkzip2: the host's default packer, over Info-ZIP zip. Files are found
// through the path translation and stored under their own names, without
// a directory.
#include <string>
#include <vector>

#include "lib/standard_options.h"
#include "platform/dirsearch.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/cmd/command_names.h"
#include "tools/pkzip/archiver_arguments.h"
#include "tools/pkzip/info_zip.h"

namespace brv {
namespace {

const char kProgram[] = "pkzip2";
// The exit code with which Info-ZIP zip says that it had nothing to do.
const int kZipNothingToDo = 12;

void printUsage(const std::string& error) {
  printArchiverError(kProgram, error);
  printArchiverError(kProgram,
                     "usage: pkzip2 [-a|-u|-f] archive[.zip] files...");
  printArchiverError(kProgram, "       pkzip2 -z archive[.zip] <comment");
}

// The part of a name in front of its last component, with the separator or drive kept so that a
// found file name can be appended directly: "C:\in\*.txt" gives "C:\in\", "C:*.txt" gives "C:" and
// "*.txt" gives an empty string.
std::string directoryOf(const std::string& name) {
  size_t cut = name.find_last_of("\\/");
  if (cut != std::string::npos) return name.substr(0, cut + 1);
  char letter = 0;
  return hasDriveLetter(name, &letter) ? name.substr(0, 2) : std::string();
}

// The files one name stands for, as Linux paths.
std::vector<std::string> filesNamed(const std::string& name) {
  std::vector<std::string> files;
  std::string path;
  // Only the last component is tested for wildcards. A plain name skips the search and gives one
  // path, or an empty list when no such file exists.
  if (!hasWildcards(lastComponent(name))) {
    if (findExistingFile(name, &path)) files.push_back(path);
    return files;
  }
  DirectorySearch search;
  FoundFile found;
  Result result = findFirst(name, attr::normal, &search, &found);
  for (; result == rc::ok; result = findNext(&search, &found)) {
    // The search gives bare names, so the directory is put back in front before the path is
    // translated. Directories are left out.
    if ((found.attributes & attr::directory) == 0 &&
        findExistingFile(directoryOf(name) + found.name, &path)) {
      files.push_back(path);
    }
  }
  findClose(&search);
  return files;
}

// zip's own options: none adds and replaces, as the host's -a did.
std::vector<std::string> actionOptions(ZipAction action) {
  // -j stores the files without their directories. -nw turns off zip's own wildcard handling,
  // because the patterns are already expanded here and a file name may itself hold such a
  // character.
  std::vector<std::string> options = {"-j", "-nw"};
  if (action == ZipAction::update) options.push_back("-u");
  if (action == ZipAction::freshen) options.push_back("-f");
  return options;
}

int runComment(const std::string& archive) {
  std::string path;
  if (!findExistingFile(archive, &path)) {
    printArchiverError(kProgram, "archive not found: " + archive);
    return 1;
  }
  // With -z zip reads the comment from standard input, which is why the usage shows it redirected
  // from a file.
  return runInfoZip("zip", {"-z", "-q", path});
}

// Appends the files each name stands for; 1 when a name matched none.
int appendFilesNamed(const std::vector<std::string>& names,
                     std::vector<std::string>* arguments) {
  int failed = 0;
  for (const std::string& name : names) {
    std::vector<std::string> files = filesNamed(name);
    if (files.empty()) {
      printArchiverError(kProgram, "no file matches " + name);
      // A name without files does not stop the run: the others are still packed, and the 1 only
      // surfaces in the final exit code.
      failed = 1;
    }
    arguments->insert(arguments->end(), files.begin(), files.end());
  }
  return failed;
}

int run(const ZipRequest& request) {
  std::string archive = withZipEnding(request.archive);
  // Setting a comment needs an archive that exists, while the other actions only translate its
  // path and leave the rest to zip.
  if (request.action == ZipAction::comment) return runComment(archive);
  std::string archivePath;
  Result result = translatePath(archive, &archivePath);
  if (result != rc::ok) {
    printArchiverError(kProgram, "cannot use " + archive + " (error " +
                                     std::to_string(result) + ")");
    return 1;
  }
  std::vector<std::string> arguments = actionOptions(request.action);
  // The archive stands before "--", where a leading dash would still be read as an option; the
  // file names after "--" need no such care.
  arguments.push_back(safeArgument(archivePath));
  arguments.push_back("--");
  // Remembers the length before any files are added, so that an unchanged length below means that
  // no name matched.
  size_t named = arguments.size();
  int failed = appendFilesNamed(request.files, &arguments);
  if (arguments.size() == named) {
    printArchiverError(kProgram, "nothing to do");
    return 1;
  }
  int code = runInfoZip("zip", arguments);
  // zip answers "nothing to do" when every file is already up to date.
  if (code == kZipNothingToDo && request.action != ZipAction::add) code = 0;
  // A failure of zip outranks a name that matched nothing: with one missing name the result is 1
  // if zip succeeds, but zip's own code if it does not.
  return code != 0 ? code : failed;
}

}  // namespace
}  // namespace brv

int main(int argc, char** argv) {
  // Standard options are answered before the arguments are parsed, so they never reach the archive
  // parser, and the program ends with 0.
  if (brv::answeredStandardOption(argc, argv, "pkzip2", R"(Usage: pkzip2 [-a|-u|-f] ARCHIVE[.zip] FILES...
       pkzip2 -z ARCHIVE[.zip] <COMMENT
Adds (-a, the default), updates (-u) or freshens (-f) files in a ZIP
archive, stored without their directory; -z sets the archive comment.
)"))
    return 0;
  brv::ensureStandardHandles();
  brv::ZipRequest request;
  std::string error;
  if (!brv::parseZipArguments(std::vector<std::string>(argv + 1, argv + argc),
                              &request, &error)) {
    brv::printUsage(error);
    return 1;
  }
  return brv::run(request);
}
