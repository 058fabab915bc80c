#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "foundation/ids/UnitIds.h"
#include "foundation/screens/UICanvas.h"
#include "net/messages/WorldScore.h"

namespace pyre {

/// One unit of another player's collection: its picture, its stars, and the world-score slot that holds it.
class ElementDragonProfileWS final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void InitInfo(TAB_DRAGON tab, const net::DataProfileWS& data);
  void InitInfoDragon(const net::DataProfileWS& data) { InitInfo(TAB_DRAGON::DRAGON, data); }
  void InitInfoPet(const net::DataProfileWS& data) { InitInfo(TAB_DRAGON::PET, data); }
  void InitInfoRS(const net::DataProfileWS& data) { InitInfo(TAB_DRAGON::RUNSTONE, data); }

  int star = 0;

 private:
  Ref<Image> imgIcon;
  std::vector<Ref<Node>> listStar;
  Ref<Image> imgTurn;
  Ref<Text> txtSlot;
  std::vector<const Sprite*> listSprTurn;
};

/// Another player's dragons, pets and rune stones, opened from their row of a board. Its cells are kept between
/// openings.
class PopupProfileUserWS final : public UICanvas {
 public:
  void Bind(Fields& fields) override;

  /// The name and picture are the row's.
  void InitInfo(const net::InfoProfileWS& data, const std::string& name, const Sprite* avatar);
  void InitInfoDragon(const std::vector<net::DataProfileWS>& list);
  void InitInfoPet(const std::vector<net::DataProfileWS>& list);
  void InitInfoRS(const std::vector<net::DataProfileWS>& list);

  std::vector<Ref<ElementDragonProfileWS>> listDragon, listPet, listRS;

 private:
  /// The entries whose kind exists, in cells of their own, the most stars first.
  void Fill(TAB_DRAGON tab, const std::vector<net::DataProfileWS>& list,
            std::vector<Ref<ElementDragonProfileWS>>& cells, Node& content, Text& count);

  Ref<Image> imgAvatar;
  Ref<Text> txtName, txtCountDragon, txtCountPet, txtCountRS;
  Ref<Node> contentDragon, contentPet, contentRS;
  Template preFabInfo;
};

}  // namespace pyre
