/*
 * Keeps each screen's open state, its place on the game manager's stack and its one-time callbacks
 * in step. Show is the way in: only a real change of state reaches Open or Close, while showing an
 * open screen again just brings it to the front.
 */
#include "foundation/screens/UICanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Canvas.h"
#include "foundation/managers/GameManager.h"
#include "foundation/sound/SoundManager.h"

namespace pyre {
namespace {

void RunLatest(std::vector<Action>& actions) {
  if (actions.empty()) return;
  // Taken off the list before it runs, so the action can set another without disturbing this one.
  const Action action = std::move(actions.back());
  actions.pop_back();
  action();
}

}  // namespace

PYRE_BEHAVIOUR(UICanvas);

void UICanvas::Bind(Fields& fields) {
  fields.Optional("isDestroyWhenClosed", isDestroyWhenClosed);
  fields.Optional("isDisableWhenClosed", isDisableWhenClosed);
  fields.Optional("isAutoSetSortingLayer", isAutoSetSortingLayer);
  fields.Optional("tapGuard", tapGuard);
  // The call is virtual, so a close button bound to this name runs a subclass's override.
  Offer("OnBackPressed", &UICanvas::OnBackPressed);
}

void UICanvas::Show(bool show, bool isHideMain) {
  const bool changed = std::exchange(isShow, show) != show;
  if (show) {
    BringToFront();
    if (changed) Open(isHideMain);
  } else if (changed) {
    Close();
  } else {
    Log::Debug(GetNode()->Name());
  }
}

void UICanvas::Open(bool isHideMain) {
  if (isHideMain) {
    GameManager::Instance()->PushStack(this);
  } else {
    GameManager::Instance()->uiStack.emplace_back(this);
  }
  SetActive(true);
  if (tapGuard > 0) HoldTaps();
  RunLatest(actionOpen);
}

void UICanvas::HoldTaps() {
  CanvasGroup& group = GetNode()->GetOrAdd<CanvasGroup>();
  group.SetHeld(true);
  // Real time, so the taps come back even when game time is stopped.
  Timers::After(
      this, tapGuard, [this] { GetNode()->GetOrAdd<CanvasGroup>().SetHeld(false); }, TimeBase::Real);
}

void UICanvas::Close() {
  GameManager::Instance()->RemoveFromStack(this);
  RunLatest(actionClose);
  // What just ran may have opened this screen again.
  if (isShow) return;
  // Disabling wins when both flags are set. As it is on by default, a template must turn it off to
  // have the screen destroyed.
  if (isDestroyWhenClosed && !isDisableWhenClosed) {
    GetNode()->Destroy();
  } else {
    SetActive(false);
  }
}

void UICanvas::BringToFront() {
  if (isAutoSetSortingLayer) GetNode()->SetAsLastSibling();
}

void UICanvas::OnBackPressed() {
  Show(false, true);
  SoundManager::Instance()->PlaySoundButton();
}

void UICanvas::SetActionOpen(Action action) {
  // Empty actions are dropped because RunLatest calls what it takes without a check.
  if (action) actionOpen.push_back(std::move(action));
}

void UICanvas::SetActionClose(Action action) {
  if (action) actionClose.push_back(std::move(action));
}

}  // namespace pyre
