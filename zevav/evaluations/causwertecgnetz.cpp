// The Austrian regulator's network data: construction, headings, the run
// and the row output.
#include "zevav/evaluations/causwertecgnetz.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/ecg_export.h"

ORV_KLASSE_DEF(CAuswertECGNetz, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(29, CAuswertECGNetz)

CAuswertECGNetz::CAuswertECGNetz(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGNetz"))
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertECGNetz::~CAuswertECGNetz() = default;

bool CAuswertECGNetz::berechne() { return true; }
CQString CAuswertECGNetz::gib_zeilentext(int) { return CQString(); }
double CAuswertECGNetz::gib_zeilenwert(const CECG_Strukturdaten&, int, std::vector<int32_t>& k)
{
    k.clear();
    return 99999999.0;
}
int CAuswertECGNetz::gib_zeilenspalte(int) { return 0; }
CQString CAuswertECGNetz::gib_eigener_titel(int32_t) { return CQString(); }
int CAuswertECGNetz::gib_aktives_format(int) { return 0; }
CQString CAuswertECGNetz::gib_ergebnisvariable(int) { return CQString("???"); }
bool CAuswertECGNetz::ist_summierbar(int) { return false; }
void CAuswertECGNetz::fuelle_zeile() { value_vector.clear(); }
