// Lays out a host tree for the fbasefix benchmarks.
//   fbasefix_benchtree ROOT RECORDS DIRS: for the record checks, `records`
//   files spread over `dirs` directories (25 areas of each extended base),
//   every record matching its file, so that -cst reads everything and
//   changes nothing.
//   fbasefix_benchtree ROOT sort RECORDS ORDER: for the date sort, base 0's
//   FILE.DAT with `records` records dated in ORDER (reverse, random, few:
//   ten distinct dates, or robin: about sqrt(records) dates in turn), and ROOT/keys.txt with their
//   day numbers, one a line, for sort(1) to sort the same keys.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"

namespace {

constexpr int kAreasPerBase = 25;

void writeBytes(const std::string& path, const void* data, size_t size) {
  int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || write(out, data, size) != static_cast<ssize_t>(size)) {
    std::perror(path.c_str());
    std::exit(1);
  }
  struct timespec times[2] = {{820454400, 0}, {820454400, 0}};  // 01/01/1996 00:00 UTC
  futimens(out, times);
  close(out);
}

void writeSystem(const std::string& root) {
  brv::SystemRecord system;
  system.versionText = brv::kHostVersion;
  system.dateStyle = 'U';
  system.pgm_dir() = "C:\\BRV\\PGM";
  system.ses_dir() = "C:\\BRV\\SES";
  system.txt_dir() = "C:\\BRV\\TXT";
  system.longDescSubdir = 'L';
  std::vector<uint8_t> bytes(brv::SystemRecord::kSize);
  encode(system, bytes.data());
  writeBytes(root + "/c/BRV/PGM/brvsinit.1", bytes.data(), bytes.size());
  writeBytes(root + "/c/BRV/SES/FILE.DAT", "", 0);
}

std::string dirName(int d) { return "D" + std::to_string(1000 + d).substr(1); }

void writeBases(const std::string& root, int dirs) {
  int bases = (dirs + kAreasPerBase - 1) / kAreasPerBase;
  std::vector<uint8_t> bytes;
  for (int b = 1; b <= bases; ++b) {
    brv::FileBaseRecord base;
    base.active = 1;
    base.dataFilePath = "C:\\BRV\\SES\\BASE" + std::to_string(b) + ".DAT";
    for (int a = 0; a < kAreasPerBase; ++a)
      base.areaDir[a] = "C:\\FILES\\" + dirName((b - 1) * kAreasPerBase + a);
    uint8_t image[brv::FileBaseRecord::kSize];
    encode(base, image);
    brv::xorWithScrambleKey(image, sizeof image);
    bytes.insert(bytes.end(), image, image + sizeof image);
  }
  writeBytes(root + "/c/BRV/SES/filebase.brv", bytes.data(), bytes.size());
}

void writeFiles(const std::string& root, int records, int dirs) {
  std::vector<std::string> dataFiles((dirs + kAreasPerBase - 1) / kAreasPerBase);
  std::string contents(200, 'x');
  for (int i = 0; i < records; ++i) {
    int d = i % dirs;
    int base = d / kAreasPerBase + 1;
    std::string name = "F" + std::to_string(i) + ".ZIP";
    writeBytes(root + "/c/FILES/" + dirName(d) + "/" + name, contents.data(), i % 200);
    brv::FileRecord record;
    record.positionByte = static_cast<uint8_t>(dataFiles[base - 1].size() / brv::FileRecord::kSize);
    record.area = static_cast<char>('A' + d % kAreasPerBase);
    record.fileName = name;
    record.fileDate = "01/01/1996";
    record.fileTime = "00:00";
    record.fileSize = static_cast<uint32_t>(i % 200);
    record.baseNumber = static_cast<uint8_t>(base);
    uint8_t image[brv::FileRecord::kSize];
    encode(record, image);
    dataFiles[base - 1].append(reinterpret_cast<char*>(image), sizeof image);
  }
  for (size_t b = 0; b < dataFiles.size(); ++b) {
    writeBytes(root + "/c/BRV/SES/BASE" + std::to_string(b + 1) + ".DAT", dataFiles[b].data(),
               dataFiles[b].size());
  }
}

// The day `i` of `count` records has in `order`, counted from 01/01/1950.
uint32_t dayOf(uint32_t i, uint32_t count, const std::string& order) {
  static uint32_t state = 12345;
  state = state * 1103515245 + 12345;
  // Distinct days while the 16-bit keys hold them, then a few records a day.
  if (order == "reverse")
    return count <= 60000 ? count - i : 1 + (count - 1 - i) * 60000ull / count;
  if (order == "few") return 1 + (state >> 16) % 10 * 400;
  if (order == "robin") {
    uint32_t root = 1;
    while (root * root < count) ++root;
    return 1 + i % root * (19999 / root);
  }
  return (state >> 8) % 20000;
}

void writeSortBase(const std::string& root, uint32_t count, const std::string& order) {
  std::string data, keys;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t day = dayOf(i, count, order);
    // 336-day years of 28-day months: every text a valid date, ordered as its day.
    uint32_t year = 1950 + (day - 1) / 336, month = (day - 1) % 336 / 28 + 1,
             date = (day - 1) % 28 + 1;
    brv::FileRecord record;
    record.positionByte = static_cast<uint8_t>(i);
    record.area = 'A';
    char text[48];
    std::snprintf(text, sizeof text, "%02u/%02u/%04u", month, date, year);
    record.fileDate = text;
    record.fileName = "F" + std::to_string(i) + ".ZIP";
    uint8_t image[brv::FileRecord::kSize];
    encode(record, image);
    data.append(reinterpret_cast<char*>(image), sizeof image);
    keys += std::to_string(day) + "\n";
  }
  writeBytes(root + "/c/BRV/SES/FILE.DAT", data.data(), data.size());
  writeBytes(root + "/keys.txt", keys.data(), keys.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fbasefix_benchtree ROOT RECORDS DIRS | ROOT sort RECORDS ORDER\n");
    return 1;
  }
  std::string root = argv[1];
  if (std::string(argv[2]) == "sort" && argc >= 5) {
    for (const char* dir : {"/c/BRV/PGM", "/c/BRV/SES", "/c/BRV/TXT/L"}) {
      std::filesystem::create_directories(root + dir);
    }
    writeSystem(root);
    writeSortBase(root, static_cast<uint32_t>(std::atoi(argv[3])), argv[4]);
    return 0;
  }
  int records = std::atoi(argv[2]), dirs = std::atoi(argv[3]);
  for (const char* dir : {"/c/BRV/PGM", "/c/BRV/SES", "/c/BRV/TXT/L"}) {
    std::filesystem::create_directories(root + dir);
  }
  for (int d = 0; d < dirs; ++d)
    std::filesystem::create_directories(root + "/c/FILES/" + dirName(d));
  writeSystem(root);
  writeBases(root, dirs);
  writeFiles(root, records, dirs);
  return 0;
}
