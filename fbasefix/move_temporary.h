// The copy of a file move is written under a temporary name beside its
// target and renamed over it only when whole, so that a failed or killed
// move never leaves a cut file under the target's name. The name begins
// with ".fbasefix-move." and is longer than an 8.3 name, so it is never a
// record's file; while a move writes it, the copy holds a lock on its first
// byte, by which a later run tells a killed run's leftover from a live one.
// (Between the copy's checked close and its rename no lock is held; a run
// that sweeps just then makes the rename fail, which fails the move safely.)
#pragma once

#include <string>

#include "platform/owned_file.h"
#include "platform/result.h"

namespace brv {

class MoveTemporary {
 public:
  MoveTemporary() = default;
  ~MoveTemporary();
  MoveTemporary(const MoveTemporary&) = delete;
  MoveTemporary& operator=(const MoveTemporary&) = delete;

  // Creates the temporary file beside `target` (a host path), open for
  // writing, after removing the leftovers of killed runs there (once per
  // directory and run).
  Result create(const std::string& target);
  Handle handle() const { return file_.get(); }

  // Flushes and closes the copy, then renames it over the target. On any
  // failure the temporary file is removed and the target is as it was.
  Result replaceTarget();

 private:
  std::string path_;        // Linux path of the temporary file
  std::string targetPath_;  // Linux path of the target
  OwnedFile file_;          // written; closed checked by replaceTarget, else abandoned
};

}  // namespace brv
