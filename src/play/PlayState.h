// Two records of the main window's play state, each a base of the window so play keeps reading
// its fields by name: the options play reads (set by the front end's options and new game), and
// the hero's motion (speeds, facing, pose, attack and jump in progress).
#pragma once

#include "play/PlayTypes.h"

// The options play reads.
struct TOptionsJeu {
  // Key codes of right, left, up, down, jump and action: 0 until a new game or a load sets them
  // from the options' key lists.
  int codeToucheDroite = 0, codeToucheGauche = 0, codeToucheHaut = 0, codeToucheBas = 0,
      codeToucheSaut = 0, codeToucheAction = 0;
  bool useJoypad = false;  // control type is the gamepad
  bool musiques = true;    // music on
  bool sons = true;        // sounds on
  bool showFPS = false;    // the frames-per-second option
};

// The hero's motion, moved by the input step, the moves and the collision test.
struct TMouvementJoueur {
  float vitesseX = 0;  // scroll speed of the level under the hero: negative = hero goes right
  float vitesseY = 0;  // negative = up
  float vitesseXMax = 0, vitesseXMaxCourt = 0, vitesseXMaxEnMontee = 0,
        vitesseXMaxEnMonteeCourt = 0, vitesseYMax = 0;
  TDirection direction = TDirection::droite;
  TDirection oldDirection = TDirection::droite;
  TAnimationJoueur oldAnimation = TAnimationJoueur::idleDroite;
  bool attaqueEncours = false;
  int attaque = 0;  // 1: the next ground attack uses the first strip
  bool gestionAttaqueEncours = false;
  bool aniPoussiereJouee = false;
  bool sautEnCours = false;  // a jump is in progress
  bool enMontee = false;     // standing on a slope that rises to the right
  bool enDescente = false;   // standing on a slope that falls to the right
};
