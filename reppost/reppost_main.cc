#include "reppost/reppost_run.h"

int main(int argc, char** argv) { return brv::runReppost(argc, argv); }
