#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/tables/SpriteRef.h"

namespace pyre {

class Text;

/// One level on the campaign map: locked, open, or won with a star for each difficulty.
class LevelMapLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitInfoLevel(int number);

 private:
  enum Face { kLocked, kOpen, kWon, kFaceCount };

  void OnClickLevel();

  std::vector<Ref<Node>> listStarOn;
  /// By `Face`.
  std::vector<Ref<Node>> state;
  Ref<Text> txtLevel;
  Ref<Text> txtLevelPrepare;
  int level = 0;
};

/// One page of the campaign map: ten levels, their boss, and the wall that hides them until they are reached.
class MapLobby final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void InitMap(int indexMap);
  void SetUpIconBoss(bool isActive);
  void SetUpWall(bool isWalled) { imgWall->SetActive(isWalled); }
  LevelMapLobby& GetLevel(int index) const { return *listLevel.at(index); }

 private:
  std::vector<Ref<LevelMapLobby>> listLevel;
  Ref<Node> imgWall;
  Ref<Image> iconBoss;
  SpriteRef iconBossOn;
  SpriteRef iconBossOff;
};

/// The marker after the campaign's last level.
class LevelComingSoon final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override;
  void ComingSoon();

 private:
  Ref<Node> gLock;
  Ref<Node> gUnLock;
  Ref<Text> txtLevel;
  bool isCoomingSoon = false;
};

}  // namespace pyre
