#include "zevav/master/regional/cgebietsservice.h"

CGebietsservice::CGebietsservice(QWidget* eltern, const CQString& name) : CWidget(eltern, name, Qt::WindowFlags()) {}

CGebietsservice::~CGebietsservice() = default;

void CGebietsservice::aktualisiere_liste() { zeige_liste(); }
void CGebietsservice::changeService() {}
void CGebietsservice::addEntry() {}
void CGebietsservice::changeEntry() {}
void CGebietsservice::deleteEntry() {}
void CGebietsservice::changeGroup(int) {}
void CGebietsservice::tabrowSelected(const QModelIndex&) {}
void CGebietsservice::toggleService() {}
void CGebietsservice::toggleGruppe() {}
void CGebietsservice::findEntries() {}
void CGebietsservice::zeige_liste() { lese_gebietsservice(); }
void CGebietsservice::markiere_aktuelle_zeile() {}
void CGebietsservice::aktiviere_buttons(bool) {}
