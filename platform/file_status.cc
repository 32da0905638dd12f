/*
 * Turns the fields of a stat result into local dates, 32-bit sizes and attribute bits, working on
 * the values passed in without touching the file.
 */
#include "platform/file_status.h"

#include "platform/dirsearch.h"

namespace brv {

DateTime localDateTime(const timespec& time) {
  struct tm local {};
  time_t seconds = time.tv_sec;
  localtime_r(&seconds, &local);
  // Cut, not rounded: 999,999,999 ns gives 99, so the value stays below 100.
  return dateTimeOf(local, static_cast<uint8_t>(time.tv_nsec / 10'000'000));
}

uint32_t clampedSize(off_t size) {
  constexpr off_t kLargest = 4294967295;
  return size > kLargest ? 4294967295u : static_cast<uint32_t>(size);
}

uint16_t attributesOf(const struct stat& status, std::string_view name) {
  uint16_t attributes = attr::normal;
  if ((status.st_mode & S_IWUSR) == 0) attributes |= attr::readOnly;
  if (!name.empty() && name[0] == '.') attributes |= attr::hidden;
  if (S_ISDIR(status.st_mode)) attributes |= attr::directory;
  return attributes;
}

}  // namespace brv
