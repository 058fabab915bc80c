#include "engine/scene/Timers.h"
#include "foundation/TutorialHooks.h"
#include "foundation/managers/GameManager.h"
#include "lobby/LobbyController.h"

namespace pyre {
namespace {

/// Long enough to see the home page between two popups, and for a claimed reward to take its place on top.
constexpr float kPauseBeforeGreeting = 0.35f;

/// In the order that they greet: what is already the player's first, then the day's gifts, the news, a sale, and last
/// a request. Each opens at most one screen, when it has something to show.
constexpr void (LobbyController::*kGreetings[])() = {
    &LobbyController::CheckConsumeIAP, &LobbyController::CheckOfflineReward, &LobbyController::Check7DayLogin,
    &LobbyController::CheckDailyLogin, &LobbyController::CheckPremium7Day,   &LobbyController::CheckPremium30Day,
    &LobbyController::AnnounceEvent,   &LobbyController::OfferBigSale,       &LobbyController::OfferRating,
};

/// A screen is open or on its way; one that loads for the first time shows the waiting overlay meanwhile.
bool IsScreenInFront() {
  GameManager& game = *GameManager::Instance();
  return game.TopScreen() || game.isNoBackWaiting;
}

}  // namespace

void LobbyController::GreetSoon() {
  greeting.Dispose();
  greeting = Timers::After(
      this, kPauseBeforeGreeting, [this] { GreetNext(); }, TimeBase::Real);
}

void LobbyController::GreetNext() {
  if (GameManager::Instance()->currentScreen != TypeScreenGame::LOBBY || IsScreenInFront()) return;
  // A new player follows the guide's hand first; the greetings wait for a visit after it lets go.
  if (Hooks<TutorialHooks>().IsLeading()) return;
  while (nextGreeting < std::size(kGreetings)) {
    (this->*kGreetings[nextGreeting++])();
    if (IsScreenInFront()) return;
  }
}

}  // namespace pyre
