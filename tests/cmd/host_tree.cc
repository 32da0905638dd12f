/*
 * Gives a test a directory tree that stands in for mapped drives, and starts programs inside it.
 * Names are taken relative to the top directory, and drive mappings and variables gather in one
 * environment map that each later run hands to its program, so they must be set before the run
 * they are meant for. Runs with separate output and error streams share one private start routine;
 * a terminal run goes through a session of its own.
 */
#include "tests/cmd/host_tree.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_names.h"
#include "support/terminal_session.h"
#include "support/whole_files.h"

namespace brv::test {
namespace fs = std::filesystem;

// Drive C exists and is mapped from the start; further drives need their own mapDrive call.
HostTree::HostTree() {
  makeDirectory("c");
  mapDrive('C', "c");
}

HostTree::~HostTree() = default;

// An empty name gives the top directory itself, without a trailing slash.
std::string HostTree::path(const std::string& relative) const {
  return relative.empty() ? top_ : top_ + "/" + relative;
}

void HostTree::makeDirectory(const std::string& relative) const {
  fs::create_directories(path(relative));
}

void HostTree::writeFile(const std::string& relative, const std::string& text) const {
  testing::writeWholeFile(path(relative), text);
}

std::string HostTree::readFile(const std::string& relative) const {
  return testing::readWholeFile(path(relative));
}

// Links are followed, so one whose target is gone counts as absent.
bool HostTree::exists(const std::string& relative) const { return fs::exists(path(relative)); }

// A directory iterator promises no order, so the names are sorted by byte value, upper case before
// lower, to let tests compare whole lists.
std::vector<std::string> HostTree::list(const std::string& relative) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path(relative))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Mapping C to "c" sets BRV_DRIVE_C to the full path of c. The letter is used as given, and
// mapping it again replaces the earlier path.
void HostTree::mapDrive(char letter, const std::string& relative) {
  environment_[std::string("BRV_DRIVE_") + letter] = path(relative);
}

void HostTree::setVariable(const std::string& name, const std::string& value) {
  environment_[name] = value;
}

std::vector<std::string> HostTree::environment() const {
  std::vector<std::string> settings;
  for (const auto& [name, value] : environment_) settings.push_back(name + "=" + value);
  return testing::environmentWith(settings);
}

ToolRun HostTree::run(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& relative, const std::string& input) const {
  return start(binDirectory() + "/" + program, arguments, relative, input);
}

ToolRun HostTree::runSystem(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& relative) const {
  return start("/usr/bin/" + program, arguments, relative, "");
}

// The executable's full path becomes the first argument, ahead of the caller's own.
ToolRun HostTree::start(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::string& relative, const std::string& input) const {
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  testing::SplitRunResult run = testing::runSplit(argv, path(relative), environment(), input);
  return ToolRun{run.exitCode, run.output, run.errors};
}

ToolRun HostTree::runOnTerminal(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& relative) const {
  std::vector<std::string> command{binDirectory() + "/" + program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  testing::TerminalSession session(command, path(relative), environment_, false);
  ToolRun result;
  // Both streams of a terminal program arrive as one, so the text goes to out and err stays empty.
  result.code = session.readToEnd(120000);
  result.out = session.output();
  return result;
}

}  // namespace brv::test
