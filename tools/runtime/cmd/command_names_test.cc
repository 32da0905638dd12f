/*
 * Checks the word rules with literal inputs, each accepted form set against near misses that must
 * be refused. The functions under test look only at characters, so no drive, directory or program
 * has to exist. Output variables are reused within a test and are checked right after the call
 * that sets them.
 */
#include "tools/runtime/cmd/command_names.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(CommandNamesTest, InternalCommandsInAnyCase) {
  EXPECT_EQ(internalCommandOf("COPY"), InternalCommand::copy);
  EXPECT_EQ(internalCommandOf("Ren"), InternalCommand::rename);
  EXPECT_EQ(internalCommandOf("rename"), InternalCommand::rename);
  EXPECT_EQ(internalCommandOf("erase"), InternalCommand::del);
  EXPECT_EQ(internalCommandOf("chdir"), InternalCommand::chdir);
  EXPECT_EQ(internalCommandOf("tree"), InternalCommand::tree);
  // The ending makes it a different word from "copy", so it must not be taken as the internal
  // command.
  EXPECT_EQ(internalCommandOf("copy.exe"), InternalCommand::none);
  EXPECT_EQ(internalCommandOf("sh"), InternalCommand::none);
}

TEST(CommandNamesTest, DriveChangeIsALetterAndAColonAlone) {
  char letter = 0;
  EXPECT_TRUE(isDriveChange("c:", &letter));
  EXPECT_EQ(letter, 'C');
  // A separator after the colon makes it a path, not a change of drive.
  EXPECT_FALSE(isDriveChange("C:\\", &letter));
  EXPECT_FALSE(isDriveChange("1:", &letter));
  EXPECT_FALSE(isDriveChange("C", &letter));
}

TEST(CommandNamesTest, DirectoryChangeGluedToItsPath) {
  std::string path;
  EXPECT_TRUE(isGluedDirectoryChange("cd..", &path));
  EXPECT_EQ(path, "..");
  EXPECT_TRUE(isGluedDirectoryChange("CD\\PKT", &path));
  EXPECT_EQ(path, "\\PKT");
  EXPECT_TRUE(isGluedDirectoryChange("chdir..\\x", &path));
  EXPECT_EQ(path, "..\\x");
  EXPECT_FALSE(isGluedDirectoryChange("cd", &path));
  // Starts with "cd", but the next character is neither '.' nor a backslash.
  EXPECT_FALSE(isGluedDirectoryChange("cdrom.exe", &path));
}

TEST(CommandNamesTest, PathArguments) {
  EXPECT_TRUE(isPathArgument("C:\\PTR\\dp57"));
  // No backslash here: the drive letter and colon alone are enough.
  EXPECT_TRUE(isPathArgument("d:x"));
  EXPECT_TRUE(isPathArgument("..\\up"));
  EXPECT_FALSE(isPathArgument("-o"));
  EXPECT_FALSE(isPathArgument("/c"));
  // Wildcards by themselves do not make an argument a path.
  EXPECT_FALSE(isPathArgument("mp*.ptr"));
  EXPECT_TRUE(isPathArgument("a:b"));
}

TEST(CommandNamesTest, SwitchesAreShortAndLinuxPathsAreNot) {
  for (const char* word : {"/y", "/B", "/-y", "/a:h"}) {
    EXPECT_TRUE(isSwitch(word)) << word;
  }
  // "/ab" guards the three-character case: without '-' in the middle or ':' at the end it is no
  // switch. "//" guards the rule against a second slash.
  for (const char* word : {"/", "//", "/srv/bbs/x", "/tmp", "y", "-y", "/ab"}) {
    EXPECT_FALSE(isSwitch(word)) << word;
  }
}

TEST(CommandNamesTest, ComponentsAndEndings) {
  EXPECT_EQ(lastComponent("C:\\ARC\\pkzip2.exe"), "pkzip2.exe");
  EXPECT_EQ(lastComponent("C:x.cmd"), "x.cmd");
  EXPECT_EQ(lastComponent("/usr/bin/zip"), "zip");
  // The ending keeps its case; folding is left to callers that compare it.
  EXPECT_EQ(fileEnding("C:\\A.B\\script.CMD"), ".CMD");
  EXPECT_EQ(fileEnding("C:\\A.B\\script"), "");
}

TEST(CommandNamesTest, ProgramNames) {
  // A name that already has an ending gets only the shortened form as second candidate, never a
  // doubled ".exe.exe".
  EXPECT_EQ(programNameCandidates("C:\\ARC\\pkzip2.exe"),
            (std::vector<std::string>{"C:\\ARC\\pkzip2.exe", "C:\\ARC\\pkzip2"}));
  EXPECT_EQ(programNameCandidates("tool"),
            (std::vector<std::string>{"tool", "tool.exe", "tool.com"}));
  EXPECT_EQ(bareProgramName("C:\\ARC\\PKUNZIP2.EXE"), "pkunzip2");
  EXPECT_EQ(bareProgramName("cmd.exe"), "cmd");
  // Lower-casing applies even when there is no ending to remove.
  EXPECT_EQ(bareProgramName("Zip"), "zip");
}

}  // namespace
}  // namespace brv
