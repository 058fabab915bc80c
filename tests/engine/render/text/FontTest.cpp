#include "engine/render/text/Font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/platform/Folders.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

fs::path FontFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets/fonts"; }

/// The texels of a glyph in the atlas, row by row, and where it lies.
struct Texels {
  glm::ivec2 corner;
  glm::ivec2 size;
  std::vector<std::uint8_t> bytes;
  bool operator==(const Texels&) const = default;
};

Texels TexelsOf(const Font& font, const Font::Glyph& glyph) {
  const glm::ivec2 corner(glm::round(Vec2(glyph.uv.min.x, glyph.uv.max.y) * float{Font::kAtlasSize}));
  const glm::ivec2 size(glm::round(glm::abs(glyph.uv.Size()) * float{Font::kAtlasSize}));
  Texels texels{corner, size, {}};
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    const auto row = font.Atlas().begin() + y * Font::kAtlasSize + corner.x;
    texels.bytes.insert(texels.bytes.end(), row, row + size.x);
  }
  return texels;
}

bool Overlap(const Texels& one, const Texels& other) {
  const glm::ivec2 oneEnd = one.corner + one.size;
  const glm::ivec2 otherEnd = other.corner + other.size;
  return one.corner.x < otherEnd.x && other.corner.x < oneEnd.x && one.corner.y < otherEnd.y &&
         other.corner.y < oneEnd.y;
}

TEST(Font, StartsFromAPageOfTheGlyphsItWouldDrawByteForByte) {
  Font paged(FontFolder(), true);
  Font drawing(FontFolder(), false);
  // '!' to 'z' lie where a font that draws them in turn puts them, as the texts' edges depend on it.
  for (char32_t code = U'!'; code <= U'z'; ++code) {
    const Texels drawn = TexelsOf(drawing, drawing.GlyphOf(code));
    EXPECT_EQ(TexelsOf(paged, paged.GlyphOf(code)), drawn) << static_cast<int>(code);
  }
  // Letters of both faces, of the content's texts and of names, and a space, which has no texels.
  for (const char32_t code : {U'A', U'g', U'0', U'%', U'ñ', U'¿', U'É', U'…', U'€', U'ß', U' '}) {
    ASSERT_TRUE(paged.HasGlyph(code)) << static_cast<int>(code);
    const Font::Glyph onPage = paged.GlyphOf(code);
    const Font::Glyph drawn = drawing.GlyphOf(code);
    EXPECT_EQ(onPage.bounds.min, drawn.bounds.min) << static_cast<int>(code);
    EXPECT_EQ(onPage.bounds.max, drawn.bounds.max) << static_cast<int>(code);
    if (code == U' ') continue;
    const Texels fromPage = TexelsOf(paged, onPage);
    const Texels fresh = TexelsOf(drawing, drawn);
    EXPECT_EQ(fromPage.size, fresh.size) << static_cast<int>(code);
    EXPECT_EQ(fromPage.bytes, fresh.bytes) << static_cast<int>(code);
  }
  EXPECT_EQ(paged.GlyphsDrawn(), 0);
}

TEST(Font, ALetterOffThePageIsDrawnBesideItAndAFullAtlasStartsAgainFromThePage) {
  Font font(FontFolder(), true);
  const Texels capital = TexelsOf(font, font.GlyphOf(U'A'));
  const int pageRows = font.AtlasRowsInUse();
  const int before = font.AtlasRevision();

  ASSERT_FALSE(font.HasGlyph(U'Ж'));
  const Texels zhe = TexelsOf(font, font.GlyphOf(U'Ж'));
  EXPECT_EQ(font.GlyphsDrawn(), 1);
  EXPECT_GT(font.AtlasRevision(), before);
  // Only the rows from the new glyph's down are sent to the GPU again.
  EXPECT_EQ(font.FirstRowChangedSince(before), zhe.corner.y);
  for (char32_t code = U'!'; code <= U'\u00FF'; ++code) {
    if (font.HasGlyph(code)) {
      EXPECT_FALSE(Overlap(zhe, TexelsOf(font, font.GlyphOf(code)))) << static_cast<int>(code);
    }
  }

  // Kana, each a glyph of its own, until there is no room; between frames the atlas starts again from the page.
  for (char32_t kana = U'\u3041'; font.AtlasRowsInUse() + 100 < Font::kAtlasSize && kana < U'\u30FF'; ++kana) {
    font.GlyphOf(kana);
  }
  for (char32_t ideograph = U'\u4E00'; font.HasGlyph(U'Ж'); ++ideograph) {
    font.GlyphOf(ideograph);
    font.MakeRoom();
  }
  EXPECT_EQ(font.AtlasRowsInUse(), pageRows);
  EXPECT_TRUE(font.HasGlyph(U'A'));
  EXPECT_FALSE(font.HasGlyph(U'\u3041'));
  EXPECT_EQ(TexelsOf(font, font.GlyphOf(U'A')), capital);
  const Texels again = TexelsOf(font, font.GlyphOf(U'Ж'));
  EXPECT_EQ(again.corner, zhe.corner);
  EXPECT_EQ(again.bytes, zhe.bytes);
}

TEST(Font, ALetterForeseenIsDrawnOnTheFontsThreadsIntoTheSameTexels) {
  Font foreseeing(FontFolder(), true);
  Font drawing(FontFolder(), true);
  const std::u32string name = U"Жора 東京 Ωμέγα";
  // Asked twice, and one not asked at all, as a text that is set again or a letter that was not foreseen.
  for (const char32_t code : name) foreseeing.Foresee(code);
  for (const char32_t code : name.substr(0, 4)) foreseeing.Foresee(code);
  foreseeing.GlyphOf(U'ł');
  drawing.GlyphOf(U'ł');
  for (const char32_t code : name) {
    const Font::Glyph foreseen = foreseeing.GlyphOf(code);
    const Font::Glyph drawn = drawing.GlyphOf(code);
    EXPECT_EQ(foreseen.bounds.min, drawn.bounds.min) << static_cast<int>(code);
    EXPECT_EQ(foreseen.bounds.max, drawn.bounds.max) << static_cast<int>(code);
    if (code != U' ') {
      EXPECT_EQ(TexelsOf(foreseeing, foreseen), TexelsOf(drawing, drawn)) << static_cast<int>(code);
    }
  }
  EXPECT_EQ(foreseeing.GlyphsDrawn(), drawing.GlyphsDrawn());
  // A font that is dropped while its threads are at work waits for them.
  Font dropped(FontFolder(), true);
  for (char32_t code = U'\u4E00'; code < U'\u4E10'; ++code) dropped.Foresee(code);
}

TEST(Font, RefusesAPageThatIsMissingOrCutShort) {
  TemporaryFolder folder;
  for (const fs::path& face : fs::directory_iterator(FontFolder())) {
    if (face.extension() != ".page") fs::copy_file(face, folder.Path() / face.filename());
  }
  EXPECT_THROW(Font(folder.Path(), true), ContentError);
  const auto page = fs::file_size(FontFolder() / Font::kPageFile);
  fs::copy_file(FontFolder() / Font::kPageFile, folder.Path() / Font::kPageFile);
  fs::resize_file(folder.Path() / Font::kPageFile, page - 1);
  EXPECT_THROW(Font(folder.Path(), true), ContentError);
}

}  // namespace
}  // namespace pyre
