#include "reppost/message_writer.h"

#include "hostdata/data_file.h"
#include "hostdata/message_text.h"
#include "hostdata/msg_base_load.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_append.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"
#include "platform/owned_file.h"
#include "reppost/text_loader.h"

namespace brv {

bool MessageWriter::refuseGroup(int group, const char* why) {
  ++counts_->unstoredCount;
  printMessage("Error - message group %d %s: message not stored\r\n", group, why);
  return false;
}

bool MessageWriter::selectBase(int group) {
  const SystemRecord& system = setup_.system;
  if (group == 0) {
    textRoot_ = system.txt_dir();
    dataPath_ = joinPath(system.ses_dir(), "MSG.DAT");
  } else {
    // msgbase.brv is the host's: never made here, never guessed at.
    if (!fileExists(joinPath(system.ses_dir(), "msgbase.brv"))) {
      return refuseGroup(group, "has no msgbase.brv to read");
    }
    bool present = false;
    Result result = loadMsgBaseRecord(system.ses_dir(), group, &base_, &present);
    if (result != rc::ok) return refuseGroup(group, "cannot be read from msgbase.brv");
    if (!present) return refuseGroup(group, "has no record in msgbase.brv");
    if (base_.textDirectory.empty()) return refuseGroup(group, "has no text directory");
    textRoot_ = base_.textDirectory;
    dataPath_ = groupDataFilePath(system.ses_dir(), base_);
  }
  if (!setup_.remapWorkPath(&dataPath_)) {
    return refuseGroup(group, "has a MSG.DAT path too long once remapped");
  }
  // a file that does not open shows at the first append
  (void)openDataFile(dataPath_, &dataFile_);
  return true;
}

int MessageWriter::saveMessage(MessageRecord* record, uint32_t blocks, bool* stored) {
  *stored = false;
  if (!selectBase(record->group)) return reader_->skipBlocks(blocks) ? kGoOn : 1;
  if (record->group != 0 && base_.baseFlag != 0) record->baseFlag = 1;
  if (blocks == 0) return kGoOn;
  std::vector<uint8_t> text;
  if (!reader_->readBlocks(blocks, &text)) return 1;
  MessageText loaded;
  loaded.load(text.data(), blocks);
  std::string contents = renderTextFile(&loaded, setup_.system.scrambleMessageText != 0,
                                        messageTextKey(setup_.system.serialNumber));
  if (skipDuplicate(*record, contents)) return kGoOn;
  std::string path;
  if (!writeTextFile(record, contents, &path)) {
    ++counts_->unstoredCount;
    return kGoOn;
  }
  bool unsure = false;
  if (!appendRecord(record, &unsure)) {
    ++counts_->unstoredCount;
    if (unsure) {
      // A record that may stand keeps its text: it never names a missing
      // file, and the kept packet's next run finds it a duplicate.
      printMessage(
          "Error - message not known to be stored in \"%s\"; its text file \"%s\" stays\r\n",
          shownText(dataPath_).c_str(), shownText(path).c_str());
      return kGoOn;
    }
    (void)deleteFile(path);  // a text left behind names no record
    printMessage("Error - message not stored in \"%s\"; its text file \"%s\" was removed\r\n",
                 shownText(dataPath_).c_str(), shownText(path).c_str());
    return kGoOn;
  }
  countMessage(*record);
  raiseSysopFlag(*record);
  movePointers(*record);
  *stored = true;
  return kGoOn;
}

// A copy already stored moves nothing: no pointer, no count, no flag.
bool MessageWriter::skipDuplicate(const MessageRecord& record, const std::string& contents) {
  if (!dataFile_.isOpen()) return false;
  std::string original =
      duplicates_.storedCopy(dataFile_.get(), dataPath_, textRoot_, record, contents);
  if (original.empty()) return false;
  printMessage("Duplicate of message %s skipped\r\n", shownText(original).c_str());
  ++counts_->duplicateCount;
  return true;
}

// The name is made now, as late as the storing. The file is created new: a
// name that is taken (by another program, or a run in the same second) is
// never overwritten; the next name is waited for.
bool MessageWriter::writeTextFile(MessageRecord* record, const std::string& contents,
                                  std::string* path) {
  Result result = rc::fileExists;
  Handle handle = kNoFile;
  for (int tries = 0; tries < 20 && result == rc::fileExists; ++tries) {
    record->textFileName = namer_.next(record->baseLetter);
    fillCopies(record);
    *path = messageTextPath(textRoot_, record->baseLetter, record->textFileName);
    if (!setup_.remapWorkPath(path)) return false;
    result = openFile(*path, privateCreateNew.flag, privateCreateNew.mode | kNoInherit, &handle);
  }
  if (result != rc::ok) {
    printMessage("Error %u saving message \"%s\"\r\n", result.code(), shownText(*path).c_str());
    return false;
  }
  uint32_t done = 0;
  result = writeFile(handle, contents.data(), static_cast<uint32_t>(contents.size()), &done);
  // A file system that writes on close (a network one) tells its errors here.
  Result closed = closeFile(handle);
  if (result == rc::ok && done != contents.size()) result = rc::diskFull;
  if (result == rc::ok) result = closed;
  if (result != rc::ok) {
    printMessage("Error %u saving message \"%s\"\r\n", result.code(), shownText(*path).c_str());
    (void)deleteFile(*path);  // a text left behind names no record
    return false;
  }
  return true;
}

// The slot is decided under the region lock; the position byte follows it.
// The file is closed after the append: a write's error may surface only at
// the close (on a network volume above all), and the next message opens
// it again anyway.
bool MessageWriter::appendRecord(MessageRecord* record, bool* unsure) {
  *unsure = false;
  if (!dataFile_.isOpen()) return false;
  Handle data = dataFile_.get();
  (void)flushFile(data);  // a flush only hurries what others will read
  uint32_t count = openFileSize(data) / MessageRecord::kSize;
  record->positionByte = static_cast<uint8_t>(count % 256);
  uint8_t bytes[MessageRecord::kSize];
  encode(*record, bytes);
  (void)seekFile(data, 0, 2);  // the append finds the end under its lock
  uint32_t written = 0;
  dataFile_.markWritten();
  Result result = brv::appendRecord(data, bytes, kMsgRecord, &written,
                                    {.appendMode = count != 0, .toRunLog = true});
  (void)flushFile(data);  // a flush only hurries what others will read
  Result closed = dataFile_.close();
  if (result == rc::ok && written == MessageRecord::kSize && closed != rc::ok) {
    *unsure = true;
    result = closed;
  }
  if (result == rc::lockViolation) {
    printMessage("\r\n");  // a taken end of file has its own message
  } else if (result != rc::ok) {
    printMessage("Error %u adding message record to \"%s\"\r\n", result.code(),
                 shownText(dataPath_).c_str());
  }
  record->positionByte = bytes[0];
  return result == rc::ok && written == MessageRecord::kSize;
}

void MessageWriter::countMessage(const MessageRecord& record) {
  UserRecord& caller = *caller_;
  if (record.privateFlag != 0) {
    ++caller.privateMessageCount;
    ++counts_->privateCount;
  } else {
    ++caller.publicMessageCount;
    ++counts_->publicCount;
  }
}

void MessageWriter::raiseSysopFlag(const MessageRecord& record) {
  if (record.recipientSystem != setup_.system.serialNumber || record.recipientId != 0) return;
  std::string path = joinPath(setup_.system.ses_dir(), "mail2sys.flg");
  if (!setup_.remapWorkPath(&path)) return;
  (void)deleteFile(path);  // a flag that is not there is no error
  // The message is stored either way; the sysop only learns of it later.
  Handle handle = kNoFile;
  Result result = openFile(path, sharedCreate.flag, sharedCreate.mode | kNoInherit, &handle);
  if (result != rc::ok) {
    printMessage("Error %u creating \"%s\"\r\n", result.code(), shownText(path).c_str());
    return;
  }
  uint32_t done = 0;
  result = writeFile(handle, " ", 1, &done);
  if (result == rc::ok && done != 1) result = rc::diskFull;
  // a write's error may surface only at the close
  Result closed = closeFile(handle);
  if (result == rc::ok) result = closed;
  if (result != rc::ok)
    printMessage("Error %u writing \"%s\"\r\n", result.code(), shownText(path).c_str());
}

// The first message of a run updates twice, as the host's own importer did.
void MessageWriter::movePointers(const MessageRecord& record) {
  pointers_->update(record.group);
  if (firstMessage_) pointers_->update(record.group);
  firstMessage_ = false;
  if (pointerCaller(*caller_)) return;
  int letter = record.baseLetter - 'A';
  if (letter < 0 || letter >= 26) return;
  if (record.group == 0) {
    caller_->lastMessagePointers[letter] = record.textFileName;
  } else {
    pointers_->table()[letter] = record.textFileName;
  }
}

}  // namespace brv
