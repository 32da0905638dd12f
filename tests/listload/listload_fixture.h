// A small host for LISTLOAD runs: drive C with a session directory, a
// SystemRecord, and filebase.brv with base 1 (own data file), base 2 (empty
// data file path) and base 3 (inactive).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/listdisk_support/e2e_support.h"

namespace brv::testing {

inline constexpr char kInit[] = "C:\\BREVANT\\PGM_DIR\\BRVSINIT.1";

// "#NAME: 1-12" / "#SIZE: 14-22" line of a file, as DISKSCAN writes it.
inline std::string fileLine(const std::string& name, unsigned size, const std::string& rest = "") {
  char line[80];
  std::snprintf(line, sizeof line, "%-12s %9u", name.c_str(), size);
  return line + rest + "\r\n";
}

class ListloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeDirectories(ses);
    makeDirectories(drive + "/BREVANT/PGM_DIR");
    makeDirectories(drive + "/BREVANT/FB1");
    makeDirectories(work);
    writeSystemRecord(drive + "/BREVANT/PGM_DIR/BRVSINIT.1", "C:\\BREVANT\\SES_DIR");
    writeFileBase(ses + "/filebase.brv", {fileBase(true, "C:\\BREVANT\\FB1\\FILES.DAT"),
                                          fileBase(true, "   "), fileBase(false, "C:\\X.DAT")});
  }

  static std::string header(const std::string& base = "0", const std::string& cdrom = "") {
    return std::string("#INIT: ") + kInit + "\r\n#BASE: " + base +
           "\r\n#AREA: c\r\n#NAME: 1-12\r\n#SIZE: 14-22\r\n"
           "#DESC: From the test\r\n#CDROM: " +
           cdrom + "\r\n";
  }

  RunResult load(const std::string& listing, const std::vector<std::string>& extraEnv = {}) {
    writeBytes(work + "/LIST.TXT", listing);
    std::vector<std::string> env = environment();
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return runProgram("listload", {"LIST.TXT"}, work, env);
  }

  std::vector<std::string> environment() const { return {"BRV_DRIVE_C=" + drive, "TZ=UTC"}; }

  std::vector<FileRecord> baseZero() const { return readFileRecords(ses + "/FILE.DAT"); }

  TempTree tree;
  std::string drive = tree.path("c");
  std::string ses = drive + "/BREVANT/SES_DIR";
  std::string work = tree.path("work");
};

}  // namespace brv::testing
