// pkzip2: the host's default packer. Files are found through the path
// translation and stored under their own names, without a directory; the
// archive is read and written in process (libzip) and replaced whole at the
// end, so a failure leaves the old archive as it was.
#include <cstdio>
#include <string>
#include <vector>

#include "lib/shown_text.h"
#include "lib/standard_options.h"
#include "platform/paths.h"
#include "platform/std_handles.h"
#include "tools/runtime/archive/zip_file.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/pkzip/archiver_arguments.h"
#include "tools/runtime/pkzip/archiver_messages.h"
#include "tools/runtime/pkzip/named_files.h"
#include "tools/runtime/pkzip/zip_update.h"

namespace brv {
namespace {

const char kProgram[] = "pkzip2";

void printUsage(const std::string& error) {
  printArchiverError(kProgram, error);
  printArchiverError(kProgram, "usage: pkzip2 [-a|-u|-f] archive[.zip] files...");
  printArchiverError(kProgram, "       pkzip2 -z archive[.zip] <comment");
}

// The comment as typed on standard input, up to its end or a line that
// holds a "." alone.
std::string commentFromInput() {
  // `line` holds the unfinished line and `text` the finished ones. Input "Hi", newline, ".",
  // newline gives "Hi" with its newline; the dot line is dropped and anything after it stays
  // unread. A last line without a newline is kept, even if it is just ".". Line endings are stored
  // as they came.
  std::string text, line;
  // An int, so that the byte 0xFF stays distinct from EOF.
  int c;
  while ((c = std::fgetc(stdin)) != EOF) {
    line += static_cast<char>(c);
    if (c != '\n') continue;
    if (line == ".\n" || line == ".\r\n") return text;
    text += line;
    line.clear();
  }
  return text + line;
}

int runComment(const std::string& archive) {
  std::string path, error;
  ZipFile zip;
  // Setting a comment needs an archive that already exists; packing makes no such check before it
  // opens one.
  if (!findExistingFile(archive, &path)) {
    printArchiverError(kProgram, "archive not found: " + archive);
    return exitcode::notFound;
  }
  // The order matters: standard input is read only once the archive has opened, and the commit
  // runs only if the comment was accepted. The first step to fail leaves its text in `error`.
  if (!zip.open(path, OpenMode::update, &error) || !zip.setComment(commentFromInput(), &error) ||
      !zip.commit(&error)) {
    printArchiverError(kProgram, error);
    return exitcode::badArchive;
  }
  return exitcode::ok;
}

// The files the names stand for; a name that matches none is reported.
std::vector<std::string> filesToPack(const std::vector<std::string>& names, int* code) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    std::vector<std::string> found = filesNamed(name);
    // A name without a match sets the warning code but does not stop the others from being packed.
    // Files keep the order of the names, and one that two names find appears twice.
    if (found.empty()) {
      printArchiverError(kProgram, "no file matches " + name);
      *code = exitcode::warning;
    }
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

const char* changeWord(FileChange change) {
  switch (change) {
    case FileChange::added:
      return "adding";
    case FileChange::replaced:
      return "updating";
    // No word means that the file was left alone, and the caller prints no line for it.
    default:
      return nullptr;
  }
}

int packFiles(const std::string& archivePath, const std::vector<std::string>& files,
              ZipAction action) {
  ZipFile zip;
  std::string error;
  if (!zip.open(archivePath, OpenMode::update, &error)) {
    printArchiverError(kProgram, error);
    return exitcode::badArchive;
  }
  ZipUpdate update(zip, action);
  for (const std::string& file : files) {
    // A pattern such as "*.*" can find the archive being updated. Both sides are Linux paths by
    // now, so they can be compared as text.
    if (file == archivePath) continue;  // the archive never packs itself
    FileChange change = FileChange::unchanged;
    // A failure here returns before the commit, so files already brought in by this run do not
    // reach the archive either.
    if (!update.bring(file, &change, &error)) {
      printArchiverError(kProgram, error);
      return exitcode::badArchive;
    }
    if (const char* word = changeWord(change))
      std::printf("  %s: %s\r\n", word, shownText(lastComponent(file)).c_str());
  }
  // The "adding" and "updating" lines are printed before this point, so they tell what was
  // prepared; the archive holds the files only once the commit succeeds.
  if (!zip.commit(&error)) {
    printArchiverError(kProgram, error);
    return exitcode::cannotWrite;
  }
  return exitcode::ok;
}

int run(const ZipRequest& request) {
  std::string archive = withZipEnding(request.archive);
  // Leaves before the translation below, since runComment looks the archive up itself.
  if (request.action == ZipAction::comment) return runComment(archive);
  std::string archivePath;
  // Only translated, not searched for, because an archive to be created does not exist yet.
  Result result = translatePath(archive, &archivePath);
  if (result != rc::ok) {
    printArchiverError(kProgram,
                       "cannot use " + archive + " (error " + std::to_string(result.code()) + ")");
    return exitcode::notFound;
  }
  int code = exitcode::ok;
  std::vector<std::string> files = filesToPack(request.files, &code);
  // When no name matched, this code (12) replaces the warning, and the archive is not opened at
  // all.
  if (files.empty()) {
    printArchiverError(kProgram, "nothing to do");
    return exitcode::nothingToDo;
  }
  int packed = packFiles(archivePath, files, request.action);
  // A packing failure outranks the warning. With "a.txt none.*", where only the first exists,
  // a.txt is packed and the exit code is 1.
  return packed != exitcode::ok ? packed : code;
}

}  // namespace
}  // namespace brv

// Standard options are answered before parsing, so they work without an archive or files. A bad
// command line ends with the usage text before any file is looked up.
int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "pkzip2",
                                  R"(Usage: pkzip2 [-a|-u|-f] ARCHIVE[.zip] FILES...
       pkzip2 -z ARCHIVE[.zip] <COMMENT
Adds (-a, the default), updates (-u) or freshens (-f) files in a ZIP
archive, stored without their directory; -z sets the archive comment.
)"))
    return 0;
  brv::ensureStandardHandles();
  brv::ZipRequest request;
  std::string error;
  if (!brv::parseZipArguments(std::vector<std::string>(argv + 1, argv + argc), &request, &error)) {
    brv::printUsage(error);
    return brv::exitcode::usage;
  }
  return brv::run(request);
}
