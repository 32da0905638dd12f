// The keyboard. On a terminal: raw single keys, with the terminal put back
// at exit and when a signal ends the program. Redirected: plain bytes.
#include "platform/keyboard.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/eintr.h"
#include "platform/stop_signals.h"

namespace brv {
namespace {

// The rest of an escape sequence arrives with its ESC; a lone ESC is
// followed by nothing for much longer than this.
constexpr int kSequenceWaitMs = 40;

termios savedTerminal;
volatile sig_atomic_t terminalIsRaw = 0;
bool handlersInstalled = false;

void restoreOnSignal(int) {
  if (terminalIsRaw) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  terminalIsRaw = 0;
}

void installRestorers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  atexit(restoreTerminal);
  runOnStopSignal(restoreOnSignal);
}

void enterRawMode() {
  if (terminalIsRaw || tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
  installRestorers();
  termios raw = savedTerminal;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR);  // Enter gives CR, as the host's
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) terminalIsRaw = 1;
}

// One byte; false at the end of input or on an error.
bool readByte(uint8_t* byte) {
  return retryOnInterrupt([&] { return read(STDIN_FILENO, byte, 1); }) == 1;
}

// One more byte of an escape sequence, if one comes at once.
bool nextSequenceByte(uint8_t* byte) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (retryOnInterrupt([&] { return poll(&input, 1, kSequenceWaitMs); }) <= 0) return false;
  return readByte(byte);
}

// Reads what follows an ESC of a cursor or function key: "ESC [ params
// final", "ESC O final", the console's "ESC [ [ final", or an Alt key.
void skipEscapeSequence(uint8_t introducer) {
  uint8_t byte = 0;
  if (introducer == 'O') {
    nextSequenceByte(&byte);
    return;
  }
  if (introducer != '[') return;
  bool first = true;
  while (nextSequenceByte(&byte)) {
    if (first && byte == '[') {
      nextSequenceByte(&byte);
      return;
    }
    first = false;
    if (byte >= 0x40 && byte <= 0x7E) return;  // the final byte
  }
}

KeyResult terminalKey(uint8_t* character) {
  enterRawMode();
  uint8_t byte = 0;
  if (!readByte(&byte)) return KeyResult::endOfInput;
  if (byte == 127 || byte == 8) {
    *character = 8;
    return KeyResult::character;
  }
  uint8_t introducer = 0;
  if (byte == 27 && nextSequenceByte(&introducer)) {
    skipEscapeSequence(introducer);
    return KeyResult::none;
  }
  *character = byte;
  return KeyResult::character;
}

}  // namespace

InputKind standardInputKind() {
  if (isatty(STDIN_FILENO)) return InputKind::keyboard;
  struct stat status;
  if (fstat(STDIN_FILENO, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)))
    return InputKind::pipe;
  return InputKind::file;
}

KeyResult readKey(uint8_t* character) {
  if (isatty(STDIN_FILENO)) return terminalKey(character);
  uint8_t byte = 0;
  if (!readByte(&byte)) return KeyResult::endOfInput;
  *character = byte;
  return KeyResult::character;
}

void restoreTerminal() {
  if (!terminalIsRaw) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  terminalIsRaw = 0;
}

}  // namespace brv
