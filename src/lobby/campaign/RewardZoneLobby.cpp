#include "engine/data/Format.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"

namespace pyre {
namespace {

constexpr int kCoinsPerZone = 50;
constexpr const char* kSomeWon = R"(<color="#ffa500ff"> {0}</color>/{1})";
constexpr const char* kNoneWon = R"(<color="#808080"> {0}</color>/{1})";

/// The chest for winning all of a map's levels at one difficulty. Until then, a tap shows what it holds.
class RewardZoneLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("zone", zone);
    fields.Required("typeModeLevel", typeModeLevel);
    fields.Required("closed", closed);
    fields.Required("opened", opened);
    fields.Required("gLight", gLight);
    fields.Required("txtStar", txtStar);
    fields.Required("imgChest", imgChest);
    fields.Required("anim", anim);
    BindOrOwn(fields, "btnReward", btnReward);
    Offer("OnClickReward", &RewardZoneLobby::OnClickReward);
  }

  void OnEnable() override {
    countStar = 0;
    for (int level = 1; level <= Helper::LEVEL_OF_A_ZONE; ++level) {
      countStar += PlayerDataManager::GetSuccessLevel(zone * Helper::LEVEL_OF_A_ZONE + level, typeModeLevel);
    }
    txtStar->SetText(Format(countStar > 0 ? kSomeWon : kNoneWon, countStar, Helper::LEVEL_OF_A_ZONE));
    ShowState();
  }

 private:
  bool IsEarned() const { return countStar == Helper::LEVEL_OF_A_ZONE; }
  bool IsClaimed() const { return IsEarned() && PlayerDataManager::GetClaimedRewardZone(zone, typeModeLevel); }

  GiftList Contents() const {
    GiftList dataGift = Tables().zoneChests.at(typeModeLevel).dataGift;
    for (DataElementGift& gift : dataGift) {
      if (gift.type == TypeGift::Coin) gift.amount += zone * kCoinsPerZone;
    }
    return dataGift;
  }

  void ShowState() {
    const bool isWaiting = IsEarned() && !IsClaimed();
    imgChest->SetSprite(IsClaimed() ? opened : closed);
    btnReward->SetInteractable(!IsClaimed());
    gLight->SetActive(isWaiting);
    anim->SetEnabled(isWaiting);
  }

  void OnClickReward() {
    if (!IsEarned()) return Lobby().OpenPopupReward(Contents());
    if (IsClaimed()) return;
    PlayerDataManager::SetClaimedRewardZone(zone, typeModeLevel, true);
    ShowState();
    PresentGifts(Contents(), Analytics::chest_mode);
    SoundManager::Instance()->PlaySoundButton();
  }

  int zone = 0;
  TypeModeLevel typeModeLevel = TypeModeLevel::Easy;
  const Sprite* closed = nullptr;
  const Sprite* opened = nullptr;
  Ref<Node> gLight;
  Ref<Button> btnReward;
  Ref<Text> txtStar;
  Ref<Image> imgChest;
  Ref<TweenAnimation> anim;
  int countStar = 0;
};

}  // namespace

PYRE_BEHAVIOUR(RewardZoneLobby);

}  // namespace pyre
