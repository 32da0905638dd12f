// The printed report: for each record of RMAIL.MAP a block of its 256
// mappings, then the list of local message bases, then the end line.
// Plain text with CR LF line ends, written to a device or a file.
#pragma once

#include <string>

#include "arealink/session.h"
#include "hostdata/remote_mail_map.h"
#include "platform/files.h"

namespace brv {

// One record's block: header "Serial# %lu" (and "  description"), 16 rows
// of bases 0-127, a separator, 16 rows of bases 128-255, a trailer.
void writeRecordBlock(Handle target, const RemoteMailMap& record, const std::string& description);

// The message base list (when MSGBASE.BRV opens) and the end line.
void writeReportEnd(Handle target);

// P at the main menu: asks for the target and prints. False when the input
// ended at the target prompt.
[[nodiscard]] bool printReport(Session& session);

}  // namespace brv
