#include "diskscan/tree_lister.h"

#include <cstring>

#include "diskscan/listing_lines.h"
#include "diskscan/tree_output.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "listload/listing_parser.h"
#include "platform/link_target.h"

namespace brv {
namespace {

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

// The components of a tree line's path ("\A\B").
std::vector<std::string> componentsOf(const std::string& fromRoot) {
  std::vector<std::string> components;
  size_t start = 0;
  while (start < fromRoot.size()) {
    size_t end = fromRoot.find('\\', start);
    if (end == std::string::npos) end = fromRoot.size();
    if (end > start) components.push_back(fromRoot.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

// "F:\" and "NAME" give "F:\NAME"; "F:\DIR" and "NAME" "F:\DIR\NAME".
std::string joined(const std::string& path, const std::string& name) {
  return path.back() == '\\' ? path + name : path + "\\" + name;
}

// How the tree line of a subdirectory reads once cleaned: blanks removed,
// upper case.
std::string cleanedLine(const std::string& fromRoot, const std::string& name) {
  std::string line = joined(fromRoot, name);
  std::string cleaned;
  for (char c : line) {
    if (c != ' ') cleaned += c;
  }
  return upperText(cleaned);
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

// True when `fromRoot` or a directory above it was left out.
bool TreeLister::liesInLeftOut(const std::string& fromRoot) const {
  for (size_t end = fromRoot.find('\\', 1); !leftOut_.empty(); end = fromRoot.find('\\', end + 1)) {
    if (leftOut_.count(fromRoot.substr(0, end)) != 0) return true;
    if (end == std::string::npos) break;
  }
  return false;
}

Result TreeLister::listDirectory(const char* fromRoot) {
  if (liesInLeftOut(fromRoot)) return rc::ok;  // said when it was left out
  std::string path = std::string(1, drive_) + ":" + fromRoot;
  std::string statement = pathStatementLine(pathIndex_, path);
  // The loader's line reader would split a longer statement, and take its
  // rest for a line of its own.
  if (statement.size() > static_cast<size_t>(kListingLineLength)) {
    leaveOut(path, fromRoot);
    return rc::ok;
  }
  std::unique_ptr<DriveDirectory> directory;
  if (!openFromRoot(fromRoot, &directory)) return rc::ok;
  Result rc = output_->add(statement.data(), statement.size());
  ++pathIndex_;
  if (path.size() > kLongestLoadablePath) {
    printText(
        "Warning: PATH \"%s\" exceeds 65 chars; LISTLOAD will refuse it"
        "\r\n",
        shownText(path).c_str());
  }
  if (rc != rc::ok) return rc;
  return listFiles(directory.get(), path, fromRoot);
}

// Opens the directory of a tree line from the drive's root, one component
// at a time. A line that leads through a link, a file or a missing name, or
// through a name the listing may not hold, is left out (false). A directory
// that cannot be read keeps its line: `*opened` stays empty.
bool TreeLister::openFromRoot(const std::string& fromRoot,
                              std::unique_ptr<DriveDirectory>* opened) {
  auto current = std::make_unique<DriveDirectory>();
  Result rc = current->openRoot(drive_);
  std::string path(1, drive_);
  path += ":";
  std::string cleaned;
  for (const std::string& component : componentsOf(fromRoot)) {
    if (rc != rc::ok) break;
    auto next = std::make_unique<DriveDirectory>();
    std::string spelled;
    rc = next->openChild(*current, component, &spelled);
    path += "\\" + spelled;
    cleaned += "\\" + component;
    if (rc != rc::pathNotFound && !isListableName(spelled)) {
      leaveOut(path, cleaned);
      return false;
    }
    current = std::move(next);
  }
  if (rc == rc::ok) *opened = std::move(current);
  if (rc == rc::ok || rc == rc::accessDenied) return true;
  printText("Warning: PATH \"%c:%s\" does not lead through directories only; left out\r\n", drive_,
            shownText(fromRoot).c_str());
  return false;
}

void TreeLister::leaveOut(const std::string& path, const std::string& cleaned) {
  if (leftOut_.insert(cleaned).second) printText("%s - name left out\r\n", shownText(path).c_str());
}

Result TreeLister::listFiles(const DriveDirectory* directory, const std::string& path,
                             const std::string& fromRoot) {
  std::vector<DriveEntry> entries;
  Result searched = directory != nullptr ? directory->entries(&entries) : rc::accessDenied;
  if (searched != rc::ok) {
    printText("Warning: Error %u searching \"%s\"; no files listed for it\r\n", searched.code(),
              joined(path, "*.*").c_str());
  }
  Result rc = rc::ok;
  for (const DriveEntry& found : entries) {
    if (rc != rc::ok) break;
    if (!isListable(found, path, fromRoot)) continue;
    char line[kFileLineCapacity];
    size_t length = formatFileLine(found.name.c_str(), found.size, line);
    rc = output_->add(line, length);
    ++filesFound_;
    warnAboutLine(found.name, found.size, path);
  }
  return rc;
}

// A file, or a link to a file of this drive, whose line the loader reads
// back as it was meant. A directory of a name the listing may not hold is
// left out with everything below it; a link that leads off the drive or to
// a directory is named and left out: the listing stays within the drive and
// finite.
bool TreeLister::isListable(const DriveEntry& found, const std::string& path,
                            const std::string& fromRoot) {
  std::string where = joined(path, found.name);
  bool fits =
      found.directory ? isListableName(found.name) : fileLineReadsBack(found.name, found.size);
  if (!fits) {
    if (found.directory && !found.link) {
      leaveOut(where, cleanedLine(fromRoot, found.name));
    } else {
      printText("%s - name left out\r\n", shownText(where).c_str());
    }
    return false;
  }
  if (!found.link) return !found.directory;
  if (found.directory) {
    printText(
        "Warning: \"%s\" in %s is a link to a directory; not followed"
        "\r\n",
        shownText(found.name).c_str(), shownText(path).c_str());
    return false;
  }
  if (!resolvesInsideDrive(where, drive_)) {
    printText(
        "Warning: \"%s\" in %s is a link that leads off drive %c:; not "
        "listed\r\n",
        shownText(found.name).c_str(), shownText(path).c_str(), drive_);
    return false;
  }
  return true;
}

void TreeLister::warnAboutLine(const std::string& name, uint32_t size, const std::string& path) {
  if (!nameFitsColumns(name)) {
    printText(
        "Warning: \"%s\" in %s does not fit the 12 name columns "
        "(longer, or holds a blank)\r\n",
        shownText(name).c_str(), shownText(path).c_str());
  }
  if (!sizeFitsColumns(size)) {
    printText(
        "Warning: \"%s\" in %s: size %lu does not fit the 9 size "
        "columns\r\n",
        shownText(name).c_str(), shownText(path).c_str(), static_cast<unsigned long>(size));
  }
}

}  // namespace brv
