// The host configuration named by "#INIT:": its SystemRecord is read and
// its version checked; the listing loader keeps the session directory.
#pragma once

namespace brv {

// Reads the SystemRecord at `path` and copies its ses_dir into
// `sessionDir` (room for 66 bytes). False after an error message: the run
// ends with exit code 1.
[[nodiscard]] bool loadInitRecord(const char* path, char* sessionDir);

}  // namespace brv
