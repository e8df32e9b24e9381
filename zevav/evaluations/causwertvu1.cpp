// The supply-interruption statistics: construction, headings and the row
// output.
#include "zevav/evaluations/causwertvu1.h"

#include "zevav/evaluations/auswertung_fabrik.h"

#include "o2_zevav_auswertung.pb.h"

#include <QtDebug>

ORV_KLASSE_DEF(CAuswertVU1, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(28, CAuswertVU1)

CAuswertVU1::CAuswertVU1(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertVU1::~CAuswertVU1() = default;

CQString CAuswertVU1::lese_konfiguration() { return CQString(); }
void CAuswertVU1::schreibe_konfiguration(CQString) {}
CQString CAuswertVU1::gib_titel_typ(int32_t) { return CQString(); }
CQString CAuswertVU1::gib_ergebnisueberschrift(int) { return CQString("???"); }
CQString CAuswertVU1::gib_aktive_ueberschrift(int) { return CQString("???"); }
int CAuswertVU1::gib_aktives_format(int) { return 0; }
bool CAuswertVU1::ist_summierbar(int) { return false; }
void CAuswertVU1::fuelle_zeile() { value_vector.clear(); }

void CAuswertVU1::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    anfrage->mutable_vu1();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertVU1::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kVu1) {
        qDebug() << "Typ der Auswertung falsch in CAuswertVU1::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}
