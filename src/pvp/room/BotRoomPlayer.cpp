/*
 * Plays the opponent that lives only on this device. Its behaviour comes from timers that feed the
 * room client as if a peer had acted: faces at random intervals, and late, weakened copies of the
 * player's health losses. Scores are passed on at once. Every timer is kept in one list so that
 * Stop, also called by the destructor, can cancel them before they touch a bot that is gone.
 */
#include "pvp/room/BotRoomPlayer.h"

#include <algorithm>

#include "battle/flow/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr int kFirstEmotionWait = 5;
constexpr int kLastEmotionWait = 44;
constexpr int kEmotionCount = 8;
constexpr float kHpEchoDelay = 1;
constexpr float kHpEchoShare = 1 / 1.5f;
constexpr float kLowestEchoedHp = 0.15f;

}  // namespace

const std::array<const char*, 78> NameGenerator::names = {
    "Arjun Rao",    "Maya Costa",   "Rafael Silva", "Lina Novak",   "Tomas Haddad", "Aisha Tanaka", "Kenji Ortiz",
    "Sofia Petrov", "Omar Khan",    "Elena Moreau", "Diego Santos", "Priya Berg",   "Mateo Ali",    "Hana Reyes",
    "Yusuf Lind",   "Clara Kaur",   "Ivan Weber",   "Nadia Okafor", "Luca Russo",   "Amara Nguyen", "Felix Rao",
    "Zara Costa",   "Andre Silva",  "Leila Novak",  "Bruno Haddad", "Mina Tanaka",  "Oscar Ortiz",  "Ines Petrov",
    "Kofi Khan",    "Rosa Moreau",  "Emil Santos",  "Tara Berg",    "Hugo Ali",     "Noor Reyes",   "Pablo Lind",
    "Vera Kaur",    "Samir Weber",  "Alma Okafor",  "Dario Russo",  "Lena Nguyen",  "Raul Rao",     "Sana Costa",
    "Theo Silva",   "Anya Novak",   "Jonas Haddad", "Irene Tanaka", "Malik Ortiz",  "Greta Petrov", "Nico Khan",
    "Ayla Moreau",  "Arjun Novak",  "Lina Santos",  "Kenji Okafor", "Elena Haddad", "Mateo Berg",   "Clara Russo",
    "Luca Tanaka",  "Zara Ali",     "Arjun Rao",    "Aisha Tanaka", "Diego Santos", "Clara Kaur",   "Felix Rao",
    "Mina Tanaka",  "Emil Santos",  "Vera Kaur",    "Raul Rao",     "Irene Tanaka", "Arjun Novak",  "Clara Russo",
    "Rafael Silva", "Sofia Petrov", "Mateo Ali",    "Nadia Okafor", "Andre Silva",  "Ines Petrov",  "Hugo Ali",
    "Alma Okafor"};

std::string NameGenerator::GetName() {
  const std::string whole = Random::Pick(names);
  // Cuts at the first space, leaving the given name. A name without a space would come back whole,
  // since find then returns the largest possible length.
  return whole.substr(0, whole.find(' '));
}

std::string CountryCodeGenerator::GetCountryCode() { return Random::Pick(countryCodes); }

BotRoomPlayer::BotRoomPlayer(ClientRoom& room, std::string name, net::room::Properties props)
    : RoomPlayer(kLocalOpponentActor, std::move(name), std::move(props), false), clientRoom(&room) {
  // The range is given one past the last wanted value, so waits run from 5 to 44 seconds.
  WaitForEmotion(Random::Range(kFirstEmotionWait, kLastEmotionWait + 1));
}

BotRoomPlayer::~BotRoomPlayer() { Stop(); }

void BotRoomPlayer::WaitForEmotion(int seconds) {
  disposables.push_back(Timers::After(
      clientRoom->ThisLife(), static_cast<float>(seconds),
      [this] {
        const int next = Random::Range(kFirstEmotionWait, kLastEmotionWait + 1);
        const int emotion = Random::Range(1, kEmotionCount + 1);
        Log::Debug("wait--- " + std::to_string(next));
        // The face shows only while a battle exists, but the next wait is armed either way, so the
        // chain goes on until Stop cancels it.
        if (GameController::Existing() && clientRoom->PvpOnRunEmotionFace) clientRoom->PvpOnRunEmotionFace(1, emotion);
        WaitForEmotion(next);
      },
      TimeBase::Real));
}

void BotRoomPlayer::OnHpChange(PlayerInfo& botSeat, float delta) {
  // About half of the changes are ignored, so the bot's bar does not simply follow the player's.
  if (Random::Range(0, 2) != 0) return;
  // The seat number is captured instead of the reference, and the health is read again when the
  // timer fires, as it may have changed in that second.
  const int seat = botSeat.pos;
  disposables.push_back(Timers::After(
      clientRoom->ThisLife(), kHpEchoDelay,
      [this, seat, delta] {
        float hp = clientRoom->PlayerManager().GetPlayerInfo(seat).hp;
        // Only losses are copied, at two thirds: if the player loses 0.3, a bot at 1.0 drops to
        // 0.8. The clamp below keeps an echo from taking the bot under 0.15, so echoes alone never
        // bring it down.
        if (delta < 0) hp += delta * kHpEchoShare;
        clientRoom->_updateHp(std::clamp(hp, kLowestEchoedHp, 1.0f), kLocalOpponentActor);
      },
      TimeBase::Real));
}

void BotRoomPlayer::OnUpdateScore(PlayerInfo& /*botSeat*/, int score) { clientRoom->_updateScore(score, ActorNumber); }

void BotRoomPlayer::Stop() {
  for (const auto& timer : disposables) timer.Dispose();
  disposables.clear();
}

}  // namespace pyre
