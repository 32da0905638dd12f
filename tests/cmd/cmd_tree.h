// The host tree of cmd's end-to-end runs: the shared CmdTree with paths
// relative to its root ("c/PKT"), and the suite's programs run as real
// processes in it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/file_names.h"
#include "support/host_tree.h"
#include "support/program_run.h"

namespace brv::testing {

struct ToolRun {
  int code = -1;
  std::string out;
  std::string err;
};

class CmdTree {
 public:
  CmdTree() = default;  // <root>/c, mapped as drive C:

  // Linux path of `relative` below the tree's top ("c/PKT").
  std::string path(const std::string& relative) const;
  void makeDirectory(const std::string& relative) const;
  void writeFile(const std::string& relative, const std::string& text) const;
  std::string readFile(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // Names in a directory, sorted.
  std::vector<std::string> list(const std::string& relative) const;
  // Maps another drive letter to a directory of the tree.
  void mapDrive(char letter, const std::string& relative);
  // Sets an environment variable for the programs the tree runs.
  void setVariable(const std::string& name, const std::string& value);
  // The environment of the tree's runs: this process's with the tree's
  // drive mappings and variables.
  std::vector<std::string> environment() const;

  // Runs build/bin/`program` with `arguments` in directory `relative`, with
  // the tree's drive mappings and `input` as standard input.
  ToolRun run(const std::string& program, const std::vector<std::string>& arguments,
              const std::string& relative = "c", const std::string& input = "") const;
  // Runs build/bin/`program` with a pseudo-terminal as its controlling
  // terminal and console, on which nothing is ever typed; `out` is what the
  // terminal showed. A run that has not ended after two minutes is killed
  // and gets code -2, so that a run waiting for a key fails, not hangs.
  ToolRun runOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& relative = "c") const;
  // Runs a program from PATH (unzip, to check an archive).
  ToolRun runSystem(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& relative = "c") const;

 private:
  ToolRun start(const std::string& executable, const std::vector<std::string>& arguments,
                const std::string& relative, const std::string& input) const;

  // The drive mappings and the variables set.
  std::map<std::string, std::string> variables() const;

  testing::HostTree tree_;
  std::map<std::string, std::string> variables_;
};

}  // namespace brv::testing
