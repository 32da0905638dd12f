// The main menu and the serial prompt that leads to the editor.
#pragma once

#include "arealink/session.h"

namespace brv {

enum class MenuEnd { quit, inputEnded };

// Shows the menu and acts on the choices until Q, or the end of the input.
MenuEnd runMainMenu(Session& session);

}  // namespace brv
