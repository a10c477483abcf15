// The configuration file: the default file and its round trip, the per-line fallbacks of a
// damaged file, the key label table, and a folder that cannot be written.
#include "frontend/Configuration.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "frontend/HomeFolder.h"
#include "platform/core/Errors.h"
#include "platform/core/Locale.h"

namespace {

// Seventeen lines in the order ecrireLignes returns them. The index of a line here is the index
// that fichierAvec and the write tests use: 0 difficulty, 1 life, 2 opacity, 3 to 8 the keys, 9
// useJoypad, 10 to 12 the buttons, 13 musics, 14 sounds, 15 fullscreen, 16 showFPS.
const char* const kFichierParDefaut =
    "difficulty=1\nlife=3\nopacity=1\nup=38\ndown=40\nleft=37\nright=39\njump=32\naction=97\n"
    "useJoypad=0\nbtnJump=\nbtnAction=\nbtnPause=\nmusics=1\nsounds=1\nfullscreen=1920x1080\n"
    "showFPS=0\n";

// The file is read into options whose key labels are all "z" and whose resolution is "?". Equality
// with the defaults then proves that every field came from the file.
TEST(Configuration, DefaultsWriteTheDocumentedFileAndReadBackTheSame) {
  HomeFolder home;
  const TOptionsConfig defauts;
  config::enregistrer(defauts);
  EXPECT_EQ(HomeFolder::read(home.tarvik("config/config.dat")), kFichierParDefaut);

  TOptionsConfig relu;
  relu.touches.fill("z");
  relu.libelleResolution = "?";
  config::charger(relu);
  TOptionsConfig attendu;
  attendu.libelleResolution = "1920x1080";  // written lower case
  EXPECT_EQ(relu, attendu);
}

// Reading a missing file neither creates the config folder nor touches nbVie.
TEST(Configuration, MissingFileChangesNothing) {
  HomeFolder home;
  TOptionsConfig o;
  o.nbVie = 5;
  config::charger(o);
  EXPECT_EQ(o.nbVie, 5);
  EXPECT_FALSE(std::filesystem::exists(home.tarvik("config")));
}

// The locale is pinned to a '.' decimal separator. 0.4f widened to double is 0.40000000596046...,
// and the line holds it with fifteen significant digits, so the output is not the float's short
// form "0.4".
TEST(Configuration, OpacityIsWrittenWithTheDigitsOfItsWidenedValue) {
  platform::ScopedLocale point({'.', '/', ':'});
  TOptionsConfig o;
  o.opacity = 0.4f;
  EXPECT_EQ(config::ecrireLignes(o)[2], "opacity=0.400000005960464");
}

// A key list without selection is written with that action's default code.
TEST(Configuration, KeyListWithoutSelectionWritesItsDefault) {
  TOptionsConfig o;
  o.touches.fill("");
  const auto l = config::ecrireLignes(o);
  EXPECT_EQ(l[3], "up=38");
  EXPECT_EQ(l[7], "jump=32");
  EXPECT_EQ(l[8], "action=97");
}

// Returns the default file with one line replaced, using the indices of kFichierParDefaut; for
// example, 15 is the fullscreen line.
std::vector<std::string> fichierAvec(std::size_t ligne, const std::string& texte) {
  std::vector<std::string> l = config::ecrireLignes(TOptionsConfig{});
  l[ligne] = texte;
  return l;
}

// Returns the first n default lines, to model a file cut short.
std::vector<std::string> premieres(std::size_t n) {
  std::vector<std::string> l = config::ecrireLignes(TOptionsConfig{});
  l.resize(n);
  return l;
}

// The checker is a plain function pointer, so each case's lambda must capture nothing.
struct CasLecture {
  const char* nom;
  std::vector<std::string> lignes;
  void (*verifier)(const TOptionsConfig&);
};

// Each damaged file read over options that differ from every fallback.
TEST(Configuration, DamagedFilesFallBackLineByLine) {
  const std::vector<CasLecture> cas = {
      {"empty",
       {},
       [](const TOptionsConfig& o) {
         // Nothing was read, so both values are still the loop's starting values.
         EXPECT_EQ(o.nbVie, 4);
         EXPECT_EQ(o.difficulte, TDifficulte::difficile);
       }},
      {"seven lines",
       {"difficulty=0", "life=2", "opacity=0.5", "up=119", "down=115", "left=97", "right=100"},
       [](const TOptionsConfig& o) {
         EXPECT_EQ(o.difficulte, TDifficulte::facile);
         EXPECT_EQ(o.nbVie, 2);
         // up=119 gives "w" and right=100 gives "d". The missing musics line keeps the starting
         // "OFF".
         EXPECT_EQ(o.touches[0], "w");
         EXPECT_EQ(o.touches[3], "d");
         EXPECT_EQ(o.touches[4], "ENTER");  // line 7 missing: kept
         EXPECT_EQ(o.libelleMusique, "OFF");
       }},
      {"fourteen lines, no sounds line",
       {"difficulty=1", "life=3", "opacity=1", "up=38", "down=40", "left=37", "right=39", "jump=32",
        "action=97", "useJoypad=1", "btnJump=0", "btnAction=1", "btnPause=6", "musics=1"},
       [](const TOptionsConfig& o) {
         // useJoypad=1 sets the control type, and btnPause keeps its text. The missing sounds and
         // fullscreen lines keep the starting "OFF" and "800x600".
         EXPECT_EQ(o.typeControle, 1);
         EXPECT_EQ(o.btnPause, "6");
         EXPECT_EQ(o.libelleMusique, "ON");
         EXPECT_EQ(o.libelleSon, "OFF");
         EXPECT_EQ(o.libelleResolution, "800x600");
       }},
      {"fifteen lines keep the resolution and the FPS", premieres(15),
       [](const TOptionsConfig& o) {
         EXPECT_EQ(o.libelleResolution, "800x600");
         EXPECT_EQ(o.libelleFPS, "ON");
       }},
      {"difficulty not a number", fichierAvec(0, "difficulty=x"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.difficulte, TDifficulte::facile); }},
      {"difficulty 7 kept", fichierAvec(0, "difficulty=7"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.difficulte, TDifficulte::difficile); }},
      {"line without =", fichierAvec(1, "life"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.nbVie, 3); }},
      {"life 9 brought to the most the options offer", fichierAvec(1, "life=9"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.nbVie, 5); }},
      {"opacity not a number", fichierAvec(2, "opacity=thick"),
       [](const TOptionsConfig& o) { EXPECT_FLOAT_EQ(o.opacity, 0.4f); }},
      {"opacity with a comma", fichierAvec(2, "opacity=0,800000011920929"),
       [](const TOptionsConfig& o) { EXPECT_FLOAT_EQ(o.opacity, 0.8f); }},
      {"key code without label", fichierAvec(3, "up=xyz"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.touches[0], ""); }},
      {"upper-case letter code has no entry", fichierAvec(4, "down=65"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.touches[1], ""); }},
      {"control type other than 1", fichierAvec(9, "useJoypad=2"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.typeControle, 0); }},
      {"empty button", fichierAvec(10, "btnJump="),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.btnJump, ""); }},
      {"music False", fichierAvec(13, "musics=False"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleMusique, "OFF"); }},
      {"music anything else is true", fichierAvec(13, "musics=maybe"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleMusique, "ON"); }},
      {"music 0", fichierAvec(13, "musics=0"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleMusique, "OFF"); }},
      {"resolution ON", fichierAvec(15, "fullscreen=ON"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleResolution, "1280x720"); }},
      {"resolution full screen", fichierAvec(15, "fullscreen=full screen"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleResolution, "full screen"); }},
      {"resolution big taken as written", fichierAvec(15, "fullscreen=big"),
       [](const TOptionsConfig& o) { EXPECT_EQ(o.libelleResolution, "big"); }},
      {"FPS on", fichierAvec(16, "showFPS=1"),
       [](const TOptionsConfig& o) {
         EXPECT_EQ(o.libelleFPS, "ON");
         EXPECT_TRUE(o.showFPS);
       }},
      {"FPS off", fichierAvec(16, "showFPS=0"),
       [](const TOptionsConfig& o) {
         EXPECT_EQ(o.libelleFPS, "OFF");
         EXPECT_FALSE(o.showFPS);
       }},
  };
  // Each case starts from options that differ from every fallback: difficile, four lives, "ENTER"
  // on the jump key, sound and music "OFF", "800x600" and FPS "ON". A checker can therefore tell a
  // fallback from a kept value. A damaged line gives a fixed fallback, such as life 3 or opacity
  // 0.4, and not the value held before. A difficulty that is not a number gives facile, while 7
  // leaves difficile.
  for (const CasLecture& c : cas) {
    SCOPED_TRACE(c.nom);
    TOptionsConfig o;
    o.difficulte = TDifficulte::difficile;
    o.nbVie = 4;
    o.touches[4] = "ENTER";
    o.libelleMusique = o.libelleSon = "OFF";
    o.libelleResolution = "800x600";
    o.libelleFPS = "ON";
    config::lireLignes(c.lignes, o);
    c.verifier(o);
  }
}

// Hand-made lines: numbers out of the range the options offer are brought into it, a screen
// mode smaller than the smallest offered and a line too long to be ours are damaged lines.
// Each result is written back as a file that reads the same.
TEST(Configuration, HostileLinesGiveUsableOptions) {
  // One mebibyte of '9' digits. As a life, an opacity fraction or a button, it makes a line too
  // long and therefore damaged, so each takes its fallback: 3, 0.4 and "".
  const std::string unMega(1 << 20, '9');
  struct Cas {
    std::size_t ligne;
    std::string texte;
    std::function<void(const TOptionsConfig&)> verifier;
  };
  const Cas cas[] = {
      {1, "life=-1", [](auto& o) { EXPECT_EQ(o.nbVie, 1); }},
      {1, "life=0", [](auto& o) { EXPECT_EQ(o.nbVie, 1); }},
      {1, "life=2147483647", [](auto& o) { EXPECT_EQ(o.nbVie, 5); }},
      {1, "life=" + unMega, [](auto& o) { EXPECT_EQ(o.nbVie, 3); }},
      {2, "opacity=1e308", [](auto& o) { EXPECT_EQ(o.opacity, 1.0f); }},
      {2, "opacity=-3", [](auto& o) { EXPECT_EQ(o.opacity, 0.0f); }},
      {2, "opacity=0." + unMega, [](auto& o) { EXPECT_FLOAT_EQ(o.opacity, 0.4f); }},
      {10, "btnJump=" + unMega, [](auto& o) { EXPECT_EQ(o.btnJump, ""); }},
      {15, "fullscreen=1x1", [](auto& o) { EXPECT_EQ(o.libelleResolution, "800x600"); }},
      {15, "fullscreen=-5x-5", [](auto& o) { EXPECT_EQ(o.libelleResolution, "800x600"); }},
      {15, "fullscreen=1024x599", [](auto& o) { EXPECT_EQ(o.libelleResolution, "800x600"); }},
      {15, "fullscreen=1366x768", [](auto& o) { EXPECT_EQ(o.libelleResolution, "1366x768"); }},
  };
  for (const Cas& c : cas) {
    // The trace is cut to 30 characters, so the mebibyte line does not fill the report.
    SCOPED_TRACE(c.texte.substr(0, 30));
    TOptionsConfig o;
    // The starting resolution tells a refused screen mode, which keeps "800x600", from an accepted
    // one.
    o.libelleResolution = "800x600";
    config::lireLignes(fichierAvec(c.ligne, c.texte), o);
    c.verifier(o);
    TOptionsConfig relu;
    // Writing the read options and reading them again must give equal options, so a clamped value
    // survives a save.
    config::lireLignes(config::ecrireLignes(o), relu);
    EXPECT_EQ(relu, o);
  }
}

// Files that are not regular files, or far larger than any config.dat, are never waited for
// nor read whole: reading fails (the menu says so) and the options stay as they were.
TEST(Configuration, SpecialFilesAreRefusedUnread) {
  HomeFolder home;
  const std::string fichier = home.tarvik("config/config.dat");
  std::filesystem::create_directories(home.tarvik("config"));
  // The three setups are a FIFO, which would block an open that waits for a writer; a link to
  // /dev/zero, which never ends; and a 64 MiB file (64 << 20 bytes) that resize_file makes without
  // writing data.
  const std::function<void()> preparer[] = {
      [&] { ASSERT_EQ(mkfifo(fichier.c_str(), 0600), 0); },
      [&] { ASSERT_EQ(symlink("/dev/zero", fichier.c_str()), 0); },
      [&] {
        HomeFolder::write(fichier, "");
        std::filesystem::resize_file(fichier, 64 << 20);
      },
  };
  for (const auto& p : preparer) {
    // The previous setup's file is removed first, since mkfifo and symlink fail on an existing
    // name. Removing the link does not touch /dev/zero.
    std::filesystem::remove(fichier);
    p();
    TOptionsConfig o;
    o.nbVie = 5;
    EXPECT_THROW(config::charger(o), platform::Exception);
    EXPECT_EQ(o.nbVie, 5);
  }
}

// The reader takes CR LF, a byte-order mark and a missing final break.
TEST(Configuration, FileWithCrLfAndBomReads) {
  HomeFolder home;
  // The three leading bytes are the UTF-8 byte-order mark, and the last line has no break.
  // difficulty=2 reads as difficile, up=119 as "w" and musics=0 as "OFF".
  HomeFolder::write(home.tarvik("config/config.dat"),
                    "\xEF\xBB\xBF"
                    "difficulty=2\r\nlife=5\r\nopacity=1\r\nup=119\r\ndown=40\r\n"
                    "left=37\r\nright=39\r\njump=32\r\naction=97\r\nuseJoypad=0\r\nbtnJump=\r\n"
                    "btnAction=\r\nbtnPause=\r\nmusics=0\r\nsounds=1\r\nfullscreen=1280x720\r\n"
                    "showFPS=1");
  TOptionsConfig o;
  config::charger(o);
  EXPECT_EQ(o.difficulte, TDifficulte::difficile);
  EXPECT_EQ(o.nbVie, 5);
  EXPECT_EQ(o.touches[0], "w");
  EXPECT_EQ(o.libelleMusique, "OFF");
  EXPECT_EQ(o.libelleResolution, "1280x720");
  EXPECT_TRUE(o.showFPS);
}

TEST(Configuration, KeyLabelTable) {
  // Label lookup ignores case. "Q" gives 113, the same code as lower-case "q", and the empty label
  // maps to code 0 and back.
  for (const char* ctrl : {"CTRL", "ctrl", "Ctrl"}) EXPECT_EQ(config::getCodeTouche(ctrl), 17);
  EXPECT_EQ(config::getCodeTouche("Up arrow"), 38);
  EXPECT_EQ(config::getCodeTouche("z"), 122);
  EXPECT_EQ(config::getCodeTouche("Q"), 113);
  EXPECT_EQ(config::getCodeTouche(""), 0);
  EXPECT_EQ(config::getLibelleTouche(97), "a");
  EXPECT_EQ(config::getLibelleTouche(38), "Up arrow");
  EXPECT_EQ(config::getLibelleTouche(0), "");
  // Every label of the lists survives the trip through its code.
  ASSERT_EQ(config::libellesTouches().size(), 34u);
  for (const std::string& l : config::libellesTouches()) {
    EXPECT_EQ(config::getLibelleTouche(config::getCodeTouche(l)), l);
  }
}

// The tests run as root, so the folder is made unwritable by a plain file in its place.
TEST(Configuration, UnwritableFolderThrowsAndKeepsTheOldFile) {
  HomeFolder home;
  // A regular file named config takes the folder's place, so the folder cannot be created even as
  // root. enregistrer must throw and leave that file unchanged.
  HomeFolder::write(home.tarvik("config"), "not a folder");
  EXPECT_THROW(config::enregistrer(TOptionsConfig{}), platform::Exception);
  EXPECT_EQ(HomeFolder::read(home.tarvik("config")), "not a folder");
}

TEST(Configuration, EmptyHomeUsesTheAccountsHome) {
  HomeFolder home;
  // HOME is set to empty inside the HomeFolder's lifetime, and its destructor restores the saved
  // value. The expected path comes from the account's passwd entry.
  setenv("HOME", "", 1);
  const passwd* compte = getpwuid(getuid());
  ASSERT_NE(compte, nullptr);
  EXPECT_EQ(config::getCheminConfig(), std::string(compte->pw_dir) + "/Kestrel/Tarvik/config");
}

}  // namespace
