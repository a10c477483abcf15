// The committed roads of tests/flows, run through the game's real start-up and the development
// tool's script runner over a headless host, each with a temporary home: a new player from the
// menu to the map after the forest, then a second start loading that save; a damaged save
// among good ones; and a saves folder that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "frontend/SaveFormat.h"
#include "frontend/ScriptedGame.h"

namespace {

using Stage = TfMain::TStage;

std::string route(const std::string& nom) {
  std::ifstream in(std::string(TARVIK_FLOWS_DIR) + "/" + nom + ".steps");
  std::ostringstream texte;
  texte << in.rdbuf();
  return texte.str();
}

// The worlds whose padlock shows, by initial: "VJMDGC" when all six are closed.
std::string cadenas(const TfMain& f) {
  std::string fermes;
  for (const TMondeCarte& m : f.frmMap->mondes()) {
    if (m.cadenas != nullptr && m.cadenas->visible())
      fermes += "FVJMDGC"[static_cast<int>(m.monde)];
  }
  return fermes;
}

int photos(const std::string& dossier) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    n += e.path().extension() == ".png" ? 1 : 0;
  return n;
}

TEST(Roads, FirstRoadSavesAndASecondStartLoadsTheSameMap) {
  HomeFolder home;
  const std::string photos1 = home.path() + "/road1", photos2 = home.path() + "/road2";
  std::filesystem::create_directories(photos1);
  std::filesystem::create_directories(photos2);
  {
    Partie p;
    ASSERT_TRUE(p.jouer(route("first-road"), photos1));
    const TfMain& f = *p.fenetre;
    EXPECT_EQ(f.activeStage, Stage::map);
    EXPECT_TRUE(f.frmMap->visible());
    EXPECT_EQ(f.playerName, "TARVIK");
    EXPECT_TRUE(f.aNes) << "the forest's console";
    EXPECT_EQ(cadenas(f), "MDGC") << "the Jungle and the Village open, the others locked";
    EXPECT_TRUE(std::filesystem::exists(home.tarvik("saves/TARVIK.save")));
    EXPECT_EQ(photos(photos1), 10) << "a picture per screen";
    // An open world is entered from the map.
    ASSERT_TRUE(p.jouer("click:frmMap.imgVillage;wait:2000"));
    EXPECT_EQ(p.fenetre->activeStage, Stage::jeu);
    EXPECT_EQ(p.fenetre->niveau, "village");
  }
  Partie second;
  ASSERT_TRUE(second.jouer(route("load-road"), photos2));
  const TfMain& f = *second.fenetre;
  EXPECT_EQ(f.activeStage, Stage::map);
  EXPECT_EQ(f.playerName, "TARVIK");
  EXPECT_TRUE(f.aNes);
  EXPECT_EQ(cadenas(f), "MDGC");
  EXPECT_EQ(photos(photos2), 2);
}

TEST(Roads, DamagedSaveSaysSoAndTheGoodOneStillLoads) {
  HomeFolder home;
  sauvegarde::TProgression p;
  p.playerName = "TARVIK";
  p.nbVie = 3;
  p.accesJungle = p.accesVillage = true;
  HomeFolder::write(home.tarvik("saves/TARVIK.save"),
                    sauvegarde::texteFichier(sauvegarde::ecrireLignes({}, p, {}, "20261216", "x")));
  HomeFolder::write(home.tarvik("saves/BOB.save"), "12x\n");
  Partie partie;
  // The damaged save is listed first and selected; its load is refused, then the next one loads.
  ASSERT_TRUE(partie.jouer(
      "wait:17000;click:frmGameMenu.btnPlay;wait:600;click:frmGameMenu.btnLoadGame;wait:300;"
      "expect:damaged;click:frmGameMenu.btnCharger;wait:500;"
      "key:Down;click:frmGameMenu.btnCharger;wait:3000"));
  EXPECT_EQ(partie.fenetre->activeStage, Stage::map);
  EXPECT_EQ(partie.fenetre->playerName, "TARVIK");
  EXPECT_EQ(cadenas(*partie.fenetre), "MDGC");
}

TEST(Roads, SavesFolderThatCannotBeWrittenStillLeadsBackToTheMap) {
  HomeFolder home;
  HomeFolder::write(home.tarvik("saves"), "");  // a plain file where the folder should be
  const std::string photos = home.path() + "/road";
  std::filesystem::create_directories(photos);
  Partie p;
  ASSERT_TRUE(p.jouer("expect:The game could not be saved\n" + route("first-road"), photos));
  EXPECT_EQ(p.fenetre->activeStage, Stage::map);
  EXPECT_EQ(cadenas(*p.fenetre), "MDGC") << "the unlocks still hold for this run";
  EXPECT_TRUE(std::filesystem::is_regular_file(home.tarvik("saves")));
}

}  // namespace
