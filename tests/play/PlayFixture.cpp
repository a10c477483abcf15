/*
 * Builds the play fixture's flat level as JSON along with its pictures, and drives the real main
 * window through the PlayTest methods. SetUp shows the window with 3 lives and the usual keys.
 * demarrer registers the pictures and the level, then reads and starts it; it must come before
 * poser, lancerCourseADroite or any tick. Keys go through the application, and time moves only
 * when the host's virtual clock is advanced.
 */
#include "play/PlayFixture.h"

#include <cctype>

#include "frontend/UsualKeys.h"
#include "platform/core/DateTime.h"

namespace playfixture {

namespace {

// Maps a sprite key to its picture name: "spr", then the key lower-cased with every '-' dropped,
// so "Ab-Cd" becomes "sprabcd". niveauPlat uses the same name plus ".png".
std::string nomImageSprite(const std::string& cle) {
  std::string nom = "spr";
  for (char c : cle) {
    if (c != '-') nom += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return nom;
}

}  // namespace

void enregistrerImages(int colonnes, int lignes) {
  int n = 1;
  for (const char* cle : fixture::kClesSprites) {
    // Picture n, counting from 1, is 8n wide with n in its colour, so each hero strip is a
    // distinct picture.
    fixture::enregistrerImage(nomImageSprite(cle), 8 * n, 4,
                              0xFF000000u | static_cast<unsigned>(n));
    ++n;
  }
  fixture::enregistrerImage("tiles", 128, 64, 0xFF808080);
  // The decor picture sets the level's size: 40 × 15 cells give 1280 × 480.
  fixture::enregistrerImage("decorplat", colonnes * kTaille, lignes * kTaille, 0xFF102030);
}

nlohmann::json niveauPlat(int colonnes, int lignes) {
  nlohmann::json niveau = fixture::niveauVide();
  niveau["nom"] = "Play fixture";
  niveau["musique"] = "none";
  niveau["tileSize"] = kTaille;
  niveau["width"] = colonnes;
  niveau["height"] = lignes;
  niveau["playerStartPosY"] = lignes - 3;
  niveau["maxTimeEasy"] = 5;
  niveau["maxTimeNormal"] = 5;
  niveau["maxTimeDifficult"] = 5;
  for (const char* cle : fixture::kClesSprites) niveau[cle] = nomImageSprite(cle) + ".png";
  niveau["niveau"]["decorImage"] = "decorplat.png";
  niveau["niveau2"]["decorImage"] = "decorplat.png";
  // The floor is full width, one tile high and style 0, with its bottom on row lignes' line. For
  // 15 rows its top is at 14 × 32 = 448.
  ajouterPlateforme(niveau, colonnes * kTaille, kTaille, 0, lignes, 0);
  return niveau;
}

int ajouterPlateforme(nlohmann::json& niveau, int largeur, int hauteur, int style, int ligne,
                      int colonne, bool plan2, const std::string& animation) {
  auto& elements = niveau["plateformElement"];
  // The new element's index is the element count before it is added.
  const int indice = static_cast<int>(elements.size());
  elements.push_back({{"width", largeur},
                      {"height", hauteur},
                      {"style", style},
                      {"image", ""},
                      {"animation", animation}});
  // The placement is "indice:ligne:colonne", for example "0:15:0" for the floor.
  fixture::ajouterPlacement(
      niveau[plan2 ? "niveau2" : "niveau"], "plateformes",
      std::to_string(indice) + ":" + std::to_string(ligne) + ":" + std::to_string(colonne));
  return indice;
}

}  // namespace playfixture

void PlayTest::SetUp() {
  creerFenetre(true);
  f = fenetre.get();
  app->show(*f);
  f->layZoneJeu->setVisible(true);
  f->nbVie = 3;  // as a new game gives
  prendreTouchesUsuelles(*f);
}

void PlayTest::TearDown() {
  // A failure escaping a handler is shown to the player: none is expected in play.
  EXPECT_TRUE(host.messages().empty()) << host.messages().front();
  GameTest::TearDown();
}

void PlayTest::demarrer(const nlohmann::json& niveau, int initX, int initY, int plan,
                        double maxTimeSecondes) {
  playfixture::enregistrerImages(niveau["width"].get<int>(), niveau["height"].get<int>());
  fixture::enregistrerNiveau("niveauplay", niveau);
  f->initialiserFrame();
  f->chargerNiveau("niveauplay");
  // Converts seconds to a fraction of a day: 300 s becomes 300000 / kMsPerDay.
  f->maxTime = maxTimeSecondes * 1000.0 / platform::kMsPerDay;
  f->initialiserNiveau(true, initX, initY, plan);
}

void PlayTest::appuyer(std::uint16_t key, char32_t keyChar) {
  app->keyDown(key, keyChar, 0);
}

void PlayTest::relacher(std::uint16_t key, char32_t keyChar) {
  app->keyUp(key, keyChar, 0);
}

void PlayTest::attendre(double ms) {
  host.advance(*app, ms);
}

void PlayTest::ticks(int n) {
  attendre(16.0 * n);
}

void PlayTest::poser() {
  // At most 200 ticks, which is 3.2 s of virtual time.
  for (int i = 0; i < 200; ++i) {
    ticks(1);
    if (f->enCollisionAvecPlateforme && !f->sautEnCours) return;
  }
  FAIL() << "the hero never landed";
}

void PlayTest::lancerCourseADroite() {
  f->aSuperBottes = true;
  demarrer(playfixture::niveauPlat());
  poser();
  // Press, release, press: the quick second press starts the run, and the key stays held.
  appuyer(platform::vk::Right);
  relacher(platform::vk::Right);
  appuyer(platform::vk::Right);
  ticks(1);
}

bool PlayTest::bandeJoueur(const platform::Bitmap& strip) const {
  return f->aniPlayer->animationBitmap.pixelsId() == strip.pixelsId();
}
