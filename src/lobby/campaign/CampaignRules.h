#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/GameIds.h"
#include "foundation/rules/GameConstants.h"

// What the screens of the campaign and of the boss mode share.
namespace pyre {

inline constexpr int kLastCampaignLevel = Helper::TOTAL_ZONE * Helper::LEVEL_OF_A_ZONE;

/// Whether a level is won at a difficulty: ever in the campaign, today in the boss mode.
using WinRecord = bool (*)(int level, TypeModeLevel difficulty);

/// At how many difficulties the level is won.
inline int CountWins(WinRecord isWon, int level) {
  const auto isWonAt = [=](TypeModeLevel difficulty) { return isWon(level, difficulty); };
  return static_cast<int>(std::ranges::count_if(ValuesOf<TypeModeLevel>(), isWonAt));
}

/// Each difficulty opens with a win at the one before it.
inline bool IsDifficultyOpen(WinRecord isWon, int level, TypeModeLevel difficulty) {
  return difficulty == TypeModeLevel::Easy || isWon(level, static_cast<TypeModeLevel>(ToInt(difficulty) - 1));
}

}  // namespace pyre
