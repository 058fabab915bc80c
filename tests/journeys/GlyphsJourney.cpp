/*
 * Walks through the lobby's tabs, the honor screen and a battle, and expects the font to have
 * drawn no glyph. Record is called at each stop while its texts are up, and the count is read once
 * at the end.
 */
#include "engine/data/Localization.h"
#include "engine/platform/Display.h"
#include "engine/render/text/Font.h"
#include "lobby/LobbyTest.h"
#include "support/BattleTest.h"

// The glyphs of what the game writes come from the page that the build made: no frame draws one.
namespace pyre {
namespace {

class GlyphsJourney : public LobbyTest {};

TEST_F(GlyphsJourney, TheLobbyAndItsScreensInEitherLanguageDrawNoGlyphOfTheirOwn) {
  EnterLobby();
  for (const std::string language : {"English", "Spanish"}) {
    Service<Localization>().SetLanguage(language);
    game->Wait(0.5f);
    Service<Display>().Record();
    // The home tab comes last, so that the honor button and the next language start from there.
    for (const char* tab : {"tabShop", "tabCollection", "tabHome"}) {
      game->Tap(tab);
      game->Wait(1);
      Service<Display>().Record();
    }
    game->Tap("Honor");
    game->Wait(1);
    Service<Display>().Record();
    game->Back();
    game->Wait(0.5f);
  }
  EXPECT_EQ(Service<Font>().GlyphsDrawn(), 0);
}

class GlyphsInBattleJourney : public BattleTest {};

TEST_F(GlyphsInBattleJourney, TheHudDrawsNoGlyphOfItsOwn) {
  StartLevel(2);
  // Recorded each second, as the HUD's texts can change while the battle runs.
  for (int second = 0; second < 10; ++second) {
    game->Wait(1);
    Service<Display>().Record();
  }
  EXPECT_EQ(Service<Font>().GlyphsDrawn(), 0);
}

}  // namespace
}  // namespace pyre
