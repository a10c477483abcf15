/*
 * Compiles a level source into the game's JSON level and the pictures of its planes. compileLevel
 * hands the source to a LevelBuilder, whose build fills the header, the hero strips and the
 * scrolling layers, then runs plane for the front grid and, when given, the back grid. Each plane
 * derives its ground from the grid and turns every ground piece and every defined symbol into an
 * entry of a shared element array, one entry per distinct key and reused by index, plus an
 * "index:row:column" placement. It then paints the plane's picture and adds it to the picture
 * folder. The element arrays are copied into the level only after both planes, because the planes
 * are what fill them.
 */
#include "levelc/Compiler.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "artlib/Tiles.h"
#include "levelc/Geometry.h"

namespace levelc {

namespace {

using nlohmann::ordered_json;

constexpr int kTile = art::kTileSize;
// Slopes hold the hero by the left edge of his hit box ("37:1:25:49"), but his feet are drawn at
// its middle, 12 px further right: the surface he stands on is his cells' diagonal moved 12 px
// to the right, and that is where the slopes are painted.
constexpr int kFeetFromHitBoxEdge = 12;

// The standard hero strips, in the order of the level file.
const std::vector<std::pair<std::string, std::string>>& standardSprites() {
  // Function-local static, built on first call and returned by reference; build() overlays a
  // level's own sprite names on it key by key.
  static const std::vector<std::pair<std::string, std::string>> sprites{
      {"player-idle", "idle.png"},
      {"player-idle-left", "idlegauche.png"},
      {"player-walk", "walk.png"},
      {"player-walk-left", "walkgauche.png"},
      {"player-run", "run.png"},
      {"player-run-left", "rungauche.png"},
      {"player-jump", "jump.png"},
      {"player-jump-left", "jumpgauche.png"},
      {"player-jumpEnd", "jumpEnd.png"},
      {"player-jumpEnd-left", "jumpEndgauche.png"},
      {"player-jump-back", "sauterDerriere.png"},
      {"player-jump-front", "sauterDevant.png"},
      {"player-hit", "hit.png"},
      {"player-hit-left", "hitgauche.png"},
      {"player-crouch", "crouch.png"},
      {"player-crouch-left", "crouchgauche.png"},
      {"player-attaque1", "playerAttaque1.png"},
      {"player-attaque1-left", "playerAttaque1gauche.png"},
      {"player-attaque2", "playerAttaque2.png"},
      {"player-attaque2-left", "playerAttaque2gauche.png"},
      {"player-attaqueAir", "playerAttaqueAir.png"},
      {"player-attaqueAir-left", "playerAttaqueAirgauche.png"},
      {"player-death", "death.png"},
      {"player-death-left", "deathgauche.png"},
      {"dust-jump", "dustJump.png"},
      {"dust-land", "dustLand.png"},
  };
  return sprites;
}

// Splits on any run of whitespace: "  a  b " gives {"a", "b"}, and an empty or blank text gives an
// empty vector, which callers check by size.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

int toInt(const std::string& text, const std::string& what) {
  // std::stoi skips leading whitespace and stops at the first character it cannot read, so `used`
  // must reach the end: "12" gives 12, while "12px" is rejected. Non-numeric or out-of-range text
  // makes stoi throw, which falls through to the same error.
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(what + " \"" + text + "\" is not an integer");
}

double toNumber(const std::string& text, const std::string& what) {
  // Same whole-text rule as toInt: "0.8" passes, "0.8s" does not.
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(what + " \"" + text + "\" is not a number");
}

bool toBool(const std::string& text, const std::string& what) {
  // Only these exact lowercase words are accepted; "True" or "1" throw.
  if (text == "true") return true;
  if (text == "false") return false;
  throw std::runtime_error(what + " \"" + text + "\" is not true or false");
}

int intOf(const Definition& d, const std::string& key, int fallback) {
  // When the definition gives no text for the key, the fallback is used; otherwise the text must
  // parse fully, and the error names the definition's place and the key.
  const std::string text = d.text(key);
  return text.empty() ? fallback : toInt(text, d.where + ": \"" + key + "\"");
}

double numberOf(const Definition& d, const std::string& key, double fallback) {
  const std::string text = d.text(key);
  return text.empty() ? fallback : toNumber(text, d.where + ": \"" + key + "\"");
}

int platformStyle(const Definition& d) {
  // A style is either one of these five names, mapped to 0 to 4, or a plain integer: "monte" gives
  // 2, "7" gives 7, and any other word throws. The derived slope and floor pieces use 2, 1 and 0
  // too.
  static const std::map<std::string, int> names{
      {"horizontal", 0}, {"descend", 1}, {"monte", 2}, {"tombe", 3}, {"tourne", 4}};
  const std::string style = d.text("style", "horizontal");
  const auto named = names.find(style);
  return named != names.end() ? named->second : toInt(style, d.where + ": \"style\"");
}

// Element arrays of the level file, built from the definitions the grids use.
ordered_json bonusElement(const Definition& d) {
  // The index is not used: bonus entries carry no "indice" field.
  return {{"image", d.text("image")},
          {"count", intOf(d, "count", 1)},
          {"duration", numberOf(d, "duration", 1.0)},
          {"point", intOf(d, "point", 1)},
          {"typeBonus", intOf(d, "type", 1)}};
}

ordered_json enemyElement(const Definition& d, int index) {
  ordered_json e{{"indice", index},
                 {"image1", d.text("image")},
                 {"image2", d.text("back")},
                 {"count", intOf(d, "count", 1)},
                 {"duration", numberOf(d, "duration", 1.0)},
                 {"deplacement", d.text("move", "none")},
                 {"hitBox", d.text("hitbox")},
                 {"pv", intOf(d, "pv", 1)},
                 {"tir", 0},
                 {"bloquer", d.has("blocks")},
                 {"path", d.text("path")}};
  // durationPath is written only when a path is given, defaulting to 4; opacity is set after it,
  // so in the ordered JSON it comes last.
  if (!d.text("path").empty()) e["durationPath"] = numberOf(d, "pathtime", 4.0);
  e["opacity"] = numberOf(d, "opacity", 1.0);
  return e;
}

ordered_json specialElement(const Definition& d, int index) {
  return {{"indice", index},
          {"image", d.text("image")},
          {"count", intOf(d, "count", 1)},
          {"rowcount", intOf(d, "rows", 1)},
          {"duration", numberOf(d, "duration", 1.0)},
          {"opacity", numberOf(d, "opacity", 1.0)},
          {"deplacement", "none"},
          {"finNiveau", d.has("end")},
          {"musique", d.has("music")},
          {"niveauSuivant", d.text("to")},
          {"message", d.text("message")},
          {"masquerPremierPlan", d.has("mask")}};
}

ordered_json decorElement(const Definition& d, int index) {
  return {{"indice", index},
          {"name", ""},
          {"image", d.text("image")},
          {"count", intOf(d, "count", 1)},
          {"rowcount", intOf(d, "rows", 1)},
          {"duration", numberOf(d, "duration", 1.0)},
          {"opacity", numberOf(d, "opacity", 1.0)},
          {"bloquer", d.has("blocks")},
          {"devant", d.has("front")}};
}

ordered_json platformElement(int index, int width, int height, int style, const std::string& tiles,
                             const std::string& animation) {
  // Serves both the invisible ground pieces (no tiles, animation "none") and the platforms defined
  // in the grid.
  return {{"indice", index}, {"name", ""},     {"width", width},        {"height", height},
          {"style", style},  {"image", tiles}, {"animation", animation}};
}

int tileCount(const std::string& tiles) {
  // Tiles are colon-separated, so the count is colons plus one: "3:4:5" gives 3, and an empty list
  // gives 0 rather than 1.
  return tiles.empty() ? 0 : static_cast<int>(std::count(tiles.begin(), tiles.end(), ':')) + 1;
}

ordered_json emptyPlane() {
  // Every placement key with an empty list. Starting each plane from this fixes the key order of
  // the ordered JSON; later assignments from the sorted std::map replace values without moving
  // keys.
  return {{"decorImage", ""}, {"decor", ""},   {"decorFromTileSet", ""}, {"plateformes", ""},
          {"bonus", ""},      {"ennemis", ""}, {"ennemisNormal", ""},    {"ennemisDifficile", ""},
          {"speciaux", ""}};
}

// Ground a slope can run on into: every kind but air, slopes and planks.
bool solid(art::TileKind kind) {
  using art::TileKind;
  return kind != TileKind::Empty && kind != TileKind::SlopeUp && kind != TileKind::SlopeDown &&
         kind != TileKind::PlankLeft && kind != TileKind::PlankMiddle &&
         kind != TileKind::PlankRight;
}

// How a cell takes the end of a slope painted beside it (see kFeetFromHitBoxEdge).
art::SlopeEdge slopeEdge(const Grid& grid, int row, int column) {
  using art::SlopeEdge;
  using art::TileKind;
  // The tests run in this order and the first match wins. tileOf and Grid::at read cells outside
  // the grid as empty, so column 0 sees air on its left.
  const TileKind kind = tileOf(grid, row, column);
  const TileKind left = tileOf(grid, row, column - 1);
  if (left == TileKind::SlopeUp && solid(kind)) return SlopeEdge::RisingOnTheLeft;
  // Only the top cell of a falling chain takes this: when the cell up-left is also a falling
  // slope, this one continues the chain.
  if (kind == TileKind::SlopeDown && solid(left) && grid.at(row - 1, column - 1) != Cell::SlopeDown)
    return SlopeEdge::GroundOnTheLeft;
  if (grid.at(row - 1, column) == Cell::SlopeUp && solid(kind)) return SlopeEdge::RisingAbove;
  if (left == TileKind::SlopeDown && kind == TileKind::Empty) return SlopeEdge::FallingOnTheLeft;
  // A solid cell under air whose up-left neighbour is a falling slope: the shifted foot of that
  // slope reaches over this cell's top-left corner.
  if (solid(kind) && grid.at(row - 1, column) == Cell::Empty &&
      grid.at(row - 1, column - 1) == Cell::SlopeDown)
    return SlopeEdge::FallingAboveLeft;
  return SlopeEdge::None;
}

// Builds the arrays and the placement lists of both planes.
class LevelBuilder {
 public:
  // Only references are kept, so the source and the folder must outlive the builder; compileLevel
  // uses it within a single expression.
  LevelBuilder(const LevelSource& source, PictureFolder& pictures)
      : source_(source), pictures_(pictures) {}

  CompiledLevel build() {
    CompiledLevel out;
    out.name = source_.name;
    out.level = header();
    // Each standard strip takes the level's own sprite when it names one, else the default file.
    for (const auto& [key, fallback] : standardSprites()) {
      const auto custom = source_.sprites.find(key);
      out.level[key] = custom != source_.sprites.end() ? custom->second : fallback;
    }
    out.level["scrollings"] = layers();
    // The keys are set here in level-file order; plane() appends entries to these arrays through
    // element().
    arrays_ = {{"plateformElement", ordered_json::array()},
               {"decorElementFromTileSet", ordered_json::array()},
               {"decorElement", ordered_json::array()},
               {"bonusElement", ordered_json::array()},
               {"ennemiElement", ordered_json::array()},
               {"specialElement", ordered_json::array()}};
    // Both planes share arrays_ and indices_, so an element used by both gets its index from its
    // first use in the front plane.
    ordered_json niveau = plane(source_.plan1, 1, out.plan1);
    ordered_json niveau2 = emptyPlane();
    // Without a back grid, niveau2 stays all-empty and out.plan2 and skirt_ keep their default
    // values.
    if (!source_.plan2.empty()) niveau2 = plane(source_.plan2, 2, out.plan2);
    out.skirt2 = skirt_;
    // Copied only now, after both planes have filled the arrays.
    for (auto& [key, items] : arrays_.items()) out.level[key] = items;
    out.level["niveau"] = niveau;
    out.level["niveau2"] = niveau2;
    return out;
  }

 private:
  std::string value(const std::string& key, const std::string& fallback = "") const {
    return source_.value(key, fallback);
  }

  ordered_json header() {
    // Front tile set first, back second; words beyond two are ignored.
    const auto tiles = words(value("tiles", "tilesforet.png tilesforet2.png"));
    const auto time = words(value("time", "0 0 0"));
    // Three limits, for easy, normal and difficult in that order.
    if (time.size() != 3) throw std::runtime_error("\"time\" needs three limits");
    const auto start = startCell();
    const Grid grid(source_.plan1);
    ordered_json h;
    h["nom"] = value("title");
    h["acte"] = "";
    h["tileImage"] = tiles.empty() ? "" : tiles[0];
    h["tilebackImage"] = tiles.size() > 1 ? tiles[1] : "";
    h["musique"] = value("music", "AAPMusic01_Looped");
    h["needConsole"] = toBool(value("needConsole", "false"), "\"needConsole\"");
    h["tileSize"] = kTile;
    h["night"] = toBool(value("night", "false"), "\"night\"");
    h["meteo"] = value("meteo", "none");
    // Width and height default to the front grid's size in cells.
    h["width"] = toInt(value("width", std::to_string(grid.columns())), "\"width\"");
    h["height"] = toInt(value("height", std::to_string(grid.rows())), "\"height\"");
    h["playerStartPosX"] = start.first;
    h["playerStartPosY"] = start.second;
    h["gravity"] = toNumber(value("gravity", "0.8"), "\"gravity\"");
    h["maxTimeEasy"] = toInt(time[0], "\"time\"");
    h["maxTimeNormal"] = toInt(time[1], "\"time\"");
    h["maxTimeDifficult"] = toInt(time[2], "\"time\"");
    h["playerHitBox"] = value("hitbox", "37:1:25:49");
    h["attaqueHitBox"] = toInt(value("attack", "25"), "\"attack\"");
    h["layIHM"] = "";
    return h;
  }

  // "start = column row", or the "@" of the front grid: the hero's feet in that cell, so he
  // starts one row higher and drops onto the ground below.
  std::pair<int, int> startCell() const {
    // An explicit start wins. Otherwise the first '@' is taken, scanning rows top to bottom and
    // each row left to right: an '@' at row 5, column 3 gives (3, 4), column first and then the
    // row above.
    const auto start = words(value("start"));
    if (start.size() == 2) return {toInt(start[0], "\"start\""), toInt(start[1], "\"start\"")};
    for (std::size_t r = 0; r < source_.plan1.size(); ++r) {
      const auto c = source_.plan1[r].find('@');
      if (c != std::string::npos) return {static_cast<int>(c), static_cast<int>(r) - 1};
    }
    throw std::runtime_error("no start: neither \"start\" nor \"@\" in the front grid");
  }

  ordered_json layers() const {
    ordered_json out = ordered_json::array();
    for (const Layer& l : source_.layers)
      out.push_back({{"image", l.image},
                     {"vitesse", l.speed},
                     {"posY", l.posY},
                     {"foreground", l.foreground},
                     {"continueY", l.continueY}});
    return out;
  }

  // Index of an element in its array, added on first use; `make` builds it from its index.
  int element(const std::string& array, const std::string& key,
              const std::function<ordered_json(int)>& make) {
    // The id joins array and key, so equal keys in different arrays stay apart.
    // invisiblePlatform(64, 32, 0) uses "plateformElement|64x32/0", and every later floor of that
    // size gets the same index.
    const std::string id = array + "|" + key;
    if (const auto it = indices_.find(id); it != indices_.end()) return it->second;
    // New entries go at the end, so the index is the array's size before the push.
    const int index = static_cast<int>(arrays_[array].size());
    arrays_[array].push_back(make(index));
    indices_[id] = index;
    return index;
  }

  int invisiblePlatform(int width, int height, int style) {
    // Invisible ground pieces are shared by size and style, not by place.
    return element(
        "plateformElement",
        std::to_string(width) + "x" + std::to_string(height) + "/" + std::to_string(style),
        [&](int i) { return platformElement(i, width, height, style, "", "none"); });
  }

  int wall(int height) {
    // Walls and ceilings are tile-set decor; a wall's length goes in "width", with "vertical" set.
    return element("decorElementFromTileSet", "wall" + std::to_string(height), [&](int i) {
      return ordered_json{{"indice", i},      {"name", "wall"},  {"width", height},
                          {"vertical", true}, {"bloquer", true}, {"devant", false}};
    });
  }

  int ceiling(int width) {
    return element("decorElementFromTileSet", "ceiling" + std::to_string(width), [&](int i) {
      return ordered_json{{"indice", i},       {"name", "ceiling"}, {"width", width},
                          {"vertical", false}, {"bloquer", true},   {"devant", false}};
    });
  }

  int definedElement(const Definition& d) {
    // Keyed by the grid symbol, so every cell holding the same symbol reuses one entry.
    const std::string key(1, d.symbol);
    if (d.kind == "bonus")
      return element("bonusElement", key, [&](int) { return bonusElement(d); });
    if (d.kind == "enemy")
      return element("ennemiElement", key, [&](int i) { return enemyElement(d, i); });
    if (d.kind == "special")
      return element("specialElement", key, [&](int i) { return specialElement(d, i); });
    if (d.kind == "decor")
      return element("decorElement", key, [&](int i) { return decorElement(d, i); });
    // Any kind not matched above is built as a platform. Its width defaults to 32 px per listed
    // tile, and its height to one tile.
    return element("plateformElement", key, [&](int i) {
      const std::string tiles = d.text("tiles");
      const int width = intOf(d, "width", tileCount(tiles) * kTile);
      return platformElement(i, width, intOf(d, "height", kTile), platformStyle(d), tiles,
                             d.text("move", "none"));
    });
  }

  static void add(std::string& list, int index, int row, int column) {
    // Appends "index:row:column" with ';' between entries: adding 3 at row 7, column 2 to "1:4:0"
    // gives "1:4:0;3:7:2".
    if (!list.empty()) list += ';';
    list += std::to_string(index) + ":" + std::to_string(row) + ":" + std::to_string(column);
  }

  // The placement list an element of a definition goes to.
  static const char* listOf(const Definition& d) {
    if (d.kind == "bonus") return "bonus";
    if (d.kind == "special") return "speciaux";
    if (d.kind == "decor") return "decor";
    if (d.kind == "platform") return "plateformes";
    // Only definitions outside the four kinds above read "level"; any value other than the three
    // words throws.
    const std::string level = d.text("level", "all");
    if (level == "normal") return "ennemisNormal";
    if (level == "hard") return "ennemisDifficile";
    if (level != "all") throw std::runtime_error(d.where + ": \"level\" is all, normal or hard");
    return "ennemis";
  }

  ordered_json plane(const std::vector<std::string>& rows, int number, art::Canvas& painted) {
    const Grid grid(rows);
    // A back grid must have exactly the front grid's rows and columns.
    if (number == 2 && (grid.rows() != Grid(source_.plan1).rows() ||
                        grid.columns() != Grid(source_.plan1).columns()))
      throw std::runtime_error("plan2 is not the size of plan1");
    // The first fault found is thrown; the rest are not reported.
    for (const std::string& fault : groundFaults(grid))
      throw std::runtime_error("plan" + std::to_string(number) + ": " + fault);
    ordered_json placements = emptyPlane();
    std::map<std::string, std::string> lists;
    // Border walls are on unless the level sets borders to false.
    const bool borders = toBool(value("borders", "true"), "\"borders\"");
    const Ground ground = deriveGround(grid, borders);
    placeDefinitions(grid, lists, "plateformes");  // moving platforms first: they pass over
    // The slope pieces use the styles platformStyle names "monte" (2) and "descend" (1); floors
    // use 0.
    for (const Piece& p : ground.slopesUp)
      add(lists["plateformes"], invisiblePlatform(p.width, p.height, 2), p.row, p.column);
    for (const Piece& p : ground.slopesDown)
      add(lists["plateformes"], invisiblePlatform(p.width, p.height, 1), p.row, p.column);
    for (const Piece& p : ground.floors)
      add(lists["plateformes"], invisiblePlatform(p.width, p.height, 0), p.row, p.column);
    for (const Piece& p : ground.ceilings)  // first: where a ceiling meets a wall, it bounces
      add(lists["decorFromTileSet"], ceiling(p.width), p.row, p.column);
    for (const Piece& p : ground.walls)
      add(lists["decorFromTileSet"], wall(p.height), p.row, p.column);
    // Then every other definition: bonuses, enemies, specials and decor.
    placeDefinitions(grid, lists, "");
    // Only lists that received placements are written; the others keep emptyPlane's empty string.
    for (const auto& [key, list] : lists) placements[key] = list;
    // The picture is returned to the caller through `painted`, which build() points at the
    // CompiledLevel's canvas for this plane.
    painted = paint(grid, number);
    const std::string name = planePictureName(source_.name, number);
    pictures_.add(name, painted);
    placements["decorImage"] = name + ".png";
    // Only the back plane gets a skirt.
    if (number == 2) addSkirt(painted, placements);
    return placements;
  }

  // The back plane lies half a tile higher than the front one, so its picture stops half a
  // tile above the level's bottom; once the front plane fades, the layers behind would show
  // there as a band. Its last row of tiles is laid again below it, as still decor.
  void addSkirt(const art::Canvas& painted, ordered_json& placements) {
    // The picture's last 32 px row, at full width.
    skirt_ = painted.crop(0, painted.height() - kTile, painted.width(), kTile);
    const std::string name = skirtPictureName(source_.name);
    pictures_.add(name, skirt_);
    // Keyed "skirt", so at most one such entry is made per builder.
    const int index = element("decorElement", "skirt", [&](int i) {
      return ordered_json{{"indice", i},    {"name", ""},       {"image", name + ".png"},
                          {"count", 1},     {"rowcount", 1},    {"duration", 1.0},
                          {"opacity", 1.0}, {"bloquer", false}, {"devant", false}};
    });
    // The JSON string is copied out as a std::string so that add() can extend it.
    std::string list = placements["decor"];
    // Placement rows count the element's bottom edge in cells, as with r + 1 elsewhere: a 20-row
    // plane is 640 px high, so the skirt goes at row 21 and fills row 20, just below the picture.
    add(list, index, painted.height() / kTile + 1, 0);
    placements["decor"] = list;
  }

  // Places the definitions of the grid, row by row: those of `only` list, or all but platforms.
  void placeDefinitions(const Grid& grid, std::map<std::string, std::string>& lists,
                        const std::string& only) {
    for (int r = 0; r < grid.rows(); ++r)
      for (int c = 0; c < grid.columns(); ++c) {
        const char symbol = grid.symbol(r, c);
        // '.', '@' and every cell that Grid::at reads as ground, stone, slope or plank need no
        // definition.
        if (symbol == '.' || symbol == '@' || grid.at(r, c) != Cell::Empty) continue;
        const Definition* d = source_.definition(symbol);
        if (d == nullptr)
          throw std::runtime_error(std::string("\"") + symbol + "\" at column " +
                                   std::to_string(c) + ", row " + std::to_string(r) +
                                   " has no definition");
        // Paint definitions only draw into the picture (see paint).
        if (d->kind == "paint") continue;
        const std::string list = listOf(*d);
        // With `only` empty, platforms are skipped because they were placed in the first pass;
        // otherwise everything outside `only` is skipped.
        if (only.empty() ? list == "plateformes" : list != only) continue;
        // Row r + 1: placed by the cell's bottom edge, like the ground pieces.
        add(lists[list], definedElement(*d), r + 1, c);
      }
  }

  // The plane's picture: painted scenery first, then the ground over it, tile by tile.
  art::Canvas paint(const Grid& grid, int number) {
    art::Canvas canvas(grid.columns() * kTile, grid.rows() * kTile);
    for (int r = 0; r < grid.rows(); ++r)
      for (int c = 0; c < grid.columns(); ++c) {
        // Cells with no definition, such as '.', '@' and the ground symbols, are skipped; plane()
        // has already rejected any other undefined symbol.
        const Definition* d = source_.definition(grid.symbol(r, c));
        if (d == nullptr || d->kind != "paint") continue;
        const std::string name = pictureName(d->text("image"));
        const art::Canvas* scenery = pictures_.picture(name);
        if (scenery == nullptr)
          throw std::runtime_error(d->where + ": picture \"" + d->text("image") + "\" not found");
        // The scenery's bottom sits on the cell's bottom edge, then moves by dx and dy: a 96 px
        // tall picture at row 4 is drawn from y = 160 - 96 = 64.
        canvas.draw(*scenery, c * kTile + intOf(*d, "dx", 0),
                    (r + 1) * kTile + intOf(*d, "dy", 0) - scenery->height());
      }
    const std::string material = value("material", "forest");
    const auto materials = art::materialsNamed(material);
    if (!materials) throw std::runtime_error("unknown material \"" + material + "\"");
    // Plane 1 takes the front ground; any other number takes the back.
    const art::Material& ground = number == 1 ? materials->front : materials->back;
    // Ground is painted over the scenery, and every cell is passed to paintTile, empty ones
    // included.
    for (int r = 0; r < grid.rows(); ++r)
      for (int c = 0; c < grid.columns(); ++c) {
        const art::TileKind kind = tileOf(grid, r, c);
        // Every slope is painted shifted by the feet offset; slopeEdge tells each neighbouring
        // cell how to finish the moved surface.
        const art::SlopePainting slope{kFeetFromHitBoxEdge, slopeEdge(grid, r, c)};
        art::paintTile(canvas, c * kTile, r * kTile, kind, ground, slope);
      }
    return canvas;
  }

  const LevelSource& source_;
  PictureFolder& pictures_;
  // The element arrays keyed by their level-file names, filled by element().
  ordered_json arrays_;
  // Maps "array|key" to an element's index, so each distinct element is added once.
  std::map<std::string, int> indices_;
  // The back plane's last tile row, handed to CompiledLevel::skirt2; it stays empty without a back
  // plane.
  art::Canvas skirt_;
};

}  // namespace

std::string planePictureName(const std::string& level, int plane) {
  // Level "x" and plane 2 give "x_plan2"; the level file adds ".png" to it.
  return level + "_plan" + std::to_string(plane);
}

std::string skirtPictureName(const std::string& level) {
  return planePictureName(level, 2) + "_skirt";
}

CompiledLevel compileLevel(const LevelSource& source, PictureFolder& pictures) {
  // Any std::exception from building, including those from the standard library, is rethrown as a
  // runtime_error prefixed with the level's name.
  try {
    return LevelBuilder(source, pictures).build();
  } catch (const std::exception& e) {
    throw std::runtime_error(source.name + ": " + e.what());
  }
}

}  // namespace levelc
