// Running the host tools from a test: a program run with extra environment
// variables and its output captured, and whole files written below folders
// that do not exist yet.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {

// writeWholeFile, with the directories it lies in made first.
inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  writeWholeFile(path, text);
}

// Runs bin/<program> with `args` in directory `cwd`, with `env` added to
// the environment.
inline RunResult runTool(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd,
                         const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::vector<std::string> settings;
  for (const auto& [name, value] : env) settings.push_back(name + "=" + value);
  return runProgram(program, args, cwd, settings);
}

}  // namespace brv::testing
