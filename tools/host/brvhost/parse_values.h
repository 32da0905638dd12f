// Values that several brvhost directives share: file moments, file
// contents and bounded texts.
#pragma once

#include <optional>
#include <string>

#include "tools/host/brvhost/host_description.h"
#include "tools/host/description/option_reader.h"

namespace brv {

// date=YYYY-MM-DD with optional time=HH:MM[:SS] (00:00 without it), or
// date="YYYY-MM-DD HH:MM[:SS]"; none when neither is given. time= without
// date= is an error.
std::optional<FileMoment> readMoment(OptionReader& reader);

// The bytes of a file: exactly one of size=N (with sparse=yes for a hole),
// text="..." (one line), hex="41 42 0d 0a", or a text block; eol=crlf
// (default) or lf ends every text line, final_eol=no leaves the last one
// open. Nothing at all is an empty file.
FileContents readContents(OptionReader& reader);

// Text lines joined with `eol` after each line (none after the last when
// `finalEol` is false).
std::string joinLines(const std::vector<std::string>& lines, const std::string& eol, bool finalEol);

// Hex bytes, blanks between pairs allowed; false on anything else.
bool parseHexBytes(const std::string& text, std::string* bytes);

// The option's text; longer than `maxLength` is an error that says so.
std::string boundedText(OptionReader& reader, const std::string& key, size_t maxLength,
                        const std::string& fallback = "");

}  // namespace brv
