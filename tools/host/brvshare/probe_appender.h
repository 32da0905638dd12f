// One process of a run: appends tagged records to the probe file with the
// suite's locked append until its time is up.
#pragma once

#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/result.h"
#include "tools/host/brvshare/probe_folder.h"

namespace brv::share {

struct AppenderResult {
  JobCounts counts;
  Result error = rc::ok;  // of an open or append that failed outright
};

AppenderResult appendUntil(const std::string& probeFile, const std::string& run, uint16_t job,
                           std::chrono::steady_clock::time_point until);

// The result as a line for the parent, and back.
std::string reportLine(const AppenderResult& result);
bool parseReport(const std::string& line, uint16_t job, AppenderResult* result);

}  // namespace brv::share
