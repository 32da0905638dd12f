/*
 * Turns a parsed description into files by running a fixed table of steps, each given the same
 * description and error slot, and supplies the small helpers those steps share. A step hands a
 * path from the description to resolveAt, which turns it into a Linux path, and then writes or
 * makes something there. A failure is stored once, with the description line that asked for the
 * work, and travels back as false through the step to writeHost.
 */
#include "tools/host/brvhost/write_host.h"

#include "lib/file_access.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {

// The result is false in every case, so a caller can store the error and leave in a single return
// statement.
bool failAt(DescriptionError* error, int line, const std::string& message) {
  *error = {line, message};
  return false;
}

bool resolveAt(DescriptionError* error, int line, const std::string& path, std::string* linuxPath) {
  std::string message;
  if (hostPath(path, linuxPath, &message)) return true;
  return failAt(error, line, message);
}

bool writeFileFor(int line, const std::string& path, const std::string& bytes,
                  DescriptionError* error) {
  std::string linuxPath, message;
  if (!resolveAt(error, line, path, &linuxPath)) return false;
  if (!writeWholeFile(linuxPath, bytes, &message)) return failAt(error, line, message);
  return true;
}

bool makeDirectoryFor(int line, const std::string& path, DescriptionError* error) {
  std::string linuxPath, message;
  if (!resolveAt(error, line, path, &linuxPath)) return false;
  if (!makeDirectories(linuxPath, &message)) return failAt(error, line, message);
  return true;
}

std::string inDirectory(const std::string& directory, const std::string& name) {
  return joinPath(directory, name);
}

bool writeHost(const HostDescription& host, DescriptionError* error) {
  using Step = bool (*)(const HostDescription&, DescriptionError*);
  const Step steps[] = {applyEnvironment,  writeSystem,     writeUsers,       writeMsgGroups,
                        writeMessages,     writeFileBases,  writeFileRecords, writeDiskFiles,
                        writeZips,         writeCatalogues, writeTextFiles,   writeRemoteMail,
                        writePointerFiles, writeSegments};
  // The first failing step ends the run. What earlier steps wrote stays on disk, and the error
  // keeps that step's line and message.
  for (Step step : steps)
    if (!step(host, error)) return false;
  return true;
}

}  // namespace brv
