#pragma once

#include <iosfwd>
#include <string>

namespace pyre {

class Driver;

/// Carries out commands, one a line, and stops at the first that fails by throwing with its line number.
/// Blank lines and lines that start with '#' are skipped. Points are pixels of a shot, from its top left corner.
void RunScript(Driver& driver, std::istream& commands, std::ostream& output);

/// The form of each command, one a line.
std::string ScriptHelp();

}  // namespace pyre
