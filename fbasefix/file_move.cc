#include "fbasefix/file_move.h"

#include <memory>
#include <new>

#include "fbasefix/move_temporary.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "platform/dirsearch.h"
#include "platform/file_info.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

struct CopyBuffer {
  std::unique_ptr<uint8_t[]> bytes;
  uint32_t size = 0;
};

// 32768 bytes, or the largest power of two down to 128 that can be had.
bool allocateCopyBuffer(CopyBuffer* buffer) {
  for (uint32_t size = 32768; size >= 128; size /= 2) {
    buffer->bytes.reset(new (std::nothrow) uint8_t[size]);
    if (buffer->bytes) {
      buffer->size = size;
      return true;
    }
  }
  writeText("\a\r\n<< Insufficient Memory [movefile()] >>\r\n");
  return false;
}

void abortMove() { writeText("\r\r\n<< Error Moving File -- move aborted >>\r\n"); }

// Copies until a short read; a failing read is an error, not the end.
bool copyContents(Handle source, Handle target, const CopyBuffer& buffer) {
  for (;;) {
    uint32_t got = 0, put = 0;
    if (readFile(source, buffer.bytes.get(), buffer.size, &got) != rc::ok) return false;
    if (writeFile(target, buffer.bytes.get(), got, &put) != rc::ok || put != got) return false;
    if (got < buffer.size) return true;
  }
}

bool openBoth(const std::string& sourcePath, const std::string& targetPath, OwnedFile* source,
              MoveTemporary* copy) {
  if (Result result = source->open(sourcePath, readExisting); result != rc::ok) {
    printText("\a\r\n<< Error %u opening \"%s\" source file >>\r\n", result.code(),
              shownText(sourcePath).c_str());
    return false;
  }
  if (Result result = copy->create(targetPath); result != rc::ok) {
    printText("\a\r\n<< Error %u opening \"%s\" target file >>\r\n", result.code(),
              shownText(targetPath).c_str());
    return false;
  }
  return true;
}

}  // namespace

bool moveFile(const std::string& sourcePath, const std::string& targetPath) {
  CopyBuffer buffer;
  if (!allocateCopyBuffer(&buffer)) return false;
  if (upperText(sourcePath) == upperText(targetPath)) return false;
  uint16_t attributes = 0;
  (void)queryFileMode(sourcePath, &attributes);  // a mode that cannot be read stays 0
  attributes &= static_cast<uint16_t>(~attr::readOnly);
  OwnedFile source;  // only read
  MoveTemporary copy;
  if (!openBoth(sourcePath, targetPath, &source, &copy)) return false;
  if (!copyContents(source.get(), copy.handle(), buffer)) {
    abortMove();
    return false;
  }
  FileInfo info;
  // the copy stands without the source's dates
  if (queryFileInfo(source.get(), &info) == rc::ok)
    (void)setFileTimes(copy.handle(), info.written, info.accessed);
  source = OwnedFile();  // closed before the copy replaces the target and it is deleted
  // Only a copy that is whole on disk replaces the target; until then the
  // target and the source stay as they were.
  if (Result result = copy.replaceTarget(); result != rc::ok) {
    printText("\a\r\n<< Error %u writing \"%s\" target file >>\r\n", result.code(),
              shownText(targetPath).c_str());
    writeText("\r\r\n<< Error Moving File -- move aborted >>\r\n");
    return false;
  }
  if (Result result = deleteFile(sourcePath); result != rc::ok) {
    // the target is whole; a source left behind is only a second copy
    printText("\a\r\n<< Error %u deleting \"%s\" source file >>\r\n", result.code(),
              shownText(sourcePath).c_str());
  }
  (void)setFileMode(targetPath, attributes);  // the copy stands without the source's mode
  return true;
}

}  // namespace brv
