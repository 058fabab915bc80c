#pragma once

#include <vector>

#include "foundation/ids/GameIds.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {

class Countdown;
class Image;
class MapPages;
class Text;

/// One boss of the boss mode's map, with the difficulties still to win today.
class LevelBossLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitInfoLevel(int number);

 private:
  void OnClickLevel();

  Ref<Node> gLock;
  Ref<Node> gOpen;
  Ref<Image> imgIcon;
  Ref<Text> txtProcess;
  Ref<Text> txtName;
  Ref<Text> txtRequire;
  /// The campaign level that opens it.
  TypeBossMode typeBoss = TypeBossMode::BossLvl_4;
  bool isUnlockLevel = false;
  int level = 0;
};

/// One page of three bosses.
class MapBossLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  std::vector<Ref<LevelBossLobby>> listLevel;
};

/// The boss mode's map, and the time until midnight clears the day's wins.
class UISelectLevelBoss final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  void InitWhenShow();
  void OnMidnight();

  std::vector<Ref<MapBossLobby>> listMap;
  Ref<MapPages> pages;
  Ref<Countdown> txtTimeReset;
};

}  // namespace pyre
