#pragma once

#include <vector>

#include "engine/data/Localization.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"
#include "foundation/tables/SpriteRef.h"

namespace pyre {

class Image;
class Text;

/// Explains one kind of soul, and shows the ranks it has reached.
class PopupInfoDragonSoul final : public UICanvas {
 public:
  void Bind(Fields& fields) override;
  void InitInfo(TypeVy typeVy, int rank);

 private:
  /// By rank.
  std::vector<Ref<Node>> gBoderOff;
  std::vector<Ref<Node>> gBoderOn;
  std::vector<Ref<Image>> imgIcon;
  std::vector<Ref<Text>> txtFirstLevel;
  /// By `TypeVy`.
  SpriteRefs sprIcon;
  std::vector<TextKey> strTitle;
  std::vector<TextKey> strContent;
  Ref<Text> txtTitle;
  Ref<Text> txtContent;
};

}  // namespace pyre
