// Who is running: this machine's host name and this process's number.
#pragma once

#include <string>

namespace brv {

// The host name ("vm"); "machine" when the system gives none.
std::string machineName();
long processNumber();

}  // namespace brv
