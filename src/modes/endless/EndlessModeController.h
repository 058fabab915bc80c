#pragma once

#include <vector>

#include "battle/modes/ModeHooks.h"
#include "engine/core/Math.h"

namespace pyre {

class EggManager;
class InfoEndlessIngame;

/// The state of an endless run: the bag of levels still to fly, the egg dragons that may hatch and how likely each
/// is to hatch again, the eggs in hand and the egg timer. It lives across scenes; `EndlessMode()` reaches it.
class EndlessModeController final : public EndlessHooks {
 public:
  /// A full bag: the levels, of those that exist, that a cycle of the bag draws once each.
  static constexpr int MAX_LEVEL = 130;

  /// Begins a run, which goes on with the stored bag.
  void Init();
  /// The stored bag, or a full one, which it stores.
  std::vector<int> GetDataLevel();
  /// Takes a random level out of `bag`, refilled first if empty, and stores what is left.
  int GetLevel(std::vector<int>& bag);
  int GetLevel() override;

  void InitDragonInEgg();
  /// The kind of the next hatched dragon, which leaves the pool. `currentId` comes again by its keep chance.
  TypeDragon GetIdDragon(TypeDragon currentId);
  void AddIdDragon(TypeDragon id);

  void ResetCountDownEgg() override;
  /// Grants an egg each time the timer runs out, unless the hand is full.
  void CountDownTimeAddEgg() override;

  void InitEggPanel() override;
  void AddEgg(int amount) override;
  void ShowLevelInfo(int level, int star) override;

  int CurrentLevel = 0;
  int ModeSelect = -1;
  std::vector<int> ListLevel;
  /// The kinds that an egg may hatch.
  std::vector<TypeDragon> listIdDragon;
  /// Where hatched dragons wait.
  std::vector<Vec2> listPosSpawnDragons;
  float time = 0;
  /// The next whole second at which the egg bar is redrawn.
  int index = 1;

  /// The battle's egg button and level label; null outside an endless battle.
  static EggManager* Eggs();
  static InfoEndlessIngame* Info();
};

/// The run, installed as the battle's endless hooks.
EndlessModeController& EndlessMode();

}  // namespace pyre
