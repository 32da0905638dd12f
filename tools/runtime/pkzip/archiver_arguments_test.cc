/*
 * Checks how the two command-line parsers fill a request and when withZipEnding adds its ending.
 * The zip test and the unzip test each reuse one request object for several parses, so their
 * expectations also require that a parse replaces what the one before it left behind.
 */
#include "tools/runtime/pkzip/archiver_arguments.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(ArchiverArgumentsTest, ZipCommandLinesOfTheArchiverTable) {
  ZipRequest request;
  std::string error;
  ASSERT_TRUE(parseZipArguments({"-u", "C:\\PTR\\dp57.zip", "mp57.ptr"}, &request, &error));
  EXPECT_EQ(request.action, ZipAction::update);
  EXPECT_EQ(request.archive, "C:\\PTR\\dp57.zip");
  EXPECT_EQ(request.files, std::vector<std::string>{"mp57.ptr"});
  // The q behind the z does not change the action, and a comment needs no file names.
  ASSERT_TRUE(parseZipArguments({"-zq", "X.ZIP"}, &request, &error));
  EXPECT_EQ(request.action, ZipAction::comment);
  // Without an option the action is add, although the request still held comment from the parse
  // before.
  ASSERT_TRUE(parseZipArguments({"N.REP", "N.MSG"}, &request, &error));
  EXPECT_EQ(request.action, ZipAction::add);
}

TEST(ArchiverArgumentsTest, BadZipCommandLines) {
  ZipRequest request;
  std::string error;
  EXPECT_FALSE(parseZipArguments({}, &request, &error));
  EXPECT_FALSE(parseZipArguments({"-u"}, &request, &error));
  // An update needs at least one file besides the archive, while line forms with -z refuse any
  // file.
  EXPECT_FALSE(parseZipArguments({"-u", "X.ZIP"}, &request, &error));
  EXPECT_FALSE(parseZipArguments({"-k", "X.ZIP", "a"}, &request, &error));
  EXPECT_EQ(error, "Unknown option -k");
  EXPECT_FALSE(parseZipArguments({"-z", "X.ZIP", "a"}, &request, &error));
}

TEST(ArchiverArgumentsTest, UnzipCommandLinesOfTheArchiverTable) {
  UnzipRequest request;
  std::string error;
  ASSERT_TRUE(parseUnzipArguments({"-o", "X.QWK", "MESSAGES.DAT"}, &request, &error));
  EXPECT_EQ(request.action, UnzipAction::extract);
  EXPECT_TRUE(request.overwrite);
  EXPECT_EQ(request.members, std::vector<std::string>{"MESSAGES.DAT"});
  ASSERT_TRUE(parseUnzipArguments({"-v", "X"}, &request, &error));
  EXPECT_EQ(request.action, UnzipAction::list);
  // The member of the first parse must be gone here.
  EXPECT_TRUE(request.members.empty());
  ASSERT_TRUE(parseUnzipArguments({"-t", "X"}, &request, &error));
  EXPECT_EQ(request.action, UnzipAction::test);
  EXPECT_FALSE(parseUnzipArguments({"-o"}, &request, &error));
  EXPECT_FALSE(parseUnzipArguments({"-d", "X"}, &request, &error));
}

TEST(ArchiverArgumentsTest, ZipEndingOnlyWhenTheNameHasNone) {
  EXPECT_EQ(withZipEnding("C:\\PTR\\dp57"), "C:\\PTR\\dp57.zip");
  EXPECT_EQ(withZipEnding("MYBBS.rep"), "MYBBS.rep");
  // The dot in the directory A.B is no ending; only the last component counts.
  EXPECT_EQ(withZipEnding("C:\\A.B\\x"), "C:\\A.B\\x.zip");
  EXPECT_EQ(withZipEnding("/srv/c/ptr/dp57"), "/srv/c/ptr/dp57.zip");
}

}  // namespace
}  // namespace brv
