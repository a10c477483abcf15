/*
 * Supplies the shared setup for the level tests. SetUp registers a painted tile set and a list of
 * sized pictures, then creates the window, and only after that can a test read a level.
 * niveauComplet builds a JSON level with every element list and both placement planes. Tests
 * usually copy this level, change a few keys and read it again. lire registers the JSON under a
 * name and has the window load that name. avancer drives every running animation through one
 * static step in fixed frames, so tests measure time in frames, not wall-clock seconds.
 */
#include "levels/LevelFixture.h"

#include "platform/scene/Animation.h"

namespace fixture {

// Puts n×16 in the low byte of an opaque colour, so tile 3 gives 0xFF000030. Tiles 1 to 8 get
// distinct values from 16 to 128. From n = 16 upward the value spills into the next byte.
platform::AlphaColor couleurTuile(int n) {
  return 0xFF000000u | static_cast<unsigned>(n * 16);
}

namespace {

// Paints a 128 x 64 sheet as 2 rows of 4 solid 32 x 32 squares, with tile n at column (n-1)%4 and
// row (n-1)/4. For example, tile 6 fills x 32–63 and y 32–63. The sheet is then registered as the
// picture "tiles".
void enregistrerTuiles() {
  platform::Bitmap tuiles(128, 64);
  for (int n = 1; n <= 8; ++n) {
    const int x = ((n - 1) % 4) * 32;
    const int y = ((n - 1) / 4) * 32;
    for (int j = 0; j < 32; ++j) {
      for (int i = 0; i < 32; ++i) tuiles.setPixel(x + i, y + j, couleurTuile(n));
    }
  }
  enregistrerImage("tiles", tuiles);
}

}  // namespace

// Starts from niveauVide and fills every element list. The tests reach entries by their position
// in each list, so reordering entries changes what those tests check.
nlohmann::json niveauComplet() {
  nlohmann::json niveau = niveauVide();
  // Two scrolling layers that differ in every field: still and behind, or half-speed, offset by
  // 120, in front and continuing vertically.
  niveau["scrollings"] = {{{"image", "ciel.png"},
                           {"vitesse", 0.0},
                           {"posY", 0},
                           {"foreground", false},
                           {"continueY", false}},
                          {{"image", "grotte.png"},
                           {"vitesse", 0.5},
                           {"posY", 120},
                           {"foreground", true},
                           {"continueY", true}}};
  // Platform definitions show each form of the animation string: lower-case "none", upper-case
  // "NONE", a seven-field spec with an upper-case axis, and a nine-field spec with two trailing
  // numbers. The image field takes the forms "", "a:b" and a single index.
  niveau["plateformElement"] = {
      {{"indice", 0},
       {"name", ""},
       {"width", 320},
       {"height", 32},
       {"style", 0},
       {"image", ""},
       {"animation", "none"}},
      {{"width", 64}, {"height", 32}, {"style", 3}, {"image", "1:2"}, {"animation", "NONE"}},
      {{"width", 64},
       {"height", 32},
       {"style", 0},
       {"image", "5:6"},
       {"animation", "X:4:4:Sinusoidal:InOut:loop:autoreverse"}},
      {{"width", 64},
       {"height", 32},
       {"style", 4},
       {"image", "3"},
       {"animation", "10:20:6:linear:in:loop:noautoreverse:0:360"}}};
  // One vertical blocking block 480 wide, and one horizontal front-only block with no "indice"
  // key.
  niveau["decorElementFromTileSet"] = {{{"indice", 0},
                                        {"name", "wall"},
                                        {"width", 480},
                                        {"vertical", true},
                                        {"bloquer", true},
                                        {"devant", false}},
                                       {{"name", "front"},
                                        {"width", 64},
                                        {"vertical", false},
                                        {"bloquer", false},
                                        {"devant", true}}};
  // Picture decors, one per flag case: plain half-transparent, animated in front (4 frames in 2
  // rows), still in front, and blocking.
  niveau["decorElement"] = {{{"image", "arbre.png"},
                             {"count", 1},
                             {"rowcount", 1},
                             {"duration", 1.0},
                             {"opacity", 0.5},
                             {"bloquer", false},
                             {"devant", false}},
                            {{"image", "fleurs.png"},
                             {"count", 4},
                             {"rowcount", 2},
                             {"duration", 1.2},
                             {"opacity", 1.0},
                             {"bloquer", false},
                             {"devant", true}},
                            {{"image", "buisson.png"},
                             {"count", 1},
                             {"rowcount", 1},
                             {"duration", 1.0},
                             {"opacity", 1.0},
                             {"bloquer", false},
                             {"devant", true}},
                            {{"image", "rocher.png"},
                             {"count", 1},
                             {"rowcount", 1},
                             {"duration", 1.0},
                             {"opacity", 1.0},
                             {"bloquer", true},
                             {"devant", false}}};
  niveau["bonusElement"] = {
      {{"image", "bonus.png"}, {"count", 5}, {"duration", 0.8}, {"point", 1}, {"typeBonus", 1}},
      {{"image", "vie.png"}, {"count", 1}, {"duration", 1.0}, {"point", 0}, {"typeBonus", 3}}};
  // Enemy definitions, by index. Entry 0 is the patrolling slime, with a second picture for the
  // way back; the turn test reads its move as 4 tiles left in 3 s. Entry 1 is a still enemy with
  // negative pv; the barrel tests turn it into a thrower. Entry 2 follows a three-point path over
  // durationPath. Entry 3 moves on y with a hit box 800 wide.
  niveau["ennemiElement"] = {{{"indice", 0},
                              {"image1", "slime.png"},
                              {"image2", "slimeback.png"},
                              {"count", 4},
                              {"duration", 0.6},
                              {"deplacement", "x:3:-4:linear:In:noloop:noautoreverse"},
                              {"hitBox", "2:6:28:18"},
                              {"pv", 2},
                              {"tir", 0},
                              {"bloquer", true},
                              {"path", ""},
                              {"opacity", 1.0}},
                             {{"image1", "pics.png"},
                              {"image2", ""},
                              {"count", 1},
                              {"duration", 1.0},
                              {"deplacement", "none"},
                              {"hitBox", "0:8:32:8"},
                              {"pv", -2},
                              {"tir", 0},
                              {"bloquer", false},
                              {"path", ""},
                              {"opacity", 1.0}},
                             {{"image1", "bat.png"},
                              {"image2", ""},
                              {"count", 4},
                              {"duration", 0.4},
                              {"deplacement", "none"},
                              {"hitBox", ""},
                              {"pv", 1},
                              {"tir", 0},
                              {"bloquer", false},
                              {"path", "0:0;-128:0;-64:96"},
                              {"durationPath", 4.0},
                              {"opacity", 1.0}},
                             {{"image1", "eau.png"},
                              {"image2", ""},
                              {"count", 1},
                              {"duration", 1.0},
                              {"deplacement", "y:120:-53:linear:InOut:noloop:noautoreverse"},
                              {"hitBox", "0:4:800:28"},
                              {"pv", -3},
                              {"tir", 0},
                              {"bloquer", false},
                              {"path", ""},
                              {"opacity", 0.8}}};
  // Two specials with opposite flags. Only the first has a "message2" key, and only the first has
  // an "indice" key.
  niveau["specialElement"] = {{{"indice", 0},
                               {"image", "panneau.png"},
                               {"count", 1},
                               {"rowcount", 1},
                               {"duration", 1.0},
                               {"opacity", 1.0},
                               {"deplacement", "none"},
                               {"finNiveau", false},
                               {"musique", false},
                               {"niveauSuivant", "foretNord"},
                               {"message", "To the north"},
                               {"message2", "unused"},
                               {"masquerPremierPlan", false}},
                              {{"image", "porte.png"},
                               {"count", 4},
                               {"rowcount", 2},
                               {"duration", 1.0},
                               {"opacity", 0.7},
                               {"deplacement", "x:1:1:linear:in:loop:noautoreverse"},
                               {"finNiveau", true},
                               {"musique", true},
                               {"niveauSuivant", "map"},
                               {"message", "Exit"},
                               {"masquerPremierPlan", false}}};
  // Placements for plane 1 are ';'-separated triples. The first number indexes the matching
  // element list and the third is a tile column; the enemy tests check x = column × 32. The
  // "ennemis" order sets the order of recEnnemi's children, so the slime from "0:14:10" is child
  // 0.
  niveau["niveau"] = {{"decorImage", "decor1.png"},
                      {"decor", "0:14:4;1:14:7;2:14:9;3:15:1"},
                      {"decorFromTileSet", "0:15:-1;1:10:2"},
                      {"plateformes", "0:15:0;1:12:3;2:10:5;3:8:6"},
                      {"bonus", "0:11:6;1:11:8"},
                      {"ennemis", "0:14:10;3:60:0;1:15:2"},
                      {"ennemisNormal", "1:15:3"},
                      {"ennemisDifficile", "2:8:4"},
                      {"speciaux", "0:14:12;1:14:13"}};
  // Plane-2 placements reuse the same element lists with other indices and their own picture.
  niveau["niveau2"] = {{"decorImage", "decor2.png"},
                       {"decor", "1:14:2"},
                       {"decorFromTileSet", "1:10:1;0:15:-1"},
                       {"plateformes", "0:15:0"},
                       {"bonus", "1:10:3"},
                       {"ennemis", "0:14:5"},
                       {"ennemisNormal", ""},
                       {"ennemisDifficile", ""},
                       {"speciaux", "0:14:1"}};
  return niveau;
}

// Keeps the order of children(), so tests can compare creation order.
std::vector<std::string> nomsEnfants(const platform::Object* parent) {
  std::vector<std::string> noms;
  for (const platform::Object* enfant : parent->children()) noms.push_back(enfant->name());
  return noms;
}

}  // namespace fixture

// Picture sizes are chosen so that frame counts divide them evenly; for example, "bat" is 96 wide
// in 4 frames of 24. "slime" and "slimeback" get distinct solid colours so a test can tell from
// one pixel which picture a strip shows. creerFenetre comes last.
void LevelTest::SetUp() {
  using fixture::enregistrerImage;
  fixture::enregistrerTuiles();
  enregistrerImage("sprite", 96, 49);
  enregistrerImage("sprite2", 48, 20);
  enregistrerImage("ciel", 200, 100);
  enregistrerImage("grotte", 50, 40);
  enregistrerImage("arbre", 40, 60);
  enregistrerImage("fleurs", 64, 40);  // 4 frames in 2 rows: 32 x 20 each
  enregistrerImage("buisson", 30, 20);
  enregistrerImage("rocher", 32, 32);
  enregistrerImage("bonus", 80, 16);  // 5 frames of 16 x 16
  enregistrerImage("vie", 16, 16);
  enregistrerImage("slime", 128, 24, 0xFF00FF00);      // 4 frames of 32 x 24
  enregistrerImage("slimeback", 128, 24, 0xFFFF0000);  // the way back
  enregistrerImage("pics", 32, 16);
  enregistrerImage("bat", 96, 20);  // 4 frames of 24 x 20
  enregistrerImage("eau", 64, 16);
  enregistrerImage("panneau", 30, 40);
  enregistrerImage("porte", 64, 80);  // 4 frames in 2 rows: 32 x 40
  enregistrerImage("decor1", 640, 480);
  enregistrerImage("decor2", 320, 240);
  enregistrerImage("barilexplose", 20, 10);
  creerFenetre(false);
}

// Steps by 1/60 s while the accumulated time stays below `seconds`, so avancer(1.1) runs about 66
// frames. Tests ask for a little more than the event's time, such as 3.1 for a 3 s move, so that
// the event has surely fired.
void LevelTest::avancer(double seconds) {
  const double frame = 1.0 / 60.0;
  for (double t = 0; t < seconds; t += frame) platform::Animation::stepAll(frame);
}

// Registers before loading, since chargerNiveau looks the level up by name. Reading again replaces
// what the window built from the previous read.
void LevelTest::lire(const nlohmann::json& niveau, const std::string& name) {
  fixture::enregistrerNiveau(name, niveau);
  fenetre->chargerNiveau(name);
}
