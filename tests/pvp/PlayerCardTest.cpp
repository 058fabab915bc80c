#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyTest.h"
#include "pvp/cards/PVPCard.h"

// The player cards of the matching screen, filled from a seat.
namespace pyre {
namespace {

class PlayerCardTest : public LobbyTest {
 protected:
  PlayerCardTest() { EnterLobby(); }

  PVPCard& Card(bool isOpponent) {
    auto* card = Template::Load("Pvp/cards/player").Instantiate<PVPCard>(Lobby().popupTranform1.Get());
    card->isOpponent = isOpponent;
    return *card;
  }

  static PlayerInfo Seat(const std::string& name, int rating, std::vector<InfoSlotDragon> team) {
    PlayerInfo seat(1);
    seat.name = name;
    seat.pvpPoint = rating;
    seat.countryCode = "other";
    seat.infoSlotsDragon = InfoSlotsDragon{std::move(team)};
    return seat;
  }

  static int Models(const PVPCard& card) {
    int shown = 0;
    for (const auto& child : card.playerInfo.gContainerDragon->Children()) shown += child->IsActive();
    return shown;
  }
};

TEST_F(PlayerCardTest, ACardShowsTheSeatsTeamAndOnlyItsLatestDragon) {
  PVPCard& card = Card(false);
  card.ShowNoEffect(Seat("Ember", 1520, {{0, TypeDragon::Dragon03, 3, 4}, {2, TypeDragon::Dragon01, 1, 1}}));
  game->RunFrames(2);
  EXPECT_EQ(card.playerInfo.name->GetText(), "Ember");
  EXPECT_EQ(card.playerInfo.txtElo->GetText(), "1,520");
  EXPECT_EQ(Models(card), 1);

  // Each cell shows its own slot: a three-star dragon at level 4 is 24 of 30, a one-star at level 1 is 1 of 10, and a
  // slot the team leaves empty shows only its mark.
  const auto& cells = card.playerInfo.listElementInfoDragonPvp;
  ASSERT_EQ(cells.size(), 4u);
  const auto level = [](const ElementInfoDragonPvp& cell) { return cell.GetNode()->Find("label")->Get<Text>(); };
  const auto empty = [](const ElementInfoDragonPvp& cell) { return cell.GetNode()->Find("gNone")->IsActive(); };
  EXPECT_EQ(level(*cells[0])->GetText(), "24/30");
  EXPECT_EQ(level(*cells[2])->GetText(), "1/10");
  EXPECT_FALSE(empty(*cells[0]));
  EXPECT_TRUE(empty(*cells[1]));
  EXPECT_TRUE(empty(*cells[3]));

  // Filled again, it keeps one dragon: the new seat's.
  const Image& avatar = *card.playerInfo.avatar;
  const Sprite* picture = avatar.GetSprite();
  card.Show(Seat("Frost", 980, {{1, TypeDragon::Dragon02, 2, 7}}));
  game->RunFrames(2);
  EXPECT_EQ(Models(card), 1);
  EXPECT_EQ(card.playerInfo.txtElo->GetText(), "980");
  EXPECT_TRUE(empty(*cells[0]));
  EXPECT_EQ(level(*cells[1])->GetText(), "17/20");
  EXPECT_EQ(avatar.GetSprite(), picture);  // no address: the picture stays as it was

  // A name too long for its place ends in an ellipsis rather than running under the rating.
  card.Show(Seat("Maximiliana Wolkenstein-Hohenberg", 980, {}));
  game->RunFrames(1);
  const Text& name = *card.playerInfo.name;
  EXPECT_FALSE(name.Overflows());

  // Hiding the player's own card changes nothing.
  card.Hide();
  EXPECT_TRUE(card.playerInfo.gContainer->IsActive());
}

TEST_F(PlayerCardTest, TheOpponentsCardSearchesUntilTheSeatIsTaken) {
  PVPCard& card = Card(true);
  card.HideNoEffect();
  EXPECT_TRUE(card.playerInfo.gLookingFor->IsActive());
  EXPECT_FALSE(card.playerInfo.gContainer->IsActive());
  card.Show(Seat("Rook", 1000, {{0, TypeDragon::Dragon01, 1, 5}}));
  EXPECT_FALSE(card.playerInfo.gLookingFor->IsActive());
  EXPECT_TRUE(card.playerInfo.gContainer->IsActive());
  // A seat that published no team shows no dragon.
  PlayerInfo bare(1);
  bare.name = "Nobody";
  card.Hide();
  card.Show(bare);
  game->RunFrames(2);
  EXPECT_EQ(Models(card), 0);
}

}  // namespace
}  // namespace pyre
