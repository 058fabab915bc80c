/*
 * Fills the lobby's event page with a card for the current round and cards for the rounds after
 * it. UIEvent::Setup hands each card a state and a theme, and the card picks its captions, lock
 * and countdown from them. It reads the event's theme and IsActive, so EventLoopManager::Setup has
 * to come first.
 */
#include "progression/event/UIEvent.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyController.h"
#include "progression/event/EventLoopManager.h"
#include "progression/event/EventThemeView.h"
#include "progression/widgets/Countdown.h"

namespace pyre {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
  for (const auto& node : nodes) node->SetActive(isActive);
}

/// One round of the feather event. It leaves the page when its countdown ends.
class UIEventLoop final : public BaseUIEvent {
 public:
  void Bind(Fields& fields) override {
    BaseUIEvent::Bind(fields);
    BindOrOwn(fields, "view", view);
    // Needed on the card of the current round. Init returns before using it on a card that is
    // coming soon.
    fields.Optional("txtTime", txtTime);
    fields.Optional("objEnds", objEnds);
    fields.Optional("objBegins", objBegins);
    fields.Optional("listObjComingSoon", listObjComingSoon);
    fields.Optional("objLock", objLock);
  }

  void Init(StateEventLoop stateEvent, TypeEventLoop type) override {
    const bool isComingSoon = stateEvent == StateEventLoop::COMING_SOON;
    view->Show(type, isComingSoon);
    SetAllActive(objEnds, stateEvent == StateEventLoop::END_IN);
    SetAllActive(objBegins, stateEvent == StateEventLoop::BEGIN_IN);
    SetAllActive(listObjComingSoon, isComingSoon);
    // Set before the early return, so cards of coming rounds show the lock too.
    if (objLock) objLock->SetActive(!EventLoopManager::IsLevelEnough());
    if (isComingSoon) return;
    const EventLoopManager& event = FeatherEvent();
    const TimeSpan left = stateEvent == StateEventLoop::END_IN ? event.GetRemainTime() : event.GetRemainTimeBegins();
    // Hides this card alone at zero, after which IsShowEvent no longer counts it.
    txtTime->For(left, [this] { SetActive(false); });
  }

  void OnClickBtnOpen() override {
    // The level alone decides here. During a rest the event screen opens too, as a preview of the
    // next round.
    if (EventLoopManager::IsLevelEnough()) {
      Lobby().OpenPopupEventLoop();
    } else {
      Lobby().OpenPopupLockLevelEvent(Tables().eventLoopConfig.conditionLevel);
    }
  }

 private:
  Ref<EventThemeView> view;
  Ref<Countdown> txtTime;
  std::vector<Ref<Node>> objEnds;
  std::vector<Ref<Node>> objBegins;
  std::vector<Ref<Node>> listObjComingSoon;
  Ref<Node> objLock;
};

}  // namespace

PYRE_BEHAVIOUR(UIEvent);
PYRE_BEHAVIOUR(UIEventLoop);

// The pointer names a virtual method, so a click reaches the derived card's own version.
void BaseUIEvent::Bind(Fields&) { Offer("OnClickBtnOpen", &BaseUIEvent::OnClickBtnOpen); }

void UIEvent::Bind(Fields& fields) { fields.Required("listEventsLoop", listEventsLoop); }

void UIEvent::Setup() {
  // During a rest this is already the coming theme, so it suits either state of the first card.
  TypeEventLoop theme = FeatherEvent().theme;
  StateEventLoop state = FeatherEvent().IsActive ? StateEventLoop::END_IN : StateEventLoop::BEGIN_IN;
  for (const auto& card : listEventsLoop) {
    card->Init(state, theme);
    // Only the first card has a countdown. If it shows theme 2 of four, the cards after it show 3,
    // then 0.
    state = StateEventLoop::COMING_SOON;
    theme = EventLoopManager::ThemeAfter(theme);
  }
}

bool UIEvent::IsShowEvent() const {
  // False for an empty list as well.
  return std::ranges::any_of(listEventsLoop, [](const auto& card) { return card->IsActiveSelf(); });
}

}  // namespace pyre
