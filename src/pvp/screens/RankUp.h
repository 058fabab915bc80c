#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"
#include "online/pictures/FlagLoader.h"
#include "pvp/PVPRank.h"

namespace pyre {

class Button;
class Image;
class PVP_Gift;
class Text;

/// Hails a new rank: its crest and name, and what it pays, with a claim button.
class PVP_RankUp final : public SingletonUICanvas<PVP_RankUp> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_RankUp"};

  void Bind(Fields& fields) override;

  /// `isReceivedGift`: the rank's rewards are already the rider's, so the claim only goes on.
  void SetRank(PVPRank newRank, bool isReceivedGift);
  void OnClaimButtonClick();

  /// What the claim leads to, set by whoever opens the popup.
  static inline Action claimAction;

  PVPRank rank = PVPRank::None;
  bool isReceivedGift = false;

 protected:
  void OnAwake() override;

 private:
  Ref<Button> claimButton;
  Ref<PVP_Gift> gifts;
  Ref<Image> rankImg;
  Ref<Text> rankTxt;
  bool isClaiming = false;
};

/// Opens the rank-up for `rank` under `parent` (the lobby's or the battle's popups); `claim` runs once it is claimed.
void OpenPvpRankUp(Node* parent, PVPRank rank, bool isReceivedGift, Action claim);

/// What a rider's profile shows of them.
struct PvpProfileShown {
  std::string name;
  std::string avatarUrl;
  std::string countryCode;
  int points = 0;
  int wins = 0;
  int losses = 0;
  int stars = 0;
  int campaignLevel = 0;
  std::vector<int> dragons;  ///< `TypeDragon` values, the best first.
  int bestStars = 0;         ///< Stars of the best dragon.

  /// This device's rider, from the store.
  static PvpProfileShown Own();
};

/// The parts of a rider's profile window, held by the window that carries them and bound with its fields.
class PVP_ProfilePopup {
 public:
  void Bind(Fields& fields);
  /// Sets the light behind the best dragon turning.
  void Start();
  void Show(const PvpProfileShown& rider);

  Ref<Image> spritePoint;
  Ref<Text> strPoint;
  Ref<FlagLoader> flagLoader;
  Ref<Text> Name;
  Ref<Image> Avatar;
  Ref<Image> RankImg;
  Ref<Text> Rank;
  Ref<Text> WinRate;
  Ref<Image> imgPvpPoint;
  Ref<Text> txtPvpPoint;
  Ref<Text> PvpPoint;
  Ref<Text> Star;
  Ref<Text> Campaign;
  Ref<Button> ExitButton;
  std::vector<Ref<Image>> listShip;
  Ref<Image> bestShip;
  Ref<Text> NPassiveSkill;
  Ref<Image> ActiveSkillImg;
  Ref<Image> PassiveSkillImg;
  Ref<Node> light;
  Ref<Node> arrowShip;
  FlagsCache flagsCache;

  static constexpr float kLightTurnSeconds = 12;

 private:
  std::string avatarUrl;  // the picture being fetched; a late one of an earlier rider is dropped
};

/// The window that carries a rider's profile.
class PvpProfileWindow final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Show(bool isShown, bool isHideMain) override;

  PVP_ProfilePopup popup;
};

/// Opens a rider's profile under the lobby's popups.
void OpenPvpProfile(const PvpProfileShown& rider);

}  // namespace pyre
