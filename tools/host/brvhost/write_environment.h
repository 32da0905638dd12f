// The variables a description sets for the tree it lays out: BRV_DRIVE_<L>
// for each drive line and BRV_SHAREMEM for a sharemem line, with absolute
// directories. brvhost sets them for itself before it translates a path
// and can write them as shell exports for the programs run on the tree.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/host/brvhost/host_description.h"

namespace brv {

using EnvironmentList = std::vector<std::pair<std::string, std::string>>;

// One variable per drive line, in description order, then BRV_SHAREMEM.
EnvironmentList hostEnvironment(const HostDescription& host);

// "export NAME='value'" lines.
std::string shellExports(const EnvironmentList& variables);

// NAME="value" lines, as systemd's EnvironmentFile= reads them and a shell
// reads them with `set -a; . FILE; set +a`: within the quotes ", \, $ and `
// stand after a backslash. False, with `error` naming the variable, for a
// value holding a control character (a line break would end the line).
[[nodiscard]] bool environmentFile(const EnvironmentList& variables, std::string* text,
                                   std::string* error);

}  // namespace brv
