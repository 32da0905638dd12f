/*
 * Checks how file names and --type names map to kinds. One test runs a table of names, in both
 * letter cases and with Unix and DOS directories, through kindFromFileName. The other walks the
 * rows that allKinds returns and looks each type name up again.
 */
#include "tools/host/brvdump/host_file_kind.h"

#include <gtest/gtest.h>

namespace brv::dump {
namespace {

TEST(FileKindTest, KindFromFileName) {
  struct Case {
    const char* name;
    FileKind kind;
  };
  // Two of the unknown rows are near misses: CDROMABC.CF has letters where three digits must
  // stand, and BG1F1059.F3B has a G, no hex digit, in second place.
  for (const Case& c : {
           Case{"USER.DAT", FileKind::user},
           Case{"/srv/bbs/ses/user.dat", FileKind::user},
           Case{"C:\\BRV\\SES\\user_x.key", FileKind::nameIndex},
           Case{"USER_P.KEY", FileKind::nameIndex},
           Case{"MSG.DAT", FileKind::message},
           Case{"msgbase.brv", FileKind::msgBase},
           Case{"MSGBASE.BRV", FileKind::msgBase},
           Case{"FILE.DAT", FileKind::fileRecord},
           Case{"GAMES.DAT", FileKind::fileRecord},
           Case{"filebase.brv", FileKind::fileBase},
           Case{"CDROM005.CF", FileKind::catalogue},
           Case{"cdrom000.ae", FileKind::catalogue},
           Case{"RMAIL.MAP", FileKind::remoteMailMap},
           Case{"brvsinit.1", FileKind::system},
           Case{"BRVSINIT.12", FileKind::system},
           Case{"mp42.ptr", FileKind::msgPtr},
           Case{"BC1F1059.F3B", FileKind::messageText},
           Case{"bc1f1059.f3b", FileKind::messageText},
           Case{"MESSAGES.DAT", FileKind::qwk},
           Case{"MYBBS.MSG", FileKind::qwk},
           Case{"README.TXT", FileKind::unknown},
           Case{"CDROMABC.CF", FileKind::unknown},
           Case{"BG1F1059.F3B", FileKind::unknown},
       }) {
    EXPECT_EQ(kindFromFileName(c.name), c.kind) << c.name;
  }
}

TEST(FileKindTest, EveryKindHasATypeName) {
  int count = 0;
  const KindInfo* kinds = allKinds(&count);
  // The count leaves out unknown, so a kind added to the table changes this number.
  EXPECT_EQ(count, 12);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(kindFromTypeName(kinds[i].typeName), kinds[i].kind) << kinds[i].typeName;
  }
  EXPECT_EQ(kindFromTypeName("nonsense"), FileKind::unknown);
}

}  // namespace
}  // namespace brv::dump
