#pragma once

#include <vector>

#include "foundation/screens/UICanvas.h"

namespace pyre {

class ElementBossMode;
class LevelMapLobby;
class MapLobby;
class MapPages;
class ScrollView;

/// The campaign map, with the ways into the endless and boss modes. It is built once a visit to the lobby.
class UISelectLevelMap final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void Init();
  void Show(bool isShown, bool isHideMain) override;
  void OnBackPressed() override;
  /// Whether a finger can scroll the map.
  void ActiveScroll(bool isActive);

  Ref<Node> posGiftBox;

 private:
  /// A level past either end of the map gives the cell at that end.
  LevelMapLobby& GetLevelMapLobby(int level) const;
  void PlaceArrow(int reached);
  void CheckLevelJustSelect(int level);
  void SetUpEndless();
  void OnClickBtnEndless();
  void ContinueTutorial();

  std::vector<Ref<MapLobby>> listMap;
  Ref<MapPages> pages;
  Ref<ScrollView> scroll;
  Ref<Node> lvlComingSoon;
  Ref<Node> arrowLevel;
  Ref<Node> objLockEndless;
  Ref<Node> notiOpenEndless;
  Ref<Node> gBtnBack;
  Ref<ElementBossMode> bossMode;
  bool isInited = false;
};

}  // namespace pyre
