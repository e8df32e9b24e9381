/*
 * Sets up and serves a fault list, evaluation 17, whose columns and filters depend on the customer
 * version. The constructor does the set-up: it offers the columns, registers the filters and then
 * the variations, and the search filter relies on the columns already offered. Filling a row and
 * finding the fault behind it are left to the satzliste helpers, and the row action opens that
 * fault. For remote runs the request is marked as this kind of list, and a reply of another kind
 * is ignored.
 */
#include "zevav/evaluations/causwertfortliste.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/satzliste_gemeinsam.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <algorithm>

ORV_KLASSE_DEF(CAuswertFortliste, CAuswertungen)

namespace {

constexpr const char* kKonfiguration = "/Privat/Auswertung/Konfiguration/Fortliste";

// Extra columns of a customer version, in the order in which they are offered; an unlisted version
// gets none. A column that gib_angebotene_spalten already brings for the version must not be
// repeated here, since that method does not remove duplicates.
std::vector<int> kundenspalten(int kv)
{
    switch (kv) {
    case 1: {
        std::vector<int> s = {188, 526, 186, 451, 190, 317, 191, 318, 187, 386, 387, 545, 546, 547};
        for (int id = 348; id <= 355; ++id) s.push_back(id);
        for (int id = 531; id <= 539; ++id) s.push_back(id);
        return s;
    }
    case 2: return {186, 190, 317, 191, 318, 187, 188, 189, 192, 546, 547, 193, 194};
    case 20: return {186, 190, 191, 187, 188, 189, 192, 193};
    case 36: return {186, 187, 192, 190, 193, 191, 188};
    case 24: return {186, 187, 188, 189, 190, 193, 191, 340, 341, 342, 343, 344, 1001, 1002, 1003};
    case 5: return {186, 189, 341, 187, 190, 342, 188, 191, 343, 340, 347, 348, 349, 350, 351};
    case 3: {
        std::vector<int> s = {186, 189, 187, 190, 188, 196, 197, 198, 340, 341, 347};
        for (int id = 348; id <= 355; ++id) s.push_back(id);
        s.push_back(385);
        return s;
    }
    case 33: return {186, 187, 188, 184, 189, 190, 191, 185, 568};
    case 17: return {188, 526, 189, 192, 193, 190, 191, 545, 546, 547, 538, 539};
    case 43: return {187};
    case 44: return {187, 547, 192, 193};
    default: return {};
    }
}

}  // namespace

std::vector<std::pair<int, bool>> CAuswertFortliste::gib_angebotene_spalten(int kv)
{
    std::vector<int> ids = {414, 93, 84, 86, 95, 96, 97, 98, 99, 125, 114};
    if (kv == 1)
        for (int id : {400, 401, 127, 128, 129}) ids.push_back(id);
    ids.push_back(100);
    if (kv == 33) ids.push_back(567);
    for (int id : {101, 102, 103, 301, 164}) ids.push_back(id);
    if (kv == 11)
        for (int id : {152, 173, 126}) ids.push_back(id);
    for (int id : {178, 258, 179, 180, 257, 405, 181, 183}) ids.push_back(id);
    // Version 33 brings 184 and 185 in its own list, at other places, so adding them here would
    // offer them twice; version 24 goes without them.
    if (kv != 24 && kv != 33)
        for (int id : {184, 185}) ids.push_back(id);
    for (int id : kundenspalten(kv)) ids.push_back(id);
    for (int id : {195, 346, 302, 230, 460, 461, 390, 391, 446, 447}) ids.push_back(id);
    std::vector<std::pair<int, bool>> angebot;
    for (int id : ids) angebot.emplace_back(id, id == 178);
    return angebot;
}

CAuswertFortliste::CAuswertFortliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    // Comes first because gib_spaltenueberschrift_id, used further down for the search filter,
    // looks up stored headings under aktuelle_auswertung.
    setze_aktuelle_auswertung(METHODE);
    const int kv = static_cast<int>(gib_ovmisc_kundenversion());
    stoe_gemeinsam::biete_spalten_an(*this, gib_angebotene_spalten(kv));

    loesche_auswahl_zwei();
    stoe_gemeinsam::registriere_fnn_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 12, CQString(tr("nur Anlass")), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, CQString(tr("Disqual nach")),
                       CQString(tr("FNN: Qu, Hu nach FNN\n§ 52:Qu, Hu nach BNA, keine Berücksichtigung von "
                                   "Weiterverteilern, VU > 3 Min.\nQ-Element:Qu, Hu nach BNA, ohne Rückw., ohne HG, "
                                   "ohne Zählerwechsel, GVU mit 50%, keine Berücksichtigung von Weiterverteilern")));
    // Further choices are attached by the id of their filter, here 148, so the filter itself has
    // to be registered before them.
    fuege_filtereintrag_an(gib_einstellungs_text(149), 148);
    fuege_filtereintrag_an(gib_einstellungs_text(150), 148);
    setze_auswahl_zwei(gib_einstellungs_text(55), false, 55, 4, CQString(), CQString());
    for (unsigned id = 56; id <= 63; ++id) fuege_filtereintrag_an(gib_einstellungs_text(id), 55);
    setze_auswahl_zwei(gib_einstellungs_text(51), false, 51, 5, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(52), 51);
    fuege_filtereintrag_an(gib_einstellungs_text(143), 51);
    // Outside the Austrian variant these choices are offered to every version; within it, version
    // 25 alone gets them.
    if (!ist_oesterreich_variante() || kv == 25)
        for (unsigned id : {155u, 156u, 157u, 160u}) fuege_filtereintrag_an(gib_einstellungs_text(id), 51);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(1);
    if (!such.empty()) {
        // The first search column gives the filter its name, and the others become choices under
        // id 47. Headings come from gib_spaltenueberschrift_id, so a stored heading shows up here
        // as well.
        setze_auswahl_zwei(gib_spaltenueberschrift_id(such.front()), true, 47, 10, CQString(), CQString());
        fuege_filtereintrag_an(gib_spaltenueberschrift_id(90), 47);
        if (kv == 11)
            for (int id : {152, 173, 126}) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
        for (size_t i = 1; i < such.size(); ++i) {
            const int id = such[i];
            // Column 90 has already been added above and would appear twice.
            if (id == 90) continue;
            const bool angeboten =
                std::any_of(ergall.begin(), ergall.end(), [id](const Ergebnis& e) { return e.first == id; });
            // A search column that this customer version does not offer is left out; ergall must
            // therefore hold the offered columns by now.
            if (angeboten) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
        }
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    stoe_gemeinsam::registriere_zeitvariation(*this);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    // The site takes precedence: with it just 41 is offered, with a region 40 and 41, and with
    // neither none of the two.
    if (verwendet_standort()) {
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    } else if (verwendet_region()) {
        setze_auswahl(gib_variablen_text(40), false, 40, 0, CQString(), CQString());
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    }
    stoe_gemeinsam::registriere_spannungsvariation(*this);
    markiere_variante(3);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertFortliste::~CAuswertFortliste() = default;

// ---- headings, formats, configuration ----

CQString CAuswertFortliste::gib_spaltenueberschrift_id(int32_t id)
{
    // Three sources in falling order: a heading stored for this evaluation, the fixed text for
    // column 230, then the catalogue heading.
    const QString gespeichert = gib_spaltenueberschrift(0, aktuelle_auswertung, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (id == 230) return CQString(QStringLiteral("VU_Beg.-TA [h]"));
    return gib_spalten_ueberschrift(id);
}

int CAuswertFortliste::gib_aktives_format(int i)
{
    if (!ist_aktive_spalte(i)) return 0;
    if (erg_typ[i] == 230) return 4;
    return gib_katalogformat(i);
}

CQString CAuswertFortliste::lese_konfiguration()
{
    gib_sv_privat_auswertung_konfiguration_fortliste();
    return gib_text_einstellung(kKonfiguration);
}

void CAuswertFortliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_fortliste();
    setze_einstellung_wert(kKonfiguration, text);
}

// ---- rows, row action, protocol ----

void CAuswertFortliste::fuelle_zeile() { satzliste::fuelle_zeile(*this); }

CStoerung* CAuswertFortliste::suche_stoerung_zeile(int zeile)
{
    if (zeile < 0) return nullptr;
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 9);
    return satzliste::finde_stoerung(b.evu, b.jahr, b.netz_nr, b.nummer);
}

void CAuswertFortliste::zeige_maske(int zeile)
{
    // A negative row ends here, so oeffne_stoerung is not called with the null pointer that
    // suche_stoerung_zeile returns for it.
    if (zeile < 0) return;
    satzliste::oeffne_stoerung(suche_stoerung_zeile(zeile));
}

void CAuswertFortliste::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Calling mutable_fortliste selects this branch of the protobuf oneof even though no field is
    // set in it; without it the request would not say which list is meant.
    anfrage->mutable_fortliste();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertFortliste::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // The reply carries the request it answers, so its kind can be checked. On a mismatch a log
    // line is written and the base is not called, so nothing of the reply is taken over.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kFortliste) {
        qDebug() << "Typ der Auswertung falsch in CAuswertFortliste::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}

ORV_AUSWERTUNG_REGISTRIEREN(17, CAuswertFortliste)
