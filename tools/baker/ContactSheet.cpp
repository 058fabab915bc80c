/*
 * Renders the sprites of all sources and draws them as labelled cells, flowed into rows on one
 * image. The rendered sprites live in a map by id, and the layers of the cells point into it, so
 * the map has to outlive the cells. Cells are collected first, then given their cores if asked
 * for, then laid out; only the layout tells how tall the image must be, so drawing comes last.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>

#include "Cores.h"
#include "Parallel.h"
#include "Rasterizer.h"
#include "Source.h"

namespace pyre {
namespace {

constexpr double kSheetWidth = 1500;
constexpr double kMaxCellWidth = 730;
constexpr double kMaxCellHeight = 840;
constexpr double kGap = 12;
constexpr double kLabelHeight = 18;
constexpr double kLabelSize = 13;
constexpr double kLetterWidth = 7.2;
// In SVG units before the pose, so a marker grows and shrinks with its cell, while the outline
// width below is meant in sheet pixels.
constexpr double kMarkerRadius = 5;
constexpr double kCoreLineWidth = 1.5;

/// One sprite of a cell, or a marker if it has none.
struct Layer {
  RenderedSprite* sprite = nullptr;
  Affine pose;
  bool isAdditive = false;
  std::string id{};
  /// In the sprite's pixels.
  std::vector<std::vector<Point>> cores{};
};

struct Cell {
  std::string label;
  std::vector<Layer> layers;
  // Around all layers, in SVG units; this and the fields below are filled in by `LayOut`.
  Box bounds = {};
  /// Sheet pixels per SVG unit, and the place on the sheet.
  double scale = 1;
  Box place = {};
};

using SpritesById = std::map<std::string, RenderedSprite>;

SpritesById RenderAll(const std::vector<Source>& sources, const Cache& cache) {
  std::vector<const SpriteRecipe*> recipes;
  for (const Source& source : sources) {
    for (const SpriteRecipe& recipe : source.sprites) recipes.push_back(&recipe);
  }
  std::vector<RenderedSprite> rendered = RenderSprites(recipes, cache);
  SpritesById sprites;
  // Results are matched to recipes by index. Should two recipes share an id, the later picture
  // replaces the earlier.
  for (std::size_t index = 0; index < recipes.size(); ++index) sprites[recipes[index]->id] = std::move(rendered[index]);
  return sprites;
}

void AddCells(const Source& source, SpritesById& sprites, std::vector<Cell>& cells) {
  // Drops the group and the separator after it: with the group `ui`, the id `ui/button` loses 2 +
  // 1 characters and becomes `button`.
  const auto labelOf = [&](const std::string& id) {
    return id.substr(source.group.empty() ? 0 : source.group.size() + 1);
  };
  const auto addAlone = [&](const std::string& id) {
    cells.push_back({labelOf(id), {{&sprites.at(id), {}, false, id}}});
  };
  if (source.pieces.empty()) {
    for (const SpriteRecipe& recipe : source.sprites) addAlone(recipe.id);
    return;
  }

  // An index, not a reference, because `addAlone` appends to the same vector and may move its
  // cells.
  const std::size_t assembled = cells.size();
  cells.push_back({labelOf(source.id), {}});
  for (const PuppetPiece& piece : source.pieces) {
    RenderedSprite* sprite = piece.sprite.empty() ? nullptr : &sprites.at(piece.sprite);
    if (piece.isShown) {
      cells[assembled].layers.push_back({sprite, piece.pose, piece.isAdditive, piece.sprite});
    } else if (piece.sprite == source.id + "/" + piece.name) {
      // A hidden piece gets a cell only for a sprite named after itself; hidden markers and pieces
      // that borrow another sprite add none.
      addAlone(piece.sprite);
    }
  }
}

Box BoundsOf(const std::vector<Layer>& layers) {
  std::optional<Box> bounds;
  for (const Layer& layer : layers) {
    const Box box = layer.pose.Around(layer.sprite ? layer.sprite->bounds : Box().Grown(kMarkerRadius));
    // The first box is united with itself, so the origin is not drawn into the bounds of a picture
    // that lies away from it.
    bounds = box.United(bounds.value_or(box));
  }
  // A cell without layers still needs a size, since `LayOut` divides by it.
  return bounds.value_or(Box().Grown(1));
}

/// Flows the cells into rows and returns the sheet's height.
double LayOut(std::vector<Cell>& cells, double zoom) {
  double x = kGap;
  double rowTop = kGap;
  double bottom = kGap;
  for (Cell& cell : cells) {
    cell.bounds = BoundsOf(cell.layers);
    // The zoom asked for, unless the cell would outgrow its limits: bounds of 1460 by 840 allow at
    // most min(730 / 1460, 840 / 840) = 0.5.
    cell.scale =
        std::min({zoom / kUnitsPerScreenPixel, kMaxCellWidth / cell.bounds.width, kMaxCellHeight / cell.bounds.height});
    // There is no canvas yet to measure text on, so the label's width is estimated from its bytes:
    // 20 of them take 144 pixels.
    const double width = std::max(cell.bounds.width * cell.scale, cell.label.size() * kLetterWidth);
    // Two cells of the greatest picture width fit side by side: the second starts at 12 + 730 + 12
    // = 754 and ends at 1484.
    if (x + width > kSheetWidth) {
      x = kGap;
      rowTop = bottom;
    }
    cell.place = {x, rowTop, width, cell.bounds.height * cell.scale + kLabelHeight};
    x += width + kGap;
    bottom = std::max(bottom, cell.place.Bottom() + kGap);
  }
  return bottom;
}

void OutlineCores(cairo_t* canvas, const std::vector<std::vector<Point>>& cores) {
  // An additive layer leaves its operator set, which would blend the outline into the picture.
  cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
  cairo_set_source_rgb(canvas, 1, 0.9, 0.1);
  double width = kCoreLineWidth;
  double unused = 0;
  cairo_device_to_user_distance(canvas, &width, &unused);
  // A mirrored pose turns the converted width negative.
  cairo_set_line_width(canvas, std::abs(width));
  for (const std::vector<Point>& core : cores) {
    cairo_new_path(canvas);
    // After `cairo_new_path` there is no current point, so the first call only moves there.
    for (const auto& [x, y] : core) cairo_line_to(canvas, x, y);
    cairo_close_path(canvas);
    cairo_stroke(canvas);
  }
}

void DrawLayer(cairo_t* canvas, const Layer& layer) {
  const cairo_matrix_t pose = {layer.pose.a, layer.pose.b, layer.pose.c, layer.pose.d, layer.pose.e, layer.pose.f};
  cairo_save(canvas);
  cairo_transform(canvas, &pose);
  if (layer.sprite) {
    auto& [image, bounds] = *layer.sprite;
    cairo_translate(canvas, bounds.x, bounds.y);
    // From here on one unit is one pixel of the image, which is also what the cores are measured
    // in.
    cairo_scale(canvas, bounds.width / image.width, bounds.height / image.height);
    cairo_set_operator(canvas, layer.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    // The canvas is gone after this statement, but the source holds its own reference to the
    // surface.
    cairo_set_source_surface(canvas, cairo_get_target(CanvasOn(image).get()), 0, 0);
    cairo_paint(canvas);
    OutlineCores(canvas, layer.cores);
  } else {
    cairo_set_source_rgb(canvas, 0.3, 1, 0.9);
    cairo_new_path(canvas);
    cairo_arc(canvas, 0, 0, kMarkerRadius, 0, 2 * std::numbers::pi);
    cairo_fill(canvas);
  }
  cairo_restore(canvas);
}

void DrawCell(cairo_t* canvas, const Cell& cell) {
  cairo_save(canvas);
  // Cairo applies the last of these calls first: a point is taken relative to the bounds, scaled,
  // then moved to its place, centred in case the label is wider than the picture.
  cairo_translate(canvas, cell.place.x + (cell.place.width - cell.bounds.width * cell.scale) / 2, cell.place.y);
  cairo_scale(canvas, cell.scale, cell.scale);
  cairo_translate(canvas, -cell.bounds.x, -cell.bounds.y);
  for (const Layer& layer : cell.layers) DrawLayer(canvas, layer);
  cairo_restore(canvas);

  cairo_text_extents_t extents;
  cairo_text_extents(canvas, cell.label.c_str(), &extents);
  // The baseline lies on the bottom edge of the place, in the strip that `LayOut` added under the
  // picture.
  cairo_move_to(canvas, cell.place.x + (cell.place.width - extents.width) / 2, cell.place.Bottom());
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

/// Outlines the cores of each picture, found as if it had a page of its own.
void FindCores(const std::vector<Source>& sources, std::vector<Cell>& cells) {
  std::map<std::string, const SpriteRecipe*> recipes;
  for (const Source& source : sources) {
    for (const SpriteRecipe& recipe : source.sprites) recipes[recipe.id] = &recipe;
  }
  std::vector<Layer*> layers;
  for (Cell& cell : cells) {
    for (Layer& layer : cell.layers) {
      if (layer.sprite) layers.push_back(&layer);
    }
  }
  // Each task writes to its own layer and only looks up recipes, so the tasks need no lock. The
  // pointers hold because no cell or layer is added meanwhile.
  ParallelFor(layers.size(), [&](std::size_t index) {
    Layer& layer = *layers[index];
    layer.cores = SpriteCoresOf(*recipes.at(layer.id), layer.sprite->image);
  });
}

Image DrawContactSheet(const std::vector<Source>& sources, double zoom, const Cache& cache, bool showsCores) {
  if (sources.empty()) throw std::runtime_error("there are no sources to show");
  SpritesById sprites = RenderAll(sources, cache);
  std::vector<Cell> cells;
  for (const Source& source : sources) AddCells(source, sprites, cells);
  if (showsCores) FindCores(sources, cells);

  // The cast drops a fraction of a pixel at most, which falls in the gap below the last row.
  Image sheet(static_cast<int>(kSheetWidth), static_cast<int>(LayOut(cells, zoom)));
  const Canvas canvas = CanvasOn(sheet);
  cairo_set_source_rgb(canvas.get(), 0.12, 0.45, 0.71);
  cairo_paint(canvas.get());
  cairo_select_font_face(canvas.get(), "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.get(), kLabelSize);
  for (const Cell& cell : cells) DrawCell(canvas.get(), cell);
  return sheet;
}

}  // namespace pyre
