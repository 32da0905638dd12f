// Last-message pointers: the 8.3 text file names (12 characters) of the
// last messages a caller has seen, and their 10-byte form in mp<id>.ptr
// (hostdata/msg_ptr_file.h).
#pragma once

#include <cstdint>
#include <string>

namespace brv {

inline constexpr size_t kPointerLength = 12;

// The name of a text file made at the caller record's date and time texts
// ("MM?DD?YYYY", "HH?MM"), second 0, with "?" for the base letter:
// 03/15/1996 14:30 gives ?30F1036.600.
std::string defaultPointerName(const std::string& dateText, const std::string& timeText);

// Whether the live record's pointer gives way to the caller record's: at
// positions 1 to 12, the first position where the live character (signed)
// is smaller than the caller record's decides for the caller record's.
bool callerPointerWins(const uint8_t* live, const uint8_t* caller);

}  // namespace brv
