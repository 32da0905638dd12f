// Stores an accepted message: its text file under the base's text
// directory and its record appended to the group's MSG.DAT under a region
// lock; counts it and moves the caller's pointers.
#pragma once

#include <string>

#include "hostdata/message_record.h"
#include "hostdata/message_text.h"
#include "hostdata/msg_base_record.h"
#include "reppost/duplicate_check.h"
#include "reppost/packet_reader.h"
#include "reppost/pointer_keeper.h"
#include "reppost/run_state.h"

namespace brv {

class MessageWriter {
 public:
  MessageWriter(RunState* run, PacketReader* reader, PointerKeeper* pointers)
      : run_(run), reader_(reader), pointers_(pointers), duplicates_(run) {}
  ~MessageWriter();
  MessageWriter(const MessageWriter&) = delete;
  MessageWriter& operator=(const MessageWriter&) = delete;

  // Makes group 0 to 255 the current one and opens its MSG.DAT. False, with
  // a message, when an extended group has no usable record in msgbase.brv.
  [[nodiscard]] bool selectBase(int group);
  const MsgBaseRecord& baseRecord() const { return base_; }
  int extendedGroup() const { return extendedGroup_; }

  // Reads the message's `blocks` text blocks and stores it, unless the same
  // message is stored already. The text file name (record offsets 132 and
  // 208) is made here, only for a message about to be stored. `*stored`
  // tells whether text file and record were both written; one that could
  // not be is counted in the run's unstored messages. kGoOn, or exit code 1
  // when the packet cannot be read.
  int saveMessage(MessageRecord* record, uint32_t blocks, bool* stored);

 private:
  [[nodiscard]] bool writeTextFile(MessageRecord* record, const std::string& contents,
                                   std::string* path);
  [[nodiscard]] bool appendRecord(MessageRecord* record);
  bool skipDuplicate(const MessageRecord& record, const std::string& contents);
  void countMessage(const MessageRecord& record);
  void raiseSysopFlag(const MessageRecord& record);
  void movePointers(const MessageRecord& record);
  bool refuseGroup(int group, const char* why);

  RunState* run_;
  PacketReader* reader_;
  PointerKeeper* pointers_;
  TextFileNamer namer_;
  Handle dataFile_ = kNoFile;
  std::string dataPath_;
  std::string textRoot_;
  int extendedGroup_ = 0;
  MsgBaseRecord base_;
  bool firstMessage_ = true;
  DuplicateCheck duplicates_;
};

}  // namespace brv
