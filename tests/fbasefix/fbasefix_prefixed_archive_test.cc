// Uploads of the host's era are often self-extractors renamed, or archives
// behind a stub: option z takes their file_id.diz as from any archive (the
// stand-in reads past the stub and warns with exit code 1).
#include <gtest/gtest.h>

#include "tests/fbasefix/fbasefix_tree.h"
#include "tests/fbasefix/sample_bases.h"

namespace brv::testing {
namespace {

TEST(FbasefixPrefixedArchive, TheDescriptionOfAnArchiveBehindAStubIsTaken) {
  FbasefixTree tree;
  tree.writeZip(tree.c("FILES/A/PLAIN.ZIP"), {{"FILE_ID.DIZ", kDizText}});
  std::string stub = "MZ a self-extractor's stub\r\n";
  stub += std::string(200, '\0');
  tree.writeFile(tree.c("FILES/A/SFX.ZIP"), stub + readWholeFile(tree.c("FILES/A/PLAIN.ZIP")));
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {FbasefixTree::record("SFX.ZIP", 'A')});
  ProgramRun run = tree.fbasefix("-z");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{"C:\\FILES\\A\\SFX.ZIP contains unused file_id.diz"})
      << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/TXT/L/SFX.ZIP")), kDizText);
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[0].hasLongDesc, 1u);
}

}  // namespace
}  // namespace brv::testing
