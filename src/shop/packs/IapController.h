#pragma once

#include <functional>
#include <string>

#include "foundation/ids/ShopIds.h"
#include "foundation/managers/Singleton.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

/// Grants packs. The game takes no payments: a pack is the player's as soon as its button is pressed.
class IapController final : public Singleton<IapController> {
 public:
  using SuccessHandler = std::function<void(IdPack, bool isSuccess)>;

  static constexpr SingletonAttribute kSingleton{"IapController", true};
  /// Seconds from the closing of a pack's list to the opening of its chests.
  static constexpr float kPauseBeforeChests = 0.3f;

  /// All that a buy button does: obtains the pack with a click, and has `screen` show the result.
  template <class Screen>
  static void Buy(IdPack id, Screen* screen, void (Screen::*onObtained)(IdPack, bool)) {
    Buy(id, [waiting = Ref(screen), onObtained](IdPack pack, bool isSuccess) {
      if (waiting) (waiting.Get()->*onObtained)(pack, isSuccess);
    });
  }
  static void Buy(IdPack id, SuccessHandler onObtained);

  /// Grants the pack, and then runs `eventPurchaseSuccess`.
  void ObtainPack(IdPack id);
  /// Grants the pack. Unless a screen is waiting for it, shows its contents too.
  void SetItemBuySuccessed(IdPack idPack);
  /// What the latest pack really gave, entry by entry. Its chests are saved, and wait to be opened.
  const GiftList& Granted() const { return granted; }

  static bool CheckHaveChestReward(IdPack id);
  /// Lists the pack that was just granted, in the lobby or over a battle; its chests open when that is closed.
  static void ShowContents(IdPack id, Action onClaim = {});
  /// Shows what the pass that was just granted has paid for today.
  void ShowFirstPayment() const;

  SuccessHandler eventPurchaseSuccess;

 private:
  void SetRewardPurchase(DataElementGift reward, const std::string& analytic);
  void CheckPackagePurchased(IdPack id) const;
  static void CheckPack(IdPack idPack);
  static void ShowOpenChest();

  /// The pack that a screen is waiting for.
  IdPack idPackCurrent = IdPack::NONE;
  GiftList granted;
};

}  // namespace pyre
