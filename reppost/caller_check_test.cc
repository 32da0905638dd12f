#include "reppost/caller_check.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(CallerCheck, OwnershipComparesTheByteModulo256) {
  struct Case {
    uint32_t callerId;
    int8_t userNumber;
    uint32_t userCount, bytesRead;
    bool owns;
  };
  const Case cases[] = {
      {5, 5, 10, 1484, true},
      {200, static_cast<int8_t>(200), 300, 1484, true},  // the byte read unsigned
      {300, 44, 301, 1484, true},
      {300, 45, 301, 1484, false},
      {10, 10, 10, 1484, false},  // not below the user count
      {5, 5, 10, 100, false},     // a record read short
  };
  for (const Case& c : cases) {
    UserRecord record;
    record.userNumber = c.userNumber;
    EXPECT_EQ(ownsRecord(c.callerId, c.userCount, c.bytesRead, record), c.owns) << c.callerId;
  }
}

}  // namespace
}  // namespace brv
