/*
 * Opens addresses through SDL, whose zero means success; headless runs never reach it.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/core/Engine.h"

namespace pyre {

bool OpenInBrowser(const std::string& address) {
  return !Engine::Current().Config().headless && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace pyre
