// The containers indexed by place: the hero's tests find through the index exactly what a walk
// over every object finds (the first object in child order, the slope flags as every platform up
// to it leaves them) however objects move, come, go and change order between two tests; and a
// long level played with its containers indexed plays exactly as without.
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "frontend/UsualKeys.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "play/Collisions.h"
#include "play/ObjectIndex.h"

using platform::Image;
using platform::Object;

namespace object_index {

// ---------------------------------------------------------------------------------------------
// Twin containers: one indexed, one walked, given the same objects and the same changes.

struct Jumeaux {
  platform::Form fond;
  platform::Layout* indexe = platform::make<platform::Layout>(&fond);
  platform::Layout* parcouru = platform::make<platform::Layout>(&fond);
  IndexObjets index;
  platform::RandomGenerator hasard;

  explicit Jumeaux(std::uint32_t graine) : hasard(graine) {
    index.suivre(indexe, etendueDeCollision, effaceLesPentes);
  }

  double entre(double a, double b) { return a + (b - a) * hasard.random01(); }

  // The same change on both containers.
  void surLesDeux(const std::function<void(platform::Layout&)>& changer) {
    changer(*indexe);
    changer(*parcouru);
  }

  // An object of any kind the tests meet: plain bounds or a hint box (even a reversed one), a
  // message without ":", any platform style, faded or not, now and then far off or not a
  // number; and now and then a child that is not an image.
  void ajouter() {
    if (hasard.random(12) == 0) {
      surLesDeux([](platform::Layout& c) { platform::make<platform::Layout>(&c); });
      return;
    }
    double x = entre(-200, 4000);
    if (hasard.random(40) == 0) x = std::numeric_limits<double>::quiet_NaN();
    if (hasard.random(40) == 0) x = 1e30;
    if (hasard.random(40) == 0) x = -std::numeric_limits<double>::infinity();
    const auto y = float(entre(0, 600));
    const auto w = float(entre(0, 160)), h = float(entre(0, 120));
    std::string hint;
    switch (hasard.random(4)) {
      case 0:
        hint = std::to_string(hasard.random(101) - 50) + ":" + std::to_string(hasard.random(41)) +
               ":" + std::to_string(hasard.random(121) - 10) + ":" +
               std::to_string(hasard.random(60));
        break;
      case 1:
        hint = "A sign";
        break;
      default:
        break;
    }
    const int style = hasard.random(5);
    const float opacite = hasard.random(5) == 0 ? 0.2f : 1.0f;
    surLesDeux([&](platform::Layout& c) {
      auto* image = platform::make<Image>(&c);
      image->hint = hint;
      image->tag = style;
      image->setOpacity(opacite);
      image->setSize(w, h);
      image->setPosition(float(x), y);
    });
  }

  // One change of a random kind to a random child.
  void changer() {
    const std::size_t n = indexe->childCount();
    if (n == 0) {
      ajouter();
      return;
    }
    const auto i = std::size_t(hasard.random(int(n)));
    const int genre = hasard.random(10);
    const auto x = float(entre(-200, 4000)), d = float(entre(-40, 40));
    surLesDeux([&](platform::Layout& c) {
      auto* image = c.child(i)->as<Image>();
      switch (genre) {
        case 0:
          c.child(i)->destroy();
          break;
        case 1:
          c.child(i)->bringToFront();
          break;
        case 2:
          c.child(i)->sendToBack();
          break;
        case 3:
          if (image != nullptr) image->setSize(image->width() + d, image->height());
          break;
        case 4:
          if (image != nullptr) image->setX(x);  // far away
          break;
        default:
          if (image != nullptr) image->setPosition(image->x() + d, image->y() + d);
          break;
      }
    });
    if (genre == 9) ajouter();
  }
};

std::string rangDe(const TCollision& collision) {
  if (!collision.enCollision) return "none";
  return std::to_string(collision.objet->index());
}

// The rank found, or the failure raised on the way (a box at a position that is not a number
// cannot be rounded): both must come from the same object.
std::string rangTrouve(const std::function<TCollision()>& tester) {
  try {
    return rangDe(tester());
  } catch (const std::exception& e) {
    return e.what();
  }
}

// A hero box near one of the objects (or anywhere), its size that of the game's hero, of an
// attack, or reversed.
struct Heros {
  TPoint position;
  TRect boite;
};

Heros heros(Jumeaux& j) {
  Heros h;
  double x = j.entre(-300, 4200);
  if (j.indexe->childCount() > 0 && j.hasard.random(3) > 0) {
    const Object* cible =
        j.indexe->child(std::size_t(j.hasard.random(int(j.indexe->childCount()))));
    if (const auto* image = cible->as<Image>(); image != nullptr && std::isfinite(image->x())) {
      x = double(image->x()) + j.entre(-80, 80);
    }
  }
  h.position = {int(std::lround(x)), j.hasard.random(600)};
  const int genre = j.hasard.random(6);
  h.boite = genre == 0 ? TRect{37, 1, 37 + 25 + 25, 50} : TRect{37, 1, 62, 50};
  if (genre == 1) h.boite = TRect{37, 17, 30, 50};  // reversed: wider than anything
  return h;
}

TEST(IndexedContainer, FindsWhatTheWalkOverEveryObjectFinds) {
  for (std::uint32_t graine = 1; graine <= 12; ++graine) {
    SCOPED_TRACE("seed " + std::to_string(graine));
    Jumeaux j(graine);
    for (int i = 0; i < 80; ++i) j.ajouter();
    for (int tour = 0; tour < 60; ++tour) {
      for (int k = 0; k < 1 + j.hasard.random(4); ++k) j.changer();
      for (int q = 0; q < 15; ++q) {
        const Heros h = heros(j);
        SCOPED_TRACE("round " + std::to_string(tour) + " hero " + std::to_string(h.position.X) +
                     "," + std::to_string(h.position.Y));
        ASSERT_EQ(
            rangTrouve([&] { return testerCollisionObjets(h.position, h.boite, j.indexe, false); }),
            rangTrouve(
                [&] { return testerCollisionObjets(h.position, h.boite, j.parcouru, false); }));
        const bool saut = j.hasard.random(2) == 0;
        bool a[3] = {saut, true, true}, b[3] = {saut, true, true};
        const TCollision avec =
            testerCollisionPlateformes(h.position, h.boite, j.indexe, {a[0], a[1], a[2]});
        const TCollision sans =
            testerCollisionPlateformes(h.position, h.boite, j.parcouru, {b[0], b[1], b[2]});
        ASSERT_EQ(rangDe(avec), rangDe(sans));
        if (avec.enCollision) {
          ASSERT_EQ(avec.objet->tagFloat, sans.objet->tagFloat);
        }
        ASSERT_EQ(a[0], b[0]);
        ASSERT_EQ(a[1], b[1]) << "enMontee";
        ASSERT_EQ(a[2], b[2]) << "enDescente";
      }
    }
  }
}

// Two objects under the hero: the one first in child order is found, whichever the index placed
// last; a flat platform first in order, far from the hero, still clears the slope flags.
TEST(IndexedContainer, TheFirstObjectInChildOrderWinsAndFarFlatPlatformsClearTheSlopeFlags) {
  platform::Form fond;
  auto* conteneur = platform::make<platform::Layout>(&fond);
  IndexObjets index;
  index.suivre(conteneur, etendueDeCollision, effaceLesPentes);
  auto* loin = platform::make<Image>(conteneur);  // flat, far away
  loin->setSize(100, 20);
  loin->setPosition(5000, 400);
  auto* premier = platform::make<Image>(conteneur);
  auto* second = platform::make<Image>(conteneur);
  for (Image* image : {premier, second}) {
    image->tag = int(TPlateformeStyle::monte);
    image->setSize(100, 40);
    image->setPosition(90, 380);
  }
  const TPoint position{60, 340};
  const TRect boite{37, 1, 62, 50};
  EXPECT_EQ(testerCollisionObjets(position, boite, conteneur, false).objet, premier);
  premier->setX(900);
  EXPECT_EQ(testerCollisionObjets(position, boite, conteneur, false).objet, second);
  // Placed again, the first now comes after the second in the index's own lists.
  premier->setX(90);
  EXPECT_EQ(testerCollisionObjets(position, boite, conteneur, false).objet, premier);

  bool saut = true, montee = false, descente = true;  // a jump that misses the slope's surface
  const TCollision touche =
      testerCollisionPlateformes(position, boite, conteneur, {saut, montee, descente});
  EXPECT_FALSE(touche.enCollision);
  EXPECT_TRUE(montee);  // both slopes set it, after the far flat one cleared the rest
  EXPECT_FALSE(descente);
  loin->bringToFront();  // now it comes last, and clears them all
  montee = false;
  descente = true;
  testerCollisionPlateformes(position, boite, conteneur, {saut, montee, descente});
  EXPECT_FALSE(montee);
  EXPECT_FALSE(descente);
}

// ---------------------------------------------------------------------------------------------
// A long level played with and without the index.

constexpr int kColonnes = 240;
constexpr int kLignes = 15;

nlohmann::json ennemi() {
  return {{"image1", "slime.png"},
          {"image2", "slime2.png"},
          {"count", 4},
          {"duration", 0.6},
          {"deplacement", "x:3:-3:linear:In:noloop:noautoreverse"},
          {"hitBox", "2:6:28:18"},
          {"pv", 2},
          {"tir", 0},
          {"bloquer", false},
          {"path", ""},
          {"durationPath", 2.5},
          {"opacity", 1.0}};
}

// Along the whole floor, every 20 columns: a platform gliding to and fro on the floor, slopes up
// and down, a falling platform and one bobbing up and down, all before the floor in child order
// (so they win where they touch the hero together with it); bonuses of the three kinds at the
// hero's height, two of them on one cell now and then; animated decor every other column; a few
// walkers on the ground.
nlohmann::json niveauLong() {
  nlohmann::json niveau = playfixture::niveauPlat(kColonnes, kLignes);
  const nlohmann::json sol = niveau["plateformElement"][0];
  niveau["plateformElement"] = nlohmann::json::array();
  niveau["niveau"]["plateformes"] = "";
  auto plateforme = [&](int largeur, int hauteur, int style, const std::string& animation) {
    niveau["plateformElement"].push_back({{"width", largeur},
                                          {"height", hauteur},
                                          {"style", style},
                                          {"image", ""},
                                          {"animation", animation}});
  };
  plateforme(96, 16, 0, "x:2:4:linear:In:loop:autoreverse:0");
  plateforme(64, 32, 2, "none");
  plateforme(64, 32, 1, "none");
  plateforme(64, 16, 3, "none");
  plateforme(64, 16, 0, "y:1:-2:linear:In:loop:autoreverse:0");
  niveau["plateformElement"].push_back(sol);
  std::string plateformes, bonus, decors, ennemis;
  auto placer = [](std::string& liste, int element, int ligne, int colonne) {
    liste += (liste.empty() ? "" : ";") + std::to_string(element) + ":" + std::to_string(ligne) +
             ":" + std::to_string(colonne);
  };
  for (int c = 10; c + 20 < kColonnes; c += 20) {
    placer(plateformes, 0, kLignes - 1, c);
    placer(plateformes, 1, kLignes - 1, c + 6);
    placer(plateformes, 2, kLignes - 1, c + 9);
    placer(plateformes, 3, kLignes - 1, c + 13);
    placer(plateformes, 4, kLignes - 1, c + 17);
  }
  placer(plateformes, 5, kLignes, 0);
  for (int c = 8, k = 0; c < kColonnes; c += 3, ++k) {
    placer(bonus, k % 3, kLignes - 2, c);
    if (k % 7 == 0) placer(bonus, (k + 1) % 3, kLignes - 2, c);
  }
  for (int c = 1; c < kColonnes; c += 2) placer(decors, 0, 5, c);
  for (int c = 30; c < kColonnes; c += 45) placer(ennemis, 0, kLignes - 1, c);
  niveau["niveau"]["plateformes"] = plateformes;
  niveau["bonusElement"] = nlohmann::json::array();
  for (int type = 1; type <= 3; ++type) {
    niveau["bonusElement"].push_back({{"image", "bonus.png"},
                                      {"count", 5},
                                      {"duration", 0.8},
                                      {"point", 1},
                                      {"typeBonus", type}});
  }
  niveau["niveau"]["bonus"] = bonus;
  niveau["decorElement"] = {{{"image", "fleurs.png"},
                             {"count", 4},
                             {"rowcount", 1},
                             {"duration", 1.0},
                             {"opacity", 1.0},
                             {"bloquer", false},
                             {"devant", false}}};
  niveau["niveau"]["decor"] = decors;
  niveau["ennemiElement"] = nlohmann::json::array({ennemi()});
  niveau["niveau"]["ennemis"] = ennemis;
  return niveau;
}

// The game over a fresh headless host (its clock from 0), the long level started.
struct Partie {
  platform::HeadlessHost host;
  std::unique_ptr<platform::Application> app = std::make_unique<platform::Application>(host);
  std::unique_ptr<TfMain> f = std::make_unique<TfMain>();

  explicit Partie(bool indexer) {
    app->show(*f);
    f->layZoneJeu->setVisible(true);
    f->nbVie = 3;
    prendreTouchesUsuelles(*f);
    f->objetsIndexes = indexer;
    playfixture::enregistrerImages(kColonnes, kLignes);
    fixture::enregistrerImage("slime", 128, 24, 0xFF30A040);
    fixture::enregistrerImage("slime2", 128, 24, 0xFFA04030);
    fixture::enregistrerImage("bonus", 80, 16, 0xFFE0C020);
    fixture::enregistrerImage("fleurs", 128, 32, 0xFF40C040);
    fixture::enregistrerNiveau("niveauplay", niveauLong());
    f->initialiserFrame();
    relire();
  }
  ~Partie() {
    f.reset();
    app.reset();
  }
  Partie(const Partie&) = delete;
  Partie& operator=(const Partie&) = delete;

  void relire() {
    f->chargerNiveau("niveauplay");
    f->maxTime = 300 * 1000.0 / platform::kMsPerDay;
    f->initialiserNiveau(true, -1, -1, 1);
  }
};

std::string etatDe(const Object& conteneur) {
  std::string etat = std::to_string(conteneur.childCount()) + ":";
  for (const Object* enfant : conteneur.children()) {
    const auto* image = enfant->as<Image>();
    if (image == nullptr) continue;
    etat +=
        " " + image->name() + "@" + std::to_string(image->x()) + "," + std::to_string(image->y());
    if (image->childCount() == 0) continue;
    if (const auto* animation = image->child(0)->as<platform::Animation>()) {
      etat += animation->running() ? "r" : "s";
    }
  }
  return etat;
}

// What the game shows at one moment: the hero, the camera, the counters, the platform carrying
// him, and every object of the windowed containers with its place and animation.
std::string relever(const TfMain& f) {
  std::string etat = "hero " + std::to_string(f.joueur->x()) + "," + std::to_string(f.joueur->y()) +
                     " cam " + std::to_string(f.layNiveau->x()) + " e" +
                     std::to_string(f.nbEnergie) + " v" + std::to_string(f.nbVie) + " p" +
                     std::to_string(f.nbPoints) + " b" + std::to_string(f.nbBonus) + " plat" +
                     std::to_string(f.enCollisionAvecPlateforme) + "/" +
                     std::to_string(f.oldPlateformePosX) + " saut" + std::to_string(f.sautEnCours) +
                     std::to_string(f.enMontee) + std::to_string(f.enDescente) + " hit" +
                     std::to_string(f.enCollisionAvecEnnemi) + "\n";
  for (const Object* conteneur : {f.recPlateforme, f.recBonus, f.recDecorAnime, f.recEnnemi}) {
    etat += etatDe(*conteneur) + "\n";
  }
  return etat;
}

// A scripted run: what happens before tick `n` (keys, code acting on the scene).
struct Course {
  const char* nom;
  int ticks;
  std::function<void(Partie&, int n)> avant;
};

std::vector<std::string> jouer(const Course& course, bool indexer) {
  Partie partie(indexer);
  std::vector<std::string> releves;
  for (int n = 0; n < course.ticks; ++n) {
    course.avant(partie, n);
    partie.host.advance(*partie.app, 16);
    if (n % 6 == 0) releves.push_back(relever(*partie.f));
  }
  EXPECT_TRUE(partie.host.messages().empty());
  EXPECT_EQ(IndexObjets::de(partie.f->recBonus) != nullptr, indexer);
  return releves;
}

void touches(Partie& p, int n, int de, std::uint16_t touche, bool bas) {
  if (n != de) return;
  if (bas) {
    p.app->keyDown(touche, 0, 0);
  } else {
    p.app->keyUp(touche, 0, 0);
  }
}

class LongLevel : public ::testing::TestWithParam<Course> {
 protected:
  void TearDown() override { platform::clearRegisteredResources(); }
};

TEST_P(LongLevel, PlaysTheSameWithTheIndex) {
  const Course& course = GetParam();
  const std::vector<std::string> sans = jouer(course, false);
  const std::vector<std::string> avec = jouer(course, true);
  ASSERT_EQ(avec.size(), sans.size());
  for (std::size_t i = 0; i < avec.size(); ++i) {
    ASSERT_EQ(avec[i], sans[i]) << "reading " << i << " of " << course.nom;
  }
}

Image* decorNumero(TfMain& f, std::size_t i) {
  return f.recDecorAnime->child(i)->as<Image>();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LongLevel,
    ::testing::Values(
        Course{"walkRight", 700,
               [](Partie& p, int n) { touches(p, n, 0, platform::vk::Right, true); }},
        Course{"runAndJump", 600,
               [](Partie& p, int n) {
                 touches(p, n, 0, platform::vk::Right, true);
                 if (n % 45 == 20) p.app->keyDown(platform::vk::Space, U' ', 0);
                 if (n % 45 == 26) p.app->keyUp(platform::vk::Space, U' ', 0);
               }},
        // Objects near the start stop as the hero walks away, and run again when he comes back.
        Course{"thereAndBack", 900,
               [](Partie& p, int n) {
                 touches(p, n, 0, platform::vk::Right, true);
                 touches(p, n, 450, platform::vk::Right, false);
                 touches(p, n, 451, platform::vk::Left, true);
               }},
        // The hero starts the level again far from where he stood, then the level is read again.
        Course{"restarts", 700,
               [](Partie& p, int n) {
                 touches(p, n, 0, platform::vk::Right, true);
                 if (n == 300) p.f->initialiserNiveau(false, -1, -1, 1);
                 touches(p, n, 301, platform::vk::Right, false);  // the restart forgot the key
                 touches(p, n, 302, platform::vk::Right, true);
                 if (n == 500) p.relire();
               }},
        // Code acting on the scene: objects freed, added and reordered; a stopped far decor
        // moved into the window and a running one moved out; a running animation stopped.
        Course{"codeActsOnTheScene", 600,
               [](Partie& p, int n) {
                 touches(p, n, 0, platform::vk::Right, true);
                 TfMain& f = *p.f;
                 if (n == 60) {
                   f.recDecorAnime->child(3)->destroy();
                   f.recDecorAnime->child(100)->destroy();
                   f.genererBonus("0:13:40;2:13:41", false);
                   f.recPlateforme->child(0)->bringToFront();
                 }
                 if (n == 120) {
                   decorNumero(f, 110)->setX(f.joueur->x() + 200);
                   decorNumero(f, 2)->setX(f.joueur->x() + 20000);
                   f.recBonus->child(f.recBonus->childCount() - 1)->sendToBack();
                 }
                 if (n == 200) {
                   auto* decor = decorNumero(f, 20);
                   decor->child(0)->as<platform::Animation>()->stopAtCurrent();
                   f.recPlateforme->child(2)->as<Image>()->setX(f.joueur->x() + 60);
                 }
               }}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace object_index
