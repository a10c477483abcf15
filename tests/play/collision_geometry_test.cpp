// Hit-box geometry: objects, platforms and slopes, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Rtl.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Shapes.h"
#include "play/Collisions.h"

using platform::Image;
using platform::Layout;

namespace {

const TRect kHitBox{37, 1, 62, 50};  // "37:1:25:49"

struct Drapeaux {
  bool sautEnCours = false, enMontee = false, enDescente = false;
  TDrapeauxSaut refs() { return {sautEnCours, enMontee, enDescente}; }
};

Image* objet(Layout& conteneur, float x, float y, float w, float h, const std::string& hint = "") {
  auto* image = platform::make<Image>(&conteneur);
  image->setPosition(x, y);
  image->setSize(w, h);
  image->hint = hint;
  return image;
}

}  // namespace

// The hero box is P + (37, 1) with 25 x 49; the object box from its bounds or from its hint.
TEST(CollisionObjets, OverlapIsStrictOnEverySide) {
  struct Cas {
    const char* quoi;
    int x, y;
    bool touche;
  };
  // Object at (100, 100) 20 x 20: the hero box spans [x+37, x+62) x [y+1, y+50).
  const Cas cas[] = {
      {"right edge on the object's left edge", 38, 100, false},
      {"one pixel into it from the left", 39, 100, true},
      {"left edge on the object's right edge", 83, 100, false},
      {"one pixel into it from the right", 82, 100, true},
      {"bottom edge on the object's top", 80, 50, false},
      {"one pixel into it from above", 80, 51, true},
      {"top edge on the object's bottom", 80, 119, false},
      {"one pixel into it from below", 80, 118, true},
  };
  Layout conteneur;
  Image* cible = objet(conteneur, 100, 100, 20, 20);
  for (const Cas& c : cas) {
    const TCollision r = testerCollisionObjets({c.x, c.y}, kHitBox, &conteneur, false);
    EXPECT_EQ(r.enCollision, c.touche) << c.quoi;
    EXPECT_EQ(r.objet, c.touche ? cible : nullptr) << c.quoi;
  }
}

TEST(CollisionObjets, HintBoxReplacesBoundsAndUnreadableFieldsCountZero) {
  Layout conteneur;
  // Bounds far from the hero, hit box "200:0:10:10" brought right under him.
  Image* decale = objet(conteneur, -100, 100, 20, 20, "200:0:10:10");
  EXPECT_TRUE(testerCollisionObjets({70, 60}, kHitBox, &conteneur, false).enCollision);
  // A field that is not a number counts as 0: "200:x:10:10" is the same box.
  decale->hint = "200:x:10:10";
  EXPECT_TRUE(testerCollisionObjets({70, 60}, kHitBox, &conteneur, false).enCollision);
  decale->hint = "200:60:10:10";
  EXPECT_FALSE(testerCollisionObjets({70, 60}, kHitBox, &conteneur, false).enCollision);
  // A hint without ":" is a message, not a box: the bounds count.
  decale->hint = "a sign";
  decale->setPosition(100, 100);
  EXPECT_TRUE(testerCollisionObjets({70, 60}, kHitBox, &conteneur, false).enCollision);
}

TEST(CollisionObjets, FirstHitInChildOrderAndItsAnimationStopsWhenAsked) {
  Layout conteneur;
  Image* premier = objet(conteneur, 100, 100, 20, 20);
  objet(conteneur, 100, 100, 20, 20);
  auto* anim = platform::make<platform::FloatAnimation>(premier);
  anim->propertyName = "Opacity";
  anim->startValue = 1;
  anim->stopValue = 0;
  anim->duration = 10;
  anim->start();
  anim->step(1);
  const float pendant = premier->opacity();

  TCollision r = testerCollisionObjets({80, 60}, kHitBox, &conteneur, false);
  EXPECT_EQ(r.objet, premier);
  EXPECT_TRUE(anim->running());
  r = testerCollisionObjets({80, 60}, kHitBox, &conteneur, true);
  EXPECT_EQ(r.objet, premier);
  EXPECT_FALSE(anim->running());
  EXPECT_FLOAT_EQ(premier->opacity(), pendant);  // stopped where it was
}

// The container's pass against the rule read straight, on a sweep of hero positions: objects of
// alternating hints (so a hint read for one object must not serve the next), a hint with a field
// that is not a number, boxes from bounds, and edges on half pixels that round either way.
TEST(CollisionObjets, EveryPositionFindsWhatTheRuleFinds) {
  struct Objet {
    float x, y, w, h;
    const char* hint;
  };
  const Objet objets[] = {
      {100.5f, 100, 20, 20, "2:6:28:18"},    // left 102.5 rounds to 102
      {140.5f, 100, 20, 20, "-3:0:10:30"},   // left 137.5 rounds to 138
      {180.5f, 100, 20, 20, "2:6:28:18"},    // the first hint again, after another
      {220.5f, 95.5f, 21.5f, 20.5f, ""},     // bounds: 220 x 96, 22 x 20
      {260.49f, 100, 19.5f, 20, "a sign"},   // bounds: 260 x 100, 20 x 20
      {300, 100, 20, 20, "4:x:12:12"},       // "x" counts as 0
      {340.5f, 100, 20, 20, "0:0:0:40"},     // no width: never hit
      {360.5f, 99.5f, 20, 20, "0.5:0:9:9"},  // "0.5" is not a whole number: 0
      {401.5f, 100, 19.5f, 20, ""},          // bounds: 402 x 100, 20 x 20, right edge 422 > 421
  };
  Layout conteneur;
  for (const Objet& o : objets) objet(conteneur, o.x, o.y, o.w, o.h, o.hint);

  // The first object in child order whose rounded box overlaps the hero's, by the rule.
  const auto attendu = [&](int px, int py) -> const platform::Object* {
    const double hx = px + kHitBox.left, hy = py + kHitBox.top;
    const double hw = kHitBox.right - kHitBox.left, hh = kHitBox.bottom - kHitBox.top;
    for (std::size_t i = 0; i < std::size(objets); ++i) {
      const Objet& o = objets[i];
      double l = std::nearbyint(o.x), t = std::nearbyint(o.y);
      double w = std::nearbyint(o.w), h = std::nearbyint(o.h);
      const std::vector<std::string> champs = platform::split(o.hint, ':');
      if (champs.size() > 1) {
        const auto lu = [&](std::size_t k) {
          return k < champs.size() ? platform::strToIntDef(champs[k], 0) : 0;
        };
        l = std::nearbyint(double(o.x) + lu(0));
        t = std::nearbyint(double(o.y) + lu(1));
        w = lu(2);
        h = lu(3);
      }
      if (hx < l + w && l < hx + hw && hy < t + h && t < hy + hh) return conteneur.child(i);
    }
    return nullptr;
  };
  int touches = 0;
  for (int py = 40; py <= 130; py += 3) {
    for (int px = 30; px <= 420; ++px) {
      const TCollision r = testerCollisionObjets({px, py}, kHitBox, &conteneur, false);
      const platform::Object* voulu = attendu(px, py);
      ASSERT_EQ(r.objet, voulu) << "hero at " << px << ", " << py;
      ASSERT_EQ(r.enCollision, voulu != nullptr) << "hero at " << px << ", " << py;
      touches += voulu != nullptr ? 1 : 0;
    }
  }
  EXPECT_GT(touches, 0);  // the sweep does reach the objects
}

// Flat platform at (100, 200), 64 x 16: feet = P.Y + 49 must lie in (200, 217].
TEST(CollisionPlateforme, FlatPlatformAcceptsFeetFromOneBelowTopToOneBelowBottom) {
  struct Cas {
    const char* quoi;
    int x, y;
    float opacite;
    bool touche;
  };
  const Cas cas[] = {
      {"feet on the top edge", 100, 151, 1, false},
      {"feet one pixel in", 100, 152, 1, true},
      {"feet one pixel below the bottom", 100, 168, 1, true},
      {"feet two pixels below the bottom", 100, 169, 1, false},
      {"box right edge on the platform's left", 38, 160, 1, false},
      {"box one pixel onto the left end", 39, 160, 1, true},
      {"box one pixel onto the right end", 126, 160, 1, true},
      {"box left edge on the platform's right", 127, 160, 1, false},
      {"opacity 0.3 is not solid", 100, 160, 0.3f, false},
      {"opacity just above 0.3 is solid", 100, 160, 0.31f, true},
  };
  Layout conteneur;
  Image* plateforme = objet(conteneur, 100, 200, 64, 16);
  for (const Cas& c : cas) {
    plateforme->setOpacity(c.opacite);
    Drapeaux d{false, true, true};
    const TCollisionPlateforme r = collisionPlateforme({c.x, c.y}, kHitBox, *plateforme, d.refs());
    EXPECT_EQ(r.enCollision, c.touche) << c.quoi;
    EXPECT_EQ(r.value, 0) << c.quoi;
    EXPECT_FALSE(d.enMontee || d.enDescente)
        << c.quoi << ": a flat platform clears the slope flags";
  }
}

// Slopes 64 x 64 at (100, 200); d is the hero box's left edge from the platform's left edge.
TEST(CollisionPlateforme, SlopesGiveTheSurfaceDepthAndSetTheirFlagOnOverlap) {
  struct Cas {
    const char* quoi;
    TPlateformeStyle style;
    int x, y;
    bool saut;
    bool touche;
    int valeur;
    bool sautApres;
  };
  using S = TPlateformeStyle;
  const Cas cas[] = {
      {"descend, standing, d = 10", S::descend, 73, 180, false, true, 10, false},
      {"descend, standing, d = 0 is not a hit", S::descend, 63, 180, false, false, 0, false},
      {"descend, jumping, surface between head and feet", S::descend, 73, 190, true, true, 10,
       false},
      {"descend, jumping, surface above the head", S::descend, 73, 215, true, false, 0, true},
      {"monte, standing, d = 10: 54 below the top", S::monte, 73, 180, false, true, 54, false},
      {"monte, standing, d = 0 is a hit", S::monte, 63, 180, false, true, 64, false},
      {"monte, standing, d = -1 is not", S::monte, 62, 180, false, false, 0, false},
      {"monte, jumping, surface between head and feet", S::monte, 73, 210, true, true, 54, false},
      {"monte, jumping, surface below the feet", S::monte, 73, 200, true, false, 0, true},
      {"turning platform: flat hit", S::tourne, 73, 180, false, true, 0, false},
  };
  for (const Cas& c : cas) {
    Layout conteneur;
    Image* plateforme = objet(conteneur, 100, 200, 64, 64);
    plateforme->tag = static_cast<std::int64_t>(c.style);
    Drapeaux d;
    d.sautEnCours = c.saut;
    const TCollisionPlateforme r = collisionPlateforme({c.x, c.y}, kHitBox, *plateforme, d.refs());
    EXPECT_EQ(r.enCollision, c.touche) << c.quoi;
    EXPECT_EQ(r.value, c.valeur) << c.quoi;
    EXPECT_EQ(d.sautEnCours, c.sautApres) << c.quoi;
    EXPECT_EQ(d.enDescente, c.style == S::descend) << c.quoi;
    EXPECT_EQ(d.enMontee, c.style == S::monte) << c.quoi;
  }
}

TEST(CollisionPlateforme, FirstPlatformHitKeepsItsSurfaceDepthInTheFloatTag) {
  Layout conteneur;
  Image* loin = objet(conteneur, 500, 200, 64, 64);
  loin->tag = static_cast<std::int64_t>(TPlateformeStyle::descend);
  Image* pente = objet(conteneur, 100, 200, 64, 64);
  pente->tag = static_cast<std::int64_t>(TPlateformeStyle::descend);
  Drapeaux d;
  const TCollision r = testerCollisionPlateformes({73, 180}, kHitBox, &conteneur, d.refs());
  ASSERT_TRUE(r.enCollision);
  EXPECT_EQ(r.objet, pente);
  EXPECT_FLOAT_EQ(pente->tagFloat, 10);
  EXPECT_FLOAT_EQ(loin->tagFloat, 0);
}

TEST(DecorHorizontal, BaseNameBeforeTheSideMarkerDecides) {
  Layout conteneur;
  objet(conteneur, 0, 0, 64, 32)->setName("decor1");
  objet(conteneur, 0, 0, 32, 64)->setName("decor2");
  EXPECT_TRUE(estDecorHorizontal("decor1>", &conteneur));
  EXPECT_TRUE(estDecorHorizontal("decor1<", &conteneur));
  EXPECT_FALSE(estDecorHorizontal("decor2<", &conteneur));
  EXPECT_FALSE(estDecorHorizontal("decor", &conteneur));  // no exact name
  EXPECT_FALSE(estDecorHorizontal("", &conteneur));
}
