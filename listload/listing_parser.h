// Reads a listing file line by line: comments, keyword header, path
// statements and file lines, and hands what it finds to a ListingSink.
#pragma once

#include <cstdint>

#include "listload/keyword_line.h"
#include "listload/listing_settings.h"
#include "listload/listing_sink.h"
#include "platform/files.h"

namespace brv {

inline constexpr int kListingLineLength = 202;

class ListingParser {
 public:
  explicit ListingParser(ListingSink* sink) : sink_(sink) {}

  // Reads the whole listing and prints the summary or the missing
  // keywords. Returns the program's exit code.
  int run(Handle listing);

  uint32_t filesWritten() const { return filesWritten_; }

 private:
  bool handleLine(const char* line);
  bool handleKeyword(Keyword keyword, char* trimmedLine);
  bool handleData(const char* line);
  bool handlePath(const char* line);
  void handleFile(const char* line);
  void markSeen(Keyword keyword);
  int finish();

  ListingSink* sink_;
  ListingSettings settings_;
  uint32_t seen_ = 0;  // one bit per Keyword
  bool complete_ = false;
  bool baseSelected_ = false;
  uint32_t lineNumber_ = 0;
  uint32_t filesWritten_ = 0;
  uint32_t filesNotWritten_ = 0;
};

}  // namespace brv
