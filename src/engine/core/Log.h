#pragma once

#include <string_view>

/// The debug log, on standard error. Only warnings and errors show unless PYRELUNE_LOG=debug (or info) is set.
/// Unlike `ReportError`, nothing here fails a test.
namespace pyre::Log {

void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace pyre::Log
