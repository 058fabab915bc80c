// Draws the glyphs that the game's texts are written in onto the page that the font starts from, so that no frame of
// the game draws one. Run by the build: pyrelune-glyphbaker FONT_FOLDER CONTENT_FOLDER
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace pyre {
namespace {

namespace fs = std::filesystem;

/// The folders of content that hold what a player reads.
constexpr const char* kWrittenContent[] = {"text", "templates", "tables", "scenes"};

/// What names and chat most often hold besides: printable ASCII and Latin-1, the common quotes and dashes, the
/// euro, and the mark that stands for a damaged letter.
std::set<char32_t> CommonLetters() {
  std::set<char32_t> letters;
  for (char32_t code = U' '; code <= U'~'; ++code) letters.insert(code);
  for (char32_t code = U'\u00A1'; code <= U'\u00FF'; ++code) letters.insert(code);
  letters.insert(
      {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2026', U'\u20AC', U'\uFFFD'});
  return letters;
}

/// Every letter of every file under `folder`, read as UTF-8.
void AddLettersOf(const fs::path& folder, std::set<char32_t>& letters) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    MarkupReader reader(text, false);
    while (const std::optional<char32_t> code = reader.Next()) {
      if (*code >= U' ') letters.insert(*code);
    }
  }
}

void Run(const fs::path& fontFolder, const fs::path& content) {
  std::set<char32_t> letters = CommonLetters();
  for (const char* folder : kWrittenContent) AddLettersOf(content / folder, letters);
  Font font(fontFolder, false);
  // Where a glyph lies in the atlas moves its texts' edges by a step or two, so '!' to 'z' keep the places that the
  // game has always given them, one after another from the atlas's corner; the rest follow in the order of their codes.
  for (char32_t code = U'!'; code <= U'z'; ++code) font.GlyphOf(code);
  for (const char32_t code : letters) font.GlyphOf(code);
  // Written aside and moved, so that a build stopped halfway leaves no page cut short.
  const fs::path page = fontFolder / Font::kPageFile;
  const fs::path written = fs::path(page) += ".new";
  font.WritePage(written);
  fs::rename(written, page);
  fmt::print("{} glyphs in {} rows of the atlas\n", letters.size(), font.AtlasRowsInUse());
}

}  // namespace
}  // namespace pyre

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pyrelune-glyphbaker FONT_FOLDER CONTENT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    pyre::Run(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
