#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/UnitIds.h"

namespace pyre {

/// The live dragons and pets that lobby screens show. Each model is made on first use, kept, and moved to whichever
/// screen asks for it next. A parent is a `world` node. The "34" models are the large three-quarter poses.
class DragonLobbyController final : public Behaviour {
 public:
  /// Several of these can be on show at once; every other `Init` hides the rest of its set.
  void InitDragon(TypeDragon type, Node* parent);
  void InitPetRight(TypePet type, Node* parent) { listPetRight.ShowAlone(ToInt(type), parent); }
  void InitPetLeft(TypePet type, Node* parent) { listPetLeft.ShowAlone(ToInt(type), parent); }
  void InitDragon34(TypeDragon type, Node* parent) { listDragon34.ShowAlone(ToInt(type), parent); }
  void InitPet34(TypePet type, Node* parent) { listPet34.ShowAlone(ToInt(type), parent); }
  void InitDragon_TabSelect(TypeDragon type, Node* parent) { listDragon_TabSelect.ShowAlone(ToInt(type), parent); }
  void InitPetRight_TabSelect(TypePet type, Node* parent) { listPetRight_TabSelect.ShowAlone(ToInt(type), parent); }
  void InitPetLeft_TabSelect(TypePet type, Node* parent) { listPetLeft_TabSelect.ShowAlone(ToInt(type), parent); }
  /// The pose on the home page's pedestal, which stays there while popups show theirs.
  void InitPedestalDragon(TypeDragon type, Node* parent) { listDragonPedestal.ShowAlone(ToInt(type), parent); }

  void HideAllDragon() { listDragon.HideAll(); }
  void HideAllPetRight() { listPetRight.HideAll(); }
  void HideAllPetLeft() { listPetLeft.HideAll(); }
  void HideAllDragon34() { listDragon34.HideAll(); }
  void HideAllPet34() { listPet34.HideAll(); }
  void HideAllDragon_TabSelect() { listDragon_TabSelect.HideAll(); }
  void HideAllPetRight_TabSelect() { listPetRight_TabSelect.HideAll(); }
  void HideAllPetLeft_TabSelect() { listPetLeft_TabSelect.HideAll(); }

  /// Brings a model's looks up to date with its dragon's stars.
  void SetupColorUpgradeDragon(int id) { listDragon.Recolour(id); }
  void SetupColorUpgradeDragon_TabSelect(int id) { listDragon_TabSelect.Recolour(id); }
  /// A model of the caller's own.
  static Node* InstanceDragon(TypeDragon type, Node* parent);

 private:
  /// One model of each unit of a kind.
  class ModelSet {
   public:
    ModelSet(TAB_DRAGON unitKind, const char* templateFolder) : kind(unitKind), folder(templateFolder) {}

    void Show(int type, Node* parent);
    void ShowAlone(int type, Node* parent);
    void HideAll();
    void Recolour(int type);

   private:
    Node* Make(int type, Node* parent) const;
    std::string PathOf(int type) const;

    TAB_DRAGON kind;
    const char* folder;
    std::array<Ref<Node>, kDragonCount> models;
  };

  ModelSet listDragon{TAB_DRAGON::DRAGON, "00 Player/"};
  ModelSet listPetRight{TAB_DRAGON::PET, "00 Pet/"};
  ModelSet listPetLeft{TAB_DRAGON::PET, "00 Pet/"};
  ModelSet listDragon34{TAB_DRAGON::DRAGON, "00 Player/Dragon 34/"};
  ModelSet listPet34{TAB_DRAGON::PET, "00 Pet/Pet34/"};
  ModelSet listDragon_TabSelect{TAB_DRAGON::DRAGON, "00 Player/"};
  ModelSet listPetRight_TabSelect{TAB_DRAGON::PET, "00 Pet/"};
  ModelSet listPetLeft_TabSelect{TAB_DRAGON::PET, "00 Pet/"};
  ModelSet listDragonPedestal{TAB_DRAGON::DRAGON, "poses/"};
};

}  // namespace pyre
