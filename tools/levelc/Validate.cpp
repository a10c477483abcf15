/*
 * Checks levels in their JSON form and reports faults as messages instead of throwing.
 * LevelChecker first checks that every general key, hero strip, plane placement list and array
 * item has its JSON type; only when all of them do does it check values, the pictures found
 * through Lookups, how the parallax layers show, tile numbers, enemy paths, special targets and
 * placement lists. The world checks follow exits, the niveauSuivant targets of placed specials,
 * from level to level. IdleStartChecker runs only on levels that pass checkLevel, and tests
 * whether a front-plane enemy can reach the hero's start while he stands idle for
 * kIdleStartSeconds.
 */
#include "levelc/Validate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>

#include "frontend/Worlds.h"
#include "levels/LevelLimits.h"

namespace levelcheck {

namespace {

using nlohmann::json;

// Integer accepts only JSON integers, while Number accepts integers and floats (see hasType).
enum class Type { String, Integer, Number, Boolean, Array, Object };

struct Key {
  const char* name;
  Type type;
};

// Each of these must be present at the top level with its type; a missing array or plane is
// reported here once, so the later loops skip it quietly.
constexpr Key kGeneralKeys[] = {
    {"nom", Type::String},
    {"tileImage", Type::String},
    {"tilebackImage", Type::String},
    {"musique", Type::String},
    {"needConsole", Type::Boolean},
    {"tileSize", Type::Integer},
    {"night", Type::Boolean},
    {"meteo", Type::String},
    {"width", Type::Integer},
    {"height", Type::Integer},
    {"playerStartPosX", Type::Integer},
    {"playerStartPosY", Type::Integer},
    {"gravity", Type::Number},
    {"maxTimeEasy", Type::Integer},
    {"maxTimeNormal", Type::Integer},
    {"maxTimeDifficult", Type::Integer},
    {"playerHitBox", Type::String},
    {"attaqueHitBox", Type::Integer},
    {"scrollings", Type::Array},
    {"plateformElement", Type::Array},
    {"decorElementFromTileSet", Type::Array},
    {"decorElement", Type::Array},
    {"bonusElement", Type::Array},
    {"ennemiElement", Type::Array},
    {"specialElement", Type::Array},
    {"niveau", Type::Object},
    {"niveau2", Type::Object},
};

// The hero's strips and the frames the code cuts them into (96 x 49 each).
struct Strip {
  const char* key;
  int frames;
};
// A strip must measure frames * 96 by 49 pixels: "player-jump" with 3 frames is 288 x 49.
constexpr Strip kStrips[] = {
    {"player-idle", 8},       {"player-idle-left", 8},
    {"player-walk", 8},       {"player-walk-left", 8},
    {"player-run", 8},        {"player-run-left", 8},
    {"player-jump", 3},       {"player-jump-left", 3},
    {"player-jumpEnd", 3},    {"player-jumpEnd-left", 3},
    {"player-jump-back", 1},  {"player-jump-front", 1},
    {"player-hit", 4},        {"player-hit-left", 4},
    {"player-crouch", 6},     {"player-crouch-left", 6},
    {"player-attaque1", 5},   {"player-attaque1-left", 5},
    {"player-attaque2", 6},   {"player-attaque2-left", 6},
    {"player-attaqueAir", 5}, {"player-attaqueAir-left", 5},
    {"player-death", 6},      {"player-death-left", 6},
    {"dust-jump", 5},         {"dust-land", 6},
};
constexpr int kFrameWidth = 96;
constexpr int kFrameHeight = 49;

// A parallax layer reads when it shows this many rows in at least half the level's columns.
constexpr int kLayerRowsShown = 16;
// The window height of the smallest view: a layer picture taller than it is raised at the
// level start so that its bottom meets the window's.
constexpr int kSmallestWindowHeight = 600;

// The keys each object of the named array must carry, with their types.
struct ArrayKeys {
  const char* array;
  std::vector<Key> keys;
};

const std::vector<ArrayKeys>& arrayKeys() {
  static const std::vector<ArrayKeys> table{
      {"scrollings",
       {{"image", Type::String},
        {"vitesse", Type::Number},
        {"posY", Type::Integer},
        {"foreground", Type::Boolean},
        {"continueY", Type::Boolean}}},
      {"plateformElement",
       {{"width", Type::Integer},
        {"height", Type::Integer},
        {"style", Type::Integer},
        {"image", Type::String},
        {"animation", Type::String}}},
      {"decorElementFromTileSet",
       {{"name", Type::String},
        {"width", Type::Integer},
        {"vertical", Type::Boolean},
        {"bloquer", Type::Boolean},
        {"devant", Type::Boolean}}},
      {"decorElement",
       {{"image", Type::String},
        {"count", Type::Integer},
        {"rowcount", Type::Integer},
        {"duration", Type::Number},
        {"opacity", Type::Number},
        {"bloquer", Type::Boolean},
        {"devant", Type::Boolean}}},
      {"bonusElement",
       {{"image", Type::String},
        {"count", Type::Integer},
        {"duration", Type::Number},
        {"point", Type::Integer},
        {"typeBonus", Type::Integer}}},
      {"ennemiElement",
       {{"image1", Type::String},
        {"image2", Type::String},
        {"count", Type::Integer},
        {"duration", Type::Number},
        {"deplacement", Type::String},
        {"hitBox", Type::String},
        {"pv", Type::Integer},
        {"tir", Type::Integer},
        {"bloquer", Type::Boolean},
        {"path", Type::String},
        {"opacity", Type::Number}}},
      {"specialElement",
       {{"image", Type::String},
        {"count", Type::Integer},
        {"rowcount", Type::Integer},
        {"duration", Type::Number},
        {"opacity", Type::Number},
        {"deplacement", Type::String},
        {"finNiveau", Type::Boolean},
        {"musique", Type::Boolean},
        {"niveauSuivant", Type::String},
        {"message", Type::String},
        {"masquerPremierPlan", Type::Boolean}}},
  };
  return table;
}

// Placement list key of "niveau" / "niveau2" and the array its indices point into.
struct Placement {
  const char* key;
  const char* array;
};
// The three enemy lists all index into ennemiElement.
constexpr Placement kPlacements[] = {
    {"decor", "decorElement"},
    {"decorFromTileSet", "decorElementFromTileSet"},
    {"plateformes", "plateformElement"},
    {"bonus", "bonusElement"},
    {"ennemis", "ennemiElement"},
    {"ennemisNormal", "ennemiElement"},
    {"ennemisDifficile", "ennemiElement"},
    {"speciaux", "specialElement"},
};

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Always gives at least one part: "" gives {""} and "a;" gives {"a", ""}.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::optional<long long> integer(const std::string& text) {
  // At most ten characters, sign included ("-999999999" or "9999999999"), so std::stoll cannot
  // overflow; a lone "-", a "+" or a blank is refused.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (std::size_t j = i; j < text.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(text[j]))) return std::nullopt;
  return std::stoll(text);
}

// Exactly `count` fields, each an integer: "37:1:25:49" passes with ':' and 4, "37:1:25" does not.
bool integers(const std::string& text, char separator, std::size_t count) {
  const auto fields = split(text, separator);
  if (fields.size() != count) return false;
  return std::all_of(fields.begin(), fields.end(),
                     [](const std::string& f) { return integer(f).has_value(); });
}

bool hasType(const json& value, Type type) {
  switch (type) {
    case Type::String:
      return value.is_string();
    case Type::Integer:
      return value.is_number_integer();
    case Type::Number:
      return value.is_number();
    case Type::Boolean:
      return value.is_boolean();
    case Type::Array:
      return value.is_array();
    case Type::Object:
      return value.is_object();
  }
  return false;
}

std::string pictureNameOf(const std::string& reference) {
  // Takes the text after the last "/" or "\" and cuts it at its last ".": "Foret/Arbre1.PNG" gives
  // "arbre1".
  const std::string lower = lowered(reference);
  if (lower.find(".png") == std::string::npos) return "";
  std::string name = lower.substr(
      lower.find_last_of("/\\") == std::string::npos ? 0 : lower.find_last_of("/\\") + 1);
  return name.substr(0, name.rfind('.'));
}

class LevelChecker {
 public:
  LevelChecker(const json& level, const Lookups& lookups) : level_(level), lookups_(lookups) {}

  std::vector<std::string> run() {
    if (!level_.is_object()) return {"the level is not a JSON object"};
    bool typesOk = keysHaveTheirTypes();
    // The call comes before `&& typesOk`, so every array is checked and all type faults are
    // reported in one run; the same order is kept in keysHaveTheirTypes.
    for (const ArrayKeys& a : arrayKeys()) typesOk = itemsHaveTheirTypes(a) && typesOk;
    // The value checks read keys with [] and get<> without testing them, which would throw on a
    // wrong type.
    if (!typesOk) return faults_;  // the checks below rely on the types
    // Any "nom" containing "bonus", in any case, marks a bonus stage.
    bonusStage_ = lowered(level_["nom"].get<std::string>()).find("bonus") != std::string::npos;
    checkValues();
    checkHeroStrips();
    checkPlanePictures();
    checkLayersShow();
    checkElementPictures();
    checkPlatformTiles();
    checkEnemies();
    checkSpecials();
    for (const char* plane : {"niveau", "niveau2"}) checkPlacements(plane);
    return faults_;
  }

 private:
  void fault(const std::string& message) { faults_.push_back(message); }

  // `where` is a prefix such as "niveau." or "scrollings[2].", put in front of the quoted key
  // name.
  bool typed(const json& object, const Key& key, const std::string& where) {
    if (!object.contains(key.name)) {
      fault(where + "\"" + key.name + "\" is missing");
      return false;
    }
    if (!hasType(object[key.name], key.type)) {
      fault(where + "\"" + key.name + "\" has the wrong type");
      return false;
    }
    return true;
  }

  bool keysHaveTheirTypes() {
    bool ok = true;
    for (const Key& key : kGeneralKeys) ok = typed(level_, key, "") && ok;
    for (const Strip& strip : kStrips) ok = typed(level_, {strip.key, Type::String}, "") && ok;
    for (const char* plane : {"niveau", "niveau2"}) {
      // A missing or non-object plane was already reported among the general keys; skipping it
      // here avoids reading into it.
      if (!level_.contains(plane) || !level_[plane].is_object()) continue;
      ok = typed(level_[plane], {"decorImage", Type::String}, std::string(plane) + ".") && ok;
      for (const Placement& p : kPlacements)
        ok = typed(level_[plane], {p.key, Type::String}, std::string(plane) + ".") && ok;
    }
    return ok;
  }

  bool itemsHaveTheirTypes(const ArrayKeys& a) {
    // No fault is added for a missing or non-array list: kGeneralKeys has every array of this
    // table, so it was already reported.
    if (!level_.contains(a.array) || !level_[a.array].is_array()) return false;
    bool ok = true;
    const json& items = level_[a.array];
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string where = std::string(a.array) + "[" + std::to_string(i) + "].";
      if (!items[i].is_object()) {
        fault(where + " is not an object");
        ok = false;
        continue;
      }
      for (const Key& key : a.keys) ok = typed(items[i], key, where) && ok;
    }
    return ok;
  }

  void checkValues() {
    for (const char* key : {"maxTimeEasy", "maxTimeNormal", "maxTimeDifficult"}) {
      const long long minutes = level_[key].get<long long>();
      if (minutes < 0 || minutes > 59)
        fault(std::string("\"") + key + "\" is " + std::to_string(minutes) +
              " minutes, outside 0 to 59");
    }
    // A tile size of zero or less is reported here; checkPlatformTiles then avoids dividing by it.
    if (level_["tileSize"].get<long long>() <= 0) fault("\"tileSize\" is not positive");
    checkDimensions();
    static const std::set<std::string> weathers{
        "none", "pluie", "neige", "brouillard", "pluieback", "neigeback", "brouillardback"};
    if (weathers.count(lowered(level_["meteo"].get<std::string>())) == 0)
      fault("\"meteo\" is not a known weather");
    if (!integers(level_["playerHitBox"].get<std::string>(), ':', 4))
      fault("\"playerHitBox\" is not four integers joined by \":\"");
  }

  // The level's size in cells, within what the game reads; a bonus stage makes one gold item
  // per unit of its width, so its width keeps to the gold items the game has in play.
  void checkDimensions() {
    const auto inRange = [&](const char* key, long long max, const char* what) {
      const long long value = level_[key].get<long long>();
      if (value < 0 || value > max)
        fault(std::string("\"") + key + "\" is " + std::to_string(value) + ", outside 0 to " +
              std::to_string(max) + what);
    };
    // A bonus stage's width is held to limitesNiveau::kObjetsBonus, any other level's to
    // limitesNiveau::kCellules; the height is always held to kCellules.
    if (bonusStage_)
      inRange("width", limitesNiveau::kObjetsBonus, " for a bonus stage");
    else
      inRange("width", limitesNiveau::kCellules, "");
    inRange("height", limitesNiveau::kCellules, "");
  }

  // The size of a referenced picture; a fault when the reference names a missing one.
  std::optional<PictureSize> picture(const std::string& reference, const std::string& where) {
    const std::string name = pictureNameOf(reference);
    // A reference with no ".png" is allowed and gives no size and no fault; a named picture that
    // Lookups lacks is a fault.
    if (name.empty()) return std::nullopt;
    std::optional<PictureSize> size = lookups_.picture(name);
    if (!size) fault(where + ": picture \"" + reference + "\" does not exist");
    return size;
  }

  void checkHeroStrips() {
    for (const Strip& strip : kStrips) {
      const std::string reference = level_[strip.key].get<std::string>();
      const auto size = picture(reference, strip.key);
      // Only a picture that was found is measured; a missing one was already reported by
      // picture().
      if (size && (size->width != strip.frames * kFrameWidth || size->height != kFrameHeight))
        fault(std::string(strip.key) + ": \"" + reference + "\" is not " +
              std::to_string(strip.frames) + " frames of 96 x 49");
    }
  }

  void checkPlanePictures() {
    for (const char* key : {"tileImage", "tilebackImage"})
      picture(level_[key].get<std::string>(), key);
    for (std::size_t i = 0; i < level_["scrollings"].size(); ++i)
      picture(level_["scrollings"][i]["image"].get<std::string>(),
              "scrollings[" + std::to_string(i) + "]");
    const std::string front = level_["niveau"]["decorImage"].get<std::string>();
    const std::string back = level_["niveau2"]["decorImage"].get<std::string>();
    const auto frontSize = picture(front, "niveau.decorImage");
    const auto backSize = picture(back, "niveau2.decorImage");
    // A bonus stage only needs its pictures to exist; the extent and size rules below do not
    // apply.
    if (bonusStage_) return;
    if (pictureNameOf(front).empty()) {
      fault("niveau.decorImage is empty: the level has no extent");
      return;
    }
    if (frontSize && backSize &&
        (frontSize->width != backSize->width || frontSize->height != backSize->height))
      fault("the two planes' decor pictures differ in size");
    // A titled level is played with the normal camera, which needs a full screen of level.
    const bool titled = !level_["nom"].get<std::string>().empty();
    // The minimum is 768 x 432 pixels, judged on the front decor picture only.
    if (titled && frontSize && (frontSize->width < 768 || frontSize->height < 432))
      fault("the level is smaller than 768 x 432 pixels");
  }

  // Parallax layers are judged at the smallest view, with the level's bottom on the screen's
  // bottom as while the hero walks its ground: in at least half the level's columns each layer
  // must show some rows above the ground of both planes and above the layers in front of it.
  void checkLayersShow() {
    // Without a tops lookup the layer rule is skipped.
    if (!lookups_.tops) return;
    const std::vector<int> ground = groundLine();
    const json& layers = level_["scrollings"];
    std::vector<double> tops;
    for (const json& layer : layers) tops.push_back(layerTop(layer));
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const bool foreground = layers[i]["foreground"].get<bool>();
      double cover = kSmallestViewHeight;
      for (std::size_t j = i + 1; j < layers.size(); ++j)
        if (layers[j]["foreground"].get<bool>() || !foreground) cover = std::min(cover, tops[j]);
      std::size_t shown = 0;
      for (int line : ground) {
        // A background layer shows down to the ground of the column at most, a foreground layer
        // down to the view's bottom; a top above the view is counted from 0.
        const double bottom = std::min(cover, foreground ? kSmallestViewHeight : double(line));
        if (bottom - std::max(tops[i], 0.0) >= kLayerRowsShown) ++shown;
      }
      // Passes when at least half the columns show kLayerRowsShown rows: with 1000 columns, 500
      // shown is enough and 499 is not.
      if (shown * 2 >= ground.size()) continue;
      fault("scrollings[" + std::to_string(i) + "] (\"" + layers[i]["image"].get<std::string>() +
            "\", posY " + std::to_string(layers[i]["posY"].get<long long>()) +
            ") is hidden at the smallest view, " + std::to_string(kSmallestViewWidth) + " x " +
            std::to_string(kSmallestViewHeight) + ", in " +
            std::to_string(100 - shown * 100 / ground.size()) +
            "% of the level's columns: fewer than " + std::to_string(kLayerRowsShown) +
            " of its rows show above the ground and the layers in front of it (a smaller posY "
            "lifts it)");
    }
  }

  // The top of the ground on the smallest view, per level column: the first opaque row of
  // either plane's picture (the back plane lies half a tile higher), with the level's bottom
  // on the view's bottom. A bonus stage has no ground: one view of open columns.
  std::vector<int> groundLine() {
    const auto front = tops(level_["niveau"]["decorImage"]);
    // Without a front picture, or on a bonus stage, every column of one smallest view counts as
    // open down to the view's bottom.
    if (bonusStage_ || !front || front->empty())
      return std::vector<int>(kSmallestViewWidth, kSmallestViewHeight);
    const auto back = tops(level_["niveau2"]["decorImage"]);
    const auto size = lookups_.picture(pictureNameOf(level_["niveau"]["decorImage"]));
    // Moves the picture so its bottom meets the view's bottom: a picture 200 pixels taller than
    // the view has every top raised by 200.
    const int shift = kSmallestViewHeight - (size ? size->height : 0);
    const int halfTile = static_cast<int>(level_["tileSize"].get<long long>() / 2);
    std::vector<int> line(front->size());
    for (std::size_t x = 0; x < line.size(); ++x) {
      int top = (*front)[x];
      // The back plane is half a tile higher, so its top counts halfTile higher, and the higher of
      // the two wins; past the back picture's width only the front counts.
      if (back && x < back->size()) top = std::min(top, (*back)[x] - halfTile);
      line[x] = top + shift;
    }
    return line;
  }

  // Where a layer starts to show on the view: its Y at the level start plus the median of its
  // picture's column tops; a layer that repeats vertically covers the whole view.
  double layerTop(const json& layer) {
    // A layer that repeats vertically starts at the view's top.
    if (layer["continueY"].get<bool>()) return 0;
    auto columns = tops(layer["image"]);
    const auto size = lookups_.picture(pictureNameOf(layer["image"]));
    // A layer without a picture or tops is put at the view's bottom, so it shows no rows and gets
    // reported as hidden.
    if (!columns || columns->empty() || !size) return kSmallestViewHeight;
    double y = static_cast<double>(layer["posY"].get<long long>());
    // A picture taller than 600 pixels is raised until its bottom meets the window's, and its posY
    // is then not used.
    if (size->height > kSmallestWindowHeight) y = kSmallestWindowHeight - size->height;
    // The median of the column tops: for tops {10, 40, 200} it picks 40. nth_element reorders only
    // this local copy.
    std::nth_element(columns->begin(), columns->begin() + columns->size() / 2, columns->end());
    return y + (*columns)[columns->size() / 2];
  }

  std::optional<ColumnTops> tops(const json& reference) {
    const std::string name = pictureNameOf(reference.get<std::string>());
    return name.empty() ? std::nullopt : lookups_.tops(name);
  }

  // A strip of `count` frames in `rows` rows must cut into whole frames.
  void checkStrip(const std::string& reference, long long count, long long rows,
                  const std::string& where) {
    if (count < 1 || rows < 1) {
      fault(where + ": frame and row counts must be at least 1");
      return;
    }
    const auto size = picture(reference, where);
    // Frames fill `rows` rows with this many columns: 10 frames in 3 rows need 4 columns, so the
    // width must divide by 4 and the height by 3.
    const long long columns = (count + rows - 1) / rows;
    if (size && (size->width % columns != 0 || size->height % rows != 0))
      fault(where + ": \"" + reference + "\" does not cut into " + std::to_string(count) +
            " frames");
  }

  void checkElementPictures() {
    const json& decor = level_["decorElement"];
    for (std::size_t i = 0; i < decor.size(); ++i)
      checkStrip(decor[i]["image"], decor[i]["count"], decor[i]["rowcount"],
                 "decorElement[" + std::to_string(i) + "]");
    const json& bonus = level_["bonusElement"];
    for (std::size_t i = 0; i < bonus.size(); ++i) {
      checkStrip(bonus[i]["image"], bonus[i]["count"], 1,
                 "bonusElement[" + std::to_string(i) + "]");
      // typeBonus must be 1, 2 or 3.
      const long long type = bonus[i]["typeBonus"];
      if (type < 1 || type > 3)
        fault("bonusElement[" + std::to_string(i) + "]: \"typeBonus\" is not 1, 2 or 3");
    }
    const json& specials = level_["specialElement"];
    for (std::size_t i = 0; i < specials.size(); ++i)
      checkStrip(specials[i]["image"], specials[i]["count"], specials[i]["rowcount"],
                 "specialElement[" + std::to_string(i) + "]");
  }

  void checkPlatformTiles() {
    const json& platforms = level_["plateformElement"];
    const long long tileSize = level_["tileSize"];
    const std::string tileSet = level_["tileImage"];
    // The tile size guard keeps the division below from running on zero; a missing tile set leaves
    // setSize empty.
    const auto setSize = tileSize > 0 ? lookups_.picture(pictureNameOf(tileSet)) : std::nullopt;
    for (std::size_t i = 0; i < platforms.size(); ++i) {
      const std::string where = "plateformElement[" + std::to_string(i) + "]";
      const long long style = platforms[i]["style"];
      if (style < 0 || style > 4) fault(where + ": \"style\" is not 0 to 4");
      const std::string tiles = platforms[i]["image"];
      if (tiles.empty()) continue;
      // Tiles per line are the set's width over the tile size, rounded: 512 / 32 gives 16, and so
      // does 500 / 32 = 15.6.
      const long long perLine =
          setSize ? std::llround(std::nearbyint(double(setSize->width) / double(tileSize))) : 0;
      if (perLine <= 0) {
        fault(where + ": tiles named but the front tile set has no whole tile per line");
        continue;
      }
      // Whole lines only: a 512 x 100 set of 32-pixel tiles has 16 * 3 = 48 tiles, numbered 1 to
      // 48.
      const long long tileCount = perLine * (setSize->height / tileSize);
      // "image" lists the tile numbers joined by ":".
      for (const std::string& field : split(tiles, ':')) {
        const auto n = integer(field);
        if (!n || *n < 1 || *n > tileCount)
          fault(where + ": tile \"" + field + "\" is not in the tile set");
      }
    }
  }

  void checkEnemies() {
    const json& enemies = level_["ennemiElement"];
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      const json& e = enemies[i];
      const std::string where = "ennemiElement[" + std::to_string(i) + "]";
      checkStrip(e["image1"], e["count"], 1, where);
      const auto first = picture(e["image1"].get<std::string>(), where);
      const auto second = picture(e["image2"].get<std::string>(), where);
      if (first && second && (first->width != second->width || first->height != second->height))
        fault(where + ": \"image2\" differs in size from \"image1\"");
      if (e["pv"].get<long long>() < -4) fault(where + ": \"pv\" is below -4");
      const std::string path = e["path"];
      if (path.empty()) continue;
      // "durationPath" is not among the typed keys, so it is only required, as a number, once a
      // path is set.
      if (!e.contains("durationPath") || !e["durationPath"].is_number())
        fault(where + ": a path without \"durationPath\"");
      // "baril" names no points: it needs "barilExplose.png" to exist, and the point check is
      // skipped.
      if (lowered(path) == "baril") {
        picture("barilExplose.png", where);
        continue;
      }
      // Points are "x:y" joined by ";": "0:0;64:-32" passes.
      for (const std::string& point : split(path, ';'))
        if (!integers(point, ':', 2)) fault(where + ": path point \"" + point + "\" is not x:y");
    }
  }

  void checkSpecials() {
    const json& specials = level_["specialElement"];
    for (std::size_t i = 0; i < specials.size(); ++i) {
      const json& s = specials[i];
      const std::string where = "specialElement[" + std::to_string(i) + "]";
      const std::string message = s["message"];
      // A message is also the object's hint, and a hint with ":" reads as a hit box.
      if (message.find(':') != std::string::npos) fault(where + ": the message contains \":\"");
      // Masks and music triggers are never used as exits, so their target and the rules on it are
      // not checked.
      if (s["masquerPremierPlan"].get<bool>() || s["musique"].get<bool>()) continue;
      const std::string target = s["niveauSuivant"];
      if (!targetWellFormed(target)) {
        fault(where + ": target \"" + target + "\" is not well formed");
        continue;
      }
      const std::string level = targetLevel(target);
      // Only targets that name a level are looked up; "", "none", "map", "goto:" and "store:" name
      // none.
      if (!level.empty() && !lookups_.level(level))
        fault(where + ": target \"" + target + "\" names no level");
      // Any non-empty target needs a message.
      if (!target.empty() && message.empty())
        fault(where + ": an exit without a message can never be used");
      if (startsWith(lowered(target), "store:") && !knownStore(target))
        fault(where + ": the store \"" + split(target, ':')[1] + "\" is none of the three");
    }
  }

  void checkPlacements(const char* plane) {
    for (const Placement& p : kPlacements) {
      // Each item is "index:row:column", with more fields allowed after these.
      const std::string list = level_[plane][p.key];
      if (list.empty()) continue;
      const std::string where = std::string(plane) + "." + p.key;
      const std::size_t size = level_[p.array].size();
      for (const std::string& item : split(list, ';')) {
        const auto fields = split(item, ':');
        if (fields.size() < 3) {
          fault(where + ": item \"" + item + "\" has fewer than three fields");
          continue;
        }
        const auto index = integer(fields[0]);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= size)
          fault(where + ": index \"" + fields[0] + "\" is outside " + p.array);
        if (!integer(fields[1])) fault(where + ": row \"" + fields[1] + "\" is not an integer");
        // A column that is not an integer may still be a random column, and then only in an enemy
        // list.
        if (!integer(fields[2]) && !randomColumn(fields[2], p.array))
          fault(where + ": column \"" + fields[2] + "\" is not an integer");
      }
    }
  }

  // The store's title picks its panel: only the three stores of the game have one.
  static bool knownStore(const std::string& target) {
    static const std::set<std::string> titles{"black-smith", "magic potions", "food"};
    // targetWellFormed has made sure "store:" is followed by two fields, so [1] is the title; it
    // is compared in lower case.
    return titles.count(lowered(split(target, ':')[1])) > 0;
  }

  // "r(a,b)": a random column, for enemies only.
  static bool randomColumn(const std::string& field, const std::string& array) {
    // "r(3,9)": its inside, "3,9", must be two integers joined by ",".
    if (array != "ennemiElement" || !startsWith(field, "r(") || field.back() != ')') return false;
    return integers(field.substr(2, field.size() - 3), ',', 2);
  }

  const json& level_;
  const Lookups& lookups_;
  bool bonusStage_ = false;
  std::vector<std::string> faults_;
};

// Element indices placed by one list of both planes.
std::vector<std::size_t> placedIndices(const json& level, const char* key) {
  std::vector<std::size_t> indices;
  for (const char* plane : {"niveau", "niveau2"}) {
    if (!level.contains(plane) || !level[plane].contains(key)) continue;
    const std::string list = level[plane][key];
    if (list.empty()) continue;
    for (const std::string& item : split(list, ';')) {
      const auto index = integer(split(item, ':')[0]);
      if (index && *index >= 0) indices.push_back(static_cast<std::size_t>(*index));
    }
  }
  return indices;
}

// A special as placed: its element, its plane, and the grid line and column of its place.
struct PlacedSpecial {
  json element;
  int plane = 1;
  long long row = 0, column = 0;
};

// The placed specials that can be activated (not masks, not music triggers).
std::vector<PlacedSpecial> placedExits(const json& level) {
  std::vector<PlacedSpecial> exits;
  const json& specials = level.value("specialElement", json::array());
  for (int plane : {1, 2}) {
    const char* key = plane == 1 ? "niveau" : "niveau2";
    if (!level.contains(key) || !level[key].contains("speciaux")) continue;
    const std::string list = level[key]["speciaux"];
    if (list.empty()) continue;
    for (const std::string& item : split(list, ';')) {
      const auto fields = split(item, ':');
      const auto index = integer(fields[0]);
      // fields always has at least one part, so fields[0] can be read before the size test.
      if (fields.size() < 3 || !index || *index < 0 ||
          static_cast<std::size_t>(*index) >= specials.size())
        continue;
      const json& s = specials[static_cast<std::size_t>(*index)];
      if (s.value("masquerPremierPlan", false) || s.value("musique", false)) continue;
      // A row or column that is not an integer (a random column, say) counts as 0.
      exits.push_back({s, plane, integer(fields[1]).value_or(0), integer(fields[2]).value_or(0)});
    }
  }
  return exits;
}

// The cell a door leads to: a level target with a column, a row and a plane.
struct DoorCell {
  std::string level;
  long long column = 0, row = 0, plane = 1;
};

// A level target with a cell is "name;column;row;plane", exactly four fields: "forest2;10;5;1".
std::optional<DoorCell> doorCell(const std::string& target) {
  const auto fields = split(target, ';');
  if (fields.size() != 4 || targetLevel(target).empty()) return std::nullopt;
  const auto column = integer(fields[1]), row = integer(fields[2]), plane = integer(fields[3]);
  if (!column || !row || !plane) return std::nullopt;
  return DoorCell{targetLevel(target), *column, *row, *plane};
}

// Whether `level` has a door to `from` that puts the hero in front of `door`: on its plane,
// within two columns of it, his feet at most a few cells above its foot.
bool hasWayBack(const json& level, const std::string& from, const PlacedSpecial& door) {
  for (const PlacedSpecial& exit : placedExits(level)) {
    const auto cell = doorCell(exit.element.value("niveauSuivant", ""));
    // The way back must land on the door's plane, within two columns of it, and at most three rows
    // above its foot: for a door at row 20, rows 17, 18 and 19 pass, row 20 does not.
    if (cell && cell->level == from && cell->plane == door.plane &&
        std::llabs(cell->column - door.column) <= 2 && cell->row >= door.row - 3 &&
        cell->row < door.row)
      return true;
  }
  return false;
}

bool holdsConsole(const json& level) {
  const json& enemies = level.value("ennemiElement", json::array());
  // Only the "ennemis" list is read, not the normal or hard lists; the console is the enemy with
  // pv -1.
  for (std::size_t i : placedIndices(level, "ennemis"))
    if (i < enemies.size() && enemies[i].value("pv", 0) == -1) return true;
  return false;
}

bool exitsToMap(const json& level) {
  for (const PlacedSpecial& s : placedExits(level))
    if (lowered(s.element.value("niveauSuivant", "")) == "map") return true;
  return false;
}

}  // namespace

ColumnTops columnTops(int width, int height, const std::function<std::uint8_t(int, int)>& alpha) {
  // A column with no pixel of alpha 128 or more gets `height`; a negative width gives no columns.
  ColumnTops tops(static_cast<std::size_t>(std::max(width, 0)), height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (alpha(x, y) >= 128) {
        tops[static_cast<std::size_t>(x)] = y;
        break;
      }
  return tops;
}

const std::vector<std::string>& worldFirstLevels() {
  // Built once, from the first level of each world in mondes::kMondes, lower-cased.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> premiers;
    for (const mondes::TMondeJeu& monde : mondes::kMondes)
      premiers.push_back(lowered(monde.premierNiveau));
    return premiers;
  }();
  return names;
}

bool targetWellFormed(const std::string& target) {
  const std::string lower = lowered(target);
  // The forms are "", "none", "map", "goto:" with three integers, "store:" with two fields, a
  // level name alone, and a level name followed by three integers joined by ";". Letters are
  // compared in lower case.
  if (lower.empty() || lower == "none" || lower == "map") return true;
  if (startsWith(lower, "goto:")) return integers(target.substr(5), ':', 3);
  if (startsWith(lower, "store:")) return split(target.substr(6), ':').size() == 2;
  const auto fields = split(target, ';');
  // The level name must be non-empty and contain no ":", so a "goto" or "store" with the wrong
  // case of separator still fails here.
  if (fields[0].empty() || fields[0].find(':') != std::string::npos) return false;
  if (fields.size() == 1) return true;
  return fields.size() == 4 && integers(target.substr(fields[0].size() + 1), ';', 3);
}

std::string targetLevel(const std::string& target) {
  const std::string lower = lowered(target);
  if (lower.empty() || lower == "none" || lower == "map" || startsWith(lower, "goto:") ||
      startsWith(lower, "store:"))
    return "";
  // The level name in lower case; "" for the forms that name no level.
  return split(lower, ';')[0];
}

std::vector<std::string> checkLevel(const nlohmann::json& level, const Lookups& lookups) {
  return LevelChecker(level, lookups).run();
}

std::vector<std::string> checkWorld(const std::string& firstLevel,
                                    const std::map<std::string, nlohmann::json>& levels) {
  // A breadth-first search over exits; a level named by a target but missing from `levels` is
  // passed over.
  std::set<std::string> seen{lowered(firstLevel)};
  std::deque<std::string> queue{lowered(firstLevel)};
  while (!queue.empty()) {
    const std::string name = queue.front();
    queue.pop_front();
    const auto level = levels.find(name);
    if (level == levels.end()) continue;
    // The first reached level that has both the console and an exit to "map" ends the search with
    // no fault.
    if (holdsConsole(level->second) && exitsToMap(level->second)) return {};
    for (const PlacedSpecial& s : placedExits(level->second)) {
      const std::string next = targetLevel(s.element.value("niveauSuivant", ""));
      // insert().second is true only the first time a name is met, so each level is queued at most
      // once.
      if (!next.empty() && seen.insert(next).second) queue.push_back(next);
    }
  }
  return {"no level reached from \"" + firstLevel +
          "\" holds both the console and an exit to \"map\""};
}

std::vector<std::string> checkDoors(const std::map<std::string, nlohmann::json>& levels) {
  std::vector<std::string> faults;
  for (const auto& [name, level] : levels)
    for (const PlacedSpecial& door : placedExits(level)) {
      const std::string target = door.element.value("niveauSuivant", "");
      const auto cell = doorCell(target);
      // Only targets in the cell form are doors; a level name alone, "map", "goto:" and the rest
      // are not checked here.
      if (!cell) continue;
      const auto there = levels.find(cell->level);
      if (there == levels.end()) continue;  // a missing level is the level check's fault
      // The name is lower-cased because targetLevel lower-cases the target the way back is
      // compared against.
      if (!hasWayBack(there->second, lowered(name), door))
        faults.push_back(name + ": the door to \"" + target + "\" at column " +
                         std::to_string(door.column) + ", row " + std::to_string(door.row) +
                         ", plane " + std::to_string(door.plane) + " has no door back to it");
    }
  return faults;
}

// ---------------------------------------------------------------------------------------------
// The idle start and the back plane of a world.

namespace {

// A rectangle of level pixels, right and bottom excluded.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool overlaps(const Area& o) const {
    // Half-open: boxes that only touch along an edge (right equal to the other's left) do not
    // overlap.
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// "l:t:w:h" as an area from (x, y); nullopt when it is not four integers.
std::optional<Area> boxAt(const std::string& box, double x, double y) {
  // "37:1:25:49" at (100, 200) gives left 137, top 201, right 162, bottom 250.
  if (!integers(box, ':', 4)) return std::nullopt;
  const auto f = split(box, ':');
  const double l = double(*integer(f[0])), t = double(*integer(f[1]));
  return Area{x + l, y + t, x + l + double(*integer(f[2])), y + t + double(*integer(f[3]))};
}

// A number of a spec field; `fallback` when it is not one.
double number(const std::string& text, double fallback) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be one finite number: "2.5" passes, while "", "2s" and "inf" give the
  // fallback.
  return end != text.c_str() && *end == '\0' && std::isfinite(value) ? value : fallback;
}

// How far an enemy's move ("kind:duration:amount:easing:type:loop:reverse[:delay]") takes it
// within `seconds`, in pixels along x and y: an area around (0, 0). A linear move covers its
// share of the amount; any other easing may cover all of it at once.
Area moveReach(const std::string& spec, double tile, double seconds) {
  // Example: "x:4:3:linear" with 32-pixel tiles over 2 seconds gives share 2 / 4 = 0.5 and amount
  // 3 * 32 * 0.5 = 48, so the area is from (0, 0) to (48, 0); a negative amount reaches to the
  // left.
  const auto f = split(lowered(spec), ':');
  if (f.size() < 3) return {};
  const std::string kind = f[0];
  if (kind != "x" && kind != "y" && kind != "xy") return {};
  // An unreadable duration counts as 5 seconds, and the floor of 0.001 keeps the division from
  // running on zero.
  const double duration = std::max(number(f[1], 5), 0.001);
  const double delay = f.size() > 7 ? std::max(number(f[7], 0), 0.0) : 0;
  const bool linear = f.size() < 4 || f[3] == "linear";
  const double share = linear ? std::clamp((seconds - delay) / duration, 0.0, 1.0) : 1;
  const double amount = number(f[2], 0) * tile * share;
  // An "xy" move goes the same amount along both axes.
  const double dx = kind == "y" ? 0 : amount, dy = kind == "x" ? 0 : amount;
  return {std::min(0.0, dx), std::min(0.0, dy), std::max(0.0, dx), std::max(0.0, dy)};
}

// The bounds of a path's points ("x:y;x:y"), with (0, 0) where it starts and ends.
Area pathReach(const std::string& path) {
  // The area starts as (0, 0) to (0, 0), so the start point is always inside; points that are not
  // "x:y" are skipped.
  Area a;
  for (const std::string& point : split(path, ';')) {
    if (!integers(point, ':', 2)) continue;
    const auto f = split(point, ':');
    const double x = double(*integer(f[0])), y = double(*integer(f[1]));
    a = {std::min(a.left, x), std::min(a.top, y), std::max(a.right, x), std::max(a.bottom, y)};
  }
  return a;
}

class IdleStartChecker {
 public:
  IdleStartChecker(const json& level, const Lookups& lookups)
      : level_(level), lookups_(lookups), tile_(double(level["tileSize"].get<long long>())) {}

  std::vector<std::string> run() {
    // Without a readable hero box there is nothing to hit, and no fault.
    const auto hero = heroArea();
    if (!hero) return {};
    std::vector<std::string> faults;
    // Only the front plane ("niveau") is read, in all three difficulty lists.
    for (const char* list : {"ennemis", "ennemisNormal", "ennemisDifficile"}) {
      const std::string placed = level_["niveau"][list];
      if (placed.empty()) continue;
      for (const std::string& item : split(placed, ';')) {
        const auto fields = split(item, ':');
        const auto index = integer(fields[0]);
        // The row is read only when there are three fields, so fields[2] exists below.
        const auto row = fields.size() >= 3 ? integer(fields[1]) : std::nullopt;
        if (!index || !row || *index < 0 || std::size_t(*index) >= level_["ennemiElement"].size())
          continue;
        const json& enemy = level_["ennemiElement"][std::size_t(*index)];
        const auto reach = enemyReach(enemy, double(*row), fields[2]);
        if (!reach || !reach->overlaps(*hero)) continue;
        faults.push_back("ennemiElement[" + std::to_string(*index) + "] placed at row " +
                         fields[1] + ", column " + fields[2] + " (niveau." + list +
                         ") reaches the hero at his start within " +
                         std::to_string(int(kIdleStartSeconds)) + " s of doing nothing");
      }
    }
    return faults;
  }

 private:
  // Where the idle hero is: his box at the start, down to the ground he drops onto.
  std::optional<Area> heroArea() {
    const double x = double(level_["playerStartPosX"].get<long long>()) * tile_;
    // The start is given in cells; the box is put 4 pixels above the start line.
    const double y = double(level_["playerStartPosY"].get<long long>()) * tile_ - 4;
    auto box = boxAt(level_["playerHitBox"], x, y);
    if (!box) return std::nullopt;
    const double height = box->bottom - box->top;
    const double ground = groundUnder(*box);
    // The box is stretched from where the hero starts to where he lands, keeping its height, so it
    // covers his whole drop.
    box->top = std::min(box->top, ground - height);
    box->bottom = std::max(box->bottom, ground);
    return box;
  }

  // The top of the highest front-plane platform under the box's feet, or the level's bottom.
  double groundUnder(const Area& box) {
    const auto size = lookups_.picture(pictureNameOf(level_["niveau"]["decorImage"]));
    // Without a front picture the ground is the box's own bottom, so the hero does not drop.
    double ground = size ? double(size->height) : box.bottom;
    const std::string placed = level_["niveau"]["plateformes"];
    const json& platforms = level_["plateformElement"];
    if (placed.empty()) return ground;
    for (const std::string& item : split(placed, ';')) {
      const auto f = split(item, ':');
      if (f.size() < 3) continue;
      const auto index = integer(f[0]), row = integer(f[1]), column = integer(f[2]);
      if (!index || !row || !column || *index < 0 || std::size_t(*index) >= platforms.size())
        continue;
      const json& p = platforms[std::size_t(*index)];
      const double left = double(*column) * tile_, width = double(p["width"].get<long long>());
      // A platform rests its bottom on its grid line, so its top is row * tile minus its height.
      const double top = double(*row) * tile_ - double(p["height"].get<long long>());
      // A platform counts when it overlaps the box across and its top lies at most 2 pixels above
      // his feet; the highest such top wins.
      if (left < box.right && box.left < left + width && top >= box.bottom - 2)
        ground = std::min(ground, top);
    }
    return ground;
  }

  // Everything an enemy's box covers within the idle time; nullopt for what hurts no one.
  std::optional<Area> enemyReach(const json& e, double row, const std::string& column) {
    const long long pv = e["pv"];
    if (pv == -1) return std::nullopt;  // the console
    const auto picture = lookups_.picture(pictureNameOf(e["image1"]));
    if (!picture) return std::nullopt;
    // One frame's width is the picture's width over the frame count, the count taken as at least
    // 1.
    const double width =
        double(picture->width) / double(std::max(e["count"].get<long long>(), 1LL));
    const double height = double(picture->height);
    double left = 0, spread = 0;
    if (startsWith(column, "r(")) {  // a random column: anywhere along its span
      // In "r(a,b)" the left edge is column a and the right edge is widened by b tiles.
      const auto f = split(column.substr(2, column.size() - 3), ',');
      left = double(integer(f[0]).value_or(0)) * tile_;
      spread = double(integer(f.size() > 1 ? f[1] : "0").value_or(0)) * tile_;
    } else {
      left = double(integer(column).value_or(0)) * tile_;
    }
    // The rising water starts from line 60 at every level start, wherever it is placed.
    const double top = pv == -3 ? 60 * tile_ : row * tile_ - height;
    const std::string box = e["hitBox"];
    // A hit box without ":" means the whole frame.
    auto area = box.find(':') == std::string::npos ? Area{left, top, left + width, top + height}
                                                   : boxAt(box, left, top);
    if (!area) return std::nullopt;
    area->right += spread;
    Area reach = moveReach(e["deplacement"], tile_, kIdleStartSeconds);
    const std::string path = e["path"];
    if (lowered(path) == "baril") {  // barrels drop six rows below the thrower, 48 px at the end
      // The barrels start 32 pixels right of and below the thrower, and run six rows down plus 48
      // pixels.
      const Area barrels{left + 32, top + 32, left + 32 + 48, top + 6 * tile_ + 48};
      return Area{std::min(area->left, barrels.left), std::min(area->top, barrels.top),
                  std::max(area->right, barrels.right), std::max(area->bottom, barrels.bottom)};
    }
    if (!path.empty()) {
      // The path's bounds are added to the move's, as both can add to the distance.
      const Area p = pathReach(path);
      reach = {reach.left + p.left, reach.top + p.top, reach.right + p.right,
               reach.bottom + p.bottom};
    }
    return Area{area->left + reach.left, area->top + reach.top, area->right + reach.right,
                area->bottom + reach.bottom};
  }

  const json& level_;
  const Lookups& lookups_;
  double tile_;
};

// The levels reached from a world's first level through its exits, the first one included.
std::vector<std::string> levelsOfWorld(const std::string& firstLevel,
                                       const std::map<std::string, nlohmann::json>& levels) {
  // The same walk as checkWorld, over a vector kept in the order levels are met; a level missing
  // from `levels` is passed over.
  std::vector<std::string> reached{lowered(firstLevel)};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const auto level = levels.find(reached[i]);
    if (level == levels.end()) continue;
    for (const PlacedSpecial& s : placedExits(level->second)) {
      const std::string next = targetLevel(s.element.value("niveauSuivant", ""));
      if (!next.empty() && std::find(reached.begin(), reached.end(), next) == reached.end())
        reached.push_back(next);
    }
  }
  return reached;
}

bool hasBackPlane(const json& level) {
  // A level has a back plane when its "niveau2" places at least one platform.
  return level.contains("niveau2") && level["niveau2"].value("plateformes", "") != "";
}

}  // namespace

std::vector<std::string> checkIdleStart(const nlohmann::json& level, const Lookups& lookups) {
  if (!level.is_object() || !level.contains("nom") || !level["nom"].is_string()) return {};
  if (lowered(level["nom"].get<std::string>()).find("bonus") != std::string::npos) return {};
  // Only a level with no checkLevel fault is read, since the checker reads keys without testing
  // their types; non-objects, levels without a "nom" string and bonus stages give no fault.
  if (!checkLevel(level, lookups).empty()) return {};  // the rule reads a sound level only
  return IdleStartChecker(level, lookups).run();
}

std::vector<std::string> checkWorldBackPlane(const std::string& firstLevel,
                                             const std::map<std::string, nlohmann::json>& levels) {
  for (const std::string& name : levelsOfWorld(firstLevel, levels)) {
    const auto level = levels.find(name);
    // The first reached level with a back plane is enough.
    if (level != levels.end() && hasBackPlane(level->second)) return {};
  }
  return {"no level reached from \"" + firstLevel + "\" has a back plane"};
}

}  // namespace levelcheck
