/*
 * Steps the game frame by frame and acts on it through posted input, so that every wait is counted
 * in frames and not in real time. Each action posts its event and then runs at least one frame for
 * the game to take it in. Waits are built on Until, which tests a condition between frames and,
 * when patience runs out, throws with a description of the interface. The `started` flag decides
 * whether the next frames boot the game first.
 */
#include "dev/Driver.h"

#include <fmt/format.h>

#include "dev/Command.h"
#include "engine/core/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInspection.h"
#include "engine/ui/UiSystem.h"
#include "foundation/screens/UICanvas.h"

namespace pyre {
namespace {

constexpr int kFramesOfATouch = 3;
constexpr float kControlPatience = 5;
/// A control that moves less than this many pixels a frame is at rest.
constexpr float kRestingSpeed = 2;

// Rounds to the nearest frame, so a span shorter than half a frame becomes none.
int FramesIn(float seconds) { return RoundToInt(seconds / Engine::kFrameSeconds); }

std::vector<UICanvas*> ShownScreens() {
  std::vector<UICanvas*> screens = FindAllInScene<UICanvas>();
  std::erase_if(screens, [](const UICanvas* screen) { return !screen->IsShow(); });
  return screens;
}

std::string Describe(const UiItem& item) {
  // Areas count from the bottom, so the picture's top left corner comes from the least x and the
  // greatest y: on a screen 1280 high, a top edge at 1200 is printed as 80.
  const glm::ivec2 corner = glm::round(FlipToPicture({item.area.min.x, item.area.max.y}));
  const glm::ivec2 size = glm::round(item.area.Size());
  std::string line = fmt::format("{} {} {},{} {}x{}", item.kind, item.node->Name(), corner.x, corner.y, size.x, size.y);
  if (!item.text.empty()) line += " \"" + item.text + '"';
  // Keeps each item on one line of the description, even when its text has several.
  std::ranges::replace(line, '\n', '|');
  if (!item.IsText() && !item.usable) line += " disabled";
  if (!item.IsText() && !item.tapPoint) line += " covered";
  if (item.overflows) line += " OVERFLOWS";
  return line;
}

}  // namespace

Vec2 FlipToPicture(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }

Node* MakeCanvasFor(const Node& prototype) {
  if (!prototype.Get<RectTransform>() || prototype.Get<Canvas>()) return nullptr;
  // Listed before the new canvas exists, so the order copied below is that of a canvas already
  // there.
  const std::vector<Canvas*> canvases = Service<UiSystem>().RootCanvases();
  Node* canvas = Instantiate(Data::Parse("canvas: 0", "the driver"));
  if (!canvases.empty()) canvas->Get<Canvas>()->order = canvases.front()->order;
  return canvas;
}

void Driver::RunFrames(int count) {
  // Boots even when asked for no frames, and only once until Restart clears the flag.
  if (!std::exchange(started, true)) game->Boot();
  for (int frame = 0; frame < count; ++frame) game->engine.Step();
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

void Driver::Until(const std::function<bool()>& done, std::string_view what, float patience) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame, and a patience of zero still gets one test.
  for (int framesLeft = FramesIn(patience); !done(); --framesLeft) {
    if (framesLeft <= 0)
      throw GameError(fmt::format("waited {} s in vain for {}; now:\n{}", patience, what, DescribeUi()));
    RunFrames(1);
  }
}

void Driver::UntilScene(int index, float patience) {
  Until([&] { return Scene() == index; }, fmt::format("scene {}", index), patience);
}

void Driver::UntilScreen(std::string_view name, float patience) {
  Until([&] { return IsOpen(name); }, fmt::format("the screen {}", name), patience);
}

void Driver::Tap(std::string_view name) {
  std::optional<Vec2> point;
  // Needs two looks in a row, a frame apart, that both find the control reachable: a move of 1.5
  // pixels passes, one of 2 does not. If it vanishes or gets covered, the stored point is emptied
  // and the wait starts over. So `point` is set whenever Until returns.
  const auto atRest = [&] {
    const std::optional<UiItem> control = FindReachableControl(name);
    const std::optional<Vec2> before = std::exchange(point, control ? control->tapPoint : std::nullopt);
    return point && before && Distance(*point, *before) < kRestingSpeed;
  };
  Until(atRest, fmt::format("a control '{}' that a finger can reach", name), kControlPatience);
  Tap(*point);
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input& input = Service<Input>();
  input.PostPress(from);
  RunFrames(1);
  // Even a drag of no length holds for three frames, so a tap takes five with its press and
  // release. The last step's fraction is 1, which brings the finger exactly to `to` before it
  // lifts.
  const int frames = std::max(FramesIn(seconds), kFramesOfATouch);
  for (int frame = 1; frame <= frames; ++frame) {
    input.PostMove(Lerp(from, to, static_cast<float>(frame) / frames));
    RunFrames(1);
  }
  input.PostRelease(to);
  RunFrames(1);
}

void Driver::Back() {
  Service<Input>().PostBack();
  RunFrames(1);
}

void Driver::Type(std::string_view text) {
  Service<Input>().PostText(text);
  RunFrames(1);
}

void Driver::Suspend(double seconds) {
  SceneTree& tree = Service<SceneTree>();
  tree.NotifyFocus(false);
  tree.NotifyPause(true);
  // The clock jumps while the game is paused and no frame runs in between, so the time away
  // appears all at once on return.
  Clock::Advance(TimeSpan::FromSeconds(seconds));
  tree.NotifyFocus(true);
  tree.NotifyPause(false);
  RunFrames(1);
}

void Driver::Restart() {
  // The old engine holds the error list and is destroyed below, so it must be asked first. The
  // configuration is a copy for the same reason; it carries the current time on into the new run
  // and moves the seed by one.
  RequireNoErrors();
  EngineConfig config = game->engine.Config();
  config.now = Clock::Now().ToString();
  ++config.seed;
  game.emplace(config);
  started = false;
}

Node* Driver::Open(const std::string& templatePath) {
  // Set before any frame runs, or RunFrames would boot the game over the opened template.
  started = true;
  const Template source = Template::Load(templatePath);
  const Ref<Node> root = source.Instantiate(MakeCanvasFor(source.Prototype()));
  if (UICanvas* screen = root->Get<UICanvas>()) {
    screen->Show(true, false);
  } else {
    root->SetActive(true);
  }
  RunFrames(1);
  return root;
}

void Driver::LoadScene(int index) {
  started = true;
  Service<Scenes>().Load(index);
  RunFrames(1);
}

int Driver::Scene() const { return Service<Scenes>().Current(); }

std::vector<std::string> Driver::OpenScreens() const {
  std::vector<std::string> names;
  for (const UICanvas* screen : ShownScreens()) names.push_back(TypeName(typeid(*screen)));
  return names;
}

bool Driver::IsOpen(std::string_view name) const {
  return std::ranges::any_of(ShownScreens(), [&](const UICanvas* screen) {
    return TypeName(typeid(*screen)) == name || screen->GetNode()->Name() == name;
  });
}

bool Driver::Shows(std::string_view words) const {
  return std::ranges::any_of(InspectUi(),
                             [&](const UiItem& item) { return item.text.find(words) != std::string::npos; });
}

std::string Driver::DescribeUi() const {
  std::string text = fmt::format("scene {}\nscreens: {}\n", Scene(), fmt::join(OpenScreens(), " "));
  for (const UiItem& item : InspectUi()) text += Describe(item) + '\n';
  return text;
}

void Driver::Shot(const std::filesystem::path& file) { Service<Display>().Screenshot().SavePng(file); }

}  // namespace pyre
