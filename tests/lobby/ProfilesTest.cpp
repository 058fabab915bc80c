/*
 * Runs the lobby's flag loader, picture loader and profile popup against a real HTTP backend that
 * lives in the test process. The fixture starts the backend, points the configuration at it,
 * restarts the game and enters the lobby, in that order. Downloads finish in real time while the
 * game runs on simulated frames, so the tests poll with a helper that does both. Results are read
 * from the flag cache, the callbacks and the cells that the popup built.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/render/ArtCatalog.h"
#include "engine/ui/Ui.h"
#include "foundation/rules/Unit.h"
#include "foundation/tables/GameData.h"
#include "lobby/LobbyTest.h"
#include "lobby/profiles/PopupProfileUserWS.h"
#include "lobby/profiles/ProfileScreens.h"
#include "online/pictures/FlagLoader.h"
#include "online/pictures/SpriteLoader.h"
#include "server/RunningBackend.h"
#include "server/Store.h"

// Other players as the lobby shows them: flags and pictures from the backend, and a player's collection.
namespace pyre {
namespace {

// Builds one entry of a collection. With the default team of -1 it sits in no slot, so its cell
// shows no badge.
net::DataProfileWS Owned(int id, int star, int team = -1, int turn = 0) {
  net::DataProfileWS unit;
  unit.Id = id;
  unit.Star = star;
  unit.Team = team;
  unit.Turn = turn;
  return unit;
}

class ProfilesTest : public LobbyTest {
 protected:
  // The base fixture has already started a game by now, so the address takes a second start to
  // reach it. The server member is built before the body runs, which is why its Url can be read
  // here.
  ProfilesTest() : server(backend::OpenSqliteStore(":memory:")) {
    config.backend = server.Url();
    Restart();
    EnterLobby();
  }

  /// Frames go on while the downloads take real time.
  bool UntilReally(const std::function<bool()>& done, double seconds = 10) {
    // The limit is measured on the steady clock, as simulated frames may pass far faster than a
    // download. With the default of 10 this is 10000 real milliseconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < end) {
      game->RunFrames(1);
      // The short sleep gives the server and download threads time to work, and keeps the loop
      // from burning through thousands of frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so that a condition met in the last frame still counts. The predicate
    // therefore runs again after it was true and must not have side effects.
    return done();
  }

  std::string Picture(const std::string& name) {
    return "http://127.0.0.1:" + std::to_string(server->Port()) + "/pictures/" + name;
  }

  // SQLite keeps a ":memory:" database only as long as its connection, so each test begins with an
  // empty store and leaves no file behind.
  backend::RunningBackend server;
};

// The cache belongs to the test and is handed to the loader by Init, so what was downloaded can be
// told apart from what was merely shown.
TEST_F(ProfilesTest, FlagsComeOncePerCodeAndOnlyForTwoLetters) {
  FlagsCache cache;
  auto* flag = Template::Load("profiles/flag").Instantiate<FlagLoader>(Lobby().popupTranform1.Get());
  Image& image = *flag->Get<Image>();
  flag->Init(cache);
  const Sprite* unknown = Tables().dataUILobby.sprFlagUnknown.Get();

  // The code is asked for in lower case: the cache keeps it under "vn" as given, while the
  // sprite's id carries "VN".
  flag->LoadFlag("vn");
  ASSERT_TRUE(UntilReally([&] { return cache.contains("vn"); })) << "the flag of vn";
  EXPECT_EQ(image.GetSprite()->id, "flag:VN");
  EXPECT_EQ(image.GetSprite()->frame.Size().x, 100);

  // Not two letters, or the unknown code in any case: the unknown flag, at once.
  for (const char* code : {"Other", "other", "", "VNM", "../x", "1a"}) {
    // The check follows with no frame in between, so these codes must be settled inside the call
    // itself. "VNM" is too long, "1a" has a digit and "../x" would otherwise end up in a request
    // path.
    flag->LoadFlag(code);
    EXPECT_EQ(image.GetSprite(), unknown) << code;
  }
  EXPECT_EQ(cache.at("Other"), unknown);

  // A row given another code before its flag came keeps the new one's.
  flag->LoadFlag("fr");
  // The second call comes while "fr" is still under way. The late flag must enter the cache, yet
  // leave the image alone because the row no longer asks for it.
  flag->LoadFlag("Other");
  game->Wait(0.1f);
  ASSERT_TRUE(UntilReally([&] { return cache.contains("fr"); }));
  EXPECT_EQ(image.GetSprite(), unknown);

  // A country whose flag the backend lacks keeps what it showed.
  flag->LoadFlag("QQ");
  game->Wait(0.5f);
  EXPECT_FALSE(cache.contains("QQ"));
}

TEST_F(ProfilesTest, PicturesComeFromTheWebOnlyAndOnce) {
  const std::string address = Picture("avatars/2.png");
  const Sprite* got = nullptr;
  // Callbacks write to locals of the test, so the wait below also makes sure that the call is over
  // before those locals are used.
  SpriteLoader::GetSprite(address, [&](const Sprite* sprite) { got = sprite; });
  ASSERT_TRUE(UntilReally([&] { return got != nullptr; }));
  EXPECT_TRUE(SpriteLoader::IsSpriteLoaded(address));
  const Sprite* again = nullptr;
  SpriteLoader::GetSprite(address, [&](const Sprite* sprite) { again = sprite; });
  EXPECT_EQ(again, got) << "a kept picture comes before the call returns";

  int calls = 0;
  std::vector<std::string> errors;
  const auto count = [&](const Sprite*) { ++calls; };
  const auto fail = [&](const std::string& why) { errors.push_back(why); };
  // This address gives neither a sprite nor an error, unlike the three after it: a file address, a
  // picture that does not exist and a path that climbs out of the picture folder.
  SpriteLoader::GetSprite("avatar3", count, fail);
  SpriteLoader::GetSprite("file:///etc/passwd", count, fail);
  SpriteLoader::GetSprite(Picture("avatars/none.png"), count, fail);
  SpriteLoader::GetSprite(Picture("../backend.db"), count, fail);
  // The result of the wait is dropped on purpose, since the exact counts below decide: no sprite
  // and three errors out of four calls.
  UntilReally([&] { return errors.size() >= 3; }, 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(errors.size(), 3u) << "the avatar address stands for nothing, the rest fail";
  EXPECT_FALSE(SpriteLoader::IsSpriteLoaded("avatar3"));
}

TEST_F(ProfilesTest, AProfileShowsTheCollectionMostStarsFirstWithItsSlots) {
  net::InfoProfileWS profile;
  // Six entries give five cells, as id 99 is dropped. Entry 3 has team 1 and turn 2, entry 4 has
  // no star of its own, and entry 5 has a turn of 7, beyond the slots.
  profile.Dragons = {Owned(0, 2), Owned(3, 5, 1, 2), Owned(4, 0), Owned(7, 2), Owned(99, 9), Owned(5, 1, 0, 7)};
  profile.Pets = {Owned(1, 3), Owned(2, 1), Owned(10, 4)};
  profile.RuneStone = {Owned(0, 1), Owned(9, 2)};
  OpenPopupProfileUserWS(profile, "Marisol", nullptr);
  game->UntilScreen("PopupProfileUserWS", 3);
  EXPECT_TRUE(game->Shows("Marisol"));
  EXPECT_TRUE(game->Shows("5/13")) << "the dragon of a kind this game lacks is left out";
  EXPECT_TRUE(game->Shows("3/11"));
  EXPECT_TRUE(game->Shows("2/10"));
  if (const char* folder = std::getenv("PYRELUNE_JOURNEY_SHOTS"); folder && *folder) {
    game->Wait(3);
    game->Shot(std::filesystem::path(folder) / "profile-of-another.png");
  }

  auto* popup = Lobby().popupTranform1->GetInChildren<PopupProfileUserWS>();
  ASSERT_NE(popup, nullptr);
  // In the order of the holder: most stars first; of equal stars, the later entry first.
  std::vector<int> stars;
  std::vector<std::string> slots;
  // Walks the children of the shared parent rather than listDragon, because the order on screen is
  // that of the nodes.
  for (auto* cell : popup->listDragon.front()->GetNode()->Parent()->GetAllInChildren<ElementDragonProfileWS>()) {
    stars.push_back(cell->star);
    Node* badge = cell->GetNode()->Find("imgTurn");
    slots.push_back(badge->IsActiveSelf() ? badge->Find("txtSlot")->Get<Text>()->GetText() : "");
  }
  // An entry with 0 stars is shown with its kind's default rank. The value is read from the table
  // and then sorted in, so the expectation holds if the table changes.
  const int firstRank = Unit(TAB_DRAGON::DRAGON, 4).Row().rankDefault;
  std::vector<int> expected{5, 2, 2, firstRank, 1};
  std::ranges::stable_sort(expected, std::greater());
  EXPECT_EQ(stars, expected);
  // Three teams to a turn give 2 * 3 + 1 + 1 = 8. The position found in slots is also the position
  // in stars, as both are filled in the same loop.
  const auto eighth = std::ranges::find(slots, "8");
  ASSERT_NE(eighth, slots.end()) << "team 1 of turn 2 is the eighth slot";
  EXPECT_EQ(stars[eighth - slots.begin()], 5);
  // Three entries have no team and one has turn 7, which makes four cells without a badge.
  EXPECT_EQ(std::ranges::count(slots, ""), 4) << "a turn out of range shows no badge";

  // Opened again for a smaller collection, it reuses its cells and hides the rest.
  profile.Dragons.resize(1);
  OpenPopupProfileUserWS(profile, "Ana", nullptr);
  game->RunFrames(2);
  EXPECT_TRUE(game->Shows("1/13"));
  // The list keeps its five cells after the smaller collection is shown; four of them are only
  // switched off. The popup pointer from the first opening is used here again.
  EXPECT_EQ(popup->listDragon.size(), 5u);
  EXPECT_EQ(std::ranges::count_if(popup->listDragon, [](const auto& cell) { return cell->IsActiveSelf(); }), 1);
}

}  // namespace
}  // namespace pyre
