#include "tools/runtime/cmd/command_line.h"

#include <cstddef>

#include "tools/runtime/cmd/command_names.h"

namespace brv {
namespace {

bool isBlankChar(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlankChar(text[begin])) ++begin;
  while (end > begin && isBlankChar(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A comment: "rem" as the whole first word, or a label line.
bool isCommentLine(const std::string& rest) {
  if (!rest.empty() && rest[0] == ':') return true;
  if (rest.size() < 3 || lowerAscii(rest.substr(0, 3)) != "rem") return false;
  // The fourth character decides: "rem x" is a comment, "remark.exe" is a command.
  return rest.size() == 3 || isBlankChar(rest[3]);
}

// Walks the line once, keeping words, redirections and the raw text.
class Splitter {
 public:
  // Holds the line by reference, so it must not outlive it.
  Splitter(const std::string& line, CommandLine* parsed) : line_(line), parsed_(parsed) {}

  bool run(size_t start, std::string* error) {
    size_t i = start;
    while (i < line_.size()) {
      char c = line_[i];
      if (c == '"') {
        inQuotes_ = !inQuotes_;
        keep(c);
        // Set by the quote itself, so that "" yields an empty word instead of none.
        inWord_ = true;
        ++i;
      } else if (!inQuotes_ && isBlankChar(c)) {
        // The word ends before the blank is kept; the blank after the first word thus enters the
        // raw text and is trimmed at the end.
        endWord();
        keep(c);
        ++i;
      } else if (!inQuotes_ && startsRedirection(i)) {
        if (!readRedirection(&i, error)) return false;
      } else {
        word_ += c;
        keep(c);
        inWord_ = true;
        ++i;
      }
    }
    // Closes the last word, also when a quote was left open.
    endWord();
    parsed_->argumentText = trimmed(parsed_->argumentText);
    return true;
  }

 private:
  // "<", ">", or "2>" where the digit begins a word.
  bool startsRedirection(size_t i) const {
    char c = line_[i];
    if (c == '<' || c == '>') return true;
    // A digit inside a word is plain text: in "echo 12>x" the 1 has no ">" after it and the 2 is
    // within a word, so "12" is echoed and handle 1 redirected.
    return (c == '1' || c == '2') && !inWord_ && i + 1 < line_.size() && line_[i + 1] == '>';
  }

  bool readRedirection(size_t* i, std::string* error) {
    endWord();
    Redirection redirection;
    if (line_[*i] == '1' || line_[*i] == '2') {
      redirection.handle = line_[*i] - '0';
      ++*i;
    }
    if (line_[*i] == '<') {
      redirection.handle = 0;
      ++*i;
    } else {
      ++*i;
      if (*i < line_.size() && line_[*i] == '>') {
        redirection.append = true;
        ++*i;
      }
    }
    while (*i < line_.size() && isBlankChar(line_[*i])) ++*i;
    bool handleForm = *i < line_.size() && line_[*i] == '&';
    if (handleForm) {
      redirection.copyOf = readHandleCopy(i, redirection.handle);
    } else {
      redirection.target = readTarget(i);
    }
    if (handleForm ? redirection.copyOf < 0 : redirection.target.empty()) {
      *error = "The syntax of the command is incorrect.";
      return false;
    }
    parsed_->redirections.push_back(redirection);
    return true;
  }

  // An unquoted "&" after a redirection names a handle, never a file: only
  // "&2" for the output and "&1" for the error output, written right after
  // the ">", are copies. Returns the handle copied, or -1 for any other form
  // ("<&0", ">&", "2>&2", "2> &1"), which the caller reports.
  int readHandleCopy(size_t* i, int handle) {
    bool glued = *i > 0 && line_[*i - 1] == '>';
    size_t end = *i + 1;
    while (end < line_.size() && !isBlankChar(line_[end]) && line_[end] != '<' && line_[end] != '>')
      ++end;
    std::string form = line_.substr(*i, end - *i);
    *i = end;
    if (!glued) return -1;
    if (handle == 1 && form == "&2") return 2;
    if (handle == 2 && form == "&1") return 1;
    return -1;
  }

  // The file name after a redirection: up to a blank or another "<" / ">"
  // outside quotes.
  std::string readTarget(size_t* i) {
    std::string target;
    bool quoted = false;
    while (*i < line_.size()) {
      char c = line_[*i];
      if (c == '"') {
        // Quotes are dropped but protect blanks, so >"a b.txt" gives the target a b.txt. Text
        // after the target is split as usual: "echo a>b c" leaves the words echo, a and c.
        quoted = !quoted;
      } else if (!quoted && (isBlankChar(c) || c == '<' || c == '>')) {
        break;
      } else {
        target += c;
      }
      ++*i;
    }
    return target;
  }

  // Raw text counts from the end of the first word on.
  void keep(char c) {
    // While the first word is being read the list is still empty, which keeps the command's name
    // out.
    if (!parsed_->words.empty()) parsed_->argumentText += c;
  }

  void endWord() {
    if (inWord_) parsed_->words.push_back(word_);
    word_.clear();
    inWord_ = false;
  }

  const std::string& line_;
  CommandLine* parsed_;
  std::string word_;
  bool inWord_ = false;
  bool inQuotes_ = false;
};

}  // namespace

bool parseCommandLine(const std::string& line, CommandLine* parsed, std::string* error) {
  *parsed = CommandLine();
  size_t start = 0;
  // Blanks and "@" may be mixed in any order here; an "@" after the first word has begun is
  // ordinary text.
  while (start < line.size() && (isBlankChar(line[start]) || line[start] == '@')) {
    if (line[start] == '@') parsed->quiet = true;
    ++start;
  }
  if (isCommentLine(line.substr(start))) {
    parsed->words.push_back("rem");
    return true;
  }
  return Splitter(line, parsed).run(start, error);
}

}  // namespace brv
