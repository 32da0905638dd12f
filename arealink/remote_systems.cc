#include "arealink/remote_systems.h"

#include <cstring>

#include "arealink/decimal_value.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/text.h"

namespace brv {

namespace {

// The editor's reader turns tabs into blanks and stops at a Ctrl-Z.
constexpr LineRules kAnchorLineRules{.cutAtCtrlZ = false};

std::string serialKey(uint32_t serial) {
  return formatText("%lu", static_cast<unsigned long>(serial));
}

// What follows the first `mark` in `text`, or all of it without one.
std::string afterFirst(const std::string& text, char mark) {
  size_t at = text.find(mark);
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace

RemoteSystemList::RemoteSystemList(std::string name) : name_(std::move(name)) {}

bool RemoteSystemList::available() {
  if (checked_) return file_.isOpen();
  checked_ = true;
  if (!fileExists(name_) || file_.open(name_, readExisting) != rc::ok) return false;
  reader_ = std::make_unique<LineReader>(file_.get(), kAnchorLineRules);
  return true;
}

// A Ctrl-Z is the end of the list. A line longer than the reader's limit is
// kept to its first 101 bytes (cleaned like any line) and the rest of it is
// skipped, so that its tail never passes for a line of its own.
bool RemoteSystemList::nextLine(char* line) {
  if (atEnd_) return false;
  int count = reader_->readLine(line, kLineLimit);
  if (count == 0) {
    atEnd_ = true;
    return false;
  }
  if (reader_->endedAtCtrlZ()) atEnd_ = true;
  bool cutShort = count == kLineLimit && std::strlen(line) == static_cast<size_t>(kLineLimit);
  if (!cutShort) return true;
  cleanLine(line, kAnchorLineRules);
  char rest[kLineLimit + 1];
  for (;;) {
    int more = reader_->readLine(rest, kLineLimit);
    if (more == 0 || reader_->endedAtCtrlZ()) atEnd_ = true;
    if (atEnd_ || more < kLineLimit || std::strlen(rest) < static_cast<size_t>(kLineLimit))
      return true;
  }
}

void RemoteSystemList::forEachLine(const std::function<bool(const char*)>& visit) {
  if (!available()) return;
  reader_->rewind();
  atEnd_ = false;
  char line[kLineLimit + 1];
  while (nextLine(line))
    if (line[0] != '\0' && !visit(line)) return;
}

bool RemoteSystemList::findLine(const std::string& key, char* found) {
  bool matched = false;
  forEachLine([&](const char* line) {
    std::strcpy(found, line);
    squeezeBlanks(found);
    matched = std::strncmp(found, key.c_str(), key.size()) == 0;
    return !matched;
  });
  return matched;
}

std::string RemoteSystemList::description(uint32_t serial) {
  char line[kLineLimit + 1];
  if (!findLine(serialKey(serial), line)) return std::string();
  return afterFirst(afterFirst(line, ':'), ';');
}

int16_t RemoteSystemList::defaultBase(uint32_t serial) {
  std::string key = serialKey(serial) + "(";
  char line[kLineLimit + 1];
  if (!findLine(key, line)) return 0;
  std::string value(line + key.size());
  value = value.substr(0, value.find(')'));
  return static_cast<int16_t>(decimalValue(value.c_str()));
}

std::string RemoteSystemList::listingLine(uint32_t serial) {
  char line[kLineLimit + 1];
  if (!findLine(serialKey(serial), line))
    return formatText("%lu  ;  *** No Matching Entry in ANCHOR.BRV file ***",
                      static_cast<unsigned long>(serial));
  std::string text(line);
  size_t open = text.find('(');
  size_t close = text.find(')');
  // A ")" before the first "(" encloses nothing: the line stays whole.
  if (open != std::string::npos && close != std::string::npos && close > open)
    text.erase(open, close - open + 1);
  return text;
}

}  // namespace brv
