#include "tools/runtime/cmd/redirections.h"

namespace brv {
namespace {

// Output files are replaced or created, or appended to; input files must
// exist. Other programs may read them while the command runs.
Result openTarget(const Redirection& redirection, OwnedFile* file) {
  if (redirection.handle == 0) {
    return openFile(redirection.target, readExisting.flag, readExisting.mode | kNoInherit,
                    file->receive());
  }
  uint16_t flag = redirection.append ? 0x11 : 0x12;
  Result result = openFile(redirection.target, flag, 0x21 | kNoInherit, file->receive());
  if (result == rc::ok && redirection.append) result = seekFile(file->get(), 0, 2);
  return result;
}

}  // namespace

AppliedRedirections::~AppliedRedirections() { undo(); }

Result AppliedRedirections::apply(const std::vector<Redirection>& redirections,
                                  std::string* failed) {
  for (const Redirection& redirection : redirections) {
    Applied applied;
    bool copy = redirection.copyOf >= 0;
    Result result = copy ? rc::ok : openTarget(redirection, &applied.file);
    if (result == rc::ok) {
      // A copy takes the other handle as it stands now, after the
      // redirections to its left.
      Handle source = copy ? redirection.copyOf : applied.file.get();
      applied.redirect = std::make_unique<StandardHandleRedirect>();
      result = applied.redirect->redirect(redirection.handle, source);
    }
    if (result != rc::ok) {
      *failed = copy ? "&" + std::to_string(redirection.copyOf) : redirection.target;
      undo();
      return result;
    }
    applied_.push_back(std::move(applied));
  }
  return rc::ok;
}

// Last applied first, so that a handle redirected twice ends as it began.
void AppliedRedirections::undo() {
  while (!applied_.empty()) {
    Applied& last = applied_.back();
    last.redirect->restore();
    applied_.pop_back();  // its file, if any, is closed with it
  }
}

}  // namespace brv
