/*
 * Turns date and time text into checked calendar fields, those fields into seconds since the
 * epoch, and the seconds into a file's last-write time. Parsing must succeed first, as the later
 * steps do not check the ranges again.
 */
#include "tools/runtime/archive/file_moment.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace brv {
namespace {

// Reads exactly count digits: "03" gives 0, then 0 * 10 + 3 = 3.
bool digitsAt(const std::string& text, size_t pos, size_t count, int* value) {
  if (pos + count > text.size()) return false;
  *value = 0;
  for (size_t i = pos; i < pos + count; i++) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    *value = *value * 10 + (text[i] - '0');
  }
  return true;
}

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 2000 is a leap year and 2100 is not.
  return month == 2 && leap ? 29 : days[month - 1];
}

bool parseDate(const std::string& date, FileMoment* m) {
  // The order matters: the length is checked before the fixed positions are read, and the month
  // before daysInMonth uses it as an index.
  return date.size() == 10 && date[4] == '-' && date[7] == '-' && digitsAt(date, 0, 4, &m->year) &&
         digitsAt(date, 5, 2, &m->month) && digitsAt(date, 8, 2, &m->day) && m->year >= 1980 &&
         m->month >= 1 && m->month <= 12 && m->day >= 1 && m->day <= daysInMonth(m->year, m->month);
}

bool parseTime(const std::string& time, FileMoment* m) {
  m->hour = m->minute = m->second = 0;
  if (time.empty()) return true;
  // Length 5 means no seconds, which then stay 0.
  return (time.size() == 5 || (time.size() == 8 && time[5] == ':')) && time[2] == ':' &&
         digitsAt(time, 0, 2, &m->hour) && digitsAt(time, 3, 2, &m->minute) &&
         (time.size() == 5 || digitsAt(time, 6, 2, &m->second)) && m->hour < 24 && m->minute < 60 &&
         m->second < 60;
}

}  // namespace

bool parseMoment(const std::string& date, const std::string& time, FileMoment* moment,
                 std::string* error) {
  if (!parseDate(date, moment)) {
    *error = "date must be YYYY-MM-DD (1980 or later), not \"" + date + "\"";
    return false;
  }
  if (!parseTime(time, moment)) {
    *error = "time must be HH:MM or HH:MM:SS, not \"" + time + "\"";
    return false;
  }
  return true;
}

int64_t momentSeconds(const FileMoment& m) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  local.tm_year = m.year - 1900;
  local.tm_mon = m.month - 1;
  local.tm_mday = m.day;
  local.tm_hour = m.hour;
  local.tm_min = m.minute;
  local.tm_sec = m.second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local));
}

bool setFileMoment(const std::string& linuxPath, const FileMoment& m, std::string* error) {
  std::time_t when = static_cast<std::time_t>(momentSeconds(m));
  // The file clock may count from another epoch than the system clock, so the value has to be
  // converted.
  auto moment = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(when));
  std::error_code ec;
  std::filesystem::last_write_time(linuxPath, moment, ec);
  if (ec) {
    *error = "cannot set the date of " + linuxPath + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace brv
