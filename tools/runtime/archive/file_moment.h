// A moment given as YYYY-MM-DD and HH:MM[:SS] in local time, and setting a
// file's last-write date to one.
#pragma once

#include <cstdint>
#include <string>

namespace brv {

struct FileMoment {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// date "YYYY-MM-DD" (1980 or later), time "HH:MM" or "HH:MM:SS" or empty
// (midnight). False with a message on anything else.
bool parseMoment(const std::string& date, const std::string& time, FileMoment* moment,
                 std::string* error);

// The moment as seconds since the epoch (local time, TZ decides).
int64_t momentSeconds(const FileMoment& moment);

bool setFileMoment(const std::string& linuxPath, const FileMoment& moment, std::string* error);

}  // namespace brv
