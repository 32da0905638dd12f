// Where a packet goes: a plain message file, a reply packet (ZIP holding
// <BBSID>.MSG) or a QWK packet (ZIP holding MESSAGES.DAT); and reading any
// of them back (a ZIP is told by its signature; in it the first member
// whose name ends in .MSG, or MESSAGES.DAT, without regard to case).
#pragma once

#include <string>

#include "tools/host/qwkpack/qwk_input.h"
#include "tools/host/qwkpack/qwk_packet.h"

namespace brv {

// `kind` is "msg", "rep" or "qwk".
bool writeQwkOutput(const std::string& kind, const QwkInput& input, const std::string& linuxPath,
                    std::string* error);

[[nodiscard]] bool readQwkOutput(const std::string& linuxPath, QwkPacket* packet,
                                 std::string* error);

}  // namespace brv
