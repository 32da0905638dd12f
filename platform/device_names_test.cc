/*
 * Runs isDeviceName over names that must count as devices and over lookalikes that must not.
 */
#include "platform/device_names.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(DeviceNames, EveryDeviceInAnyCaseWithOrWithoutAnEnding) {
  for (const char* name :
       {"NUL", "nul", "Con", "AUX", "prn", "COM1", "com9", "LPT1", "lpt9.txt", "CLOCK$", "NUL.DAT",
        "C:\\BBS\\con", "sub/AUX.ZIP", "C:nul", "NUL ", "con.tar.gz"})
    EXPECT_TRUE(isDeviceName(name)) << name;
}

// In "NUL\FILE.TXT" the device name is only a directory, and the last component decides. "COM10"
// is one character too long.
TEST(DeviceNames, OrdinaryNamesThatOnlyLookAlike) {
  for (const char* name : {"", "NULL", "CONS", "COM0", "COM10", "LPT", "LPT0", "AUXFILE.TXT",
                           "NUL\\FILE.TXT", "XCON", "CLOCK", "COM1X.ZIP", ".NUL"})
    EXPECT_FALSE(isDeviceName(name)) << name;
}

}  // namespace
}  // namespace brv
