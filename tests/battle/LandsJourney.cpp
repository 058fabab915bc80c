/*
 * Enters a battle in each land and collects the art ids on screen and the music playing, to check
 * that the scenery is complete and the lands differ. The two helpers gather the ids and cut the
 * land's folder out of one. The last land's battle is then reused to show that a boss warning
 * changes the music.
 */
#include <set>

#include "dev/BattleSetup.h"
#include "engine/audio/Audio.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileRenderer.h"
#include "support/BattleTest.h"

namespace pyre {
namespace {

// The enemy is due after an hour, so no fight disturbs the scenery.
constexpr const char* kEmptySky = "[{at: 3600, enemy: A1}]";

/// What the battle draws from the land's own folder of art: "scenery/ocean/atoll" gives "ocean".
std::vector<std::string> SceneryArt() {
  std::vector<std::string> art;
  const auto add = [&](const Sprite* sprite) {
    if (sprite && sprite->id.starts_with("scenery/") && !sprite->id.starts_with("scenery/sky/"))
      art.push_back(sprite->id);
  };
  for (const TileRenderer* renderer : FindAllInScene<TileRenderer>()) add(renderer->sprite);
  for (const SpriteRenderer* renderer : FindAllInScene<SpriteRenderer>()) add(renderer->sprite);
  return art;
}

std::string FolderOf(const std::string& id) {
  const size_t start = std::string("scenery/").size();
  // For "scenery/ocean/ground" the name starts at 8 and the next slash is at 13, so five letters
  // are cut out: "ocean".
  return id.substr(start, id.find('/', start) - start);
}

class LandsJourney : public BattleTest {};

TEST_F(LandsJourney, EachLandHasItsGroundCloudsAndIslandsAndMusicOfItsKindUntilABossIsAnnounced) {
  std::set<std::string> grounds;
  std::set<std::string> pieces;
  for (const TypeMap land : ValuesOf<TypeMap>()) {
    SCOPED_TRACE(NameOf(land));
    EnterLevel(*game, 2, TypeModeLevel::Easy, kEmptySky, NameOf(land));
    const std::vector<std::string> art = SceneryArt();
    const auto ground = std::ranges::find_if(art, [](const std::string& id) { return id.ends_with("/ground"); });
    ASSERT_NE(ground, art.end());
    const std::string folder = FolderOf(*ground);
    grounds.insert(folder);
    EXPECT_TRUE(std::ranges::count(art, "scenery/" + folder + "/low-clouds"));
    EXPECT_TRUE(std::ranges::count(art, "scenery/" + folder + "/clouds/heap"));
    const auto isIsland = [](const std::string& id) {
      return id.find("clouds") == std::string::npos && !id.ends_with("/ground");
    };
    EXPECT_TRUE(std::ranges::any_of(art, isIsland));
    pieces.insert(Service<Audio>().Music());
  }
  // A set drops duplicates, so equal sizes mean that no two lands share a folder.
  EXPECT_EQ(std::ssize(grounds), CountOf<TypeMap>());
  EXPECT_GE(pieces.size(), 3u) << "so that the campaign does not loop one piece";

  // An ordinary warning must leave the land's music alone; the boss warning after it is the one
  // that switches.
  Release("{enemy: Warning_Normal}");
  game->RunFrames(2);
  EXPECT_NE(Service<Audio>().Music(), "music/boss");
  Release("{enemy: Warning_Boss}");
  game->RunFrames(2);
  EXPECT_EQ(Service<Audio>().Music(), "music/boss");
}

}  // namespace
}  // namespace pyre
