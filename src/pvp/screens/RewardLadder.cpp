/*
 * Turns points into a rank and shows the result in a window with a reward tab and a ranking tab.
 * StandingOf is the base: tiers are paid for one after another, and the ladder and the ranking
 * rows get their ranks through it. For the ladder, updateReward must come first, because the later
 * steps read what it stores in the rows. The ranking draws from LastPvpBoard, and LoadMe must run
 * before the rows, as it sets the id that marks the rider's own. The window switches the tabs and
 * keeps the countdown ticking.
 */
#include "pvp/screens/RewardLadder.h"

#include <algorithm>
#include <array>

#include "engine/data/Localization.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"
#include "foundation/save/PlayerDataManager.h"
#include "online/pictures/SpriteLoader.h"
#include "online/services/Context.h"
#include "pvp/PvpSprite.h"
#include "pvp/PvpTracking.h"
#include "pvp/screens/UIRankingPvp1vs1.h"

namespace pyre {
namespace {

// Lowest league first, each split into kDivisions ranks, which gives 15 names. RankName indexes
// this by any rank below PvpSprite::kRankCount, so that count must not outgrow 15.
constexpr std::array<const char*, 5> kLeagues = {"lb_league_bronze", "lb_league_silver", "lb_league_gold",
                                                 "lb_league_platinum", "lb_league_diamond"};
constexpr int kDivisions = 3;
constexpr std::array<const char*, kDivisions> kDivisionNumerals = {"III", "II", "I"};
constexpr int kPercent = 100;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

const PvpSprite& Sprites() { return *PvpSprite::Instance(); }
// Asks the config anew at each call, so no list is held here that a changed config would leave
// stale.
const std::vector<PVPConfigRewardItem>& Tiers() { return ServerConfig::PvpConfig().rewardList; }

}  // namespace

// Each tier's pointRequest is the cost on top of the tiers before it, not a total. With requests
// of 100, 200 and 300, 250 points pay the first tier and leave 150, which is short of 200: the
// rank is tier 0, nextTier is 1 and intoNext is 150. Negative points count as 0.
LadderStanding StandingOf(int points, const std::vector<PVPConfigRewardItem>& tiers) {
  LadderStanding standing;
  // A tier beyond the ranks that have a crest is ignored, however long the configured list is.
  const int ranks = std::min<int>(std::ssize(tiers), PvpSprite::kRankCount);
  points = std::max(points, 0);
  while (standing.nextTier < ranks && points >= tiers[standing.nextTier].pointRequest) {
    points -= tiers[standing.nextTier].pointRequest;
    standing.rank = static_cast<PVPRank>(standing.nextTier++);
  }
  // On the top rank there is no next tier to fill, so the points left over are dropped.
  standing.intoNext = standing.nextTier < ranks ? points : 0;
  return standing;
}

// Uses the same cap as StandingOf; if the two differed, a rider on the last reachable rank would
// never count as top. An empty list makes it true.
bool LadderStanding::IsTop(const std::vector<PVPConfigRewardItem>& tiers) const {
  return nextTier >= std::min<int>(std::ssize(tiers), PvpSprite::kRankCount);
}

PVPRank RankOfPoints(int points, const std::vector<PVPConfigRewardItem>& tiers) {
  return StandingOf(points, tiers).rank;
}

// Three ranks share a league: index 4 gives 4 / 3 = 1, silver, and 4 % 3 = 1, numeral II. An index
// outside the ranks gives an empty name.
std::string RankName(PVPRank rank) {
  const int index = static_cast<int>(rank);
  if (index < 0 || index >= PvpSprite::kRankCount) return {};
  return Localize(kLeagues[index / kDivisions], kDivisionNumerals[index % kDivisions]);
}

// Each remainder feeds the next smaller unit: 93784 seconds become 1 day, 2 hours, 3 minutes and 4
// seconds. A time already past shows as zeros.
std::string SessionCountdownText(int seconds) {
  seconds = std::max(seconds, 0);
  return Localize("endin", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// Whole percent, rounded down: 2 wins and 1 loss give 200 / 3 = 66. With no games played it shows
// 0 and avoids the division by zero.
std::string WinRateText(int wins, int losses) {
  const int played = wins + losses;
  return FormatShown("{0}%", played > 0 ? wins * kPercent / played : 0);
}

// The order matters: updateReward stores each row's tier, and updateProgress needs its
// pointRequest to share out the points.
void ShowLadderFor(PVP_Reward& reward, int points) {
  const int rank = static_cast<int>(RankOfPoints(points, Tiers()));
  reward.updateReward();
  reward.updateProgress(points);
  reward.updateReceivedGift(rank);
  reward.updateCurrentRank(rank);
}

// -- what a tier pays

void PVP_Gift::Bind(Fields& fields) {
  fields.Required("nCoin", nCoin);
  fields.Required("nDiamond", nDiamond);
  fields.Required("nGas", nGas);
  fields.Required("nGear", nGear);
  fields.Required("nMedal", nMedal);
  fields.Required("nNut", nNut);
  fields.Required("coin", coin);
  fields.Required("diamond", diamond);
  fields.Required("gas", gas);
  fields.Required("gear", gear);
  fields.Required("medal", medal);
  fields.Required("nut", nut);
  fields.Required("checks", checks);
}

// The order of these rows is a contract with SetReward, which pairs them by index with its list of
// amounts. A new kind has to be added at the same place in both.
std::vector<PVP_Gift::Kind> PVP_Gift::Kinds() const {
  const PvpSprite& art = Sprites();
  return {{coin, nCoin, &art.coin, &art.coin_grey},     {diamond, nDiamond, &art.diamond, &art.diamond_grey},
          {gas, nGas, &art.gas, &art.gas_grey},         {gear, nGear, &art.gear, &art.gear_grey},
          {medal, nMedal, &art.medal, &art.medal_grey}, {nut, nNut, &art.nut, &art.nut_grey}};
}

void PVP_Gift::SetReward(const PVPConfigRewardItem& reward) {
  const std::array amounts = {reward.nCoin, reward.nDiamond, reward.nGas, reward.nGear, reward.nMedal, reward.nNut};
  const std::vector<Kind> kinds = Kinds();
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    kinds[kind].amount->SetText(amounts[kind]);
    // A reward that the tier does not pay takes no cell; its icon's parent is the cell.
    Node* cell = kinds[kind].icon->GetNode()->Parent();
    (cell ? cell : kinds[kind].icon->GetNode())->SetActive(amounts[kind] > 0);
  }
}

void PVP_Gift::ShowIcons(bool isReceived) {
  for (const Kind& kind : Kinds()) (isReceived ? kind.taken : kind.colour)->ShowOn(*kind.icon);
}

// Sets the final look at once; runReceivedGiftEffect arrives at the same look by animation.
void PVP_Gift::setReceivedGift(bool isReceived) {
  ShowIcons(isReceived);
  for (const auto& check : checks) check->SetActive(isReceived);
}

// The ticks shrink or grow into place while the icons keep their colours; the grey icons and
// `done` follow when the time is up. The timer does not depend on the ticks, so `done` is called
// even if there are none. Tweens and timer both run on real time, which keeps them in step.
void PVP_Gift::runReceivedGiftEffect(Action done) {
  for (const auto& check : checks) {
    check->SetActive(true);
    check->SetLocalScale(kTickFromScale);
    tween::Scale(check.Get(), 1.0f, kTickSeconds).SetEase(Ease::OutSine).SetRealTime().BindTo(this);
    if (auto* image = check->Get<Image>()) {
      image->SetAlpha(0);
      tween::Fade(image, 1, kTickSeconds).SetEase(Ease::OutSine).SetRealTime().BindTo(this);
    }
  }
  Timers::After(
      this, kTickSeconds,
      [this, done = std::move(done)] {
        ShowIcons(true);
        if (done) done();
      },
      TimeBase::Real);
}

PYRE_BEHAVIOUR(PVP_Gift);

// -- a tier

void PVPRewardItem::Bind(Fields& fields) {
  fields.Required("rankIcon", rankIcon);
  fields.Required("levelRank", levelRank);
  fields.Required("rankTxt", rankTxt);
  fields.Required("progressImage", progressImage);
  fields.Required("gift", gift);
  fields.Required("progressTxt", progressTxt);
  fields.Optional("currentMark", currentMark);
}

// Tiers count from 0 but the shown level from 1, so tier 0 reads 1. The reward is kept because
// setProgress and the ladder's updateProgress read its cost later.
void PVPRewardItem::SetReward(int tier, const PVPConfigRewardItem& reward) {
  rank = static_cast<PVPRank>(tier);
  rewardItem = reward;
  Sprites().ShowRank(tier, *rankIcon);
  levelRank->SetText(tier + 1);
  rankTxt->SetText(RankName(rank));
  gift->SetReward(reward);
}

// Takes the points left for this tier, not the rider's total. With 200 needed, 150 fills the bar
// to 0.75 and reads 150/200, while 500 is cut to 200/200.
void PVPRewardItem::setProgress(int points) {
  progress = points;
  const int needed = rewardItem.pointRequest;
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed.
  const int shown = std::clamp(points, 0, std::max(needed, 0));
  // The bar fills rather than stretches, so its rounded ends keep their shape; a tier that needs nothing is full.
  progressImage->SetFill(needed > 0 ? static_cast<float>(shown) / static_cast<float>(needed) : 1.0f);
  progressTxt->SetText(FormatShown("{0}/{1}", shown, needed));
}

void PVPRewardItem::setIsCurrentRank(bool isCurrent) {
  if (auto* background = Get<Image>()) {
    (isCurrent ? Sprites().rewardItem_bgCurrentRank : Sprites().rewardItem_bgNormal).ShowOn(*background);
  }
  if (currentMark) currentMark->SetActive(isCurrent);
}

PYRE_BEHAVIOUR(PVPRewardItem);

// -- the reward tab

void PVP_Reward::Bind(Fields& fields) { fields.Required("RewardItems", RewardItems); }

// The smaller of the rows built in the scene and the tiers configured, so that loops over it can
// index both lists.
int PVP_Reward::ShownRows() const { return std::min<int>(std::ssize(RewardItems), std::ssize(Tiers())); }

void PVP_Reward::updateReward() {
  // Goes over all built rows and not just the shown ones, because those without a tier have to be
  // hidden.
  for (int row = 0; row < std::ssize(RewardItems); ++row) {
    const bool hasTier = row < ShownRows();
    RewardItems[row]->SetActive(hasTier);
    if (hasTier) RewardItems[row]->SetReward(row, Tiers()[row]);
  }
}

// Hands each row what the rows before it left over. With costs of 100, 200 and 300, 350 points
// show as 100/100, 200/200 and 50/300.
void PVP_Reward::updateProgress(int points) {
  int remaining = std::max(points, 0);
  for (int row = 0; row < ShownRows(); ++row) {
    RewardItems[row]->setProgress(remaining);
    remaining = std::max(remaining - RewardItems[row]->rewardItem.pointRequest, 0);
  }
}

// Reaching a rank counts as having received its gift and those of the ranks below: rank 2 ticks
// rows 0, 1 and 2.
void PVP_Reward::updateReceivedGift(int rank) {
  for (int row = 0; row < ShownRows(); ++row) RewardItems[row]->setReceivedGift(rank >= row);
}

void PVP_Reward::updateCurrentRank(int rank) {
  for (int row = 0; row < ShownRows(); ++row) RewardItems[row]->setIsCurrentRank(row == rank);
}

PYRE_BEHAVIOUR(PVP_Reward);

// -- a ranking row

void PVPRankingItem::Bind(Fields& fields) {
  fields.Required("rank1", rank1);
  fields.Required("rank2", rank2);
  fields.Required("rank3", rank3);
  fields.Required("light1", light1);
  fields.Required("light2", light2);
  fields.Required("light3", light3);
  fields.Required("bgTop", bgTop);
  fields.Required("bgMe", bgMe);
  fields.Required("bgNormal", bgNormal);
  fields.Required("bg", bg);
  fields.Required("orderTxt", orderTxt);
  fields.Required("rankImg", rankImg);
  fields.Required("avatar", avatar);
  fields.Required("name", name);
  fields.Required("pvpPoint", pvpPoint);
  fields.Required("topImg", topImg);
  fields.Required("topLight", topLight);
  fields.Required("flagLoader", flagLoader);
}

void PVPRankingItem::OnStart() {
  if (auto* button = Get<Button>())
    button->onClick.Add(this, [this] {
      // Looked up at the click, so the handler can be set or replaced after the row has started.
      if (onClick) onClick();
    });
}

// Fills the whole row anew, since rows are reused for other riders. A place below 1 means unplaced
// and reads "--"; places 1 to kMedals show a medal in place of the number.
void PVPRankingItem::SetData(int place, const std::string& playerName, int points, PVPRank playerRank,
                             std::string country, bool me) {
  // These fields come first because the update methods called further down draw from them.
  order = place;
  rank = playerRank;
  countryCode = std::move(country);
  isMe = me;
  name->SetText(playerName);
  pvpPoint->SetText(points);
  const bool isMedal = place >= 1 && place <= kMedals;
  orderTxt->SetText(place >= 1 ? std::to_string(place) : "--");
  orderTxt->SetActive(!isMedal);
  topImg->SetActive(isMedal);
  topLight->SetActive(isMedal);
  if (isMedal) {
    const std::array<const SpriteRef*, kMedals> medals = {&rank1, &rank2, &rank3};
    const std::array<const SpriteRef*, kMedals> lights = {&light1, &light2, &light3};
    medals[place - 1]->ShowOn(*topImg);
    lights[place - 1]->ShowOn(*topLight);
  }
  avatar->SetSprite(kDefaultAvatar);
  // Cuts off a picture still being fetched for the row's earlier rider, whose address no longer
  // matches.
  avatarUrl.clear();
  updateRankImg();
  updateTextureBg();
  if (countryCode.empty()) {
    ResetFlag();
  } else {
    updateFlag();
  }
}

void PVPRankingItem::SetData(const net::DataRankingWorldScore& row, bool me) {
  SetData(row.Rank, row.DisplayName, row.Score, RankOfPoints(row.Score, Tiers()), row.Country, me);
  // Has to follow the call above, which clears the address.
  avatarUrl = row.AvatarUrl;
  if (avatarUrl.empty()) return;
  // The row may be gone or show another rider when the picture arrives, so the callback holds a
  // Ref and compares the address it asked for.
  SpriteLoader::GetSprite(avatarUrl, [self = Ref(this), asked = avatarUrl](const Sprite* picture) {
    if (self && self->avatarUrl == asked) self->avatar->SetSprite(picture);
  });
}

void PVPRankingItem::ResetFlag() {
  countryCode.clear();
  if (auto* flag = flagLoader->Get<Image>()) Sprites().unknownFlag.ShowOn(*flag);
}

void PVPRankingItem::updateFlag() { flagLoader->LoadFlag(countryCode); }

void PVPRankingItem::updateRankImg() { Sprites().ShowRank(static_cast<int>(rank), *rankImg); }

void PVPRankingItem::updateTextureBg() {
  // The rider's own background wins over the medal one: at place 2 the own row still uses bgMe.
  const bool isTop = order >= 1 && order <= kMedals;
  (isMe ? bgMe : isTop ? bgTop : bgNormal).ShowOn(*bg);
}

PYRE_BEHAVIOUR(PVPRankingItem);

// -- the ranking tab

void PVP_Ranking::Bind(Fields& fields) {
  fields.Required("scroller", scroller);
  fields.Required("cell", cell);
  fields.Required("loadingTxt", loadingTxt);
  fields.Required("totalRankToggle", totalRankToggle);
  fields.Required("myRankToggle", myRankToggle);
  fields.Required("myRank", myRank);
  fields.Required("rankingTable", rankingTable);
}

void PVP_Ranking::OnStart() {
  myRank->Init(flagsCache);
  // Switched on before its listener is added, so this does not draw rows before Refresh has loaded
  // the rider's id.
  totalRankToggle->SetOn(true);
  totalRankToggle->onValueChanged.Add(this, [this](bool isOn) {
    if (isOn) setTotalRank();
  });
  myRankToggle->onValueChanged.Add(this, [this](bool isOn) {
    if (isOn) setRankAroundMe();
  });
  Refresh();
  isStarted = true;
}

void PVP_Ranking::OnEnable() {
  Timers::After(
      this, kLoadingClearSeconds, [this] { loadingTxt->SetText(""); }, TimeBase::Real);
  // The first enabling comes before OnStart has given myRank its flag cache, so that load is left
  // to OnStart; later ones refresh here.
  if (isStarted) Refresh();
}

// LoadMe goes first, since both lists compare their rows with the serviceId it sets.
void PVP_Ranking::Refresh() {
  LoadMe();
  if (myRankToggle->IsOn()) {
    setRankAroundMe();
  } else {
    setTotalRank();
  }
}

// Makes rows up to the asked index and keeps them for later lists. Each new row gets the shared
// flag cache before a flag is asked of it. The index must not be negative.
PVPRankingItem* PVP_Ranking::GetCellView(int index) {
  auto* content = scroller->Find("content");
  while (index >= std::ssize(cells)) {
    cells.emplace_back(cell.Instantiate<PVPRankingItem>(content ? content : scroller.Get()));
    cells.back()->Init(flagsCache);
    cells.back()->ResetFlag();
  }
  return cells[index].Get();
}

// Returns a copy, so the list can be cut and moved without touching the board; with no board yet
// it is empty.
std::vector<net::DataRankingWorldScore> PVP_Ranking::BoardRows() const {
  const net::InfoRankingPvp1vs1* board = LastPvpBoard();
  return board ? board->Data : std::vector<net::DataRankingWorldScore>{};
}

// Prefers the row the board holds for this rider, filling in the local name if that row has none.
// Without it the row is built from the save, with place -1, which shows as "--".
void PVP_Ranking::LoadMe() {
  serviceId = Context::CurrentUserProfile().ZentorId;
  const net::InfoRankingPvp1vs1* board = LastPvpBoard();
  const std::string stored = PlayerDataManager::GetUserName();
  const std::string own = stored.empty() ? PlayerDataManager::GetUserNameDefault() : stored;
  if (board && board->YourData) {
    net::DataRankingWorldScore row = *board->YourData;
    if (row.DisplayName.empty()) row.DisplayName = own;
    return myRank->SetData(row, true);
  }
  const int points = PlayerDataManager::GetPvpPoint();
  myRank->SetData(-1, own, points, RankOfPoints(points, Tiers()), Context::CurrentUserProfile().CountryCode, true);
}

void PVP_Ranking::setTotalRank() { ShowRows(BoardRows()); }

// Shows up to kAroundMe rows on either side of the rider's own. If kAroundMe were 5, index 8 of 20
// would give rows 3 to 13, and index 2 would give 0 to 10, as the window slides down at the top of
// the list. A rider who is not on the board gets its first rows.
void PVP_Ranking::setRankAroundMe() {
  std::vector<net::DataRankingWorldScore> rows = BoardRows();
  const auto own = std::ranges::find(rows, serviceId, &net::DataRankingWorldScore::ZentorId);
  const int at = own == rows.end() ? 0 : static_cast<int>(own - rows.begin());
  const int from = std::max(own == rows.end() ? 0 : at - kAroundMe, 0);
  const int to = std::min<int>(from + 2 * kAroundMe + 1, std::ssize(rows));
  ShowRows({rows.begin() + from, rows.begin() + to});
}

void PVP_Ranking::ShowRows(std::vector<net::DataRankingWorldScore> rows) {
  shown = std::move(rows);
  // Hides the kept rows first; after a longer list the surplus ones would otherwise stay on
  // screen.
  for (const auto& kept : cells) kept->SetActive(false);
  for (int index = 0; index < GetNumberOfCells(); ++index) {
    PVPRankingItem& row = *GetCellView(index);
    row.SetData(shown[index], shown[index].ZentorId == serviceId);
    row.SetActive(true);
  }
}

PYRE_BEHAVIOUR(PVP_Ranking);

// -- the window

void PVP_RankingReward::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("spriteBGRank", spriteBGRank);
  fields.Required("rankingToggle", rankingToggle);
  fields.Required("rewardToggle", rewardToggle);
  fields.Required("ranking", ranking);
  fields.Required("reward", reward);
  fields.Required("backButton", backButton);
  fields.Required("RemainTime", RemainTime);
  fields.Required("SessionText", SessionText);
  fields.Optional("fx", fx);
  Offer("ShowRanking", &PVP_RankingReward::ShowRanking);
  Offer("ShowReward", &PVP_RankingReward::ShowReward);
}

void PVP_RankingReward::OnStart() {
  rankingToggle->onValueChanged.Add(this, &PVP_RankingReward::OnRankingToggle);
  // If the window was already opened on a tab before it started, that tab is kept; otherwise it
  // opens on the ranking.
  if (!IsShow()) ShowRanking();
}

// The countdown is written at once, as the first tick comes a second later. The check for a
// running tick keeps repeated showings to one timer, and hiding the window stops it.
void PVP_RankingReward::Show(bool isShown, bool isHideMain) {
  UICanvas::Show(isShown, isHideMain);
  if (isShown) {
    OnEnableCanvas();
    updateRemainTime();
    if (!tick.IsRunning())
      tick = Timers::Every(
          this, 1, [this] { updateRemainTime(); }, TimeBase::Real);
  } else {
    OnDisableCanvas();
    tick.Dispose();
  }
}

void PVP_RankingReward::ShowTab(bool isReward) {
  // Showing a tab also opens a closed window, so ShowRanking and ShowReward can serve as ways in.
  if (!IsShow()) Show(true, false);
  rankingToggle->ShowOn(!isReward);
  rewardToggle->ShowOn(isReward);
  ranking->SetActive(!isReward);
  reward->SetActive(isReward);
}

void PVP_RankingReward::ShowRanking() { ShowTab(false); }

// The ladder is refilled from the saved points each time the tab is opened, so points gained since
// the last visit are counted.
void PVP_RankingReward::ShowReward() {
  ShowTab(true);
  ShowLadderFor(*reward, PlayerDataManager::GetPvpPoint());
}

void PVP_RankingReward::OnEnableCanvas() {
  for (const auto& effect : fx) effect->SetActive(true);
}

void PVP_RankingReward::OnDisableCanvas() {
  for (const auto& effect : fx) effect->SetActive(false);
}

void PVP_RankingReward::updateRemainTime() { RemainTime->SetText(SessionCountdownText(SessionManager::RemainTime())); }

PYRE_BEHAVIOUR(PVP_RankingReward);

}  // namespace pyre
