#include "engine/render/text/Font.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace pyre {
namespace {

constexpr const char* kMainFace = "Mplus1-Black.otf";
constexpr const char* kFallbackFace = "NotoSans-Bold.ttf";

constexpr int kTexelsPerEm = 64;
constexpr int kReachTexels = static_cast<int>(Font::kReach * kTexelsPerEm);
/// Glyphs are measured this much finer than they are stored.
constexpr int kOversampling = 4;
constexpr float kFar = 1e9f;

/// Replaces each value of a row or column by the least of (another value + the squared distance to it).
class DistanceSweep {
 public:
  void Run(float* values, int count, int stride) {
    source.resize(count);
    apexes.resize(count);
    borders.resize(count);
    for (int at = 0; at < count; ++at) source[at] = values[at * stride];
    // The parabolas that lie lowest somewhere, from `apexes[0]` to `apexes[last]`, each from its border on.
    std::size_t last = 0;
    apexes[0] = 0;
    borders[0] = -kFar;
    // A value that is far is never the least while any other is near, and leaves the others' borders as they were.
    for (int at = 1; at < count; ++at) {
      if (source[at] < kFar) last = AddParabola(at, last);
    }

    std::size_t lowest = 0;
    for (int at = 0; at < count; ++at) {
      while (lowest < last && borders[lowest + 1] < at) ++lowest;
      const int gap = at - apexes[lowest];
      values[at * stride] = source[apexes[lowest]] + gap * gap;
    }
  }

 private:
  /// Drops the parabolas that the one at `apex` lies under from where they begin, and returns the index of its own.
  std::size_t AddParabola(int apex, std::size_t last) {
    const auto crossing = [&](int other) {
      return (source[apex] - source[other] + apex * apex - other * other) / (2.0f * (apex - other));
    };
    float border = crossing(apexes[last]);
    while (last > 0 && border <= borders[last]) border = crossing(apexes[--last]);
    apexes[++last] = apex;
    borders[last] = border;
    return last;
  }

  std::vector<float> source;
  std::vector<int> apexes;
  std::vector<float> borders;
};

/// Replaces each value of a column or row, 0 where it is marked and `kFar` elsewhere, by the squared distance to the
/// nearest marked one, or leaves `kFar` where none is: what `DistanceSweep` makes of such values, in two scans.
void NearestMarked(float* values, int count, int stride) {
  int marked = -1;
  for (int at = 0; at < count; ++at) {
    float& value = values[at * stride];
    if (value == 0) {
      marked = at;
    } else if (marked >= 0) {
      value = static_cast<float>((at - marked) * (at - marked));
    }
  }
  marked = -1;
  for (int at = count - 1; at >= 0; --at) {
    float& value = values[at * stride];
    if (value == 0) {
      marked = at;
    } else if (marked >= 0) {
      value = std::min(value, static_cast<float>((marked - at) * (marked - at)));
    }
  }
}

/// For each pixel of a grid, 0 where it is marked and `kFar` elsewhere, the squared distance to the nearest marked one.
void SquaredDistances(std::vector<float>& grid, glm::ivec2 size) {
  for (int x = 0; x < size.x; ++x) NearestMarked(&grid[x], size.y, size.x);
  DistanceSweep sweep;
  for (int y = 0; y < size.y; ++y) sweep.Run(&grid[y * size.x], size.x, 1);
}

/// Writes the distance field of an oversampled glyph into `texels`, row by row.
void WriteField(const FT_Bitmap& bitmap, glm::ivec2 texels, std::uint8_t* target) {
  const glm::ivec2 fine = texels * kOversampling;
  const int margin = kReachTexels * kOversampling;
  const auto isInked = [&](int x, int y) { return bitmap.buffer[y * bitmap.pitch + x] >= 128; };
  const glm::ivec2 ink{bitmap.width, bitmap.rows};
  // From each pixel of the grid, which holds the glyph at the margin, to the nearest inked one.
  std::vector<float> outside(fine.x * fine.y, kFar);
  for (int y = 0; y < ink.y; ++y) {
    for (int x = 0; x < ink.x; ++x) {
      if (isInked(x, y)) outside[(y + margin) * fine.x + x + margin] = 0;
    }
  }
  SquaredDistances(outside, fine);
  // From each inked pixel to the nearest blank one, which lies within the glyph's bitmap or just round it.
  const glm::ivec2 ringed = ink + 2;
  std::vector<float> inside(ringed.x * ringed.y, 0);
  for (int y = 0; y < ink.y; ++y) {
    for (int x = 0; x < ink.x; ++x) {
      if (isInked(x, y)) inside[(y + 1) * ringed.x + x + 1] = kFar;
    }
  }
  SquaredDistances(inside, ringed);
  const auto insideAt = [&](int x, int y) {
    const int column = x - margin + 1;
    const int row = y - margin + 1;
    const bool isWithin = column > 0 && column <= ink.x && row > 0 && row <= ink.y;
    return isWithin ? inside[row * ringed.x + column] : 0.0f;
  };

  std::vector<float> sums(texels.x * texels.y);
  for (int y = 0; y < fine.y; ++y) {
    for (int x = 0; x < fine.x; ++x) {
      const float in = insideAt(x, y);
      const float depth = in > 0 ? std::sqrt(in) - 0.5f : 0.5f - std::sqrt(outside[y * fine.x + x]);
      sums[y / kOversampling * texels.x + x / kOversampling] += depth;
    }
  }
  constexpr float kSumToField = 0.5f / (kReachTexels * kOversampling * kOversampling * kOversampling);
  for (int y = 0; y < texels.y; ++y) {
    for (int x = 0; x < texels.x; ++x) {
      const float field = std::clamp(0.5f + sums[y * texels.x + x] * kSumToField, 0.0f, 1.0f);
      target[y * texels.x + x] = static_cast<std::uint8_t>(std::lround(field * 255));
    }
  }
}

/// What a page was made with; a page of another build is refused.
constexpr std::int32_t kPageHeader[] = {1, kTexelsPerEm, kOversampling, kReachTexels, Font::kAtlasSize};

/// A page's fields in turn, as the machine lays them out: the page is made by the build for that build.
class PageReader {
 public:
  explicit PageReader(const std::filesystem::path& file) : file(file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) Refuse("cannot be read; the build makes it");
    bytes.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) Refuse("cannot be read");
  }

  template <class Value>
  Value Take() {
    Value value;
    TakeBytes(reinterpret_cast<char*>(&value), sizeof value);
    return value;
  }

  void TakeBytes(char* target, std::size_t count) {
    if (bytes.size() - at < count) Refuse("is cut short");
    std::copy_n(bytes.data() + at, count, target);
    at += count;
  }

  void ExpectEnd() const {
    if (at != bytes.size()) Refuse("goes on past its end");
  }

  [[noreturn]] void Refuse(const std::string& why) const { throw ContentError(file.string() + ": " + why); }

 private:
  std::filesystem::path file;
  std::vector<char> bytes;
  std::size_t at = 0;
};

class PageWriter {
 public:
  explicit PageWriter(const std::filesystem::path& file) : out(file, std::ios::binary), file(file) {}

  template <class Value>
  void Put(const Value& value) {
    PutBytes(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void PutBytes(const char* source, std::size_t count) { out.write(source, static_cast<std::streamsize>(count)); }

  void Finish() {
    out.close();
    if (!out) throw GameError("cannot write " + file.string());
  }

 private:
  std::ofstream out;
  std::filesystem::path file;
};

}  // namespace

struct Font::Faces {
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  FT_Face main = nullptr;
  FT_Face fallback = nullptr;

  explicit Faces(const std::filesystem::path& folder) {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("cannot start the font library");
    library.reset(started);
    main = Open(folder / kMainFace);
    fallback = Open(folder / kFallbackFace);
  }

  FT_Face Open(const std::filesystem::path& file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) {
      throw std::runtime_error("cannot read the font " + file.string());
    }
    FT_Set_Pixel_Sizes(face, 0, kTexelsPerEm * kOversampling);
    return face;
  }

  /// Null if the glyph is damaged. A letter that neither face has comes out as a box.
  FT_GlyphSlot Load(char32_t code, FT_Int32 flags) const {
    const FT_Face face = FT_Get_Char_Index(main, code) != 0 ? main : fallback;
    return FT_Load_Char(face, code, flags) == 0 ? face->glyph : nullptr;
  }
};

/// Threads that draw glyphs that a text will show, each with faces of its own, as the font library wants.
struct Font::Helpers {
  /// A glyph asked for, and whether a thread has drawn it.
  struct Job {
    bool isDone = false;
    bool failed = false;
    Drawn drawn;
  };

  explicit Helpers(const std::filesystem::path& folder) {
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 3);
    for (int made = 0; made < count; ++made) threads.emplace_back([this, folder] { Work(folder); });
  }

  ~Helpers() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    asked.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Add(char32_t code) {
    {
      const std::lock_guard lock(mutex);
      if (!jobs.try_emplace(code).second) return;
      waiting.push_back(code);
    }
    asked.notify_one();
  }

  /// The glyph once it is drawn: a thread that is at it is waited for, and meanwhile the caller draws with its own
  /// `faces` what no thread has begun. None if no thread began it, or one failed, and then the caller draws it.
  std::optional<Drawn> Take(char32_t code, const Faces& faces) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(code);
    if (found == jobs.end()) return std::nullopt;
    const Job& job = found->second;
    if (const auto queued = std::ranges::find(waiting, code); queued != waiting.end()) {
      waiting.erase(queued);
    } else {
      while (!job.isDone) {
        if (waiting.empty()) {
          done.wait(lock);
        } else {
          DrawNext(lock, [&]() -> const Faces& { return faces; });
        }
      }
    }
    std::optional<Drawn> drawn;
    if (job.isDone && !job.failed) drawn = std::move(found->second.drawn);
    jobs.erase(found);
    return drawn;
  }

  void Work(const std::filesystem::path& folder) {
    std::optional<Faces> faces;
    const auto ownFaces = [&]() -> const Faces& { return faces ? *faces : faces.emplace(folder); };
    std::unique_lock lock(mutex);
    while (true) {
      asked.wait(lock, [&] { return isStopping || !waiting.empty(); });
      if (isStopping) return;
      DrawNext(lock, ownFaces);
    }
  }

  /// Draws the first glyph waiting, letting the lock go meanwhile.
  template <class FacesGetter>
  void DrawNext(std::unique_lock<std::mutex>& lock, const FacesGetter& facesOf) {
    const char32_t code = waiting.front();
    waiting.pop_front();
    lock.unlock();
    Job finished;
    finished.isDone = true;
    try {
      finished.drawn = Draw(facesOf(), code);
    } catch (const std::exception&) {
      finished.failed = true;
    }
    lock.lock();
    jobs[code] = std::move(finished);
    done.notify_all();
  }

  std::mutex mutex;
  std::condition_variable asked;
  std::condition_variable done;
  std::deque<char32_t> waiting;
  std::unordered_map<char32_t, Job> jobs;
  bool isStopping = false;
  std::vector<std::thread> threads;
};

Font::Font() : Font(Engine::Current().Config().assetDir / "fonts", true) {}

Font::Font(const std::filesystem::path& folder, bool startsFromPage)
    : folder(folder), faces(std::make_unique<Faces>(folder)) {
  if (startsFromPage) ReadPage(folder / kPageFile);
}

Font::~Font() = default;

void Font::ReadPage(const std::filesystem::path& file) {
  PageReader page(file);
  for (const std::int32_t expected : kPageHeader) {
    if (page.Take<std::int32_t>() != expected) page.Refuse("was made for another build of the game");
  }
  cursor = page.Take<glm::ivec2>();
  shelfHeight = page.Take<int>();
  if (cursor.x < 0 || cursor.x > kAtlasSize || cursor.y < 0 || shelfHeight < 0 || AtlasRowsInUse() > kAtlasSize) {
    page.Refuse("is damaged");
  }
  for (auto count = page.Take<std::uint32_t>(); count > 0; --count) {
    const auto code = page.Take<char32_t>();
    glyphs[code] = page.Take<Glyph>();
  }
  atlas.assign(std::size_t{kAtlasSize} * kAtlasSize, 0);
  const std::size_t pageBytes = std::size_t{kAtlasSize} * AtlasRowsInUse();
  page.TakeBytes(reinterpret_cast<char*>(atlas.data()), pageBytes);
  page.ExpectEnd();

  pageGlyphs = glyphs;
  pageRows.assign(atlas.begin(), atlas.begin() + static_cast<std::ptrdiff_t>(pageBytes));
  pageCursor = cursor;
  pageShelfHeight = shelfHeight;
  Changed(0);
}

void Font::WritePage(const std::filesystem::path& file) const {
  PageWriter page(file);
  for (const std::int32_t field : kPageHeader) page.Put(field);
  page.Put(cursor);
  page.Put(shelfHeight);
  page.Put(static_cast<std::uint32_t>(glyphs.size()));
  // In the order of the letters, so that the same glyphs always make the same file.
  for (const auto& [code, glyph] : std::map(glyphs.begin(), glyphs.end())) {
    page.Put(code);
    page.Put(glyph);
  }
  const std::size_t pageBytes = std::size_t{kAtlasSize} * AtlasRowsInUse();
  if (atlas.size() < pageBytes) throw GameError("the atlas holds no glyphs to write");
  page.PutBytes(reinterpret_cast<const char*>(atlas.data()), pageBytes);
  page.Finish();
}

float Font::Advance(char32_t code) {
  const auto [known, isNew] = advances.try_emplace(code, 0);
  if (!isNew) return known->second;
  if (const FT_GlyphSlot slot = faces->Load(code, FT_LOAD_NO_SCALE)) {
    known->second = static_cast<float>(slot->advance.x) / slot->face->units_per_EM;
  }
  return known->second;
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
  const auto known = glyphs.find(code);
  if (known != glyphs.end()) return known->second;
  ++drawn;
  std::optional<Drawn> made = helpers ? helpers->Take(code, *faces) : std::nullopt;
  return glyphs[code] = Place(made ? *made : Draw(*faces, code));
}

void Font::Foresee(char32_t code) {
  if (glyphs.contains(code)) return;
  if (!helpers) helpers = std::make_unique<Helpers>(folder);
  helpers->Add(code);
}

Font::Drawn Font::Draw(const Faces& faces, char32_t code) {
  const FT_GlyphSlot slot = faces.Load(code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
  if (!slot || slot->bitmap.width == 0) return {};
  const glm::ivec2 ink{slot->bitmap.width, slot->bitmap.rows};
  Drawn drawn;
  drawn.texels = (ink + kOversampling - 1) / kOversampling + 2 * kReachTexels;
  drawn.inkTopLeft = Vec2(slot->bitmap_left, slot->bitmap_top) / float{kTexelsPerEm * kOversampling};
  drawn.field.resize(std::size_t(drawn.texels.x) * drawn.texels.y);
  WriteField(slot->bitmap, drawn.texels, drawn.field.data());
  return drawn;
}

Font::Glyph Font::Place(const Drawn& drawn) {
  const glm::ivec2 texels = drawn.texels;
  glm::ivec2 corner;
  if (drawn.field.empty() || !Reserve(texels, corner)) return {};
  atlas.resize(kAtlasSize * kAtlasSize);
  for (int row = 0; row < texels.y; ++row) {
    std::copy_n(&drawn.field[row * texels.x], texels.x, &atlas[(corner.y + row) * kAtlasSize + corner.x]);
  }
  Changed(corner.y);

  const Vec2 topLeft = drawn.inkTopLeft + Vec2(-kReach, kReach);
  const Vec2 size = Vec2(texels) / float{kTexelsPerEm};
  return {.bounds = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
          .uv = {Vec2(corner.x, corner.y + texels.y) / float{kAtlasSize},
                 Vec2(corner.x + texels.x, corner.y) / float{kAtlasSize}}};
}

bool Font::Reserve(glm::ivec2 size, glm::ivec2& corner) {
  if (cursor.x + size.x > kAtlasSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (cursor.y + size.y > kAtlasSize) {
    full = true;
    return false;
  }
  corner = cursor;
  cursor.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return true;
}

void Font::Changed(int firstRow) {
  ++revision;
  firstRowOfRevision.push_back(firstRow);
}

int Font::FirstRowChangedSince(int sinceRevision) const {
  const auto since = firstRowOfRevision.begin() + std::clamp(sinceRevision, 0, revision);
  return since == firstRowOfRevision.end() ? AtlasRowsInUse() : *std::min_element(since, firstRowOfRevision.end());
}

std::uint64_t Font::NewPlacing() {
  static std::uint64_t last = 0;
  return ++last;
}

void Font::MakeRoom() {
  if (!std::exchange(full, false)) return;
  placing = NewPlacing();
  // The rows of the page are as they were, so the GPU's copy of them needs nothing sent.
  glyphs = pageGlyphs;
  std::ranges::copy(pageRows, atlas.begin());
  std::fill(atlas.begin() + static_cast<std::ptrdiff_t>(pageRows.size()), atlas.end(), 0);
  cursor = pageCursor;
  shelfHeight = pageShelfHeight;
}

}  // namespace pyre
