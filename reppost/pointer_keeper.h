// A U caller's last-message pointers of the extended groups 1 to 255: the
// pointer file mp<id>.ptr in the packet directory, unpacked from and packed
// back into dp<id>.zip in the pointer directory by generated scripts, and
// the table of the one group loaded from it.
#pragma once

#include <array>
#include <string>

#include "reppost/run_state.h"

namespace brv {

class PointerKeeper {
 public:
  PointerKeeper(const RunSetup& setup, const UserRecord& caller, RunCounts* counts)
      : setup_(setup), caller_(caller), counts_(counts) {}

  // After each stored message, with its group: writes back the group held
  // and loads `group` (opening or creating the pointer file first).
  void update(int group);

  // At the end of the packet: saves the group held, closes the pointer
  // file and runs the pack script.
  void finish();

  // Closes the pointer file, the close checked (a write's error may
  // surface only there); after a fatal stop it stays in the packet
  // directory with its pack script for the next run.
  void closePointerFile();

  // The 26 pointers (A to Z) of the loaded group.
  std::array<std::string, 26>& table() { return table_; }
  bool pointerFileOpen() const { return file_.isOpen(); }

 private:
  void saveGroup(int group);
  void loadGroup(int group);
  [[nodiscard]] bool openPointerFile();
  [[nodiscard]] bool createPointerFile(const std::string& path);
  void enterProgramDirectory();
  void writePackScript();
  void runPackScript(const std::string& path);
  bool holdsPackScript(const std::string& path);
  void writeUnpackScript();
  std::string pointerFilePath() const;
  std::string archivePath() const;
  [[nodiscard]] bool writeScript(const std::string& path, const std::string& text);

  const RunSetup& setup_;
  const UserRecord& caller_;  // his account type, and his times for a new pointer
  RunCounts* counts_;
  std::array<std::string, 26> table_;
  int loadedGroup_ = 0;
  // Closed checked by closePointerFile(), at the end or after a fatal stop.
  OwnedFile file_;
  std::string defaultName_;
  bool packScriptWritten_ = false;
  bool unpackScriptWritten_ = false;
  bool archiveUnread_ = false;  // the archive gave no pointer file: left alone
};

}  // namespace brv
