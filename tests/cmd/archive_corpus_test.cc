// pkunzip2 over a corpus of real archives (the Go and Python test data in
// tests/data, and archives made here with Info-ZIP zip, 7-Zip, bsdtar and by
// hand), against Info-ZIP unzip and bsdtar: every file either of them
// extracts intact is extracted byte for byte, or refused with a message
// that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/cmd/cmd_tree.h"
#include "tests/cmd/imploded_member.h"
#include "tests/cmd/stored_zip.h"
#include "tools/runtime/archive/zip_file.h"

namespace brv::test {
namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The regular files below `folder` by name part (the stand-in writes name
// parts only), with their bytes.
std::map<std::string, std::string> filesBelow(const CmdTree& tree, const std::string& folder) {
  // Keyed by name part alone: of two files with the same name in different folders only the one
  // visited first is kept, since emplace leaves an existing key as it is.
  std::map<std::string, std::string> files;
  std::error_code ec;
  // The error code keeps the walk from throwing: a folder that is missing gives an empty map.
  for (auto it = fs::recursive_directory_iterator(tree.path(folder), ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // is_regular_file() follows links, so a link to a regular file would pass without the second
    // check.
    if (!it->is_regular_file() || it->is_symlink()) continue;
    std::string relative = fs::relative(it->path(), tree.path("c")).string();
    files.emplace(it->path().filename().string(), tree.readFile("c/" + relative));
  }
  return files;
}

// The CRC-32 the central directory gives each name part, read with the
// tree's own library; empty when it cannot read the archive.
std::map<std::string, uint32_t> centralCrcs(const std::string& archive) {
  // An empty map also tells the caller that there is no CRC-32 to judge by. A name part that
  // occurs twice keeps the checksum of its first entry.
  std::map<std::string, uint32_t> crcs;
  ZipFile zip;
  std::string error;
  if (!zip.open(archive, OpenMode::read, &error)) return crcs;
  for (const ZipEntry& entry : zip.entries())
    crcs.emplace(fs::path(entry.name).filename().string(), entry.crc);
  return crcs;
}

// The archive with its first occurrence of `from` replaced by `to`.
std::string patched(std::string archive, const std::string& from, const std::string& to) {
  // In a ZIP file the local headers precede the central directory, so the first match is the local
  // copy of a name and the central copy stays. `to` has to be as long as `from`, as "../evil" and
  // "ok2.txt" are with 7 characters each, or the lengths and offsets recorded in the archive would
  // no longer fit.
  size_t at = archive.find(from);
  if (at != std::string::npos) archive.replace(at, from.size(), to);
  return archive;
}

// Writes a ZIP header field, low byte first: 0x0102 becomes the bytes 02 01. Bits above the
// sixteenth are lost, and both bytes must already exist in the archive.
void put16(std::string* archive, size_t at, unsigned value) {
  (*archive)[at] = static_cast<char>(value & 0xFF);
  (*archive)[at + 1] = static_cast<char>(value >> 8);
}

// Reads what put16 writes. The casts to unsigned char matter where char is signed: a byte such as
// 0xF0 would otherwise turn negative and spoil the upper bits of the result.
unsigned get16(const std::string& archive, size_t at) {
  return static_cast<unsigned char>(archive[at]) |
         (static_cast<unsigned char>(archive[at + 1]) << 8);
}

// Each test gets its own tree, with the sources in c/src and the downloaded test data in c/corpus.
// The archives made on the spot are added only when a test calls makeArchives().
class ArchiveCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.makeDirectory("c/src");
    tree_.makeDirectory("c/corpus");
    std::string text, noise;
    for (int i = 0; i < 200; ++i) text += "hello world, line " + std::to_string(i) + "\n";
    // A fixed seed and wrapping 32-bit arithmetic give the same bytes in every run. The characters
    // run from '!' (33) to 'z' (33 + 89 = 122), so the file is printable but, unlike text.txt, has
    // little repetition for a packer to use.
    uint32_t seed = 12345;
    for (int i = 0; i < 3000; ++i) {
      seed = seed * 1103515245u + 12345u;
      noise += static_cast<char>('!' + (seed >> 16) % 90);
    }
    tree_.writeFile("c/src/text.txt", text);
    tree_.writeFile("c/src/noise.txt", noise);
    for (const char* folder : {"zip-go", "zip-python"})
      for (const auto& file :
           fs::directory_iterator(std::string(BRV_SOURCE_DIR) + "/tests/data/" + folder)) {
        std::string name = file.path().filename().string();
        if (name == "README.md") continue;
        // The name built here is the key of the archive's row in the table of expected exit codes.
        // It must be unique over both folders, because copy_file throws when the target exists.
        if (file.path().extension() != ".zip") name += ".zip";
        fs::copy_file(file.path(), tree_.path("c/corpus/" + name));
      }
  }

  // Runs a packing command in c/src; the archive goes into the corpus.
  void pack(const std::string& program, const std::vector<std::string>& arguments) {
    // ASSERT_EQ leaves only the function it stands in, which has to return void; makeArchives()
    // then carries on with its next command, and the test is marked as failed.
    ToolRun run = tree_.runSystem(program, arguments, "c/src");
    ASSERT_EQ(run.code, 0) << program << ": " << run.err << run.out;
  }

  // Needs the files SetUp() wrote and has to run before the corpus is listed. Each archive it puts
  // there needs a row in the table of expected exit codes.
  void makeArchives() {
    pack("zip", {"-q", "-fd", "../corpus/zip-descriptors.zip", "text.txt", "noise.txt"});
    pack("zip", {"-q", "-Z", "bzip2", "../corpus/zip-bzip2.zip", "text.txt", "noise.txt"});
    // zip names a member read from standard input "-", so the archive holds a file of that name
    // with the bytes "A\n".
    pack("sh", {"-c", "echo A | zip -q ../corpus/zip-pipe.zip -"});
    for (const char* method : {"Deflate64", "LZMA", "PPMd", "BZip2", "XZ"})
      pack("7z", {"a", "-bd", "-tzip", std::string("-mm=") + method,
                  std::string("../corpus/7z-") + method + ".zip", "text.txt", "noise.txt"});
    pack("bsdtar", {"--format", "zip", "-cf", "../corpus/bsdtar.zip", "text.txt", "noise.txt"});
    // This one stays in c/src: it is the raw material for the archives below and not part of the
    // corpus itself.
    pack("zip", {"-q", "-z", "plain.zip", "text.txt", "noise.txt"});
    const std::string plain = tree_.readFile("c/src/plain.zip");
    const std::string stub = "#!/bin/sh\necho a self-extractor\nexit 0\n";
    // The offsets inside `plain` still count from its own start, so behind the 39 bytes of the
    // stub each is 39 too small. zip -A rewrites them in the second copy, which is why stub.zip is
    // expected to give 1 and zip-A.zip 0.
    tree_.writeFile("c/corpus/stub.zip", stub + plain);
    tree_.writeFile("c/corpus/zip-A.zip", stub + plain);
    ToolRun adjusted = tree_.runSystem("zip", {"-q", "-A", "zip-A.zip"}, "c/corpus");
    ASSERT_EQ(adjusted.code, 0) << adjusted.err;

    // Damage by hand, at the archive's end record and first central header.
    size_t end = plain.rfind("PK\x05\x06");
    size_t central = plain.find("PK\x01\x02");
    std::string longComment = plain;
    // Offset 20 of the end record is the length of the archive comment. Raised by 40, it points 40
    // bytes past the end of the file.
    put16(&longComment, end + 20, get16(plain, end + 20) + 40);
    tree_.writeFile("c/corpus/comment-too-long.zip", longComment);
    std::string extraInner = plain;  // the first sub-field claims 10 bytes more
    // A central header has 46 fixed bytes, then the name, whose length is at offset 28, then the
    // extra field, whose length is at offset 30. For text.txt the extra field starts at central +
    // 46 + 8.
    size_t extra = central + 46 + get16(plain, central + 28);
    // A sub-field is a 2-byte id, a 2-byte size and its data. The size is set to the length of the
    // whole extra field plus 10: with 24 bytes of extra field it would claim 34, where only 20
    // follow the size.
    put16(&extraInner, extra + 2, get16(plain, central + 30) + 10);
    tree_.writeFile("c/corpus/extra-field-inner.zip", extraInner);
    std::string memberComment = plain;
    // Offset 32 is the length of the member's comment. No comment bytes are added, so a reader
    // that believes the 7 looks for the next header 7 bytes too far on.
    put16(&memberComment, central + 32, 7);
    tree_.writeFile("c/corpus/member-comment-length.zip", memberComment);
    tree_.writeFile("c/corpus/local-name-climbs.zip",
                    patched(storedZip({{"ok2.txt", "central name\n"}}), "ok2.txt", "../evil"));
    // Only the method number is changed; the data stays the single stored byte.
    RawMember tokenized = storedMember("TOKEN.TXT", "t");
    tokenized.method = 7;
    // Mixes members to refuse (the unsupported method, the empty name, the link) with members to
    // extract. The modes 0010644 and 0140644 mark a FIFO and a socket, yet both are to come out as
    // ordinary files with their bytes.
    tree_.writeFile("c/corpus/methods.zip",
                    rawZip({tokenized, implodedMember("OLD.TXT", "imploded text\r\n"),
                            storedMember("", "no name"), storedMember("fifo", "x", 0010644),
                            storedMember("socket", "s", 0140644), linkMember("link", "text")}));
  }

  CmdTree tree_;
};

TEST_F(ArchiveCorpusTest, EveryFileUnzipOrBsdtarExtractsComesOutOrIsRefusedByName) {
  makeArchives();
  // The stand-in's exit code per archive; every archive of the corpus has a
  // row, so a change in what the stand-in reads shows here.
  const std::map<std::string, int> expected = {
      {"7z-BZip2.zip", 0},
      {"7z-Deflate64.zip", 0},
      {"7z-LZMA.zip", 0},
      {"7z-PPMd.zip", 0},
      {"7z-XZ.zip", 0},
      {"bsdtar.zip", 0},
      {"comment-too-long.zip", 1},
      {"crc32-not-streamed.zip", 0},
      {"dd.zip", 0},
      {"dupdir.zip", 1},
      {"exe_with_z64.zip", 1},
      {"exe_with_zip.zip", 1},
      {"extra-field-inner.zip", 3},
      {"go-with-datadesc-sig.zip", 0},
      {"local-name-climbs.zip", 0},
      {"member-comment-length.zip", 3},
      {"methods.zip", 1},
      {"readme.zip", 0},
      {"stub.zip", 1},
      {"subdir.zip", 1},
      {"symlink.zip", 1},
      {"test-baddirsz.zip", 1},
      {"test-prefix.zip", 1},
      {"test-trailing-junk.zip", 0},
      {"test.zip", 0},
      {"time-22738.zip", 0},
      {"time-7zip.zip", 0},
      {"time-go.zip", 0},
      {"time-infozip.zip", 0},
      {"time-osx.zip", 0},
      {"time-win7.zip", 0},
      {"time-winrar.zip", 0},
      {"time-winzip.zip", 0},
      {"unix.zip", 1},
      {"utf8-7zip.zip", 0},
      {"utf8-infozip.zip", 0},
      {"utf8-osx.zip", 0},
      {"utf8-winrar.zip", 0},
      {"utf8-winzip.zip", 0},
      {"winxp.zip", 1},
      {"zip-A.zip", 0},
      {"zip-bzip2.zip", 0},
      {"zip-descriptors.zip", 0},
      {"zip-pipe.zip", 0},
      {"zip64-2.zip", 0},
      {"zip64.zip", 0},
      {"zip_cp437_header.zip", 0},
  };
  // Taken from the folder and not from the table, so that an archive without a row is noticed.
  std::vector<std::string> archives = tree_.list("c/corpus");
  for (const std::string& archive : archives) {
    SCOPED_TRACE(archive);
    std::string out = "c/out/" + archive;
    // One folder per reader, so that none overwrites or hides what another extracted.
    for (const char* reader : {"/pk", "/unzip", "/bsdtar"}) tree_.makeDirectory(out + reader);
    std::string path = tree_.path("c/corpus/" + archive);
    ToolRun standIn = tree_.run("pkunzip2", {"-o", path}, out + "/pk");
    // Judged by the files they write: a file is intact when its CRC-32 is the
    // central directory's (any file, when the archive is beyond our library).
    (void)tree_.runSystem("unzip", {"-qq", "-o", path}, out + "/unzip");
    (void)tree_.runSystem("bsdtar", {"-xf", path}, out + "/bsdtar");
    std::map<std::string, uint32_t> crcs = centralCrcs(path);
    auto row = expected.find(archive);
    // Catches an archive without a row and ends the test there; the count after the loop catches a
    // row without an archive. Together they keep table and corpus the same.
    ASSERT_NE(row, expected.end()) << "no row for " << archive;
    EXPECT_EQ(standIn.code, row->second) << standIn.err;
    std::map<std::string, std::string> taken = filesBelow(tree_, out + "/pk");
    for (const char* reader : {"/unzip", "/bsdtar"}) {
      for (const auto& [name, bytes] : filesBelow(tree_, out + reader)) {
        auto crc = crcs.find(name);
        if (!crcs.empty() && (crc == crcs.end() || crc->second != crc32(bytes))) continue;
        auto same = taken.find(name);
        if (same != taken.end()) {
          EXPECT_TRUE(same->second == bytes) << reader << " differs on " << name;
        } else {
          EXPECT_TRUE(has(standIn.err, "refused ") && has(standIn.err, name))
              << reader << " extracted " << name << "; pkunzip2 said:\n"
              << standIn.err;
        }
      }
    }
    // `taken` holds regular files only, so a listed entry of another kind makes the two counts
    // differ.
    EXPECT_TRUE(tree_.list(out + "/pk").size() == taken.size()) << "only regular files";
    // Listing and testing open what extracting opens, warn alike, and end
    // within the stand-in's codes.
    ToolRun list = tree_.run("pkunzip2", {"-v", path});
    ToolRun test = tree_.run("pkunzip2", {"-t", path});
    // Only code 3 has to agree. Listing may end with 0 where extracting ends with 1, for instance
    // because a member was refused.
    EXPECT_EQ(list.code == 3, row->second == 3) << list.err;
    EXPECT_EQ(has(list.err, "warning:"), has(standIn.err, "warning:")) << list.err;
    EXPECT_TRUE(test.code >= 0 && test.code <= 3) << test.code << test.out << test.err;
  }
  EXPECT_EQ(archives.size(), expected.size());
}

TEST_F(ArchiveCorpusTest, WhatIsReadPastAndWhatIsRefusedIsSaid) {
  makeArchives();
  struct Case {
    const char* archive;
    std::vector<const char*> said;
    std::vector<std::string> files;
  };
  // `said` lists texts that must occur in the error output, where further messages are allowed;
  // `files` is the exact content of the output folder, in the order list() gives.
  const Case cases[] = {
      {"test-prefix.zip",
       {"warning: 43 extra bytes before the first member of"},
       {"gophercolor16x16.png", "test.txt"}},
      {"exe_with_z64.zip", {"warning: 713 extra bytes before the first member"}, {"-"}},
      {"comment-too-long.zip",
       {"warning: the comment of", "is damaged: its length runs past the end of the file"},
       {"noise.txt", "text.txt"}},
      {"extra-field-inner.zip",
       {"the central directory of", "is damaged: the extra field or comment of a member",
        "refused text.txt: the central directory of the archive is damaged",
        "refused noise.txt: the central directory of the archive is damaged"},
       {}},
      {"methods.zip",
       {"refused TOKEN.TXT: method Tokenize (7) is not supported", "refused : it has no name",
        "refused link: it is a link"},
       {"OLD.TXT", "fifo", "socket"}},
      {"local-name-climbs.zip", {}, {"ok2.txt"}},
      {"zip-pipe.zip", {}, {"-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archive);
    std::string out = std::string("c/out/") + c.archive;
    tree_.makeDirectory(out);
    ToolRun run = tree_.run("pkunzip2", {"-o", tree_.path("c/corpus/") + c.archive}, out);
    for (const char* text : c.said) EXPECT_TRUE(has(run.err, text)) << text << "\n" << run.err;
    // Vectors are compared, so one file too many fails as well as one missing. For
    // local-name-climbs.zip this shows that the name comes from the central directory and not from
    // the local header.
    EXPECT_EQ(tree_.list(out), c.files) << run.err;
  }
  EXPECT_EQ(tree_.readFile("c/out/local-name-climbs.zip/ok2.txt"), "central name\n");
  EXPECT_EQ(tree_.readFile("c/out/zip-pipe.zip/-"), "A\n");
  EXPECT_EQ(tree_.readFile("c/out/methods.zip/OLD.TXT"), "imploded text\r\n");

  // -v and -t warn alike; -t skips a link (never extracted) with a warning.
  ToolRun list = tree_.run("pkunzip2", {"-v", tree_.path("c/corpus/test-prefix.zip")});
  EXPECT_EQ(list.code, 1);
  EXPECT_TRUE(has(list.out, "gophercolor16x16.png")) << list.out;
  ToolRun test = tree_.run("pkunzip2", {"-t", tree_.path("c/corpus/methods.zip")});
  EXPECT_EQ(test.code, 1) << test.out << test.err;
  EXPECT_TRUE(has(test.out, "skipping: link (a link)")) << test.out;
  EXPECT_TRUE(has(test.out, "skipping: TOKEN.TXT (method Tokenize (7) is not supported)"));
  EXPECT_TRUE(has(test.out, "testing: OLD.TXT")) << test.out;
}

// Combines the two traits: the member is imploded, and its mode marks it as a link. The refusal
// must give the link as its reason, and the member after it must still be extracted.
TEST(ArchiveLinkTest, ALinkInAnOldMethodIsRefusedWithAWarning) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  RawMember link = implodedMember("mp57.ptr", "../USER.DAT");
  // 0120000 is the file type of a symbolic link, 0777 its permissions; the member's data would be
  // the link's target.
  link.unixMode = 0120777;
  tree.writeFile("c/LINK.ZIP", rawZip({link, storedMember("other.txt", "o")}));
  ToolRun run = tree.run("pkunzip2", {"-o", "..\\LINK.ZIP"}, "c/out");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_TRUE(has(run.err, "refused mp57.ptr: it is a link")) << run.err;
  ToolRun test = tree.run("pkunzip2", {"-t", "LINK.ZIP"});
  EXPECT_EQ(test.code, 1) << test.out << test.err;
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"other.txt"});
}

TEST(ArchiveNamesTest, NamesNoHostFileCanHoldAreRefusedAndShownEscaped) {
  CmdTree tree;
  tree.makeDirectory("c/out");
  // Each bad name has one character of its own to be refused for: two hold a control character,
  // the others one of ? < > | and the double quote. The last name is good and shows that the
  // refusals do not stop the run.
  tree.writeFile("c/NAMES.ZIP", storedZip({{"a\x1b[2Jb.txt", "1"},
                                           {"tab\there", "2"},
                                           {"what?.txt", "3"},
                                           {"a<b>.txt", "4"},
                                           {"pipe|.txt", "5"},
                                           {"quote\".txt", "6"},
                                           {"good.txt", "7"}}));
  ToolRun run = tree.run("pkunzip2", {"-o", "..\\NAMES.ZIP"}, "c/out");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(tree.list("c/out"), std::vector<std::string>{"good.txt"});
  // Control characters are shown as a backslash, x and two hex digits, so the escape byte reads
  // \x1B and the tab \x09; printable characters appear as they are.
  for (const char* refused :
       {"refused a\\x1B[2Jb.txt: its name holds a character", "refused tab\\x09here: its name",
        "refused what?.txt: its name", "refused a<b>.txt: its name", "refused pipe|.txt: its name",
        "refused quote\".txt: its name"})
    EXPECT_TRUE(has(run.err, refused)) << refused << "\n" << run.err;
  EXPECT_FALSE(has(run.err + run.out, "\x1b")) << "no control character reaches the console";
  // Listing prints names without extracting anything, so the escaping is checked on this path too.
  ToolRun list = tree.run("pkunzip2", {"-v", "NAMES.ZIP"});
  EXPECT_TRUE(has(list.out, "a\\x1B[2Jb.txt")) << list.out;
  EXPECT_FALSE(has(list.out, "\x1b"));
}

}  // namespace
}  // namespace brv::test
