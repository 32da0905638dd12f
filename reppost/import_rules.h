// Who sent a message to whom, whether the caller may post it, whether it
// is private, and into which base it goes: fills the message record from
// the QWK header, or refuses the message.
#pragma once

#include <string>

#include "hostdata/message_record.h"
#include "hostdata/qwk_block.h"
#include "hostdata/user_lookup.h"
#include "reppost/alias_index.h"
#include "reppost/conference_map.h"
#include "reppost/qwk_address.h"
#include "reppost/run_state.h"

namespace brv {

class ImportRules {
 public:
  ImportRules(const RunSetup& setup, const OpenFiles& files, RunCounts* counts,
              const ConferenceMap* map)
      : setup_(setup), files_(files), counts_(counts), map_(map) {}

  // Fills `record` (zeroed by the caller). False when the message is
  // refused: nothing of it is to be stored. A message whose sender or
  // recipient could not be read (USER.DAT, a name index) is not refused
  // but counted as not stored, so that the packet is kept for it.
  bool apply(const QwkBlock& header, MessageRecord* record);

 private:
  // Each answers false when the rules end there (the message refused).
  bool takeSender(const std::string& from, MessageRecord* record);
  bool takeNamedSender(const std::string& from, MessageRecord* record);
  bool takeRecipient(const std::string& to, MessageRecord* record);
  bool takeNamedRecipient(const std::string& to, MessageRecord* record);
  bool outsideMail(const std::string& field, int32_t* id, std::string* name);
  bool complete(const QwkBlock& header, MessageRecord* record);
  void secondSenderName(const std::string& from, MessageRecord* record);
  // `digits`: the ID as the caller wrote it, when he wrote one.
  bool notUploader(int64_t id, const std::string& digits = "");
  bool isCaller(const PersonName& name) const;
  // The user's record; one that cannot be read is reported and keeps the
  // message from being written.
  bool readUserRecord(int64_t id, UserRecord* user);
  std::string displayNameOf(int64_t id);
  bool insideUserFile(int64_t id) const;
  // An ID beyond USER.DAT is reported for `field` ("From", "To") and keeps
  // the message from being written; false then.
  bool userIdInRange(int64_t id, const std::string& digits, const char* field);
  // A local user by name; an index that cannot be read keeps the message
  // from being written.
  NameLookup findNamedUser(const PersonName& name, int32_t* id);

  const RunSetup& setup_;
  const OpenFiles& files_;  // USER.DAT and the caller's record
  RunCounts* counts_;
  const ConferenceMap* map_;
  AliasIndex aliases_;
  bool write_ = true;
  bool unread_ = false;  // a read the rules needed failed
  bool outside_ = false;
  bool outsideSender_ = false;
};

}  // namespace brv
