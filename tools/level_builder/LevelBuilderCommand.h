#pragma once
// The level_builder command: reads circuit files and writes their level templates into the
// output folder named on the command line, and nowhere else. The template's file name is made
// from the circuit's checked level number; no path is ever taken from a file's content.
#include <iosfwd>
#include <string>
#include <vector>

// Runs the command with its arguments (without the program name); messages go to `out` and
// faults to `err`. Returns the process exit code: 0 done, 1 a circuit or a write failed, 2 bad
// usage.
int RunLevelBuilder(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);
