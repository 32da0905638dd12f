// Members named like devices, run in a private mount namespace with a
// scratch /dev (never against the machine's own devices): no device node is
// created, replaced or removed, and the plain members still come out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_names.h"
#include "tests/cmd/host_tree.h"
#include "tests/cmd/stored_zip.h"

namespace brv::test {
namespace {

// $1 the packet directory, $2 pkunzip2, $3 an archive of device names,
// $4 an archive of /dev's own names, unpacked in the scratch /dev itself.
const char kScript[] = R"sh(
mount -t tmpfs -o mode=755 brvdev /dev || exit 99
mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/zero c 1 5 &&
  mknod -m 666 /dev/tty c 5 0 && ln -s /proc/self/fd/1 /dev/stdout || exit 98
cd "$1" && "$2" -o "$3" >/dev/null 2>errors.txt; echo "packet $?"
cd /dev && "$2" -o "$4" >/dev/null 2>>"$1/errors.txt"; echo "dev $?"
stat -c '%n %F' /dev/null /dev/zero /dev/tty
echo "stdout -> $(readlink /dev/stdout)"
ls /dev | tr '\n' ' '
)sh";

bool isCharacterDevice(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

TEST(DeviceMembersRunTest, DeviceNamesAreRefusedAndNoDeviceNodeIsTouched) {
  HostTree tree;
  tree.makeDirectory("c/pkt");
  tree.writeFile("c/DEVICES.ZIP",
                 storedZip({{"NUL", "n"}, {"con", "c"}, {"Con.txt", "c"},
                            {"LPT1.TXT", "l"}, {"aux", "a"}, {"COM1", "1"},
                            {"clock$", "k"}, {"sub/nul.dat", "d"},
                            {"good.txt", "good"}}));
  tree.writeFile("c/DEVNODES.ZIP",
                 storedZip({{"null", "x"}, {"zero", "x"}, {"tty", "x"},
                            {"stdout", "x"}, {"NUL", "x"}, {"new.txt", "n"}}));
  ToolRun run = tree.runSystem(
      "unshare", {"-m", "--propagation", "private", "sh", "-c", kScript, "sh",
                  tree.path("c/pkt"), binDirectory() + "/pkunzip2",
                  tree.path("c/DEVICES.ZIP"), tree.path("c/DEVNODES.ZIP")});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(run.out,
            "packet 1\n"
            "dev 1\n"
            "/dev/null character special file\n"
            "/dev/zero character special file\n"
            "/dev/tty character special file\n"
            "stdout -> /proc/self/fd/1\n"
            "new.txt null stdout tty zero ")
      << tree.readFile("c/pkt/errors.txt");
  EXPECT_EQ(tree.list("c/pkt"), (std::vector<std::string>{"errors.txt", "good.txt"}));
  std::string errors = tree.readFile("c/pkt/errors.txt");
  for (const char* name : {"NUL", "con", "Con.txt", "LPT1.TXT", "aux", "COM1",
                           "clock$", "sub/nul.dat"})
    EXPECT_NE(errors.find(std::string("refused ") + name + ": it is a device name"),
              std::string::npos)
        << name << "\n" << errors;
  for (const char* name : {"null", "zero", "tty", "stdout"})
    EXPECT_NE(errors.find(std::string("refused ") + name + ": " + name +
                          " here is not a regular file"),
              std::string::npos)
        << name << "\n" << errors;
  EXPECT_TRUE(isCharacterDevice("/dev/null"));
  EXPECT_TRUE(isCharacterDevice("/dev/zero"));
}

}  // namespace
}  // namespace brv::test
