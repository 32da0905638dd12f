// The console conventions of the editor: colours, blank lines, pauses and
// answers typed by the operator.
#pragma once

namespace brv {

// Colour attributes, always on a black background.
inline constexpr int kWhite = 7;
inline constexpr int kLightGreen = 10;   // edit screen header and prompts
inline constexpr int kLightCyan = 11;    // the rows of mappings
inline constexpr int kLightRed = 12;     // the print target error
inline constexpr int kYellow = 14;       // menus, text after an answer
inline constexpr int kBrightWhite = 15;  // the banner, the operator's typing

// Maximum answer lengths.
inline constexpr int kKeyAnswer = 1;
inline constexpr int kNumberAnswer = 4;
inline constexpr int kSerialAnswer = 11;
inline constexpr int kTargetAnswer = 51;

inline constexpr char kEsc = 27;

void colour(int attribute);
// A line holding one blank.
void blankLine();
// 1.5 seconds, so that a message can be read before the screen changes.
void pause();
// Clear screen, bright white, the banner.
void showBanner();

// Reads an answer of at most `max` characters into `buffer` (room for
// `max` + 1). False when redirected input has ended.
bool readPlain(char* buffer, int max);
// The same, in bright white, then yellow for what follows.
bool readTyped(char* buffer, int max);
// A menu choice: bright white, the answer, a blank line, then yellow.
bool readChoice(char* buffer, int max);

// Removes the answer's blanks and gives its first character in upper
// case, 0 for an empty answer.
char choiceOf(char* answer);

}  // namespace brv
