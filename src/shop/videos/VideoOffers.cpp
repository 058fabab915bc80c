/*
 * Defines the offers of the video page: fragments, a purse of coins and gems, and progress towards
 * a chest. Each gives ElementShopVideo its terms and its own ShowReward and GrantReward, and
 * leaves the limit, the video and the window to that base. Fragments and purses are drawn by
 * weight in DrawRow and handed to PresentGifts. The chest offer instead adds to a progress of its
 * own in the save and opens a chest when that is full.
 */
#include "engine/core/Random.h"
#include "engine/data/Format.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/config/ZentorRemoteConfig.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/tables/SpriteRef.h"
#include "online/analytics/AnalyticsNames.h"
#include "progression/gifts/Gifting.h"
#include "shop/chests/UIShopChest.h"
#include "shop/videos/ElementShopVideo.h"

namespace pyre {
namespace {

/// The place of one row, drawn by weights in percent. The last row takes what they leave of 100.
template <class Row, class WeightOf = std::identity>
int DrawRow(const std::vector<Row>& rows, WeightOf weightOf = {}) {
  float roll = Random::Range(0.0f, 100.0f);
  const int last = static_cast<int>(rows.size()) - 1;
  for (int index = 0; index < last; ++index) {
    // Each weight is taken off the roll in turn, and the row that brings it below 0 wins. With
    // weights 60, 30 and 10, a roll of 75 falls to 15 and then to -15, which gives index 1. A roll
    // of 95 falls to 35 and then to 5, and so passes on to index 2.
    roll -= std::invoke(weightOf, rows[index]);
    if (roll < 0) return index;
  }
  // The last weight is never read, so rounding cannot leave a roll without a row. An empty list
  // would give -1 here, which is why both callers demand at least one row in Bind.
  return last;
}

}  // namespace

/// Universal fragments of all three kinds.
class ElementShopVideoFragement final : public ElementShopVideo {
 public:
  void Bind(Fields& fields) override {
    ElementShopVideo::Bind(fields);
    fields.Required("rationReward", rationReward);
    fields.Expect(!rationReward.empty(), "there must be a weight");
    fields.Required("txtNumFragments", txtNumFragments);
  }

 private:
  // The names in the two saved keys tie a player's count and window to this offer. Renaming one
  // would leave the stored value behind under the old name.
  static inline const Terms kTerms{"count_shop_video_fragment",
                                   {Store::Cloud, "Video_Shop_Fragment"},
                                   {Store::Cloud, "timeResetVideoFragment"},
                                   ResetWindow::Day(),
                                   Analytics::video_shop_fragment};

  const Terms& GetTerms() const override { return kTerms; }

  void ShowReward() override {
    for (const auto& label : txtNumFragments) {
      // The number of weights is also the largest prize: four weights read as up to 4.
      label->SetText(Localize("lb_up_to", static_cast<int>(rationReward.size())));
    }
  }

  void GrantReward() override {
    GiftList gifts;
    for (const TypeGift kind : {TypeGift::Fragment_Dragon_ALL, TypeGift::Fragment_Pet_ALL, TypeGift::Fragment_RS_ALL}) {
      // Each kind is drawn on its own, so the three gifts can differ in size. Index 0 stands for
      // one fragment, hence the + 1.
      gifts.push_back({kind, DrawRow(rationReward) + 1});
    }
    PresentGifts(gifts, kTerms.placement);
  }

  /// The weights of 1, 2, 3 ... fragments.
  std::vector<float> rationReward;
  std::vector<Ref<Text>> txtNumFragments;
};

/// One size of purse.
struct DataVideoMoney {
  void Bind(Fields& fields) {
    fields.Required("rationReward", rationReward);
    fields.Required("minCoin", minCoin);
    fields.Required("maxCoin", maxCoin);
    fields.Required("gem", gem);
  }

  // A weight in percent. For the last purse it has no effect, as that one takes the remainder.
  float rationReward = 0;
  int minCoin = 0;
  int maxCoin = 0;
  int gem = 0;
};

/// A purse of coins and gems.
class ElementShopVideoMoney final : public ElementShopVideo {
 public:
  void Bind(Fields& fields) override {
    ElementShopVideo::Bind(fields);
    fields.Required("reward", reward);
    fields.Expect(!reward.empty(), "there must be a purse");
    fields.Required("txtCoin", txtCoin);
    fields.Required("txtGem", txtGem);
  }

 private:
  static inline const Terms kTerms{"count_shop_video_money",
                                   {Store::Cloud, "Video_Shop_money"},
                                   {Store::Cloud, "timeResetVideoMoney"},
                                   ResetWindow::Day(),
                                   Analytics::video_shop_money};

  const Terms& GetTerms() const override { return kTerms; }

  void ShowReward() override {
    // Only the last purse is read, so a larger one placed earlier would make the label promise
    // less than can be won.
    txtCoin->SetText(Localize("lb_up_to", reward.back().maxCoin));
    txtGem->SetText(Localize("lb_up_to", reward.back().gem));
  }

  void GrantReward() override {
    const DataVideoMoney& purse = reward[DrawRow(reward, &DataVideoMoney::rationReward)];
    // Coins vary within the purse's bounds, while its gems are a fixed number.
    const int coins = Random::Range(purse.minCoin, purse.maxCoin);
    PresentGifts({{TypeGift::Coin, coins}, {TypeGift::Gem, purse.gem}}, kTerms.placement);
  }

  /// From the smallest up.
  std::vector<DataVideoMoney> reward;
  Ref<Text> txtCoin;
  Ref<Text> txtGem;
};

/// A step towards a free chest: of runes, of pets and of dragons in turn.
class ElementShopVideoChest final : public ElementShopVideo {
 public:
  void Bind(Fields& fields) override {
    ElementShopVideo::Bind(fields);
    fields.Required("imgBar", imgBar);
    fields.Required("txtCountVideo_All", txtCountVideo_All);
    fields.Required("imgIconChest", imgIconChest);
    fields.Required("txtDes", txtDes);
    fields.Required("gNoti", gNoti);
    fields.Required("listIconChest", listIconChest);
    fields.Required("listDesChest", listDesChest);
  }

 private:
  using Save = PlayerDataManager;

  // The saved id is an index into this list, so its order is the order of the chests. The icons
  // and descriptions in the template must follow it, and their arrays grow with it through
  // kChests.
  static constexpr std::array kOpenChest{UIShopChestNew::OpenRSChest, UIShopChestNew::OpenPetChest,
                                         UIShopChestNew::OpenDragonChest};
  static constexpr int kChests = kOpenChest.size();
  static constexpr int kUsualVideosPerChest = 30;
  // The window is half a day, where the other offers have a day. Its count is apart from
  // GetCountVideoChest: a new window resets the first and leaves the progress towards the chest
  // alone.
  static inline const Terms kTerms{"count_shop_video_chest",
                                   {Store::Cloud, "Video_Shop_Chest"},
                                   {Store::Cloud, "timeResetVideoChest"},
                                   ResetWindow::HalfDay(),
                                   Analytics::video_shop_chest};

  // An id beyond the last chest counts as the last, so it stays within the arrays it indexes.
  static int ChestInLine() { return std::min(Save::GetIdChestShopVideo(), kChests - 1); }
  static int VideosPerChest() {
    // At least 1, because the setting is remote and the bar's fill is divided by it.
    return std::max(ZentorRemoteConfig::GetIntConfig("count_shop_video_chest_all", kUsualVideosPerChest), 1);
  }

  const Terms& GetTerms() const override { return kTerms; }

  void ShowReward() override {
    const int progress = Save::GetCountVideoChest();
    listIconChest[ChestInLine()].ShowOn(*imgIconChest);
    txtDes->SetText(listDesChest[ChestInLine()].Text());
    txtCountVideo_All->SetText(Format("{0}/{1}", progress, VideosPerChest()));
    imgBar->SetFill(static_cast<float>(progress) / static_cast<float>(VideosPerChest()));
    gNoti->SetActive(progress == 0);
  }

  void GrantReward() override {
    Save::SetCountVideoChest(Save::GetCountVideoChest() + 1);
    // The test is >= because the remote setting may drop below the saved progress. With 20 saved
    // and the setting cut from 30 to 10, the next video makes 21 and still opens the chest.
    if (Save::GetCountVideoChest() >= VideosPerChest()) {
      // The chest is opened before the id moves on, since ChestInLine() reads the saved id and
      // would otherwise give the next chest. The line runs 0, 1, 2 and then 0 again.
      kOpenChest[ChestInLine()]();
      Save::SetIdChestShopVideo((ChestInLine() + 1) % kChests);
      Save::SetCountVideoChest(0);
    }
    // After a video the base redraws only the window's count, so the bar, icon and text are
    // redrawn here, once all the progress is saved.
    ShowReward();
  }

  Ref<Image> imgBar;
  Ref<Text> txtCountVideo_All;
  Ref<Image> imgIconChest;
  Ref<Text> txtDes;
  /// Marks a chest that is new in line.
  Ref<Node> gNoti;
  std::array<SpriteRef, kChests> listIconChest;
  std::array<TextKey, kChests> listDesChest;
};

PYRE_BEHAVIOUR(ElementShopVideoFragement);
PYRE_BEHAVIOUR(ElementShopVideoMoney);
PYRE_BEHAVIOUR(ElementShopVideoChest);

}  // namespace pyre
