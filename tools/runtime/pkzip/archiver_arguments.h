// Command lines of the archiver stand-ins, as the suite's built-in archiver
// table writes them:
//   pkzip2 [-a|-u|-f] ARCHIVE files...   add, update or freshen
//   pkzip2 -z[q] ARCHIVE                 set the comment from standard input
//   pkunzip2 [-o] ARCHIVE [members...]   extract (-o: overwrite)
//   pkunzip2 -v|-t ARCHIVE [members...]  list / test
// Options come before the archive; an option word may hold several letters.
#pragma once

#include <string>
#include <vector>

namespace brv {

enum class ZipAction { add, update, freshen, comment };

struct ZipRequest {
  ZipAction action = ZipAction::add;
  std::string archive;
  std::vector<std::string> files;
};

enum class UnzipAction { extract, list, test };

struct UnzipRequest {
  UnzipAction action = UnzipAction::extract;
  bool overwrite = false;
  std::string archive;
  std::vector<std::string> members;
};

// `arguments` are argv[1..]. False with `*error` set on a bad command line.
bool parseZipArguments(const std::vector<std::string>& arguments, ZipRequest* request,
                       std::string* error);
bool parseUnzipArguments(const std::vector<std::string>& arguments, UnzipRequest* request,
                         std::string* error);

// The archive name with ".zip" added when its last component has no ending.
std::string withZipEnding(const std::string& archive);

}  // namespace brv
