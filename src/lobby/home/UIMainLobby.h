#pragma once

#include <vector>

#include "foundation/events/GameEvents.h"
#include "foundation/profile/SaleOffers.h"
#include "lobby/home/InfoSlotDragonMain.h"

namespace pyre {

class ElementBtnLimitedDeal;
class HomeStage;
class Image;
class Text;

/// The home page: the team, the Play button, the player's standing, and the buttons and badges of all that is on offer.
class UIMainLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;

  /// Shows the team as it is saved, taking back the models that other screens have borrowed.
  void InitDragonMain();
  void ShowMain(bool isShow);
  Node* GetPosBtnPlay() const { return btnPlay; }

  void ActiveNotiDailYGift(bool isActive) { gNotiDailyGift->SetActive(isActive); }
  void Active7DayLogin(bool isActive) { btn7dayLogin->SetActive(isActive); }
  void ActiveNoti7Day(bool isActive) { gNoti7Day->SetActive(isActive); }
  void CheckNotiQuest();
  /// Each shows its pass's badge while the pass is owned.
  void ActivePremium7D();
  void ActivePremium30D();

  /// Only one limited deal is advertised at a time.
  void ActiveBtnLimitedDeal(TypePackLimitedDeal type, IdPack id, int currentSlot, bool isPosLeft);
  void DisableBtnLimitedDeal(TypePackLimitedDeal type);
  void ActiveBtnEventDeal(TypePackEventDeal type, IdPack id);
  void DisableBtnEventDeal(TypePackEventDeal type);
  void ActiveBtnBigSaleSpecialEvent(TypePackBigSaleDeal type, IdPack id);
  void DisableBtnBigSaleSpecialEvent(TypePackBigSaleDeal type);

  /// The four team slots.
  std::vector<Ref<InfoSlotDragonMain>> dragon;
  Ref<Node> posGiftBox;
  Ref<Node> fxHalloween;

 private:
  void BindPlayer(Fields& fields);
  void BindDeals(Fields& fields);
  void OfferButtons();
  void ShowHonor();
  void ShowName();
  void FetchAvatar();
  void InitInfoVip();
  void ShowLevels();
  void SetAvatarFB(const EventAvatarFB& event);
  void SetName(const EventTextUserName& event);
  void ActionUpdateLanguage();

  Ref<HomeStage> stage;
  Ref<Node> btnPlay;
  Ref<Text> txtNextLevel;
  Ref<Node> btn7dayLogin;
  Ref<Node> gNotiQuest;
  Ref<Node> gNotiDailyGift;
  Ref<Node> gNoti7Day;
  Ref<Node> gOpenWS;
  Ref<Node> gCloseWS;
  Ref<Text> txtLevelUnlockWS;
  std::vector<Ref<Node>> listObjectHallowen;

  Ref<Text> txtName;
  Ref<Image> imgAvatar;
  Ref<Image> imgIconHonor;
  Ref<Text> txtVip;
  Ref<Image> iconVip;
  Ref<Node> gPremium7D;
  Ref<Node> gPremium30D;

  std::vector<Ref<ElementBtnLimitedDeal>> listBtnLimitedDeals;
  std::vector<Ref<ElementBtnLimitedDeal>> listBtnEventDeals;
  std::vector<Ref<ElementBtnLimitedDeal>> listBtnBigSaleSpecialEvents;
  Ref<Node> transSaleLeft;
  Ref<Node> transSaleRight;
};

}  // namespace pyre
