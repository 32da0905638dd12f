// End-to-end helpers for the listing programs: temporary trees, running a
// program of the build and capturing its console, and small host fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "support/program_run.h"
#include "support/test_tree.h"
#include "support/whole_files.h"

namespace brv::testing {

// Runs build/bin/<program> through setpriv as the unprivileged uid
// `asUser`; without it, program_run.h's runProgram runs it as it is.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::vector<std::string>& env, int asUser);

// A directory below /tmp, removed at the end.
using TempTree = brv::testing::TestTree;

void makeDirectories(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// brvsinit.x with `sesDir` in ses_dir, `pgmDir` in pgm_dir and `version`
// as its version text, `size` bytes long (18942 for a whole record).
void writeSystemRecord(const std::string& path, const std::string& sesDir,
                       const std::string& version = "9.00D2", uint32_t size = 18942,
                       const std::string& pgmDir = "");
// filebase.brv holding `bases` (base 1 first), scrambled.
void writeFileBase(const std::string& path, const std::vector<FileBaseRecord>& bases);
FileBaseRecord fileBase(bool active, const std::string& dataFilePath);
// Every FileRecord of a data file.
std::vector<FileRecord> readFileRecords(const std::string& path);

}  // namespace brv::testing
