#include "reppost/pointer_keeper.h"

#include "hostdata/msg_ptr_file.h"
#include "lib/command_argument.h"
#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/file_kind.h"
#include "platform/file_names.h"
#include "reppost/pointer_names.h"
#include "reppost/pointer_scripts.h"
#include "reppost/texts.h"

namespace brv {

namespace {

constexpr uint32_t kPackScriptMax = 4096;

// A pointer's 10 entry bytes, whatever its length.
std::string fixedEntry(const std::string& pointer) {
  std::string entry = entryFromPointer(pointer);
  entry.resize(MsgPtrBlock::kEntryWidth, '\0');
  return entry;
}

// A group's 260 bytes, its 26 pointers through the block's codec.
std::string pointerBlock(const std::array<std::string, 26>& table) {
  MsgPtrBlock block;
  for (size_t i = 0; i < table.size(); ++i) block.entries[i] = entryFromPointer(table[i]);
  std::string bytes(MsgPtrBlock::kSize, '\0');
  encode(block, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

}  // namespace

std::string PointerKeeper::pointerFilePath() const {
  return setup_.packetPath(formatText("mp%lu.ptr", static_cast<unsigned long>(setup_.callerId)));
}

std::string PointerKeeper::archivePath() const {
  return joinPath(setup_.system.ptr_dir(),
                  formatText("dp%lu.zip", static_cast<unsigned long>(setup_.callerId)));
}

void PointerKeeper::saveGroup(int group) {
  if (!pointerCaller(caller_) || !file_.isOpen() || group == 0) return;
  std::string block = pointerBlock(table_);
  uint32_t done = 0;
  Result result = seekFile(file_.get(), static_cast<int32_t>(msgPtrOffset(group, 'A')), 0);
  if (result == rc::ok) result = file_.write(block.data(), MsgPtrBlock::kSize, &done);
  if (result == rc::ok && done != MsgPtrBlock::kSize) result = rc::diskFull;
  (void)flushFile(file_.get());  // a flush only hurries the write already checked
  if (result != rc::ok) {
    printMessage("<< Error %u writing to MsgPtr File \"%s\" >>\r\n", result.code(),
                 shownText(pointerFilePath()).c_str());
    counts_->writeBackFailed = true;
  }
}

// A block that cannot be read is not loaded: a table of nothing saved
// back would write over the caller's pointers of the group. A block
// beyond a short file holds no pointers.
void PointerKeeper::loadGroup(int group) {
  uint8_t block[MsgPtrBlock::kSize] = {};
  uint32_t done = 0;
  Result result =
      readAtWithRetry(file_.get(), msgPtrOffset(group, 'A'), block, sizeof block, &done);
  if (result != rc::ok) {
    printMessage("<< Error %u reading MsgPtr File \"%s\" >>\r\n", result.code(),
                 shownText(pointerFilePath()).c_str());
    counts_->writeBackFailed = true;
    loadedGroup_ = 0;
    return;
  }
  MsgPtrBlock pointers;
  decode(block, &pointers);
  for (size_t i = 0; i < pointers.entries.size(); ++i) {
    table_[i] = pointerFromEntry(static_cast<char>('A' + i), pointers.entries[i]);
  }
  loadedGroup_ = group;
}

void PointerKeeper::update(int group) {
  if (!pointerCaller(caller_)) return;
  saveGroup(loadedGroup_);
  if (group == 0 || group == loadedGroup_ || archiveUnread_) return;
  if (!file_.isOpen()) {
    writePackScript();
    if (defaultName_.empty()) {
      defaultName_ = defaultPointerName(caller_.dateText, caller_.timeText);
    }
    for (int i = 0; i < 26; ++i) {
      table_[i] = defaultName_;
      table_[i][0] = static_cast<char>('A' + i);
    }
    if (!openPointerFile()) return;
  }
  loadGroup(group);
}

// Two passes at most: the file left in the packet directory, else the one
// unpacked from the archive, else a new file of default pointers. An
// archive that gives no pointer file keeps the caller's pointers it may
// hold: a new file of defaults would be packed over them at the end.
bool PointerKeeper::openPointerFile() {
  std::string path = pointerFilePath();
  bool unpacked = false;
  for (int pass = 1; pass <= 2; ++pass) {
    if (fileExists(path)) {
      Result result = file_.open(path, sharedExisting);
      if (result == rc::ok) return true;
      printText("<< Error %u opening MsgPtr File \"%s\" >>\r\n", result.code(),
                shownText(path).c_str());
    }
    (void)deleteFile(path);  // a file that is not there is no error
    if (pass == 1 && fileExists(archivePath())) {
      writeUnpackScript();
      // what the unpack gave is looked at on the next pass
      (void)runCommand(
          formatText("cmd.exe /c %s", commandArgument(setup_.packetPath("postunzp.cmd")).c_str()));
      enterProgramDirectory();
      unpacked = true;
      continue;
    }
    break;
  }
  if (unpacked) {
    printMessage("<< Error - \"%s\" gave no MsgPtr File \"%s\"; it is left as it is >>\r\n",
                 shownText(archivePath()).c_str(), shownText(path).c_str());
    counts_->writeBackFailed = true;
    archiveUnread_ = true;
    return false;
  }
  return createPointerFile(path);
}

// The run goes on where it is when the change fails: every file of the
// run is named with its directory.
void PointerKeeper::enterProgramDirectory() {
  std::string directory = withoutTrailingBackslash(setup_.system.pgm_dir());
  Result result = changeDirectory(directory);
  if (result != rc::ok) {
    printMessage("Error %u Changing Directory to \"%s\"\r\n", result.code(),
                 shownText(directory).c_str());
  }
}

bool PointerKeeper::createPointerFile(const std::string& path) {
  Result result = file_.open(path, sharedCreate);
  if (result != rc::ok) {
    printMessage("<< Error %u creating MsgPtr File \"%s\" >>\r\n", result.code(),
                 shownText(path).c_str());
    counts_->writeBackFailed = true;
    return false;
  }
  std::string entry = fixedEntry(table_[0]);
  std::string contents;
  contents.reserve(MsgPtrFile::kSize);
  for (int n = 0; n < MsgPtrFile::kGroups * 26; ++n) contents += entry;
  uint32_t done = 0;
  file_.markWritten();
  result = setFileSize(file_.get(), 0);
  if (result == rc::ok) result = file_.write(contents.data(), MsgPtrFile::kSize, &done);
  if (result == rc::ok && done != MsgPtrFile::kSize) result = rc::diskFull;
  if (result != rc::ok) {
    printMessage("<< Error %u writing to MsgPtr File \"%s\" >>\r\n", result.code(),
                 shownText(path).c_str());
    counts_->writeBackFailed = true;
    file_.abandon();         // the write's error is the one reported
    (void)deleteFile(path);  // the write's error is the one reported
    return false;
  }
  (void)flushFile(file_.get());  // a flush only hurries the write already checked
  return true;
}

}  // namespace brv

namespace brv {

// A script the disk took only part of is removed: a cut one would run half
// its commands later (pack, or delete the pointer file unpacked).
bool PointerKeeper::writeScript(const std::string& path, const std::string& text) {
  OwnedFile script;
  if (script.open(path, sharedCreate) != rc::ok) return false;
  uint32_t done = 0;
  script.markWritten();
  Result result = setFileSize(script.get(), 0);
  if (result == rc::ok)
    result = script.write(text.data(), static_cast<uint32_t>(text.size()), &done);
  if (result == rc::ok && done != text.size()) result = rc::diskFull;
  // a write's error may surface only at the close
  Result closed = script.close();
  if (result == rc::ok) result = closed;
  if (result == rc::ok) return true;
  printText("<< Error %u writing \"%s\" >>\r\n", result.code(), shownText(path).c_str());
  (void)deleteFile(path);  // the write's error is the one reported
  return false;
}

static ScriptDirs scriptDirs(const SystemRecord& system) {
  return ScriptDirs{system.pkt_dir(), system.pgm_dir(), system.ptr_dir()};
}

// A postfini.cmd in pkt_dir runs only when it is a pack script this program
// writes now; anything else under the name (a packet's member, a link, an
// edited copy) is removed unrun. Either way it is gone afterwards.
void PointerKeeper::runPackScript(const std::string& path) {
  if (!fileExists(path)) return;
  if (holdsPackScript(path)) {
    // a pack script's exit code changes nothing here
    (void)runCommand(commandArgument(path));
  } else {
    printText("\a<< \"%s\" is not a pack script of this program: removed, not run >>\r\n",
              shownText(path).c_str());
  }
  (void)deleteFile(path);  // a script that cannot be removed is still not run
}

bool PointerKeeper::holdsPackScript(const std::string& path) {
  if (!isPlainRegularFile(path)) return false;
  OwnedFile script;  // only read
  if (script.open(path, readExisting) != rc::ok) return false;
  // A script of this program is a few hundred bytes; one byte more than
  // the buffer tells a longer file.
  std::string text(kPackScriptMax + 1, '\0');
  uint32_t done = 0;
  Result result =
      readWithRetry(script.get(), text.data(), static_cast<uint32_t>(text.size()), &done);
  if (result != rc::ok || done > kPackScriptMax) return false;
  text.resize(done);
  return isPackScript(text, scriptDirs(setup_.system), setup_.zipTemplate('c'));
}

// A pack script left by a run that did not finish packs its pointer file
// first; then this run's script is written.
void PointerKeeper::writePackScript() {
  if (packScriptWritten_) return;
  packScriptWritten_ = true;
  std::string path = setup_.packetPath("postfini.cmd");
  runPackScript(path);
  // a failed write reports itself
  (void)writeScript(
      path, packScript(scriptDirs(setup_.system), setup_.zipTemplate('c'), setup_.callerId));
}

void PointerKeeper::writeUnpackScript() {
  if (unpackScriptWritten_) return;
  unpackScriptWritten_ = true;
  std::string path = setup_.packetPath("postunzp.cmd");
  (void)deleteFile(path);  // a file that is not there is no error
  // a failed write reports itself
  (void)writeScript(
      path, unpackScript(scriptDirs(setup_.system), setup_.zipTemplate('d'), setup_.callerId));
}

void PointerKeeper::finish() {
  if (!file_.isOpen()) return;
  saveGroup(loadedGroup_);
  closePointerFile();
  runPackScript(setup_.packetPath("postfini.cmd"));
}

// A file system that writes on close (a network one) tells its errors here.
void PointerKeeper::closePointerFile() {
  Result result = file_.close();
  if (result == rc::ok) return;
  printMessage("<< Error %u writing to MsgPtr File \"%s\" >>\r\n", result.code(),
               shownText(pointerFilePath()).c_str());
  counts_->writeBackFailed = true;
}

}  // namespace brv
