/*
 * Plays the intro as a chain of chapters, moved on by buttons or a countdown, and ends by loading
 * the lobby. Each turn goes through LeaveChapter, which stops the countdown, fades the picture out
 * and runs the next action after a pause. idChapter keeps naming the chapter being left until
 * ActiveChapter runs, so the buttons must be off during that pause, or a second tap would queue a
 * second turn.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/screens/LoadingScene.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

constexpr float kFadeInSeconds = 2;
// Shorter than kPauseSeconds, so the old picture is gone before the next one starts to appear.
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kSecondsBeforeButtons = 1;
constexpr float kChapterSeconds = 15;
/// Between two chapters, and before the lobby.
constexpr float kPauseSeconds = 0.5f;

/// One picture of the story. Its buttons work only while it is up.
class ChapterIntro final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    BindOrOwn(fields, "canvasGroup", canvasGroup);
    fields.Required("btnNextBig", btnNextBig);
    fields.Required("btnSkip", btnSkip);
    fields.Optional("btnBack", btnBack);
  }

  void Show(bool isShow) {
    // The buttons come on after 1 second but the fade-in lasts 2, so a chapter can be left while
    // still fading in. The old fade and timer must go first, or they would work against the new
    // state.
    fade.Kill();
    wait.Dispose();
    ActiveAllButton(false);
    if (!isShow) {
      fade = tween::Fade(canvasGroup, 0, kFadeOutSeconds).OnComplete([this] { SetActive(false); });
      return;
    }
    canvasGroup->SetAlpha(0);
    SetActive(true);
    fade = tween::Fade(canvasGroup, 1, kFadeInSeconds);
    wait = Timers::After(this, kSecondsBeforeButtons, [this] { ActiveAllButton(true); });
  }

 private:
  void ActiveAllButton(bool isActive) {
    // The big button's node is switched off altogether, while the other two stay in place and only
    // stop responding.
    btnNextBig->SetActive(isActive);
    btnSkip->SetInteractable(isActive);
    if (btnBack) btnBack->SetInteractable(isActive);
  }

  Ref<CanvasGroup> canvasGroup;
  Ref<Node> btnNextBig;
  Ref<Button> btnSkip;
  Ref<Button> btnBack;
  Tween fade;
  TimerHandle wait;
};

/// The title card that covers the way to the lobby.
class EndIntro final : public Behaviour {
 public:
  void Bind(Fields& fields) override { fields.Required("objTxtLoading", objTxtLoading); }

  void ActiveTxtLoading() {
    Timers::After(this, kPauseSeconds, [this] { objTxtLoading->SetActive(true); });
  }

 private:
  Ref<Node> objTxtLoading;
};

/// Tells the story chapter by chapter, each until the player or its time moves it on, and then loads the lobby.
class IntroController final : public Behaviour {
 public:
  void Bind(Fields& fields) override {
    fields.Required("listChapter", listChapter);
    fields.Required("objEndIntro", objEndIntro);
    Offer("NextChapter", &IntroController::NextChapter);
    Offer("PreviousChapter", &IntroController::PreviousChapter);
    Offer("SkipIntro", &IntroController::SkipIntro);
  }

  void OnStart() override {
    ActiveChapter(0);
    SoundManager::Instance()->PlayMusicIntro();
  }

 private:
  void ActiveChapter(int id) {
    idChapter = id;
    listChapter.at(id)->Show(true);
    // The 15 seconds include the fade-in. Running out acts just like the next button.
    cancerCountDown = Timers::After(this, kChapterSeconds, [this] { NextChapter(); });
  }

  void LeaveChapter(Action afterPause) {
    cancerCountDown.Dispose();
    listChapter.at(idChapter)->Show(false);
    Timers::After(this, kPauseSeconds, std::move(afterPause));
  }

  void TurnTo(int id) {
    LeaveChapter([this, id] { ActiveChapter(id); });
  }

  void NextChapter() {
    // With four chapters the ids run from 0 to 3, so moving on from 3 ends the intro instead.
    if (idChapter + 1 < std::ssize(listChapter)) {
      TurnTo(idChapter + 1);
    } else {
      SkipIntro();
    }
  }

  void PreviousChapter() {
    if (idChapter > 0) TurnTo(idChapter - 1);
  }

  void SkipIntro() {
    objEndIntro->SetActive(true);
    // The loading text and the lobby load wait the same half second, each on its own timer.
    objEndIntro->ActiveTxtLoading();
    LeaveChapter([] { Service<Scenes>().LoadAsync(LoadingScene::kLobby); });
  }

  std::vector<Ref<ChapterIntro>> listChapter;
  Ref<EndIntro> objEndIntro;
  int idChapter = 0;
  TimerHandle cancerCountDown;
};

}  // namespace

PYRE_BEHAVIOUR(ChapterIntro);
PYRE_BEHAVIOUR(EndIntro);
PYRE_BEHAVIOUR(IntroController);

}  // namespace pyre
