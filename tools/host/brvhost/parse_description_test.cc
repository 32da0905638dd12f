/*
 * Runs short descriptions through parseHostDescription and compares the resulting records, or the
 * error line and message, with expected values. The success tests go through parsed(), which
 * supplies a system line where the text does not start with one. The error table calls the parser
 * directly, so its texts stand exactly as written.
 */
#include "tools/host/brvhost/parse_description.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// A system line is added at the end, where it shifts no line number.
HostDescription parsed(const std::string& text) {
  HostDescription host;
  DescriptionError error;
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test. A text that begins with "user" gets the extra line.
  std::string whole = text.rfind("system", 0) == 0 ? text : text + "system pgm_dir=C:\\P\n";
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
  // failure the test goes on with whatever was filled in.
  EXPECT_TRUE(parseHostDescription(whole, &host, &error)) << error.line << ": " << error.message;
  return host;
}

// Three system lines must end up in one record, with later lines adding options and not resetting
// earlier ones.
TEST(ParseDescription, SystemLinesAddUp) {
  HostDescription host = parsed(
      "system node=2 serial=1996123456 qwkid=MYBBS scramble=yes\n"
      "system pgm_dir=C:\\BBS ses_dir=C:\\BBS\\SES dir7=C:\\SEVEN area_C=C:\\DL\\C\n"
      "system longdesc=D outside_id=7 systembyte=0x2a datestyle=e\n");
  ASSERT_TRUE(host.hasSystem);
  const SystemRecord& s = host.system;
  // None of the three lines sets this, so it pins a default.
  EXPECT_EQ(s.versionText, "9.00D2");
  EXPECT_EQ(s.nodeNumber, 2);
  EXPECT_EQ(s.serialNumber, 1996123456u);
  EXPECT_EQ(s.qwkBbsId, "MYBBS");
  EXPECT_EQ(s.scrambleMessageText, 1);
  EXPECT_EQ(s.pgm_dir(), "C:\\BBS");
  EXPECT_EQ(s.ses_dir(), "C:\\BBS\\SES");
  // The digit in dir7 is the index itself, while the letter in area_C counts from A, giving
  // area_dir[2].
  EXPECT_EQ(s.directories[7], "C:\\SEVEN");
  EXPECT_EQ(s.area_dir[2], "C:\\DL\\C");
  EXPECT_EQ(s.longDescSubdir, 'D');
  EXPECT_EQ(s.outsideMailUserId, 7u);
  // Numbers may be written in hex as well as in decimal.
  EXPECT_EQ(s.systemByte, 0x2a);
  EXPECT_EQ(s.dateStyle, 'e');
  // The first of the three system lines is the one remembered.
  EXPECT_EQ(host.systemLine, 1);
}

TEST(ParseDescription, UsersAndTheirIndexEntries) {
  HostDescription host = parsed(
      "user 0 first=SYSOP last=OPERATOR type=S outside=yes\n"
      "user 57 first=John middle=Q last=Public alias=\"Big J\" aliasflag=yes\n"
      "user 200 last=Gone index=deleted ptr_b=B30F1036.600 date=03/15/1996 time=14:30\n");
  // Checked first, because operator[] on the map would quietly add a missing user with default
  // values.
  ASSERT_EQ(host.users.size(), 3u);
  const UserRecord& sysop = host.users[0].record;
  EXPECT_EQ(sysop.accountType, 'S');
  EXPECT_EQ(sysop.outsideMailAllowed, 1);
  const UserRecord& john = host.users[57].record;
  EXPECT_EQ(john.userNumber, 57);
  EXPECT_EQ(john.alias, "Big J");
  EXPECT_EQ(john.aliasFlag, 1);
  // No type= was given for this user, so the default shows.
  EXPECT_EQ(john.accountType, 'U');
  EXPECT_EQ(john.middleName, "Q");
  const UserEntry& gone = host.users[200];
  // The record holds the number in a signed byte, where 200 becomes 200 - 256 = -56. The map key
  // keeps the full 200.
  EXPECT_EQ(gone.record.userNumber, static_cast<int8_t>(200));
  EXPECT_EQ(gone.index, UserEntry::Index::deleted);
  // Pointer options count their letter from a, so ptr_b lands in element 1.
  EXPECT_EQ(gone.record.lastMessagePointers[1], "B30F1036.600");
  EXPECT_EQ(gone.record.dateText, "03/15/1996");
  // Lines are counted from 1.
  EXPECT_EQ(gone.line, 3);
}

TEST(ParseDescription, MessageGroupsFileBasesAndRecords) {
  HostDescription host = parsed(
      "msggroup 0 bases=ab\n"
      "msggroup 3 name=\"Fido net\" textdir=C:\\M3 datafile=\" C:\\M3\\MSG.DAT\" flag=1\n"
      "msgbase.brv records=255\n"
      "filebase 2 datafile=C:\\F2\\FILE.DAT area_b=C:\\F2\\B create=no\n"
      "filerec 2 b X.ZIP size=100 filedate=01/02/2026 filetime=12:00 desc=\"A file\" cdrom=f: "
      "cdindex=3\n"
      "filerec 0 A - password=SECRET position=7\n"
      "catalogue 2 b F F:\\GAMES\\DOS index=4\n");
  // Lower-case letters in bases= are stored in upper case.
  EXPECT_EQ(host.msgGroups[0].letters, "AB");
  const MsgBaseRecord& g3 = host.msgGroups[3].record;
  EXPECT_EQ(g3.baseName, "Fido net");
  // The space inside the quotes is part of the path and must survive.
  EXPECT_EQ(g3.dataFilePath, " C:\\M3\\MSG.DAT");
  EXPECT_EQ(g3.baseFlag, 1);
  // Leaving out bases= selects all 26 letters.
  EXPECT_EQ(host.msgGroups[3].letters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(host.msgBaseRecords, 255);
  const FileBaseEntry& b2 = host.fileBases[2];
  EXPECT_EQ(b2.record.active, 1);
  EXPECT_EQ(b2.record.areaDir[1], "C:\\F2\\B");
  EXPECT_FALSE(b2.createDataFile);
  ASSERT_EQ(host.fileRecords.size(), 2u);
  const FileRecord& x = host.fileRecords[0].record;
  // The area keeps the case it was typed in, unlike the drive below, where "f:" is stored as 'F'.
  EXPECT_EQ(x.area, 'b');
  EXPECT_EQ(x.fileName, "X.ZIP");
  EXPECT_EQ(x.fileSize, 100u);
  EXPECT_EQ(x.cdromDrive, 'F');
  EXPECT_EQ(x.cdromPathIndex, 3);
  // With no basenum= the record takes the file base from the first word.
  EXPECT_EQ(x.baseNumber, 2);
  EXPECT_EQ(x.markChar, '1');
  // An unset position must stay distinguishable from an explicit one such as 7 in the second
  // record.
  EXPECT_FALSE(host.fileRecords[0].position.has_value());
  const FileRecord& empty = host.fileRecords[1].record;
  // A dash in place of the file name means an empty name.
  EXPECT_EQ(empty.fileName, "");
  // haspassword= was not given; the password alone turns the flag on.
  EXPECT_EQ(empty.hasPassword, 1);
  EXPECT_EQ(host.fileRecords[1].position, 7);
  ASSERT_EQ(host.catalogues.size(), 1u);
  EXPECT_EQ(host.catalogues[0].area, 'b');
  EXPECT_EQ(host.catalogues[0].index, 4);
}

TEST(ParseDescription, MessagesInTheirBases) {
  HostDescription host = parsed(
      "msggroup 2 name=Two\n"
      "message 2 B from_id=1 to_id=0 from=JOHN to=SYSOP subject=Hi date=12/20/2026 time=14:30 "
      "private=yes name=BC142E19.22D systembyte=3 <<END\n"
      "Hi\n"
      "END\n"
      "message 0 A textfile=no\n");
  // The second message is in group 0, which is accepted although no msggroup line describes it;
  // group 4 in the error table is refused.
  ASSERT_EQ(host.messages.size(), 2u);
  const MessageRecord& m = host.messages[0].record;
  EXPECT_EQ(m.baseLetter, 'B');
  EXPECT_EQ(m.group, 2);
  // The group word and to_id= each fill two fields of the record, and both copies must agree.
  EXPECT_EQ(m.groupCopy, 2);
  EXPECT_EQ(m.recipientId, 0);
  EXPECT_EQ(m.recipientIdCopy, 0);
  EXPECT_EQ(m.privateFlag, 1);
  EXPECT_EQ(m.textFileNameAgain, "BC142E19.22D");
  EXPECT_EQ(host.messages[0].systemByte, 3);
  // An option that was left out stays unset here and is not filled in by the parser.
  EXPECT_FALSE(host.messages[0].senderSystem.has_value());
  EXPECT_EQ(host.messages[0].lines, std::vector<std::string>{"Hi"});
  // Without name= the parser supplies a file name of its own.
  EXPECT_EQ(host.messages[1].record.textFileName, "A0000002.MSG");
  // The default recipient is -1, since 0 is a real user number, used by the first message.
  EXPECT_EQ(host.messages[1].record.recipientId, -1);
  EXPECT_FALSE(host.messages[1].textFile);
}

TEST(ParseDescription, FilesArchivesAndTextFiles) {
  HostDescription host = parsed(
      "file C:\\A.TXT <<EOF\n"
      "one\n"
      "two\n"
      "EOF\n"
      "file C:\\BIG size=5000000000 sparse=yes date=2026-01-02 time=12:30:15\n"
      "file C:\\H hex=\"41 0d 0A\" readonly=yes\n"
      "file C:\\L text=x eol=lf final_eol=no date=\"2026-03-04 05:06\"\n"
      "zip C:\\Z.ZIP\n"
      "member file_id.diz text=\"A game\"\n"
      "member DOCS/README.TXT size=10 date=2026-01-01\n"
      "qwkmap <<END\n"
      "BBSID: MYBBS\n"
      "END\n");
  ASSERT_EQ(host.files.size(), 4u);
  // Lines of a text block are joined with CR LF, and the last one gets it too.
  EXPECT_EQ(host.files[0].contents.bytes, "one\r\ntwo\r\n");
  EXPECT_TRUE(host.files[1].contents.sizeOnly);
  EXPECT_TRUE(host.files[1].contents.sparse);
  // More than 32 bits can hold (4294967295), so a narrower type on the way would show up here.
  EXPECT_EQ(host.files[1].contents.size, 5000000000u);
  ASSERT_TRUE(host.files[1].date.has_value());
  // The seconds come from time=, which is merged with the separate date=.
  EXPECT_EQ(host.files[1].date->second, 15);
  // Spaces between pairs and mixed-case digits are allowed: 41 0d 0A is 'A', CR, LF.
  EXPECT_EQ(host.files[2].contents.bytes, "A\r\n");
  EXPECT_TRUE(host.files[2].readOnly);
  // One line with final_eol=no has no line end left, so eol=lf leaves no trace here.
  EXPECT_EQ(host.files[3].contents.bytes, "x");
  ASSERT_TRUE(host.files[3].date.has_value());
  EXPECT_EQ(host.files[3].date->day, 4);
  // Here date= carries the time as well, in quotes because of the space.
  EXPECT_EQ(host.files[3].date->minute, 6);
  ASSERT_EQ(host.zips.size(), 1u);
  // Consecutive member lines go to the same archive.
  ASSERT_EQ(host.zips[0].members.size(), 2u);
  // Text given with text= gets a closing CR LF unless told otherwise.
  EXPECT_EQ(host.zips[0].members[0].contents.bytes, "A game\r\n");
  EXPECT_EQ(host.zips[0].members[1].name, "DOCS/README.TXT");
  ASSERT_EQ(host.textFiles.size(), 1u);
  EXPECT_EQ(host.textFiles[0].kind, "qwkmap");
  EXPECT_EQ(host.textFiles[0].bytes, "BBSID: MYBBS\r\n");
}

TEST(ParseDescription, MailMapsPointersAndSegments) {
  HostDescription host = parsed(
      "rmail 1990000001 default=4 0=1 255=9\n"
      "msgptr 57 at=both fill=A30F1036.600\n"
      "msgptr 57 group=3 c=C31F1036.600 d=0123456789\n"
      "online 1 57\n"
      "nodedata 0 ses_dir=D:\\OTHER size=2000\n"
      "user 57\n");
  ASSERT_EQ(host.remoteMail.size(), 1u);
  const RemoteMailMap& map = host.remoteMail[0].record;
  EXPECT_EQ(map.serialNumber, 1990000001u);
  EXPECT_EQ(map.localBase[0], 1);
  // Base 1 was not named, so it shows default=4, while 0 and 255 show their own values.
  EXPECT_EQ(map.localBase[1], 4);
  EXPECT_EQ(map.localBase[255], 9);
  const PointerFileEntry& ptr = host.pointerFiles[57];
  EXPECT_TRUE(ptr.inPacketDir);
  EXPECT_TRUE(ptr.inArchive);
  // A 12-character pointer is stored without its first letter and its dot: A30F1036.600 becomes
  // 30F1036600. Group 1 is element 0.
  EXPECT_EQ(ptr.file.groups[0].entries[0], "30F1036600");
  // The second msgptr line adds to the same user's entry: group=3 is element 2, and so is letter
  // c.
  EXPECT_EQ(ptr.file.groups[2].entries[2], "31F1036600");
  EXPECT_EQ(ptr.file.groups[2].entries[3], "0123456789");
  // Letter e was not set on the second line, so the fill value from the first must still be there.
  EXPECT_EQ(ptr.file.groups[2].entries[4], "30F1036600");
  ASSERT_EQ(host.online.size(), 1u);
  // User 57 is described only after the online line, which must not matter.
  EXPECT_EQ(host.online[0].user, 57u);
  ASSERT_EQ(host.nodeData.size(), 1u);
  EXPECT_EQ(*host.nodeData[0].sesDir, "D:\\OTHER");
  EXPECT_EQ(host.nodeData[0].size, 2000u);
}

// Each row holds a text, the line the error must name, counting blank lines too, and the complete
// message, so a change of wording in the parser needs a change here. Many rows have no system
// line: their error is found while the line is read, before the host as a whole is checked.
TEST(ParseDescription, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"system node=1\nbogus x\n", 2, "unknown directive \"bogus\""},
      {"user 1 frist=A\n", 1, "unknown option frist= for user"},
      {"user 1\nuser 1\n", 2, "user 1 described twice"},
      {"user 1 last=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 1, "last holds at most 20 characters, not 26"},
      {"system node=200\n", 1, "node must lie between -128 and 127, not 200"},
      {"\n\nmember X text=a\n", 3, "member must follow a zip line (or another member)"},
      {"zip C:\\Z.ZIP\nuser 1\nmember X\n", 3, "member must follow a zip line (or another member)"},
      {"file C:\\X size=1 text=a\n", 1, "give only one of size=, text=, hex= and a text block"},
      {"file C:\\X date=2026-02-30\n", 1,
       "date must be YYYY-MM-DD (1980 or later), not \"2026-02-30\""},
      {"file C:\\X hex=4\n", 1, "hex must be pairs of hex digits, not \"4\""},
      {"file C:\\X date=2026-01-02 12:00\n", 1, "unexpected word \"12:00\" for file"},
      {"file C:\\X date=\"2026-01-02 12:00\" time=13:00\n", 1,
       "the time is given twice (in date= and time=)"},
      {"dir C:\\X time=12:00\n", 1, "time= needs a date="},
      {"msgptr 5 group=2 a=TOOSHORT\n", 1,
       "a must be a 12-character pointer or 10 entry characters"},
      {"filebase 0\n", 1, "a file base number must lie between 1 and 255, not 0"},
      {"filerec 0 AB X\n", 1, "area must be one character, not \"AB\""},
      {"drive C c\ndrive c: d\n", 2, "drive C: mapped twice"},
      {"qwkmap size=4\n", 1, "qwkmap takes text, not a size"},
      {"user 1 <<EOF\nx\nEOF\n", 1, "user takes no text block"},
      {"anchor <<EOF\nno end\n", 1, "text block has no closing line EOF"},
      {"file C:\\X\nqwkmap text=x\nuser 1\n", 2,
       "qwkmap needs a system line (for its directories)"},
      {"system ses_dir=C:\\S\n", 1, "system needs pgm_dir= or file= (where brvsinit goes)"},
      {"system pgm_dir=C:\\P\nfilerec 3 A X\n", 2,
       "file base 3 is not described (add a filebase line or datafile=)"},
      {"system pgm_dir=C:\\P\nuser 1\nonline 1 3\n", 3, "user 3 is not described"},
      {"zip C:\\Z.ZIP\n", 1, "zip needs at least one member line"},
      {"system pgm_dir=C:\\P\nmessage 4 A\n", 2,
       "message group 4 is not described (add a msggroup line)"},
      {"system pgm_dir=C:\\P\nmessage 0 a\n", 2, "base letter must be one of A to Z, not \"a\""},
  };
  for (const Case& c : cases) {
    // A fresh host for each row; users left from an earlier row would give false "described twice"
    // errors.
    HostDescription host;
    DescriptionError error;
    // The text is printed with each failure to tell which row it was, and EXPECT lets the
    // remaining rows run.
    EXPECT_FALSE(parseHostDescription(c.text, &host, &error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.message, c.message) << c.text;
  }
}

}  // namespace
}  // namespace brv
