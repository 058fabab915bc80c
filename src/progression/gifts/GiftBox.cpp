/*
 * Keeps one video gift box travelling between the stations that screens register. A saved station
 * index and a saved moment carry its stay across runs. GiftBox counts that stay down and, as its
 * turn comes or a screen calls SetAnchor, puts the single box under the current anchor. A tap on
 * either kind of box goes through VideoBox::OnClickVideo to ActionWatchVideo, which grants through
 * PresentGifts. The travelling box then calls MoveOn; the other kind hides itself.
 */
#include "progression/gifts/GiftBox.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/GameManager.h"
#include "foundation/save/SavedKey.h"
#include "online/ads/AdManager.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"

namespace pyre {
namespace {

// When the box came to its present station, as text; empty until the first countdown starts.
const SavedKey<std::string> kLastMove(Store::Device, "TIME_GIFTBOX");
const SavedKey<int> kStation(Store::Device, "ID_GIFTBOX");
/// The station at which the box wears its special wrapping.
const SavedKey<int> kSpecialStation(Store::Device, "ID_ICON_GIFTBOX");
// Index into dataGift of the gift that the travelling box pays next.
const SavedKey<int> kNextReward(Store::Device, "ID_REWARD_GIFTBOX");
const SavedKey<bool> kIsFirstReward(Store::Protected, "FirstReward_GiftBoxVideo", true);

// Must match the number of GiftBoxStation values and the size of GiftBox::anchors.
constexpr int kStationCount = 3;
constexpr TimeSpan kStay = TimeSpan::FromHours(1);
constexpr DataElementGift kFirstReward{TypeGift::Gem, 10};

int Station() { return kStation.GetWithin(0, kStationCount - 1); }

void StepStation() { kStation.Set((Station() + 1) % kStationCount); }

/// Each new round has its special wrapping somewhere else.
void AdvanceStation() {
  StepStation();
  // Index 0 comes after 2, so reaching it starts a round. The upper bound of Range is excluded,
  // which gives 0, 1 or 2.
  if (Station() == 0) kSpecialStation.Set(Random::Range(0, kStationCount));
}

}  // namespace

PYRE_BEHAVIOUR(GiftBox);
PYRE_BEHAVIOUR(GiftBoxAnchor);
PYRE_BEHAVIOUR(GiftBoxVideo);
PYRE_BEHAVIOUR(GiftBoxWS);

void GiftBox::Bind(Fields& fields) { fields.Required("prefabGiftBox", prefabGiftBox); }

void GiftBox::InitGiftBox() {
  if (kLastMove.Get().empty()) return ResetTimeCountDown();
  const auto lastMove = DateTime::Parse(kLastMove.Get());
  if (!lastMove) return;
  // A clock that was set back does not lengthen the stay.
  const TimeSpan stayed = std::max(Clock::Now() - *lastMove, TimeSpan());
  // However long the absence, the box moves one station: five hours away count as one move.
  if (stayed >= kStay) return MoveOn();
  // After a stay of 20 minutes, 2400 seconds are left.
  tmpTimeCount = static_cast<float>((kStay - stayed).TotalSeconds());
}

void GiftBox::OnFrame() {
  tmpTimeCount -= Time::Delta();
  if (tmpTimeCount > 0) return;
  StepStation();
  ResetTimeCountDown();
  ShowGiftBox();
}

void GiftBox::SetAnchor(GiftBoxStation station, Node* anchor) {
  anchors.at(ToInt(station)) = anchor;
  ShowGiftBox();
}

void GiftBox::MoveOn() {
  AdvanceStation();
  ResetTimeCountDown();
  ShowGiftBox();
}

void GiftBox::ResetTimeCountDown() {
  kLastMove.Set(Clock::Now().ToString());
  tmpTimeCount = static_cast<float>(kStay.TotalSeconds());
}

void GiftBox::ShowGiftBox() {
  // Off before the move and on after it, so that GiftBoxVideo::OnEnable picks the picture anew.
  // With no anchor at the current station the box stays hidden.
  if (gGiftBoxVideo) gGiftBoxVideo->SetActive(false);
  Node* anchor = anchors[Station()];
  if (!anchor) return;
  if (!gGiftBoxVideo) gGiftBoxVideo = prefabGiftBox.InstantiateInactive(anchor);
  gGiftBoxVideo->SetParent(anchor, false);
  gGiftBoxVideo->SetActive(true);
}

void VideoBox::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("dataIconGift", dataIconGift);
  fields.Expect(!dataIconGift.empty(), "the box needs a picture");
  RequireGifts(fields, "dataGift", dataGift, GiftRoad::Drawn);
  Offer("OnClickVideo", &VideoBox::OnClickVideo);
}

void VideoBox::OnClickVideo() {
  OfferVideo(this, placement, [this] { ActionWatchVideo(); });
}

// An entry of 50 coins pays between 1 and 50, so the amount must be at least 1.
void VideoBox::GrantUpTo(const DataElementGift& most) const {
  PresentGifts({{most.type, Random::Range(1, most.amount + 1)}}, placement);
}

GiftBoxVideo::GiftBoxVideo() : VideoBox(Analytics::video_giftbox) {}

void GiftBoxVideo::Bind(Fields& fields) {
  VideoBox::Bind(fields);
  fields.Expect(dataIconGift.size() == kStationCount + 1,
                "the box needs a picture for each station, and a special one");
}

void GiftBoxVideo::OnEnable() {
  // With station 1 special, the box shows picture 3 there, and pictures 0 and 2 elsewhere.
  icon->SetSprite(Station() == kSpecialStation.Get() ? dataIconGift.back() : dataIconGift[Station()]);
}

void GiftBoxVideo::ActionWatchVideo() {
  const int giftCount = static_cast<int>(dataGift.size());
  const int turn = kNextReward.GetWithin(0, giftCount - 1);
  // Outside the lobby the first reward stays pending and an ordinary gift is paid.
  if (kIsFirstReward.Get() && GameManager::Instance()->currentScreen == TypeScreenGame::LOBBY) {
    PresentGifts({kFirstReward}, placement);
    kIsFirstReward.Set(false);
  } else {
    GrantUpTo(dataGift[turn]);
  }
  kNextReward.Set((turn + 1) % giftCount);
  GiftBox::Instance()->MoveOn();
}

GiftBoxWS::GiftBoxWS() : VideoBox(Analytics::video_giftbox_ws) {}

void GiftBoxWS::OnEnable() {
  icon->SetSprite(dataIconGift[Random::Looks().Range(0, static_cast<int>(dataIconGift.size()))]);
}

void GiftBoxWS::ActionWatchVideo() {
  GrantUpTo(Random::Pick(dataGift));
  SetActive(false);
}

}  // namespace pyre
