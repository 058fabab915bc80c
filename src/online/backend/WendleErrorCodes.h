#pragma once

#include <string>

namespace pyre {

/// Where in the game a connection was asked for, and why it could not be made: the codes that a no-connection message
/// carries for support.
enum class FunctionCode { ButtonTeamFunctionInMainHome = 61 };
enum class CantConnectCode { ZentorIO_NoInternet = 2 };

namespace WendleErrorCodes {

/// " 61&2&1": a blank, the function, the cause, and 1 when the device has a network, else 0.
std::string GetErrorCode(FunctionCode function, CantConnectCode cause);

}  // namespace WendleErrorCodes
}  // namespace pyre
