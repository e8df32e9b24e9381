// Outage durations by fault-location kind.
#include "zevav/evaluations/causwertausdauer.h"
#include "zevav/evaluations/auswertung_fabrik.h"

ORV_KLASSE_DEF(CAuswertAusdauer, CAuswertungen)
ORV_AUSWERTUNG_REGISTRIEREN(9, CAuswertAusdauer)

CAuswertAusdauer::CAuswertAusdauer(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertAusdauer::~CAuswertAusdauer() = default;

bool CAuswertAusdauer::auswerten() { return false; }
CQString CAuswertAusdauer::gib_aktive_ueberschrift(int) { return QStringLiteral("???"); }
CQString CAuswertAusdauer::gib_ergebnisueberschrift(int) { return QStringLiteral("???"); }
int CAuswertAusdauer::gib_aktives_format(int) { return 0; }
CQString CAuswertAusdauer::lese_konfiguration() { return CQString(); }
void CAuswertAusdauer::schreibe_konfiguration(CQString) {}
double CAuswertAusdauer::gib_statistik(std::vector<double>, int) { return 99999999.0; }
