/*
 * Gives the end-to-end tests a directory tree and the means to run programs in it. File helpers
 * turn a root-relative name into a host path through path() before touching the disk. run() and
 * runSystem() pick the executable and meet in start(), which keeps output and errors apart, while
 * runOnTerminal() goes through a pseudo-terminal instead. Every run takes its environment from
 * variables() at that moment, so mapDrive and setVariable must be called before the run they are
 * meant for.
 */
#include "tests/cmd/cmd_tree.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_names.h"
#include "support/terminal_session.h"

namespace brv::testing {
namespace fs = std::filesystem;

std::string CmdTree::path(const std::string& relative) const {
  // An empty name gives the root itself, without a trailing slash.
  return relative.empty() ? tree_.root() : tree_.root() + "/" + relative;
}

void CmdTree::makeDirectory(const std::string& relative) const {
  tree_.makeDirectory(path(relative));
}

void CmdTree::writeFile(const std::string& relative, const std::string& text) const {
  tree_.writeFile(path(relative), text);
}

std::string CmdTree::readFile(const std::string& relative) const {
  return tree_.readFile(path(relative));
}

bool CmdTree::exists(const std::string& relative) const { return fs::exists(path(relative)); }

std::vector<std::string> CmdTree::list(const std::string& relative) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path(relative))) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, and tests compare with exact vectors. The order is by
  // bytes: "X.QWK" comes before "messages.dat".
  std::sort(names.begin(), names.end());
  return names;
}

void CmdTree::mapDrive(char letter, const std::string& relative) {
  tree_.mapDrive(letter, path(relative));
}

void CmdTree::setVariable(const std::string& name, const std::string& value) {
  variables_[name] = value;
}

std::map<std::string, std::string> CmdTree::variables() const {
  std::map<std::string, std::string> all = variables_;
  // Drive mappings are laid over the variables set by hand, so a mapping wins where both use one
  // name.
  for (const auto& [name, value] : tree_.driveVariables()) all[name] = value;
  return all;
}

std::vector<std::string> CmdTree::environment() const {
  std::vector<std::string> settings;
  for (const auto& [name, value] : variables()) settings.push_back(name + "=" + value);
  return testing::environmentWith(settings);
}

ToolRun CmdTree::run(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& relative, const std::string& input) const {
  return start(binDirectory() + "/" + program, arguments, relative, input);
}

ToolRun CmdTree::runSystem(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& relative) const {
  // The path is fixed to /usr/bin, and the program gets empty input.
  return start("/usr/bin/" + program, arguments, relative, "");
}

ToolRun CmdTree::start(const std::string& executable, const std::vector<std::string>& arguments,
                       const std::string& relative, const std::string& input) const {
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  testing::SplitRunResult run = testing::runSplit(argv, path(relative), environment(), input);
  return ToolRun{run.exitCode, run.output, run.errors};
}

ToolRun CmdTree::runOnTerminal(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::string& relative) const {
  std::vector<std::string> command{binDirectory() + "/" + program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testing::TerminalSession session(command, path(relative), variables(), false);
  ToolRun result;
  // The limit is in milliseconds: 120000 is two minutes. Reading to the end comes first, so that
  // output() holds the whole run. err stays empty, since a terminal shows both streams as one.
  result.code = session.readToEnd(120000);
  result.out = session.output();
  return result;
}

}  // namespace brv::testing
