// DISKSCAN runs: drive F is a directory of a temporary tree, the program
// runs in a separate work directory where its listing lands.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/listdisk_support/e2e_support.h"

namespace brv::testing {

// The seven header lines of a listing of drive F.
inline constexpr char kHeader[] =
    "#NAME: 1-12\r\n#SIZE: 14-22\r\n#CDROM: F\r\n#INIT: \r\n#BASE: \r\n"
    "#AREA: \r\n#DESC: \r\n";

class DiskscanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeDirectories(drive);
    makeDirectories(work);
  }

  RunResult scan(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
    env.push_back("BRV_DRIVE_F=" + drive);
    return runProgram("diskscan", args, work, env);
  }

  // A command interpreter that writes `treeOutput` where the tree command's
  // output is redirected to, instead of running the tree command.
  std::string fakeInterpreter(const std::string& treeOutput) {
    std::string output = tree.path("tree-output");
    writeBytes(output, treeOutput);
    std::string script = tree.path("fake-cmd");
    writeBytes(script, "#!/bin/sh\ncp '" + output + "' \"${2#*>}\"\n");
    chmodExecutable(script);
    return "COMSPEC=" + script;
  }

  // Temporary tree files DISKSCAN left in the work directory.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work)) {
      std::string name = entry.path().filename().string();
      if (name.size() == 12 && name[0] == '$') names.push_back(name);
    }
    return names;
  }
  static void chmodExecutable(const std::string& path) { chmod(path.c_str(), 0755); }

  TempTree tree;
  std::string drive = tree.path("cdrom");
  std::string work = tree.path("work");
};

}  // namespace brv::testing
