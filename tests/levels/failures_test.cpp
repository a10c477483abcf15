// What a level that cannot be read leaves behind: the failure names the key or resource, and
// every earlier step has taken effect.
#include <functional>

#include "levels/LevelFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/Resources.h"

using nlohmann::json;

class FailureTest : public LevelTest {
 protected:
  // Reads a first level, so that what a failed read keeps or empties can be seen.
  void SetUp() override {
    LevelTest::SetUp();
    lire(fixture::niveauComplet(), "avant");
  }
};

TEST_F(FailureTest, AMissingLevelFailsNamingItAfterEmptyingTheContainers) {
  try {
    fenetre->chargerNiveau("nulle-part");
    FAIL() << "no failure";
  } catch (const platform::ResourceNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource nulle-part not found");
  }
  EXPECT_TRUE(fenetre->recEnnemi->children().empty());
  EXPECT_TRUE(fenetre->listeScrollings.empty());
  EXPECT_EQ(fenetre->lblNomNiveau->text(), "Test level");  // nothing else changed
}

TEST_F(FailureTest, TextThatIsNotALevelStopsQuietlyAfterEmptying) {
  for (const char* texte : {"{ not json", "[1, 2, 3]", ""}) {
    SCOPED_TRACE(texte);
    platform::registerResource("casse", std::string_view(texte));
    fenetre->TileSize = 77;
    EXPECT_NO_THROW(fenetre->chargerNiveau("casse"));
    EXPECT_EQ(fenetre->TileSize, 77);
    EXPECT_TRUE(fenetre->recDecor->children().empty());
  }
}

// Each case damages the complete fixture; the failure must name the culprit, and `dejaFait`
// checks a step that came before it.
TEST_F(FailureTest, AFailureNamesTheKeyAndKeepsTheEarlierSteps) {
  struct Cas {
    const char* nom;
    std::function<void(json&)> abimer;
    const char* message;
    std::function<bool(const TfMain&)> dejaFait;
  };
  const Cas cas[] = {
      {"missing key", [](json& n) { n.erase("gravity"); }, "Value 'gravity' not found",
       [](const TfMain& f) {
         return f.nbTilePerLine == 4 && f.lblNomNiveau->text() == "Test level";
       }},
      {"wrong type", [](json& n) { n["night"] = "yes"; }, "Value 'night' is not a valid",
       [](const TfMain& f) { return f.nbCol == 40; }},
      {"fraction for an integer", [](json& n) { n["playerStartPosX"] = 2.5; },
       "Value 'playerStartPosX' is not a valid",
       [](const TfMain& f) { return f.musique == "AAPMusic01_Looped"; }},
      {"missing placement key", [](json& n) { n["niveau2"].erase("speciaux"); },
       "Value 'niveau2.speciaux' not found",
       [](const TfMain& f) { return f.speciaux == "0:14:12;1:14:13"; }},
      {"path without its duration", [](json& n) { n["ennemiElement"][0]["path"] = "0:0;32:0"; },
       "Value 'durationPath' not found",
       [](const TfMain& f) { return f.listeBonus.size() == 2 && f.listeScrollings.size() == 2; }},
      {"block without a name", [](json& n) { n["decorElementFromTileSet"][1].erase("name"); },
       "Value 'name' not found", [](const TfMain& f) { return f.listeDecor.size() == 4; }},
      {"time limit past 59 minutes", [](json& n) { n["maxTimeNormal"] = 75; },
       "Invalid argument to time encode",
       [](const TfMain& f) { return f.MaxTimeEasy > 0 && f.gravite == 0.8f; }},
      {"no tile size", [](json& n) { n["tileSize"] = 0; }, "tileSize",
       [](const TfMain& f) { return f.night == false && f.nbLg == 15; }},
      {"missing picture", [](json& n) { n["scrollings"][1]["image"] = "absent.png"; },
       "Resource absent not found",
       [](const TfMain& f) { return f.listeScrollings.size() == 2 && f.playerIdle.width() == 96; }},
      {"placement index outside its list",
       [](json& n) { n["niveau"]["bonus"] = "0:11:6;7:11:8;1:11:9"; },
       "List index out of bounds (7)",
       [](const TfMain& f) {
         return f.recBonus->childCount() == 1 && f.recPlateforme->childCount() == 3;
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    json niveau = fixture::niveauComplet();
    c.abimer(niveau);
    fixture::enregistrerNiveau("abime", niveau);
    try {
      fenetre->chargerNiveau("abime");
      ADD_FAILURE() << "no failure";
    } catch (const platform::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_TRUE(c.dejaFait(*fenetre));
    // The next read starts from an empty scene whatever was left half-built.
    lire(fixture::niveauVide(), "vide");
    EXPECT_TRUE(fenetre->recBonus->children().empty());
    EXPECT_TRUE(fenetre->listeScrollings.empty());
  }
}

TEST_F(FailureTest, KeysInAnyOrderExtraKeysAndOptionalKeysReadTheSame) {
  json niveau = fixture::niveauComplet();
  niveau.erase("acte");
  niveau.erase("layIHM");
  niveau["extra"] = {{"anything", 1}};
  niveau["plateformElement"][0].erase("indice");
  niveau["plateformElement"][0].erase("name");
  niveau["specialElement"][0].erase("message2");
  // nlohmann keeps keys sorted, so the text's key order differs from the shipped one anyway.
  lire(niveau, "autre");
  EXPECT_EQ(fenetre->listePlateformes.size(), 4u);
  EXPECT_EQ(fenetre->recSpeciaux->childCount(), 2u);
}
