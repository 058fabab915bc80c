/*
 * Turns a unit into what the lobby's screens show of it: level texts, portraits, text keys, skill
 * art, figures, fragment bars and a posed model. The free functions choose a table or a key by
 * kind and hold no state. Of the behaviours, StatRows has a memory: each row keeps the value it
 * last showed, so that a grown figure can count up from there.
 */
#include "lobby/collection/UnitViews.h"

#include "engine/data/Format.h"
#include "engine/data/Localization.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/ProgressRules.h"
#include "foundation/tables/GameData.h"
#include "lobby/DragonLobbyController.h"
#include "lobby/LobbyController.h"

namespace pyre {
namespace {

constexpr float kRunUpSeconds = 0.4f;
constexpr Color kGrownColor{0.55f, 1, 0.4f, 1};

// Clamped, so a surplus reads as full: 15 of 20 gives 0.75 and 30 of 20 gives 1.
float ShareOf(long long part, int whole) { return Clamp01(static_cast<float>(part) / static_cast<float>(whole)); }

}  // namespace

PYRE_BEHAVIOUR(StatRows);
PYRE_BEHAVIOUR(FragmentBar);
PYRE_BEHAVIOUR(UnitPose);

int OverallLevel(Unit unit) {
  const UnitGrade grade = unit.Grade();
  // Levels start again with each star, so the stars already passed count in full. With ten levels
  // to a star, star 3 at level 4 is 2 * 10 + 4 = 24.
  return (grade.star - 1) * Helper::HighestGrade(unit.kind).level + grade.level;
}

std::string LevelText(Unit unit, int starsAhead) {
  // The limit is the last level of the current star, or of a star further on. In the same example,
  // no stars ahead gives "24/30" and one star ahead gives "24/40".
  const int lastLevel = (unit.Grade().star + starsAhead) * Helper::HighestGrade(unit.kind).level;
  return FormatShown("{0}/{1}", OverallLevel(unit), lastLevel);
}

const SpriteRef& PortraitOf(Unit unit) {
  const DataUILobby& art = Tables().dataUILobby;
  if (unit.kind == TAB_DRAGON::PET) return art.GetIconPet(unit.type);
  if (unit.kind == TAB_DRAGON::RUNSTONE) return art.GetIconRunestone(unit.type);
  return art.GetIconDragon(unit.type);
}

const char* TitleKeyOf(TAB_DRAGON kind) {
  if (kind == TAB_DRAGON::PET) return "tit_info_pet";
  return kind == TAB_DRAGON::RUNSTONE ? "tit_info_rs" : "tit_info_dragon";
}

std::string DescriptionKeyOf(Unit unit) {
  // Types count from 0 and the text keys from 1 with two digits, so pet 0 reads des_pet01.
  if (unit.kind == TAB_DRAGON::PET) return Format("des_pet{0:00}", unit.type + 1);
  return Format(unit.kind == TAB_DRAGON::RUNSTONE ? "des_rune{0:00}" : "des_dragon{0:00}", unit.type + 1);
}

const DataUISkill& SkillOf(TAB_DRAGON kind, int idSkill) {
  const DataUILobby& art = Tables().dataUILobby;
  if (kind == TAB_DRAGON::PET) return art.dataUIPetSkill.at(idSkill);
  if (kind == TAB_DRAGON::RUNSTONE) return art.dataUIRSSkill.at(idSkill);
  return art.dataUIDragonSkill.at(idSkill);
}

const SpriteRef& SkillIconOf(Unit unit, int idSkill) {
  // Skill 0 of a dragon or a rune stone has an icon for each unit. Their further skills, and all
  // the skills of a pet, take the icon that the whole kind shares.
  if (idSkill > 0 || unit.kind == TAB_DRAGON::PET) return SkillOf(unit.kind, idSkill).sprEnable;
  const DataUILobby& art = Tables().dataUILobby;
  return (unit.kind == TAB_DRAGON::DRAGON ? art.listSpriteSkillActiveDragons : art.listSpriteSkillActiveRS)
      .at(unit.type);
}

void StatRows::Row::Bind(Fields& fields) {
  fields.Required("body", body);
  fields.Required("txtCurrent", txtCurrent);
  fields.Required("gArrow", gArrow);
  fields.Required("txtBonus", txtBonus);
}

void StatRows::Row::ShowValue(const UnitStat& stat, bool hasGrown) {
  // The label and the flag are captured by value, because the count goes on calling this after
  // ShowValue has returned.
  const auto write = [label = txtCurrent, isTime = stat.index == TypeIndexDragon::COOLDOWN](int value) {
    label->SetText(isTime ? Localize("lb_StatSeconds", value) : ShownNumber(value, "n0"));
  };
  // The new value is stored even when nothing is animated, so the next growth starts from what the
  // player last saw.
  const int before = std::exchange(shown, stat.value);
  // A count still running from an earlier change would write over the new value, so it is stopped
  // before anything else is set.
  tween::Kill(txtCurrent);
  txtCurrent->SetColor(Color());
  if (!hasGrown || before == shown) return write(shown);
  txtCurrent->SetColor(kGrownColor);
  tween::Count(txtCurrent, before, shown, kRunUpSeconds, write);
  // The delay is as long as the count, so the figure stays green until it has arrived: it counts
  // until 0.4 seconds and fades until 0.8.
  tween::ColorTo(txtCurrent, Color(), kRunUpSeconds).SetDelay(kRunUpSeconds);
}

void StatRows::Bind(Fields& fields) {
  fields.Required("rows", rows);
  fields.Optional("showsGains", showsGains);
  fields.Optional("showsNoGain", showsNoGain);
  Offer("OnClickIndex", &StatRows::OnClickIndex);
}

void StatRows::Show(Unit unit, bool hasGrown) {
  const std::vector<UnitStat> stats = Collection::StatsOf(unit);
  // A unit at its last level can still gain from a star, so the gains stop only when both are at
  // their maximum.
  const bool hasNextStep = showsGains && !(unit.IsMaxLevel() && unit.IsMaxStar());
  // Units need not have the same figures, so every row is hidden first and those in use are
  // brought back.
  for (Row& row : rows) row.body->SetActive(false);
  for (const UnitStat& stat : stats) {
    // The figure's number picks the row, so the rows must be bound in the order of
    // TypeIndexDragon.
    Row& row = rows.at(static_cast<int>(stat.index));
    const bool gains = hasNextStep && stat.gain > 0;
    row.body->SetActive(true);
    row.ShowValue(stat, hasGrown);
    row.gArrow->SetActive(gains);
    // A gain of 0 leaves the text blank, unless showsNoGain asks for a written 0. The arrow stays
    // hidden in both cases.
    row.txtBonus->SetText(gains || (hasNextStep && showsNoGain) ? ShownNumber(stat.gain, "n0") : "");
  }
}

void StatRows::OnClickIndex(TypeIndexDragon index) { Lobby().OpenPopupInfoIndexDragon(index); }

void FragmentBar::Bind(Fields& fields) {
  fields.Required("barEvolve", barEvolve);
  fields.Required("barEvolveAll", barEvolveAll);
  fields.Required("txtEvolve", txtEvolve);
}

void FragmentBar::Show(const FragmentStock& stock) {
  barEvolve->SetFill(ShareOf(stock.own, stock.needed));
  barEvolveAll->SetFill(ShareOf(stock.Total(), stock.needed));
  // The text is not clamped as the bars are: a total of 35 with 20 needed reads "35/20" over a
  // full bar.
  txtEvolve->SetText(FormatShown("{0}/{1}", stock.Total(), stock.needed));
}

void FragmentBar::Clear() {
  barEvolve->SetFill(0);
  barEvolveAll->SetFill(0);
  txtEvolve->SetText("");
}

void UnitPose::Bind(Fields& fields) {
  fields.Required("posDragon", posDragon);
  fields.Required("posPet", posPet);
  fields.Required("imgIconRS", imgIconRS);
}

void UnitPose::Show(Unit unit) {
  DragonLobbyController& models = *Lobby().dragonLobbyController();
  // The unit shown before may have been of another kind, so dragons and pets are both cleared
  // whatever comes next.
  models.HideAllDragon34();
  models.HideAllPet34();
  imgIconRS->SetActive(unit.kind == TAB_DRAGON::RUNSTONE);
  if (unit.kind == TAB_DRAGON::DRAGON) {
    models.InitDragon34(static_cast<TypeDragon>(unit.type), posDragon);
  } else if (unit.kind == TAB_DRAGON::PET) {
    models.InitPet34(static_cast<TypePet>(unit.type), posPet);
  } else {
    Tables().dataUILobby.listIconRunestone.at(unit.type).ShowOn(*imgIconRS);
  }
}

}  // namespace pyre
