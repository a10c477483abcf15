// Far enemies set aside: a walk across a long level plays exactly as when every enemy runs all
// along; each enemy near the hero or the view, and every enemy once all are caught up, stands
// where it would have stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "frontend/UsualKeys.h"
#include "platform/core/DateTime.h"
#include "platform/core/Resources.h"

namespace {

constexpr int kColonnes = 300;
constexpr int kLignes = 15;

nlohmann::json ennemi(const std::string& deplacement, const std::string& chemin = "") {
  return {{"image1", "slime.png"},
          {"image2", "slime2.png"},
          {"count", 4},
          {"duration", 0.6},
          {"deplacement", deplacement},
          {"hitBox", "2:6:28:18"},
          {"pv", 2},
          {"tir", 0},
          {"bloquer", false},
          {"path", chemin},
          {"durationPath", 2.5},
          {"opacity", 1.0}};
}

// Enemies of four kinds every 9 columns high above the hero's path (a turning walk, a path, a
// looping elastic bob, a delayed back-and-forth), and a few walkers on his ground.
nlohmann::json niveauPeuple() {
  nlohmann::json niveau = playfixture::niveauPlat(kColonnes, kLignes);
  niveau["ennemiElement"] = {ennemi("x:3:-3:quadratic:InOut:noloop:noautoreverse"),
                             ennemi("none", "64:0;64:-48;0:-48"),
                             ennemi("y:2:-2:elastic:Out:loop:autoreverse"),
                             ennemi("x:4:5:back:In:noloop:autoreverse:1.5")};
  std::string places;
  for (int colonne = 2, k = 0; colonne < kColonnes; colonne += 9, ++k) {
    places += std::to_string(k % 4) + ":5:" + std::to_string(colonne) + ";";
  }
  for (int colonne = 40; colonne < kColonnes; colonne += 70) {
    places += "0:" + std::to_string(kLignes - 1) + ":" + std::to_string(colonne) + ";";
  }
  places.pop_back();
  niveau["niveau"]["ennemis"] = places;
  return niveau;
}

bool differe(const platform::Object& ennemi) {
  for (const platform::Object* enfant : ennemi.children()) {
    const auto* animation = enfant->as<platform::Animation>();
    if (animation != nullptr && animation->deferred()) return true;
  }
  return false;
}

void reveillerTous(TfMain& f) {
  for (platform::Object* enfant : f.recEnnemi->children()) {
    platform::Animation::resumeChildren(*enfant);
  }
}

// What the game shows at one moment: the hero and his counters, and each enemy not set aside.
struct Releve {
  std::string heros;
  std::map<std::string, std::string> ennemis;
  int differes = 0;
};

Releve relever(const TfMain& f) {
  Releve releve;
  releve.heros = std::to_string(f.joueur->x()) + " " + std::to_string(f.joueur->y()) + " " +
                 std::to_string(f.layNiveau->x()) + " e" + std::to_string(f.nbEnergie) + " v" +
                 std::to_string(f.nbVie) + " p" + std::to_string(f.nbPoints);
  for (const platform::Object* enfant : f.recEnnemi->children()) {
    const auto* image = enfant->as<platform::Image>();
    if (image == nullptr) continue;
    if (differe(*image)) {
      ++releve.differes;
      continue;
    }
    std::string etat = std::to_string(image->x()) + " " + std::to_string(image->y()) + " " +
                       std::to_string(image->opacity());
    for (const platform::Object* sous : image->children()) {
      if (const auto* bande = sous->as<platform::BitmapListAnimation>()) {
        etat += " f" + std::to_string(bande->currentFrame());
      }
      if (const auto* animation = sous->as<platform::Animation>()) {
        etat += animation->running() ? " r" : " s";
        etat += animation->inverse ? "i" : "";
      }
    }
    releve.ennemis[image->name()] = etat;
  }
  return releve;
}

// A game over a fresh headless host (its clock from 0), the populated level started.
struct Partie {
  platform::HeadlessHost host;
  std::unique_ptr<platform::Application> app = std::make_unique<platform::Application>(host);
  std::unique_ptr<TfMain> f = std::make_unique<TfMain>();

  Partie() {
    app->show(*f);
    f->layZoneJeu->setVisible(true);
    f->nbVie = 3;
    prendreTouchesUsuelles(*f);
    const nlohmann::json niveau = niveauPeuple();
    playfixture::enregistrerImages(kColonnes, kLignes);
    fixture::enregistrerImage("slime", 128, 24, 0xFF30A040);
    fixture::enregistrerImage("slime2", 128, 24, 0xFFA04030);
    fixture::enregistrerNiveau("niveauplay", niveau);
    f->initialiserFrame();
    f->chargerNiveau("niveauplay");
    f->maxTime = 300 * 1000.0 / platform::kMsPerDay;
    f->initialiserNiveau(true, -1, -1, 1);
  }
  ~Partie() {
    f.reset();
    app.reset();
  }
  Partie(const Partie&) = delete;
  Partie& operator=(const Partie&) = delete;
};

// Walks right for a while; a reading every 8 ticks, and one more with every enemy caught up.
std::vector<Releve> marcher(bool differer) {
  Partie partie;
  if (!differer) {
    reveillerTous(*partie.f);
    partie.f->proximiteEnnemis.indexer({});  // nothing is ever set aside
  }
  partie.app->keyDown(platform::vk::Right, 0, 0);
  std::vector<Releve> releves;
  for (int i = 0; i < 150; ++i) {
    partie.host.advance(*partie.app, 16 * 8);
    releves.push_back(relever(*partie.f));
  }
  reveillerTous(*partie.f);
  releves.push_back(relever(*partie.f));
  EXPECT_TRUE(partie.host.messages().empty());
  return releves;
}

class EnemyDeferral : public ::testing::Test {
 protected:
  void TearDown() override { platform::clearRegisteredResources(); }
};

TEST_F(EnemyDeferral, AWalkAcrossALongLevelPlaysAsIfEveryEnemyRanAllAlong) {
  const std::vector<Releve> tousActifs = marcher(false);
  const std::vector<Releve> differes = marcher(true);
  ASSERT_EQ(differes.size(), tousActifs.size());
  int revenus = 0;  // enemies seen after having been set aside
  std::map<std::string, bool> misDeCote;
  for (std::size_t i = 0; i < differes.size(); ++i) {
    SCOPED_TRACE("reading " + std::to_string(i));
    const Releve& attendu = tousActifs[i];
    const Releve& lu = differes[i];
    ASSERT_EQ(attendu.differes, 0);
    EXPECT_EQ(lu.heros, attendu.heros);
    for (const auto& [nom, etat] : lu.ennemis) {
      const auto trouve = attendu.ennemis.find(nom);
      ASSERT_NE(trouve, attendu.ennemis.end()) << nom;
      EXPECT_EQ(etat, trouve->second) << nom;
      if (misDeCote.erase(nom) > 0) ++revenus;
    }
    for (const auto& [nom, etat] : attendu.ennemis) {
      if (lu.ennemis.count(nom) == 0) misDeCote[nom] = true;
    }
  }
  // The walk did set enemies aside, brought some back into view, and caught every one up.
  EXPECT_GT(differes[10].differes, 20);
  EXPECT_GT(revenus, 5);
  EXPECT_EQ(differes.back().differes, 0);
  EXPECT_EQ(differes.back().ennemis, tousActifs.back().ennemis);
}

// The reach: every X an enemy's animations take it to lies within it, whatever their easing
// (some overshoot their ends), their path's spline or both at once.
struct CasDePortee {
  const char* nom;
  platform::Interpolation interpolation;
  platform::AnimationType type;
  float deplacement;  // of the move along X, 0 for none
  std::vector<platform::PointF> chemin;
};

class PorteeEnnemi : public ::testing::TestWithParam<CasDePortee> {};

TEST_P(PorteeEnnemi, HoldsEveryPositionTheEnemyTakes) {
  const CasDePortee& cas = GetParam();
  platform::Form fond;
  auto* image = platform::make<platform::Image>(&fond);
  image->setPosition(1000, 100);
  image->setSize(32, 24);
  if (cas.deplacement != 0) {
    auto* mouvement = platform::make<platform::FloatAnimation>(image);
    mouvement->propertyName = "position.X";
    mouvement->startValue = image->x();
    mouvement->stopValue = image->x() + cas.deplacement;
    mouvement->duration = 0.7f;
    mouvement->interpolation = cas.interpolation;
    mouvement->animationType = cas.type;
    mouvement->onFinish = [](platform::Object* sender) {  // turns round, as enemies do
      auto* self = static_cast<platform::Animation*>(sender);
      self->inverse = !self->inverse;
      self->start();
    };
    mouvement->start();
  }
  if (!cas.chemin.empty()) {
    auto* chemin = platform::make<platform::PathAnimation>(image);
    chemin->points = cas.chemin;
    chemin->duration = 1.3f;
    chemin->loop = true;
    chemin->start();
  }
  const std::optional<ProximiteEnnemis::Portee> portee = ProximiteEnnemis::portee(*image);
  ASSERT_TRUE(portee.has_value());
  float gauche = image->x(), droite = image->x();
  for (int i = 0; i < 600; ++i) {
    platform::Animation::stepAll(0.007);
    gauche = std::min(gauche, image->x());
    droite = std::max(droite, image->x());
  }
  EXPECT_LE(portee->gauche, gauche);
  EXPECT_GE(portee->droite, droite + image->width());
  EXPECT_LT(gauche, droite);  // it did move
}

using platform::AnimationType;
using platform::Interpolation;
INSTANTIATE_TEST_SUITE_P(
    Animations, PorteeEnnemi,
    ::testing::Values(
        CasDePortee{"lineaire", Interpolation::Linear, AnimationType::In, -96, {}},
        CasDePortee{"elastiqueOut", Interpolation::Elastic, AnimationType::Out, 128, {}},
        CasDePortee{"elastiqueInOut", Interpolation::Elastic, AnimationType::InOut, -128, {}},
        CasDePortee{"backIn", Interpolation::Back, AnimationType::In, 160, {}},
        CasDePortee{"backOut", Interpolation::Back, AnimationType::Out, -160, {}},
        CasDePortee{"rebond", Interpolation::Bounce, AnimationType::InOut, 64, {}},
        CasDePortee{"chemin",
                    Interpolation::Linear,
                    AnimationType::In,
                    0,
                    {{120, 0}, {120, -40}, {-30, -40}}},
        CasDePortee{"cheminEtMouvement",
                    Interpolation::Elastic,
                    AnimationType::Out,
                    96,
                    {{-60, 10}, {40, 50}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Animations whose reach is not known (an X move from the current value, an unknown property)
// keep their enemy awake.
TEST(PorteeEnnemiInconnue, AnEnemyWithAnUnknownMoveIsNeverSetAside) {
  platform::Form fond;
  for (const char* propriete : {"position.x", "Size.Width"}) {
    auto* image = platform::make<platform::Image>(&fond);
    auto* mouvement = platform::make<platform::FloatAnimation>(image);
    mouvement->propertyName = propriete;
    mouvement->startFromCurrent = true;
    mouvement->stopValue = 500;
    EXPECT_FALSE(ProximiteEnnemis::portee(*image).has_value()) << propriete;
  }
}

}  // namespace
