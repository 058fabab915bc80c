/*
 * Runs a draw between face-down cards that ends in exactly one pick, by click or by timeout. Init
 * writes both scores on each card and starts the countdown, which OnFrame advances in real time.
 * Both buttons and the timeout end in Pick, which turns the cards over. The choice decides only
 * which of the two scores each card uncovers.
 */
#include "pvp/match/LuckyCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"

namespace pyre {
namespace {

constexpr float kHalfTurnSeconds = 0.2f;
constexpr int kPickedFace = 0;
constexpr int kOtherFace = 1;

}  // namespace

PYRE_BEHAVIOUR(PVP_Element_LuckyCard);
PYRE_BEHAVIOUR(PVP_LuckyCard);

void PVP_Element_LuckyCard::Bind(Fields& fields) {
  fields.Required("bgCardSelected", bgCardSelected);
  fields.Required("gBgCard", gBgCard);
  fields.Required("txtScoreSelect", txtScoreSelect);
  fields.Required("txtScoreNotSelect", txtScoreNotSelect);
  fields.Required("listSprBgCardSelect", listSprBgCardSelect);
}

void PVP_Element_LuckyCard::Init(int playerScore, int opponentScore) {
  txtScoreNotSelect->SetText(opponentScore);
  txtScoreSelect->SetText(playerScore);
}

bool PVP_Element_LuckyCard::IsOpened() const { return bgCardSelected->IsActiveSelf(); }

void PVP_Element_LuckyCard::OpenCard(bool isSelected, Action done) {
  SpriteOrFirst(listSprBgCardSelect, isSelected ? kPickedFace : kOtherFace).ShowOn(*bgCardSelected);
  txtScoreSelect->SetActive(isSelected);
  txtScoreNotSelect->SetActive(!isSelected);
  // The back stops its idle sway and folds away; the face unfolds where it was.
  tween::KillInside(gBgCard.Get());
  gBgCard->SetLocalScale(Vec2(1));
  Node* face = bgCardSelected->GetNode();
  // The face starts with no width and is switched on only between the two halves, so IsOpened
  // turns true 0.2 s after the call and done runs at 0.4 s.
  face->SetLocalScale({0, 1});
  tween::NewSequence(GetNode())
      .Append(tween::ScaleX(gBgCard.Get(), 0, kHalfTurnSeconds))
      .AppendCallback([face] { face->SetActive(true); })
      .Append(tween::ScaleX(face, 1, kHalfTurnSeconds))
      .AppendCallback([done = std::move(done)] {
        if (done) done();
      })
      .SetRealTime();
}

void PVP_LuckyCard::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("textTime", textTime);
  fields.Required("listCards", listCards);
  fields.Required("btnCard_1", btnCard_1);
  fields.Required("btnCard_2", btnCard_2);
}

void PVP_LuckyCard::OnStart() {
  btnCard_1->onClick.Add(this, &PVP_LuckyCard::OnClickBtnCard_1);
  btnCard_2->onClick.Add(this, &PVP_LuckyCard::OnClickBtnCard_2);
}

void PVP_LuckyCard::Init(int playerScore, int opponentScore) {
  for (const auto& card : listCards) card->Init(playerScore, opponentScore);
  isCountdown = true;
  time = time_2 = 0;
  textTime->SetText(TIME_COUNT_DOWN);
}

const std::string& PVP_LuckyCard::CountdownText() const { return textTime->GetText(); }

void PVP_LuckyCard::OnFrame() {
  if (!isCountdown) return;
  time += Time::RealDelta();
  // The 3 from Init stands for the first second. At 1.4 s ceil(1.6) gives 2, and at 2.4 s
  // ceil(0.6) gives 1.
  time_2 += Time::RealDelta();
  // Whole seconds left, rounded up: 3, 2, 1, and never a 0 while a pick is still open.
  if (time_2 > 1) textTime->SetText(std::max(1, static_cast<int>(std::ceil(TIME_COUNT_DOWN - time))));
  if (time <= TIME_COUNT_DOWN) return;
  time = 0;
  Pick(Random::Range(0, 2));
}

void PVP_LuckyCard::OnClickBtnCard_1() { Pick(0); }

void PVP_LuckyCard::OnClickBtnCard_2() { Pick(1); }

void PVP_LuckyCard::Pick(int card) {
  // The flag is cleared as it is read, so a second click, a click after the timeout or one before
  // Init stops here.
  if (!std::exchange(isCountdown, false)) return;
  // All the cards turn, but only the picked one carries actionDone, which therefore runs once. It
  // is copied at this moment, so it has to be set before the pick.
  for (int i = 0; i < static_cast<int>(listCards.size()); ++i)
    listCards[i]->OpenCard(i == card, i == card ? actionDone : Action());
}

}  // namespace pyre
