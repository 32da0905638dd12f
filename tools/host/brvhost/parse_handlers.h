// The directive readers of a brvhost description, one per keyword. Each
// reads its words and options through the OptionReader (which reports the
// failures) and adds what it read to the description.
#pragma once

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/option_reader.h"

namespace brv {

// What a directive may need of the lines before it.
struct ParseState {
  ZipArchive* openZip = nullptr;  // the archive "member" lines add to
};

using DirectiveReader = void (*)(OptionReader&, HostDescription*, ParseState*);

// parse_system.cc
void readDrive(OptionReader& r, HostDescription* host, ParseState* state);
void readShareMem(OptionReader& r, HostDescription* host, ParseState* state);
void readSystem(OptionReader& r, HostDescription* host, ParseState* state);
// parse_users.cc
void readUser(OptionReader& r, HostDescription* host, ParseState* state);
// parse_bases.cc
void readMsgGroup(OptionReader& r, HostDescription* host, ParseState* state);
void readMsgBaseFile(OptionReader& r, HostDescription* host, ParseState* state);
void readFileBase(OptionReader& r, HostDescription* host, ParseState* state);
void readFileBaseFile(OptionReader& r, HostDescription* host, ParseState* state);
// parse_messages.cc
void readMessage(OptionReader& r, HostDescription* host, ParseState* state);
// parse_file_records.cc
void readFileRecord(OptionReader& r, HostDescription* host, ParseState* state);
void readCatalogue(OptionReader& r, HostDescription* host, ParseState* state);
// parse_files.cc
void readFile(OptionReader& r, HostDescription* host, ParseState* state);
void readDirectory(OptionReader& r, HostDescription* host, ParseState* state);
void readZip(OptionReader& r, HostDescription* host, ParseState* state);
void readMember(OptionReader& r, HostDescription* host, ParseState* state);
// parse_extras.cc
void readTextFile(OptionReader& r, HostDescription* host, ParseState* state);
void readRemoteMail(OptionReader& r, HostDescription* host, ParseState* state);
void readPointerFile(OptionReader& r, HostDescription* host, ParseState* state);
void readOnline(OptionReader& r, HostDescription* host, ParseState* state);
void readNodeData(OptionReader& r, HostDescription* host, ParseState* state);

}  // namespace brv
