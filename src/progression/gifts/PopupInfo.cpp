/*
 * Fills a popup with the icon, name and description that the interface table holds for one kind of
 * reward.
 */
#include "progression/gifts/PopupInfo.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"

namespace pyre {

PYRE_BEHAVIOUR(PopupInfo);

void PopupInfo::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("icon", icon);
  fields.Required("txtName", txtName);
  fields.Required("txtDes", txtDes);
  fields.Required("bg", bg);
}

void PopupInfo::SetInfo(TypeGift type, bool isHideBG) {
  const DataGift& gift = Tables().dataUI.GetInfoGift(type);
  gift.icon.ShowOn(*icon);
  txtName->SetText(gift.strName());
  txtDes->SetText(gift.strDes());
  // The backdrop turns transparent, while its node stays active.
  bg->SetAlpha(isHideBG ? 0 : 1);
}

}  // namespace pyre
