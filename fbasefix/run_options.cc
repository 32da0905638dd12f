/*
 * Turns the option word into flags by looking for each letter anywhere in its upper-case form. A
 * word without the dash leaves *options untouched; otherwise all seven flags are set anew, even
 * when the result is noOptions.
 */
#include "fbasefix/run_options.h"

#include "lib/text_case.h"

namespace brv {

OptionWord parseOptionWord(const std::string& word, RunOptions* options) {
  std::string text = upperText(word);
  if (text.empty() || text[0] != '-') return OptionWord::noLeadingDash;
  auto has = [&text](char letter) { return text.find(letter) != std::string::npos; };
  options->longDescriptions = has('Z');
  options->existence = has('C');
  options->expiry = has('D');
  options->size = has('S');
  options->date = has('T');
  options->sort = has('A');
  options->reportOnly = has('R');
  bool any = options->anyRecordCheck() || options->sort || options->reportOnly;
  return any ? OptionWord::ok : OptionWord::noOptions;
}

}  // namespace brv
