// The Austrian regulator's interruption list: construction, headings, the
// run, the row output and the row action.
#include "zevav/evaluations/causwertecgvuliste.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/ecg_export.h"

ORV_KLASSE_DEF(CAuswertECGVUListe, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(30, CAuswertECGVUListe)

CAuswertECGVUListe::CAuswertECGVUListe(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGVUListe"))
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertECGVUListe::~CAuswertECGVUListe() = default;

bool CAuswertECGVUListe::berechne() { return true; }
QVariant CAuswertECGVUListe::gib_zellwert(const CECG_VUZeile&, int32_t) { return QVariant(QString()); }
CQString CAuswertECGVUListe::gib_herkunftstext(int32_t) { return CQString(); }
CQString CAuswertECGVUListe::gib_eigener_titel(int32_t) { return CQString(); }
int CAuswertECGVUListe::gib_aktives_format(int) { return 0; }
CQString CAuswertECGVUListe::gib_titel() { return gib_auswertungsname(); }
void CAuswertECGVUListe::fuelle_zeile() { value_vector.clear(); }
void CAuswertECGVUListe::zeige_maske(int) {}
