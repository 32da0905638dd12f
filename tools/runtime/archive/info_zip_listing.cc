#include "tools/runtime/archive/info_zip_listing.h"

#include <utility>

#include "lib/text_lines.h"
#include "platform/files.h"
#include "platform/linux_entries.h"
#include "platform/owned_file.h"
#include "platform/process.h"
#include "platform/standard_handle.h"
#include "tools/runtime/archive/scratch_directory.h"

namespace brv {
namespace {

// More than any listing a caller's archive needs for a message.
constexpr uint64_t kLargestListing = 1u << 20;

std::string readAll(Handle handle) {
  std::string text;
  char buffer[16 * 1024];
  uint32_t got = 0;
  while (readFile(handle, buffer, sizeof buffer, &got) == rc::ok && got > 0)
    text.append(buffer, got);
  return text;
}

// The file names of unzip's one-name-a-line listing (directories end in "/").
std::vector<std::string> fileNames(const std::string& listing) {
  std::vector<std::string> names;
  for (std::string& name : splitLines(listing, LineCr::keep))
    if (!name.empty() && name.back() != '/') names.push_back(std::move(name));
  return names;
}

}  // namespace

std::vector<std::string> memberNamesByInfoZip(const std::string& linuxArchive) {
  std::string unzip = searchExecutablePath("unzip");
  ScratchDirectory scratch;
  if (unzip.empty() || linuxArchive.empty() || !scratch.make()) return {};
  std::string path, errorsPath;
  // Only unzip writes these; the listing is read anew from its name below.
  OwnedFile output, errors;
  if (createUniqueFile(scratch.path(), "names-", &path, output.receive()) != rc::ok) return {};
  // unzip's own complaints about the damage are not ours to show
  if (createUniqueFile(scratch.path(), "errors-", &errorsPath, errors.receive()) != rc::ok)
    return {};
  ChildLimits limits;
  limits.maxFileBytes = kLargestListing;
  limits.inputFromNul = true;
  flushStandardOutput();
  StandardHandleRedirect redirectOutput, redirectErrors;
  int code = -1;
  // A relative name that begins with "-" is no option to unzip.
  std::string named = linuxArchive.front() == '/' ? linuxArchive : "./" + linuxArchive;
  if (redirectOutput.redirect(1, output.get()) == rc::ok &&
      redirectErrors.redirect(2, errors.get()) == rc::ok)
    code = runProgram(unzip, {"-Z1", named}, limits);
  redirectErrors.restore();
  redirectOutput.restore();
  OwnedFile input;
  // unzip lists what it could read before a damaged header (exit code 2 or 3)
  if (code >= 0 && code <= 3 && openRegularFile(path, input.receive()) == rc::ok)
    return fileNames(readAll(input.get()));
  return {};
}

}  // namespace brv
