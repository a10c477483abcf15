// Pictures by asset name, tiles cut from a tile set, and the application folder.
#include "levels/Images.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "levels/LevelFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"

using platform::Bitmap;

namespace {

class ImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::enregistrerImage("walk", 8, 4);
    fixture::enregistrerImage("marche", 3, 2);
  }
  void TearDown() override { platform::clearRegisteredResources(); }
};

// A tile set of `perLine` tiles of 32 px per line and `rows` rows, tile n of colour n.
Bitmap tuiles(int perLine, int rows) {
  Bitmap set(perLine * 32, rows * 32);
  for (int n = 1; n <= perLine * rows; ++n) {
    const int x = ((n - 1) % perLine) * 32;
    const int y = ((n - 1) / perLine) * 32;
    for (int j = 0; j < 32; ++j) {
      for (int i = 0; i < 32; ++i)
        set.setPixel(x + i, y + j, 0xFF000000u | static_cast<unsigned>(n));
    }
  }
  return set;
}

bool transparente(const Bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != 0) return false;
    }
  }
  return true;
}

}  // namespace

TEST_F(ImagesTest, ResourceModeLoadsByFilePartAndOnlyPngNames) {
  // Width 1: the picture was left as it was.
  const std::pair<const char*, int> cas[] = {
      {"walk.png", 8},
      {"/opt/jeu/images/walk.png", 8},
      {"WALK.PNG", 8},
      {"a.png/walk.png", 8},
      {"dossier.png/marche", 3},
      {"walk.gif", 1},
      {"", 1},
      {"walk", 1},
  };
  for (const auto& [nom, largeur] : cas) {
    SCOPED_TRACE(nom);
    Bitmap picture(1, 1);
    chargerBitmap(picture, nom, true);
    EXPECT_EQ(picture.width(), largeur);
  }
}

TEST_F(ImagesTest, AMissingPngFailsNamingTheResourceAndKeepsThePicture) {
  Bitmap picture(5, 5);
  try {
    chargerBitmap(picture, "images/Absent.png", true);
    FAIL() << "no failure";
  } catch (const platform::ResourceNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource Absent not found");
  }
  EXPECT_EQ(picture.width(), 5);
}

// A level decodes each picture once: every holder shares its pixels (so its texture too), a
// holder that draws on its copy changes no other, and the next level decodes afresh.
TEST_F(ImagesTest, APictureIsDecodedOncePerLevelAndSharedUntilChanged) {
  Bitmap aller;
  Bitmap retour;
  chargerBitmap(aller, "walk.png", true);
  chargerBitmap(retour, "images/Walk.png", true);
  EXPECT_EQ(aller.pixelsId(), retour.pixelsId());

  const platform::AlphaColor avant = retour.pixel(0, 0);
  aller.setPixel(0, 0, 0xFF00FF00);
  Bitmap encore;
  chargerBitmap(encore, "walk.png", true);
  EXPECT_EQ(encore.pixel(0, 0), avant);
  EXPECT_EQ(retour.pixel(0, 0), avant);

  fixture::enregistrerImage("walk", 5, 4);  // the same name, other pixels
  chargerBitmap(encore, "walk.png", true);
  EXPECT_EQ(encore.width(), 5);

  oublierImagesDecodees();
  Bitmap niveauSuivant;
  chargerBitmap(niveauSuivant, "walk.png", true);
  EXPECT_NE(niveauSuivant.pixelsId(), encore.pixelsId());
  EXPECT_EQ(niveauSuivant.width(), 5);
}

// A resource that is not a PNG (here a few bytes of a BMP header) fails naming the picture.
TEST_F(ImagesTest, AResourceThatIsNotAPngFailsNamingItAndKeepsThePicture) {
  platform::registerResource("Arbre", std::string_view("BM6\0\0\0\0\0\0\0\x36\0\0\0", 14));
  Bitmap picture(5, 5);
  try {
    chargerBitmap(picture, "images/Arbre.png", true);
    FAIL() << "no failure";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot read picture Arbre: not a PNG file");
  }
  EXPECT_EQ(picture.width(), 5);
}

TEST_F(ImagesTest, FileModeLoadsAnExistingFileAndIgnoresAMissingOne) {
  Bitmap source(6, 7);
  const std::string chemin =
      ::testing::TempDir() + "tarvik-fichier-" + std::to_string(getpid()) + ".png";
  source.savePng(chemin);
  Bitmap picture;
  chargerBitmap(picture, chemin + ".absent", false);
  EXPECT_TRUE(picture.isEmpty());
  chargerBitmap(picture, chemin, false);
  EXPECT_EQ(picture.height(), 7);
  std::remove(chemin.c_str());
}

TEST(Tuiles, TileNumbersRunAlongTheRowsFromOne) {
  const Bitmap set = tuiles(32, 2);
  struct Cas {
    int n;
    platform::AlphaColor couleur;
  };
  // Tile 1 at (0, 0), 32 at (992, 0), 33 at (0, 32), 45 at (384, 32).
  for (const Cas c :
       {Cas{1, 0xFF000001}, Cas{32, 0xFF000020}, Cas{33, 0xFF000021}, Cas{45, 0xFF00002D}}) {
    SCOPED_TRACE(c.n);
    const Bitmap tuile = extraireTuile(c.n, 32, 32, set);
    ASSERT_EQ(tuile.width(), 32);
    ASSERT_EQ(tuile.height(), 32);
    EXPECT_EQ(tuile.pixel(0, 0), c.couleur);
    EXPECT_EQ(tuile.pixel(31, 31), c.couleur);
  }
}

TEST(Tuiles, TilesOutsideTheSetAreTransparent) {
  const Bitmap set = tuiles(4, 2);
  for (int n : {0, -3, 9, 40}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(transparente(extraireTuile(n, 32, 4, set)));
  }
  // A set without tiles per line (missing, or at most half a tile wide).
  const Bitmap sansTuiles = extraireTuile(3, 32, 0, set);
  EXPECT_EQ(sansTuiles.width(), 32);
  EXPECT_TRUE(transparente(sansTuiles));
}

TEST(Tuiles, CuttingAnAreaLeavesWhatIsOutsideTheSourceTransparent) {
  const Bitmap set = tuiles(4, 2);
  EXPECT_TRUE(transparente(decouperBitmap(set, -32, 0, 32, 32)));
  const Bitmap moitie = decouperBitmap(set, -16, 0, 32, 32);
  EXPECT_EQ(moitie.pixel(15, 5), 0u);
  EXPECT_EQ(moitie.pixel(16, 5), 0xFF000001u);  // the source's first columns on the right
  const Bitmap bord = decouperBitmap(set, 120, 56, 16, 16);
  EXPECT_EQ(bord.pixel(7, 7), 0xFF000008u);
  EXPECT_EQ(bord.pixel(8, 8), 0u);
}

TEST(CheminApplication, IsTheExecutableFolderWithoutTrailingSeparator) {
  platform::setExecutablePathProvider(
      [] { return std::optional<std::string>("/opt/tarvik/bin/tarvik"); });
  EXPECT_EQ(getCheminApplication(), "/opt/tarvik/bin");
  platform::setExecutablePathProvider(nullptr);
}
