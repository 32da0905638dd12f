// The checks of a whole description that no single line can make: what
// needs the system record's directories, records of file bases that are
// not described, users on line that are not described, empty archives.
// They run before anything is written, so a description with an error
// leaves the tree untouched.
#pragma once

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/description_reader.h"

namespace brv {

bool validateHost(const HostDescription& host, DescriptionError* error);

}  // namespace brv
