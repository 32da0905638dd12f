#include "lib/standard_options.h"
#include "reppost/reppost_run.h"

namespace {

constexpr char kUsage[] = R"(Usage: reppost BRVSINIT-PATH ID [BBSID]
Imports the QWK reply packet of caller ID into the host's message bases.
  BRVSINIT-PATH  the node's system record (brvsinit.x), read without remapping
  ID             the caller's user ID (record number in USER.DAT)
  BBSID          another packet to try: BBSID.REP, or BBSID.QWK converted first
The packet is pkt_dir\<QWK BBS ID>.rep holding <QWK BBS ID>.MSG.
Exit code 1 for a wrong command line (an ID that is not decimal digits), a
refused BBS ID, a bad QWK.MAP, a damaged packet or a message that could not
be stored (the packet is kept as pkt_dir\ID<ID>.REP); 0 otherwise (reported
errors included).
)";

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "reppost", kUsage)) return 0;
  return brv::runReppost(argc, argv);
}
