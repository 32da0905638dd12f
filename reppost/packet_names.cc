/*
 * Builds and checks the short names that go into commands and paths. Override parsing lower-cases
 * the argument, splits off a closing .qwk and passes what is left to the plain name check, writing
 * to the result only when all of it holds.
 */
#include "reppost/packet_names.h"

#include <cstring>
#include <vector>

#include "lib/console.h"
#include "lib/text.h"

namespace brv {

bool isPlainName(const std::string& name, size_t maxLength) {
  if (name.empty() || name.size() > maxLength) return false;
  // A leading "-" would make the name an archiver option.
  if (name[0] == '-') return false;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::string serialBbsId(uint32_t serial) {
  std::string digits = std::to_string(serial);
  return digits.size() > 2 ? digits.substr(2) : std::string();
}

std::string systemBbsId(const std::string& qwkIdText, uint32_t serial) {
  return qwkIdText.empty() ? serialBbsId(serial) : qwkIdText;
}

bool parseOverride(const std::string& argument, Override* override) {
  std::vector<char> buffer(argument.begin(), argument.end());
  buffer.push_back('\0');
  lowerCase(buffer.data());
  std::string text(buffer.data(), argument.size());
  // A zero byte inside the argument makes the two lengths differ.
  if (text.size() != std::strlen(text.c_str())) return false;
  if (text.size() > kOverrideMax) return false;
  std::string base = text;
  size_t qwk = text.find(".qwk");
  if (qwk != std::string::npos) {
    // Only the first .qwk counts: in a.qwk.qwk it stands at 1, and 1 + 4 is not 9.
    if (qwk + 4 != text.size()) return false;
    base = text.substr(0, qwk);
  }
  if (!isPlainName(base, kOverrideMax)) return false;
  override->text = base;
  override->convertQwk = qwk != std::string::npos;
  return true;
}

std::string messageFileName(uint32_t callerId, int minute, int second) {
  std::string name =
      formatText("u%lu.%02d%02d", static_cast<unsigned long>(callerId), minute, second);
  // Seconds 40 to 49 share one name.
  name.pop_back();
  return name;
}

}  // namespace brv
