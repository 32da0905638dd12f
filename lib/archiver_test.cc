/*
 * Checks how a command template is chosen for an archive kind and an operation letter, and how a
 * command is then run through the interpreter. The lookup tests put a list into a fresh scratch
 * directory and compare the whole template that comes back. The runner tests point COMSPEC at a
 * small shell script, which writes what it saw into files beside itself for the test to read.
 * COMSPEC belongs to the whole process, so it has to be removed after each of them.
 */
#include "lib/archiver.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/path_remap.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

struct LookupCase {
  const char* list;  // COMPRESS.LST, nullptr for none
  const char* extension;
  char letter;
  const char* archiverDir;
  const char* expected;
};

// CR LF line ends, a lower-case letter and blanks around the equals sign must all be accepted.
const char kZipOnly[] = ".ZIP:\r\n d = unzip -o %s\r\n";
// Two kinds share one header, and the doubled blank comes back as one: "pack  %s" gives "pack %s".
const char kTwoKinds[] = "  .zip: .Arc:  \nC=pack  %s\n";

// A list that lacks the letter falls through to the built-in table, but an entry that is present
// and empty ("D=") gives no command at all. A kind without its colon starts no section, and
// entries ahead of the first header are ignored.
TEST(ArchiverCommand, LookupsTable) {
  const LookupCase cases[] = {
      {nullptr, "zip", 'd', "C:\\ARC", "C:\\ARC\\pkunzip2.exe -o %s"},
      {nullptr, "zip", 'd', "C:\\ARC\\", "C:\\ARC\\pkunzip2.exe -o %s"},
      {nullptr, ".ZIP", 'C', "C:\\ARC", "C:\\ARC\\pkzip2.exe -u %s"},
      {nullptr, " z ip ", 'k', "C:\\ARC", "C:\\ARC\\pkzip2.exe -zq %s"},
      {nullptr, "lzh", 't', "C:\\ARC", "C:\\ARC\\lh.exe T %s"},
      {nullptr, "zoo", 't', "C:\\ARC", ""},  // no command: nothing
      {nullptr, "arc", 'k', "C:\\ARC", ""},
      {nullptr, "rar", 'd', "C:\\ARC", ""},
      {nullptr, "zip", 'q', "C:\\ARC", ""},
      {nullptr, "", 'd', "C:\\ARC", ""},
      {nullptr, ".", 'd', "C:\\ARC", ""},
      {kZipOnly, "zip", 'd', "C:\\ARC", "unzip -o %s"},
      {kZipOnly, "zip", 't', "C:\\ARC", "C:\\ARC\\pkunzip2.exe -t %s"},
      {kTwoKinds, "arc", 'c', "C:\\ARC", "pack %s"},
      {kTwoKinds, "ZIP", 'c', "C:\\ARC", "pack %s"},
      {kTwoKinds, "zoo", 'c', "C:\\ARC", "C:\\ARC\\zoo.exe a %s"},
      {".ZIP\nD=unzip %s\n", "zip", 'd', "C:\\A", "C:\\A\\pkunzip2.exe -o %s"},
      // Only the first matching section counts.
      {".ZIP:\nC=a %s\n.ZIP:\nD=later %s\n", "zip", 'd', "C:\\A", "C:\\A\\pkunzip2.exe -o %s"},
      {"D=early %s\n.ZIP:\nD=x %s\n", "zip", 'd', "C:\\A", "x %s"},
      {".ZIP:\n\tD\t=\tunzip\t\t-o   %s\n", "zip", 'd', "C:\\A", "unzip -o %s"},
      {".ARC:\nx=1\n.ZIP:\nT=test %s\n", "arc", 'T', "C:\\A", "C:\\A\\arc2.exe t %s"},
      {".ZIP:\nD=\n", "zip", 'd', "C:\\A", ""},
      // A program path with blanks is quoted; a list's own entry never.
      {nullptr, "zip", 'd', "C:\\MY ARCS", "\"C:\\MY ARCS\\pkunzip2.exe\" -o %s"},
      {nullptr, "lzh", 'c', "C:\\A B\\", "\"C:\\A B\\lh.exe\" A %s"},
      {kZipOnly, "zip", 'd', "C:\\MY ARCS", "unzip -o %s"},
  };
  for (const LookupCase& c : cases) {
    // A directory for each row keeps one row's list from being found by the next.
    testing::ScratchDir dir;
    // Written in lower case, so these rows also need the name to be matched without regard to
    // case.
    if (c.list != nullptr) testing::writeWholeFile(dir.file("compress.lst"), c.list);
    ArchiverDirs dirs{dir.path(), c.archiverDir};
    EXPECT_EQ(archiverCommand(dirs, c.extension, c.letter), c.expected)
        << (c.list ? c.list : "(no list)") << " / " << c.extension << " " << c.letter;
  }
}

TEST(ArchiverCommand, EmptyListIsReportedThenBuiltInUsed) {
  testing::ScratchDir dir;
  testing::writeWholeFile(dir.file("COMPRESS.LST"), "");
  std::string console;
  {
    testing::ConsoleCapture capture;
    ArchiverDirs dirs{dir.path(), "C:\\ARC"};
    EXPECT_EQ(archiverCommand(dirs, "zip", 'd'), "C:\\ARC\\pkunzip2.exe -o %s");
    console = capture.text();
  }
  EXPECT_EQ(console, "\r\n\a<< File \"" + dir.path() + "\\COMPRESS.LST\" is empty! >>\r\n");
}

// REPPOST finds COMPRESS.LST through its path remapping.
TEST(ArchiverCommand, ListIsOpenedThroughTheRemapping) {
  testing::ScratchDir dir;
  std::filesystem::create_directory(dir.file("node2"));
  testing::writeWholeFile(dir.file("node2/COMPRESS.LST"), ".ZIP:\nD=unz %s\n");
  // The mapping leads to the only list there is. Without it the lookup would fall back to the
  // built-in pkunzip2 template, so "unz %s" shows that the mapped file was read.
  testing::writeWholeFile(dir.file("remapdir.2"), "C:\\SES = " + dir.file("node2") + "\n");
  PathRemapper remapper;
  remapper.configure(dir.path(), 2);
  ArchiverDirs dirs{"C:\\SES", "C:\\ARC", &remapper, /*retryReads=*/true};
  EXPECT_EQ(archiverCommand(dirs, "zip", 'd'), "unz %s");
}

class RunCommandTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("COMSPEC"); }
  testing::ScratchDir dir_;
};

// The interpreter gets "/c" and the text as it is; shell characters in it
// stay plain text.
TEST_F(RunCommandTest, InterpreterGetsSlashCAndTheText) {
  std::string fake = dir_.file("fakecmd");
  // Prints one argument per line into a file named after the script; exit code 7 must come back
  // through runCommand unchanged.
  testing::writeWholeFile(fake, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit 7\n");
  chmod(fake.c_str(), 0755);
  setenv("COMSPEC", fake.c_str(), 1);
  EXPECT_EQ(runCommand("dir *.zip & echo $(id)"), 7);
  // Two lines mean two arguments. A shell reading the text would have replaced $(id) and split the
  // command at the ampersand.
  EXPECT_EQ(testing::readWholeFile(fake + ".args"), "/c\ndir *.zip & echo $(id)\n");
}

// Field 6 of /proc/self/stat is the session: a leader's is its own pid.
TEST_F(RunCommandTest, InterpreterReadsNulInASessionOfItsOwn) {
  std::string fake = dir_.file("fakecmd");
  // The set command splits the stat line at blanks, so $1 is the pid and $6 the session; a blank
  // in the script's name would shift the fields. The .sid file is written only when the two are
  // equal.
  testing::writeWholeFile(
      fake,
      "#!/bin/sh\nreadlink /proc/$$/fd/0 > \"$0.in\"\n"
      "set -- $(cat /proc/$$/stat)\n[ \"$6\" = \"$1\" ] && echo own > \"$0.sid\"\n");
  chmod(fake.c_str(), 0755);
  setenv("COMSPEC", fake.c_str(), 1);
  EXPECT_EQ(runCommand("x"), 0);
  EXPECT_EQ(testing::readWholeFile(fake + ".in"), "/dev/null\n");
  EXPECT_EQ(testing::readWholeFile(fake + ".sid"), "own\n");
}

// A COMSPEC that is set but leads nowhere is a failure; the suite's own cmd stands in only for an
// empty one.
TEST_F(RunCommandTest, MissingInterpreterGivesMinusOne) {
  setenv("COMSPEC", dir_.file("nothing-here").c_str(), 1);
  EXPECT_EQ(runCommand("dir"), -1);
}

}  // namespace
}  // namespace brv
