/*
 * Splits the text into lines, hands each to the reader its first word selects, and checks the
 * finished host as a whole. The readers share the HostDescription they fill and a ParseState that
 * lasts for the whole text. The first error ends the run, leaving the host partly filled.
 */
#include "tools/host/brvhost/parse_description.h"

#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/validate_host.h"

namespace brv {
namespace {

struct Directive {
  const char* keyword;
  DirectiveReader read;
};

const Directive kDirectives[] = {
    {"drive", readDrive},
    {"sharemem", readShareMem},
    {"system", readSystem},
    {"user", readUser},
    {"msggroup", readMsgGroup},
    {"msgbase.brv", readMsgBaseFile},
    {"message", readMessage},
    {"filebase", readFileBase},
    {"filebase.brv", readFileBaseFile},
    {"filerec", readFileRecord},
    {"catalogue", readCatalogue},
    {"file", readFile},
    {"dir", readDirectory},
    {"zip", readZip},
    {"member", readMember},
    {"anchor", readTextFile},
    {"qwkmap", readTextFile},
    {"compress", readTextFile},
    {"remap", readTextFile},
    {"rmail", readRemoteMail},
    {"msgptr", readPointerFile},
    {"online", readOnline},
    {"nodedata", readNodeData},
};

// The match is exact and case-sensitive; nullptr means the keyword is unknown.
DirectiveReader readerFor(const std::string& keyword) {
  for (const Directive& d : kDirectives)
    if (keyword == d.keyword) return d.read;
  return nullptr;
}

}  // namespace

bool parseHostDescription(const std::string& text, HostDescription* host, DescriptionError* error) {
  std::vector<DescriptionLine> lines;
  if (!readDescription(text, &lines, error)) return false;
  ParseState state;
  for (const DescriptionLine& line : lines) {
    DirectiveReader read = readerFor(line.words[0]);
    if (!read) {
      *error = {line.number, "unknown directive \"" + line.words[0] + "\""};
      return false;
    }
    OptionReader reader(line);
    // Any directive but "member" closes the archive being described.
    if (line.words[0] != "member") state.openZip = nullptr;
    read(reader, host, &state);
    // Readers return nothing, so their failures surface only here.
    if (!reader.finish(error)) return false;
  }
  // Runs after the last line, so a directive may refer to something described further down.
  return validateHost(*host, error);
}

}  // namespace brv
