/*
 * Builds level JSON for the level-change tests and runs the window steps those tests share.
 * ajouterSpecial appends a special element and places it, by its index, on the level's "speciaux"
 * layer. niveauBonus turns the flat level into a bonus stage, storing the gold count, goal and
 * last cloud in the width, height and attack hit-box keys. ChangeTest::SetUp registers the
 * pictures and calls initialiserFrame before any level is entered. entrer clears the time counters
 * and changes level, and activer fakes a touched special through its info box.
 */
#include "play/change_fixture.h"

#include "platform/core/DateTime.h"
#include "support/WindowSteps.h"

namespace changefixture {

void ajouterSpecial(nlohmann::json& niveau, const std::string& cible, const std::string& message,
                    int ligne, int colonne, bool finNiveau) {
  auto& elements = niveau["specialElement"];
  // The index is read before push_back, so it is the new element's position: the first special of
  // a level gets 0 and is placed as "0:ligne:colonne".
  const int indice = static_cast<int>(elements.size());
  elements.push_back({{"image", "panneau.png"},
                      {"count", 1},
                      {"rowcount", 1},
                      {"duration", 1.0},
                      {"opacity", 1.0},
                      {"deplacement", "none"},
                      {"finNiveau", finNiveau},
                      {"musique", false},
                      {"niveauSuivant", cible},
                      {"message", message},
                      {"masquerPremierPlan", false}});
  fixture::ajouterPlacement(
      niveau["niveau"], "speciaux",
      std::to_string(indice) + ":" + std::to_string(ligne) + ":" + std::to_string(colonne));
}

nlohmann::json niveauBonus(int nbOr, int objectif, int dernierNuage) {
  nlohmann::json niveau = playfixture::niveauPlat();
  niveau["nom"] = "Bonus stage";
  niveau["width"] = nbOr;
  niveau["height"] = objectif;
  niveau["attaqueHitBox"] = dernierNuage;
  niveau["playerHitBox"] = "4:4:50:42";
  niveau["playerStartPosX"] = 1;
  niveau["gravity"] = 0;
  niveau["maxTimeEasy"] = 1;
  niveau["maxTimeNormal"] = 1;
  niveau["maxTimeDifficult"] = 1;
  niveau["tileImage"] = "prix.png";
  // An empty platform list and an empty placement string leave the stage with no floors, which
  // suits its zero gravity.
  niveau["plateformElement"] = nlohmann::json::array();
  niveau["niveau"]["plateformes"] = "";
  return niveau;
}

}  // namespace changefixture

void ChangeTest::SetUp() {
  PlayTest::SetUp();
  playfixture::enregistrerImages(40, 15);
  constexpr platform::AlphaColor gris = 0xFFC0C0C0;
  fixture::enregistrerImage("panneau", 32, 32, gris);
  fixture::enregistrerImage("bonusor", 112, 14, gris);
  fixture::enregistrerImage("prix", 106, 77, gris);
  for (int k = 1; k <= 5; ++k) fixture::enregistrerImage("cloud" + std::to_string(k), 60, 40, gris);
  f->initialiserFrame();
  f->nbVie = 3;  // the menu's lives option
}

void ChangeTest::enregistrer(const std::string& nom, nlohmann::json niveau) {
  // Only the fixture's default name is replaced, so each flat level shows "Level <nom>" and a
  // level given its own name keeps it.
  if (niveau["nom"] == "Play fixture") niveau["nom"] = "Level " + nom;
  fixture::enregistrerNiveau(nom, niveau);
}

void ChangeTest::entrer(const std::string& nom) {
  f->tempsEcouleTotal = 0;
  f->saveTime = 0;
  f->changerNiveau(nom, -1, -1, 1);
}

void ChangeTest::activer(const std::string& cible) {
  // activerSpecial reads the target from the box's tag, so the tag is set before the call.
  f->recInfoSpecial->tagString = cible;
  f->recInfoSpecial->setVisible(true);
  f->activerSpecial();
}

double ChangeTest::secondesRestantes() const {
  // The remaining time is a fraction of a day: multiplying by the milliseconds in a day and
  // dividing by 1000 gives seconds.
  return EtapesFenetre::tempsRestant(*f) * platform::kMsPerDay / 1000.0;
}
