/*
 * Builds the whole output of one file in memory, as readable text or as JSON lines, and keeps each
 * record for a later comparison. summary, note and record each append to the one string out_, so
 * the output has the order of the calls. Each of them picks its form by format_; in JSON every
 * line begins with jsonStart, which repeats the file and type so that a line can be read alone.
 * Both forms take their strings through escapedText and differ only in how other bytes are
 * written.
 */
#include "tools/host/brvdump/dump_output.h"

#include <cstdio>
#include <utility>

namespace brv::dump {
namespace {

std::string hexEscape(const char* format, unsigned char c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, format, c);
  return buffer;
}

std::string numberList(const std::vector<int64_t>& numbers, const char* separator) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(numbers[i]);
  }
  return text;
}

// In double quotes, with \" and \\; a byte outside printable ASCII is
// written with `byteFormat`.
std::string escapedText(const std::string& text, const char* byteFormat) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += hexEscape(byteFormat, c);
    }
  }
  return out + "\"";
}

}  // namespace

std::string quoted(const std::string& text) { return escapedText(text, "\\x%02X"); }

std::string jsonString(const std::string& text) { return escapedText(text, "\\u%04x"); }

void DumpOutput::summary(uint64_t size, uint32_t recordSize, uint64_t records) {
  if (format_ == Format::text) {
    out_ += fileName_ + ": " + type_ + ", " + std::to_string(size) + " bytes";
    // A size of 0 marks a file without records, so the record part is left out in both forms.
    if (recordSize != 0) {
      out_ += ", " + std::to_string(records) + (records == 1 ? " record of " : " records of ") +
              std::to_string(recordSize) + " bytes";
    }
    out_ += "\n";
    return;
  }
  out_ += jsonStart() + ",\"size\":" + std::to_string(size);
  if (recordSize != 0) {
    out_ +=
        ",\"recordSize\":" + std::to_string(recordSize) + ",\"records\":" + std::to_string(records);
  }
  out_ += "}\n";
}

void DumpOutput::note(const std::string& text) {
  if (format_ == Format::text) {
    out_ += "note: " + text + "\n";
  } else {
    out_ += jsonStart() + ",\"note\":" + jsonString(text) + "}\n";
  }
}

void DumpOutput::record(const std::string& label, uint64_t number, uint64_t offset,
                        const FieldList& fields, std::vector<uint8_t> bytes) {
  // The record is kept in either format. bytes is moved away here and must not be used further
  // down; the two writers below do not need it.
  records_.push_back({label, number, offset, fields, std::move(bytes)});
  if (format_ == Format::text) {
    textRecord(label, number, offset, fields);
  } else {
    jsonRecord(label, number, offset, fields);
  }
}

void DumpOutput::textRecord(const std::string& label, uint64_t number, uint64_t offset,
                            const FieldList& fields) {
  out_ +=
      "\n" + label + " " + std::to_string(number) + " (offset " + std::to_string(offset) + ")\n";
  for (const Field& f : fields.fields()) out_ += "  " + f.name + ":" + fieldValueText(f) + "\n";
}

// Gives what follows "name:", with its own leading space or, for lines, a line break before each
// one. Lines leave the switch and are put together below it; with no lines the result is empty.
std::string fieldValueText(const Field& f) {
  switch (f.kind) {
    case Field::Kind::number:
      return " " + std::to_string(f.number);
    case Field::Kind::text:
      return " " + quoted(f.text);
    case Field::Kind::numbers:
      return " " + numberList(f.numbers, " ");
    case Field::Kind::lines:
      break;
  }
  std::string text;
  for (const std::string& line : f.lines) text += "\n    " + quoted(line);
  return text;
}

void DumpOutput::jsonRecord(const std::string& label, uint64_t number, uint64_t offset,
                            const FieldList& fields) {
  // The label becomes a JSON key without escaping, so it must hold no quote or backslash. A record
  // labelled "user" with number 3 gives "user":3.
  out_ += jsonStart() + ",\"" + label + "\":" + std::to_string(number) +
          ",\"offset\":" + std::to_string(offset);
  for (const Field& f : fields.fields()) {
    out_ += "," + jsonString(f.name) + ":";
    switch (f.kind) {
      case Field::Kind::number:
        out_ += std::to_string(f.number);
        break;
      case Field::Kind::text:
        out_ += jsonString(f.text);
        break;
      case Field::Kind::numbers:
        out_ += "[" + numberList(f.numbers, ",") + "]";
        break;
      case Field::Kind::lines: {
        out_ += "[";
        for (size_t i = 0; i < f.lines.size(); ++i) {
          out_ += (i > 0 ? "," : "") + jsonString(f.lines[i]);
        }
        out_ += "]";
        break;
      }
    }
  }
  out_ += "}\n";
}

// The object is left open: callers add their members, each starting with a comma, and then the
// closing brace and line end.
std::string DumpOutput::jsonStart() const {
  return "{\"file\":" + jsonString(fileName_) + ",\"type\":" + jsonString(type_);
}

}  // namespace brv::dump
