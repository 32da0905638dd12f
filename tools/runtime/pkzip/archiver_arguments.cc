#include "tools/runtime/pkzip/archiver_arguments.h"

#include "tools/runtime/cmd/command_names.h"

namespace brv {
namespace {

// A lone "-" is no option and would be taken as the archive name.
bool isOption(const std::string& word) { return word.size() >= 2 && word[0] == '-'; }

std::string unknownOption(char letter) { return std::string("Unknown option -") + letter; }

// Splits off the options; the first other word is the archive.
bool splitWords(const std::vector<std::string>& arguments, std::string* letters,
                std::string* archive, std::vector<std::string>* names, std::string* error) {
  size_t i = 0;
  // Stops at the first word that is not an option, so later words starting with "-" are names. "-o
  // -V" yields the letters "ov".
  for (; i < arguments.size() && isOption(arguments[i]); ++i) {
    *letters += lowerAscii(arguments[i].substr(1));
  }
  if (i == arguments.size()) {
    *error = "No archive named";
    return false;
  }
  *archive = arguments[i];
  names->assign(arguments.begin() + i + 1, arguments.end());
  return true;
}

}  // namespace

bool parseZipArguments(const std::vector<std::string>& arguments, ZipRequest* request,
                       std::string* error) {
  *request = ZipRequest();
  std::string letters;
  if (!splitWords(arguments, &letters, &request->archive, &request->files, error)) {
    return false;
  }
  // Each action letter replaces the one before, so "-au" means update.
  for (char letter : letters) {
    switch (letter) {
      case 'a':
        request->action = ZipAction::add;
        break;
      case 'u':
        request->action = ZipAction::update;
        break;
      case 'f':
        request->action = ZipAction::freshen;
        break;
      case 'z':
        request->action = ZipAction::comment;
        break;
      case 'q':
        break;  // quiet: the comment is read without a prompt anyway
      default:
        *error = unknownOption(letter);
        return false;
    }
  }
  // Checked after the loop because the action is settled only once all letters are read.
  if (request->action == ZipAction::comment && !request->files.empty()) {
    *error = "The comment option takes the archive only";
    return false;
  }
  if (request->action != ZipAction::comment && request->files.empty()) {
    *error = "No files named to add";
    return false;
  }
  return true;
}

bool parseUnzipArguments(const std::vector<std::string>& arguments, UnzipRequest* request,
                         std::string* error) {
  *request = UnzipRequest();
  std::string letters;
  if (!splitWords(arguments, &letters, &request->archive, &request->members, error)) {
    return false;
  }
  // Overwriting is separate from the action, so "-ov" sets both. An empty member list is accepted
  // here, unlike the empty file list when adding.
  for (char letter : letters) {
    switch (letter) {
      case 'o':
        request->overwrite = true;
        break;
      case 'e':
      case 'x':
        request->action = UnzipAction::extract;
        break;
      case 'v':
        request->action = UnzipAction::list;
        break;
      case 't':
        request->action = UnzipAction::test;
        break;
      default:
        *error = unknownOption(letter);
        return false;
    }
  }
  return true;
}

std::string withZipEnding(const std::string& archive) {
  // "mail" becomes "mail.zip", while "mail.dat" keeps its own ending.
  return fileEnding(archive).empty() ? archive + ".zip" : archive;
}

}  // namespace brv
