#include "diskscan/drive_lister.h"

#include <cstdio>
#include <string>

#include "diskscan/tree_lister.h"
#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/clock.h"
#include "platform/dirsearch.h"
#include "platform/drives.h"
#include "platform/file_names.h"
#include "platform/owned_file.h"
#include "platform/stop_signals.h"

namespace brv {
namespace {

// A drive that is not mapped, or whose directory is missing, would list
// as an empty drive and look like success. The message names the drive and
// its variable, so the general hint on standard error is not given too.
bool driveIsReadable(char drive) {
  if (driveDirectory(drive).empty()) {
    printText(
        "\a Error %u: Drive %c: is not mapped (BRV_DRIVE_%c is not set)"
        "\r\n",
        (rc::invalidDrive).code(), drive, drive);
    return false;
  }
  DirectorySearch search;
  FoundFile found;
  std::string root = std::string(1, drive) + ":\\*.*";
  Result rc = findFirst(root, attr::directory | attr::hidden, &search, &found);
  findClose(&search);
  if (rc == rc::ok || rc == rc::noMoreFiles) return true;
  printText("\a Error %u: Drive %c: cannot be read (\"%s\")\r\n", rc.code(), drive,
            shownText(driveDirectory(drive)).c_str());
  return false;
}

std::string tempListName() {
  DateTime now = currentDateTime();
  char name[32];
  std::snprintf(name, sizeof name, "$%02d%02d%02d$.tmp", now.hour, now.minute, now.second);
  return name;
}

// Refuses a tree with more directories than a listing can number; nothing
// is written then.
bool treeFitsListing(char drive, LineReader* tree) {
  uint32_t directories = countTreeDirectories(tree);
  tree->rewind();
  if (directories <= kMostDirectories) return true;
  printText(
      "\a Error: Drive %c: has %lu directories; a listing holds at most "
      "%lu\r\n",
      drive, static_cast<unsigned long>(directories), static_cast<unsigned long>(kMostDirectories));
  return false;
}

enum class Outcome {
  listed,
  refused,       // nothing written
  outputFailed,  // the listing stands as far as it was written
};

Outcome writeListing(char drive, Handle treeFile) {
  LineReader tree(treeFile);
  if (!treeFitsListing(drive, &tree)) return Outcome::refused;
  char outName[8];
  std::snprintf(outName, sizeof outName, "%c.DIR", drive);
  (void)deleteFile(outName);  // a missing old listing is no error
  OwnedFile out;
  Result rc = out.open(outName, sharedCreate);
  if (rc != rc::ok) {
    printText("Error %u creating outfile \"%s\"\r\n", rc.code(), shownText(outName).c_str());
    return Outcome::outputFailed;
  }
  out.markWritten();
  ListingOutput output(out.get());
  TreeLister lister(drive, &output);
  rc = lister.run(&tree);
  // a write's error may surface only at the close
  if (rc == rc::ok) rc = out.close();
  if (rc != rc::ok) {
    printText("Error %u writing to output file\r\n", rc.code());
    out.abandon();  // the write's error is the one reported
    return Outcome::outputFailed;
  }
  printText("\r\n* * * Summary: %lu files found\r\n",
            static_cast<unsigned long>(lister.filesFound()));
  return Outcome::listed;
}

}  // namespace

// The tree file goes on every exit: after the listing, after any failure,
// and when a stop signal ends the run (the tree command first).
int listDrive(char drive) {
  if (!driveIsReadable(drive)) return 1;
  std::string tempName = tempListName();
  (void)deleteFile(tempName);  // a missing old tree file is no error
  removeOnStopSignal(tempName);
  // the tree file it leaves is checked next
  (void)runCommand(std::string("tree ") + drive + ": >" + tempName);
  OwnedFile treeFile;
  Result rc = treeFile.open(tempName, readExisting);
  Outcome outcome = Outcome::refused;
  if (rc != rc::ok) {
    printText("Error %u opening tmpfile \"%s\" - deleting file\r\n", rc.code(),
              shownText(tempName).c_str());
  } else {
    outcome = writeListing(drive, treeFile.get());
    treeFile = OwnedFile();  // only read; closed before it is deleted
  }
  (void)deleteFile(tempName);  // a tree file left behind is overwritten next run
  removeOnStopSignal("");
  return outcome == Outcome::listed ? 0 : 1;
}

}  // namespace brv
