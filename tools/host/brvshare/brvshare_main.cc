// brvshare: checks that a shared volume keeps the suite's appends when the
// nodes of several machines append to one file at once.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/standard_options.h"
#include "platform/paths.h"
#include "platform/std_handles.h"
#include "tools/host/brvshare/check_run.h"

namespace {

using namespace brv;
using namespace brv::share;

// The limits quoted here repeat values kept elsewhere: the defaults of CheckSettings (10 s, 4
// jobs, 60 s to meet) and the 60 s grace for counts in check_run.cc. Change them together.
constexpr char kUsage[] =
    "Usage: brvshare check DIR MACHINES [SECONDS] [--jobs N]\n"
    "\n"
    "Run it on every machine whose nodes share the host tree, at once, with\n"
    "the same DIR on the shared volume (the host tree's folder, for example)\n"
    "and the same MACHINES. Each run registers in DIR/brvshare.probe/ and\n"
    "waits until MACHINES runs have come (at most 60 s); then N processes on\n"
    "each machine append tagged 180-byte records to one probe file there\n"
    "with the suite's locked append for SECONDS seconds (default 10), each\n"
    "run writes its counts, and each run, once every run's counts are there\n"
    "(at most SECONDS + 60 s), checks that every record of every machine is\n"
    "in the probe file once, whole, in its slot, with no slot of zeros. It\n"
    "prints what it found. The last run to finish removes the folder;\n"
    "nothing else is written in DIR.\n"
    "\n"
    "Options:\n"
    "  --jobs N   appending processes on this machine (default 4)\n"
    "\n"
    "Exit code 0 when every record was kept; 1 when a record was lost,\n"
    "doubled or damaged, a slot held zeros or an append failed; 2 when the\n"
    "runs did not meet (\"only 1 of 2 machines came\") or a run's counts\n"
    "did not come; 3 on a wrong command line or a folder that cannot be\n"
    "used (an earlier check's folder that was left behind among them).\n";

// Returns false in every case, so a parser can print its message and give up in one return
// statement.
bool fail(const std::string& message) {
  std::fprintf(stderr, "brvshare: %s (see --help)\n", message.c_str());
  return false;
}

// Accepts a decimal number from low to high and leaves *value alone otherwise. The minus sign is
// tested by hand because strtoul takes "-1" and wraps it to a huge number. A tail as in "10x"
// leaves *end nonzero, and a number too big for strtoul comes back as ULONG_MAX, which is above
// high.
bool parseCount(const std::string& text, const char* what, uint32_t low, uint32_t high,
                uint32_t* value) {
  char* end = nullptr;
  unsigned long number = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != 0 || number < low || number > high) {
    return fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not \"" + text + "\"");
  }
  *value = static_cast<uint32_t>(number);
  return true;
}

// Options may stand before, between or after the plain arguments. "check DIR 2 --jobs 8 30" gives
// machines 2, jobs 8 and seconds 30. When --jobs is repeated, the last one holds.
bool parseArguments(int argc, char** argv, CheckSettings* s) {
  if (argc < 2 || std::string(argv[1]) != "check") return fail("the command is \"check\"");
  std::vector<std::string> plain;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--jobs") {
      if (i + 1 >= argc) return fail("--jobs needs a number");
      // The increment steps over the number, so the loop does not take it for a plain argument.
      if (!parseCount(argv[++i], "--jobs", 1, 64, &s->jobs)) return false;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      // Two dashes make an option; an argument with a single dash goes on as a plain one, so "-5"
      // given for MACHINES is refused by parseCount.
      return fail("unknown option " + arg);
    } else {
      plain.push_back(arg);
    }
  }
  if (plain.size() < 2 || plain.size() > 3) return fail("check takes DIR MACHINES [SECONDS]");
  if (!parseCount(plain[1], "MACHINES", 1, 64, &s->machines)) return false;
  // Without a third argument, seconds keeps its default from CheckSettings.
  if (plain.size() == 3 && !parseCount(plain[2], "SECONDS", 1, 3600, &s->seconds)) return false;
  // The folder comes last, so a wrong number is reported before any path is translated. From here
  // on settings.directory holds a Linux path.
  Result result = translatePath(plain[0], &s->directory);
  if (result != rc::ok) {
    std::fprintf(stderr, "brvshare: error %u finding \"%s\"\n", result.code(), plain[0].c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "brvshare", kUsage)) return 0;
  brv::ensureStandardHandles();
  CheckSettings settings;
  // A wrong command line gets its own exit code, so a script does not mistake it for lost records
  // or runs that did not meet.
  if (!parseArguments(argc, argv, &settings)) return kExitCannotRun;
  return runCheck(settings);
}
