/*
 * Looks up an Info-ZIP program on PATH, runs it as a child process and hands its exit code back.
 * Listing an archive builds on this: standard output points at a scratch file while unzip runs,
 * then that file is read back and split into names.
 */
#include "tools/pkzip/info_zip.h"

#include <cstdio>

#include "lib/text_lines.h"
#include "platform/clock.h"
#include "platform/dirsearch.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/standard_handle.h"
#include "platform/temporary_file.h"

namespace brv {

void printArchiverError(const std::string& program, const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\r\n", program.c_str(), text.c_str());
}

int runInfoZip(const std::string& program,
               const std::vector<std::string>& arguments) {
  std::string path = searchExecutablePath(program);
  if (path.empty()) {
    printArchiverError(program, "Info-ZIP " + program +
                                    " is not on PATH (Debian package " +
                                    program + ")");
    return 1;
  }
  // Text still buffered here must go out before the child writes, or it would appear after the
  // child's output.
  flushStandardOutput();
  int code = runProgram(path, arguments);
  if (code < 0) {
    printArchiverError(program, "cannot start " + path);
    return 1;
  }
  return code;
}

int listArchiveMembers(const std::string& archive,
                       std::vector<std::string>* names) {
  TemporaryFile listing;
  Result result = listing.create();
  StandardHandleRedirect redirect;
  if (result == rc::ok) result = redirect.redirect(1, listing.handle());
  if (result != rc::ok) {
    printArchiverError("unzip", "cannot make a scratch file (error " +
                                    std::to_string(result) + ")");
    return 1;
  }
  int code = runInfoZip("unzip", {"-Z1", archive});
  // Standard output must be back in place before the caller prints anything more, or that text
  // would land in the scratch file.
  redirect.restore();
  std::string text;
  // A listing that cannot be read back counts as a failure although unzip returned 0.
  if (code == 0 && listing.readAll(&text) != rc::ok) code = 1;
  *names = splitLines(text, LineCr::keep);
  return code;
}

bool findExistingFile(const std::string& hostPath, std::string* linuxPath) {
  uint16_t attributes = 0;
  return translatePath(hostPath, linuxPath) == rc::ok &&
         queryFileMode(*linuxPath, &attributes) == rc::ok &&
         (attributes & attr::directory) == 0;
}

std::string safeArgument(const std::string& path) {
  // "-x.zip" becomes "./-x.zip", which names the same file.
  return (!path.empty() && path[0] == '-') ? "./" + path : path;
}

}  // namespace brv
