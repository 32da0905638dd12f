// CD-ROM catalogue files CDROM<base>.<area><drive> in ses_dir, each made
// whole from its entries; an entry without index= takes the next one, and
// entries never written are zero bytes.
#include <map>
#include <string>

#include "hostdata/catalogue_entry.h"
#include "hostdata/catalogue_file.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Collects one catalogue in memory: the line that first named it, for write errors, its bytes so
// far and the index for an entry without index=.
struct CatalogueFile {
  int line = 0;
  std::string bytes;
  uint32_t nextIndex = 0;
};

// Grows the bytes with zeros up to the end of the entry, and replaces an entry already at that
// index. Lines with no index, index=5 and no index land at 0, 5 and 6.
void putEntry(CatalogueFile* file, uint32_t index, const std::string& directory) {
  CatalogueEntry entry;
  entry.directory = directory;
  size_t offset = static_cast<size_t>(index) * CatalogueEntry::kSize;
  if (file->bytes.size() < offset + CatalogueEntry::kSize)
    file->bytes.resize(offset + CatalogueEntry::kSize, '\0');
  encode(entry, reinterpret_cast<uint8_t*>(file->bytes.data() + offset));
  file->nextIndex = index + 1;
}

}  // namespace

bool writeCatalogues(const HostDescription& host, DescriptionError* error) {
  if (host.catalogues.empty()) return true;
  std::map<std::string, CatalogueFile> files;
  for (const CatalogueLine& line : host.catalogues) {
    std::string path = catalogueFileName(host.system.ses_dir(), static_cast<unsigned>(line.base),
                                         line.area, line.drive);
    // Lines that lead to the same path share one catalogue; the first of them creates it.
    CatalogueFile& file = files[path];
    if (file.line == 0) file.line = line.line;
    uint32_t index = line.index ? *line.index : file.nextIndex;
    // Tested before putEntry, so that a huge index cannot make it grow the bytes without limit.
    // After index=65535 an entry without index= fails here.
    if (index > 65535) return failAt(error, line.line, "a catalogue holds at most 65536 entries");
    putEntry(&file, index, line.directory);
  }
  // Nothing is written until every line has been placed, so a bad index leaves no catalogue half
  // done.
  for (const auto& [path, file] : files)
    if (!writeFileFor(file.line, path, file.bytes, error)) return false;
  return true;
}

}  // namespace brv
