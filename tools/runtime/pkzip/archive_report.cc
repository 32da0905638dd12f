#include "tools/runtime/pkzip/archive_report.h"

#include <cstdio>
#include <ctime>

#include "lib/shown_text.h"
#include "tools/runtime/archive/info_zip_unpack.h"
#include "tools/runtime/pkzip/archiver_messages.h"

namespace brv {
namespace {

std::string localMoment(int64_t seconds) {
  std::time_t when = static_cast<std::time_t>(seconds);
  char text[32] = "";
  if (const std::tm* local = std::localtime(&when))
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
  return text;
}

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
    if (entry.encrypted) {
      std::printf("    skipping: %s (encrypted)\r\n", shownText(entry.name).c_str());
      if (code == exitcode::ok) code = exitcode::warning;
      continue;
    }
    std::string error;
    ChunkSink discard = [](const char*, size_t) { return true; };
    bool sound = readAnyMethod(zip, entry, discard, &error) == ReadOutcome::ok;
    std::printf("    testing: %-32s %s\r\n", shownText(entry.name).c_str(), sound ? "OK" : "ERROR");
    if (!sound) {
      printArchiverError("pkunzip2", error);
      code = exitcode::damaged;
    }
  }
  if (code == exitcode::ok)
    std::printf("No errors detected in compressed data of %s.\r\n", shownText(archive).c_str());
  return code;
}

}  // namespace brv
