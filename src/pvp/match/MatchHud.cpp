/*
 * Draws a two-player match: a card for each side, a score bar that the two share, the clock,
 * warnings and emotion faces. Init fills the cards from the room, with seat 0 as the player and
 * seat 1 as the opponent, and resets the notices. Later events name a seat, which Card turns into
 * a card or null, so other seats are ignored. The bar is worked out from the room's records, since
 * a lead needs both scores. The warning and the faces can be shown again while still up, so each
 * keeps a timer handle with which a new showing cancels the old hiding.
 */
#include "pvp/match/MatchHud.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/ElementHp.h"
#include "engine/data/Localization.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "online/pictures/SpriteLoader.h"
#include "pvp/match/PvpIngameController.h"
#include "pvp/room/ClientRoom.h"

namespace pyre {
namespace {

constexpr float kSkullSeconds = 2.5f;
constexpr float kBarTweenSeconds = 0.1f;
constexpr float kFacePopSeconds = 0.2f;
constexpr float kFaceShownSeconds = 2;
constexpr float kPulseSeconds = 0.5f;
constexpr float kClockPulseSeconds = 1;
constexpr int kClockPulses = 11;
constexpr float kWarningSeconds = 2;
constexpr int kLastSecondsShown = 10;
/// A lead of this many points pushes the bar 0.4 of the way from the middle.
constexpr float kBarScoreScale = 5000;
constexpr float kBarReach = 0.4f;
constexpr float kEffectGrowth = 3;
constexpr Color kLeadBlue{0, 0, 1, 1};
constexpr Color kLeadRed{1, 0, 0, 1};

}  // namespace

PYRE_BEHAVIOUR(PVPPlayer1vs1);
PYRE_BEHAVIOUR(PVP_CanvasIngame1vs1);

// One player's card.

void PVPPlayer1vs1::Bind(Fields& fields) {
  fields.Required("Name", Name);
  fields.Required("ScoreTxt", ScoreTxt);
  fields.Required("ScoreBar", ScoreBar);
  fields.Required("Avatar", Avatar);
  fields.Required("LightImg", LightImg);
  fields.Required("gSkull", gSkull);
  fields.Required("objWarningDisconnect", objWarningDisconnect);
  fields.Required("imgCurrentDragon", imgCurrentDragon);
  fields.Required("listObjDragons", listObjDragons);
  fields.Required("health", health);
  fields.Required("listObjAsvancedTechs", listObjAsvancedTechs);
  fields.Required("flag", flag);
}

void PVPPlayer1vs1::OnCreate() {
  gSkull->SetActive(false);
  objWarningDisconnect->SetActive(false);
  // SetScoreBar writes through these two rects, so they have to be found before the HUD's Init
  // first sets the bars.
  rectScoreBar = ScoreBar->GetRect();
  rectImage = LightImg->GetRect();
}

void PVPPlayer1vs1::SetPlayerInfo(const PlayerInfo& info, bool /*isCompetitor*/) {
  // Stored before ShowDragonOfSlot is called below, since that reads the team from this member, as
  // later life counts do.
  _playerInfo = info;
  Name->SetText(info.name);
  ScoreTxt->SetText(0);
  // Info without a team counts as no lives, which hides all the life icons below.
  currentNumberLife = info.infoSlotsDragon ? static_cast<int>(info.infoSlotsDragon->InfoSlots.size()) : 0;
  index = 0;
  ShowDragonOfSlot(0);
  for (std::size_t i = 0; i < listObjDragons.size(); ++i)
    listObjDragons[i]->SetActive(static_cast<int>(i) < currentNumberLife);
  if (!info.avatarUrl.empty()) {
    SpriteLoader::GetSprite(info.avatarUrl, [avatar = Avatar](const Sprite* sprite) {
      if (avatar && sprite) avatar->SetSprite(sprite);
    });
  }
  // An earlier fill may have left icons lit, so all go dark first. The ids then serve as indexes,
  // and one outside the list is skipped.
  for (const auto& icon : listObjAsvancedTechs) icon->SetActive(false);
  if (info.listInfoAdvancedTechs) {
    for (const int tech : *info.listInfoAdvancedTechs)
      if (tech >= 0 && tech < static_cast<int>(listObjAsvancedTechs.size()))
        listObjAsvancedTechs[tech]->SetActive(true);
  }
  flag->Init(flagsCache);
  flag->LoadFlag(info.countryCode);
}

/// The avatar of the dragon in that place of the team; a team that is shorter keeps the one shown.
void PVPPlayer1vs1::ShowDragonOfSlot(int slotIndex) {
  if (!_playerInfo.infoSlotsDragon) return;
  const auto& slots = _playerInfo.infoSlotsDragon->InfoSlots;
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return;
  SpriteOrFirst(Tables().dataUIIngame.listSpriteAvatars, ToInt(slots[slotIndex].type)).ShowOn(*imgCurrentDragon);
}

void PVPPlayer1vs1::SetScore(int score) { ScoreTxt->SetText(score); }

void PVPPlayer1vs1::SetHp(float hp) { health->UpdateHp(hp); }

void PVPPlayer1vs1::SetScoreBar(float ratio) {
  // The ratio is this card's share of the full width. The HUD gives its two cards shares that add
  // up to 1, such as 0.6 and 0.4.
  const float width = ScoreBarWidth * ratio;
  rectScoreBar->SetWidth(width);
  tween::Size(rectScoreBar, {width, rectScoreBar->GetSize().y}, kBarTweenSeconds);
  tween::Size(rectImage, {width, rectImage->GetSize().y}, kBarTweenSeconds);
}

void PVPPlayer1vs1::SetLightActive(bool isActive) { LightImg->SetActive(isActive); }

void PVPPlayer1vs1::UpdateNumberLifeDragon(int number) {
  // A peer's count beyond its own team, or below nothing, is no count of lives.
  const int team = _playerInfo.infoSlotsDragon ? static_cast<int>(_playerInfo.infoSlotsDragon->InfoSlots.size()) : 0;
  // A repeated count stops here as well, or index would step on with no life lost. The max lets a
  // count of 1 through when the info brought no team.
  if (number < 0 || number > std::max(team, 1) || number == currentNumberLife) return;
  currentNumberLife = number;
  // A team of three starts on slot 0 with 3 lives; a count of 2 brings in slot 1, and then a count
  // of 1 brings in slot 2. At 0 the last dragon stays shown and only the life icons go.
  if (number > 0) ShowDragonOfSlot(++index);
  for (std::size_t i = 0; i < listObjDragons.size(); ++i) listObjDragons[i]->SetActive(static_cast<int>(i) < number);
}

void PVPPlayer1vs1::RunSkullAnim(Action done) {
  SetHp(0);
  gSkull->SetActive(true);
  // The wait is in real time, so slowed or paused game time does not hold back whatever done
  // starts.
  Timers::After(ThisLife(), kSkullSeconds, std::move(done), TimeBase::Real);
}

void PVPPlayer1vs1::ActiveWarningDisconnect(bool isActive) { objWarningDisconnect->SetActive(isActive); }

// The HUD.

PVP_CanvasIngame1vs1* PVP_CanvasIngame1vs1::Current() { return FindInScene<PVP_CanvasIngame1vs1>(); }

void PVP_CanvasIngame1vs1::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("player", player);
  fields.Required("opponent", opponent);
  fields.Required("exitButton", exitButton);
  fields.Required("fxScore", fxScore);
  fields.Required("txtTime", txtTime);
  fields.Required("btnChat", btnChat);
  fields.Required("objContainChat", objContainChat);
  fields.Required("imgMineFace", imgMineFace);
  fields.Required("imgOppenentFace", imgOppenentFace);
  fields.Required("objMineFace", objMineFace);
  fields.Required("objOppenentFace", objOppenentFace);
  fields.Required("listSprEmotionsFace", listSprEmotionsFace);
  fields.Required("listBtnClickIconEmotions", listBtnClickIconEmotions);
  fields.Required("objOpenChat", objOpenChat);
  fields.Required("objCloseChat", objCloseChat);
  fields.Required("txtWaitingOtherPlayer", txtWaitingOtherPlayer);
  fields.Required("txtTimeWarning", txtTimeWarning);
  fields.Required("gWarning", gWarning);
  Offer("OnClickBtnChat", &PVP_CanvasIngame1vs1::OnClickBtnChat);
  Offer("OnClickBtnIconEmotions", &PVP_CanvasIngame1vs1::OnClickBtnIconEmotions);
  Offer("OnClickBtnExit", &PVP_CanvasIngame1vs1::OnClickBtnExit);
}

void PVP_CanvasIngame1vs1::Init() {
  fxScore->SetActive(true);
  ClientRoom* room = ClientRoom::instance();
  player->SetActive(room != nullptr);
  opponent->SetActive(room != nullptr);
  if (room) {
    player->SetPlayerInfo(room->PlayerManager().GetPlayerInfo(0), false);
    opponent->SetPlayerInfo(room->PlayerManager().GetPlayerInfo(1), true);
    player->SetScoreBar(0.5f);
    opponent->SetScoreBar(0.5f);
  }
  ShowChat(false);
  objMineFace->SetActive(false);
  objOppenentFace->SetActive(false);
  txtTimeWarning->SetText("");
  // Cleared so that UpdateUiTimeWarning can start its pulse again once the time runs out.
  isWaitingOver = false;
  ActiveNotiWaiting(true);
}

PVPPlayer1vs1* PVP_CanvasIngame1vs1::Card(int seat) {
  if (seat == 0) return player.Get();
  if (seat == 1) return opponent.Get();
  return nullptr;
}

void PVP_CanvasIngame1vs1::Pulse(Node& node) {
  node.SetLocalScale(Vec2(1));
  // One handle serves the pulse. An endless tween has to be stopped before its handle is
  // overwritten, or it would keep scaling the node with nothing left to stop it. Starting from 1
  // makes the swing run between 1 and v3Target.
  tweenScale.Kill();
  tweenScale = tween::Scale(&node, v3Target, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo).SetRealTime();
}

void PVP_CanvasIngame1vs1::ActiveNotiWaiting(bool isActive) {
  txtWaitingOtherPlayer->SetActive(isActive);
  if (isActive) return Pulse(*txtWaitingOtherPlayer);
  // The pulse can be stopped anywhere in its swing, so the scale is then set back to 1.
  tweenScale.Kill();
  txtWaitingOtherPlayer->SetLocalScale(Vec2(1));
}

bool PVP_CanvasIngame1vs1::IsWaitingShown() const { return txtWaitingOtherPlayer->IsActiveSelf(); }

void PVP_CanvasIngame1vs1::OnScoreChange(int seat, int score) {
  // A score below 1 leaves the number on the card as it was, while the bar is still worked out
  // afresh from the records.
  if (PVPPlayer1vs1* card = Card(seat); card && score >= 1) card->SetScore(score);
  ClientRoom* room = ClientRoom::instance();
  if (!room) return;
  const auto& seats = room->PlayerManager();
  const int lead = seats.GetPlayerInfo(0).score - seats.GetPlayerInfo(1).score;
  // An even score is handled apart because the logarithm of 0 is minus infinity. The effect and
  // the lights stay as the last lead left them.
  if (lead == 0) {
    player->SetScoreBar(0.5f);
    opponent->SetScoreBar(0.5f);
    return;
  }
  // The bar moves by the size of the lead on a log scale, so that ten points show and ten thousand do not overflow.
  const float g = std::log(static_cast<float>(std::abs(lead))) / std::log(kBarScoreScale);
  const bool isLeading = lead > 0;
  // A lead of 10 gives g = ln 10 / ln 5000 = 0.27 and a ratio of 0.61, and being 10 behind gives
  // 0.39. A lead of 5000 gives g = 1 and 0.9. A lead of 1 gives g = 0, so the bar stays in the
  // middle while the colour and the lights still change sides.
  const float ratio = isLeading ? 0.5f + kBarReach * g : 0.5f - kBarReach * g;
  player->SetScoreBar(ratio);
  opponent->SetScoreBar(1 - ratio);
  fxScore->startColor = isLeading ? kLeadBlue : kLeadRed;
  fxScore->GetNode()->SetLocalScale(Vec2(1 + kEffectGrowth * g));
  player->SetLightActive(isLeading);
  opponent->SetLightActive(!isLeading);
}

void PVP_CanvasIngame1vs1::OnHpChange(int seat, float hp) {
  if (PVPPlayer1vs1* card = Card(seat)) card->SetHp(hp);
}

void PVP_CanvasIngame1vs1::OnNumberLifeChange(int seat, int number) {
  if (PVPPlayer1vs1* card = Card(seat)) card->UpdateNumberLifeDragon(number);
}

void PVP_CanvasIngame1vs1::RunEmotionFaceOpponent(int seat, int id) {
  // The player's own face already popped when its icon was clicked, so an event for seat 0 shows
  // nothing here.
  if (seat == 1) UpdateUiOpponentFace(id);
}

void PVP_CanvasIngame1vs1::UpdateUiTime(const std::string& clock) { txtTime->SetText(clock); }

const std::string& PVP_CanvasIngame1vs1::ClockText() const { return txtTime->GetText(); }

void PVP_CanvasIngame1vs1::UpdateUiTimeWarning(int seconds) {
  if (seconds > kLastSecondsShown) return;
  if (seconds >= 1) return txtTimeWarning->SetText(seconds);
  txtTimeWarning->SetText(Localize("lb_waiting_other_player"));
  // The pulse has no end, so it is started once and not on each later call. Counting down, 11
  // shows nothing, 10 to 1 show the number, 0 shows the text and starts the pulse, and -1 only
  // sets the text again.
  if (std::exchange(isWaitingOver, true)) return;
  tween::Scale(txtTimeWarning->GetNode(), v3Target, kPulseSeconds)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .SetRealTime();
}

void PVP_CanvasIngame1vs1::RunAniWarningTimeUp() {
  // Eleven loops of 1 s keep the clock moving for about 11 s of real time.
  tween::Scale(txtTime->GetNode(), v3Scale, kClockPulseSeconds)
      .SetEase(Ease::OutBack)
      .SetLoops(kClockPulses)
      .SetRealTime();
}

void PVP_CanvasIngame1vs1::ActiveWarning() {
  gWarning->SetActive(true);
  // The earlier timer is dropped so that each warning gets its full time: raised at 0 s and again
  // at 1.5 s, it goes at 3.5 s and not at 2 s.
  hideWarning.Dispose();
  hideWarning = Timers::After(
      ThisLife(), kWarningSeconds, [this] { gWarning->SetActive(false); }, TimeBase::Real);
}

void PVP_CanvasIngame1vs1::ShowChat(bool isOpen) {
  isOpenChat = isOpen;
  objContainChat->SetActive(isOpen);
  objOpenChat->SetActive(!isOpen);
  objCloseChat->SetActive(isOpen);
}

void PVP_CanvasIngame1vs1::OnClickBtnChat() { ShowChat(!isOpenChat); }

void PVP_CanvasIngame1vs1::OnClickBtnIconEmotions(int id) {
  // The panel is toggled, not simply shut, so this counts on being called while the panel is open.
  OnClickBtnChat();
  UpdateUiMineFace(id);
  // The player's face is shown at once, without waiting for the match. Only the sending needs a
  // controller, and with none it is left out.
  if (PvpIngameController* match = PvpIngameController::Instance()) match->SendEmotionFace(id);
}

void PVP_CanvasIngame1vs1::OnClickBtnExit() {
  if (PvpIngameController* match = PvpIngameController::Instance()) match->Back();
}

void PVP_CanvasIngame1vs1::PopFace(Node& container, Image& face, int id, Vec2 target, Vec2 rest, TimerHandle& hide) {
  // A peer's face id is only an index into our own faces: one we lack shows nothing.
  if (id < 0 || id >= static_cast<int>(listSprEmotionsFace.size())) return;
  listSprEmotionsFace[id].ShowOn(face);
  // The native size comes from the sprite, so this has to follow ShowOn.
  face.SetNativeSize();
  container.SetActive(true);
  container.SetLocalScale(rest);
  // The pop takes 0.4 s of the 2 s that the face is up, and ends on the rest scale it began with.
  tween::NewSequence(&container)
      .Append(tween::Scale(&container, target, kFacePopSeconds).SetEase(Ease::InSine))
      .Append(tween::Scale(&container, rest, kFacePopSeconds).SetEase(Ease::InSine))
      .SetRealTime();
  // A new face cancels the hiding of the one before, which would otherwise cut it short. An id
  // refused above never gets here, so a face already up keeps its own timer.
  hide.Dispose();
  hide = Timers::After(
      ThisLife(), kFaceShownSeconds, [node = Ref<Node>(&container)] { node->SetActive(false); }, TimeBase::Real);
}

void PVP_CanvasIngame1vs1::UpdateUiMineFace(int id) {
  PopFace(*objMineFace, *imgMineFace, id, v3Target, Vec2(1), hideMineFace);
}

void PVP_CanvasIngame1vs1::UpdateUiOpponentFace(int id) {
  // The rest scale of -1 across mirrors the opponent's face. Each side has its own timer handle,
  // so a new face on one side does not cancel the hiding of the other.
  PopFace(*objOppenentFace, *imgOppenentFace, id, v3OppenentTarget, {-1, 1}, hideOpponentFace);
}

}  // namespace pyre
