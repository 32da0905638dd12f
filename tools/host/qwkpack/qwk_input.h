// qwkpack's input: a plain-text list of messages in the description
// language of the host tools (see kQwkpackUsage):
//
//   bbs MYBBS [header="text of block 0"]
//   message to=ALL from="JOHN Q PUBLIC" subject=Hello conf=1
//           date=12-20-26 time=14:30 [status=*] ... <<END
//   text lines
//   END
#pragma once

#include <string>

#include "platform/clock.h"
#include "tools/host/description/description_reader.h"
#include "tools/host/qwkpack/qwk_packet.h"

namespace brv {

struct QwkInput {
  std::string bbsId;
  QwkPacket packet;
};

// `now` gives the default date and time of a message.
bool parseQwkInput(const std::string& text, const DateTime& now, QwkInput* input,
                   DescriptionError* error);

}  // namespace brv
