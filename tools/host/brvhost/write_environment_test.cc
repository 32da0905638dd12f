/*
 * Checks that drives keep their order ahead of the shared memory directory and that a quote in a
 * path is escaped.
 */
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

}  // namespace
}  // namespace brv
