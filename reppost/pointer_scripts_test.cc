/*
 * Compares generated scripts with their full expected text, then checks filling, quoting and
 * recognition on small cases. A change to a script's wording, line order or line breaks has to be
 * repeated in the expected texts here.
 */
#include "reppost/pointer_scripts.h"

#include <gtest/gtest.h>

#include "lib/command_argument.h"

namespace brv {
namespace {

TEST(PointerScripts, PackScript) {
  // Only the packet directory ends in a backslash: the cd line must drop it, and the del line must
  // not double it.
  ScriptDirs dirs{"C:\\PKT\\", "D:\\BRV", "C:\\PTR"};
  EXPECT_EQ(packScript(dirs, "C:\\ARC\\pkzip2.exe -u %s", 57),
            "@echo off >nul\r\n"
            "C: >nul\r\n"
            "cd C:\\PKT >nul\r\n"
            "C:\\ARC\\pkzip2.exe -u C:\\PTR\\dp57.zip mp57.ptr >nul\r\n"
            "del mp57.ptr >nul\r\n"
            "D: >nul\r\n"
            "cd D:\\BRV >nul\r\n"
            "del C:\\PKT\\postfini.cmd >nul\r\n"
            "exit >nul\r\n");
}

TEST(PointerScripts, UnpackScript) {
  // Here the other two directories carry the trailing backslash, so their handling is covered too.
  ScriptDirs dirs{"C:\\PKT", "D:\\BRV\\", "C:\\PTR\\"};
  EXPECT_EQ(unpackScript(dirs, "C:\\ARC\\pkunzip2.exe -o %s", 57),
            "@echo off >nul\r\n"
            "C: >nul\r\n"
            "cd C:\\PKT >nul\r\n"
            "C:\\ARC\\pkunzip2.exe -o C:\\PTR\\dp57 mp*.ptr >nul\r\n"
            "D: >nul\r\n"
            "cd D:\\BRV >nul\r\n"
            "del C:\\PKT\\postunzp.cmd >nul\r\n"
            "exit >nul\r\n");
}

TEST(PointerScripts, BlanksQuotedAndNoDriveLineWithoutDrive) {
  // No path starts with a letter and a colon, so both drive lines drop out. Paths with a blank are
  // quoted as a whole, file name included, and /srv/bbs stays bare.
  ScriptDirs dirs{"/srv/bbs/my pkt", "/srv/bbs", "/srv/my ptr"};
  EXPECT_EQ(packScript(dirs, "pkzip2 -u %s", 3),
            "@echo off >nul\r\n"
            "cd \"/srv/bbs/my pkt\" >nul\r\n"
            "pkzip2 -u \"/srv/my ptr\\dp3.zip\" mp3.ptr >nul\r\n"
            "del mp3.ptr >nul\r\n"
            "cd /srv/bbs >nul\r\n"
            "del \"/srv/bbs/my pkt\\postfini.cmd\" >nul\r\n"
            "exit >nul\r\n");
}

TEST(PointerScripts, TemplatesAreFilledOnlyAtTheirFirstPlaceholder) {
  // %d and the second %s must survive, which they would not if the template went through a
  // formatting call.
  EXPECT_EQ(fillTemplate("zip %d %s %s", "a"), "zip %d a %s");
  EXPECT_EQ(fillTemplate("zip", "a"), "zip");
  EXPECT_EQ(commandArgument("C:\\A B\\x"), "\"C:\\A B\\x\"");
  EXPECT_EQ(commandArgument("C:\\AB"), "C:\\AB");
}

TEST(PointerScripts, OnlyTheScriptOfSomeUserNumberIsAPackScript) {
  ScriptDirs dirs{"C:\\PKT", "D:\\BRV", "C:\\PTR"};
  const std::string zip = "C:\\ARC\\pkzip2.exe -u %s";
  std::string own = packScript(dirs, zip, 57);
  std::string wrongUser = own;
  // The first dp57 is in the archive name. The number is read from the del line, so the script
  // rebuilt for 57 differs from this text.
  wrongUser.replace(wrongUser.find("dp57"), 4, "dp58");  // packs 58, deletes 57
  struct Case {
    std::string text;
    bool packScript;
  };
  // 0 and 4294967295 are the ends of the accepted range. The appended copy line leaves the number
  // readable, so only the comparison of the whole text refuses it.
  const Case cases[] = {
      {own, true},
      {packScript(dirs, zip, 0), true},
      {packScript(dirs, zip, 4294967295u), true},
      {own + "copy C:\\BRV\\SES\\USER.DAT C:\\PKT\r\n", false},
      {"@echo off\r\ndel mp57.ptr\r\n", false},
      {wrongUser, false},
      {packScript(dirs, "C:\\ARC\\other.exe -u %s", 57), false},  // not the template now
      {packScript(ScriptDirs{"C:\\PKT", "D:\\BRV", "C:\\ELSE"}, zip, 57), false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPackScript(c.text, dirs, zip), c.packScript) << c.text;
}

}  // namespace
}  // namespace brv
