// brvhost: lays out a host tree from a plain-text description.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/standard_options.h"
#include "tools/host/brvhost/brvhost_usage.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/parse_description.h"
#include "tools/host/brvhost/write_environment.h"
#include "tools/host/brvhost/write_host.h"

namespace {

// What the command line asked for. An empty string means the option was not given; without --help,
// description must not be empty.
struct Options {
  std::string root;
  std::string envFile;       // export lines for a shell
  std::string envFileLines;  // NAME="value" lines for systemd and a shell
  std::string description;
  bool check = false;
  bool replace = false;
};

int descriptionError(const std::string& shownName, const brv::DescriptionError& error) {
  std::cerr << "brvhost: " << brv::formatDescriptionError(shownName, error) << "\n";
  return 1;
}

// Also used for failures after the options are read, such as a description that cannot be read or
// a root that cannot be entered, so the hint about --help follows those too.
int usageError(const std::string& message) {
  std::cerr << "brvhost: " << message << "\n(brvhost --help shows the usage)\n";
  return 1;
}

// 0 to go on, else the exit code.
int readOptions(int argc, char** argv, Options* options, bool* help) {
  // An option with a value matches only while another argument follows, so a trailing --root ends
  // as an unknown option. The value is taken as it stands, which lets --env - through. A lone -
  // fails the size test for options and becomes the description.
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h")
      *help = true;
    else if (arg == "--check")
      options->check = true;
    else if (arg == "--replace")
      options->replace = true;
    else if (arg == "--root" && i + 1 < argc)
      options->root = argv[++i];
    else if (arg == "--env" && i + 1 < argc)
      options->envFile = argv[++i];
    else if (arg == "--env-file" && i + 1 < argc)
      options->envFileLines = argv[++i];
    else if (arg.size() > 1 && arg[0] == '-')
      return usageError("unknown option " + arg);
    else if (!options->description.empty())
      return usageError("one description only");
    else
      options->description = arg;
  }
  // Waits for the end of the loop because --help, which needs no description, may come last.
  if (!*help && options->description.empty()) return usageError("no description given");
  return 0;
}

bool readInput(const std::string& name, std::string* text) {
  if (name == "-") {
    // Reads to the end of standard input; an empty input gives an empty text, not an error.
    text->assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  return brv::readWholeFile(name, text);
}

// Written after the tree; `-` is standard output. An empty name: none.
struct EnvironmentOutput {
  // Points at a string in main's Options, which must outlive this.
  std::string* name;
  std::string text;
};

std::string absoluteUnlessStdout(const std::string& name) {
  std::error_code ec;
  // Both names carry a meaning that later tests look for; made absolute, - would become the path
  // of a file.
  if (name.empty() || name == "-") return name;
  // Resolves against the directory the user started in, so main calls this before it enters the
  // root. Started in /tmp, --root tree --env env.sh writes /tmp/env.sh, not /tmp/tree/env.sh.
  return std::filesystem::absolute(name, ec).string();
}

bool writeOutput(const EnvironmentOutput& output) {
  if (output.name->empty()) return true;
  if (*output.name == "-") {
    std::cout << output.text;
    return true;
  }
  std::string error;
  // Needs the write mode to be back at write, since a looking run writes nothing. The message is
  // dropped here; main names the file instead.
  return brv::writeWholeFile(*output.name, output.text, &error);
}

// The first file the run would write that is already there, or "".
std::string existingOutput(const std::vector<EnvironmentOutput>& outputs) {
  for (const EnvironmentOutput& output : outputs) {
    std::error_code ec;
    // The status is that of a link itself, so a dangling link counts as a file in the way.
    const std::string& name = *output.name;
    if (!name.empty() && name != "-" &&
        std::filesystem::exists(std::filesystem::symlink_status(name, ec)))
      return name;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "brvhost", brv::kBrvhostUsage)) return 0;
  Options options;
  bool help = false;
  if (int code = readOptions(argc, argv, &options, &help)) return code;
  if (help) {
    std::cout << brv::kBrvhostUsage;
    return 0;
  }
  std::string text;
  std::string shownName = options.description == "-" ? "<stdin>" : options.description;
  if (!readInput(options.description, &text))
    return usageError("cannot read " + options.description);
  brv::HostDescription host;
  brv::DescriptionError error;
  if (!brv::parseHostDescription(text, &host, &error)) return descriptionError(shownName, error);
  // Stops before the root is made, so --check reports what the parser finds and not what the
  // writers would.
  if (options.check) return 0;
  options.envFile = absoluteUnlessStdout(options.envFile);
  options.envFileLines = absoluteUnlessStdout(options.envFileLines);
  std::error_code ec;
  // From here on relative paths are below the root. The test of ec covers current_path, which sets
  // it anew; a root that could not be made shows up there as one that cannot be entered.
  if (!options.root.empty()) {
    std::filesystem::create_directories(options.root, ec);
    std::filesystem::current_path(options.root, ec);
    if (ec) return usageError("cannot work in " + options.root + ": " + ec.message());
  }
  // The variables hold absolute directories, below the root.
  std::vector<EnvironmentOutput> outputs = {
      {&options.envFile, brv::shellExports(brv::hostEnvironment(host))},
      {&options.envFileLines, ""}};
  std::string message;
  // Fills the second output, left empty above. Done before writeHost starts, so an environment
  // that environmentFile rejects stops the run while the tree is still untouched.
  if (!options.envFileLines.empty() &&
      !brv::environmentFile(brv::hostEnvironment(host), &outputs[1].text, &message))
    return usageError(message);
  if (!options.replace) {
    if (std::string name = existingOutput(outputs); !name.empty()) {
      std::cerr << "brvhost: " << name << " exists (--replace replaces it)\n";
      return 1;
    }
    // A first pass writes nothing and stops at the first file in the way.
    brv::setWriteMode(brv::WriteMode::refuseExisting);
    // Takes the same way through writeHost as the real pass below, so an error it meets on the way
    // also stops the run before a file is written.
    bool clear = brv::writeHost(host, &error);
    // Set back before the result is looked at, because the real pass and writeOutput both depend
    // on this mode.
    brv::setWriteMode(brv::WriteMode::write);
    if (!clear) return descriptionError(shownName, error);
  }
  if (!brv::writeHost(host, &error)) return descriptionError(shownName, error);
  // The environment files come last, so they are written only once the tree has been laid out.
  for (const EnvironmentOutput& output : outputs)
    if (!writeOutput(output)) return usageError("cannot write " + *output.name);
  return 0;
}
