// The high-score table of the main window: the row of each game over and the hall of fame.
#include "Main.h"
#include "platform/core/DateTime.h"
#include "platform/scene/MessageBox.h"
#include "platform/scene/UiLoader.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr std::size_t kLignesAffichees = 7;
constexpr const char* kScoreNonEnregistre = "The score could not be saved.";

// The label `prefixe` + n of the menu's hall of fame.
platform::Label& libelle(TGameMenu& menu, const std::string& prefixe, std::size_t n) {
  auto* label =
      dynamic_cast<platform::Label*>(platform::findInScope(menu, prefixe + std::to_string(n)));
  if (label == nullptr) throw platform::UiLoadError("No label " + prefixe + std::to_string(n));
  return *label;
}

}  // namespace

// A row the file does not take now stays in the table, for the next write and the hall of fame.
void TfMain::enregistrerHighScore() {
  if (!memHighScore.ajouter({playerName, nbPoints, platform::date(), static_cast<int>(difficulte)}))
    platform::showMessage(kScoreNonEnregistre);
}

void TfMain::frmGameMenubtnHighScoreClick(Object* /*Sender*/) {
  if (sons) jouerSon(frmGameMenu->mpClic, 0.9f);
  const std::vector<TLigneScore> meilleurs = memHighScore.meilleurs(kLignesAffichees);
  for (std::size_t n = 1; n <= kLignesAffichees; ++n) {
    const bool rempli = n <= meilleurs.size();
    const TLigneScore ligne = rempli ? meilleurs[n - 1] : TLigneScore{};
    libelle(*frmGameMenu, "lblNom", n).setText(rempli ? ligne.nom : "");
    libelle(*frmGameMenu, "lblScore", n)
        .setText(rempli ? THighScores::texteScore(ligne.score) : "");
    libelle(*frmGameMenu, "lblDifficulte", n)
        .setText(rempli ? THighScores::texteDifficulte(ligne.difficulte) : "");
    libelle(*frmGameMenu, "lblDate", n).setText(rempli ? THighScores::texteDate(ligne.jour) : "");
  }
  frmGameMenu->layHallOfFame->setVisible(true);
  frmGameMenu->aniLayHallOfFame->start();
}
