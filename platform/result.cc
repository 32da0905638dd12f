#include "platform/result.h"

#include <cerrno>
#include <ostream>

namespace brv {

std::ostream& operator<<(std::ostream& out, Result result) { return out << result.code(); }

// The one place where system errors become host codes.
Result resultFromErrno(int err, bool onLastComponent) {
  switch (err) {
    case 0:
      return rc::ok;
    case ENOENT:
      return onLastComponent ? rc::fileNotFound : rc::pathNotFound;
    case ENOTDIR:
      return rc::pathNotFound;
    case EMFILE:
    case ENFILE:
      return rc::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:  // the host refuses to remove a directory that holds files
    case ETXTBSY:
      return rc::accessDenied;
    case EBADF:
      return rc::invalidHandle;
    case ENOMEM:
      return rc::notEnoughMemory;
    case EEXIST:
      return rc::fileExists;
    case EINVAL:
      return rc::invalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return rc::diskFull;
    case ENAMETOOLONG:
      return rc::nameTooLong;
    default:
      return rc::generalFailure;
  }
}

}  // namespace brv
