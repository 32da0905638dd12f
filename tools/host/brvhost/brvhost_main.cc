// brvhost: lays out a host tree from a plain-text description.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "lib/standard_options.h"
#include "tools/host/brvhost/brvhost_usage.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/parse_description.h"
#include "tools/host/brvhost/write_environment.h"
#include "tools/host/brvhost/write_host.h"

namespace {

// An empty string means the option or argument was not given. "-" stands for standard output in
// envFile and for standard input in description.
struct Options {
  std::string root;
  std::string envFile;
  std::string description;
  bool check = false;
};

int usageError(const std::string& message) {
  std::cerr << "brvhost: " << message << "\n(brvhost --help shows the usage)\n";
  return 1;
}

// 0 to go on, else the exit code.
int readOptions(int argc, char** argv, Options* options, bool* help) {
  // A --root or --env that comes last has no value to take and ends as an unknown option. A lone
  // "-" is too short for that branch and becomes the description.
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h")
      *help = true;
    else if (arg == "--check")
      options->check = true;
    else if ((arg == "--root" || arg == "--env") && i + 1 < argc)
      (arg == "--root" ? options->root : options->envFile) = argv[++i];
    else if (arg.size() > 1 && arg[0] == '-')
      return usageError("unknown option " + arg);
    else if (!options->description.empty())
      return usageError("one description only");
    else
      options->description = arg;
  }
  // --help needs no description, so this test is skipped for it.
  if (!*help && options->description.empty()) return usageError("no description given");
  return 0;
}

bool readInput(const std::string& name, std::string* text) {
  if (name == "-") {
    // The empty braces make an end-of-stream iterator, so everything up to the end of the input is
    // read.
    text->assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  return brv::readWholeFile(name, text);
}

bool writeEnvFile(const std::string& name, const brv::HostDescription& host) {
  std::string text = brv::shellExports(brv::hostEnvironment(host));
  if (name == "-") {
    std::cout << text;
    return true;
  }
  std::string error;
  return brv::writeWholeFile(name, text, &error);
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
  // Read before the working directory changes, so a relative description path counts from where
  // brvhost was started.
  if (!readInput(options.description, &text))
    return usageError("cannot read " + options.description);
  brv::HostDescription host;
  brv::DescriptionError error;
  if (!brv::parseHostDescription(text, &host, &error)) {
    std::cerr << "brvhost: " << brv::formatDescriptionError(shownName, error) << "\n";
    return 1;
  }
  // --check stops here, before a directory or file is made.
  if (options.check) return 0;
  std::error_code ec;
  // Must come before current_path below, or a relative --env file would land under the root
  // instead of the starting directory.
  if (!options.envFile.empty() && options.envFile != "-")
    options.envFile = std::filesystem::absolute(options.envFile, ec).string();
  if (!options.root.empty()) {
    std::filesystem::create_directories(options.root, ec);
    // Sets ec anew, so the test below sees this call's result. A root that could not be made is
    // still caught, since entering it fails.
    std::filesystem::current_path(options.root, ec);
    if (ec) return usageError("cannot work in " + options.root + ": " + ec.message());
  }
  // Runs from inside the root, which is what puts the description's relative paths below it.
  if (!brv::writeHost(host, &error)) {
    std::cerr << "brvhost: " << brv::formatDescriptionError(shownName, error) << "\n";
    return 1;
  }
  // Comes last, so the exports are not written when laying out the host failed.
  if (!options.envFile.empty() && !writeEnvFile(options.envFile, host))
    return usageError("cannot write " + options.envFile);
  return 0;
}
