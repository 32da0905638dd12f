#include "tools/runtime/cmd/redirections.h"

namespace brv {
namespace {

// Output files are replaced or created, or appended to; input files must
// exist. Other programs may read them while the command runs.
[[nodiscard]] Result openTarget(const Redirection& redirection, Handle* file) {
  if (redirection.handle == 0) {
    return openFile(redirection.target, readExisting.flag, readExisting.mode | kNoInherit, file);
  }
  uint16_t flag = redirection.append ? 0x11 : 0x12;
  Result result = openFile(redirection.target, flag, 0x21 | kNoInherit, file);
  if (result == rc::ok && redirection.append) {
    result = seekFile(*file, 0, 2);
    if (result != rc::ok) (void)closeFile(*file);  // the seek's error is the one reported
  }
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
      Handle source = copy ? redirection.copyOf : applied.file;
      applied.redirect = std::make_unique<StandardHandleRedirect>();
      result = applied.redirect->redirect(redirection.handle, source);
      // the redirect's error is the one reported
      if (result != rc::ok && !copy) (void)closeFile(applied.file);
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
    // the handle is undone either way
    if (last.file != kNoFile) (void)closeFile(last.file);
    applied_.pop_back();
  }
}

}  // namespace brv
