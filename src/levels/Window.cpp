// The main window's creation from its screen definition: the components and handlers that the
// level reader, the builders and the containers use.
#include "frontend/Main.h"
#include "platform/scene/UiLoader.h"

TfMain::TfMain() : platform::Form(nullptr) {
  // Handlers are named to the binder before the definition "fmain" is loaded, and the fields are
  // bound after it, once its components exist.
  platform::UiBinder b(*this);
  b.handler("aniPlateformeFinish", &TfMain::aniPlateformeFinish);
  b.handler("aniExplosionFinish", &TfMain::aniExplosionFinish);
  b.load("fmain");

  // Each field takes the component of the same name in the loaded definition.
  b.field(layZoneJeu, "layZoneJeu");
  b.field(joueurPoussiere, "joueurPoussiere");
  b.field(layNiveau, "layNiveau");
  b.field(recDecor, "recDecor");
  b.field(recPlateforme, "recPlateforme");
  b.field(recEnnemi, "recEnnemi");
  b.field(recBonus, "recBonus");
  b.field(recDecorBloquant, "recDecorBloquant");
  b.field(recDecorAnime, "recDecorAnime");
  b.field(recSpeciaux, "recSpeciaux");
  b.field(joueur, "joueur");
  b.field(recPlateformeTournante, "recPlateformeTournante");
  b.field(recNuit, "recNuit");
  b.field(recEnergieEnnemi, "recEnergieEnnemi");
  // The second plane has its own containers; the builders choose between pairs such as recDecor
  // and recDecor2 by their niveau2 flag.
  b.field(layNiveau2, "layNiveau2");
  b.field(recBonus2, "recBonus2");
  b.field(recDecor2, "recDecor2");
  b.field(recDecorAnime2, "recDecorAnime2");
  b.field(recDecorBloquant2, "recDecorBloquant2");
  b.field(recEnnemi2, "recEnnemi2");
  b.field(recPlateforme2, "recPlateforme2");
  b.field(recSpeciaux2, "recSpeciaux2");
  b.field(recDecorDevant2, "recDecorDevant2");
  b.field(layDecorDevant, "layDecorDevant");
  b.field(layHUD, "layHUD");
  b.field(layDemo, "layDemo");
  b.field(lblNomNiveau, "lblNomNiveau");
  b.field(recInfoSpecial, "recInfoSpecial");
  b.field(layMeteo, "layMeteo");
  // aniPlateformeFinish, registered above, puts this component back into layZoneJeu.
  b.field(aniPlateforme, "aniPlateforme");
  b.field(layIHMMobile, "layIHMMobile");
  b.field(iExplosion, "iExplosion");
  b.field(aniExplosion, "aniExplosion");
  b.field(iParticuleBonus, "iParticuleBonus");
  b.field(effetToucheEnnemi, "effetToucheEnnemi");
  // Called last, when every field above is bound.
  lierComposantsJeu();
}

TfMain::~TfMain() = default;
