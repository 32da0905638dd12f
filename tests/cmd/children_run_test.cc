// Children of the interpreter on a real terminal: standard input from NUL
// unless redirected, and no controlling terminal, so none waits for a key.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cmd/cmd_tree.h"

namespace brv::testing {
namespace {

TEST(ChildrenRunTest, NoChildWaitsForAKey) {
  CmdTree tree;
  tree.writeFile("c/reader",
                 "#!/bin/sh\n"
                 "if read line; then echo \"got [$line]\"; "
                 "else echo \"input ended\"; fi\n"
                 "if (read key </dev/tty) 2>/dev/null; "
                 "then echo \"read the terminal\"; else echo \"no terminal\"; fi\n");
  std::filesystem::permissions(tree.path("c/reader"), std::filesystem::perms::owner_all);
  tree.writeFile("c/in.txt", "from a file\n");
  tree.writeFile("c/run.cmd", "@echo off\r\nC:\\reader\r\n");
  struct Case {
    const char* line;
    const char* shown;
  };
  const Case cases[] = {
      {".\\reader", "input ended\r\nno terminal\r\n"},
      {".\\reader <in.txt", "got [from a file]\r\nno terminal\r\n"},
      {"cmd /c .\\reader", "input ended\r\nno terminal\r\n"},
      {"cmd.exe /c C:\\run.cmd", "input ended\r\nno terminal\r\n"},
      {"cmd", ""},  // an interpreter reading its commands reads nothing
  };
  for (const Case& c : cases) {
    ToolRun run = tree.runOnTerminal("cmd", {"/c", c.line});
    EXPECT_EQ(run.code, 0) << c.line << " (-2: still waiting)\n" << run.out;
    EXPECT_EQ(run.out, c.shown) << c.line;
  }
}

}  // namespace
}  // namespace brv::testing
