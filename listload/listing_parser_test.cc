/*
 * Runs ListingParser over listings written to a test tree and checks the sink calls, the exit code
 * and the console text. The fixture's parse puts an "#INIT:" line in front of each listing, so a
 * test supplies only the other keywords. RecordingSink takes the place of the import and turns
 * each call into a line of text, which lets a test compare order and settings together.
 */
#include "listload/listing_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/console.h"
#include "support/console_capture.h"
#include "support/test_tree.h"

namespace brv {
namespace {

// Notes every event as one line of text.
class RecordingSink : public ListingSink {
 public:
  bool selectBase(const ListingSettings& s) override {
    events.push_back("select " + std::to_string(s.baseNumber));
    return true;
  }
  void refreshPosition(const ListingSettings& s) override {
    events.push_back("refresh " + std::to_string(s.catalogueIndex));
  }
  bool addPath(const ListingSettings&, const PathStatement& p) override {
    events.push_back("path " + std::to_string(p.index) + " " + p.directory);
    return true;
  }
  bool addFile(const ListingSettings& s, const FileEntry& e) override {
    events.push_back("file " + std::string(e.name) + " " + std::to_string(e.size) + " " +
                     std::to_string(s.catalogueIndex));
    return writable;
  }
  std::vector<std::string> events;
  // When false, addFile reports a failed write but still notes the event.
  bool writable = true;
};

class ListingParserTest : public ::testing::Test {
 protected:
  // Parses `listing` (after a header with an "#INIT:" record) and returns
  // the exit code; the console output lands in `output`.
  int parse(const std::string& listing) {
    // A shorter record or another version text would make loadInitRecord fail, and the run would
    // end with exit code 1 at the listing's first line.
    std::string record(18942, '\0');
    record.replace(1, 6, "9.00D2");
    record.replace(1018, 3, "SES");
    tree.file("BRVSINIT.1", record);
    tree.file("LIST", "#INIT: " + tree.path("BRVSINIT.1") + "\n" + listing);
    Handle in = kNoFile;
    // a failed open shows in the checks below
    (void)openFile(tree.path("LIST"), readExisting, &in);
    testing::ConsoleCapture console;
    // Each call gets a new parser, while the sink belongs to the fixture and keeps its events.
    int code = ListingParser(&sink).run(in);
    (void)closeFile(in);  // a close in a test's cleanup checks nothing
    output = console.text();
    return code;
  }

  testing::TestTree tree;
  RecordingSink sink;
  std::string output;
};

// Everything required except "#INIT:". It does not end with the base line, so completing it
// selects nothing and the first data line has to. Sizes start in column 10, hence the padding in
// the listings below.
const char kHeader[] = "#BASE: 4\n#AREA: a\n#NAME: 1-8\n#SIZE: 10-15\n#DESC: d\n#CDROM: e\n";

TEST_F(ListingParserTest, EventsInOrder) {
  int code = parse(std::string("EARLY    1\n") + kHeader +
                   "A.TXT    11\nPATH[3]: e:\\x\nB.TXT    22\n#BASE: 5\n"
                   "#BASE: 5\nC.TXT    33\n");
  EXPECT_EQ(code, 0);
  // EARLY leaves no event, as the header is not complete there. The path is accepted because its
  // drive matches "#CDROM: e", and its index 3 stays in force across the base change. The repeated
  // "#BASE: 5" is passed on again; skipping a base already current is left to the sink.
  std::vector<std::string> expected = {"select 4",     "refresh 0", "file A.TXT 11 0", "refresh 0",
                                       "path 3 E:\\X", "refresh 3", "file B.TXT 22 3", "select 5",
                                       "select 5",     "refresh 3", "file C.TXT 33 3"};
  EXPECT_EQ(sink.events, expected);
  EXPECT_NE(output.find("Summary: 3 FileNames successfully processed"), std::string::npos);
}

TEST_F(ListingParserTest, BaseLineThatCompletesTheHeaderSelectsAtOnce) {
  EXPECT_EQ(parse("#AREA: a\n#NAME: 1-8\n#SIZE: 10-15\n#DESC: d\n#CDROM:\n"
                  "#BASE: 7\n"),
            0);
  // Selected with no data line after it; the empty "#CDROM:" still counts as seen.
  EXPECT_EQ(sink.events, std::vector<std::string>{"select 7"});
}

TEST_F(ListingParserTest, RecordsNotWrittenAreNotCounted) {
  sink.writable = false;
  EXPECT_EQ(parse(std::string(kHeader) + "A.TXT    1\nB.TXT    2\n"), 1);
  EXPECT_NE(output.find("Summary: 0 FileNames successfully processed\r\n"
                        "\a2 FileNames could not be written to the FileBase\r\n"),
            std::string::npos)
      << output;
}

TEST_F(ListingParserTest, LongLinesAreSplitByTheReader) {
  // Columns 1-8 of the 202-character first part, then the rest as a line.
  std::string longLine = "LONG.TXT 5" + std::string(192, ' ') + "REST.TXT 6\n";
  EXPECT_EQ(parse(std::string(kHeader) + longLine), 0);
  // The first part is 10 + 192 = 202 characters, exactly kListingLineLength, so REST.TXT starts in
  // column 1 of the next line read.
  EXPECT_EQ(sink.events.back(), "file REST.TXT 6 0");
}

}  // namespace
}  // namespace brv
