// Fault statistics 3: construction, headings, configuration and rows.
#include "zevav/evaluations/causwertstoe3.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

// Sets up the choices of one fault evaluation and labels its result rows. The constructor offers
// the result columns, then the settings, then the row variations, and ends with the row and column
// counters at zero, because a run builds its columns itself. The run reads settings and variations
// back by the numbers given here, and some settings by their text, so both sides have to agree.
// For a result row the base fills the cells first, and the code here then adds the texts of the
// coded key columns.
ORV_KLASSE_DEF_NAME(CAuswertStoe3, CAuswertungen, "Orvesta.CAuswertStoe3")

ORV_AUSWERTUNG_REGISTRIEREN(4, CAuswertStoe3)

namespace {

const int kAngebot[] = {0,   3,   4,   5,   249, 250, 6,   253, 254, 7,   358, 9,   10,  32,  33,  34,  251,
                        252, 35,  255, 256, 37,  36,  359, 38,  39,  263, 264, 265, 266, 267, 268, 262, 206,
                        11,  12,  13,  14,  15,  16,  2,   25,  26,  27,  24,  28,  29,  30,  40,  41,  42,
                        43,  44,  45,  31,  47,  48,  49,  46,  50,  51,  52,  364, 365, 410};
// Columns flagged true in the offer. A code listed here has an effect only if kAngebot holds it
// too.
const int kStartspalten[] = {34, 35, 40, 41, 44, 45, 31};

template <typename Liste>
bool enthaelt(const Liste& liste, int wert)
{
    for (int w : liste)
        if (w == wert) return true;
    return false;
}

}  // namespace

CAuswertStoe3::CAuswertStoe3(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool oe = ist_oesterreich_variante();
    const bool ohne_zeitraster = kv == 91 || kv == 92;

    std::vector<std::pair<int, bool>> angebot;
    for (int t : kAngebot) angebot.emplace_back(t, enthaelt(kStartspalten, t));
    stoe_gemeinsam::biete_spalten_an(*this, angebot);
    loesche_auswahl_zwei();

    const CQString leer;
    if (!ohne_zeitraster) stoe_gemeinsam::registriere_fnn_einstellung(*this);
    stoe_gemeinsam::registriere_methoden_einstellung(*this);
    // "nur Filter ZOBREL" is not offered: no step of the run would apply it.
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 4, leer, leer);
    // The run recognises the chosen entry by comparing texts, so a new entry here needs its pair
    // in berechne; without one the choice filters nothing.
    for (unsigned e : {18u, 28u, 118u, 119u, 120u}) fuege_filtereintrag_an(gib_einstellungs_text(e), 17);
    // Only the order depends on the version: 23 lists 53, 64, 65, 66, 54, 67, 68, the others 54,
    // 53, 64, 65, 66, 67, 68.
    setze_auswahl_zwei(gib_einstellungs_text(kv == 23 ? 53 : 54), false, 15, 4, leer, leer);
    if (kv != 23) fuege_filtereintrag_an(gib_einstellungs_text(53), 15);
    for (unsigned e : {64u, 65u, 66u}) fuege_filtereintrag_an(gib_einstellungs_text(e), 15);
    if (kv == 23) fuege_filtereintrag_an(gib_einstellungs_text(54), 15);
    for (unsigned e : {67u, 68u}) fuege_filtereintrag_an(gib_einstellungs_text(e), 15);
    // In the run, text 9 becomes star point 5 and text 7 star point 3 of the filter key.
    setze_auswahl_zwei(gib_einstellungs_text(9), false, 3, 4, leer, leer);
    fuege_filtereintrag_an(gib_einstellungs_text(7), 3);
    setze_auswahl_zwei(CQString(tr("vollständige Erdschlusserfassung")), false, 10, 0, CQString(tr("nur")), leer);
    stoe_gemeinsam::registriere_hg_einstellung(*this);
    // Setting 0 switches the run to the fseq layout with its pre-created and subtotal rows.
    setze_auswahl_zwei(gib_einstellungs_text(0), kv == 9 || kv == 79, 0, 0, leer, leer);

    stoe_gemeinsam::registriere_grundvariationen(*this, !ohne_zeitraster);
    for (int v : {8, 10}) setze_auswahl(gib_variablen_text(static_cast<unsigned>(v)), false, v, 0, leer, leer);
    // Variations 10, 32 and 33 all split the rows by cause and share the key field upar. The
    // Austrian variant with version 25 gets both 32 and 33.
    if (oe) setze_auswahl(gib_variablen_text(32), false, 32, 0, leer, leer);
    if (!oe || kv == 25) setze_auswahl(gib_variablen_text(33), false, 33, 0, leer, leer);
    for (int v : {11, 12, 15}) setze_auswahl(gib_variablen_text(static_cast<unsigned>(v)), false, v, 0, leer, leer);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStoe3::~CAuswertStoe3() = default;

// ---- configuration ----

CQString CAuswertStoe3::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_stoe3().gib_qwert(); }

void CAuswertStoe3::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_stoe3().setze_qwert(text);
}

// ---- rows ----

void CAuswertStoe3::fuelle_zeile()
{
    // The base has to run first, since the texts go only into cells it left null. At the end of
    // erg there is no key to take texts from.
    CAuswertungen::fuelle_zeile();
    if (erg_it != erg.end()) setze_zeilentexte(*this, erg_it->first, true);
}

void CAuswertStoe3::setze_zeilentexte(CAuswertungen& a, const CASchluessel& k, bool mit_ausfallart)
{
    // Each key column gave one cell.
    if (a.value_vector.size() < a.var_col) return;
    for (int i = 0; i < a.var_col && i < a.var_typ.size(); ++i) {
        // A cell that already holds a value is kept.
        if (!a.value_vector[i].isNull()) continue;
        CQString text;
        switch (a.var_typ[i]) {
        case 10:
        case 32:
        case 33: text = gib_anlass_zeilentext(k.upar, true); break;
        case 11: text = gib_auswirkung_zeilentext(k.upar1); break;
        case 12: text = gib_fehlerart_zeilentext(k.upar2); break;
        case 13: text = gib_fehlerort_zeilentext(k.spar); break;
        case 15:
            // Without mit_ausfallart the break still leads to the assignment below, with a default
            // text; only column types outside this list skip it.
            if (mit_ausfallart) text = gib_ausfallart_zeilentext(k.upar3);
            break;
        default: continue;
        }
        a.value_vector[i] = QString(text);
    }
}
