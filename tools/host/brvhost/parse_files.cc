// file, dir, zip and member directives: what lies on disk.
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {

// Every option is read before the ok() test, so a mistake in any of them keeps the whole file out
// of the description.
void readFile(OptionReader& r, HostDescription* host, ParseState*) {
  DiskFile file;
  file.line = r.lineNumber();
  file.path = r.word(0, "a path");
  file.contents = readContents(r);
  file.date = readMoment(r);
  file.readOnly = r.flag("readonly", false);
  if (r.ok()) host->files.push_back(file);
}

void readDirectory(OptionReader& r, HostDescription* host, ParseState*) {
  Directory dir;
  dir.line = r.lineNumber();
  dir.path = r.word(0, "a path");
  dir.date = readMoment(r);
  if (r.ok()) host->directories.push_back(dir);
}

void readZip(OptionReader& r, HostDescription* host, ParseState* state) {
  ZipArchive zip;
  zip.line = r.lineNumber();
  zip.path = r.word(0, "a path");
  zip.date = readMoment(r);
  if (!r.ok()) return;
  host->zips.push_back(zip);
  // Points at the stored copy, not the local zip, so that the member lines that follow fill the
  // archive in the description. The next good zip line moves it on.
  state->openZip = &host->zips.back();
}

void readMember(OptionReader& r, HostDescription*, ParseState* state) {
  ZipMember member;
  member.line = r.lineNumber();
  member.name = r.word(0, "a member name");
  member.contents = readContents(r);
  member.date = readMoment(r);
  if (member.contents.sparse) r.fail("an archive member cannot be sparse");
  // The limit is inclusive: size=67108864 (64 << 20) passes and one byte more fails.
  if (member.contents.sizeOnly && member.contents.size > (64u << 20))
    r.fail("an archive member holds at most 64 MiB");
  // The two dots are refused anywhere in the name, so "a..b" fails as well as "../x".
  if (member.name.empty() || member.name[0] == '/' || member.name.find("..") != std::string::npos)
    r.fail("a member name is a relative name without \"..\"");
  // This failure also guards the next line, which follows openZip only while ok() holds.
  if (!state->openZip) r.fail("member must follow a zip line (or another member)");
  if (r.ok()) state->openZip->members.push_back(member);
}

}  // namespace brv
