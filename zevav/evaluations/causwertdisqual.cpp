// The DISQUAL evaluation: offered columns, settings and variations,
// headings, rows, configuration and conversion.
#include "zevav/evaluations/causwertdisqual.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/rechte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <algorithm>

// Sets up the DISQUAL evaluation and turns its results into headings and display rows. The
// constructor builds the offered columns, settings and variations, depending on the customer
// version, the Austrian variant and the use of region and location. Columns marked active go into
// erg_typ, which the heading, format and sum queries index by position. Result rows sit in ergv,
// ergv_it marks the current one, and fuelle_zeile() writes it to value_vector, variation cells
// first. rpcDeserialize() takes over an answer only if its columns and rows fit the offered list.
ORV_KLASSE_DEF(CAuswertDisqual, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(7, CAuswertDisqual)

namespace {

constexpr int kSparteStrom = 0;
// Reading and writing share this key, so a stored configuration is found again.
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Disqual";

// Tests the separately kept counter as well as the real list length, because the two can differ.
// With a counter of 4 and a list of 3 entries, index 3 is refused instead of reading past the end.
bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

CQString ft(unsigned int id) { return gib_einstellungs_text(id); }

}  // namespace

CAuswertDisqual::CAuswertDisqual(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    fkundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    const int kv = fkundenversion;
    // Versions 91 and 92 go without column 93 and without the block of settings from 48 to 123
    // further down.
    const bool analyse = kv == 91 || kv == 92;
    // For versions 9 and 79 the start state changes, not the offer: column 55 begins inactive and
    // setting 0 begins selected.
    const bool seq_version = kv == 9 || kv == 79;
    const bool oesterreich = ist_oesterreich_variante();
    // The BNA, redistributor and LV/WV sum columns.
    const bool mit_g = !oesterreich || kv == 25;

    // ---- offered result columns ----
    ergall.clear();
    erg_all = 0;
    // Appends a column and counts it in the same step, so erg_all stays equal to the length of
    // ergall. The order of the calls is the order in which the columns are offered.
    auto spalte = [this](int id, bool aktiv = false) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    };
    auto spalten = [&spalte](std::initializer_list<int> ids) {
        for (int id : ids) spalte(id);
    };
    if (!analyse) spalte(93);
    spalte(54);
    spalte(55, !seq_version);
    spalte(281);
    spalte(56, true);
    spalte(57, true);
    spalte(58, true);
    if (mit_g) spalten({445, 443, 444});
    spalten({327, 325, 326, 330, 328, 329});
    if (mit_g) spalten({442, 440, 441});
    spalten({501, 499, 500});
    spalten({60, 282, 61, 62, 63, 64, 283, 65, 66, 67, 68, 284, 69, 70, 71, 72, 285, 73, 74, 75});
    spalte(232);
    if (mit_g) spalten({434, 435});
    spalten({502, 562, 563, 564, 233, 409, 331, 332});
    if (mit_g) spalte(431);
    spalten({503, 234});
    if (mit_g) spalten({436, 437});
    spalten({504, 235, 413, 333, 334});
    if (mit_g) spalte(432);
    spalten({505, 236});
    if (mit_g) spalten({438, 439});
    spalten({506, 237, 335, 336});
    if (mit_g) spalte(433);
    spalten({507, 287, 288, 289, 290, 291});
    // Offered for stored configurations; the run fills none of them, so
    // none is active from the start.
    spalte(9);
    spalte(2);
    spalte(1);

    erg_typ.clear();
    erg_col = 0;
    // Derives the active list from the offered one and keeps its order. Normally this gives
    // erg_typ = 55, 56, 57, 58 and erg_col = 4; for versions 9 and 79 column 55 drops out and
    // erg_col is 3.
    for (const Ergebnis& e : ergall) {
        // ergall_base gets the same columns in the same order, but with none active.
        ergall_base.append(Ergebnis(e.first, false));
        if (e.second) {
            erg_typ.append(e.first);
            ++erg_col;
        }
    }

    // ---- settings ----
    loesche_auswahl_zwei();
    // Adds entries to the setting whose number is kennung; the ids supply only the catalogue
    // texts. The setting itself is therefore created first in each case.
    auto optionen = [this](std::initializer_list<unsigned int> ids, int kennung) {
        for (unsigned int id : ids) fuege_filtereintrag_an(ft(id), kennung);
    };
    setze_auswahl_zwei(ft(1), false, 1, 4, CQString(),
                       tr("Nur Wirksam bei Filter stoch. VU/GVU und Anlass\nVerfügbarkeitsstatistik: Alle Netze und "
                          "Störungen\nStörungsstatistik: Nur Schema B Netze und Störungen\n"));
    optionen({2}, 1);
    const QString tipp = tr("FNN: Auswertung nach FNN\n§ 52:Auswertung nach BNA, keine Berücksichtigung von "
                            "Weiterverteilern\nQ-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne "
                            "Zählerwechsel, GVU mit 50%, keine Berücksichtigung von Weiterverteilern\n") +
                         tr("ON-Trafo/LV:Auswertung nur nach ON-Trafo/LV\nLV-Trafo:Auswertung nur nach "
                            "LV-Trafo\nWeiterverteiler:Auswertung nur nach Weiterverteiler") +
                         tr("\nIndustrie:Auswertung nur nach LV-Abgänge/So-Tr");
    setze_auswahl_zwei(ft(148), true, 148, 5, tr("Disqual nach"), CQString(tipp));
    optionen({149, 150, 151, 152, 153, 159}, 148);
    // Both branches offer the same seven texts under setting 15. They differ in which one leads:
    // normally text 15, for version 23 text 16, with 15 moved down among the entries. The setting
    // number stays 15, so it does not depend on the version.
    if (kv != 23) {
        setze_auswahl_zwei(ft(15), true, 15, 5, CQString(), CQString());
        optionen({16, 64, 65, 66, 67, 68}, 15);
    } else {
        setze_auswahl_zwei(ft(16), true, 15, 5, CQString(), CQString());
        optionen({64, 65, 66, 15, 67, 68}, 15);
    }
    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    optionen({52, 143}, 51);
    // These entries extend setting 51 under the same condition as the additional sum columns, so
    // columns and filters stay matched.
    if (mit_g) optionen({155, 156, 157, 160}, 51);
    setze_auswahl_zwei(ft(17), false, 17, 4, CQString(), CQString());
    optionen({18, 119}, 17);
    setze_auswahl_zwei(ft(144), false, 144, 12, tr("nur Anlass"), CQString());
    setze_auswahl_zwei(ft(158), false, 158, 19, tr("nur Rückw."), CQString());
    if (!analyse) {
        setze_auswahl_zwei(ft(48), false, 48, 7, CQString(), CQString());
        // Setting 47 takes its labels from the standard column headings, not from the settings
        // catalogue. A heading stored for this method, as ueberschrift() would prefer, does not
        // appear here.
        setze_auswahl_zwei(gib_spalten_ueberschrift(92), true, 47, 10, CQString(), CQString());
        for (int id : {93, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 300, 299, 221})
            fuege_filtereintrag_an(gib_spalten_ueberschrift(id), 47);
        setze_auswahl_zwei(ft(44), false, 44, 7, CQString(), CQString());
        setze_auswahl_zwei(ft(45), false, 45, 9, CQString(), CQString());
        setze_auswahl_zwei(ft(46), false, 46, 9, CQString(), CQString());
        setze_auswahl_zwei(ft(69), false, 69, 11, CQString(), CQString());
        setze_auswahl_zwei(CQString(tr("DISQUAL Methode in MS")), false, static_cast<int>(NICHT_GESETZT), 7,
                           CQString(), CQString());
        setze_auswahl_zwei(ft(123), false, 123, 5, CQString(), CQString());
        optionen({122, 124}, 123);
    }
    setze_auswahl_zwei(ft(0), seq_version, 0, 0, CQString(), CQString());

    // ---- variations ----
    loesche_auswahl();
    auto variation = [this](int id, bool gewaehlt = false, int art = 0) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned int>(id)), gewaehlt, id, art, CQString(), CQString());
    };
    variation(2);
    variation(1);
    // Variation 41 needs either region or location, variation 40 needs region. With location alone
    // in use, only 41 of the two is offered.
    if (verwendet_region()) variation(40);
    if (verwendet_region() || verwendet_standort()) variation(41);
    if (!analyse) variation(5);
    variation(3, true, 2);
    // Text 4 is attached to variation 3 as a value, not offered as a variation of its own.
    // fuelle_zeile() accordingly shows the voltage group for both types 3 and 4.
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    variation(6);
    variation(7);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    // Result cells follow the variation cells in a row, so the first column that can be summed has
    // the index var_col. This has to come after the variations are set up.
    start_summe_col = var_col;
}

CAuswertDisqual::~CAuswertDisqual() = default;

// ---- headings, formats, sums ----

namespace {

// A heading stored for this method and column wins; an empty one counts as not stored and falls
// back to the standard text.
CQString ueberschrift(int methode, int id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, methode, id);
    if (!gespeichert.isEmpty()) return gespeichert;
    return gib_spalten_ueberschrift(id);
}

}  // namespace

CQString CAuswertDisqual::gib_aktive_ueberschrift(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return QStringLiteral("???");
    return ueberschrift(aktuelle_auswertung, erg_typ[i]);
}

CQString CAuswertDisqual::gib_ergebnisueberschrift(int i)
{
    // Here i counts through all offered columns, whereas gib_aktive_ueberschrift() counts through
    // the active ones. The same i therefore usually means different columns.
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    return ueberschrift(aktuelle_auswertung, ergall[i].first);
}

int CAuswertDisqual::gib_aktives_format(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return 0;
    return gib_wert_nachkommastellen(erg_typ[i]);
}

// A column is summed only if summing is switched on in b_summiere and the column's value type
// allows it.
bool CAuswertDisqual::ist_summierbar(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size()) || !b_summiere) return false;
    return ist_summenspalte_wert(erg_typ[i]);
}

CQString CAuswertDisqual::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertDisqual::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- rows ----

bool CAuswertDisqual::erste_zeile() { return erste_ergv_zeile(); }

bool CAuswertDisqual::naechste_zeile() { return naechste_ergv_zeile(); }

// Builds the row at ergv_it without moving the iterator. The key parts come first, in the order of
// var_typ, then the result values. A double of exactly 99999999.0 becomes an empty QVariant rather
// than being left out, so later cells keep their column.
void CAuswertDisqual::fuelle_zeile()
{
    // Cleared before the end check, so that past the last row the vector is empty and does not
    // still hold the previous row.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString(formatiere_zahl(static_cast<int64_t>(k.seq)))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 40: value_vector.append(QString(k.region)); break;
        case 41: value_vector.append(QString(k.standort)); break;
        default: break;
        }
    }
    // A cell without value shows empty.
    for (const QVariant& wert : ergv_it->second)
        value_vector.append(wert.type() == QVariant::Double && wert.toDouble() == 99999999.0 ? QVariant() : wert);
}

// ---- conversion ----

void CAuswertDisqual::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // The call alone selects the DISQUAL case of the request, even though no field in it is set.
    // rpcDeserialize() checks for this same case in the request contained in the answer.
    anfrage->mutable_disqual();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertDisqual::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // An answer for another evaluation is dropped before anything is changed; columns and rows
    // stay as they were.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kDisqual) {
        qDebug() << "Typ der Auswertung falsch in CAuswertDisqual::rpcDeserialize()";
        return;
    }
    // Copied before the base class reads the answer, since erg_typ and erg_col may hold the new
    // columns afterwards and the old ones are needed for going back.
    const QVector<int> spalten = erg_typ;
    const int anzahl = erg_col;
    CAuswertungen::rpcDeserialize(antwort);
    // Only offered columns, one cell per shown column in every row.
    bool passt = erg_col == erg_typ.size();
    for (int id : erg_typ)
        passt = passt && std::any_of(ergall.begin(), ergall.end(), [id](const Ergebnis& e) { return e.first == id; });
    // With four active columns, a row of three cells is enough to reject the whole answer. An
    // answer without rows passes this test.
    for (const auto& zeile : ergv) passt = passt && zeile.second.size() == static_cast<size_t>(erg_typ.size());
    if (passt) return;
    qDebug() << "Spalten der Auswertung falsch in CAuswertDisqual::rpcDeserialize()";
    // On a mismatch the previous columns return, but the rows are discarded, since they belong to
    // the rejected column list.
    erg_typ = spalten;
    erg_col = anzahl;
    ergv.clear();
    // Clearing ergv invalidates iterators to its rows. Set to the end, ergv_it makes
    // fuelle_zeile() deliver an empty row.
    ergv_it = ergv.end();
    num_of_rows = 0;
}
