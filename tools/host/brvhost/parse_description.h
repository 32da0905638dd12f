// Reads a brvhost description (see FORMAT.md) into a HostDescription.
// A failure names the line and what is wrong with it.
#pragma once

#include <string>
#include <vector>

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/description_reader.h"

namespace brv {

[[nodiscard]] bool parseHostDescription(const std::string& text, HostDescription* host,
                                        DescriptionError* error);

}  // namespace brv
