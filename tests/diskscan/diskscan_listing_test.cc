// The listing of a real directory tree, byte for byte.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "tests/diskscan/diskscan_fixture.h"

namespace brv::e2e {
namespace {

// The tests here check F.DIR against exact bytes, along with the summary and warnings in the
// console output. The first lets the real tree command walk files made for the purpose, with
// sparse files standing for discs' large ones. The others feed DISKSCAN chosen tree output through
// `fakeInterpreter`, which reaches line forms and lengths a real tree would seldom give. The
// directories named in that output must still exist under `drive` where their files are expected
// in the listing.
void makeSparse(const std::string& path, off_t size) {
  int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  // A failed ASSERT returns from this helper only; the calling test goes on and is marked as
  // failed.
  ASSERT_GE(fd, 0);
  // Growing the file by ftruncate gives it its size without writing data, so even 5 GiB takes next
  // to no disk space.
  ASSERT_EQ(ftruncate(fd, size), 0);
  close(fd);
}

TEST_F(DiskscanTest, ListsARealTreeByteForByte) {
  writeBytes(drive + "/README.TXT", "0123456789");
  writeBytes(drive + "/.hidden", "abc");
  writeBytes(drive + "/a b.txt", "abcd");
  writeBytes(drive + "/a_very_long_file_name.txt", "12345");
  makeSparse(drive + "/BIG.ISO", 1073741824);
  // 5 GiB is 5368709120 bytes, more than 32 bits hold; the listing shows the largest 32-bit value,
  // 4294967295, instead.
  makeSparse(drive + "/HUGE.ISO", 5LL << 30);
  makeDirectories(drive + "/SUB/DEEP");
  writeBytes(drive + "/SUB/INNER.DAT", "");
  writeBytes(drive + "/SUB/DEEP/X.1", "x");
  makeDirectories(drive + "/empty");
  makeDirectories(drive + "/my dir");
  writeBytes(drive + "/my dir/LOST.TXT", "left out with its directory");

  // The lower-case letter must give the same F.DIR and `F:` paths as an upper-case one.
  RunResult run = scan({"f"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Names are padded to 12 columns, then come a blank and the size, right-aligned in 9, so a usual
  // line is 22 characters long. Longer names and ten-digit sizes are written whole and push the
  // line wider. Directory names are put in upper case while file names keep theirs, and an empty
  // directory still gets its PATH line and number.
  EXPECT_EQ(readBytes(work + "/F.DIR"), std::string(kHeader) +
                                            "PATH[0]: F:\\  \r\n"
                                            ".hidden              3\r\n"
                                            "BIG.ISO      1073741824\r\n"
                                            "HUGE.ISO     4294967295\r\n"
                                            "README.TXT          10\r\n"
                                            "a_very_long_file_name.txt         5\r\n"
                                            "PATH[1]: F:\\SUB  \r\n"
                                            "INNER.DAT            0\r\n"
                                            "PATH[2]: F:\\SUB\\DEEP  \r\n"
                                            "X.1                  1\r\n"
                                            "PATH[3]: F:\\EMPTY  \r\n");
  // `rfind` with position 0 can match only at the start, so this asks that the output begins with
  // the banner.
  EXPECT_EQ(run.output.rfind("\r\nDISKSCAN version 1.00\r\n\r\n", 0), 0u);
  // The seven are five files in the root, INNER.DAT and X.1; `a b.txt` and LOST.TXT do not count.
  EXPECT_NE(run.output.find("\r\n* * * Summary: 7 files found\r\n"), std::string::npos)
      << run.output;
  // Each of these breaks the column layout: the first name has 25 characters, and both sizes have
  // ten digits.
  for (const char* name : {"\"a_very_long_file_name.txt\"", "\"BIG.ISO\"", "\"HUGE.ISO\""}) {
    EXPECT_NE(run.output.find(std::string("Warning: ") + name), std::string::npos) << name << "\n"
                                                                                   << run.output;
  }
  EXPECT_EQ(run.output.find("Warning: \"README.TXT\""), std::string::npos);
  // A blank would be taken out of the loader's name and path: both are
  // left out, the directory with what it holds.
  EXPECT_NE(run.output.find("\r\nF:\\a b.txt - name left out\r\n"), std::string::npos);
  EXPECT_NE(run.output.find("\r\nF:\\my dir - name left out\r\n"), std::string::npos);
  // MYDIR is what the directory's name would become with its blank taken out and its letters in
  // upper case.
  EXPECT_EQ(run.output.find("MYDIR"), std::string::npos) << run.output;
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(DiskscanTest, EmptyTreeOutputGivesTheHeaderAlone) {
  writeBytes(drive + "/README.TXT", "x");
  RunResult run = scan({"F"}, {fakeInterpreter("")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Without any tree line not even the root's PATH[0] is written, although the drive holds a file.
  EXPECT_EQ(readBytes(work + "/F.DIR"), kHeader);
  EXPECT_NE(run.output.find("* * * Summary: 0 files found\r\n"), std::string::npos);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(DiskscanTest, RootComesFirstWhateverTheFirstLineSays) {
  makeDirectories(drive + "/B");
  writeBytes(drive + "/B/IN.B", "bb");
  writeBytes(drive + "/ROOT.TXT", "r");
  // Both path lines count, the second despite its leading blanks, lower case and blank before the
  // colon, while `noise` is passed over. The root is put in ahead of them, and a directory named
  // twice is listed twice, each time under a new number.
  RunResult run = scan({"F"}, {fakeInterpreter("Path: \\B\r\nnoise\r\n  path : \\b\r\n")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readBytes(work + "/F.DIR"), std::string(kHeader) +
                                            "PATH[0]: F:\\  \r\nROOT.TXT             1\r\n"
                                            "PATH[1]: F:\\B  \r\nIN.B                 2\r\n"
                                            "PATH[2]: F:\\B  \r\nIN.B                 2\r\n");
}

TEST_F(DiskscanTest, TreeLineLongerThanTheReaderTakesIsSkipped) {
  makeDirectories(drive + "/B");
  // With its 7 characters of `Path: \` this line is 257 long before its line end. All of it must
  // be dropped, since a remainder taken as a new line could hide the `\B` that follows.
  std::string longLine = "Path: \\" + std::string(250, 'L');
  RunResult run = scan({"F"}, {fakeInterpreter(longLine + "\r\nPath: \\B\r\n")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readBytes(work + "/F.DIR"),
            std::string(kHeader) + "PATH[0]: F:\\  \r\nPATH[1]: F:\\B  \r\n");
  EXPECT_NE(run.output.find("Warning: a tree line longer than 200 characters was "
                            "skipped\r\n"),
            std::string::npos)
      << run.output;
}

// The reader takes 200 bytes a call: a line that ends exactly there, its
// line end included, is a whole line, and the line after it is read too.
TEST_F(DiskscanTest, TreeLineFillingTheReaderExactlyIsAWholeLine) {
  // 7 characters of `Path: \`, 191 of name and 2 of line end make exactly 200.
  std::string longName(191, 'd');
  makeDirectories(drive + "/B");
  // The directory really exists, so its absence from the listing comes from the length of its name
  // alone.
  makeDirectories(drive + "/" + longName);
  std::string rootAndB = std::string(kHeader) +
                         "PATH[0]: F:\\  \r\n"
                         "PATH[1]: F:\\B  \r\n";
  // The line lengths are 198 + 2, 199 + 1 and 398 + 2: one full call, one full call with a bare
  // newline, and two full calls. In the fourth case the tree line fits in 200 bytes, but its
  // statement `PATH[1]: F:\`, the name, two blanks and the line end would take 207. The left-out
  // directory uses up no number, so B is PATH[1] in all four.
  struct Case {
    std::string treeOutput;
    std::string listing;
  } cases[] = {
      {std::string(198, 'N') + "\r\nPath: \\B\r\n", rootAndB},
      {std::string(199, 'N') + "\nPath: \\B\r\n", rootAndB},
      {std::string(398, 'N') + "\r\nPath: \\B\r\n", rootAndB},
      // A whole tree line, whose path statement the loader's reader would
      // split: that directory is left out, the line after it still read.
      {"Path: \\" + longName + "\r\nPath: \\B\r\n", rootAndB},
  };
  for (const Case& c : cases) {
    RunResult run = scan({"F"}, {fakeInterpreter(c.treeOutput)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readBytes(work + "/F.DIR"), c.listing) << c.treeOutput.size();
  }
  // The loop keeps no output, so the fourth case runs again to check its message, which shows the
  // name in upper case.
  RunResult run = scan({"F"}, {fakeInterpreter(cases[3].treeOutput)});
  EXPECT_NE(run.output.find("F:\\" + std::string(191, 'D') + " - name left out\r\n"),
            std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace brv::e2e
