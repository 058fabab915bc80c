/*
 * Fills a popup about one kind of soul. The kind picks the icon, title and text, while the rank
 * decides how many places in the row are lit.
 */
#include "shop/soul/PopupInfoDragonSoul.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupInfoDragonSoul);

void PopupInfoDragonSoul::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("gBoderOff", gBoderOff);
  fields.Required("gBoderOn", gBoderOn);
  fields.Required("imgIcon", imgIcon);
  fields.Required("txtFirstLevel", txtFirstLevel);
  fields.Required("sprIcon", sprIcon);
  fields.Required("strTitle", strTitle);
  fields.Required("strContent", strContent);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtContent", txtContent);
}

void PopupInfoDragonSoul::InitInfo(TypeVy typeVy, int rank) {
  const int kind = ToInt(typeVy);
  const std::vector<int>& firstLevels = Tables().dataDragonSoul.lvlRank;
  for (int index = 0; index < std::ssize(firstLevels); ++index) {
    // Ranks count from 0, so rank 2 lights the first three places and greys the rest. The loop
    // follows lvlRank, so the frames, icons and labels each need at least as many entries, or at()
    // throws.
    const bool isReached = index <= rank;
    gBoderOn.at(index)->SetActive(isReached);
    gBoderOff.at(index)->SetActive(!isReached);
    sprIcon.at(kind).ShowOn(*imgIcon.at(index));
    imgIcon.at(index)->SetGrey(!isReached);
    txtFirstLevel.at(index)->SetText(Localize("lb_lvl", firstLevels[index]));
  }
  txtTitle->SetText(strTitle.at(kind).Text());
  txtContent->SetText(strContent.at(kind).Text());
}

}  // namespace pyre
