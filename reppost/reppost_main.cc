/*
 * Answers the standard options from the usage text with exit code 0 and hands any other command
 * line to the run, whose result becomes the exit code.
 */
#include "lib/standard_options.h"
#include "reppost/reppost_run.h"

namespace {

// In a raw string the backslashes of the packet paths stand as they are, without doubling, and the
// line breaks are part of the text.
constexpr char kUsage[] = R"(Usage: reppost BRVSINIT-PATH ID [BBSID]
Imports the QWK reply packet of caller ID into the host's message bases.
  BRVSINIT-PATH  the node's system record (brvsinit.x), read without remapping
  ID             the caller's user ID (record number in USER.DAT)
  BBSID          another packet to try: BBSID.REP, or BBSID.QWK converted first
The packet is pkt_dir\<QWK BBS ID>.rep holding <QWK BBS ID>.MSG.
BRV_REPPOST_MAX_MESSAGES: the most messages taken from one packet (default
300; 0: no limit).

Exit code 1 for a wrong command line (an ID that is not decimal digits) or
setting, a refused BBS ID, another run of the same caller at work (nothing
touched), and every run that leaves something for the sysop: a packet that
is there but gives no whole message file, one of more messages than
BRV_REPPOST_MAX_MESSAGES allows, a live segment that cannot be mapped, a bad
QWK.MAP, a BBS ID mismatch, a packet read error or a message not stored
(packet and log kept as pkt_dir\ID<ID>.REP and ID<ID>.LOG), and a failed
write-back of the caller's record or pointers (the log kept); 0 otherwise
(reported errors included).
)";

}  // namespace

int main(int argc, char** argv) {
  // This comes before the run, so a standard option takes no caller lock and opens no log.
  if (brv::answeredStandardOption(argc, argv, "reppost", kUsage)) return 0;
  return brv::runReppost(argc, argv);
}
