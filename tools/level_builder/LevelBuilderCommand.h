#pragma once
// The level_builder command. Building: reads circuit files and writes their level templates into
// the output folder named on the command line, and nowhere else; the template's file name is
// made from the circuit's checked level number. Editing (--dir FOLDER): the level builder's
// commands (MapScene) on the templates of that folder: save a circuit as its level, load a
// template, swap a template's environment for a circuit's, repair the checkpoints of every
// template, update every bike set-up; a path a command is given must lie inside FOLDER.
// Preview: shows levels in a window (see LevelPreview). No path is ever taken from a file's
// content.
#include <iosfwd>
#include <string>
#include <vector>

// Runs the command with its arguments (without the program name); messages go to `out` and
// faults to `err`. Returns the process exit code: 0 done, 1 a circuit, a template or a write
// failed (or no window could open for a preview), 2 bad usage.
int RunLevelBuilder(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);
