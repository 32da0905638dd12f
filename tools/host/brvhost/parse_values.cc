/*
 * Turns options shared by several directives into file dates, file bytes and texts of limited
 * length. readContents settles which source a file has and leaves all but size= to readBytes,
 * which passes text lines to joinLines and hex digits to parseHexBytes. Most errors go to the
 * reader while the function still returns a value, so a caller must test ok() before it keeps the
 * result.
 */
#include "tools/host/brvhost/parse_values.h"

#include <cctype>

namespace brv {
namespace {

std::string eolOf(OptionReader& reader) {
  std::string eol = reader.text("eol", "crlf");
  if (eol == "crlf") return "\r\n";
  if (eol == "lf") return "\n";
  reader.fail("eol must be crlf or lf, not \"" + eol + "\"");
  return "\r\n";
}

}  // namespace

// The has() flags tell an option that is absent from one given as empty: date="" goes on to
// parseMoment, while no date at all yields no moment.
std::optional<FileMoment> readMoment(OptionReader& reader) {
  bool hasDate = reader.has("date"), hasTime = reader.has("time");
  std::string date = reader.text("date"), time = reader.text("time");
  if (!hasDate) {
    if (hasTime) reader.fail("time= needs a date=");
    return std::nullopt;
  }
  // date="YYYY-MM-DD HH:MM" carries its time.
  size_t blank = date.find(' ');
  // Splits "2001-02-03 04:05" at the blank into date and time. The time must be copied out first,
  // because the resize cuts it off.
  if (blank != std::string::npos) {
    if (hasTime) reader.fail("the time is given twice (in date= and time=)");
    time = date.substr(blank + 1);
    date.resize(blank);
  }
  FileMoment moment;
  std::string error;
  if (!parseMoment(date, time, &moment, &error)) {
    reader.fail(error);
    return std::nullopt;
  }
  return moment;
}

// Lines "a" and "b" with eol "\n" give "a\nb\n", or "a\nb" when finalEol is false. No lines give
// an empty text in both cases.
std::string joinLines(const std::vector<std::string>& lines, const std::string& eol,
                      bool finalEol) {
  std::string result;
  for (size_t i = 0; i < lines.size(); i++) {
    result += lines[i];
    if (finalEol || i + 1 < lines.size()) result += eol;
  }
  return result;
}

// Drops blanks before it forms pairs, so "41 42" and "4142" both give two bytes, and an odd number
// of digits fails. An empty text succeeds with no bytes, which readBytes relies on for an empty
// file.
bool parseHexBytes(const std::string& text, std::string* bytes) {
  bytes->clear();
  std::string digits;
  for (char c : text) {
    if (c == ' ') continue;
    // Rejects other characters here, so the stoi below only meets valid digits and cannot throw.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    digits.push_back(c);
  }
  if (digits.size() % 2 != 0) return false;
  for (size_t i = 0; i < digits.size(); i += 2)
    bytes->push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return true;
}

// The bytes of text=, hex= or a text block (none: an empty file).
std::string readBytes(OptionReader& reader, const std::vector<std::string>* body) {
  // Read before the source is chosen, so a wrong eol= is reported even for hex= contents.
  std::string eol = eolOf(reader);
  bool finalEol = reader.flag("final_eol", true);
  if (reader.has("text")) return joinLines({reader.text("text")}, eol, finalEol);
  if (body) return joinLines(*body, eol, finalEol);
  std::string bytes, hex = reader.text("hex");
  if (!parseHexBytes(hex, &bytes))
    reader.fail("hex must be pairs of hex digits, not \"" + hex + "\"");
  return bytes;
}

FileContents readContents(OptionReader& reader) {
  FileContents contents;
  const std::vector<std::string>* body = reader.body();
  // Each has() adds 0 or 1, which makes the sum the number of sources given; zero is allowed and
  // means an empty file.
  int sources = reader.has("size") + reader.has("text") + reader.has("hex") + (body != nullptr);
  if (sources > 1) reader.fail("give only one of size=, text=, hex= and a text block");
  contents.sparse = reader.flag("sparse", false);
  // With size= only the length is recorded and bytes stays unfilled. The other sources clear
  // sizeOnly and take the size from the bytes themselves.
  if (reader.has("size")) {
    contents.size = static_cast<uint64_t>(reader.number("size", 0, 0, INT64_MAX));
    return contents;
  }
  if (contents.sparse) reader.fail("sparse= goes with size=");
  contents.sizeOnly = false;
  contents.bytes = readBytes(reader, body);
  contents.size = contents.bytes.size();
  return contents;
}

// Reports a text that is too long but returns it uncut. The length is counted in bytes, and
// exactly maxLength passes.
std::string boundedText(OptionReader& reader, const std::string& key, size_t maxLength,
                        const std::string& fallback) {
  std::string value = reader.text(key, fallback);
  if (value.size() > maxLength)
    reader.fail(key + " holds at most " + std::to_string(maxLength) + " characters, not " +
                std::to_string(value.size()));
  return value;
}

}  // namespace brv
