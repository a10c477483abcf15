// The few private steps of the main window that tests drive one at a time, apart from the
// routine that runs them: the level tick's friction and gravity, one special read, the store's
// opening, the return to the map and the level's time left. The window names this struct its
// friend; nothing else reaches its steps.
#pragma once

#include <string>

#include "Main.h"

struct EtapesFenetre {
  static void appliquerFrottement(TfMain& f) { f.appliquerFrottement(); }
  static void appliquerGravite(TfMain& f) { f.appliquerGravite(); }
  static void lireSpecial(TfMain& f, platform::Image* special, TPoint position) {
    f.lireSpecial(special, position);
  }
  static void ouvrirMagasin(TfMain& f, const std::string& cible) { f.ouvrirMagasin(cible); }
  static void retournerSurCarte(TfMain& f) { f.retournerSurCarte(); }
  static double tempsRestant(const TfMain& f) { return f.tempsRestant(); }
};
