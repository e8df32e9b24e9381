#include "zevav/evaluations/causwertnetz.h"

#include "zevav/evaluations/auswertung_fabrik.h"

ORV_KLASSE_DEF(CAuswertNetz, CAuswertungen)

CAuswertNetz::CAuswertNetz(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
}

CAuswertNetz::~CAuswertNetz() = default;

CQString CAuswertNetz::gib_aktive_ueberschrift(int) { return CQString("???"); }
int CAuswertNetz::gib_aktives_format(int) { return 0; }
CQString CAuswertNetz::lese_konfiguration() { return CQString(); }
void CAuswertNetz::schreibe_konfiguration(CQString) {}
CQString CAuswertNetz::gib_ergebnisueberschrift(int) { return CQString("???"); }
CQString CAuswertNetz::gib_ergebnisvariable(int) { return CQString("???"); }
bool CAuswertNetz::ist_summierbar(int) { return false; }
bool CAuswertNetz::gib_exportmerker() { return false; }
void CAuswertNetz::zeige_maske(int) {}
void CAuswertNetz::fuelle_zeile() { value_vector.clear(); }
void CAuswertNetz::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage) { CAuswertungen::rpcSerialize(anfrage); }
void CAuswertNetz::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    CAuswertungen::rpcDeserialize(antwort);
}
CQString CAuswertNetz::gib_spaltenueberschrift_id(int32_t) { return CQString(); }
CQString CAuswertNetz::gib_eigener_titel(int32_t) { return CQString(); }
std::vector<CBasisAuswertungen::Ergebnis> CAuswertNetz::gib_angebotene_spalten() const { return {}; }
std::shared_ptr<CGGDatensatzBasis> CAuswertNetz::suche_netz_zeile(int) { return nullptr; }

ORV_AUSWERTUNG_REGISTRIEREN(0, CAuswertNetz)
