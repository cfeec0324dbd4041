#pragma once
// The main of the benchmarks that need Qt: a QApplication on the offscreen platform (unless
// another is chosen), and a message service under which any message ends the run, since a
// figure measured past an error message would be meaningless. The program files named must
// stand beside the program, or nothing runs.
#include <initializer_list>

int runQtBenchmarks(int argc, char** argv, std::initializer_list<const char*> programFiles = {});
