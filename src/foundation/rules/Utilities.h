#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"

namespace pyre {

class Button;

namespace Helper {

/// Reads "RRGGBB" or "RRGGBBAA", with or without a '#'; throws for any other text.
Color ToColor(std::string_view color);

/// On the first start, picks the device's language if the game has it, and English if not.
void SetLanguage();

/// Runs `action`, if there is one, on each click. The sound is the handler's own matter.
void AddListenerWithSound(Button& button, Action action);

/// `count` different numbers from `min` up to but not including `max`, in random order.
std::vector<int> GenerateRandom(int count, int min, int max);

/// Takes a short status message, which this game does not show.
inline void ShowToast(std::string_view /*str*/) {}

}  // namespace Helper

/// Tracing that is compiled out.
namespace DebugCustom {

void Log(const auto&...) {}
void LogError(const auto&...) {}
void LogColor(const auto&...) {}

}  // namespace DebugCustom

}  // namespace pyre
