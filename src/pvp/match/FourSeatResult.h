#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"
#include "pvp/match/MatchResults.h"

namespace pyre {

class Button;
class Image;
class Text;

/// One seat on the four-seat result: its score and lucky score, and what it won or lost of rating, medals and the
/// stake, in green for a gain and red for none.
class PVP1vs3ResultItem final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void setInfo(const PVPResult1vs3ItemData& item);

 private:
  Ref<Text> name;
  Ref<Text> score;
  Ref<Text> luckyScore;
  Ref<Text> pvpPoint;
  Ref<Text> medal;
  Ref<Text> money;
  Ref<Text> moneyLabel;
  Ref<Image> avatar;
  Ref<Image> bg;
  Ref<Image> moneyIcon;
  /// The seat's dragon; these rows leave it as the template draws it.
  Ref<Node> elementShip;
  Ref<Node> light;
};

/// After a four-seat match: the seats in the order they finished, and the way back or to a new match, whose actions
/// the mode that shows it sets.
class PVP_Result1vs3 final : public SingletonUICanvasAutoClose<PVP_Result1vs3> {
 public:
  static constexpr SingletonAttribute kSingleton{"Pvp/PVP_Result1vs3"};

  static Action backButtonClick;
  static Action quickPlayButtonClick;

  void Bind(Fields& fields) override;
  void OnStart() override;
  /// The back key does what the back button does, and nothing when it has no action.
  void OnBackPressed() override;

  void ShowResult(const PVPResult1vs3Data& data);

 private:
  Ref<Button> backButton;
  Ref<Button> quickPlayButton;
  std::vector<Ref<PVP1vs3ResultItem>> resultItem;
};

}  // namespace pyre
