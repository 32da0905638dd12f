// What the listing parser hands on: base selections, path statements and
// accepted file lines. The import into a file base is one such receiver;
// tests use others.
#pragma once

#include "listload/file_line.h"
#include "listload/listing_settings.h"
#include "listload/path_statement.h"

namespace brv {

class ListingSink {
 public:
  virtual ~ListingSink() = default;
  // Makes `settings.baseNumber` the current base. False ends the run (the
  // message has been printed).
  [[nodiscard]] virtual bool selectBase(const ListingSettings& settings) = 0;
  // Before every path statement and file line, after any selection.
  virtual void refreshPosition(const ListingSettings& settings) = 0;
  // A valid path statement while a CD-ROM drive is set. False ends the run.
  [[nodiscard]] virtual bool addPath(const ListingSettings& settings,
                                     const PathStatement& statement) = 0;
  // An accepted file line. True when its record was written.
  [[nodiscard]] virtual bool addFile(const ListingSettings& settings, const FileEntry& entry) = 0;
  // At the end of the listing: what was written is closed. The number of
  // file lines addFile took whose records turned out not written after all
  // (a close that failed; the message has been printed).
  [[nodiscard]] virtual uint32_t finish() { return 0; }
};

}  // namespace brv
