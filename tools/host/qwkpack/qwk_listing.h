// "qwkpack list": a message file written back in qwkpack's own input form
// (one "bbs" line, then one "message" line with every header field and a
// text block per message), so a listing can be read, compared and built
// again. Fields lose their trailing blanks.
#pragma once

#include <string>

#include "tools/host/qwkpack/qwk_packet.h"

namespace brv {

std::string listQwkPacket(const QwkPacket& packet);

}  // namespace brv
