#include "fbasefix/fbasefix_run.h"

int main(int argc, char** argv) { return brv::runFbasefix(argc, argv); }
