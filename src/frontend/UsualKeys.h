// Play entered without the menu's new game or load (the development tools and the tests enter
// a level directly): the key codes a new game gives when the key lists hold the usual keys.
#pragma once

#include "Main.h"
#include "frontend/Configuration.h"

inline void prendreTouchesUsuelles(TfMain& f) {
  using T = TOptionsConfig;
  f.codeToucheDroite = config::codeParDefaut(T::droite);
  f.codeToucheGauche = config::codeParDefaut(T::gauche);
  f.codeToucheHaut = config::codeParDefaut(T::haut);
  f.codeToucheBas = config::codeParDefaut(T::bas);
  f.codeToucheSaut = config::codeParDefaut(T::saut);
  f.codeToucheAction = config::codeParDefaut(T::action);
}
