/*
 * Runs the address functions over small tables of fields and expected parts; the loops print the
 * field when a row fails. Special recipients are tested through splitName, so those cases also
 * depend on its trimming and upper-casing.
 */
#include "reppost/qwk_address.h"

#include <gtest/gtest.h>

#include <utility>

namespace brv {
namespace {

TEST(QwkAddress, Kinds) {
  // Padded with blanks, as the fields stand in a header; the kind must not depend on the padding.
  EXPECT_EQ(addressKind("/12xyz                   "), AddressKind::userId);
  EXPECT_EQ(addressKind("$1996123456/7            "), AddressKind::remote);
  EXPECT_EQ(addressKind("/abc                     "), AddressKind::name);
  EXPECT_EQ(addressKind("JOHN Q PUBLIC            "), AddressKind::name);
  EXPECT_EQ(addressUserId("/12xyz"), 12);
  EXPECT_EQ(addressUserId("/0"), 0);
}

TEST(QwkAddress, RemoteSenders) {
  struct Case {
    const char* field;
    bool given, systemGiven;
    uint32_t system;
    int32_t user;
  };
  // The rows show that the parts fail separately: a system number that is too low still leaves
  // user 7, and letters for a system still leave user 12. Without a slash nothing is given, not
  // even the valid number.
  const Case cases[] = {
      {"$1996123456/7", true, true, 1996123456, 7},
      {"$1985000000/7", true, false, 0, 7},
      {"$1996123456", false, false, 0, 0},
      {"$abc/12x", true, false, 0, 12},
  };
  for (const Case& c : cases) {
    RemoteAddress a = parseRemoteSender(c.field);
    EXPECT_EQ(a.given, c.given) << c.field;
    EXPECT_EQ(a.systemGiven, c.systemGiven) << c.field;
    // Without a given system the number has no meaning, so it is not compared.
    if (c.systemGiven) {
      EXPECT_EQ(a.system, c.system) << c.field;
    }
    EXPECT_EQ(a.user, c.user) << c.field;
  }
}

TEST(QwkAddress, RemoteRecipients) {
  struct Case {
    const char* field;
    bool systemGiven;
    uint32_t system;
    int32_t user;
  };
  // The lower-case row passes only because both parts are upper-cased first. In the last row 12 is
  // too low to be a system, while ALLISON begins with ALL and so gives -1.
  const Case cases[] = {
      {"$BROADCAST/ALL", true, kEverySystem, -1},
      {"$broadcast/sysop", true, kEverySystem, 0},
      {"$1997000001/EVERYONE", true, 1997000001, -1},
      {"$1997000001/ANYONE", true, 1997000001, -1},
      {"$1997000001/POSTMASTER", true, 1997000001, 0},
      {"$1997000001/42", true, 1997000001, 42},
      {"$12/ALLISON", false, 0, -1},
  };
  for (const Case& c : cases) {
    RemoteAddress a = parseRemoteRecipient(c.field);
    // Each row has a slash, so the address counts as given even where the system part is refused.
    EXPECT_TRUE(a.given) << c.field;
    EXPECT_EQ(a.systemGiven, c.systemGiven) << c.field;
    if (c.systemGiven) {
      EXPECT_EQ(a.system, c.system) << c.field;
    }
    EXPECT_EQ(a.user, c.user) << c.field;
  }
}

TEST(QwkAddress, Names) {
  struct Case {
    const char* field;
    const char *first, *middle, *last, *single;
  };
  // Two words leave the middle name empty, a fourth word joins the last name, and a lone word goes
  // to single with the three parts empty.
  const Case cases[] = {
      {"  john   q  public   ", "JOHN", "Q", "PUBLIC", ""},
      {"Ann Lee", "ANN", "", "LEE", ""},
      {"A B C D", "A", "B", "C D", ""},
      {"sysop", "", "", "", "SYSOP"},
      {"   ", "", "", "", ""},
  };
  for (const Case& c : cases) {
    PersonName n = splitName(c.field);
    EXPECT_EQ(n.first, c.first) << c.field;
    EXPECT_EQ(n.middle, c.middle) << c.field;
    EXPECT_EQ(n.last, c.last) << c.field;
    EXPECT_EQ(n.single, c.single) << c.field;
  }
}

TEST(QwkAddress, SpecialRecipients) {
  EXPECT_EQ(specialRecipient(splitName("ALL")), SpecialRecipient::everybody);
  // The trailing blank must be gone before the words are compared.
  EXPECT_EQ(specialRecipient(splitName("anyone ")), SpecialRecipient::everybody);
  EXPECT_EQ(specialRecipient(splitName("Everyone")), SpecialRecipient::everybody);
  EXPECT_EQ(specialRecipient(splitName("SYSOP")), SpecialRecipient::sysop);
  EXPECT_EQ(specialRecipient(splitName("postmaster")), SpecialRecipient::sysop);
  EXPECT_EQ(specialRecipient(splitName("SYSOP JONES")), SpecialRecipient::none);
  EXPECT_EQ(trimmedField("  Joe  Bloggs  "), "Joe  Bloggs");
}

TEST(QwkAddress, TrimsKeepAFieldOfBlanksOnly) {
  // Blank and empty fields come back unchanged; only the one with a letter is trimmed.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(25, ' '), std::string(25, ' ')}, {" ", " "}, {"", ""}, {" a ", "a"}};
  for (const auto& [field, trimmed] : cases) {
    EXPECT_EQ(trimmedField(field), trimmed) << "[" << field << "]";
  }
  EXPECT_EQ(normalisedName("  the   Sysop "), "THE SYSOP");
  // Blanks only give an empty text here, where trimmedField would keep them.
  EXPECT_EQ(normalisedName("     "), "");
}

TEST(QwkAddress, UserIdDigitsAsWritten) {
  // Two of these numbers do not fit 32 bits. Cut to that width, 4294967353 would become 57,
  // another user's number, which is why the digits are kept as text.
  const std::pair<const char*, const char*> cases[] = {{"/99999999999", "99999999999"},
                                                       {"/12xyz", "12"},
                                                       {"/007 ", "007"},
                                                       {"/4294967353", "4294967353"}};
  for (const auto& [field, digits] : cases) EXPECT_EQ(addressDigits(field), digits) << field;
}

}  // namespace
}  // namespace brv
