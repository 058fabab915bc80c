#pragma once

#include "engine/core/Signal.h"
#include "foundation/managers/Singleton.h"
#include "foundation/save/AccountSave.h"
#include "foundation/save/CampaignSave.h"
#include "foundation/save/CollectionSave.h"
#include "foundation/save/ModeSave.h"
#include "foundation/save/QuestSave.h"
#include "foundation/save/ShopSave.h"

namespace pyre {

/// The gateway to all that is saved about the player. The accessors, by topic in its bases, are static and go to the
/// store on every call; a moment is the text of `DateTime::ToString`, empty for never. The instance tells screens of
/// changes, and flies icons to the currency bar.
class PlayerDataManager final : public Singleton<PlayerDataManager>,
                                public AccountSave,
                                public CampaignSave,
                                public CollectionSave,
                                public QuestSave,
                                public ShopSave,
                                public ModeSave {
 public:
  static constexpr SingletonAttribute kSingleton{"PlayerDataManager", true};

  /// Scatters a dozen icons round `from` and flies them to `to` (world positions); each arrival calls `actionMoveItem`.
  static void RunMoveItem(TypeMoveItem type, Vec2 from, Vec2 to);

  /// A currency changed with no animation: 0 coins, 1 gems, 2 energy.
  Signal<int> actionUITop;
  Signal<TypeMoveItem> actionMoveItem;
  /// A unit was unlocked while the lobby is up.
  Signal<int, TAB_DRAGON> actionUnlockDragon;
  /// A team slot, and the dragon now in it.
  Signal<int, int> actionChosenDragon;
  /// Fragments changed.
  Signal<> actionUpdateUISelectDragon;
  /// A team slot was unlocked.
  Signal<int> actionUnLockDragonNest;
  /// Boosters were added.
  Signal<> actionUpdateUIAdvancedTech;

  /// Never saved. Nothing sets it: a dragon pack's popup shows what was granted.
  bool IsCheckPetAndRsUnlockPackDragon = false;
};

}  // namespace pyre
