#include "tests/listdisk_support/e2e_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"

extern char** environ;

namespace brv::e2e {
namespace {

std::vector<std::string> childEnvironment(const std::vector<std::string>& env) {
  std::vector<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.emplace_back(*e);
  for (const std::string& setting : env) {
    std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(all, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
    all.push_back(setting);
  }
  return all;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& t : texts) result.push_back(t.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

std::string programPath(const std::string& program) {
  const char* dir = std::getenv("BRV_BIN_DIR");
  return std::string(dir != nullptr && *dir != '\0' ? dir : BRV_BIN_DIR) + "/" +
         program;
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::string& cwd, const std::vector<std::string>& env,
               int asUser) {
  std::vector<std::string> argv;
  if (asUser >= 0) {
    argv = {"/usr/bin/setpriv", "--reuid=" + std::to_string(asUser),
            "--regid=" + std::to_string(asUser), "--clear-groups"};
  }
  argv.push_back(programPath(program));
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommandLine(argv, cwd, env);
}

RunResult runCommandLine(const std::vector<std::string>& commandLine,
                   const std::string& cwd, const std::vector<std::string>& env) {
  std::vector<std::string> argv = commandLine;
  std::vector<std::string> envp = childEnvironment(env);
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> a = pointers(argv);
    std::vector<char*> e = pointers(envp);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  close(fds[1]);
  RunResult run;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
    run.output.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

void makeDirectories(const std::string& path) {
  std::filesystem::create_directories(path);
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool pathExists(const std::string& path) {
  return std::filesystem::exists(path);
}

void writeSystemRecord(const std::string& path, const std::string& sesDir,
                       const std::string& version, uint32_t size,
                       const std::string& pgmDir) {
  SystemRecord record;
  record.versionText = version;
  record.ses_dir() = sesDir;
  record.pgm_dir() = pgmDir;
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

void writeFileBase(const std::string& path,
                   const std::vector<FileBaseRecord>& bases) {
  std::string bytes;
  for (const FileBaseRecord& base : bases) {
    uint8_t record[FileBaseRecord::kSize];
    encode(base, record);
    xorWithScrambleKey(record, sizeof record);
    bytes.append(reinterpret_cast<char*>(record), sizeof record);
  }
  writeBytes(path, bytes);
}

std::vector<FileRecord> readFileRecords(const std::string& path) {
  std::string bytes = readBytes(path);
  std::vector<FileRecord> records;
  for (size_t at = 0; at + FileRecord::kSize <= bytes.size(); at += FileRecord::kSize) {
    FileRecord record;
    decode(reinterpret_cast<const uint8_t*>(bytes.data() + at), &record);
    records.push_back(record);
  }
  return records;
}

}  // namespace brv::e2e
