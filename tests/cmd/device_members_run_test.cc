// Members named like devices, run in a private mount namespace with a
// scratch /dev (never against the machine's own devices): no device node is
// created, replaced or removed, and the plain members still come out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "support/scratch_devices.h"
#include "support/whole_files.h"
#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/stored_zip.h"

namespace brv::testing {
namespace {

bool isCharacterDevice(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

TEST(DeviceMembersRunTest, DeviceNamesAreRefusedAndNoDeviceNodeIsTouched) {
  CmdTree tree;
  tree.makeDirectory("c/pkt");
  tree.writeFile("c/DEVICES.ZIP", storedZip({{"NUL", "n"},
                                             {"con", "c"},
                                             {"Con.txt", "c"},
                                             {"LPT1.TXT", "l"},
                                             {"aux", "a"},
                                             {"COM1", "1"},
                                             {"clock$", "k"},
                                             {"sub/nul.dat", "d"},
                                             {"good.txt", "good"}}));
  tree.writeFile("c/DEVNODES.ZIP", storedZip({{"null", "x"},
                                              {"zero", "x"},
                                              {"tty", "x"},
                                              {"stdout", "x"},
                                              {"NUL", "x"},
                                              {"new.txt", "n"}}));
  // pkunzip2 unpacks one archive in the packet directory and one in the
  // scratch /dev itself.
  std::string dev = tree.path("dev");
  testing::makeScratchDevices(dev);
  const std::string devices = testing::deviceListing(dev);
  std::string pkunzip2 = binDirectory() + "/pkunzip2";
  testing::RunResult packet = testing::runWithScratchDevices(
      dev, {pkunzip2, "-o", tree.path("c/DEVICES.ZIP")}, tree.path("c/pkt"), tree.environment());
  testing::RunResult nodes = testing::runWithScratchDevices(
      dev, {pkunzip2, "-o", tree.path("c/DEVNODES.ZIP")}, "/dev", tree.environment());
  EXPECT_EQ(packet.exitCode, 1) << packet.output;
  EXPECT_EQ(nodes.exitCode, 1) << nodes.output;
  for (const char* node : {"null", "zero", "tty"})
    EXPECT_TRUE(isCharacterDevice((dev + "/" + node).c_str())) << node;
  EXPECT_EQ(testing::readWholeFile(dev + "/new.txt"), "n");
  unlink((dev + "/new.txt").c_str());
  // Every node and link as it was (stdout -> /proc/self/fd/1 among them).
  EXPECT_EQ(testing::deviceListing(dev), devices);
  EXPECT_EQ(tree.list("c/pkt"), (std::vector<std::string>{"good.txt"}));
  std::string errors = packet.output + nodes.output;
  for (const char* name :
       {"NUL", "con", "Con.txt", "LPT1.TXT", "aux", "COM1", "clock$", "sub/nul.dat"})
    EXPECT_NE(errors.find(std::string("refused ") + name + ": it is a device name"),
              std::string::npos)
        << name << "\n"
        << errors;
  for (const char* name : {"null", "zero", "tty", "stdout"})
    EXPECT_NE(
        errors.find(std::string("refused ") + name + ": " + name + " here is not a regular file"),
        std::string::npos)
        << name << "\n"
        << errors;
  EXPECT_TRUE(isCharacterDevice("/dev/null"));
  EXPECT_TRUE(isCharacterDevice("/dev/zero"));
}

}  // namespace
}  // namespace brv::testing
