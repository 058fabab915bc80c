#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/ShopIds.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class UICanvas;
class UiMainInGame;

/// The hub of the battle's interface. It holds the HUD, and opens each screen and popup from its template the first
/// time, which takes a few frames, and reuses it afterwards.
class UiIngameController final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();

  void OpenUiPause();
  void OpenUiUiResqawn();
  void OpenUiUiVictory();
  void OpenUiUiLose();
  void OpenUiUiLoseEndless();
  void OpenUiVictoryBossMode();
  void OpenUiUiLoseBossMode();
  void OpenUIEndgameWS();

  /// Shows the gifts in that many columns, and grants them with `placement` as their source.
  void OpenPopupGift(GiftList listDataGift, std::string placement, int constraintCount);
  /// Explains a kind of gift, if there is anything to say.
  void OpenPopupInfo(TypeGift type, bool isHideBG);
  /// Offers a pack; nothing for one that has no offer popup or may not be offered.
  void OpenPopupPack(IdPack idPack, Action actionSuccess);
  void OpenPopupGiftPack(IdPack idPack, Action actClaim);
  /// Opens that many chests of each kind into one list of gifts.
  void OpenRewardsChest(int amountRS, int amountPet, int amountDragon, int amountKing);

  Ref<UiMainInGame> uiMain;
  /// Where a match puts its HUD. It shows in PvP only.
  Ref<Node> uiPvpIngame1vs1;

 private:
  using Opening = std::function<void(UICanvas&)>;

  void OpenScreen(const std::string& path);
  void OpenPopup(const std::string& path, Opening open);
  void Load(const std::string& path, Node* parent, Opening open);

  /// By resource path.
  std::map<std::string, Ref<UICanvas>> loaded;
};

}  // namespace pyre
