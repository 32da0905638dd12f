// Console and log output. Nothing is buffered: every call writes at once, so
// output interleaves correctly with child processes and survives an abrupt
// stop.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brv {

// Where console output goes (standard output unless a test says otherwise).
void setConsoleHandle(Handle handle);
Handle consoleHandle();

// REPPOST's run log: 0 while none is open. printMessage mirrors into it.
// A write to it that fails is reported once on the console, "Error %u
// writing log file \"%s\"" with `path`, and the run goes on without it.
void setRunLog(Handle handle, const std::string& path = std::string());
Handle runLog();
// To the run log only (nothing while none is open).
void writeRunLog(const std::string& text);

// Formats like printf; the text is written whole, however long.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// To the console, and the same bytes to the run log when one is open.
void printMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// To the console only.
void printText(const char* format, ...) __attribute__((format(printf, 1, 2)));

void writeChar(char character);
void writeText(const std::string& text);        // one write
void writeLine(const std::string& text);        // text, then CR LF
void writeTextByChar(const std::string& text);  // one write per byte
void clearScreen();                             // ESC "[2J"

}  // namespace brv
