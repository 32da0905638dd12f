#include "lib/console.h"

#include <cstdarg>
#include <cstdio>

#include "lib/shown_text.h"

namespace brv {

namespace {

Handle consoleOut = 1;
Handle runLogHandle = 0;
std::string runLogPath;

// Writes all of `text`, going on after a short write (a pipe may take a long
// message in parts). Console errors are ignored: they never stop a run.
Result writeAll(Handle handle, const char* text, size_t length) {
  while (length > 0) {
    uint32_t done = 0;
    Result result = writeFile(handle, text, static_cast<uint32_t>(length), &done);
    if (result != rc::ok) return result;
    if (done == 0) return rc::diskFull;
    text += done;
    length -= done;
  }
  return rc::ok;
}

Result writeAll(Handle handle, const std::string& text) {
  return writeAll(handle, text.data(), text.size());
}

// A log that takes no more is given up, as one that could not be opened.
void mirrorToRunLog(const std::string& text) {
  if (runLogHandle == 0) return;
  Result result = writeAll(runLogHandle, text);
  if (result == rc::ok) return;
  runLogHandle = 0;
  // console errors never stop a run
  (void)writeAll(consoleOut, formatText("Error %u writing log file \"%s\"\r\n", result.code(),
                                        shownText(runLogPath).c_str()));
}

// Sized to the message, so that no message is ever cut or overflows.
std::string formatList(const char* format, va_list values) {
  va_list measure;
  va_copy(measure, values);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, values);
  return text;
}

}  // namespace

void setConsoleHandle(Handle handle) { consoleOut = handle; }
Handle consoleHandle() { return consoleOut; }

void setRunLog(Handle handle, const std::string& path) {
  runLogHandle = handle;
  runLogPath = path;
}
Handle runLog() { return runLogHandle; }
void writeRunLog(const std::string& text) { mirrorToRunLog(text); }

std::string formatText(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = formatList(format, values);
  va_end(values);
  return text;
}

void printMessage(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = formatList(format, values);
  va_end(values);
  (void)writeAll(consoleOut, text);  // console errors never stop a run
  mirrorToRunLog(text);
}

void printText(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = formatList(format, values);
  va_end(values);
  (void)writeAll(consoleOut, text);  // console errors never stop a run
}

// console errors never stop a run
void writeChar(char character) { (void)writeAll(consoleOut, &character, 1); }

// console errors never stop a run
void writeText(const std::string& text) { (void)writeAll(consoleOut, text); }

void writeLine(const std::string& text) {
  (void)writeAll(consoleOut, text);       // console errors never stop a run
  (void)writeAll(consoleOut, "\r\n", 2);  // console errors never stop a run
}

void writeTextByChar(const std::string& text) {
  for (char character : text) writeChar(character);
}

void clearScreen() { writeText("\033[2J"); }

}  // namespace brv
