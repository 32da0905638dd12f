// ANSI colours on the console, behind the colour switch.
#pragma once

namespace brv {

// The colour switch (off at start); setColour sends nothing while it is off.
void setColourSwitch(bool on);
bool colourSwitch();
// Foreground and background 0 to 31 (8-15 bright, 16-23 blinking, 24-31
// both); writes the ANSI attribute sequence.
void setColour(int foreground, int background);

}  // namespace brv
