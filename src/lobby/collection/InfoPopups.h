#pragma once

#include <array>
#include <vector>

#include "engine/data/Localization.h"
#include "foundation/screens/UICanvas.h"
#include "lobby/collection/CollectionRules.h"

// The collection's three explanations.
namespace pyre {

class Image;
class Text;
class UnitPose;
struct Sprite;

/// Who a dragon, a pet or a rune stone is.
class PopupInfoDragon final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(Unit unit);

 private:
  Ref<UnitPose> pose;
  Ref<Text> txtTitle;
  Ref<Text> txtName;
  Ref<Text> txtDes;
};

/// What a skill does, and the star that opens it.
class PopupInfoSkill final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void SetInfoSkill(Unit unit, int idSkill, bool isUnlock);

 private:
  Ref<Image> imgIcon;
  Ref<Node> gLock;
  std::vector<Ref<Node>> listStar;
  Ref<Text> txtTitle;
  Ref<Text> txtDes;
};

/// What one of a unit's figures means.
class PopupInfoIndexDragon final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void SetInfo(TypeIndexDragon type);

 private:
  std::array<TextKey, kStatCount> listTitle;
  std::array<TextKey, kStatCount> listDes;
  std::array<const Sprite*, kStatCount> listIcon{};
  Ref<Image> icon;
  Ref<Text> txtName;
  Ref<Text> txtDes;
};

}  // namespace pyre
