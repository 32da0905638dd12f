// Data files for the sort scenarios: records dated newest first, and what a
// test needs to say that every record is there once with its newest bytes.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {

inline std::vector<FileRecord> reverseDated(int count) {
  std::vector<FileRecord> records;
  for (int i = 0; i < count; ++i) {
    FileRecord r = FbasefixTree::record("F" + std::to_string(i) + ".TXT", 'A');
    char date[48];
    int day = count - i;  // newest first; every date repeats a few times
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", day / 3 % 12 + 1, day % 28 + 1,
                  1960 + day / 400);
    r.fileDate = date;
    records.push_back(r);
  }
  return records;
}

inline std::vector<std::string> namesOf(const std::vector<FileRecord>& records) {
  std::vector<std::string> names;
  for (const FileRecord& r : records) names.push_back(r.fileName);
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string yearFirst(const std::string& date) {
  return date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2);
}

// A record's bytes after its position byte, by file name: what each record
// must hold wherever the sort puts it.
using Bodies = std::map<std::string, std::string>;

inline std::string bodyOf(const FileRecord& record) {
  uint8_t image[FileRecord::kSize];
  encode(record, image);
  return std::string(reinterpret_cast<const char*>(image) + 1, FileRecord::kSize - 1);
}

inline Bodies bodiesOf(const std::vector<FileRecord>& records) {
  Bodies bodies;
  for (const FileRecord& r : records) bodies[r.fileName] = bodyOf(r);
  return bodies;
}

}  // namespace brv::testing
