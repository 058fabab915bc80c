/*
 * Draws the tutorial overlay: dark sheet, halo, pointing hand and speech. The public calls mostly
 * just record focus, target, speech and pause, and OnLateFrame works out from them each frame what
 * is visible, so a screen that covers the target hides the marks until it closes. A required
 * control also blocks other input, answers stray taps with a nudge and is watched for going
 * missing. Timing uses real time, so the overlay keeps moving while a battle is slowed or stopped.
 */
#include "progression/tutorial/UITutorial.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "foundation/managers/GameManager.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// The battle goes on under the sheet, and must stay readable.
constexpr float kBattleDarkness = 0.55f;
constexpr float kPatienceSeconds = 3;
/// The halo's size is the control's times this, plus a rim.
constexpr float kHaloScale = 1.5f;
constexpr float kHaloRim = 130;
/// The fingertip rests this share of the control's size off its middle, so that the label stays readable.
constexpr Vec2 kFingertipOffset{0.26f, -0.2f};
/// To the right of this and below it, the hand would leave the screen, and comes from the other side.
constexpr Vec2 kHandTurnsAt{2.2f, -5.4f};
constexpr float kNudgeScale = 1.3f;
constexpr float kNudgeSeconds = 0.35f;

}  // namespace

PYRE_BEHAVIOUR(UITutorial);

void UITutorial::Bind(Fields& fields) {
  fields.Required("canvasMain", canvasMain);
  fields.Required("gBG", gBG);
  fields.Required("blocker", blocker);
  fields.Required("halo", halo);
  fields.Required("transCircle", transCircle);
  fields.Required("transCircle_Sprite", transCircle_Sprite);
  fields.Required("transHand", transHand);
  fields.Required("tapper", tapper);
  fields.Required("guide", guide);
  fields.Required("txtSpeech", txtSpeech);
}

void UITutorial::ActiveCircleTutorial(Node& control, Rest rest) {
  focus = rest == Rest::Blocked ? Focus::RequiredControl : Focus::OfferedControl;
  target = &control;
  secondsOutOfReach = 0;
}

void UITutorial::ActiveCircleTutorial_Sprite(Node& thing) {
  focus = Focus::Thing;
  target = &thing;
}

// The hand appears at once and does not wait for the pause of a speech.
void UITutorial::ActiveHandTutorial(Vec2 place) {
  transHand->SetAnchoredPosition(place);
  transHand->SetActive(true);
}

void UITutorial::Say(const Speech& speech) {
  isSpeaking = true;
  pauseLeft = speech.pause;
  guide->SetActive(false);
  guide->SetAnchoredPosition({0, speech.height});
  dims = speech.dims;
  txtSpeech->SetKey(speech.words.key);
}

void UITutorial::HideHandTutorial() {
  transHand->SetActive(false);
  isSpeaking = false;
}

void UITutorial::HideCircleTutorial() {
  focus = Focus::None;
  target = nullptr;
}

void UITutorial::OnLateFrame() {
  const bool isCovered = IsTargetCovered();
  // Does not depend on the pause: input is already blocked before the halo and speech appear.
  const bool isBlocking = focus == Focus::RequiredControl && !isCovered;
  pauseLeft = std::max(pauseLeft - Time::RealDelta(), 0.0f);
  const bool isOnShow = pauseLeft == 0 && !isCovered;
  const bool marksTarget = isOnShow && target && target->IsActive();
  const bool marksControl = marksTarget && focus != Focus::Thing;

  guide->SetActive(isOnShow && isSpeaking);
  transCircle->SetActive(marksControl);
  transCircle_Sprite->SetActive(marksTarget && !marksControl);
  if (marksTarget) transCircle_Sprite->SetPosition(target->Position());
  if (marksControl) FollowControl();
  ShowSheet(marksControl, isBlocking);
  if (!isBlocking) return;
  AnswerStrayInput();
  WatchTarget();
}

void UITutorial::ShowSheet(bool marksControl, bool isBlocking) {
  const float darkness = focus == Focus::RequiredControl ? 1 : kBattleDarkness;
  const float step = Time::RealDelta() / kFadeSeconds;
  const float alpha = gBG->GetAlpha();
  // The alpha moves by at most one step per frame towards its goal. A frame of 0.02 seconds allows
  // 0.1, so going from 0 to 0.55 takes six frames.
  gBG->SetAlpha(std::clamp(marksControl && dims ? darkness : 0, alpha - step, alpha + step));
  blocker->SetActive(isBlocking);
  halo->SetActive(marksControl);
  canvasMain->Lift(marksControl ? target.Get() : nullptr);
}

void UITutorial::FollowControl() {
  const Rect area = RectTransform::Of(*target).WorldArea();
  // A control 200 pixels wide gets a halo of 200 * 1.5 + 130 = 430 pixels.
  halo->SetSize(area.Size() * kPixelsPerUnit * kHaloScale + kHaloRim);
  halo->SetPosition(area.Centre());

  // A centre at x 2.5 gives -1, which mirrors the hand and also moves the fingertip to the left of
  // the middle; below y -5.4 the same happens vertically.
  const Vec2 side{area.Centre().x > kHandTurnsAt.x ? -1 : 1, area.Centre().y < kHandTurnsAt.y ? -1 : 1};
  transCircle->SetLocalScale(side);
  transCircle->SetPosition(area.Centre() + area.Size() * kFingertipOffset * side);
}

void UITutorial::AnswerStrayInput() {
  const Input& input = Service<Input>();
  // Finding the blocker under the pointer means that the tap missed the control. The back key gets
  // the same answer.
  const bool isStrayTap = input.PointerPressed() && Service<UiSystem>().NodeAt(input.PointerWorldPosition()) == blocker;
  if (!isStrayTap && !input.BackPressed()) return;
  // A nudge still running would go on setting the scale against the new one.
  tween::Kill(tapper);
  tapper->SetLocalScale(kNudgeScale);
  tween::Scale(tapper, 1.0f, kNudgeSeconds).SetEase(Ease::OutBack).SetRealTime();
}

void UITutorial::WatchTarget() {
  // One frame in reach resets the count. While another screen covers the target this is not
  // called, so the count stands still.
  secondsOutOfReach = IsTargetInReach() ? 0 : secondsOutOfReach + Time::RealDelta();
  if (secondsOutOfReach > kPatienceSeconds) onTargetLost();
}

bool UITutorial::IsTargetCovered() const {
  // A target that no longer exists does not count as covered, so blocking continues and
  // WatchTarget can run out its patience and report the loss.
  if (focus != Focus::RequiredControl || !target) return false;
  const UICanvas* top = GameManager::Instance()->TopScreen();
  return top && !target->IsInside(top->GetNode());
}

bool UITutorial::IsTargetInReach() const {
  // Being visible is not enough: the target's position must lie within the field and it must hold
  // a usable control, or the player could not get past the blocker.
  if (!target || !target->IsActive() || !kField.Contains(target->Position())) return false;
  const Control* control = target->GetInChildren<Control>();
  return control && control->IsUsable();
}

}  // namespace pyre
