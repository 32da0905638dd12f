/*
 * Points the console at a fresh temporary file for the object's lifetime and rereads that file by
 * name.
 */
#include "support/console_capture.h"

#include <stdlib.h>
#include <unistd.h>

#include "lib/console.h"
#include "support/whole_files.h"

namespace brv::testing {

ConsoleCapture::ConsoleCapture() {
  char pattern[] = "/tmp/brv_console_XXXXXX";
  handle_ = mkstemp(pattern);
  file_ = pattern;
  previous_ = consoleHandle();
  setConsoleHandle(handle_);
}

ConsoleCapture::~ConsoleCapture() {
  // Restored before the close, so the console never refers to a closed descriptor.
  setConsoleHandle(previous_);
  close(handle_);
  unlink(file_.c_str());
}

std::string ConsoleCapture::text() const { return readWholeFile(file_); }

}  // namespace brv::testing
