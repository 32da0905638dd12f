// Carries out a listing in a file base: selects the base and opens its data
// file, writes the catalogue entries of path statements and appends one
// FileRecord per accepted file line, under the region lock the host's own
// appends honour.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/file_record.h"
#include "lib/record_append.h"
#include "listload/listing_sink.h"
#include "platform/owned_file.h"

namespace brv {

class ListingImport : public ListingSink {
 public:
  ListingImport() = default;
  ListingImport(const ListingImport&) = delete;
  ListingImport& operator=(const ListingImport&) = delete;

  [[nodiscard]] bool selectBase(const ListingSettings& settings) override;
  void refreshPosition(const ListingSettings& settings) override;
  [[nodiscard]] bool addPath(const ListingSettings& settings,
                             const PathStatement& statement) override;
  [[nodiscard]] bool addFile(const ListingSettings& settings, const FileEntry& entry) override;
  [[nodiscard]] uint32_t finish() override;

 private:
  [[nodiscard]] bool findDataFilePath(const ListingSettings& settings, std::string* path);
  [[nodiscard]] bool openDataFileOfBase(const std::string& path);
  void closeDataFile();
  void fillRecord(const ListingSettings& settings, const FileEntry& entry);

  int currentBase_ = -1;  // none selected yet
  // Closed by closeDataFile(); the destructor closes only one whose run
  // failed already.
  OwnedFile dataFile_;
  std::string dataFilePath_;
  uint32_t appended_ = 0;  // records appended since the data file was opened
  uint32_t lost_ = 0;      // records appended to a file whose close failed
  EndGuess end_;           // of the open data file, for the next append
  FileRecord record_;
};

}  // namespace brv
