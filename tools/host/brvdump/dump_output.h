// brvdump's output: readable text, one block per record, or JSON lines
// (one object per line) with the same fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/host/brvdump/field_list.h"

namespace brv::dump {

enum class Format { text, json };

// One record as it was shown, kept for comparing two files.
struct ShownRecord {
  std::string label;
  uint64_t number = 0;
  uint64_t offset = 0;
  FieldList fields;
  std::vector<uint8_t> bytes = {};  // the record as decoded; empty when not kept
};

class DumpOutput {
 public:
  DumpOutput(Format format, const std::string& fileName, const std::string& type)
      : format_(format), fileName_(fileName), type_(type) {}

  // What the file is: its size and its records (a record size of 0: a
  // file of text, no records).
  void summary(uint64_t size, uint32_t recordSize, uint64_t records);
  // A remark about the file (a torn last record, an unknown key).
  void note(const std::string& text);
  // One record: what it is ("record", "group", "header"), its number and
  // its byte offset in the file.
  // `bytes`, the record as its fields were decoded from, lets a diff see
  // changes no field shows.
  void record(const std::string& label, uint64_t number, uint64_t offset, const FieldList& fields,
              std::vector<uint8_t> bytes = {});

  const std::string& text() const { return out_; }
  const std::vector<ShownRecord>& records() const { return records_; }
  const std::string& fileName() const { return fileName_; }
  const std::string& type() const { return type_; }

 private:
  void textRecord(const std::string& label, uint64_t number, uint64_t offset,
                  const FieldList& fields);
  void jsonRecord(const std::string& label, uint64_t number, uint64_t offset,
                  const FieldList& fields);
  std::string jsonStart() const;

  Format format_;
  std::string fileName_;
  std::string type_;
  std::string out_;
  std::vector<ShownRecord> records_;
};

// A field's value as the text form shows it after "name:" (a lines field:
// each line on its own indented line).
std::string fieldValueText(const Field& field);

// A host text for reading: in double quotes, with \" \\ and \xNN for every
// byte outside printable ASCII.
std::string quoted(const std::string& text);
// The same text as a JSON string: bytes 0x80 to 0xFF become \u0080 to
// \u00FF (the byte's value), so nothing is lost and the line stays UTF-8.
std::string jsonString(const std::string& text);

}  // namespace brv::dump
