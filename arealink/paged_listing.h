// Paging of the console listings: after every 23 lines a prompt and one
// key; Esc ends the listing. The screen is not cleared between pages.
#pragma once

#include <string>

namespace brv {

class PagedListing {
 public:
  static constexpr int kPageLines = 23;

  // Writes `line` and CR LF, and asks after every 23rd. False when the
  // listing is to stop: Esc was pressed, or the input ended.
  bool write(const std::string& line);

  bool inputEnded() const { return inputEnded_; }

 private:
  int lines_ = 0;
  bool inputEnded_ = false;
};

// The end line of the A and M listings, with its blank line.
void writeEndOfList();

}  // namespace brv
