#include "lib/console.h"

#include <cstdarg>
#include <cstdio>

namespace brv {

namespace {

Handle consoleOut = 1;
Handle runLogHandle = 0;

// Writes all of `text`, going on after a short write (a pipe may take a long
// message in parts). Errors are ignored: console output never stops a run.
void writeAll(Handle handle, const char* text, size_t length) {
  while (length > 0) {
    uint32_t done = 0;
    Result result =
        writeFile(handle, text, static_cast<uint32_t>(length), &done);
    if (result != rc::ok || done == 0) return;
    text += done;
    length -= done;
  }
}

void writeAll(Handle handle, const std::string& text) {
  writeAll(handle, text.data(), text.size());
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

void setRunLog(Handle handle) { runLogHandle = handle; }
Handle runLog() { return runLogHandle; }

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
  writeAll(consoleOut, text);
  if (runLogHandle != 0) writeAll(runLogHandle, text);
}

void printText(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = formatList(format, values);
  va_end(values);
  writeAll(consoleOut, text);
}

void writeChar(char character) { writeAll(consoleOut, &character, 1); }

void writeText(const std::string& text) { writeAll(consoleOut, text); }

void writeLine(const std::string& text) {
  writeAll(consoleOut, text);
  writeAll(consoleOut, "\r\n", 2);
}

void writeTextByChar(const std::string& text) {
  for (char character : text) writeChar(character);
}

void clearScreen() { writeText("\033[2J"); }

}  // namespace brv
