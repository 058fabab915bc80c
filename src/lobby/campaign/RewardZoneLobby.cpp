/*
 * Shows a zone's chest on the map and hands out its gifts when it is tapped. The ZoneChest
 * functions decide whether it is earned or claimed and what it holds, so this class keeps no
 * progress of its own. Each time it is enabled it counts the wins again and redraws its state. A
 * tap either previews the contents or claims them.
 */
#include "engine/data/Format.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/GameConstants.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "lobby/LobbyController.h"
#include "lobby/campaign/ZoneChest.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"

namespace pyre {
namespace {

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
    const int won = ZoneChest::CountWon(zone, typeModeLevel);
    txtStar->SetText(Format(won > 0 ? kSomeWon : kNoneWon, won, Helper::LEVEL_OF_A_ZONE));
    ShowState();
  }

 private:
  bool IsEarned() const { return ZoneChest::IsEarned(zone, typeModeLevel); }
  bool IsClaimed() const { return ZoneChest::IsClaimed(zone, typeModeLevel); }
  GiftList Contents() const { return ZoneChest::Contents(zone, typeModeLevel); }

  void ShowState() {
    // The light and the animation run only between earning and claiming. The button also stays
    // usable before that, since a tap then opens the preview.
    const bool isWaiting = IsEarned() && !IsClaimed();
    imgChest->SetSprite(IsClaimed() ? opened : closed);
    btnReward->SetInteractable(!IsClaimed());
    gLight->SetActive(isWaiting);
    anim->SetEnabled(isWaiting);
  }

  void OnClickReward() {
    // An unearned chest only shows its contents; nothing is saved on this path.
    if (!IsEarned()) return Lobby().OpenPopupReward(Contents());
    if (IsClaimed()) return;
    // The claim is saved before the redraw, which reads it back to show the open chest and disable
    // the button. Contents does not depend on the claim, so the gifts presented afterwards are the
    // same ones the preview showed.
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
};

}  // namespace

PYRE_BEHAVIOUR(RewardZoneLobby);

}  // namespace pyre
