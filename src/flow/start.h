// Start-up: the graphics screen, the banner, the mouse, the command line and
// the one mode it asks for.
#pragma once

// The whole program; argv in the host's encoding (UTF-8). Returns the exit
// status of a run that reaches its end.
int tovmain(int argc, char** argv);

void opengraph();
void checkmouse();
// Ends the program with the usage text when there are no arguments.
void showusage(int argc);
