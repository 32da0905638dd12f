/*
 * Fills the map for one packet by feeding the lines of QWK.MAP to a parser until the wanted
 * section ends, a line is wrong or no more lines come.
 */
#include "reppost/conference_map_file.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/line_reader.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {

int loadConferenceMap(const RunSetup& setup, ConferenceMap* map) {
  // Comes before every return, so that a missing file still leaves a usable map.
  map->reset();
  std::string path = joinPath(setup.system.ses_dir(), "QWK.MAP");
  if (!setup.remapper.fileExists(path)) return kGoOn;
  OwnedFile file;  // only read
  Result result = setup.remapper.openRemapped(path, sharedExisting, file.receive());
  if (result != rc::ok) {
    printMessage("Error %u opening map file \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 1;
  }
  // An override ID, when given, replaces the packet's own in choosing the section.
  const std::string& id = setup.override.text.empty() ? setup.packetBbsId : setup.override.text;
  ConferenceMapParser parser(map, id);
  LineReader reader(file.get(), kDefaultLineRules, /*retryReads=*/true);
  char line[91];
  int lineNumber = 0;
  int code = kGoOn;
  while (reader.readLine(line, 90) > 0) {
    std::string warning;
    ConferenceMapParser::Step step = parser.feed(line, ++lineNumber, &warning);
    if (!warning.empty()) printMessage("%s\r\n", shownText(warning).c_str());
    if (step == ConferenceMapParser::Step::syntaxError) code = 1;
    // The end of the section leaves the code at kGoOn, a syntax error has set it to 1; either way
    // no further line is asked for.
    if (step != ConferenceMapParser::Step::more) break;
  }
  // A map read only in part would send messages to the default base.
  if (reader.error() != rc::ok) {
    printMessage("Error %u reading map file \"%s\"\r\n", reader.error().code(),
                 shownText(path).c_str());
    return 1;
  }
  return code;
}

}  // namespace brv
