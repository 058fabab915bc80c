/*
 * Turns a theme into pictures, a title and a living prize dragon. The theme's number is the index
 * into each sprite list and into the titles, so all of them must share one order and cover every
 * theme. Show can be called repeatedly, and the dragon is rebuilt only when the theme's prize
 * changes.
 */
#include "progression/event/EventThemeView.h"

#include "engine/ui/Ui.h"
#include "foundation/tables/GameData.h"
#include "progression/event/EventLoopManager.h"

namespace pyre {
namespace {

// In the order of TypeEventLoop; a theme beyond the end makes the lookup throw.
constexpr std::array kTitles{"tit_event_sun", "tit_event_lanterns", "tit_event_stars", "tit_event_moon"};

}  // namespace

PYRE_BEHAVIOUR(EventThemeView);

void EventThemeView::Bind(Fields& fields) {
  fields.Required("imgBG", imgBG);
  fields.Optional("imgLight", imgLight);
  fields.Optional("iconRewardDragon", iconRewardDragon);
  fields.Optional("iconRewardPet", iconRewardPet);
  fields.Optional("iconRewardRS", iconRewardRS);
  fields.Optional("txtTheme", txtTheme);
  fields.Optional("txtName", txtName);
  fields.Optional("posDragon", posDragon);
}

void EventThemeView::Show(TypeEventLoop theme, bool isGreyed) {
  const auto dress = [theme](Image* image, const SpriteRefs& byTheme) {
    // Pieces that the template lacks are skipped.
    if (image) byTheme.at(ToInt(theme)).ShowOn(*image);
  };
  const EventLoopConfig& config = Tables().eventLoopConfig;
  // Only the background has a greyed version; the other pieces look the same either way.
  dress(imgBG, isGreyed ? config.listSprBgDisable : config.listSprBg);
  dress(imgLight, config.listSprLight);
  dress(iconRewardDragon, config.listSprIconDragon);
  dress(iconRewardPet, config.listSprIconPet);
  dress(iconRewardRS, config.listSprIconRS);
  if (txtTheme) txtTheme->SetKey(kTitles.at(ToInt(theme)));
  ShowDragon(theme);
}

void EventThemeView::ShowDragon(TypeEventLoop theme) {
  const TypeDragon prize = EventLoopManager::PrizeDragonOf(theme);
  if (txtName) txtName->SetText(Tables().NameOf({TAB_DRAGON::DRAGON, ToInt(prize)}));
  // The node's name tells which dragon stands there, so showing the same theme twice keeps the
  // pose.
  if (!posDragon || (dragon && dragon->Name() == NameOf(prize))) return;
  if (dragon) dragon->Destroy();
  dragon = Template::Load("poses/" + NameOf(prize)).Instantiate(posDragon);
  // The check above relies on this name at the next call.
  dragon->SetName(NameOf(prize));
}

}  // namespace pyre
