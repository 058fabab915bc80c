#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class PriceButton;

/// Spends a chest's price, and gives the event's feathers for it. With too few gems it opens their shop instead.
bool PayForChest(TypeChest chest);

/// The four chests with their prices.
class ChestShelf : public Behaviour {
 public:
  void Bind(Fields& fields) override;

 protected:
  void ShowPrices();

 private:
  /// By `TypeChest`.
  std::vector<Ref<PriceButton>> prices;
};

/// The shop page's chests (template `shop/chests`), and the way every chest is opened in the lobby.
class UIShopChestNew final : public ChestShelf {
 public:
  void Bind(Fields& fields) override;
  void Init() { ShowPrices(); }

  /// Each opens one chest for free.
  static void OpenRSChest() { OpenRewardsChest(1, 0, 0, 0); }
  static void OpenPetChest() { OpenRewardsChest(0, 1, 0, 0); }
  static void OpenDragonChest() { OpenRewardsChest(0, 0, 1, 0); }
  /// Opens that many chests of each kind into one reward popup.
  static void OpenRewardsChest(int amountRS, int amountPet, int amountDragon, int amountKingChest);
  /// Draws, grants and shows a chest's list.
  static void ShowReward(const GiftList& dataGift, std::string_view placement);

 private:
  void OnClickChest(TypeChest chest);
  void OnClickPetChest();
};

/// The chest tab of the three-tab shop (template `shop/chest-tab`), which sells at the first tap.
class UIShopChest final : public ChestShelf {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override { ShowPrices(); }
  void Show(bool isShown) { SetActive(isShown); }

  /// Opens a chest for free. Its random fragments are not shared between two units.
  static void OpenChest(TypeChest chest);

 private:
  void OnClickChest(TypeChest chest);
};

}  // namespace pyre
