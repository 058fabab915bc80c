#pragma once

#include <string>

namespace pyre {

/// Hands an address to the program that the system has for it, as one argument and never as a command line. Returns
/// whether that worked; a headless run opens nothing.
bool OpenInBrowser(const std::string& address);

}  // namespace pyre
