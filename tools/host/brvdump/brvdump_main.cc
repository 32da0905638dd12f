// brvdump: shows the host's data files as readable text or JSON lines.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"
#include "hostdata/system_record_load.h"
#include "lib/console.h"
#include "lib/standard_options.h"
#include "platform/std_handles.h"
#include "tools/host/brvdump/dumper.h"
#include "tools/host/brvdump/read_host_file.h"
#include "tools/host/brvdump/record_diff.h"

namespace {

using namespace brv;
using namespace brv::dump;

// Also the text parseArguments' messages point to with "see --help". The type names listed here
// are written out by hand, so a change to the names kindFromTypeName takes, or to the file names
// kindFromFileName knows, has to be made here as well.
constexpr char kUsage[] =
    "Usage: brvdump [--json] [--type NAME] [--serial N | --system FILE] "
    "FILE...\n"
    "       brvdump [--type NAME] [--serial N | --system FILE] --diff OLD NEW\n"
    "\n"
    "Shows host data files as readable text, one block per record, every\n"
    "named field with its name; with --json, one JSON object per line.\n"
    "The first line (object) of each file says its type, size and record\n"
    "count; a file whose size is not a whole number of records says so and\n"
    "still shows its whole records. msgbase.brv and filebase.brv are shown\n"
    "descrambled with the key of BRV_SCRAMBLE_KEY (default 0x5A); message\n"
    "text files are shown unscrambled.\n"
    "\n"
    "The type comes from the file name (letter case ignored):\n"
    "  brvsinit.*       system      USER.DAT       user\n"
    "  user_?.key       nameindex   MSG.DAT        message\n"
    "  msgbase.brv      msgbase     filebase.brv   filebase\n"
    "  FILE.DAT, *.DAT  filerecord  CDROMnnn.xy    catalogue\n"
    "  RMAIL.MAP        rmail       mp*.ptr        msgptr\n"
    "  MESSAGES.DAT, *.MSG  qwk     BC1F1059.F3B (a message text file)  "
    "text\n"
    "\n"
    "Options:\n"
    "  --type NAME    take every file given as type NAME (one of the\n"
    "                 names above)\n"
    "  --json         JSON lines; texts keep every byte (0x80-0xFF as\n"
    "                 \\u0080-\\u00ff)\n"
    "  --serial N     the system serial number whose text key unscrambles\n"
    "                 message texts (default: the key that makes the last\n"
    "                 line end in CR LF)\n"
    "  --system FILE  take the serial number from this brvsinit file\n"
    "  --diff         OLD and NEW are two copies of one host file (its type\n"
    "                 from NEW's name): shows only the records that changed,\n"
    "                 with their changed fields (old -> new) and the bytes\n"
    "                 that changed where no field shows them, and the\n"
    "                 records added or removed\n"
    "\n"
    "Paths may be host paths or DOS paths on drives mapped by "
    "BRV_DRIVE_<L>.\n"
    "Exit code 0 when every file was shown, 1 otherwise.\n";

// The command line as parseArguments leaves it. A forcedKind of unknown means that no --type was
// given, so each file's name decides its type.
struct Arguments {
  Format format = Format::text;
  FileKind forcedKind = FileKind::unknown;
  DumpOptions options;
  bool diff = false;
  std::vector<std::string> files;
};

// The result is false every time, so that a caller can print its message and give up in one
// statement. Messages go to stderr and stay out of a dump sent to a file.
bool fail(const std::string& message) {
  std::fprintf(stderr, "brvdump: %s\n", message.c_str());
  return false;
}

// The file is loaded while the command line is still being parsed, so an unreadable one stops the
// run before anything is dumped. On failure options keeps what it had.
bool serialFromSystemFile(const std::string& path, DumpOptions* options) {
  SystemRecord record;
  uint32_t done = 0;
  Result result = loadSystemRecord(path, &record, &done);
  if (result != rc::ok) {
    return fail("error " + std::to_string(result.code()) + " reading \"" + path + "\"");
  }
  options->serialNumber = record.serialNumber;
  return true;
}

bool parseSerial(const std::string& text, DumpOptions* options) {
  char* end = nullptr;
  unsigned long value = std::strtoul(text.c_str(), &end, 10);
  // The empty text needs its own test: strtoul then leaves end on the closing NUL, just as it does
  // after a good number. "12x" leaves end on the x and is refused, and 4294967296 is one more than
  // a uint32_t can hold.
  if (text.empty() || *end != 0 || value > 4294967295ul) {
    return fail("--serial needs a decimal number, not \"" + text + "\"");
  }
  options->serialNumber = static_cast<uint32_t>(value);
  return true;
}

// False (after a message) on a bad command line; `*help` for --help.
bool parseArguments(int argc, char** argv, Arguments* args, bool* help) {
  // Options and files may come in any order, since files are only collected here and dumped after
  // the whole line has been read.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      *help = true;
      // Help ends the parse at once, ahead of the file checks below, so "--help" needs no file. A
      // bad option standing before it still fails first.
      return true;
    } else if (arg == "--json") {
      args->format = Format::json;
    } else if (arg == "--diff") {
      args->diff = true;
    } else if (arg == "--type" || arg == "--serial" || arg == "--system") {
      if (!hasValue) return fail(arg + " needs a value");
      // Stepping i takes the value out of the loop, so it is not read again as a file or an
      // option, even when it starts with "--".
      std::string value = argv[++i];
      // --serial and --system both set options.serialNumber, so when both are given the later one
      // on the line wins.
      if (arg == "--serial" && !parseSerial(value, &args->options)) return false;
      if (arg == "--system" && !serialFromSystemFile(value, &args->options)) return false;
      if (arg == "--type") {
        args->forcedKind = kindFromTypeName(value);
        // An unknown name has to stop here: left in forcedKind it would look the same as no --type
        // at all.
        if (args->forcedKind == FileKind::unknown) return fail("unknown type \"" + value + "\"");
      }
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      // Two leading dashes make an option. An argument such as "-x" goes on to the branch below
      // and is taken as a file name.
      return fail("unknown option " + arg + " (see --help)");
    } else {
      args->files.push_back(arg);
    }
  }
  if (args->files.empty()) return fail("no file given (see --help)");
  if (args->diff && args->files.size() != 2)
    return fail("--diff takes two files: OLD NEW (see --help)");
  return true;
}

// The type of `path` from --type or its name; unknown after a message.
FileKind kindOf(const std::string& path, const Arguments& args) {
  // A --type overrides the name for every file, even a name that would say another type.
  FileKind kind = args.forcedKind != FileKind::unknown ? args.forcedKind : kindFromFileName(path);
  if (kind == FileKind::unknown)
    fail("cannot tell the type of \"" + path + "\" from its name: give --type");
  return kind;
}

// Reads and decodes `path` as `kind` into `out`; false after a message.
bool dumpInto(const std::string& path, FileKind kind, const Arguments& args, DumpOutput* out) {
  std::vector<uint8_t> bytes;
  Result result = readHostFile(path, &bytes);
  if (result != rc::ok) {
    return fail("error " + std::to_string(result.code()) + " reading \"" + path + "\"");
  }
  // The read error above leaves out empty and goes to stderr, while an unknown kind is told as a
  // note inside out.
  return dumpFile(bytes, kind, args.options, out);
}

bool dumpOne(const std::string& path, const Arguments& args) {
  FileKind kind = kindOf(path, args);
  if (kind == FileKind::unknown) return false;
  DumpOutput out(args.format, path, kindInfo(kind).typeName);
  bool shown = dumpInto(path, kind, args, &out);
  // Written even when shown is false, so that the notes explaining a failure reach the reader. The
  // length is passed along, so the output does not depend on a closing NUL.
  std::fwrite(out.text().data(), 1, out.text().size(), stdout);
  return shown;
}

// Both files are decoded as the type of the new one, whatever the old one is called, so a backup
// copy may have any name. The output is in text form here even when --json was given.
bool diffTwo(const std::string& oldPath, const std::string& newPath, const Arguments& args) {
  FileKind kind = kindOf(newPath, args);
  if (kind == FileKind::unknown) return false;
  DumpOutput before(Format::text, oldPath, kindInfo(kind).typeName);
  DumpOutput after(Format::text, newPath, kindInfo(kind).typeName);
  if (!dumpInto(oldPath, kind, args, &before) || !dumpInto(newPath, kind, args, &after))
    return false;
  std::string text = recordDiff(before, after);
  std::fwrite(text.data(), 1, text.size(), stdout);
  // True means that both files could be compared, not that they are equal, so the exit code is 0
  // with or without changes.
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "brvdump", kUsage)) return 0;
  brv::ensureStandardHandles();
  brv::setConsoleHandle(2);  // messages apart from the dump
  // Checked before any file is read, because dumpRecords relies on the scramble key for
  // msgbase.brv and filebase.brv.
  if (!brv::scrambleKeySettingUsable()) return 1;
  Arguments args;
  bool help = false;
  if (!parseArguments(argc, argv, &args, &help)) return 1;
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.diff) return diffTwo(args.files[0], args.files[1], args) ? 0 : 1;
  bool allShown = true;
  // dumpOne stands on the left of && so that it runs for every file. The other way round, the
  // first failure would keep all later files from being shown.
  for (const std::string& path : args.files) allShown = dumpOne(path, args) && allShown;
  return allShown ? 0 : 1;
}
