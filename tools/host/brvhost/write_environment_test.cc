#include "tools/host/brvhost/write_environment.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(WriteEnvironment, DrivesThenShareMemAsShellExports) {
  HostDescription host;
  host.drives = {{1, 'C', "/srv/c"}, {2, 'F', "/srv/it's"}};
  host.shareMem = "/srv/shm";
  EXPECT_EQ(shellExports(hostEnvironment(host)),
            "export BRV_DRIVE_C='/srv/c'\n"
            "export BRV_DRIVE_F='/srv/it'\\''s'\n"
            "export BRV_SHAREMEM='/srv/shm'\n");
}

// Each value comes back as is from the file, for systemd and for a shell.
TEST(WriteEnvironment, EnvironmentFileQuotesWhatBothReadersTakeApart) {
  HostDescription host;
  host.drives = {{1, 'C', "/srv/c"}, {2, 'F', "/srv/a \"b\" \\c $d `e` it's"}};
  host.shareMem = "/srv/shm";
  std::string text, error;
  ASSERT_TRUE(environmentFile(hostEnvironment(host), &text, &error)) << error;
  EXPECT_EQ(text,
            "BRV_DRIVE_C=\"/srv/c\"\n"
            "BRV_DRIVE_F=\"/srv/a \\\"b\\\" \\\\c \\$d \\`e\\` it's\"\n"
            "BRV_SHAREMEM=\"/srv/shm\"\n");
}

TEST(WriteEnvironment, EnvironmentFileRefusesALineBreak) {
  std::string text, error;
  EXPECT_FALSE(environmentFile({{"BRV_DRIVE_C", "/srv/a\nB=x"}}, &text, &error));
  EXPECT_NE(error.find("BRV_DRIVE_C"), std::string::npos) << error;
}

}  // namespace
}  // namespace brv
