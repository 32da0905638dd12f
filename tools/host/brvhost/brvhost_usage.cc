/*
 * Holds the help text as one string constant, which main prints for --help and also hands to
 * answeredStandardOption. The text is data as well as prose: layout_keys_test.cc reads it line by
 * line and compares the keys it finds with those of several record layouts. A key added to or
 * dropped from one of those layouts therefore has to change here and in FORMAT.md too.
 */
#include "tools/host/brvhost/brvhost_usage.h"

namespace brv {

// For system, user, message and filerec the test finds the line starting with two blanks and the
// directive, then takes each word of the following lines indented by at least six blanks as a key.
// Prose there would count as keys, and a lesser indent ends the list. area_a..area_z stands for
// all 26 letters; index=yes|no|deleted counts as index. For msggroup G and msgptr ID group= only
// the key= words on that one line count, so a key moved to the next line is missed. A closing
// parenthesis followed by a double quote would end the raw string.
const char* const kBrvhostUsage =
    R"(Usage: brvhost [--root DIR] [--env FILE] [--env-file FILE] [--replace] [--check]
               DESCRIPTION
Lays out a host tree from a plain-text description (- reads standard input).
  --root DIR   make DIR and work from there (relative paths are below it)
  --env FILE   write the BRV_DRIVE_<L> and BRV_SHAREMEM exports to FILE (- stdout)
  --env-file FILE  the same as NAME="value" lines (systemd's EnvironmentFile=;
               a shell reads them with set -a; . FILE; set +a)
  --replace    replace files that are there already (else brvhost refuses,
               naming the first, before it writes anything)
  --check      only read the description and report its errors
Exit code 0 when the tree was laid out; 1 on an error, printed as
"brvhost: FILE:LINE: message", and nothing is written then.

Description: one directive per line; # starts a comment line; words and
key=value options separated by blanks; "..." quotes blanks; a last token
<<END takes the following lines verbatim up to a line END (written with
CR LF; eol=lf, final_eol=no). Paths: DOS (C:\X through BRV_DRIVE_C) or Linux.

  drive L DIR                    drive L: is DIR (made; BRV_DRIVE_L)
  sharemem DIR                   live segments go to DIR (BRV_SHAREMEM)
  system key=value ...           brvsinit.<node> in pgm_dir (or file=); keys:
      version datestyle node pgm_dir ses_dir arc_dir txt_dir pkt_dir ptr_dir
      dir2 dir3 dir4 dir5 dir7 dir11 area_a..area_z longdesc serial scramble
      qwkid outside_id systembyte file copies make_dirs
  user ID key=value ...          USER.DAT record and user_<L>.key entry; keys:
      first middle last alias aliasflag type outside number date time
      public private ptr_a..ptr_z index=yes|no|deleted
  msggroup 0 [bases=AB..]        text directories txt_dir\<letter>
  msggroup G name= textdir= datafile= flag= [bases=]   msgbase.brv record G
  msgbase.brv records=N          at least N records
  message GROUP LETTER key=value ... [<<END]   MSG.DAT record and text file; keys:
      from_id to_id from to subject date time private deleted local
      from_system to_system systembyte baseflag name textfile
  filebase K datafile= active= area_a..area_z= [create=no]   filebase.brv
  filebase.brv records=N         at least N records
  filerec BASE AREA NAME key=value ...   record of the base's data file; keys:
      size filedate filetime added expiry desc password haspassword
      longdesc mark deleted cdrom cdindex basenum position datafile
  catalogue BASE AREA DRIVE DIR [index=N]   entry of CDROM<BASE>.<AREA><DRIVE>
  dir PATH [date=YYYY-MM-DD [time=HH:MM[:SS]] | date="YYYY-MM-DD HH:MM"]
  file PATH [size=N [sparse=yes] | text="line" | hex="0d 0a" | <<END]
            [date= time=] [readonly=yes]
  zip PATH [date= time=]         then: member NAME <contents as file> [date= time=]
  anchor | qwkmap | compress | remap [path=P] <<END   ANCHOR.BRV, QWK.MAP,
                                 COMPRESS.LST (ses_dir), remapdir.<node> (pgm_dir)
  rmail SERIAL [default=N] [R=L ...] [path=P]   RMAIL.MAP record
  msgptr ID [at=pkt|archive|both] [fill=PTR] [date= time=]
                                 mp<ID>.ptr / dp<ID>.zip (dated 2020-01-01)
  msgptr ID group=G a=PTR .. z=PTR              pointers of group G
  online NODE ID [size=N]        brvsuser.<NODE> holds user ID's record
  nodedata NODE [ses_dir=P] [size=N]            brvsdat.<NODE>: system record
)";

}  // namespace brv
