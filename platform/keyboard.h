// The keyboard: single keys from a terminal, or bytes from redirected input.
#pragma once

#include <cstdint>

namespace brv {

enum class InputKind { keyboard, file, pipe };

// What standard input is.
InputKind standardInputKind();

enum class KeyResult { character, none, endOfInput };

// Gets one key. On a terminal the first call switches it to raw single
// keys; it is restored at exit and on SIGINT, SIGTERM and SIGHUP. Backspace
// gives 8 whether the terminal sends 8 or 127; cursor and function keys give
// `none`; Esc alone gives 27. Redirected input gives its bytes one by one
// and `endOfInput` at its end.
KeyResult readKey(uint8_t* character);

// Puts the terminal back as it was (safe to call when never changed).
void restoreTerminal();

}  // namespace brv
