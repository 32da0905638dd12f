/*
 * Carries out the interpreter's copy, rename and delete commands. Each command drops the switches,
 * turns the remaining names into a list of files through matchingFiles where a pattern or
 * directory may be meant, and handles these one at a time. A file that fails is reported with
 * printError and the rest are still tried; the return value is 0 only when nothing failed. No
 * state is kept between calls.
 */
#include "tools/runtime/cmd/file_commands.h"

#include "platform/file_names.h"
#include "platform/paths.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/file_copy.h"
#include "tools/runtime/cmd/file_matches.h"
#include "tools/runtime/cmd/rename_pattern.h"

namespace brv {
namespace {

const char kSyntaxError[] = "The syntax of the command is incorrect.";

// Begins with a blank because it is appended to a message: code 5 gives " (error 5)".
std::string codeText(Result result) { return " (error " + std::to_string(result.code()) + ")"; }

bool endsInSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// Where each source goes: into `destination` when it names a directory
// (the current one when empty), else onto `destination` itself (one source
// only).
bool copyTargets(const std::vector<std::string>& sources, const std::string& destination,
                 std::vector<std::string>* targets) {
  char letter = 0;
  bool bareDrive = isDriveChange(destination, &letter);
  // These forms take the file name directly. For source "C:\A.TXT", destination "B:" gives
  // "B:A.TXT", with no separator that would turn it into a path from the drive's root, while an
  // existing directory "B:\X" gives "B:\X\A.TXT".
  bool asPrefix = destination.empty() || bareDrive || endsInSeparator(destination);
  if (!asPrefix && !isExistingDirectory(destination)) {
    // The one failure: several sources would overwrite each other in a single file.
    if (sources.size() > 1) return false;
    targets->push_back(destination);
    return true;
  }
  std::string prefix = asPrefix ? destination : destination + "\\";
  for (const std::string& source : sources) {
    targets->push_back(prefix + lastComponent(source));
  }
  return true;
}

// A directory stands for the files in it: "LOGS" becomes "LOGS\*.*". Both copy and delete rely on
// this.
std::string sourcePattern(const std::string& source) {
  return isExistingDirectory(source) ? source + "\\*.*" : source;
}

}  // namespace

// Keeps the order, since callers tell source from destination by position. The switches are
// dropped without being looked at further.
std::vector<std::string> withoutSwitches(const std::vector<std::string>& arguments) {
  std::vector<std::string> names;
  for (const std::string& argument : arguments) {
    if (!isSwitch(argument)) names.push_back(argument);
  }
  return names;
}

int runCopy(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
  // A pattern as destination is refused as a syntax error; unlike runRename, copy does not build
  // names from one.
  bool wildTarget = names.size() == 2 && hasWildcards(names[1]);
  if (names.empty() || names.size() > 2 || wildTarget) {
    printError(kSyntaxError);
    return 1;
  }
  std::vector<std::string> sources = matchingFiles(sourcePattern(names[0]));
  if (sources.empty()) {
    printError("The system cannot find the file specified: " + names[0]);
    return 1;
  }
  std::vector<std::string> targets;
  // With one name only, the empty destination means the current directory. On success `targets`
  // has one element for each source at the same index, which the loop below needs.
  if (!copyTargets(sources, names.size() == 2 ? names[1] : "", &targets)) {
    printError("Cannot copy several files onto the one file " + names[1]);
    return 1;
  }
  unsigned copied = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    std::string problem;
    Result result = copyOneFile(sources[i], targets[i], &problem);
    if (result != rc::ok) {
      printError(problem + codeText(result));
    } else {
      ++copied;
    }
  }
  printLine("        " + std::to_string(copied) + " file(s) copied.");
  // A partial copy counts as a failure, though the files already copied stay.
  return copied == sources.size() ? 0 : 1;
}

// One file to its new name in the same directory. Another file of that
// name (in any case) stays; the file itself may take another spelling.
bool renameOne(const std::string& source, const std::string& newName) {
  std::string from;
  std::string to;
  std::string target = directoryPart(source) + newName;
  if (translatePath(source, &from) != rc::ok ||
      (!isExistingFile(from) && !isExistingDirectory(from))) {
    printError("The system cannot find the file specified: " + source);
    return false;
  }
  // Equal Linux paths mean that the target found is the source itself, so a mere change of
  // spelling is no clash. A target that cannot be translated is not reported here; renameFile gets
  // it, and its result is reported below.
  if (translatePath(target, &to) == rc::ok && to != from &&
      (isExistingFile(to) || isExistingDirectory(to))) {
    printError("A duplicate file name exists: " + target);
    return false;
  }
  Result result = renameFile(source, target);
  if (result != rc::ok) {
    printError("Cannot rename " + source + codeText(result));
    return false;
  }
  return true;
}

int runRename(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
  // The new name is joined to the source's directory, so a separator or drive colon in it is
  // refused: rename never moves a file.
  if (names.size() != 2 || names[1].empty() ||
      names[1].find_first_of("\\/:") != std::string::npos) {
    printError(kSyntaxError);
    return 1;
  }
  // A name without wildcards skips the matching and goes straight to renameOne, which accepts
  // directories too and reports a missing name itself.
  std::vector<std::string> sources = {names[0]};
  if (hasWildcards(lastComponent(names[0]))) {
    // The list is complete before the first rename, so a file whose new name also fits the pattern
    // is not renamed twice.
    sources = matchingFiles(names[0]);
    if (sources.empty()) {
      printError("The system cannot find the file specified: " + names[0]);
      return 1;
    }
  }
  int code = 0;
  for (const std::string& source : sources) {
    std::string newName = applyRenamePattern(lastComponent(source), names[1]);
    // An empty new name sets the code without a message; the other failures are reported in
    // renameOne.
    if (newName.empty() || !renameOne(source, newName)) code = 1;
  }
  return code;
}

int runDelete(const std::vector<std::string>& arguments) {
  std::vector<std::string> names = withoutSwitches(arguments);
  if (names.empty()) {
    printError(kSyntaxError);
    return 1;
  }
  int code = 0;
  for (const std::string& name : names) {
    // Matched anew for each name, after the files of earlier names are gone: "del A.TXT A.TXT"
    // deletes the file, then reports the second name as not found and returns 1.
    std::vector<std::string> files = matchingFiles(sourcePattern(name));
    if (files.empty()) {
      printError("Could Not Find " + name);
      code = 1;
    }
    for (const std::string& file : files) {
      Result result = deleteFile(file);
      if (result != rc::ok) {
        printError("Cannot delete " + file + codeText(result));
        code = 1;
      }
    }
  }
  return code;
}

}  // namespace brv
