// Users found by name through the name index files (user_<c>.key).
#pragma once

#include <cstdint>
#include <string>

namespace brv {

// "user_<c>.key" in `sesDir`, c the first character of `lastName`.
std::string nameIndexPath(const std::string& sesDir, const std::string& lastName);

enum class NameLookup {
  found,
  notFound,      // no entry matches, or the index file does not exist
  indexRefused,  // the index exists but cannot be opened (message printed)
  indexUnread,   // an entry could not be read: nothing is known (message printed)
};

// Looks up an upper-case name (middle may be empty) in the index file of
// the last name's initial: pass 1 compares last, middle (when given) and
// first name of every live entry, upper-cased; when that finds nothing and
// a middle name was given, pass 2 leaves the middle name out. An index that
// exists but cannot be opened prints "Error %u opening keyfile \"%s\"" CR LF
// (through printMessage) and answers indexRefused. An entry that cannot be
// read is never taken as an empty one, which would send a message to a
// local user out as outside mail: "Error %u reading keyfile \"%s\"" CR LF
// and indexUnread.
NameLookup findUserByName(const std::string& sesDir, const std::string& first,
                          const std::string& middle, const std::string& last, int32_t* userId);

}  // namespace brv
