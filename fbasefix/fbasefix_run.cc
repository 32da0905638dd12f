/*
 * Drives a whole maintenance run as a chain of steps, each needing the one before: system record,
 * options, log and report files, then the data files. The system record supplies the base list and
 * directories, and the options decide how the run files are opened. A step that fails prints its
 * reason or relies on the called code, and the exit code becomes 1.
 */
#include "fbasefix/fbasefix_run.h"

#include <string>

#include "fbasefix/base_list.h"
#include "fbasefix/data_file_pass.h"
#include "fbasefix/sort_recovery.h"
#include "fbasefix/usage_text.h"
#include "hostdata/scramble_key.h"
#include "hostdata/system_record_load.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/clock.h"
#include "platform/owned_file.h"
#include "platform/std_handles.h"

namespace brv {
namespace {

// The version is compared only after a successful read, since the text comes from the record
// itself.
bool loadSystem(const std::string& path, SystemRecord* system) {
  OwnedFile file;
  if (Result result = file.open(path, sharedExisting); result != rc::ok) {
    printText("\a Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  uint32_t bytesRead = 0;
  Result result = readSystemRecord(file.get(), system, &bytesRead);
  if (result != rc::ok) {
    printText("\a Error %u reading \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  if (!versionMatches(*system, VersionTest::wholeText)) {
    printText("Version Error: BRVSINIT data is for v%s - FBASEFIX.EXE is for v%s\r\n",
              shownText(system->versionText).c_str(), kHostVersion);
    return false;
  }
  return true;
}

bool readOptions(const std::string& word, RunOptions* options) {
  switch (parseOptionWord(word, options)) {
    case OptionWord::ok:
      return true;
    case OptionWord::noLeadingDash:
      writeText("\a Error - options parm does not start with a '-' character\r\n");
      break;
    case OptionWord::noOptions:
      writeText("\a Error - No options Specified!\r\n");
      break;
  }
  // Both parse errors leave the switch to share this syntax help; a good word has already
  // returned.
  printSyntax();
  return false;
}

bool processBases(const SystemRecord& system, const RunOptions& options, const RunFiles& files) {
  BaseList bases;
  if (!buildBaseList(system, &bases)) return false;
  // Interrupted sorts are dealt with before any data file is processed, and a failure here keeps
  // the passes from starting.
  if (!recoverInterruptedSorts(&bases, files)) return false;
  FilePathResolver resolver(system);
  CdromDrives cdromDrives;
  PassContext pass{system,      options,
                   files,       resolver,
                   cdromDrives, ArchiverDirs{system.ses_dir(), system.arc_dir(), nullptr}};
  for (const std::string& dataPath : bases) {
    // An empty path is passed over, while a failing pass ends the loop and leaves the remaining
    // bases untouched.
    if (!dataPath.empty() && !processDataFile(pass, dataPath)) return false;
  }
  // A pass can succeed and still set this flag, which lets the run reach the later bases and yet
  // end with exit code 1.
  return !pass.endsInError;
}

}  // namespace

int runFbasefix(int argc, char** argv) {
  ensureStandardHandles();
  printBanner();
  DateTime started = currentDateTime();
  // Both the path and the option word are required, so argv[1] and argv[2] can be read below.
  if (argc < 3) {
    printSyntax();
    return 1;
  }
  if (!scrambleKeySettingUsable()) return 1;
  SystemRecord system;
  if (!loadSystem(argv[1], &system)) return 1;
  RunOptions options;
  if (!readOptions(argv[2], &options)) return 1;
  RunFiles files;
  if (!files.open(system, started, options.reportOnly)) return 1;
  bool complete = processBases(system, options, files);
  // closed after an error stop too: a log that may lack lines says so
  bool closed = files.close();
  return complete && closed ? 0 : 1;
}

}  // namespace brv
