#include "pvp/match/FourSeatResult.h"

#include "engine/data/Localization.h"
#include "engine/scene/Timers.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/Utilities.h"
#include "online/pictures/SpriteLoader.h"
#include "pvp/LocalizePvp.h"
#include "pvp/PvpSprite.h"

namespace pyre {
namespace {

/// The rows are filled a moment after the screen opens, once its layout has settled.
constexpr float kFillDelaySeconds = 0.01f;

/// A gain with its sign; nothing or a loss as the number is.
std::string Signed(int value) { return value > 0 ? "+" + ShownNumber(value) : ShownNumber(value); }

bool IsOut(int score) { return score == PlayerInfo::FAIL_SCORE || score == PvP_PlayerManager::DISCONNECTED_SCORE; }

}  // namespace

PYRE_BEHAVIOUR(PVP1vs3ResultItem);
PYRE_BEHAVIOUR(PVP_Result1vs3);

Action PVP_Result1vs3::backButtonClick;
Action PVP_Result1vs3::quickPlayButtonClick;

// One seat's row.

void PVP1vs3ResultItem::Bind(Fields& fields) {
  fields.Required("name", name);
  fields.Required("score", score);
  fields.Required("luckyScore", luckyScore);
  fields.Required("pvpPoint", pvpPoint);
  fields.Required("medal", medal);
  fields.Required("money", money);
  fields.Required("moneyLabel", moneyLabel);
  fields.Required("avatar", avatar);
  fields.Required("bg", bg);
  fields.Required("moneyIcon", moneyIcon);
  fields.Optional("elementShip", elementShip);
  fields.Required("light", light);
}

void PVP1vs3ResultItem::setInfo(const PVPResult1vs3ItemData& item) {
  name->SetText(item.playerInfo.name);
  // A seat that left is out of the match as much as one knocked out: neither has a score to show.
  score->SetText(IsOut(item.score) ? LocalizePvp::failed() : ShownNumber(item.score));
  luckyScore->SetText(item.luckyScore > 0 ? "+" + ShownNumber(item.luckyScore) : std::string());
  pvpPoint->SetText(Signed(item.pvpPoint));
  medal->SetText(Signed(item.medal));
  money->SetText(Signed(item.money));

  const PvpSprite& art = *PvpSprite::Instance();
  (item.isMe ? art.meBg : art.oppBg).ShowOn(*bg);
  light->SetActive(item.isMe);
  if (item.typeMoney == TypeMoney::Diamond) {
    moneyLabel->SetText(LocalizePvp::lb_diamonds());
    art.diamondSprite.ShowOn(*moneyIcon);
  } else if (item.typeMoney == TypeMoney::Coin) {
    moneyLabel->SetText(LocalizePvp::lb_coins());
    art.coinSprite.ShowOn(*moneyIcon);
  }
  // All three take the rating's colour: a seat that gained no rating reads as a loss, whatever the stake paid.
  for (const Ref<Text>& gain : {pvpPoint, money, medal}) art.ColorResult(*gain, item.pvpPoint);

  if (!item.playerInfo.avatarUrl.empty()) {
    SpriteLoader::GetSprite(item.playerInfo.avatarUrl, [shown = avatar](const Sprite* sprite) {
      if (shown && sprite) shown->SetSprite(sprite);
    });
  }
}

// The screen.

void PVP_Result1vs3::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("backButton", backButton);
  fields.Required("quickPlayButton", quickPlayButton);
  fields.Required("resultItem", resultItem);
}

void PVP_Result1vs3::OnStart() {
  Helper::AddListenerWithSound(*backButton, [] {
    if (backButtonClick) backButtonClick();
  });
  Helper::AddListenerWithSound(*quickPlayButton, [] {
    if (quickPlayButtonClick) quickPlayButtonClick();
  });
  OnBackAndroid = [] {
    if (backButtonClick) backButtonClick();
  };
}

void PVP_Result1vs3::OnBackPressed() {
  if (OnBackAndroid) OnBackAndroid();
}

void PVP_Result1vs3::ShowResult(const PVPResult1vs3Data& data) {
  Show(true, false);
  Timers::After(
      ThisLife(), kFillDelaySeconds,
      [this, data] {
        for (std::size_t i = 0; i < resultItem.size() && i < data.items.size(); ++i)
          resultItem[i]->setInfo(data.items[i]);
      },
      TimeBase::Real);
}

}  // namespace pyre
