// qwkpack: builds QWK message files, reply packets and QWK packets from a
// plain-text list of messages, and lists them.
#include <iostream>
#include <iterator>
#include <string>

#include "lib/standard_options.h"
#include "platform/clock.h"
#include "tools/host/description/description_reader.h"
#include "tools/host/qwkpack/qwk_input.h"
#include "tools/host/qwkpack/qwk_listing.h"
#include "tools/host/qwkpack/qwk_packet_file.h"
#include "tools/host/qwkpack/qwkpack_usage.h"
#include "tools/runtime/archive/host_path.h"
#include "tools/runtime/archive/zip_archive.h"

namespace {

// Returns the exit status, so callers can print and leave in one statement.
int fail(const std::string& message) {
  std::cerr << "qwkpack: " << message << "\n";
  return 1;
}

bool readInput(const std::string& name, std::string* text) {
  if (name == "-") {
    // Stream buffer iterators take each byte as it is, blanks and line ends included; the empty
    // braces stand for the end of input.
    text->assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  std::string path, error;
  // The reason for a bad path is dropped here, as build() prints its own message with the name the
  // user typed.
  return brv::hostPath(name, &path, &error) && brv::readWholeFile(path, text);
}

// The input is read and parsed in full before the output is touched, so an error in the text
// leaves an existing output file as it was.
int build(const std::string& kind, const std::string& inputName, const std::string& outputName) {
  std::string text, outputPath, error;
  if (!readInput(inputName, &text)) return fail("cannot read " + inputName);
  brv::QwkInput input;
  brv::DescriptionError parseError;
  if (!brv::parseQwkInput(text, brv::currentDateTime(), &input, &parseError))
    return fail(brv::formatDescriptionError(inputName == "-" ? "<stdin>" : inputName, parseError));
  if (!brv::hostPath(outputName, &outputPath, &error)) return fail(error);
  if (!brv::writeQwkOutput(kind, input, outputPath, &error)) return fail(error);
  return 0;
}

int list(const std::string& name) {
  std::string path, error;
  brv::QwkPacket packet;
  // The file is read only if the path could be resolved, so error holds the message of whichever
  // step failed.
  if (!brv::hostPath(name, &path, &error) || !brv::readQwkOutput(path, &packet, &error))
    return fail(error);
  std::cout << brv::listQwkPacket(packet);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "qwkpack", brv::kQwkpackUsage)) return 0;
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "-h") {
    std::cout << brv::kQwkpackUsage;
    return 0;
  }
  if (command == "list" && argc == 3) return list(argv[2]);
  // Checks the kind for writeQwkOutput(), which doesn't refuse an unknown one. A wrong number of
  // arguments falls through to the error below.
  if ((command == "msg" || command == "rep" || command == "qwk") && argc == 4)
    return build(command, argv[2], argv[3]);
  return fail("wrong command line (qwkpack --help shows the usage)");
}
