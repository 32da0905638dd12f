/*
 * Gives the listing tests thin wrappers over the shared test support, and turns host records into
 * file bytes and back. Writers encode a record in memory and hand the bytes to writeBytes;
 * readFileRecords goes the other way, so a test can prepare a tree, run a program and inspect what
 * it left.
 */
#include "tests/listdisk_support/e2e_support.h"

#include <filesystem>

#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"
#include "support/file_base_bytes.h"
#include "support/unprivileged_run.h"
#include "support/whole_files.h"

namespace brv::testing {

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::vector<std::string>& env, int asUser) {
  // Any asUser from 0 up counts as a uid; a negative one runs the program directly.
  std::vector<std::string> argv = asUser >= 0 ? brv::testing::unprivilegedCommand(program, asUser)
                                              : std::vector<std::string>{programPath(program)};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommandLine(argv, cwd, env);
}

void makeDirectories(const std::string& path) { std::filesystem::create_directories(path); }

void writeBytes(const std::string& path, const std::string& bytes) {
  brv::testing::writeWholeFile(path, bytes);
}

std::string readBytes(const std::string& path) { return brv::testing::readWholeFile(path); }

void writeSystemRecord(const std::string& path, const std::string& sesDir,
                       const std::string& version, uint32_t size, const std::string& pgmDir) {
  SystemRecord record;
  record.versionText = version;
  record.ses_dir() = sesDir;
  record.pgm_dir() = pgmDir;
  // The buffer holds a whole record whatever `size` is, because the encoder needs the full length.
  // The resize afterwards cuts the record short or extends it with zeros, which lets a test make a
  // file of the wrong length.
  std::string bytes(SystemRecord::kSize, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  bytes.resize(size, '\0');
  writeBytes(path, bytes);
}

FileBaseRecord fileBase(bool active, const std::string& dataFilePath) {
  FileBaseRecord record;
  record.active = active ? 1 : 0;
  record.dataFilePath = dataFilePath;
  return record;
}

void writeFileBase(const std::string& path, const std::vector<FileBaseRecord>& bases) {
  writeBytes(path, brv::testing::fileBaseBytes(bases));
}

std::vector<FileRecord> readFileRecords(const std::string& path) {
  std::string bytes = readBytes(path);
  std::vector<FileRecord> records;
  // A tail shorter than one record is left out, so an empty file gives an empty list.
  for (size_t at = 0; at + FileRecord::kSize <= bytes.size(); at += FileRecord::kSize) {
    FileRecord record;
    decode(reinterpret_cast<const uint8_t*>(bytes.data() + at), &record);
    records.push_back(record);
  }
  return records;
}

}  // namespace brv::testing
