// Lays out everything a HostDescription asks for, in a fixed order: the
// environment (drives, shared segment directory), the system record and
// its directories, users, message groups and their messages, file bases and their records,
// directories and files, archives, catalogues, text files, the remote mail
// map, pointer files and the live segments.
#pragma once

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/description_reader.h"

namespace brv {

bool writeHost(const HostDescription& host, DescriptionError* error);

}  // namespace brv
