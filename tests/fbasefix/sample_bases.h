// The sample file base of the option scenarios: one record of each kind
// that the checks treat differently.
#pragma once

#include <string>
#include <vector>

#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {

// Record indexes of the sample FILE.DAT.
enum Sample {
  kLive,
  kExpired,
  kMissing,
  kGone,
  kWrong,
  kDizZip,
  kPlainZip,
  kUpperDizZip,
  kOnDisc,
  kMissingOnDisc,
  kLostDesc,
  kUnnamed,
  kSampleCount
};

// Writes FILE.DAT, the files on disk, the ZIPs, the CD-ROM catalogue and
// the disc's files into `tree`.
void layOutSample(const FbasefixTree& tree);

// Full host paths of the sample records' files.
std::string samplePath(Sample which);

// Text of the file_id.diz members.
inline constexpr const char* kDizText = "A long description\r\nof two lines\r\n";

}  // namespace brv::testing
