// The Austrian regulator's DISQUAL export: construction, the run over the
// regulator's totals and entries, and the row output.
#include "zevav/evaluations/causwertecgdisqual.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/ecg_export.h"

ORV_KLASSE_DEF(CAuswertECGDisqual, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(33, CAuswertECGDisqual)

CAuswertECGDisqual::CAuswertECGDisqual(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGDisqual"))
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertECGDisqual::~CAuswertECGDisqual() = default;

bool CAuswertECGDisqual::berechne() { return true; }
int CAuswertECGDisqual::gib_seq_ursache(int ursache) { return ursache == URSACHE_ALLE ? 708 : ursache; }
double CAuswertECGDisqual::gib_quotient(double, double) { return 99999999.0; }
int CAuswertECGDisqual::gib_aktives_format(int) { return 0; }
void CAuswertECGDisqual::fuelle_zeile() { value_vector.clear(); }
