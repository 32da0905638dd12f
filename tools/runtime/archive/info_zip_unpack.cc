#include "tools/runtime/archive/info_zip_unpack.h"

#include <vector>

#include "platform/files.h"
#include "platform/linux_entries.h"
#include "platform/owned_file.h"
#include "platform/private_directory.h"
#include "platform/process.h"
#include "platform/standard_handle.h"
#include "tools/runtime/archive/member_reading.h"
#include "tools/runtime/archive/scratch_directory.h"

namespace brv {
namespace {

// Neither name holds a character unzip would take as a wildcard.
const char kPackedName[] = "packed.zip";
const char kMemberName[] = "member";
// unzip's code for a method or encryption it lacks.
constexpr int kUnsupported = 81;

// -qq: no listing; -o: never ask about replacing; -P "": never ask for a
// password (an encrypted member never gets here anyway).
int runUnzip(const std::string& unzip, const ScratchDirectory& scratch, uint64_t size) {
  ChildLimits limits;
  limits.maxFileBytes = size + 1;
  // Standard input from NUL: the child has no keyboard to wait for.
  OwnedFile nul;  // only read
  StandardHandleRedirect input;
  // without NUL the child keeps this standard input
  if (nul.open("NUL", readExisting) == rc::ok) (void)input.redirect(0, nul.get());
  flushStandardOutput();
  int code = runProgram(
      unzip, {"-qq", "-o", "-P", "", scratch.path(kPackedName), kMemberName, "-d", scratch.path()},
      limits);
  input.restore();
  return code;
}

ReadOutcome feedResult(const std::string& path, const ZipEntry& entry, const ChunkSink& sink,
                       std::string* error) {
  OwnedFile file;  // only read
  if (openRegularFile(path, file.receive()) != rc::ok) {
    *error = entry.name + ": unzip made no regular file";
    return ReadOutcome::damaged;
  }
  std::vector<char> buffer(64 * 1024);
  uint64_t total = 0;
  ReadOutcome outcome = ReadOutcome::ok;
  for (;;) {
    uint32_t got = 0;
    if (readFile(file.get(), buffer.data(), buffer.size(), &got) != rc::ok) {
      outcome = ReadOutcome::damaged;
      break;
    }
    if (got == 0) break;
    total += got;
    if (total > entry.size) break;
    if (!sink(buffer.data(), got)) {
      outcome = ReadOutcome::sinkFailed;
      break;
    }
  }
  if (outcome == ReadOutcome::ok && total != entry.size) {
    *error = entry.name + ": unzip gave " + std::to_string(total) + " bytes, not " +
             std::to_string(entry.size);
    outcome = ReadOutcome::damaged;
  }
  return outcome;
}

}  // namespace

ReadOutcome unpackWithInfoZip(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                              std::string* error) {
  std::string unzip = searchExecutablePath("unzip");
  if (unzip.empty()) {
    *error = entry.name + ": method " + methodName(entry.method) +
             " needs Info-ZIP unzip (Debian package unzip)";
    return ReadOutcome::unsupported;
  }
  ScratchDirectory scratch;
  if (!scratch.make()) {
    *error = "cannot make a scratch directory in " + scratchDirectoryRoot();
    return ReadOutcome::sinkFailed;
  }
  if (!zip.copyPacked(entry, scratch.path(kPackedName), kMemberName, error))
    return ReadOutcome::damaged;
  int code = runUnzip(unzip, scratch, entry.size);
  if (code == kUnsupported) {
    *error = entry.name + ": " + unsupportedMethod(entry.method);
    return ReadOutcome::unsupported;
  }
  if (code != 0) {
    *error = entry.name + ": unzip failed with exit code " + std::to_string(code);
    return ReadOutcome::damaged;
  }
  return feedResult(scratch.path(kMemberName), entry, sink, error);
}

}  // namespace brv
