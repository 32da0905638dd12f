/*
 * Checks lookups by serial number and the walk over the lines of ANCHOR.BRV. Each test makes its
 * SessionDir first, because that turns a temporary directory into the current one, where the list
 * finds its file by bare name. A list that found no file stays unavailable, so the other tests
 * write the file before they build the list.
 */
#include "arealink/remote_systems.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/session_dir.h"

namespace brv {
namespace {

using testing::SessionDir;

// The number in parentheses counts only directly after the ten digits: "1990000002 (5)" and
// "19900000031(7)" both give 0. The first of two entries wins, so 1990000001 gives 12, not 99.
const char kAnchor[] =
    "Remote systems\r\n"
    "\r\n"
    "  1990000001(12)   Hub  one:  Hub;   the   echoes  \r\n"
    "1990000002 (5) Spaced: no default\r\n"
    "19900000031(7) Longer number: first ten digits match\r\n"
    "1990000004(300) Big default; semicolon only\r\n"
    "1990000005(0) Zero default: colon only\r\n"
    "1990000006(\t8)\tTabbed: Tab; entry\r\n"
    "1990000007)x(9 Odd: parentheses\n"
    "1990000001(99) Second entry of one serial: ignored\r\n";

struct LookupCase {
  uint32_t serial;
  int16_t defaultBase;
  const char* description;
  const char* listingLine;
};

TEST(RemoteSystemList, LookupsTable) {
  SessionDir dir;
  dir.write("ANCHOR.BRV", kAnchor);
  RemoteSystemList list;
  ASSERT_TRUE(list.available());
  // Where a colon and a semicolon both occur, the description starts after the semicolon, with
  // runs of blanks reduced to one. Listing lines lose the parenthesized number but keep the blanks
  // on both sides of it, hence the two in "1990000002  Spaced".
  const LookupCase cases[] = {
      {1990000001u, 12, " the echoes", "1990000001 Hub one: Hub; the echoes"},
      {1990000002u, 0, " no default", "1990000002  Spaced: no default"},
      {1990000003u, 0, " first ten digits match",
       "19900000031 Longer number: first ten digits match"},
      {1990000004u, 300, " semicolon only", "1990000004 Big default; semicolon only"},
      {1990000005u, 0, " colon only", "1990000005 Zero default: colon only"},
      {1990000006u, 8, " entry", "1990000006 Tabbed: Tab; entry"},
      {1990000007u, 0, " parentheses", "1990000007)x(9 Odd: parentheses"},
      {1990000008u, 0, "", "1990000008  ;  *** No Matching Entry in ANCHOR.BRV file ***"},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(list.defaultBase(c.serial), c.defaultBase) << c.serial;
    EXPECT_EQ(list.description(c.serial), c.description) << c.serial;
    EXPECT_EQ(list.listingLine(c.serial), c.listingLine) << c.serial;
  }
}

TEST(RemoteSystemList, MissingListGivesEmptyResults) {
  SessionDir dir;
  RemoteSystemList list;
  EXPECT_FALSE(list.available());
  EXPECT_EQ(list.defaultBase(1990000001u), 0);
  EXPECT_EQ(list.description(1990000001u), "");
  EXPECT_EQ(list.listingLine(1990000001u),
            "1990000001  ;  *** No Matching Entry in ANCHOR.BRV file ***");
  dir.write("ANCHOR.BRV", kAnchor);  // decided once per run
  EXPECT_FALSE(list.available());
}

std::vector<std::string> linesOf(RemoteSystemList& list) {
  std::vector<std::string> lines;
  // Returning true asks for the next line; each line is copied into a string, so the pointer is
  // not kept.
  list.forEachLine([&](const char* line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

TEST(RemoteSystemList, LinesAsReadWithoutEmptyOnes) {
  SessionDir dir;
  dir.write("ANCHOR.BRV", "Head\r\n\r\n  two  blanks\r\n\n\tlast");
  RemoteSystemList list;
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"Head", "  two  blanks", " last"}));
}

TEST(RemoteSystemList, CtrlZEndsTheList) {
  SessionDir dir;
  // The literal is split after \x1a because a hex escape would swallow the digits that follow.
  dir.write("ANCHOR.BRV",
            "1990000001(3) A\r\nB\x1a"
            "1990000002(4) C\r\n");
  RemoteSystemList list;
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"1990000001(3) A", "B"}));
  EXPECT_EQ(list.defaultBase(1990000002u), 0);
  EXPECT_EQ(list.defaultBase(1990000001u), 3);  // the list is read again
}

TEST(RemoteSystemList, LongLineIsCutAndItsTailSkipped) {
  SessionDir dir;
  std::string tail = "1990000002(4) looks like an entry";
  std::string longLine = "1990000001(3)\t" + std::string(100, 'x') + tail;
  dir.write("ANCHOR.BRV", longLine + "\r\nnext\r\n");
  RemoteSystemList list;
  std::vector<std::string> lines = linesOf(list);
  ASSERT_EQ(lines.size(), 2u);
  // The tab becomes a blank, so 14 characters and 87 x's make 101; the other 46 must not come back
  // as a line.
  EXPECT_EQ(lines[0], "1990000001(3) " + std::string(87, 'x'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(list.defaultBase(1990000002u), 0);
  EXPECT_EQ(list.defaultBase(1990000001u), 3);
}

}  // namespace
}  // namespace brv
