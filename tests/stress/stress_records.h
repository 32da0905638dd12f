// The records the host stand-in appends: every one says who wrote it and
// its sequence number, so that a lost, doubled or torn record shows.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/file_record.h"
#include "hostdata/message_record.h"

namespace brv::testing {

inline constexpr char kHostSender[] = "HOST STAND-IN";

inline std::string hostSubject(uint32_t n) { return "HOST " + std::to_string(n); }
inline std::string hostFileName(uint32_t n) { return "H" + std::to_string(n) + ".DAT"; }

inline MessageRecord hostMessage(uint32_t n) {
  MessageRecord record;
  record.positionByte = 0xFF;
  record.baseLetter = static_cast<char>('A' + n % 26);
  record.senderId = -2;
  record.recipientId = -1;
  record.subject = hostSubject(n);
  record.date = "12/20/2026";
  record.time = "10:15";
  record.textFileName = "HOST.TXT";
  record.senderName = kHostSender;
  record.recipientName = "ALL";
  fillCopies(&record);
  return record;
}

inline FileRecord hostFile(uint32_t n) {
  FileRecord record;
  record.positionByte = 0xFF;
  record.area = 'H';
  record.markChar = '1';
  record.fileName = hostFileName(n);
  record.fileDate = "12/20/2026";
  record.fileTime = "10:15";
  record.description = "host file " + std::to_string(n);
  record.addedDate = record.fileDate;
  record.fileSize = n;
  return record;
}

}  // namespace brv::testing
