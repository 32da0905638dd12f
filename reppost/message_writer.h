// Stores an accepted message: selects its group's base, writes its text
// file under the base's text directory and appends its record to the
// group's MSG.DAT under a region lock; counts it and moves the caller's
// pointers.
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
  MessageWriter(const RunSetup& setup, UserRecord* caller, RunCounts* counts, PacketReader* reader,
                PointerKeeper* pointers)
      : setup_(setup),
        caller_(caller),
        counts_(counts),
        reader_(reader),
        pointers_(pointers),
        duplicates_(setup.remapper) {}
  MessageWriter(const MessageWriter&) = delete;
  MessageWriter& operator=(const MessageWriter&) = delete;

  // Selects the base of the record's group (for every accepted message, one
  // without text too: the group's record is read and its MSG.DAT opened
  // again each time) and sets the record's base flag from it; a group that
  // cannot be selected is counted unstored and its blocks skipped. Then
  // reads the message's `blocks` text blocks and stores it, unless the same
  // message is stored already. The text file name (record offsets 132 and
  // 208) is made here, only for a message about to be stored. `*stored`
  // tells whether text file and record were both written; one that could
  // not be is counted in the run's unstored messages. kGoOn, or exit code 1
  // when the packet cannot be read.
  int saveMessage(MessageRecord* record, uint32_t blocks, bool* stored);

 private:
  [[nodiscard]] bool writeTextFile(MessageRecord* record, const std::string& contents,
                                   std::string* path);
  // False when the record is not stored; `*unsure` then tells one that may
  // stand in MSG.DAT all the same (the data file's close failed).
  [[nodiscard]] bool appendRecord(MessageRecord* record, bool* unsure);
  bool skipDuplicate(const MessageRecord& record, const std::string& contents);
  void countMessage(const MessageRecord& record);
  void raiseSysopFlag(const MessageRecord& record);
  void movePointers(const MessageRecord& record);
  bool refuseGroup(int group, const char* why);
  // Makes group 0 to 255 the current one and opens its MSG.DAT. False, with
  // a message, when an extended group has no usable record in msgbase.brv.
  [[nodiscard]] bool selectBase(int group);

  const RunSetup& setup_;
  UserRecord* caller_;  // his counts and group-0 pointers move
  RunCounts* counts_;
  PacketReader* reader_;
  PointerKeeper* pointers_;
  TextFileNamer namer_;
  OwnedFile dataFile_;  // only read until an append, which closes it
  std::string dataPath_;
  std::string textRoot_;
  MsgBaseRecord base_;
  bool firstMessage_ = true;
  DuplicateCheck duplicates_;
};

}  // namespace brv
