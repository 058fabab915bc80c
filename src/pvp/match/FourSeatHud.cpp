/*
 * Turns the room's events into rows that slide into the order of the standings. An event for a
 * seat goes through Row, which gives its row or null, so an event for a seat without a row is
 * dropped. OnAwake has to record the rows' places before Init runs, since Init puts the rows back
 * on them and sizes the list of running moves. Scores and standings are read from the room's
 * player records, while health and items are taken from the call.
 */
#include "pvp/match/FourSeatHud.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/ids/BattleIds.h"
#include "pvp/LocalizePvp.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr float kPopSeconds = 0.15f;
/// Flags come a moment after the names, so that a room's four downloads do not all start in the frame it opens.
constexpr float kFlagDelaySeconds = 0.05f;

/// How long the HUD shows each item that a seat eats; items of other kinds are not shown.
std::optional<float> ShownSecondsOf(int itemType) {
  switch (static_cast<TypeItem>(itemType)) {
    case TypeItem::Health:
      return 2.0f;
    case TypeItem::Shield:
    case TypeItem::Magnet:
      return 10.0f;
    case TypeItem::SpeedUp:
      return 5.0f;
    // An empty result makes OnEatItem skip the item. A kind that has a time still needs an icon
    // from IconOf to appear.
    default:
      return std::nullopt;
  }
}

}  // namespace

PYRE_BEHAVIOUR(PVPPlayer);
PYRE_BEHAVIOUR(PVP_UIPlayer);

// One seat's row.

void PVPPlayer::Bind(Fields& fields) {
  fields.Required("name", name);
  fields.Required("score", score);
  fields.Required("hp", hp);
  fields.Required("Shield", Shield);
  fields.Required("Magnet", Magnet);
  fields.Required("Health", Health);
  fields.Required("Pow", Pow);
  fields.Required("LevelPlus", LevelPlus);
  fields.Required("flagLoader", flagLoader);
  fields.Required("meRim", meRim);
  fields.Optional("elementShip", elementShip);
}

void PVPPlayer::OnCreate() {
  for (const Ref<Node>& icon : {Shield, Magnet, Health, Pow, LevelPlus}) icon->SetActive(false);
}

void PVPPlayer::setPlayerInfo(const PlayerInfo& info, bool me) {
  isMe = me;
  meRim->SetActive(me);
  name->SetText(info.name);
  // Kept in the row because the flag loads later: the timer reads this field when it fires, so a
  // row refilled within the 0.05 s loads the newer country.
  countryCode = info.countryCode;
  Timers::After(
      ThisLife(), kFlagDelaySeconds, [this] { flagLoader->LoadFlag(countryCode); }, TimeBase::Real);
}

void PVPPlayer::setScore(int value) { score->SetText(value); }

void PVPPlayer::setFailed() { score->SetText(LocalizePvp::failed()); }

const std::string& PVPPlayer::ShownScore() const { return score->GetText(); }

void PVPPlayer::SetHp(float ratio) {
  // A peer's health beyond the bar's ends would draw past its frame.
  hp->GetNode()->SetLocalScale({std::clamp(ratio, 0.0f, 1.0f), 1});
}

Node* PVPPlayer::IconOf(int itemType) const {
  switch (static_cast<TypeItem>(itemType)) {
    case TypeItem::Health:
      return Health.Get();
    case TypeItem::Shield:
      return Shield.Get();
    case TypeItem::Magnet:
      return Magnet.Get();
    default:
      return nullptr;
  }
}

void PVPPlayer::SetItem(int itemType, float seconds) {
  Node* icon = IconOf(itemType);
  if (!icon) return;
  icon->SetActive(true);
  icon->SetLocalScale(1);
  // A pop still running is stopped, so that two do not write the same scale. The new one takes 0.3
  // s: 0.15 s up to 1.2 and 0.15 s back to 1.
  tween::Kill(icon);
  tween::NewSequence(icon)
      .Append(tween::Scale(icon, posScale, kPopSeconds).SetEase(Ease::InSine))
      .Append(tween::Scale(icon, Vec2(1), kPopSeconds).SetEase(Ease::InSine));
  // With one shield eaten at 0 s and another at 6 s, the first timer hides the icon at 10 s.
  Timers::After(ThisLife(), seconds, [shown = Ref<Node>(icon)] { shown->SetActive(false); });
}

void PVPPlayer::DisableShield() { Shield->SetActive(false); }

// The HUD.

void PVP_UIPlayer::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("players", players);
}

void PVP_UIPlayer::OnAwake() {
  for (const Ref<PVPPlayer>& row : players) {
    // Anchored places stay true however the screen is later laid out.
    pos.push_back(RectTransform::Of(*row->GetNode()).GetAnchoredPosition());
    row->ShareFlags(flagsCache);
  }
}

void PVP_UIPlayer::OnStart() { Init(); }

void PVP_UIPlayer::Init() {
  clientRoom = ClientRoom::instance();
  const int seats = clientRoom ? clientRoom->PlayerManager().SIZE() : 0;
  for (int i = 0; i < static_cast<int>(players.size()); ++i) {
    PVPPlayer& row = *players[static_cast<std::size_t>(i)];
    row.SetActive(i < seats);
    // Moves of an earlier match may have left this row elsewhere. Rows that are now hidden are put
    // back too.
    RectTransform::Of(*row.GetNode()).SetAnchoredPosition(pos[static_cast<std::size_t>(i)]);
    if (i >= seats) continue;
    row.setPlayerInfo(clientRoom->PlayerManager().GetPlayerInfo(i), i == 0);
    row.setScore(0);
  }
  // The handles are overwritten next. A move left running could then no longer be stopped from
  // here, and would carry its row off the place just set.
  for (Tween& move : changePosTweens) move.Kill();
  changePosTweens.assign(static_cast<std::size_t>(seats), Tween());
}

PVPPlayer* PVP_UIPlayer::Row(int seat) {
  // The room's size is asked afresh on each call. The test after it covers a room with more seats
  // than the HUD has rows.
  if (!clientRoom || seat < 0 || seat >= clientRoom->PlayerManager().SIZE()) return nullptr;
  if (seat >= static_cast<int>(players.size())) return nullptr;
  return players[static_cast<std::size_t>(seat)].Get();
}

void PVP_UIPlayer::OnScoreChange(int seat, int /*score*/) {
  PVPPlayer* changed = Row(seat);
  if (!changed) return;
  PvP_PlayerManager& seats = clientRoom->PlayerManager();
  // The record, not the call, holds the score. The standings are counted afresh: seats that have only just sat down
  // have none yet, and would all go to the top.
  changed->setScore(seats.GetPlayerInfo(seat).score);
  seats.calculateOrder();
  // The list of moves has the seat count of the last Init. With 3 seats then, 4 now and 4 rows,
  // min(4, 4, 3) lets 3 rows move.
  const int rows = std::min({seats.SIZE(), static_cast<int>(players.size()), static_cast<int>(changePosTweens.size())});
  for (int j = 0; j < rows; ++j) {
    Tween& move = changePosTweens[static_cast<std::size_t>(j)];
    // Stopped first, so that a row overtaken twice within 0.1 s heads only for its latest place.
    move.Kill();
    // PlaceOf throws for a place outside pos, so the order is held inside it: with four places, 6
    // becomes 3 and -1 becomes 0. OnAwake stores one place per row, so the upper bound is at least
    // 0 inside this loop.
    const int standing = std::clamp(seats.GetPlayerInfo(j).order, 0, static_cast<int>(pos.size()) - 1);
    move = tween::AnchoredMove(&RectTransform::Of(*players[static_cast<std::size_t>(j)]->GetNode()), PlaceOf(standing),
                               kReorderSeconds);
  }
}

void PVP_UIPlayer::OnHpChange(int seat, float hp) {
  if (PVPPlayer* row = Row(seat)) row->SetHp(hp);
}

void PVP_UIPlayer::OnEatItem(int seat, int itemType) {
  PVPPlayer* row = Row(seat);
  const auto seconds = ShownSecondsOf(itemType);
  if (row && seconds) row->SetItem(itemType, *seconds);
}

void PVP_UIPlayer::OnDisableShield(int seat) {
  if (PVPPlayer* row = Row(seat)) row->DisableShield();
}

void PVP_UIPlayer::OnPlayerFailed(int seat) {
  if (PVPPlayer* row = Row(seat)) row->setFailed();
}

}  // namespace pyre
