/*
 * Draws the templates under a resource path into one captioned picture. For each template, Film
 * brings it to life, steps the engine and records a draw list at each asked time; AddCells
 * measures what those lists cover and captures them at one common scale. Arrange then lays the
 * cells of all templates out in rows. The templates are filmed one after another in the same
 * running game, so Film destroys its nodes before it returns.
 */
#include <fmt/format.h>

#include <set>

#include "app/Game.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "engine/platform/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {
namespace {

constexpr Rect kEverywhere{{-40, -40}, {40, 40}};
constexpr Color kLabelBackground = Color::Hex(0x201c52);
constexpr int kLabelHeight = 40;
constexpr int kNarrowestCell = 170;
constexpr int kSheetWidth = 1900;
constexpr int kGap = 4;
// In world units, added on each side of what a template covers.
constexpr float kMargin = 0.12f;

/// The game's own behaviours go by their class names in a template, the engine's by lower-case keys.
void CollectGameClasses(const Data& tree, std::set<std::string>& names) {
  if (tree.IsList()) {
    for (const Data& item : tree.Items()) CollectGameClasses(item, names);
  }
  if (!tree.IsMap()) return;
  for (const auto& [key, value] : tree.Entries()) {
    // Cuts a suffix from the key, so "Name#2" counts as "Name"; a key without '#' is kept whole.
    // Keys of every depth go in, whether or not they name a class, and those that match no
    // behaviour have no effect.
    names.insert(key.substr(0, key.find('#')));
    CollectGameClasses(value, names);
  }
}

void SwitchOffGameLogic(Node& root, const Template& source) {
  std::set<std::string> names;
  CollectGameClasses(source.Description(), names);
  for (Behaviour* behaviour : root.GetAllInChildren<Behaviour>(true)) {
    // A class in a namespace of its boss's goes by its own name.
    const std::string name = TypeName(typeid(*behaviour));
    const auto scope = name.rfind("::");
    if (names.contains(scope == std::string::npos ? name : name.substr(scope + 2))) behaviour->SetEnabled(false);
  }
}

/// The part of the world that anything in the lists covers.
Rect Covered(const std::vector<DrawList>& lists) {
  std::optional<Rect> covered;
  for (const DrawList& list : lists) {
    for (const DrawList::Batch& batch : list.Batches()) {
      // Starting from a real vertex keeps the origin out of the bounds. front() needs a batch to
      // have at least one index.
      const Vec2 first = list.Vertices()[batch.indices.front()].position;
      Rect bounds{first, first};
      for (const std::uint32_t index : batch.indices) {
        bounds = bounds.Union(Rect::Around(list.Vertices()[index].position, {}));
      }
      // What the clip hides must not make the cell larger.
      const Rect drawn = bounds.Intersection(batch.clip);
      // For the first batch value_or gives `drawn` itself, so the union starts there and not at an
      // empty rectangle.
      covered = covered.value_or(drawn).Union(drawn);
    }
  }
  return covered.value_or(Rect{});
}

Picture Label(const std::string& words, int width) {
  DrawList list;
  // The view is as large in units as the picture is in pixels, so text sizes here are pixels.
  list.view = {{0, 0}, {width, kLabelHeight}};
  Painter painter(list);
  TextLayout layout;
  layout.Set(words, {.size = 14, .minSize = 9, .wrap = true, .markup = false}, list.view.Size());
  layout.Draw(painter, list.view, {}, {.bottomColor = {}, .outline = 0, .drop = 0}, {});
  return Service<Display>().Capture(list, width, kLabelHeight, kLabelBackground);
}

/// The cells in rows, left to right.
Picture Arrange(const std::vector<Picture>& cells) {
  std::vector<glm::ivec2> corners;
  glm::ivec2 pen{};
  glm::ivec2 size{};
  for (const Picture& cell : cells) {
    // Starts a new row when the cell would pass the sheet's edge. With cells 820 wide, the second
    // starts at 824 and ends at 1644; the third would end at 2468, past 1900, so it wraps. The
    // test for pen.x > 0 lets a cell wider than the sheet stay at the start of its row.
    if (pen.x > 0 && pen.x + cell.width > kSheetWidth) pen = {0, size.y + kGap};
    corners.push_back(pen);
    // `size` covers all cells so far, so its height is the bottom of the tallest one and the next
    // row starts clear of it.
    size = glm::max(size, pen + glm::ivec2(cell.width, cell.height));
    pen.x += cell.width + kGap;
  }
  // An empty draw list gives a plain sheet. Its size is known only after all cells have a corner,
  // hence the second pass for pasting.
  Picture sheet = Service<Display>().Capture({}, size.x, size.y, kLabelBackground);
  for (std::size_t index = 0; index < cells.size(); ++index) {
    sheet.Paste(cells[index], corners[index].x, corners[index].y);
  }
  return sheet;
}

class SheetCommand final : public Command {
 public:
  // The parameters point into this object's fields, which parsing fills in, so the object must
  // stay where it is until Run has read them.
  std::vector<Parameter> Parameters() override {
    return {{"PREFIX", &prefix, "The start of the templates' resource paths"},
            {"OUT", &file, "The PNG file to write"},
            {"--time", &times, "Seconds to run first; several (0.1,0.2,0.4) give a picture each"},
            {"--cell", &longestSide, "The longest side of a picture, in pixels"},
            {"--zoom", &zoom, "The size of what fits its cell, against a 720 by 1280 screen"},
            {"--background", &background, "The colour behind the templates"},
            {"--live", &live, "Leave the game's own behaviours switched on"}};
  }

  void Run(const EngineConfig& config) override {
    const Game game(config);
    // Film can only step forward, so the times have to ascend: 0.4,0.1 is shown as 0.1 and then
    // 0.4.
    std::ranges::sort(times);
    std::vector<Picture> cells;
    for (const std::string& path : Template::List(prefix)) {
      Guard(nullptr, [&] { AddCells(Template::Load(path), cells); });
    }
    if (cells.empty()) throw GameError("there is no template to show under '" + prefix + "'");
    Arrange(cells).SavePng(file);
    RequireNoErrors();
  }

 private:
  /// What the template draws at each of the times.
  std::vector<DrawList> Film(const Template& source) const {
    // Created inactive, so that the game's behaviours can be switched off before SetActive starts
    // the template.
    Node* const root = source.InstantiateInactive(MakeCanvasFor(source.Prototype()));
    const bool isScreen = root->Get<Canvas>() || root->Get<UICanvas>();
    // A canvas made to hold the template is the parent and has to go with it. It is held through a
    // Ref and tested again below, since the node may be gone after the steps.
    const Ref<Node> top = root->Parent() ? root->Parent() : root;
    if (!live) SwitchOffGameLogic(*root, source);
    root->SetActive(true);

    std::vector<DrawList> lists;
    int frame = 0;
    for (const float time : times) {
      // `frame` carries over from one time to the next, so a single run of the template serves all
      // pictures. Even time 0 gets one step, so that there is something to record.
      for (; frame < std::max(1, RoundToInt(time / Engine::kFrameSeconds)); ++frame) Engine::Current().Step();
      lists.push_back(Service<Display>().Record(isScreen ? kField : kEverywhere));
    }
    if (top) top->Destroy();
    return lists;
  }

  void AddCells(const Template& source, std::vector<Picture>& cells) const {
    std::vector<DrawList> lists = Film(source);
    // One rectangle for all times gives the template's cells the same scale and centre, so its
    // motion can be compared from cell to cell.
    const Rect covered = Covered(lists);
    const Vec2 extent = covered.Size() + 2 * kMargin;
    // Pixels per world unit: the zoomed screen scale, or less where the longer side would not fit.
    // An extent of 10 by 5 units with 820 pixels allows at most 82, which makes a picture of 820
    // by 410.
    const float scale = std::min(zoom * kPixelsPerUnit, longestSide / std::max(extent.x, extent.y));
    const glm::ivec2 size = glm::max(glm::ivec2(extent * scale), {kNarrowestCell, 1});
    // The caption tells the size at the game's own scale, without margin or zoom.
    const glm::ivec2 onScreen = covered.Size() * kPixelsPerUnit;

    for (std::size_t index = 0; index < lists.size(); ++index) {
      // Worked back from the final pixel size, so a cell widened to kNarrowestCell shows more of
      // the surroundings and does not stretch the template.
      lists[index].view = Rect::Around(covered.Centre(), Vec2(size) / scale);
      const std::string caption =
          fmt::format("{}\n{}x{} px, {} s", source.Path(), onScreen.x, onScreen.y, times[index]);
      Picture& cell = cells.emplace_back(size.x, size.y + kLabelHeight);
      cell.Paste(Label(caption, size.x), 0, 0);
      cell.Paste(Service<Display>().Capture(lists[index], size.x, size.y, Background()), 0, kLabelHeight);
    }
  }

  Color Background() const {
    if (const std::optional<Color> color = Color::Parse(background)) return *color;
    throw GameError("'" + background + "' is not a colour");
  }

  std::string prefix;
  std::string file;
  std::vector<float> times{0.5f};
  int longestSide = 820;
  float zoom = 1;
  std::string background = "2b7fbd";
  bool live = false;
};

PYRE_DEV_COMMAND(SheetCommand, "sheet", "Draw a labelled contact sheet of the templates under a resource path");

}  // namespace
}  // namespace pyre
