// What the date sort shows on the console while it works; shared by the
// sort and by the plain exchange procedure it must match.
#pragma once

#include <cstdint>

namespace brv {

void printBuildingTables();
void printSorting();
// The countdown of the outer steps, "n - d - 1" for d from 0 to n - 2.
void printCountdown(uint32_t recordCount);
void printCountdownStep(uint32_t remaining);
// Ends the countdown; with no position changed says the base was in order.
void printSortEnd(uint32_t changedPositions);

}  // namespace brv
