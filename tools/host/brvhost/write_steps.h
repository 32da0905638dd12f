// The steps of writeHost, one per part of the tree, and what they share.
// Each step reports a failure with the description line that asked for the
// thing it could not make.
#pragma once

#include <string>

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/description_reader.h"

namespace brv {

bool failAt(DescriptionError* error, int line, const std::string& message);
// Translates a description path; a failure names the line.
[[nodiscard]] bool resolveAt(DescriptionError* error, int line, const std::string& path,
                             std::string* linuxPath);
// Replaces the file at a description path with `bytes`.
bool writeFileFor(int line, const std::string& path, const std::string& bytes,
                  DescriptionError* error);
// Makes the directory at a description path, with its parents.
bool makeDirectoryFor(int line, const std::string& path, DescriptionError* error);
// A directory slot joined with a name.
std::string inDirectory(const std::string& directory, const std::string& name);

[[nodiscard]] bool applyEnvironment(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeSystem(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeUsers(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeMsgGroups(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeMessages(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeFileBases(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeFileRecords(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeDiskFiles(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeZips(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeCatalogues(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeTextFiles(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeRemoteMail(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writePointerFiles(const HostDescription& host, DescriptionError* error);
[[nodiscard]] bool writeSegments(const HostDescription& host, DescriptionError* error);

}  // namespace brv
