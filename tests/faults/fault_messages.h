// Messages and checks the REPPOST fault tests share.
#pragma once

#include <string>

#include "hostdata/message_record.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/reppost_tree.h"

namespace brv::testing {

// `lines` one-character lines: the text file (CR LF per line) comes out half
// as large again as the packet (one 0xE3 per line).
inline QwkMessage message(uint16_t conference, const std::string& subject, int lines = 1) {
  QwkMessage m;
  m.from = "SYSOP OPERATOR";
  m.conference = conference;
  m.subject = subject;
  m.lines.assign(static_cast<size_t>(lines), "x");
  return m;
}

inline std::string subjectOf(const MessageRecord& record) {
  std::string subject = record.subject;
  subject.erase(subject.find_last_not_of(' ') + 1);
  return subject;
}

// Files in a directory of drive C:.
inline int filesIn(const ReppostTree& tree, const std::string& dir) {
  return shell("exit $(ls -A '" + tree.path(dir) + "' | wc -l)");
}

}  // namespace brv::testing
