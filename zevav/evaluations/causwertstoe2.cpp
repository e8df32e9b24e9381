// Fault statistics 2: construction and column operations; the run is in
// causwertstoe2_berechnung.cpp.
#include "zevav/evaluations/causwertstoe2.h"

#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

// Prepares the second fault statistic: the constructor offers columns, settings and variations,
// and the run later reads them back by identifier and, where several texts share one, by text.
// Customer version and evaluation version decide what is offered and what is ticked at the start.
// Inventory values come from the network statistics while a run has set fnetzstatistik, and from
// the base class at other times.
ORV_KLASSE_DEF(CAuswertStoe2, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(3, CAuswertStoe2)

using namespace stoe_gemeinsam;

namespace {

// Builds the list anew on each call because it depends on the flag. The percentage columns go
// between the counts and the inventory columns, and customer version 23 does not get them.
std::vector<std::pair<int, bool>> angebot(bool mit_prozent)
{
    std::vector<std::pair<int, bool>> s = {
        {2, false},   {3, false},   {4, false},   {5, false},   {249, false}, {250, false}, {6, false},
        {253, false}, {254, false}, {8, false},   {7, false},   {358, false}, {9, false},   {10, false},
        {32, true},   {33, true},   {34, true},   {251, false}, {252, false}, {35, true},   {255, false},
        {256, false}, {37, false},  {36, true},   {359, true},  {38, true},   {39, true}};
    if (mit_prozent)
        for (int id : {269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 360, 279, 280, 262}) s.push_back({id, false});
    for (int id : {0, 242, 243, 245, 361, 246, 247, 470, 248, 260}) s.push_back({id, false});
    return s;
}

}  // namespace

CAuswertStoe2::CAuswertStoe2(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const unsigned version = gib_ovmisc_kundenversion();
    const bool variante_23 = version == 23;
    const bool version_9x = ist_auswertungsversion();
    biete_spalten_an(*this, angebot(!variante_23));

    loesche_auswahl_zwei();
    if (!version_9x) registriere_fnn_einstellung(*this);
    registriere_methoden_einstellung(*this);
    // Duration classes; customer version 23 starts with "VU>1s" and offers
    // "VU>3Min" after "VU<=3Min".
    setze_auswahl_zwei(gib_einstellungs_text(variante_23 ? 53 : 54), false, 15, 4, CQString(), CQString());
    // All duration texts share identifier 15, and the run recognises the chosen one by its text. A
    // further text therefore also needs an entry in dauerklasse_zum_text(), or choosing it would
    // filter nothing. The two conditions on variante_23 make sure that 53 and 54 are each offered
    // once, whichever of them comes first.
    if (!variante_23) fuege_filtereintrag_an(gib_einstellungs_text(53), 15);
    fuege_filtereintrag_an(gib_einstellungs_text(64), 15);
    fuege_filtereintrag_an(gib_einstellungs_text(65), 15);
    fuege_filtereintrag_an(gib_einstellungs_text(66), 15);
    if (variante_23) fuege_filtereintrag_an(gib_einstellungs_text(54), 15);
    fuege_filtereintrag_an(gib_einstellungs_text(67), 15);
    fuege_filtereintrag_an(gib_einstellungs_text(68), 15);
    // Ticked at the start, in line with the default of fnur_erster_fehlerort.
    setze_auswahl_zwei(gib_einstellungs_text(24), true, 24, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(28), false, 28, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(29), false, 29, 4, CQString(), CQString());
    // Shares identifier 29 with the entry before it, but sets a different flag in the run: 29 sets
    // fnur_ausschaltung, 39 sets fvu_oder_aus.
    fuege_filtereintrag_an(gib_einstellungs_text(39), 29);
    registriere_hg_einstellung(*this);
    // Ticking this sets fseq in the run, which creates the total rows in advance and turns the
    // sums off.
    setze_auswahl_zwei(gib_einstellungs_text(0), version == 9 || version == 79, 0, 0, CQString(), CQString());
    if (!version_9x) {
        const CQString tipp(tr("FNN: Auswertung nach FNN\n"
                               "§ 52:Auswertung nach BNA, keine Berücksichtigung von Weiterverteilern\n"
                               "Q-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne Zählerwechsel, GVU mit "
                               "50%, keine Berücksichtigung von Weiterverteilern\n"));
        // The three texts form one choice under identifier 148. Where it is not offered,
        // fdisqual_gruppe keeps its 0.
        setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, CQString(tr("Disqual nach")), tipp);
        fuege_filtereintrag_an(gib_einstellungs_text(149), 148);
        fuege_filtereintrag_an(gib_einstellungs_text(150), 148);
    }

    registriere_grundvariationen(*this, !version_9x);
    for (unsigned v : {10u, 11u, 12u, 15u})
        setze_auswahl(gib_variablen_text(v), false, static_cast<int>(v), 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStoe2::~CAuswertStoe2() = default;

CQString CAuswertStoe2::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_stoe2().gib_qwert(); }

void CAuswertStoe2::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_stoe2().setze_qwert(text);
}

double CAuswertStoe2::gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert)
{
    // The pointer refers to a local object of berechne() and is set only while the counts are
    // being related to the inventory.
    if (fnetzstatistik) return fnetzstatistik->gib_bestandswert(schluessel, netzwert);
    return CAuswertungen::gib_bestandswert(schluessel, netzwert);
}
