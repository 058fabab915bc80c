#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "foundation/ids/GameIds.h"
#include "foundation/tables/rewards/Gift.h"

// What a screen does with rewards, without caring whether it stands in the lobby or over a battle.
namespace pyre {

/// The usual width of the reward popup's grid.
inline constexpr int kGiftColumns = 5;

/// Grants the gifts and shows them in the reward popup, drawing a real kind for each random one.
void PresentGifts(const GiftList& gifts, std::string_view placement);
/// The same in the lobby, for a list that may hold chests: they are saved at once, and open after the popup.
void PresentGiftsAndChests(const GiftList& gifts, std::string_view placement, int columns = kGiftColumns);
/// Opens the popup that tells what that kind of reward is for.
void ExplainGift(TypeGift type, bool isHideBG = false);
/// In the lobby, flies each entry of coins or gems from a world position to the currency bar.
void FlyToCurrencyBar(const GiftList& gifts, Vec2 from);
/// In the lobby, grants coins, gems or energy with no popup: they fly from a world position to the currency bar.
void GrantInFlight(DataElementGift gift, std::string_view placement, Vec2 from);
/// In the lobby, opens the shop where that currency is to be had.
void OpenShopFor(TypeMoney money);

/// Lets the battle's screens fill the reward popups and place the gift box.
void InstallBattleGiftHooks();

}  // namespace pyre
