#include "diskscan/tree_lister.h"

#include <cstring>

#include "diskscan/listing_lines.h"
#include "diskscan/tree_output.h"
#include "lib/console.h"
#include "platform/dirsearch.h"
#include "platform/link_target.h"

namespace brv {
namespace {

// Directories are asked for only to name the links among them.
constexpr uint16_t kFileAttributes = attr::readOnly | attr::hidden | attr::system | attr::directory;
// The loader refuses longer path statements.
constexpr size_t kLongestLoadablePath = 65;

// A line that ends with its line end as the reader's last byte also fills
// the count; only one with no line end among those bytes was cut.
bool wasCut(int count, const char* line) {
  return count == kTreeLineLength && std::strlen(line) == static_cast<size_t>(kTreeLineLength);
}

// Reads the next tree line. A line longer than the reader's limit names no
// directory a listing could hold: it is read whole and `overlong` is set.
int readTreeLine(LineReader* tree, char* line, bool* overlong) {
  int count = tree->readLine(line, kTreeLineLength);
  *overlong = wasCut(count, line);
  bool cut = *overlong;
  while (cut) {
    count = tree->readLine(line, kTreeLineLength);
    cut = wasCut(count, line);
  }
  return *overlong ? kTreeLineLength : count;
}

}  // namespace

uint32_t countTreeDirectories(LineReader* tree) {
  char line[kTreeLineLength + 1];
  bool overlong = false;
  uint32_t count = 0;
  bool first = true;
  while (readTreeLine(tree, line, &overlong) > 0) {
    if (first) ++count;
    first = false;
    if (!overlong && treeDirectory(line) != nullptr) ++count;
  }
  return count;
}

Result TreeLister::run(LineReader* tree) {
  std::string header = listingHeader(drive_);
  Result rc = output_->add(header.data(), header.size());
  char line[kTreeLineLength + 1];
  bool overlong = false;
  bool first = true;
  while (rc == rc::ok && readTreeLine(tree, line, &overlong) > 0) {
    if (first) rc = listDirectory("\\");
    first = false;
    if (overlong) {
      printText("Warning: a tree line longer than %d characters was skipped\r\n", kTreeLineLength);
      continue;
    }
    const char* fromRoot = treeDirectory(line);
    if (rc == rc::ok && fromRoot != nullptr) rc = listDirectory(fromRoot);
  }
  if (rc == rc::ok) rc = output_->flush();
  return rc;
}

Result TreeLister::listDirectory(const char* fromRoot) {
  std::string path = std::string(1, drive_) + ":" + fromRoot;
  std::string statement = pathStatementLine(pathIndex_, path);
  Result rc = output_->add(statement.data(), statement.size());
  ++pathIndex_;
  if (path.size() > kLongestLoadablePath) {
    printText(
        "Warning: PATH \"%s\" exceeds 65 chars; LISTLOAD will refuse it"
        "\r\n",
        path.c_str());
  }
  if (rc != rc::ok) return rc;
  return listFiles(path, std::strcmp(fromRoot, "\\") == 0);
}

Result TreeLister::listFiles(const std::string& path, bool isRoot) {
  std::string pattern = isRoot ? path.substr(0, path.size() - 1) : path;
  pattern += "\\*.*";
  DirectorySearch search;
  FoundFile found;
  Result rc = rc::ok;
  Result searched = findFirst(pattern, kFileAttributes, &search, &found);
  if (searched != rc::ok && searched != rc::noMoreFiles) {
    printText("Warning: Error %u searching \"%s\"; no files listed for it\r\n", searched,
              pattern.c_str());
  }
  for (; searched == rc::ok && rc == rc::ok; searched = findNext(&search, &found)) {
    if (!isListable(found, path)) continue;
    char line[kFileLineCapacity];
    size_t length = formatFileLine(found.name.c_str(), found.size, line);
    rc = output_->add(line, length);
    ++filesFound_;
    warnAboutLine(found.name, found.size, path);
  }
  findClose(&search);
  return rc;
}

// A file, or a link to a file of this drive. A link that leads off the
// drive or to a directory is named and left out: the listing stays within
// the drive and finite.
bool TreeLister::isListable(const FoundFile& found, const std::string& path) {
  bool directory = (found.attributes & attr::directory) != 0;
  if (!found.link) return !directory;
  if (directory) {
    printText(
        "Warning: \"%s\" in %s is a link to a directory; not followed"
        "\r\n",
        found.name.c_str(), path.c_str());
    return false;
  }
  if (!resolvesInsideDrive(path + "\\" + found.name, drive_)) {
    printText(
        "Warning: \"%s\" in %s is a link that leads off drive %c:; not "
        "listed\r\n",
        found.name.c_str(), path.c_str(), drive_);
    return false;
  }
  return true;
}

void TreeLister::warnAboutLine(const std::string& name, uint32_t size, const std::string& path) {
  if (!nameFitsColumns(name)) {
    printText(
        "Warning: \"%s\" in %s does not fit the 12 name columns "
        "(longer, or holds a blank)\r\n",
        name.c_str(), path.c_str());
  }
  if (!sizeFitsColumns(size)) {
    printText(
        "Warning: \"%s\" in %s: size %lu does not fit the 9 size "
        "columns\r\n",
        name.c_str(), path.c_str(), static_cast<unsigned long>(size));
  }
}

}  // namespace brv
