/*
 * Extracts a member in two stages: its data goes into a temporary file in the current directory,
 * which then takes the final name in one step. Until that step existing files stay untouched, so a
 * damaged member or a failed write costs nothing but the temporary. Names are compared without
 * regard to ASCII case through DirectorySpellings, which one caller shares across its members and
 * which writeMember updates after each success.
 */
#include "tools/runtime/pkzip/member_writer.h"

#include <vector>

#include "platform/files.h"
#include "platform/linux_entries.h"
#include "platform/owned_file.h"
#include "tools/runtime/archive/member_reading.h"

namespace brv {
namespace {

const char kTemporaryPrefix[] = ".pkunzip2-";

std::string here(const std::string& name) { return "./" + name; }

// A failed query counts as neither regular nor missing, so an entry whose kind cannot be learned
// blocks the write.
bool isRegularOrMissing(const std::string& name) {
  EntryKind kind = EntryKind::other;
  return queryEntryKind(here(name), &kind) == rc::ok &&
         (kind == EntryKind::regular || kind == EntryKind::missing);
}

std::string folded(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return name;
}

bool writeAll(Handle handle, const char* data, size_t length, Result* result) {
  // A write may take only part of the data, so the loop goes on with the rest. Success with no
  // bytes taken is treated as a full disk, as the loop would otherwise never end.
  while (length > 0) {
    uint32_t done = 0;
    *result = writeFile(handle, data, static_cast<uint32_t>(length), &done);
    if (*result != rc::ok) return false;
    if (done == 0) {
      *result = rc::diskFull;
      return false;
    }
    data += done;
    length -= done;
  }
  return true;
}

// Unpacks the member into a new file of a temporary name here.
WriteOutcome unpackToTemporary(ZipFile& zip, const ZipEntry& entry, std::string* temporary,
                               std::string* message) {
  OwnedFile file;
  Result result = createUniqueFile(".", kTemporaryPrefix, temporary, file.receive());
  if (result != rc::ok) {
    *message = "cannot create a file here (error " + std::to_string(result.code()) + ")";
    return WriteOutcome::failed;
  }
  file.markWritten();
  // Shared with the sink below: it keeps the write error that the read outcome alone cannot carry,
  // for the message at the end.
  Result written = rc::ok;
  ChunkSink sink = [&](const char* data, size_t length) {
    return writeAll(file.get(), data, length, &written);
  };
  ReadOutcome outcome = readAnyMethod(zip, entry, sink, message);
  if (outcome == ReadOutcome::ok) {
    (void)setFileTimeOf(file.get(), entry.modified);  // the member stands without its stored date
    written = file.close();  // a write's error may surface only at the close
    if (written != rc::ok) outcome = ReadOutcome::sinkFailed;
  }
  file.abandon();  // a failed member's own outcome is the one reported
  if (outcome == ReadOutcome::ok) return WriteOutcome::written;
  (void)removeEntry(*temporary);  // a temporary left behind costs only space
  if (outcome == ReadOutcome::sinkFailed) {
    *message = "cannot write (error " + std::to_string(written.code()) + ")";
    return WriteOutcome::failed;
  }
  // The two outcomes lead to different exit codes: a method that cannot be read is a warning,
  // anything else left over here counts as damage.
  return outcome == ReadOutcome::unsupported ? WriteOutcome::refused : WriteOutcome::damaged;
}

WriteOutcome inTheWay(const std::string& spelling, std::string* message) {
  *message = spelling + " here is not a regular file";
  return WriteOutcome::refused;
}

}  // namespace

DirectorySpellings::DirectorySpellings() {
  std::vector<std::string> names;
  (void)listEntryNames(".", &names);  // an unreadable folder has no other spellings
  // A Linux directory may hold both "A.TXT" and "a.txt"; both then land under the key "a.txt".
  for (const std::string& name : names) byFolded_[folded(name)].push_back(name);
}

const std::vector<std::string>& DirectorySpellings::of(const std::string& name) const {
  // Static, so that the reference returned for an unknown name stays valid.
  static const std::vector<std::string> kNone;
  auto found = byFolded_.find(folded(name));
  return found == byFolded_.end() ? kNone : found->second;
}

void DirectorySpellings::replaceAll(const std::string& name) { byFolded_[folded(name)] = {name}; }

WriteOutcome writeMember(ZipFile& zip, const ZipEntry& entry, const std::string& name,
                         bool overwrite, DirectorySpellings* directory, std::string* message) {
  std::vector<std::string> spellings = directory->of(name);
  for (const std::string& spelling : spellings)
    if (!isRegularOrMissing(spelling)) return inTheWay(spelling, message);
  // Comes after the kind check, so a directory called "X.TXT" refuses "x.txt" even without
  // overwrite, rather than being reported as a kept file.
  if (!spellings.empty() && !overwrite) {
    *message = "kept the existing " + spellings.front();
    return WriteOutcome::kept;
  }
  std::string temporary;
  WriteOutcome outcome = unpackToTemporary(zip, entry, &temporary, message);
  if (outcome != WriteOutcome::written) return outcome;
  // Looked at again just before: something may have come meanwhile.
  if (!isRegularOrMissing(name) || replaceEntry(temporary, here(name)) != rc::ok) {
    (void)removeEntry(temporary);  // a temporary left behind costs only space
    return inTheWay(name, message);
  }
  // Runs only after the rename has succeeded, so the old data is not given up before the new file
  // stands. With "MP57.PTR" on disk and "mp57.ptr" stored, the new file appears first and the old
  // spelling goes next; skipping `name` itself keeps the new file from being deleted.
  for (const std::string& spelling : spellings)
    if (spelling != name && isRegularOrMissing(spelling))
      (void)removeEntry(here(spelling));  // an old spelling left beside it still reads
  directory->replaceAll(name);
  return WriteOutcome::written;
}

}  // namespace brv
