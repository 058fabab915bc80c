#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace pyre {

class Image;
class Text;

/// The middle of the home page: the leading dragon on its pedestal, with its name, stars, pets and rune stone.
class HomeStage final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void ShowLeader();

 private:
  void ShowDragon(int type);
  void ShowPets(int type);

  Ref<Text> txtDragonName;
  std::vector<Ref<Node>> stars;
  Ref<Node> posLeader;
  Ref<Node> posPetLeft;
  Ref<Node> posPetRight;
  Ref<Node> pets;
  Ref<Image> imgRune;
};

}  // namespace pyre
