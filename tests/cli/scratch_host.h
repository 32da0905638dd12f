// A host tree for the command-line tests, laid out by brvhost from a
// description in a fresh scratch root (drive C: is <root>/c, the live
// segments in <root>/shm), and runs of the suite's programs on it.
#pragma once

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {

// The node, its directories, the sysop and one caller, and message group 0:
// the start of every scratch host's description.
inline constexpr char kScratchSystem[] = R"(drive C c
sharemem shm
system node=1 serial=1996123456 qwkid=TESTBBS datestyle=U
system pgm_dir=C:\BRV ses_dir=C:\BRV\SES arc_dir=C:\BRV\ARC txt_dir=C:\BRV\TXT
system pkt_dir=C:\BRV\PKT ptr_dir=C:\BRV\PTR area_a=C:\DL\A
user 0 first=SYSOP last=OPERATOR type=S
user 1 first=JOHN last=PUBLIC type=U
msggroup 0 bases=AB
)";

// QWK.MAP: conference 1 to group 0 base A, conference 9 to group 3, which
// does not exist.
inline constexpr char kScratchQwkMap[] = R"(qwkmap <<END
BBSID: TESTBBS 0:A
1=0:A
9=3:A
END
)";

class ScratchHost {
 public:
  // Lays out `description` (written to <root>/host.txt); laid() says
  // whether brvhost took it, errors() what it said otherwise.
  explicit ScratchHost(const std::string& description,
                       const std::vector<std::string>& settings = {}) {
    writeWholeFile(root() + "/host.txt", description);
    std::vector<std::string> all = {"BRV_DRIVE_C=" + root() + "/c",
                                    "BRV_SHAREMEM=" + root() + "/shm", "TZ=UTC"};
    all.insert(all.end(), settings.begin(), settings.end());
    env_ = environmentWith(all, {"BRV_DRIVE_Q", "BRV_NOSCREEN"});
    laidOut_ = run("brvhost", {"--root", root(), root() + "/host.txt"});
  }
  bool laid() const { return laidOut_.exitCode == 0; }
  std::string errors() const { return laidOut_.output + laidOut_.errors; }

  const std::string& root() const { return scratch_.path(); }
  // The Linux path of `below` ("BRV/SES/USER.DAT") on drive C:.
  std::string onC(const std::string& below) const { return root() + "/c/" + below; }

  // Runs `program` of the build in <root>/<cwd> with `input` as standard
  // input and `settings` ("NAME=value") in the tree's environment.
  SplitRunResult run(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input = "", const std::string& cwd = "",
                     const std::vector<std::string>& settings = {}) const {
    std::vector<std::string> argv = {programPath(program)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = env_;
    for (const std::string& setting : settings) {
      std::string name = setting.substr(0, setting.find('=') + 1);
      std::erase_if(env, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
      env.push_back(setting);
    }
    return runSplit(argv, root() + "/" + cwd, env, input);
  }

 private:
  ScratchDir scratch_;
  std::vector<std::string> env_;
  SplitRunResult laidOut_;
};

}  // namespace brv::testing
