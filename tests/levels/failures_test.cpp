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

// A text cut short, or one that is not a JSON object, fails naming the level, as any other
// read failure does, after emptying the scene; no field of the previous level changes.
TEST_F(FailureTest, TextThatIsNotALevelFailsNamingItAfterEmptying) {
  const std::string complet = fixture::niveauComplet().dump(2);
  const std::string coupe = complet.substr(0, complet.size() / 2);
  for (const std::string& texte : {coupe, std::string("[1, 2, 3]"), std::string()}) {
    SCOPED_TRACE(texte.substr(0, 20));
    platform::registerResource("casse", std::string_view(texte));
    fenetre->TileSize = 77;
    try {
      fenetre->chargerNiveau("casse");
      ADD_FAILURE() << "no failure";
    } catch (const platform::NotAJsonObject& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Level casse is not a JSON object (", 0), 0u)
          << e.what();
    }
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
      {"no tile size", [](json& n) { n["tileSize"] = 0; },
       "Value 'tileSize' is 0, outside the limit 1 to 256",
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

// Numbers far out of range would ask for pictures of gigabytes, loops of millions or integer
// conversions out of range: each fails where it is read, naming the value and its limit.
TEST_F(FailureTest, NumbersBeyondTheirLimitFailNamingTheValueAndTheLimit) {
  struct Cas {
    std::function<void(json&)> abimer;
    const char* message;
  };
  const Cas cas[] = {
      {[](json& n) { n["tileSize"] = 100000; },
       "Value 'tileSize' is 100000, outside the limit 1 to 256"},
      {[](json& n) { n["width"] = 5000000; },
       "Value 'width' is 5000000, outside the limit 0 to 4096"},
      {[](json& n) { n["height"] = -1; }, "Value 'height' is -1, outside the limit 0 to 4096"},
      // A bonus stage makes an object per unit of its width and of its highest cloud index.
      {[](json& n) {
         n["nom"] = "Bonus stage";
         n["width"] = 300;
       },
       "Value 'width' is 300, outside the limit 0 to 256"},
      {[](json& n) {
         n["nom"] = "Bonus stage";
         n["attaqueHitBox"] = 257;
       },
       "Value 'attaqueHitBox' is 257, outside the limit -256 to 256"},
      {[](json& n) { n["attaqueHitBox"] = 2000000000; },
       "Value 'attaqueHitBox' is 2000000000, outside the limit -16384 to 16384"},
      {[](json& n) { n["gravity"] = 4e6; },
       "Value 'gravity' is 4e+06, outside the limit -64 to 64"},
      {[](json& n) { n["gravity"] = 1e300; }, "Value 'gravity' is not a valid float"},
      {[](json& n) { n["playerStartPosY"] = -100000000; },
       "Value 'playerStartPosY' is -100000000, outside the limit -4096 to 4096"},
      {[](json& n) { n["playerHitBox"] = "37:1:2147483647:49"; },
       "Value 'playerHitBox.width' is 2147483647, outside the limit -16384 to 16384"},
      {[](json& n) { n["niveau"]["bonus"] = "0:11:6;1:99999999:8"; },
       "Value 'niveau.bonus[1].row' is 99999999, outside the limit -4096 to 4096"},
      {[](json& n) { n["niveau2"]["ennemis"] = "0:11:r(1,2000000000)"; },
       "Value 'niveau2.ennemis[0].column' is 2000000000, outside the limit -4096 to 4096"},
      {[](json& n) { n["scrollings"][0]["posY"] = 1000000000; },
       "Value 'posY' is 1000000000, outside the limit -16384 to 16384"},
      {[](json& n) { n["plateformElement"][0]["width"] = 1000000000; },
       "Value 'width' is 1000000000, outside the limit 0 to 16384"},
      {[](json& n) { n["plateformElement"][3]["animation"] = "1e300:20:6:linear:in:loop"; },
       "Value 'animation[0]' is 1e300, outside the limit -16384 to 16384"},
      {[](json& n) { n["decorElement"][1]["count"] = 100000; },
       "Value 'count' is 100000, outside the limit 0 to 16384"},
      {[](json& n) { n["ennemiElement"][0]["hitBox"] = "7:4:99999999:13"; },
       "Value 'hitBox.width' is 99999999, outside the limit -16384 to 16384"},
      {[](json& n) { n["ennemiElement"][0]["deplacement"] = "x:4:999999999:linear:in:loop"; },
       "Value 'deplacement[2]' is 999999999, outside the limit -4096 to 4096"},
      {[](json& n) { n["ennemiElement"][0]["pv"] = -2147483648LL; },
       "Value 'pv' is -2147483648, outside the limit -16384 to 16384"},
      {[](json& n) { n["specialElement"][0]["niveauSuivant"] = "goto:5:-900000000:2"; },
       "Value 'niveauSuivant[2]' is -900000000, outside the limit -4096 to 4096"},
      {[](json& n) { n["specialElement"][0]["niveauSuivant"] = "foretNord;900000000;4;1"; },
       "Value 'niveauSuivant[1]' is 900000000, outside the limit -4096 to 4096"},
      {[](json& n) {
         n["ennemiElement"][0]["path"] = "0:0;99999999:0";
         n["ennemiElement"][0]["durationPath"] = 2.0;
       },
       "Value 'path[1]' is 99999999, outside the limit -16384 to 16384"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    json niveau = fixture::niveauComplet();
    c.abimer(niveau);
    fixture::enregistrerNiveau("abime", niveau);
    try {
      fenetre->chargerNiveau("abime");
      ADD_FAILURE() << "no failure";
    } catch (const platform::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The limits themselves are inside.
  json auBord = fixture::niveauComplet();
  auBord["gravity"] = -64.0;
  auBord["playerStartPosX"] = 4096;
  auBord["niveau"]["bonus"] = "0:-4096:4096";
  auBord["ennemiElement"][0]["hitBox"] = "-16384:0:16384:13";
  EXPECT_NO_THROW(lire(auBord, "aubord"));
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
