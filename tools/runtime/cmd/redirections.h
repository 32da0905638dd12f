// The redirections of one command, applied for as long as the object lives:
// the files are opened through the path translation (so "nul" is the null
// device) and the standard handles put back and closed at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/owned_file.h"
#include "platform/result.h"
#include "platform/standard_handle.h"
#include "tools/runtime/cmd/command_line.h"

namespace brv {

class AppliedRedirections {
 public:
  AppliedRedirections() = default;
  AppliedRedirections(const AppliedRedirections&) = delete;
  AppliedRedirections& operator=(const AppliedRedirections&) = delete;
  ~AppliedRedirections();

  // Opens and applies each redirection in turn. On failure stores the
  // file that failed in `*failed`, undoes what was done and returns the code.
  Result apply(const std::vector<Redirection>& redirections, std::string* failed);

 private:
  struct Applied {
    OwnedFile file;  // the command's programs write it, not this process
    std::unique_ptr<StandardHandleRedirect> redirect;
  };
  void undo();

  std::vector<Applied> applied_;
};

}  // namespace brv
