// Fault-location statistics: construction, headings, configuration, rows
// and the request.
#include "zevav/evaluations/causwertfeort.h"

#include "O2_protos/o2_zevav_auswertung.pb.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoe3.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <QtDebug>

#include <utility>
#include <vector>

// Sets up the fault-location statistics and adds the row texts and the request case. The
// constructor offers the result columns, settings and key variations, with the customer version
// deciding which exist and which start active. fuelle_zeile() lets the base build the row and then
// replaces key cells by texts. The conversion marks a request with the case "feort" and accepts
// only answers that carry the same case.
ORV_KLASSE_DEF(CAuswertFEort, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(5, CAuswertFEort)

namespace {

// One offered column with its two starting states: one for customer versions 9 and 79, one for all
// others.
struct SAngebot {
    int typ;
    bool aktiv_9_79;
    bool aktiv_sonst;
};

// The offer in its order; the last eight only outside customer version 23.
const SAngebot kAngebot[] = {
    {1, false, false},   {0, false, false},   {11, false, true},   {12, false, false},  {13, false, false},
    {14, false, true},   {15, false, true},   {16, false, true},   {2, false, true},    {40, true, false},
    {41, false, false},  {42, false, false},  {43, true, false},   {44, true, false},   {45, true, false},
    {31, true, false},   {543, true, false},  {540, false, false}, {542, false, false}, {541, false, false},
    {263, true, false},  {264, false, false}, {265, false, false}, {266, true, false},  {267, true, false},
    {268, true, false},  {262, true, false},  {292, false, false},
};
// Number of leading table entries offered to everyone. The cut is by position, so a column
// inserted among the first twenty pushes 541 behind it; adjust the number together with the table.
constexpr int kOhneAnteile = 20;

}  // namespace

CAuswertFEort::CAuswertFEort(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool kv_9_79 = kv == 9 || kv == 79;
    // These versions get neither the FNN setting nor the matching flag in the basic variations;
    // both calls must follow the same condition.
    const bool ohne_zeitraster = kv == 91 || kv == 92;

    std::vector<std::pair<int, bool>> angebot;
    for (const SAngebot& a : kAngebot) {
        // Entry 21, column 263, is the first that depends on the version check; the loop ends
        // there when it fails.
        if (static_cast<int>(angebot.size()) >= kOhneAnteile && !ist_nicht_variante_23()) break;
        angebot.emplace_back(a.typ, kv_9_79 ? a.aktiv_9_79 : a.aktiv_sonst);
    }
    stoe_gemeinsam::biete_spalten_an(*this, angebot);
    loesche_auswahl_zwei();

    const CQString leer;
    if (!ohne_zeitraster) stoe_gemeinsam::registriere_fnn_einstellung(*this);
    stoe_gemeinsam::registriere_methoden_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(26), false, 26, 2, leer, leer);
    // Text 27 is attached to setting 26 as its choice, so 26 has to be registered first. The same
    // holds for text 163 under setting 24.
    setze_filterwert(gib_einstellungs_text(27), false, 26);
    setze_auswahl_zwei(gib_einstellungs_text(24), false, 24, 4, leer, leer);
    fuege_filtereintrag_an(gib_einstellungs_text(163), 24);
    if (kv_9_79) setze_auswahl_zwei(gib_einstellungs_text(25), false, 25, 0, leer, leer);
    setze_auswahl_zwei(gib_einstellungs_text(34), false, 34, 0, leer, leer);
    stoe_gemeinsam::registriere_hg_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(0), kv_9_79, 0, 0, leer, leer);

    stoe_gemeinsam::registriere_grundvariationen(*this, !ohne_zeitraster);
    setze_auswahl(gib_variablen_text(10), false, 10, 4, leer, leer);
    // Texts 12 and 15 become further entries of variation 10, not variations of their own.
    fuege_variationseintrag_an(gib_variablen_text(12), 10);
    fuege_variationseintrag_an(gib_variablen_text(15), 10);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertFEort::~CAuswertFEort() = default;

// ---- configuration ----

CQString CAuswertFEort::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_feort().gib_qwert(); }

void CAuswertFEort::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_feort().setze_qwert(text);
}

// ---- rows ----

void CAuswertFEort::fuelle_zeile()
{
    // The base has to run first, since the texts are written into the row it builds.
    CAuswertungen::fuelle_zeile();
    // The outage type of a row is the stored code of its first location.
    if (erg_it != erg.end()) CAuswertStoe3::setze_zeilentexte(*this, erg_it->first, false);
}

// ---- request ----

void CAuswertFEort::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Selects the case "feort" in the request; the base then fills in the common part.
    anfrage->mutable_feort();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertFEort::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // The case is compared before the base reads the answer, so a foreign answer cannot overwrite
    // columns or rows.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kFeort) {
        qDebug() << "Typ der Auswertung falsch in CAuswertFEort::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}
