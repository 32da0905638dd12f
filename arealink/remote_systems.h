// ANCHOR.BRV, the host's text list of remote systems, read only. An entry
// line begins, after normalising (trimmed, runs of blanks made one), with
// the serial number in decimal, "(", the default local base and ")"; a ":"
// and a later ";" mark off its description. Other lines are headings.
//
// The file is opened at the first use and stays open for the run; whether
// it is there is decided once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lib/line_reader.h"
#include "platform/owned_file.h"

namespace brv {

class RemoteSystemList {
 public:
  explicit RemoteSystemList(std::string name = "ANCHOR.BRV");
  RemoteSystemList(const RemoteSystemList&) = delete;
  RemoteSystemList& operator=(const RemoteSystemList&) = delete;

  // True when the list could be opened (tried at the first call only).
  bool available();

  // The entry's text after its first ":" and then after its first ";";
  // empty without a matching line.
  std::string description(uint32_t serial);

  // The number in "<serial>(n)" as a signed 16-bit value; 0 without one.
  int16_t defaultBase(uint32_t serial);

  // The entry with its "(n)" removed, or the no-match line.
  std::string listingLine(uint32_t serial);

  // Every non-empty line as read (not normalised), until `visit` answers
  // false.
  void forEachLine(const std::function<bool(const char*)>& visit);

 private:
  static constexpr int kLineLimit = 101;

  // Reads the next line; false at the end of the list.
  bool nextLine(char* line);
  // The first normalised line that begins with `key`.
  bool findLine(const std::string& key, char* line);

  std::string name_;
  bool checked_ = false;
  OwnedFile file_;  // only read
  std::unique_ptr<LineReader> reader_;
  bool atEnd_ = false;
};

}  // namespace brv
