// Stops that need a second process or another user: a message file whose
// next block another process holds locked, and a QWK.MAP that cannot be
// opened for writing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/reppost/last_block_lock.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

TEST(FatalReads, LockedMessageFileStopsWithCodeOne) {
  ReppostTree tree;
  addStandardHost(&tree);
  // Four messages to base A: each waits for a new second for its name,
  // so the lock is in place long before the last block is read.
  std::vector<QwkMessage> messages(4);
  for (size_t i = 0; i < messages.size(); ++i) messages[i].lines = {"Message " + std::to_string(i)};
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages));
  pid_t holder = fork();
  if (holder == 0) lockLastBlockWhenItAppears(tree.path("BRV/PKT"));
  RunResult run = tree.runFor(1);
  kill(holder, SIGTERM);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Error 33 reading record 8 from response file"), std::string::npos)
      << run.output;
  EXPECT_EQ(tree.messages().size(), 3u);              // stored messages stay
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 0);  // the caller record is not written
  EXPECT_NE(run.output.find("Error - the run stopped after 3 messages; the packet is kept as"
                            " \"C:\\BRV\\PKT\\ID1.REP\" and the run log as"
                            " \"C:\\BRV\\PKT\\ID1.LOG\""),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_TRUE(tree.packetDirHas("ID1.REP"));
  EXPECT_TRUE(tree.packetDirHas("ID1.LOG"));
}

TEST(FatalReads, QwkMapThatCannotBeOpenedStopsWithCodeOne) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/QWK.MAP", "BBSID: MYBBS\r\n1=2\r\n");
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  RunResult run = tree.runUnprivileged({tree.systemArgument(), "1"}, {"BRV/SES/QWK.MAP"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Error 5 opening map file \"C:\\BRV\\SES\\QWK.MAP\""),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(tree.messages().empty());
}

}  // namespace
}  // namespace brv::testing
