/*
 * Fills the popups that explain a unit, a skill and a figure. Each is given its subject through
 * its own init method and looks up names, texts and icons from there.
 */
#include "lobby/collection/InfoPopups.h"

#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "lobby/ScreenAids.h"
#include "lobby/collection/UnitViews.h"

namespace pyre {
namespace {

/// Also the accented letters of Spanish, which in UTF-8 lie as far from their capitals as the plain ones do.
std::string InCapitals(std::string text) {
  // In UTF-8 an ñ is 0xC3 0xB1 and an Ñ is 0xC3 0x91, again 32 apart, so one subtraction serves
  // both ranges. A ¿ is 0xC2 0xBF and stays as it is, since its lead byte differs.
  constexpr unsigned char kAccentedLead = 0xC3;
  constexpr unsigned char kFirstSmallAccented = 0xA0;
  unsigned char previous = 0;
  for (char& letter : text) {
    // A plain char may be signed, and then no byte above 0x7F would ever reach 0xA0.
    const auto byte = static_cast<unsigned char>(letter);
    const bool isSmall = previous == kAccentedLead ? byte >= kFirstSmallAccented : byte >= 'a' && byte <= 'z';
    if (isSmall) letter = static_cast<char>(byte - ('a' - 'A'));
    previous = byte;
  }
  return text;
}

}  // namespace

PYRE_BEHAVIOUR(PopupInfoDragon);
PYRE_BEHAVIOUR(PopupInfoSkill);
PYRE_BEHAVIOUR(PopupInfoIndexDragon);

void PopupInfoDragon::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("pose", pose);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtName", txtName);
  fields.Required("txtDes", txtDes);
}

void PopupInfoDragon::InitInfo(Unit unit) {
  pose->Show(unit);
  txtTitle->SetKey(TitleKeyOf(unit.kind));
  txtName->SetText(unit.Name());
  txtDes->SetKey(DescriptionKeyOf(unit));
}

void PopupInfoSkill::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("imgIcon", imgIcon);
  fields.Required("gLock", gLock);
  fields.Required("listStar", listStar);
  fields.Required("txtTitle", txtTitle);
  fields.Required("txtDes", txtDes);
}

// Whether the skill is open comes from the caller, so the popup agrees with the tapped icon even
// when that icon counts a star the unit does not have yet.
void PopupInfoSkill::SetInfoSkill(Unit unit, int idSkill, bool isUnlock) {
  const DataUISkill& skill = SkillOf(unit.kind, idSkill);
  const SpriteRef& icon = SkillIconOf(unit, idSkill);
  // SkillOf knows only the kind and the skill, not which stone it is, so the first skill of a rune
  // stone gets a separate description.
  const bool isStonesOwn = unit.kind == TAB_DRAGON::RUNSTONE && idSkill == 0;
  (isUnlock ? icon : icon.Greyed()).ShowOn(*imgIcon);
  gLock->SetActive(!isUnlock);
  txtTitle->SetText(unit.kind == TAB_DRAGON::DRAGON ? skill.strName() : InCapitals(skill.strName()));
  txtDes->SetText(isStonesOwn ? Localize("lb_des_skill_active_rs") : skill.strDes());
  // These are the stars the skill needs, not those the unit has.
  ShowFirst(listStar, Collection::StarOfSkill(unit.kind, idSkill));
}

void PopupInfoIndexDragon::Bind(Fields& fields) {
  UICanvas::Bind(fields);
  fields.Required("listTitle", listTitle);
  fields.Required("listDes", listDes);
  fields.Required("listIcon", listIcon);
  fields.Required("icon", icon);
  fields.Required("txtName", txtName);
  fields.Required("txtDes", txtDes);
}

void PopupInfoIndexDragon::SetInfo(TypeIndexDragon type) {
  // The enum's value is the position in all three lists, so they must be filled in its order:
  // power 0, attack 1, health 2, cooldown 3. Anything beyond makes at() throw.
  const int index = static_cast<int>(type);
  icon->SetSprite(listIcon.at(index));
  txtName->SetText(listTitle.at(index).Text());
  txtDes->SetText(listDes.at(index).Text());
}

}  // namespace pyre
