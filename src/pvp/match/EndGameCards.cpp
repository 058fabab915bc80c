/*
 * Fills one card of the result screen in a single pass and leaves it visible. Setup records the
 * outcome, switches the winner's and the loser's parts, and has MathEloRank write the points into
 * the text of that outcome alone. ShownPoints and ActiveEffWin read the recorded outcome later, so
 * both depend on Setup having run.
 */
#include "pvp/match/EndGameCards.h"

#include "engine/ui/Ui.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "pvp/EloRank.h"

namespace pyre {
namespace {

constexpr int kWinnerBackground = 0;
constexpr int kLoserBackground = 1;

}  // namespace

PYRE_BEHAVIOUR(PlayerCardEndGame);

void PlayerCardEndGame::Bind(Fields& fields) {
  playerInfo.Bind(fields);
  fields.Required("gLight", gLight);
  fields.Required("imgBg", imgBg);
  fields.Required("gTxtWinner", gTxtWinner);
  fields.Required("gSocreLose", gSocreLose);
  fields.Required("gSocreWin", gSocreWin);
  fields.Required("txtScoreWin", txtScoreWin);
  fields.Required("txtScoreLose", txtScoreLose);
  fields.Required("listSprBg", listSprBg);
  fields.Optional("isOpponentCard", isOpponentCard);
  fields.Required("gEffWin", gEffWin);
  fields.Required("flag", flag);
}

void PlayerCardEndGame::Setup(bool isWin, const PlayerInfo& info) {
  _isWin = isWin;
  gLight->SetActive(isWin);
  gTxtWinner->SetActive(isWin);
  SpriteOrFirst(listSprBg, isWin ? kWinnerBackground : kLoserBackground).ShowOn(*imgBg);
  playerInfo.SetPlayerInfo(info, isOpponentCard, false);
  SetActive(true);
  gSocreWin->SetActive(isWin);
  gSocreLose->SetActive(!isWin);
  MathEloRank(isWin);
  flag->Init(flagsCache);
  flag->LoadFlag(info.countryCode);
}

void PlayerCardEndGame::MathEloRank(bool isWin) {
  const int own = PlayerDataManager::GetPvpPoint();
  const int opponent = RunningProfile().pvpPointOpponent;
  // Both cards count with the player's own K, as the matching screen's preview did.
  const EloRank elo(Helper::GetCoefficientKElo(own));
  // The expectation is taken from this card's side, so the opponent's card swaps the two ratings:
  // with own 1200 and opponent 1000 it asks for (1000, 1200).
  const float expected = isOpponentCard ? elo.GetExpected(opponent, own) : elo.GetExpected(own, opponent);
  if (isWin) {
    txtScoreWin->SetText(static_cast<int>(elo.GetEloBonus(expected, 1)));
  } else {
    // The sign is dropped and the cast cuts the fraction, so a bonus of -12.7 shows as 12.
    txtScoreLose->SetText(static_cast<int>(std::abs(elo.GetEloBonus(expected, 0))));
  }
}

void PlayerCardEndGame::ActiveEffWin() { gEffWin->SetActive(_isWin); }

const std::string& PlayerCardEndGame::ShownPoints() const {
  return _isWin ? txtScoreWin->GetText() : txtScoreLose->GetText();
}

}  // namespace pyre
