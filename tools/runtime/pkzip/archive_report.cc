#include "tools/runtime/pkzip/archive_report.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "lib/shown_text.h"
#include "tools/runtime/archive/member_reading.h"
#include "tools/runtime/pkzip/archiver_messages.h"

namespace brv {
namespace {

// Uses the machine's time zone. A moment that cannot be converted gives an empty string.
std::string localMoment(int64_t seconds) {
  std::time_t when = static_cast<std::time_t>(seconds);
  char text[32] = "";
  if (const std::tm* local = std::localtime(&when))
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
  return text;
}

// Why -t leaves a member out, as extracting would: a link is never taken, an
// encrypted member or one in a method no reader here has cannot be read.
std::string skipReason(const ZipEntry& entry) {
  if (entry.type == MemberType::link) return "a link";
  if (entry.encrypted) return "encrypted";
  if (readerOfMethod(entry.method) == MethodReader::none) return unsupportedMethod(entry.method);
  return "";
}

// Percentage saved: 1000 bytes packed to 250 give 100 - 25 = 75. The early return avoids a
// division by zero and keeps the unsigned subtraction from wrapping when packing made the data
// larger.
int ratio(uint64_t size, uint64_t packed) {
  if (size == 0 || packed >= size) return 0;
  return static_cast<int>(100 - packed * 100 / size);
}

}  // namespace

void listMembers(const std::string& archive, const std::vector<ZipEntry>& members) {
  std::printf("Archive:  %s\r\n", shownText(archive).c_str());
  std::printf(" Length   Method    Size  Cmpr    Date    Time   CRC-32   Name\r\n");
  std::printf("--------  ------  ------- ---- ---------- ----- --------  ----\r\n");
  uint64_t size = 0, packed = 0;
  for (const ZipEntry& entry : members) {
    std::printf("%8llu  %-6s %8llu %3d%% %s %08x  %s%s\r\n",
                static_cast<unsigned long long>(entry.size), methodName(entry.method).c_str(),
                static_cast<unsigned long long>(entry.packedSize),
                ratio(entry.size, entry.packedSize), localMoment(entry.modified).c_str(), entry.crc,
                shownText(entry.name).c_str(), entry.encrypted ? " (encrypted)" : "");
    size += entry.size;
    packed += entry.packedSize;
  }
  std::printf("--------          -------  ---                            -------\r\n");
  std::printf("%8llu         %8llu %3d%%                            %zu files\r\n",
              static_cast<unsigned long long>(size), static_cast<unsigned long long>(packed),
              ratio(size, packed), members.size());
}

int testMembers(ZipFile& zip, const std::string& archive, const std::vector<ZipEntry>& members) {
  int code = exitcode::ok;
  std::printf("Archive:  %s\r\n", shownText(archive).c_str());
  for (const ZipEntry& entry : members) {
    if (entry.type == MemberType::directory) continue;
    std::string skipped = skipReason(entry);
    if (!skipped.empty()) {
      std::printf("    skipping: %s (%s)\r\n", shownText(entry.name).c_str(), skipped.c_str());
      if (code == exitcode::ok) code = exitcode::warning;
      continue;
    }
    std::string error;
    ChunkSink discard = [](const char*, size_t) { return true; };
    ReadOutcome outcome = readAnyMethod(zip, entry, discard, &error);
    bool sound = outcome == ReadOutcome::ok;
    std::printf("    testing: %-32s %s\r\n", shownText(entry.name).c_str(), sound ? "OK" : "ERROR");
    if (!sound) {
      printArchiverError("pkunzip2", shownText(error));
      code = std::max(code,
                      outcome == ReadOutcome::unsupported ? exitcode::warning : exitcode::damaged);
    }
  }
  if (code == exitcode::ok)
    std::printf("No errors detected in compressed data of %s.\r\n", shownText(archive).c_str());
  return code;
}

}  // namespace brv
