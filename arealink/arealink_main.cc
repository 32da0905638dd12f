// AREALINK: the interactive editor of RMAIL.MAP, the host's table of where
// mail from each message base of each remote system is placed.
#include "arealink/arealink_run.h"

int main() { return brv::runAreaLink(); }
