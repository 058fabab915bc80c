/*
 * Tests the art baker from outside, as a separate process working on SVG files in a scratch
 * folder. A test writes its sources, calls Bake, which runs the program and parses the manifest it
 * leaves, and then reads sprites, pages and puppets through that manifest. The readers see the
 * manifest of the latest Bake, so a value to compare across two bakes must be copied out before
 * the second. Lengths in the sources are SVG units with y pointing down, while the manifest counts
 * screen pixels, two units each, with y pointing up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/Json.h"
#include "engine/render/PageCopies.h"
#include "support/OpaqueCores.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// Runs the real baker on a scratch art folder.
class ArtBakerTest : public testing::Test {
 protected:
  // The shared definitions lie at the root of the art folder, where sources in its subfolders find
  // `paint` without declaring it. A definition in a source itself, or in a defs file of its
  // folder, takes precedence, as the test of changed definitions shows.
  void SetUp() override {
    Write("defs", "", R"svg(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>
                         <filter id="cast-shadow"><feOffset/></filter>)svg");
  }

  // Takes the sources, the baked assets, the cache and the error log together, so each test starts
  // from an empty folder.
  void TearDown() override { fs::remove_all(folder); }

  // The name may hold folders, which are made as needed. The density of 1 gives each SVG unit one
  // texel, so that tests can count texels from the coordinates they wrote.
  void Write(const std::string& name, const std::string& attributes, const std::string& body) {
    const fs::path path = folder / "art" / (name + ".svg");
    fs::create_directories(path.parent_path());
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="1" )" << attributes << ">" << body
                        << "</svg>";
  }

  bool Bake() {
    // The baker is expected beside the test's own binary, wherever the tests are started from. Its
    // full path is needed because the command changes folder before it runs.
    const fs::path baker = fs::canonical("/proc/self/exe").parent_path() / "pyrelune-baker";
    // The cache's relative path lands in the scratch folder, so it lasts from one Bake to the next
    // within a test but is not shared between tests. What the baker prints on stderr goes to
    // `errors`, which the assertions show when a bake fails.
    const std::string command = fmt::format("cd '{}' && PYRELUNE_BAKE_CACHE=cache '{}' bake art assets 2>errors",
                                            folder.string(), baker.string());
    const bool succeeded = std::system(command.c_str()) == 0;
    // Read after a failed bake too, when the file may be absent or left from an earlier one; check
    // the result before using the manifest.
    manifest = Json::Parse(Read("assets/art.json"));
    return succeeded;
  }

  // A file that can't be opened yields an empty string, not an error.
  std::string Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(folder / name).rdbuf();
    return text.str();
  }

  std::vector<float> Numbers(const std::string& sprite, const std::string& field) const {
    return manifest["sprites"][sprite][field].AsFloats().value();
  }

  std::string PageOf(const std::string& sprite) const {
    // The fallback of -1 turns into an index that at() refuses, so a sprite missing from the
    // manifest throws here instead of passing for one on page 0.
    return "assets/" + manifest["pages"].Items().at(manifest["sprites"][sprite]["page"].AsInt(-1))["file"].AsString();
  }

  /// RGBA, counted from the sprite's top left corner on its page.
  std::vector<int> Pixel(const std::string& sprite, int x, int y) const {
    png_image page{};
    // libpng's simplified reader refuses an image whose version isn't set before the read begins.
    page.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&page, (folder / PageOf(sprite)).c_str());
    // Set between the two calls: the first fills in the file's own format, and the second converts
    // to whatever stands here. That gives four bytes a pixel however the PNG is stored, which the
    // size and the index below rely on.
    page.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(page));
    png_image_finish_read(&page, nullptr, bytes.data(), 0, nullptr);
    const std::vector<int> rect = manifest["sprites"][sprite]["rect"].AsInts().value();
    // The row stride of 0 above means rows without padding. With the sprite at (10, 20) on a page
    // 64 wide, its pixel (1, 5) starts at byte 4 * (25 * 64 + 11) = 6444.
    const std::size_t first = 4 * ((rect[1] + y) * page.width + rect[0] + x);
    return {bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3)};
  }

  // Each core is a flat list of x, y, x, y and so on, in shares of the picture from its lower
  // left. A sprite without cores has no such field, and gives an empty list.
  std::vector<std::vector<Vec2>> Cores(const std::string& sprite) const {
    std::vector<std::vector<Vec2>> cores;
    for (const Json& core : manifest["sprites"][sprite]["cores"].Items()) {
      const std::vector<float> numbers = core.AsFloats().value();
      std::vector<Vec2>& corners = cores.emplace_back();
      // Comparing at + 1 with the size keeps the loop from reading past the end if the count is
      // odd.
      for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) corners.push_back({numbers[at], numbers[at + 1]});
    }
    return cores;
  }

  /// The sprite's cores as the game reads its page, with its smaller copies.
  CoreReading ReadCoresOf(const std::string& sprite) const {
    const Json& page = manifest["pages"].Items().at(manifest["sprites"][sprite]["page"].AsInt(-1));
    const glm::ivec2 pageSize(page["width"].AsInt(), page["height"].AsInt());
    const Picture texture = pageCopies::Load(folder / PageOf(sprite), pageSize, true);
    // The manifest's rect is x, y, width and height, counted from the page's top left, so its
    // halves become the corner and the size.
    const std::vector<int> rect = manifest["sprites"][sprite]["rect"].AsInts().value();
    return ReadCores(texture, pageSize, {rect[0], rect[1]}, {rect[2], rect[3]}, Cores(sprite));
  }

  // Places the origin, which is the sprite's pivot, in the middle of a square of 40 units.
  static constexpr const char* kFrame = R"(viewBox="-20 -20 40 40")";
  // Lies off centre, from -5 to 11 across and from -11 to -1 down, so that swapped axes or a lost
  // sign change the expected bounds.
  static constexpr const char* kBlock = R"svg(<rect x="-5" y="-11" width="16" height="10" fill="url(#paint)"/>)svg";
  // The process id keeps test processes that run side by side out of each other's folders.
  fs::path folder = fs::temp_directory_path() / fmt::format("pyrelune-baker-test-{}", getpid());
  Json manifest;
};

// The same block is baked plain, sliced, as cells and as part of a sheet, to tell which kinds are
// trimmed to their ink and which keep their whole frame.
TEST_F(ArtBakerTest, TrimsSpritesAroundTheirPivotsAndBleedsTheirColour) {
  Write("ui/block", kFrame, kBlock);
  Write("ui/sliced", std::string(kFrame) + R"( data-slice="2 4 6 8")", kBlock);
  Write("ui/cells", std::string(kFrame) + R"( data-kind="cells")", kBlock);
  // The shift by (300, 70) only says where the part lies on its sheet; its bounds count from its
  // own origin and so must equal the plain block's.
  Write("ui/set", R"(data-kind="sheet")",
        fmt::format(R"svg(<g id="one" transform="translate(300 70)">{}</g>)svg", kBlock));
  ASSERT_TRUE(Bake()) << Read("errors");

  // The bounds reach one unit past the ink: left -5 becomes -6 and bottom -1 becomes 0, while
  // right 11 and top -11 become 12 and -12. Halved and with y turned up, that is -3, 0, 6, 6.
  EXPECT_THAT(Numbers("ui/block", "bounds"), ElementsAre(-3, 0, 6, 6));
  EXPECT_THAT(Numbers("ui/block", "frame"), ElementsAre(-10, -10, 10, 10));
  EXPECT_EQ(Numbers("ui/set/one", "bounds"), Numbers("ui/block", "bounds"));
  // A sliced picture's insets count from its frame's edges, so trimming would shift them.
  EXPECT_EQ(Numbers("ui/sliced", "bounds"), Numbers("ui/sliced", "frame"));
  EXPECT_EQ(Numbers("ui/cells", "bounds"), Numbers("ui/cells", "frame"));
  EXPECT_EQ(PageOf("ui/cells"), PageOf("ui/block"));
  EXPECT_THAT(Numbers("ui/sliced", "slice"), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Pixel("ui/block", 1, 5), ElementsAre(255, 0, 0, 255));
  // The first column is the clear margin. It must still carry the block's red, since filtering at
  // the edge mixes its colour in.
  EXPECT_THAT(Pixel("ui/block", 0, 5), ElementsAre(255, 0, 0, 0));
}

// The white picture should get a grid of alpha values that the game can interpolate; the red one,
// equally smooth, should get none.
TEST_F(ArtBakerTest, DescribesTheAlphaOfASmoothWhitePictureAtTheLinesWhereItBends) {
  // White that grows opaque from the left edge to the middle, and stays so; and red.
  const std::string soft = R"svg(<defs><linearGradient id="soft"><stop stop-color="#fff" stop-opacity=".2"/>
    <stop offset=".5" stop-color="#fff"/></linearGradient></defs>)svg";
  Write("ui/soft", kFrame, soft + R"svg(<rect x="-20" y="-20" width="40" height="40" fill="url(#soft)"/>)svg");
  Write("ui/red", kFrame, R"svg(<rect x="-20" y="-20" width="40" height="40" fill="url(#paint)" opacity=".5"/>)svg");
  ASSERT_TRUE(Bake()) << Read("errors");

  const Json& grid = manifest["sprites"]["ui/soft"]["alphaGrid"];
  // Its lines run down its edges, and down its middle where it bends.
  const std::vector<float> columns = grid["columns"].AsFloats().value();
  // Lines run through pixel centres, so the outermost ones miss 0 and 1 by half a pixel: in a
  // picture 40 pixels wide the first lies at 0.5 / 40 = 0.0125. The tolerance covers this.
  EXPECT_THAT(grid["rows"].AsFloats().value(), Pointwise(FloatNear(0.04f), {0.0f, 1.0f}));
  EXPECT_NEAR(columns.front(), 0, 0.04f);
  EXPECT_NEAR(columns.back(), 1, 0.04f);
  EXPECT_THAT(columns, testing::Contains(FloatNear(0.5f, 0.04f)));
  // Three lines describe this gradient; one more is let pass, but not a line for every few pixels.
  EXPECT_LE(columns.size(), 4);
  const std::vector<float> alpha = grid["alpha"].AsFloats().value();
  // The values go row by row from the lowest, left to right, so the first is the lower left corner
  // and the one at columns.size() - 1 the lower right.
  ASSERT_EQ(alpha.size(), 2 * columns.size());
  EXPECT_NEAR(alpha.front(), 0.2f, 0.04f);
  EXPECT_NEAR(alpha[columns.size() - 1], 1, 0.04f);
  EXPECT_TRUE(manifest["sprites"]["ui/red"]["alphaGrid"].IsNull());
}

TEST_F(ArtBakerTest, OutlinesTheInkOfAPictureWithWideClearCornersInAFewCorners) {
  Write("ui/diamond", kFrame, R"svg(<path d="M0 -20 L20 0 L0 20 L-20 0Z" fill="url(#paint)"/>)svg");
  // Half transparent so that it isn't left without a hull merely for being opaque: it must go
  // without because its ink fills its corners.
  Write("ui/square", kFrame, R"svg(<rect x="-20" y="-20" width="40" height="40" fill="url(#paint)" opacity=".5"/>)svg");
  ASSERT_TRUE(Bake()) << Read("errors");

  const std::vector<float> hull = Numbers("ui/diamond", "hull");
  ASSERT_EQ(hull.size() % 2, 0);
  EXPECT_THAT(hull.size() / 2, testing::AllOf(testing::Ge(4), testing::Le(8)));
  // Sums the cross products of neighbouring corners, which gives twice the enclosed area, signed
  // by the direction in which they turn; hence the abs and the halving below.
  double twiceArea = 0;
  for (std::size_t corner = 0; corner < hull.size(); corner += 2) {
    const std::size_t next = (corner + 2) % hull.size();
    twiceArea += hull[corner] * hull[next + 1] - hull[next] * hull[corner + 1];
    EXPECT_THAT(hull[corner], testing::AllOf(testing::Ge(0), testing::Le(1)));
    EXPECT_THAT(hull[corner + 1], testing::AllOf(testing::Ge(0), testing::Le(1)));
  }
  // The diamond fills half of its square; the shape round it, with a margin for filtering, not much more.
  EXPECT_THAT(std::abs(twiceArea) / 2, testing::AllOf(testing::Ge(0.5), testing::Le(0.75)));
  EXPECT_TRUE(manifest["sprites"]["ui/square"]["hull"].IsNull());
  EXPECT_TRUE(manifest["sprites"]["ui/diamond"]["hole"].IsNull());
}

// A hole is sixteen corners, so 32 numbers, in shares of the picture.
TEST_F(ArtBakerTest, FindsTheClearMiddleOfARing) {
  Write("ui/ring", R"(viewBox="-60 -60 120 120")",
        R"svg(<circle r="55" fill="none" stroke="url(#paint)" stroke-width="4"/>)svg");
  // A shock wave's front, soft inwards, with a clear middle of a fifth of its square: worth sparing once drawn large.
  Write("fx/wave", R"(viewBox="-60 -60 120 120")",
        R"svg(<radialGradient id="front"><stop offset=".55" stop-color="#fff" stop-opacity="0"/>
              <stop offset=".9" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
              <circle r="60" fill="url(#front)"/>)svg");
  ASSERT_TRUE(Bake()) << Read("errors");
  EXPECT_EQ(Numbers("fx/wave", "hole").size(), 32);

  // Sixteen corners about the middle, each short of the ring's inner edge, 26.5 pixels out, by a few pixels.
  const std::vector<float> hole = Numbers("ui/ring", "hole");
  ASSERT_EQ(hole.size(), 32);
  const std::vector<float> bounds = Numbers("ui/ring", "bounds");
  // Turns shares back into screen pixels. One factor serves both axes because the ring's bounds
  // are square, and 0.5 is its centre. The inner edge is at 55 - 2 = 53 units, or 26.5 pixels.
  const float across = bounds[2] - bounds[0];
  for (std::size_t corner = 0; corner < hole.size(); corner += 2) {
    const float reach = std::hypot(hole[corner] - 0.5f, hole[corner + 1] - 0.5f) * across;
    EXPECT_THAT(reach, testing::AllOf(testing::Gt(20), testing::Lt(26.5f))) << corner / 2;
  }
}

// Softness is the factor by which a picture may be shrunk and magnified again without a visible
// loss, and its finest detail decides it. Laid over the same glow, a blurred rim lowers it from 4
// to 2, and a crisp rim or a grain lowers it to 1.
TEST_F(ArtBakerTest, TellsHowMuchSmallerEachPictureMayBeDrawnAndMagnifiedBack) {
  // A white glow that fades to nothing over 60 pixels, with no point at its middle.
  const std::string glow = R"svg(<radialGradient id="glow"><stop stop-color="#fff" stop-opacity=".7"/>
    <stop offset=".2" stop-color="#fff" stop-opacity=".65"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient><circle r="60" fill="url(#glow)"/>)svg";
  // Black to white across the picture, which a repeating texture follows at once with black again.
  const std::string across = R"svg(<linearGradient id="across"><stop/><stop offset="1" stop-color="#fff"/>
    </linearGradient><rect x="-32" y="-32" width="64" height="64" fill="url(#across)"/>)svg";
  const struct {
    const char* name;
    std::string attributes;
    std::string body;
    int softness;
  } cases[] = {
      {"hard-edged", kFrame, kBlock, 1},
      {"wide-glow", R"(viewBox="-64 -64 128 128")", glow, 4},
      {"glow-with-a-soft-rim", R"(viewBox="-64 -64 128 128")",
       glow + R"svg(<circle r="50" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="6" filter="url(#blur)"/>
                    <filter id="blur"><feGaussianBlur stdDeviation="1.5"/></filter>)svg",
       2},
      {"glow-with-a-crisp-rim", R"(viewBox="-64 -64 128 128")",
       glow + R"svg(<circle r="50" fill="none" stroke="#fff" stroke-width="2"/>)svg", 1},
      {"glow-with-grain", R"(viewBox="-64 -64 128 128")",
       glow + R"svg(<pattern id="grain" width="4" height="4" patternUnits="userSpaceOnUse">
                      <rect width="2" height="2" fill="#000" opacity=".2"/></pattern>
                    <circle r="40" fill="url(#grain)"/>)svg",
       1},
      {"ramp", R"(viewBox="-32 -32 64 64")", across, 4},
      {"repeating-ramp", R"(viewBox="-32 -32 64 64" data-kind="tile")", across, 1},
  };
  for (const auto& each : cases) Write(std::string("fx/") + each.name, each.attributes, each.body);
  ASSERT_TRUE(Bake()) << Read("errors");
  for (const auto& each : cases) {
    // The baker leaves the field out when it would be 1, so a missing one has to read as 1.
    EXPECT_EQ(manifest["sprites"][std::string("fx/") + each.name]["softness"].AsInt(1), each.softness) << each.name;
  }
}

// Positions and turns are stored relative to the parent piece, so a mirrored parent also flips the
// axes in which its children are placed.
TEST_F(ArtBakerTest, PlacesPiecesInTheSpaceOfAMirroredParent) {
  Write("foes/bat", R"(data-kind="puppet")",
        fmt::format(R"svg(
      <g id="wing" transform="translate(20 -10) rotate(90)">{0}</g>
      <use id="twin" href="#wing" transform="scale(-1 1)"/>
      <g id="muzzle" data-parent="twin" data-hidden="true" transform="translate(-20 30)"/>)svg",
                    kBlock));
  ASSERT_TRUE(Bake()) << Read("errors");

  const Json::Array& pieces = manifest["puppets"]["foes/bat"]["pieces"].Items();
  ASSERT_EQ(pieces.size(), 3u);
  // SVG turns clockwise for positive angles with y down; with y up the sign flips.
  EXPECT_EQ(pieces[0]["rotation"].AsFloat(), -90);
  EXPECT_EQ(pieces[1]["rotation"].AsFloat(), 90);
  EXPECT_EQ(pieces[1]["sprite"].AsString(), "foes/bat/wing");
  EXPECT_TRUE(pieces[1]["mirrored"].AsBool());
  // The mirror takes the wing's (20, -10) to (-20, -10), which is (-10, 5) in screen pixels with y
  // up.
  EXPECT_THAT(*pieces[1]["position"].AsFloats(), ElementsAre(-10, 5));
  // Undoing the twin's pose step by step takes the muzzle's (-20, 30) to (20, 30) by the mirror,
  // to (0, 40) by the shift and to (40, 0) by the quarter turn, which is 20 screen pixels along
  // the parent's x axis.
  EXPECT_THAT(*pieces[2]["position"].AsFloats(), Pointwise(FloatNear(0.01f), {20, 0}));
  EXPECT_EQ(pieces[2]["sprite"].AsString("?"), "");
  EXPECT_TRUE(pieces[2]["hidden"].AsBool());
  // The wing's own placement and turn belong to its pose, not its picture, so its bounds are those
  // of the bare block.
  EXPECT_THAT(Numbers("foes/bat/wing", "bounds"), ElementsAre(-3, 0, 6, 6));
  EXPECT_TRUE(manifest["sprites"].Has("foes/bat/shadow"));
}

TEST_F(ArtBakerTest, SharesAtlasesAmongWhatABattleDrawsByTurns) {
  // The last name starts with the letters of `hud` but is another folder, so it must not be drawn
  // into the icons' atlas.
  for (const char* name : {"effects/ring", "shots/skills/chip", "icons/coin", "hud/mark", "hudson/sign"}) {
    Write(name, kFrame, kBlock);
  }
  ASSERT_TRUE(Bake()) << Read("errors");
  EXPECT_EQ(PageOf("shots/skills/chip"), PageOf("effects/ring"));
  EXPECT_EQ(PageOf("hud/mark"), PageOf("icons/coin"));
  EXPECT_NE(PageOf("hudson/sign"), PageOf("icons/coin"));
}

// A page's file name contains the key of its atlas, so an unchanged name shows that the atlas was
// not baked anew.
TEST_F(ArtBakerTest, AChangedDefinitionRebakesOnlyWhatUsesIt) {
  Write("base/block", kFrame, kBlock);
  Write("recolour/block", R"(data-base="../base/block.svg")",
        R"(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>)");
  ASSERT_TRUE(Bake()) << Read("errors");
  // Copied now because the next Bake replaces the manifest that PageOf looks in.
  const std::string basePage = PageOf("base/block");
  const std::string recolourPage = PageOf("recolour/block");

  // Overrides the root's `paint` for the base folder. The recolour draws the base's block but
  // brings its own `paint`, so its picture doesn't change.
  Write("base/defs", "", R"(<linearGradient id="paint"><stop stop-color="lime"/></linearGradient>)");
  ASSERT_TRUE(Bake()) << Read("errors");
  EXPECT_THAT(Pixel("base/block", 5, 5), ElementsAre(0, 255, 0, 255));
  EXPECT_THAT(Pixel("recolour/block", 5, 5), ElementsAre(0, 0, 255, 255));
  EXPECT_EQ(PageOf("recolour/block"), recolourPage);
  // The changed key gave the page a new name, and installing it must also clear away the old file.
  EXPECT_FALSE(fs::exists(folder / basePage));
}

// One run has to report all four faults, not stop at the first.
TEST_F(ArtBakerTest, NamesEveryBadSource) {
  Write("a/dangling", kFrame, R"svg(<circle r="4" fill="url(#lost)"/>)svg");
  Write("a/unclosed", kFrame, "\n<g>");
  Write("a/orphan", R"(data-kind="puppet")", R"(<g id="arm" data-parent="body"/>)");
  Write("a/loop", R"(data-base="loop.svg")", "");
  EXPECT_FALSE(Bake());
  for (const char* message : {"dangling.svg: refers to #lost", "unclosed.svg: line 2", "orphan.svg: the parent 'body'",
                              "loop.svg: data-base leads in a circle"}) {
    EXPECT_THAT(Read("errors"), HasSubstr(message));
  }
}

// Bakes shapes that should get cores and shapes that shouldn't, then samples each page as the game
// would read it. Cores must hold no texel that is less than opaque, yet cover enough of the opaque
// pixels to be worth having.
TEST_F(ArtBakerTest, FindsTheOpaqueCoresOfAPictureAsItsPageIsReadInEveryCopy) {
  const std::string wide = R"(viewBox="-64 -64 128 128")";
  const struct {
    const char* name;
    std::string attributes;
    std::string body;
    std::size_t fewestCores;
    std::size_t mostCores;
    /// Of the pixels that read opaque in every copy.
    double leastCovered;
  } cases[] = {
      {"shapes/disc", wide, R"svg(<circle r="60" fill="url(#paint)"/>)svg", 1, 1, 0.85},
      // A body that narrows to a tip, with two thin tongues beside it that no core pays for.
      {"shapes/flame", wide,
       R"svg(<path d="M0 -60 Q30 -20 38 20 A38 38 0 0 1 -38 20 Q-30 -20 0 -60Z" fill="url(#paint)"/>
             <path d="M-44 -30 L-40 10 L-48 10Z M44 -30 L48 10 L40 10Z" fill="url(#paint)"/>)svg",
       1, 2, 0.75},
      // Its clear middle is no core's; a band 20 wide round it spares little to each.
      {"shapes/ring", wide, R"svg(<circle r="50" fill="none" stroke="url(#paint)" stroke-width="20"/>)svg", 0, 4, 0},
      {"shapes/glow", wide,
       R"svg(<radialGradient id="glow"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
             </radialGradient><circle r="60" fill="url(#glow)"/>)svg",
       0, 0, 0},
      {"shapes/frame", wide,
       R"svg(<path d="M-55 -55 H55 V55 H-55Z M-25 -25 V25 H25 V-25Z" fill="url(#paint)" fill-rule="evenodd"/>)svg", 2,
       4, 0.6},
      {"shapes/small", wide, R"svg(<circle r="12" fill="url(#paint)"/>)svg", 0, 0, 0},
      // Alone on its page, where the edges of the page and of its copies lie a pixel or two past its own.
      {"alone/square", wide, R"svg(<rect x="-51" y="-31" width="101" height="61" fill="url(#paint)"/>)svg", 1, 1, 0.97},
  };
  for (const auto& each : cases) Write(each.name, each.attributes, each.body);
  ASSERT_TRUE(Bake()) << Read("errors");

  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<std::vector<Vec2>> cores = Cores(each.name);
    EXPECT_THAT(cores.size(), testing::AllOf(testing::Ge(each.fewestCores), testing::Le(each.mostCores)));
    for (const std::vector<Vec2>& core : cores) {
      EXPECT_THAT(core.size(), testing::AllOf(testing::Ge(3), testing::Le(8)));
      // The signed area by neighbouring corners, doubled. With y up, a negative sum means that the
      // corners run clockwise.
      double twiceArea = 0;
      for (std::size_t corner = 0; corner < core.size(); ++corner) {
        const Vec2 a = core[corner];
        const Vec2 b = core[(corner + 1) % core.size()];
        twiceArea += a.x * b.y - b.x * a.y;
      }
      // As a hull's corners turn.
      EXPECT_LT(twiceArea, 0);
    }
    const CoreReading reading = ReadCoresOf(each.name);
    EXPECT_FALSE(reading.leak) << "at " << reading.leak.value_or(Vec2()).x << ", " << reading.leak.value_or(Vec2()).y
                               << " in copy " << reading.leakCopy;
    // Pictures that may have no core are left out, which also avoids dividing by zero where no
    // pixel reads opaque, as can happen in the glow.
    if (each.leastCovered > 0) {
      EXPECT_GE(double(reading.coveredPixels) / reading.opaquePixels, each.leastCovered)
          << reading.coveredPixels << " of " << reading.opaquePixels;
    }
  }
  // The ring's cores lie in its band, 40 to 60 pixels out.
  const std::vector<float> bounds = Numbers("shapes/ring", "bounds");
  for (const std::vector<Vec2>& core : Cores("shapes/ring")) {
    for (const Vec2 corner : core) {
      // The bounds are in screen pixels, so the factor of 2 brings the distance back to units, in
      // which the band of radius 50 and width 20 runs from 40 to 60.
      const float reach = std::hypot(corner.x - 0.5f, corner.y - 0.5f) * 2 * (bounds[2] - bounds[0]);
      EXPECT_THAT(reach, testing::AllOf(testing::Gt(40), testing::Lt(60)));
    }
  }
}

}  // namespace
}  // namespace pyre
