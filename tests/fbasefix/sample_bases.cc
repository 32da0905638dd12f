// The sample file base of the option scenarios.
#include "tests/fbasefix/sample_bases.h"

#include <filesystem>

#include "hostdata/catalogue_entry.h"

namespace brv::testing {
namespace {

// Builds a small host tree in which records and disk agree in some samples and differ in others.
// The files, ZIPs and catalogue are written first and FILE.DAT last, because the ZIP records take
// their sizes from the finished archives. Each record stands at the index given by its Sample
// value, and samplePath gives the host path for the same value, so the two functions have to
// change together.
uint32_t sizeOf(const std::string& path) {
  return static_cast<uint32_t>(std::filesystem::file_size(path));
}

void writeCatalogue(const FbasefixTree& tree) {
  CatalogueEntry entry;
  entry.directory = "E:\\CDDIR";
  uint8_t bytes[CatalogueEntry::kSize];
  encode(entry, bytes);
  // Building the string from a pointer range keeps zero bytes; from a plain char pointer it would
  // end at the first one.
  tree.writeFile(tree.c("BRV/SES/CDROM000.AE"), std::string(bytes, bytes + sizeof bytes));
}

}  // namespace

std::string samplePath(Sample which) {
  switch (which) {
    case kLive:
      return "C:\\FILES\\A\\LIVE.TXT";
    case kExpired:
      return "C:\\FILES\\A\\EXPIRED.TXT";
    case kMissing:
      return "C:\\FILES\\B\\MISSING.TXT";
    case kGone:
      return "C:\\FILES\\A\\GONE.TXT";
    case kWrong:
      return "C:\\FILES\\A\\WRONG.TXT";
    case kDizZip:
      return "C:\\FILES\\C\\DIZ.ZIP";
    case kPlainZip:
      return "C:\\FILES\\C\\PLAIN.ZIP";
    case kUpperDizZip:
      return "C:\\FILES\\C\\UPPER.ZIP";
    case kOnDisc:
      return "E:\\CDDIR\\ONDISC.TXT";
    case kMissingOnDisc:
      return "E:\\CDDIR\\NODISC.TXT";
    case kLostDesc:
      return "C:\\FILES\\A\\LOSTDESC.TXT";
    // Reached by kUnnamed, whose record has an empty name: the path is then just the directory of
    // area A.
    default:
      return "C:\\FILES\\A\\";
  }
}

void layOutSample(const FbasefixTree& tree) {
  tree.writeFile(tree.c("FILES/A/LIVE.TXT"), "live file");
  tree.writeFile(tree.c("FILES/A/EXPIRED.TXT"), "expired");
  tree.writeFile(tree.c("FILES/A/GONE.TXT"), "gone");
  tree.writeFile(tree.c("FILES/A/WRONG.TXT"), "wrong");
  tree.writeFile(tree.c("FILES/A/LOSTDESC.TXT"), "lost description");
  tree.writeZip(tree.c("FILES/C/DIZ.ZIP"), {{"file_id.diz", kDizText}, {"readme.txt", "x"}});
  tree.writeZip(tree.c("FILES/C/PLAIN.ZIP"), {{"readme.txt", "no description"}});
  tree.writeZip(tree.c("FILES/C/UPPER.ZIP"), {{"FILE_ID.DIZ", kDizText}});
  tree.writeFile(tree.path("e", "CDDIR/ONDISC.TXT"), "on the disc");
  writeCatalogue(tree);

  // One slot for each enum value before kSampleCount; a new Sample also needs its record filled in
  // below.
  std::vector<FileRecord> records(kSampleCount);
  records[kLive] = FbasefixTree::record("LIVE.TXT", 'A');
  // Matches the 9 bytes of "live file", so only the time differs from the disk.
  records[kLive].fileSize = 9;
  records[kLive].fileTime = "23:59";  // the file says 10:20, on the same date
  records[kExpired] = FbasefixTree::record("EXPIRED.TXT", 'A');
  records[kExpired].expiryDate = "01/01/2000";
  records[kExpired].fileSize = 7;
  records[kMissing] = FbasefixTree::record("MISSING.TXT", 'B');
  // No file is written for this record, so its size has nothing on disk to match.
  records[kMissing].fileSize = 77;
  records[kGone] = FbasefixTree::record("GONE.TXT", 'A');
  // The record is marked deleted while its 4-byte file is still there.
  records[kGone].deleted = 1;
  records[kGone].fileSize = 4;
  records[kWrong] = FbasefixTree::record("WRONG.TXT", 'A');
  // The file "wrong" has 5 bytes, so the size disagrees as well as the date and time.
  records[kWrong].fileSize = 1;
  records[kWrong].fileDate = "01/01/1990";
  records[kWrong].fileTime = "01:01";
  records[kDizZip] = FbasefixTree::record("DIZ.ZIP", 'C');
  // The length of an archive depends on how it was packed, so it is measured instead of written as
  // a number.
  records[kDizZip].fileSize = sizeOf(tree.c("FILES/C/DIZ.ZIP"));
  records[kPlainZip] = FbasefixTree::record("PLAIN.ZIP", 'C');
  records[kPlainZip].fileSize = sizeOf(tree.c("FILES/C/PLAIN.ZIP"));
  records[kUpperDizZip] = FbasefixTree::record("UPPER.ZIP", 'C');
  records[kUpperDizZip].fileSize = sizeOf(tree.c("FILES/C/UPPER.ZIP"));
  records[kOnDisc] = FbasefixTree::record("ONDISC.TXT", 'A');
  records[kOnDisc].cdromDrive = 'E';
  records[kOnDisc].fileSize = 11;
  records[kMissingOnDisc] = FbasefixTree::record("NODISC.TXT", 'A');
  records[kMissingOnDisc].cdromDrive = 'E';
  records[kMissingOnDisc].fileSize = 9;
  records[kLostDesc] = FbasefixTree::record("LOSTDESC.TXT", 'A');
  // The flag promises a long description, but no text for it is laid out.
  records[kLostDesc].hasLongDesc = 1;
  records[kLostDesc].fileSize = 16;
  records[kUnnamed] = FbasefixTree::record("", 'A');
  records[kUnnamed].fileDate = "";  // sorts first
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), records);
}

}  // namespace brv::testing
