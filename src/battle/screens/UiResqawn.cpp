/*
 * Runs a timed choice that ends in a revival or a lost battle. Showing the screen sets the price
 * and starts the clock; the frame loop, the buttons and the back key then lead to Decide, which
 * records the answer and hides the screen. Hiding is what acts on the answer, so isRespawn must be
 * set before Show(false). The isClosed flag guards the whole path, so one opening gives one
 * outcome.
 */
#include "battle/flow/GameController.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Ui.h"
#include "foundation/Hooks.h"
#include "foundation/managers/GameManager.h"
#include "foundation/profile/Profile.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "online/ads/AdClient.h"
#include "online/ads/AdManager.h"

namespace pyre {
namespace {

/// Offers for a few seconds to bring the dragon back: for gems, or the first time for a video. Closing it decides
/// the offer, once; without a payment the battle is lost.
class UiResqawn final : public UICanvas {
 public:
  void Bind(Fields& fields) override {
    UICanvas::Bind(fields);
    fields.Required("btnDiamond", btnDiamond);
    fields.Required("txtDiamond", txtDiamond);
    fields.Required("tweenBtnDiamond", tweenBtnDiamond);
    fields.Required("gNotEnoughGem", gNotEnoughGem);
    fields.Required("btnVideo", btnVideo);
    fields.Required("txtTimeCountdown", txtTimeCountdown);
    fields.Required("imgTimeLeft", imgTimeLeft);
    fields.Required("tickSound", tickSound);
    Offer("OnClickBtnDiamond", &UiResqawn::OnClickBtnDiamond);
    Offer("OnClickBtnVideo", &UiResqawn::OnClickBtnVideo);
    Offer("OnClickBtnClose", &UiResqawn::OnClickBtnClose);
  }

  void OnCreate() override { Hooks<AdClient>().events.Add(this, &UiResqawn::OnAdEvent); }

  void Show(bool isShow, bool isHide) override {
    UICanvas::Show(isShow, isHide);
    // With no battle there is nothing to price or to end, so just the canvas changes.
    if (!GameController::Existing()) return;
    if (isShow) return SetInfo();
    // The flag starts true and is set again here, so hiding a screen that was never opened, or
    // hiding it twice, does not touch the battle.
    if (std::exchange(isClosed, true)) return;
    Battle().data.IsNoBack = false;
    if (isRespawn) {
      Battle().FsmController.ChangeState(GameState::PrepareBackup);
    } else {
      Battle().IEGameOver(0);
    }
  }

  void OnBackPressed() override { Decide(false); }

  void OnFrame() override {
    if (isClosed || isVideoOn) return;
    timeShow -= Time::Delta();
    // Deciding before ShowTime keeps the label from reaching 0: with 0.2 seconds left it still
    // reads 1.
    if (timeShow <= 0) return Decide(false);
    ShowTime();
  }

 private:
  void SetInfo() {
    IngameData& data = Battle().data;
    const PlayerData& rules = Tables().playerData;
    data.IsNoBack = true;
    isClosed = false;
    isRespawn = false;
    timeShow = rules.timeCountDownBackup;
    ShowTime();

    // The list counts from zero and numberBackup from one, so the second backup reads entry 1. A
    // count of 0, or one past the list, makes at() throw.
    diamondResqawn = rules.listDiamondBackup.at(data.numberBackup - 1);
    txtDiamond->SetText(diamondResqawn);
    btnVideo->SetActive(data.numberBackup == 1);
    btnDiamond->SetInteractable(CanPay());
    gNotEnoughGem->SetActive(!CanPay());
    CanPay() ? tweenBtnDiamond->Play() : tweenBtnDiamond->Rewind();
  }

  void ShowTime() {
    imgTimeLeft->SetFill(timeShow / Tables().playerData.timeCountDownBackup);
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(timeShow)));
    // The label doubles as the memory of the last tick, so the sound plays once for a new whole
    // second and not in every frame.
    if (seconds == txtTimeCountdown->GetText()) return;
    txtTimeCountdown->SetText(seconds);
    SoundManager::Instance()->PlayFxSound(tickSound);
  }

  bool CanPay() const { return RunningProfile().GetGem() >= diamondResqawn; }

  void OnClickBtnDiamond() {
    if (isClosed || !CanPay()) return;
    SoundManager::Instance()->PlaySoundButton();
    // The gems go before Decide closes the offer; after that the check above turns a second press
    // away.
    RunningProfile().AddGem(-diamondResqawn, "resqawn", false);
    Decide(true);
  }

  void OnClickBtnVideo() {
    if (isClosed) return;
    SoundManager::Instance()->PlaySoundButton();
    // If the offer has ended by the time the reward comes, Decide does nothing.
    OfferVideo(this, "resqawn", [this] { Decide(true); });
  }

  void OnClickBtnClose() {
    SoundManager::Instance()->PlaySoundButton();
    Decide(false);
  }

  void OnAdEvent(AdId, AdEvent event) {
    if (event == AdEvent::Opened) isVideoOn = true;
    if (event == AdEvent::Closed || event == AdEvent::ShowFailed) isVideoOn = false;
  }

  void Decide(bool revives) {
    if (isClosed) return;
    isRespawn = revives;
    Show(false, true);
  }

  Ref<Button> btnDiamond;
  Ref<Text> txtDiamond;
  Ref<TweenAnimation> tweenBtnDiamond;
  Ref<Node> gNotEnoughGem;
  Ref<Button> btnVideo;
  Ref<Text> txtTimeCountdown;
  Ref<Image> imgTimeLeft;
  AudioClip tickSound;
  int diamondResqawn = 0;
  /// Seconds left to decide. They stand still while a video plays.
  float timeShow = 0;
  bool isVideoOn = false;
  bool isClosed = true;
  bool isRespawn = false;
};

}  // namespace

PYRE_BEHAVIOUR(UiResqawn);

}  // namespace pyre
