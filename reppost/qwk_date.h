// The date of a QWK header ("MM-DD-YY") as message records store it
// ("%02d/%02d/%04d"). Two-digit years below 80 are 20xx, the others 19xx.
#pragma once

#include <string>

namespace brv {

std::string recordDate(const char* headerDate);

}  // namespace brv
