#include "tools/runtime/cmd/file_copy.h"

#include <vector>

#include "platform/file_info.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/owned_file.h"
#include "platform/paths.h"

namespace brv {
namespace {

Result copyContents(Handle from, Handle to) {
  std::vector<char> buffer(65536);
  for (;;) {
    uint32_t got = 0;
    Result result = readFile(from, buffer.data(), buffer.size(), &got);
    if (result != rc::ok || got == 0) return result;
    uint32_t written = 0;
    result = writeFile(to, buffer.data(), got, &written);
    if (result != rc::ok) return result;
    if (written != got) return rc::diskFull;
  }
}

Result copyOpened(Handle from, Handle to) {
  Result result = copyContents(from, to);
  FileInfo info;
  if (result == rc::ok && queryFileInfo(from, &info) == rc::ok) {
    // the copy stands without the source's dates
    (void)setFileTimes(to, info.written, info.accessed);
  }
  return result;
}

}  // namespace

Result copyOneFile(const std::string& source, const std::string& target, std::string* problem) {
  std::string from;
  std::string to;
  Result result = translatePath(source, &from);
  if (result == rc::ok) result = translatePath(target, &to);
  if (result == rc::ok && from == to) {
    *problem = "The file cannot be copied onto itself: " + source;
    return rc::accessDenied;
  }
  OwnedFile in;
  if (result == rc::ok) result = in.open(source, readExisting);
  if (result != rc::ok) {
    *problem = "Cannot read " + source;
    return result;
  }
  Handle out = kNoFile;
  result = openFile(target, privateReplace, &out);
  if (result != rc::ok) {
    *problem = "Cannot create " + target;
    return result;
  }
  result = copyOpened(in.get(), out);
  Result closed = closeFile(out);
  if (result == rc::ok) result = closed;
  if (result != rc::ok) {
    (void)deleteFile(target);  // a half copy that cannot be deleted stays; the error is told
    *problem = "Cannot write " + target;
  }
  return result;
}

}  // namespace brv
