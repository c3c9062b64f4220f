#include "flow/start.h"

int main(int argc, char** argv) { return tovmain(argc, argv); }
