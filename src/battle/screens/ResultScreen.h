#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/rewards/Gift.h"

namespace pyre {

class Button;
class ElementGift;
class Skeleton;
class Text;

/// What the screens at the end of a battle share: they pay its coins, offer three times as many for a video, and leave
/// the battle when they close. Templates build on `battle/result`.
class ResultScreen : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Show(bool isShow, bool isHide) override;

 protected:
  /// Fills the screen in and grants what it lists. It runs once, however often the screen is shown.
  virtual void SetInfo() = 0;
  /// Makes for the level map.
  virtual void OnClickBtnNext();
  /// The scene to go to, asked once as the screen closes.
  virtual int NextScene();

  static int Coins();
  void SetHeading(const std::string& stage, const std::string& target);
  /// The selected campaign level, its difficulty and its target.
  void SetCampaignHeading();
  /// Shows and grants the battle's coins. The tags name the source of these and of the video's.
  void PayCoins(const std::string& tag, std::string videoTag);
  void HideVideoBonus();
  void ShowGiftBox() const;
  /// Opens an offer once the player has seen how the battle ended, and not in place of that.
  void OfferSoon(Action offer);

  Ref<Button> btnNext;

 private:
  void OnClickVideo();
  void OnRewardVideo();
  void RunCoinsUp(int from, int to, float delay);

  Ref<Skeleton> aniTitle;
  std::string ANI_APPEAR = "appear";
  std::string ANI_IDLE = "idle";
  Ref<Text> txtStage;
  Ref<Text> txtTarget;
  Ref<Text> txtCoin;
  Ref<Text> txtCoinBonus;
  Ref<Node> bonus;
  Ref<Button> btnVideo;
  Ref<Node> objEffx2Coin;
  Ref<Node> posGiftBox;
  Tween coinCount;
  std::string videoSource;
  bool isFilled = false;
};

/// A result with stars, fireworks and a row of rewards. Templates build on `battle/victory`.
class VictoryScreen : public ResultScreen {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 protected:
  /// Grants and shows the gifts; with none, says that they were won before.
  void SetRewardGifts(const GiftList& gifts, const std::string& tag);

 private:
  Routine LightStars();

  std::vector<Ref<ElementGift>> listGifts;
  Ref<Node> BgHaveReward;
  Ref<Node> BgNoReward;
  /// One lights up for each step of the difficulty.
  std::vector<Ref<Node>> stars;
  Ref<Node> objFxFirework_1;
  Ref<Node> objFxFirework_2;
  Ref<Node> objFxFire;
};

/// A result with the shop's deals under it. Templates build on `battle/defeat`.
class DefeatScreen : public ResultScreen {
 public:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 protected:
  /// Shows up to two of the deals not yet bought, with or without the seasonal one. The result, which may be empty,
  /// presses the first of them.
  Action ShowIconSale(bool withSeasonal);

 private:
  Ref<Node> objFx;
  Ref<Node> deals;
};

}  // namespace pyre
