/*
 * Parses the arguments, then runs the program or returns the parser's exit code.
 */
#include "app/command_line.hpp"
#include "app/program.hpp"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = vex::ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;
  return vex::RunProgram(*options);
}
