/*
 * Passes the arguments to the shell, whose result becomes the exit code.
 */
#include "shell/windows/startup.h"

int main(int argc, char** argv) { return hotel::shell::Main(argc, argv); }
