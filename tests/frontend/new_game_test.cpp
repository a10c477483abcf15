// New game and load game through the main window on a headless host: the name panel's
// confirmation, the hidden-mode names, a new game starting clean, the load panel's list and
// information, the load, and the save written on the return to the map even when it cannot be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "frontend/SaveFormat.h"
#include "platform/core/Locale.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"
#include "support/WindowSteps.h"

namespace new_game_test {
namespace {

// Milliseconds the host clock is run in SetUp, plus a 100 ms margin, before the fixture takes the
// game menu; every test starts from the window as it stands after that time.
constexpr double kFinIntroMs = 11500;
using Stage = TfMain::TStage;

// Each test gets its own window, shown on the headless host, with its own sound files, home folder
// and scoped locale; f and menu are plain pointers into the window the fixture owns.
class NewGame : public GameTest {
 protected:
  // The sounds are placed first, then the window is created, shown and run on; f is read only
  // after creerFenetre has filled fenetre, and menu only after that.
  void SetUp() override {
    for (const char* son : {"click1", "Drumming-Sticks", "Intro_Theme", "powerUp7"})
      sons.poserFichier(son);
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
    host.advance(*app, kFinIntroMs + 100);
    menu = f->frmGameMenu;
  }

  // True only while the player is in the Playing state; the tests stop a player just before an
  // action so that this shows whether that action started it.
  bool joue(platform::MediaPlayer* p) const { return p->state() == platform::MediaState::Playing; }

  // Same path as a player takes: Play opens the play panel, New Game opens the name panel, and the
  // confirm button reads the field; with an accepted name the stage becomes howToPlay.
  void nouvellePartie(const std::string& nom) {
    f->frmGameMenubtnPlayClick(nullptr);
    f->frmGameMenubtnNewGameClick(nullptr);
    menu->ePseudo->setText(nom);
    f->frmGameMenubtnValiderPseudoClick(nullptr);
  }

  // A save of `nom` written as the return to the map writes it.
  void sauverPartie(const std::string& nom, const std::function<void(TfMain&)>& etat) {
    // The name is set before etat runs, so etat may change it; the save then uses the name passed
    // here and the window's own demo flag.
    f->playerName = nom;
    etat(*f);
    f->sauvegarderPartie(nom, f->isDemo);
  }

  // Play, then Load: the load panel's list is filled here, so files written after this call are
  // not listed until the panel is opened again.
  void ouvrirChargement() {
    f->frmGameMenubtnPlayClick(nullptr);
    menu->btnLoadGameClick(nullptr);
  }

  // The item texts in the order the list box shows them, which the tests compare as sorted names.
  std::vector<std::string> noms() const {
    std::vector<std::string> n;
    for (int i = 0; i < menu->lbSaveStates->count(); ++i)
      n.push_back(menu->lbSaveStates->item(i)->text());
    return n;
  }

  // Lives as long as the fixture, so every date the load panel formats in a test uses these
  // separators, as in the dd/mm/yyyy strings compared below.
  platform::ScopedLocale point{{'.', '/', ':'}};
  // Every save and score file of a test goes under this folder; tarvik builds the paths inside it.
  HomeFolder home;
  DossierSons sons;
  TfMain* f = nullptr;
  TGameMenu* menu = nullptr;
};

// A name of blanks only lights the glow on the confirm button, keeps the old name and stays on the
// menu; " bob " is taken as " BOB " and the game goes on to howToPlay with both panels hidden.
TEST_F(NewGame, BlankNameOnlyLightsTheGlowAndANameKeepsItsBlanks) {
  f->playerName = "BEFORE";
  nouvellePartie("   ");
  EXPECT_TRUE(menu->effectValiderPseudo->enabled);
  EXPECT_EQ(f->playerName, "BEFORE");
  EXPECT_EQ(f->activeStage, Stage::menu);

  menu->ePseudo->setText(" bob ");
  f->frmGameMenubtnValiderPseudoClick(nullptr);
  EXPECT_FALSE(menu->effectValiderPseudo->enabled);
  EXPECT_EQ(f->playerName, " BOB ") << "the field upper-cases letters and keeps the blanks";
  EXPECT_EQ(f->activeStage, Stage::howToPlay);
  EXPECT_FALSE(menu->layPlay->visible());
  EXPECT_FALSE(menu->layPseudo->visible());
}

// A letter key leaves the key value and the stage as they were; Return confirms the name just as
// the button does.
TEST_F(NewGame, EnterInTheNameFieldConfirmsAndOtherKeysPass) {
  f->frmGameMenubtnPlayClick(nullptr);
  f->frmGameMenubtnNewGameClick(nullptr);
  menu->ePseudo->setText("ANA");
  std::uint16_t lettre = 'A';
  char32_t c = U'A';
  f->frmGameMenuePseudoKeyDown(menu->ePseudo, lettre, c, {});
  EXPECT_EQ(lettre, 'A');
  EXPECT_EQ(f->activeStage, Stage::menu);
  std::uint16_t entree = platform::vk::Return;
  f->frmGameMenuePseudoKeyDown(menu->ePseudo, entree, c, {});
  EXPECT_EQ(f->playerName, "ANA");
  EXPECT_EQ(f->activeStage, Stage::howToPlay);
}

// Before any game all six key codes are 0; confirming a name copies the lives, difficulty and
// opacity from the menu, puts the opacity into both fade animations and reads every key list:
// "CTRL" gives 17, a list with index -1 gives 'a', and lists left alone give 39 and 38.
TEST_F(NewGame, OptionsGiveLivesDifficultyOpacityAndKeys) {
  for (const int code : {f->codeToucheDroite, f->codeToucheGauche, f->codeToucheHaut,
                         f->codeToucheBas, f->codeToucheSaut, f->codeToucheAction})
    EXPECT_EQ(code, 0) << "no key until a game is started or loaded";
  menu->nbVie = 5;
  menu->difficulte = TDifficulte::facile;
  menu->nbOpacity->setValue(0.6f);
  menu->listesTouches[TOptionsConfig::saut]->selectText("CTRL");
  menu->listesTouches[TOptionsConfig::action]->setItemIndex(-1);
  f->frmGameMenubtnNewGameClick(nullptr);
  menu->ePseudo->setText("ANA");
  f->frmGameMenubtnValiderPseudoClick(nullptr);
  EXPECT_EQ(f->nbVie, 5);
  EXPECT_EQ(f->difficulte, TDifficulte::facile);
  EXPECT_FLOAT_EQ(f->opacity, 0.6f);
  EXPECT_FLOAT_EQ(f->aniBasculePlan1->startValue, 0.6f);
  EXPECT_FLOAT_EQ(f->aniBasculePlan2->stopValue, 0.6f);
  EXPECT_EQ(f->codeToucheSaut, 17);
  EXPECT_EQ(f->codeToucheAction, 'a') << "a list without selection gives its usual key";
  EXPECT_EQ(f->codeToucheDroite, 39);
  EXPECT_EQ(f->codeToucheHaut, 38);
}

// Each listed name grants its unlocks and plays the cheat sound only in the full edition and only
// when it matches exactly; a leading blank, an extra character or the demo flag gives a plain
// start with no sound.
TEST_F(NewGame, HiddenNamesGrantOnlyInTheFullEditionAndOnlyWhenExact) {
  struct Cas {
    bool demo;
    const char* nom;
    std::function<bool(const TfMain&)> verifie;
    bool son;
  };
  // The state of a plain new game started with 3 lives in the menu: no sword, no boots, no jungle
  // access and no bonus.
  const auto rien = [](const TfMain& m) {
    return !m.aEpee && !m.aEpee2 && !m.aEpee3 && !m.aSuperBottes && !m.accesJungle &&
           m.nbVie == 3 && m.nbBonus == 0;
  };
  const Cas cas[] = {
      {false, "FLUXWORT",
       [](auto& m) { return m.aEpee && m.aEpee2 && m.aEpee3 && !m.aSuperBottes; }, true},
      {false, "QUARTZWILLOW_HAVEN",
       [](auto& m) {
         return m.accesJungle && m.accesVillage && m.accesGrotte && m.accesDesert &&
                m.accesMontagnes && m.accesChateau && m.aEpee && m.aEpee2 && m.aEpee3 &&
                m.aSuperBottes && m.nbBonus == 300 && m.maxEnergie == 125 && m.nbEnergie == 5;
       },
       true},
      {false, "PYLONS",
       [](auto& m) { return m.accesChateau && m.aEpee && !m.aEpee2 && m.aSuperBottes; }, true},
      {false, "KRVWMATEZZ", [](auto& m) { return m.aEpee && m.aSuperBottes && !m.accesJungle; },
       true},
      {false, "HEXAGONALE!", [](auto& m) { return m.nbBonus == 300 && !m.aEpee; }, true},
      {false, "TURBOSLIDE", [](auto& m) { return m.nbVie == 30; }, true},
      {false, " FLUXWORT", rien, false},
      {false, "FLUXWORT!", rien, false},
      {true, "FLUXWORT", rien, false},
      {true, "TURBOSLIDE", rien, false},
  };
  for (const Cas& c : cas) {
    // Stopped before each case so the check below sees only what this case's name started.
    menu->mpSonCheat->stop();
    f->isDemo = c.demo;
    // Every case starts from 3 menu lives, which rien expects.
    menu->nbVie = 3;
    nouvellePartie(c.nom);
    EXPECT_TRUE(c.verifie(*f)) << c.nom << (c.demo ? " demo" : "");
    EXPECT_EQ(joue(menu->mpSonCheat), c.son) << c.nom;
  }
}

// A second new game must reset every field the first one changed: bonus and points back to 0,
// maximum energy 75 with energy refilled to it, endurance 1, hit delay 1000 for both the field and
// the timer, sword power 0 and every flag off.
TEST_F(NewGame, SecondNewGameStartsCleanWhateverTheFirstHeld) {
  nouvellePartie("FIRST");
  f->nbBonus = 50, f->nbPoints = 999, f->maxEnergie = 150, f->endurance = 0.5f;
  f->tEnnemiToucheDelais = 2000, f->puissanceEpee = 2, f->aFreeze = true;
  f->aEpee = f->aSuperBottes = f->aNes = f->aNeo = f->aPCBonus = f->accesJungle = true;
  f->tEnnemiTouche->setInterval(2000);
  nouvellePartie("SECOND");
  EXPECT_EQ(f->nbBonus, 0);
  EXPECT_EQ(f->nbPoints, 0);
  EXPECT_EQ(f->maxEnergie, 75);
  EXPECT_EQ(f->nbEnergie, 75);
  EXPECT_EQ(f->endurance, 1.0f);
  EXPECT_EQ(f->tEnnemiToucheDelais, 1000);
  EXPECT_EQ(f->tEnnemiTouche->interval(), 1000);
  EXPECT_EQ(f->puissanceEpee, 0);
  EXPECT_FALSE(f->aFreeze || f->aEpee || f->aSuperBottes || f->aNes || f->aNeo || f->aPCBonus ||
               f->accesJungle);
}

// The save made on return to the map also grants the forest console's unlocks; loading it from the
// panel after another game brings back the saved values, while opacity and keys come from the menu
// options as they are at load time.
TEST_F(NewGame, ReturnToTheMapSavesWithTheUnlocksAndTheLoadBringsItBack) {
  sauverPartie("ZOE", [](TfMain& m) {
    m.niveau = "foret";
    m.consoleAttrapee = true;
    m.aNes = true;
    m.nbBonus = 42;
    m.nbVie = 4;
    m.endurance = 0.8f;
    m.difficulte = TDifficulte::difficile;
  });
  EXPECT_TRUE(f->accesJungle && f->accesVillage) << "the forest's console opens two worlds";
  ASSERT_TRUE(std::filesystem::exists(home.tarvik("saves/ZOE.save")));

  // A new game under another name changes the window's state, so the values checked after the load
  // can only come from ZOE's file.
  nouvellePartie("OTHER");
  // Options are set after the new game, so only the load can take them.
  menu->opacity = 0.7f;
  menu->listesTouches[TOptionsConfig::gauche]->selectText("q");
  ouvrirChargement();
  ASSERT_EQ(noms(), std::vector<std::string>{"ZOE"});
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_EQ(f->activeStage, Stage::map);
  EXPECT_EQ(f->playerName, "ZOE");
  EXPECT_TRUE(f->accesJungle && f->accesVillage && f->aNes);
  EXPECT_FALSE(f->accesGrotte);
  EXPECT_EQ(f->nbBonus, 42);
  EXPECT_EQ(f->nbVie, 4);
  EXPECT_EQ(f->endurance, 0.8f);
  EXPECT_EQ(f->difficulte, TDifficulte::difficile);
  EXPECT_FLOAT_EQ(f->opacity, 0.7f) << "the load takes the menu's opacity option";
  EXPECT_EQ(f->codeToucheGauche, 'q');
  EXPECT_FALSE(menu->layPlay->visible());
  EXPECT_FALSE(menu->layLoad->visible());
  EXPECT_TRUE(host.messages().empty());
}

// Only files ending in .save are listed, sorted by name ("A/B" comes before "ANA" because '/'
// sorts before 'N'); the first entry is selected when the panel opens and its difficulty and date
// are shown.
TEST_F(NewGame, LoadPanelListsTheSavesWithTheirInformation) {
  for (const auto& [nom, d] :
       {std::pair{"ANA", TDifficulte::facile}, std::pair{"A/B", TDifficulte::difficile},
        std::pair{"CY", TDifficulte::normal}}) {
    // The binding is copied into the capture, since a structured binding cannot be captured
    // directly before C++20.
    sauverPartie(nom, [d = d](TfMain& m) { m.difficulte = d; });
  }
  // A file with another extension and a folder named like a save must both be left out of the
  // list.
  HomeFolder::write(home.tarvik("saves/notes.txt"), "not a save");
  std::filesystem::create_directories(home.tarvik("saves/sub.save"));
  ouvrirChargement();
  ASSERT_EQ(noms(), (std::vector<std::string>{"A/B", "ANA", "CY"}));
  EXPECT_EQ(menu->lbSaveStates->itemIndex(), 0);
  // The saves were all written during the test, so their date is the host's current date in the
  // locale's format.
  const std::string date = platform::formatDateTime("dd/mm/yyyy", platform::date());
  EXPECT_EQ(menu->lblInfo->text(), "Difficulty:\n   hard\n\nDate: \n   " + date);
  menu->lbSaveStates->item(2)->click();
  EXPECT_EQ(menu->lblInfo->text(), "Difficulty:\n   normal\n\nDate: \n   " + date);
  menu->lbSaveStates->item(0)->click();
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_EQ(f->playerName, "A/B") << "the listed file is opened, not a path built from its text";
}

// With an empty list the info stays empty and Load only plays the click and stays on the menu, yet
// it still reads the key options.
TEST_F(NewGame, LoadWithNothingSelectedClicksStaysAndStillSetsTheKeys) {
  ouvrirChargement();
  EXPECT_EQ(menu->lbSaveStates->count(), 0);
  EXPECT_EQ(menu->lblInfo->text(), "");
  menu->listesTouches[TOptionsConfig::droite]->selectText("d");
  // Stopped so that the check below sees the click that Load itself plays.
  menu->mpClic->stop();
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_TRUE(joue(menu->mpClic));
  EXPECT_EQ(f->activeStage, Stage::menu);
  EXPECT_EQ(f->codeToucheDroite, 'd');
}

// A file of garbage (BOB) and one with only two lines (CY) are listed but show no info; loading
// either changes nothing and shows the damaged-file message.
TEST_F(NewGame, DamagedSaveAmongGoodOnesShowsNothingAndLoadsNothing) {
  sauverPartie("ANA", [](TfMain& m) { m.nbBonus = 7; });
  HomeFolder::write(home.tarvik("saves/BOB.save"), "12x\n");
  const std::string deuxLignes = sauvegarde::texteFichier({"name=CY", "date=20261216"});
  HomeFolder::write(home.tarvik("saves/CY.save"), deuxLignes);
  f->playerName = "BEFORE";
  f->nbBonus = 1;
  ouvrirChargement();
  ASSERT_EQ(noms(), (std::vector<std::string>{"ANA", "BOB", "CY"}));
  // In the sorted list, indexes 1 and 2 are BOB and CY.
  for (const int i : {1, 2}) {
    menu->lbSaveStates->item(i)->click();
    EXPECT_EQ(menu->lblInfo->text(), "");
    f->frmGameMenubtnChargerClick(nullptr);
    EXPECT_EQ(f->activeStage, Stage::menu);
    EXPECT_EQ(f->playerName, "BEFORE");
    EXPECT_EQ(f->nbBonus, 1);
  }
  EXPECT_EQ(host.messages(), (std::vector<std::string>(2, "This save file is damaged.")));
  // ANA is removed after the list was made, so loading its entry adds a third message.
  std::filesystem::remove(home.tarvik("saves/ANA.save"));
  menu->lbSaveStates->item(0)->click();
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_EQ(host.messages().size(), 3u) << "a file gone since the list was made";
  // The list is not rebuilt, so entry 0 still names ANA and now loads the file just written;
  // nbBonus goes from 1 back to the saved 7.
  sauverPartie("ANA", [](TfMain& m) { m.nbBonus = 7; });
  f->nbBonus = 1;
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_EQ(f->activeStage, Stage::map);
  EXPECT_EQ(f->nbBonus, 7);
}

// Saves that are no files to read: a FIFO (the panel reads the first save when it opens), a link
// to /dev/zero, a file far beyond any save. Each is listed, shows nothing, loads as a damaged
// file, and a save under its name replaces it with a real one.
TEST_F(NewGame, SpecialSaveFilesAreRefusedLikeDamagedOnes) {
  std::filesystem::create_directories(home.tarvik("saves"));
  ASSERT_EQ(mkfifo(home.tarvik("saves/AFIFO.save").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", home.tarvik("saves/BZERO.save").c_str()), 0);
  HomeFolder::write(home.tarvik("saves/CBIG.save"), "");
  // 64 << 20 is 67108864 bytes, that is 64 MiB, a size no real save reaches.
  std::filesystem::resize_file(home.tarvik("saves/CBIG.save"), 64 << 20);
  f->nbBonus = 1;
  ouvrirChargement();
  ASSERT_EQ(noms(), (std::vector<std::string>{"AFIFO", "BZERO", "CBIG"}));
  for (const int i : {0, 1, 2}) {
    menu->lbSaveStates->item(i)->click();
    EXPECT_EQ(menu->lblInfo->text(), "");
    f->frmGameMenubtnChargerClick(nullptr);
    EXPECT_EQ(f->activeStage, Stage::menu);
  }
  EXPECT_EQ(host.messages(), (std::vector<std::string>(3, "This save file is damaged.")));
  // Saving under the FIFO's name leaves a regular file in its place, and entry 0 of the unchanged
  // list then loads it.
  sauverPartie("AFIFO", [](TfMain& m) { m.nbBonus = 7; });
  EXPECT_TRUE(std::filesystem::is_regular_file(home.tarvik("saves/AFIFO.save")));
  menu->lbSaveStates->item(0)->click();
  f->frmGameMenubtnChargerClick(nullptr);
  EXPECT_EQ(f->nbBonus, 7);
}

// The information reads the date (line 1) and the difficulty (line 3) alone: saves the load
// refuses for other lines still show them, and loading them still says they are damaged.
TEST_F(NewGame, InformationReadsOnlyTheDateAndTheDifficultyLines) {
  // BOB copies a good save whose difficulty line says hard and only blanks the name and changes
  // the date; CY has four lines, and its "difficulty=1" is shown as normal.
  sauverPartie("ANA", [](TfMain& m) { m.difficulte = TDifficulte::difficile; });
  std::vector<std::string> sansNom = sauvegarde::lireFichier(home.tarvik("saves/ANA.save"));
  sansNom[0] = "name=";
  sansNom[1] = "date=20240315";
  HomeFolder::write(home.tarvik("saves/BOB.save"), sauvegarde::texteFichier(sansNom));
  HomeFolder::write(home.tarvik("saves/CY.save"),
                    sauvegarde::texteFichier({"name=CY", "date=20240315", "os=x", "difficulty=1"}));
  // Kept so each refused load can be seen to leave the name unchanged.
  f->playerName = "BEFORE";
  ouvrirChargement();
  ASSERT_EQ(noms(), (std::vector<std::string>{"ANA", "BOB", "CY"}));
  const struct {
    int item;
    const char* infos;
  } cas[] = {{1, "Difficulty:\n   hard\n\nDate: \n   15/03/2024"},
             {2, "Difficulty:\n   normal\n\nDate: \n   15/03/2024"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.item);
    menu->lbSaveStates->item(c.item)->click();
    EXPECT_EQ(menu->lblInfo->text(), c.infos);
    f->frmGameMenubtnChargerClick(nullptr);
    EXPECT_EQ(f->activeStage, Stage::menu);
    EXPECT_EQ(f->playerName, "BEFORE");
  }
  EXPECT_EQ(host.messages(), (std::vector<std::string>(2, "This save file is damaged.")));
}

// A plain file at the saves path makes the write fail: a message is shown, the map is still
// reached and the file is left as it was.
TEST_F(NewGame, UnwritableSaveShowsAMessageReachesTheMapAndKeepsTheOldFile) {
  // A plain file where the saves folder should be.
  HomeFolder::write(home.tarvik("saves"), "in the way");
  f->playerName = "ZOE";
  // The return to the map writes the save, the same write that sauverPartie makes directly.
  EtapesFenetre::retournerSurCarte(*f);
  EXPECT_EQ(host.messages(), std::vector<std::string>{"The game could not be saved."});
  EXPECT_EQ(f->activeStage, Stage::map);
  EXPECT_EQ(HomeFolder::read(home.tarvik("saves")), "in the way");

  // A save that cannot replace the old one (here a folder in its place): the old one stays and
  // no temporary file is left.
  std::filesystem::remove(home.tarvik("saves"));
  sauverPartie("ZOE", [](TfMain&) {});
  const std::string ancien = HomeFolder::read(home.tarvik("saves/ZOE.save"));
  // A folder with content at KIM.save cannot be replaced by the new file, so this save fails and
  // adds the second message.
  std::filesystem::create_directories(home.tarvik("saves/KIM.save/x"));
  f->sauvegarderPartie("KIM", false);
  f->nbBonus = 99;
  // ZOE's save succeeds with the changed bonus and adds no message.
  f->sauvegarderPartie("ZOE", false);
  // One message from the blocked folder above and one from KIM; the good ZOE save adds none.
  EXPECT_EQ(host.messages().size(), 2u);
  std::vector<std::string> entrees;
  for (const auto& e : std::filesystem::directory_iterator(home.tarvik("saves")))
    entrees.push_back(e.path().filename().string());
  std::sort(entrees.begin(), entrees.end());
  // Only the two names are present, so neither write left a temporary file in the folder.
  EXPECT_EQ(entrees, (std::vector<std::string>{"KIM.save", "ZOE.save"}));
  EXPECT_NE(HomeFolder::read(home.tarvik("saves/ZOE.save")), ancien) << "a good save replaces";
}

// A game over whose score the file does not take tells the player, as a save does; the row
// stays for the hall of fame and reaches the file at the next write that can.
TEST_F(NewGame, AScoreThatCannotBeStoredIsAnnounced) {
  // The saves path is blocked so the score file cannot be written.
  HomeFolder::write(home.tarvik("saves"), "in the way");
  f->playerName = "ZOE";
  f->nbPoints = 120;
  f->enregistrerHighScore();
  EXPECT_EQ(host.messages(), std::vector<std::string>{"The score could not be saved."});
  // The score row stays in memory even though the write failed.
  EXPECT_EQ(f->memHighScore.meilleurs(7).size(), 1u);
  std::filesystem::remove(home.tarvik("saves"));
  // Once the blocker is gone the kept row is written, and the next score announces nothing.
  EXPECT_TRUE(f->memHighScore.enregistrer());
  f->enregistrerHighScore();
  EXPECT_EQ(host.messages().size(), 1u);
}

// With an empty name no save is attempted: the saves folder is not even created and no message is
// shown.
TEST_F(NewGame, NoPlayerNoSave) {
  f->playerName.clear();
  f->sauvegarderPartie("", false);
  EXPECT_FALSE(std::filesystem::exists(home.tarvik("saves")));
  EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace new_game_test
