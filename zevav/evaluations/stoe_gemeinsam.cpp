/*
 * Serves fault evaluations with free functions that keep no state of their own: they work on the
 * CAuswertungen object, the fault or the result map handed in. The registration functions fill an
 * evaluation with columns, settings and variations, using one number both as catalogue text id and
 * as parent id of the entries below it. The classifiers turn fault codes into rows, modes or a yes
 * or no. fuer_jede_stoerung walks the faults, fange_je_stoerung keeps one failing fault from
 * ending such a walk, and addiere_in_zeile sums values into rows whose empty cells carry a marker.
 */
#include "zevav/evaluations/stoe_gemeinsam.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"

#include <exception>

namespace stoe_gemeinsam {

namespace {
// Marks a cell without a value. It is tested with ==, so it has to be replaced before anything is
// added to the cell.
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
}  // namespace

void biete_spalten_an(CAuswertungen& a, const std::vector<std::pair<int, bool>>& angebot)
{
    // Both lists are emptied first, so a second call replaces the earlier offer instead of
    // extending it.
    a.ergall.clear();
    a.ergall_base.clear();
    for (const auto& [id, gewaehlt] : angebot) a.ergall.append(CBasisAuswertungen::Ergebnis(id, gewaehlt));
    a.erg_all = a.ergall.size();
    a.baue_aktive_varianten();
}

void registriere_fnn_einstellung(CAuswertungen& a)
{
    a.setze_auswahl_zwei(gib_einstellungs_text(114), true, 114, 4, CQString(QObject::tr("nur")), CQString());
    a.fuege_filtereintrag_an(gib_einstellungs_text(115), 114);
}

void registriere_methoden_einstellung(CAuswertungen& a)
{
    a.setze_auswahl_zwei(gib_einstellungs_text(1), false, 1, 4, CQString(), CQString());
    a.fuege_filtereintrag_an(gib_einstellungs_text(2), 1);
}

void registriere_hg_einstellung(CAuswertungen& a)
{
    a.setze_auswahl_zwei(gib_einstellungs_text(51), false, 51, 5, CQString(), CQString());
    a.fuege_filtereintrag_an(gib_einstellungs_text(52), 51);
    a.fuege_filtereintrag_an(gib_einstellungs_text(143), 51);
    // Austrian variants other than customer 25 get only 51, 52 and 143, which lies_hg_modus reads
    // as modes 1, 0 and 9; the entries here add modes 2 to 4.
    if (!ist_oesterreich_variante() || gib_ovmisc_kundenversion() == 25) {
        a.fuege_filtereintrag_an(gib_einstellungs_text(155), 51);
        a.fuege_filtereintrag_an(gib_einstellungs_text(156), 51);
        a.fuege_filtereintrag_an(gib_einstellungs_text(157), 51);
    }
}

void registriere_zeitvariation(CAuswertungen& a)
{
    a.setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    for (unsigned v : {27u, 28u, 29u, 39u}) a.fuege_variationseintrag_an(gib_variablen_text(v), 26);
}

void registriere_spannungsvariation(CAuswertungen& a)
{
    a.setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    a.setze_variationswert(gib_variablen_text(4), true, 3);
}

void registriere_grundvariationen(CAuswertungen& a, bool mit_zeit)
{
    a.loesche_auswahl();
    a.setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    if (mit_zeit) registriere_zeitvariation(a);
    a.setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    registriere_spannungsvariation(a);
    a.setze_auswahl(gib_variablen_text(6), false, 6, 0, CQString(), CQString());
    a.setze_auswahl(gib_variablen_text(7), false, 7, 0, CQString(), CQString());
}

bool ist_hg_kennung(unsigned id)
{
    return id == 51 || id == 52 || id == 143 || id == 155 || id == 156 || id == 157;
}

int32_t lies_hg_modus(const CQString& text, int32_t bisher)
{
    // The chosen label is compared as text, not by id, so the first entry in this order wins if
    // two labels read the same. The label of 143, for example, gives mode 9.
    const std::pair<unsigned, int32_t> modi[] = {{51, 1}, {52, 0}, {143, 9}, {155, 2}, {156, 3}, {157, 4}};
    for (const auto& [id, modus] : modi)
        if (text == gib_einstellungs_text(id)) return modus;
    return bisher;
}

bool passt_hg_modus(const CSt_base& stoerung, int32_t modus)
{
    // Modes 2 to 4 are compared directly with the stored code, so their numbers must stay equal to
    // it: mode 3 rejects a fault with code 2. Mode 1 and unknown modes reach default and let the
    // fault pass.
    switch (modus) {
    case 0: return !stoerung.ist_hoehere_gewalt();
    case 9: return stoerung.ist_hoehere_gewalt();
    case 2:
    case 3:
    case 4: return stoerung.gib_hg() == modus;
    default: return true;
    }
}

bool ist_anlass_geplant(int anlass) { return (anlass >= 45 && anlass <= 49) || (anlass >= 75 && anlass <= 79); }

bool ist_auswirkung_aus(int a)
{
    for (int w : {2, 4, 5, 6, 12, 13, 14, 18, 19, 22, 23, 24})
        if (w == a) return true;
    return false;
}

int gib_ausfallart_kategorie(const QString& code, bool nur_erster_fehlerort)
{
    // Guards the access to the first character; an empty code and one such as "12" both give -1.
    if (code.size() != 1) return -1;
    // Row and digit differ from '4' on: '4' is row 3 and 'U' row 4. With nur_erster_fehlerort,
    // '5', '6' and '7' share row 10 with '9', and rows 7 to 9 are not returned.
    switch (code.at(0).toLatin1()) {
    case '0': return 0;
    case '1': return 1;
    case '2': return 2;
    case '4': return 3;
    case 'U': return 4;
    case '8': return 5;
    case 'F': return 6;
    case '5': return nur_erster_fehlerort ? 10 : 7;
    case '6': return nur_erster_fehlerort ? 10 : 8;
    case '7': return nur_erster_fehlerort ? 10 : 9;
    case '9': return 10;
    default: return -1;
    }
}

bool ist_zeitschnitt(int32_t stime)
{
    // These are the ids that registriere_zeitvariation registers; a new slice has to be added in
    // both places.
    return stime == 26 || stime == 27 || stime == 28 || stime == 29 || stime == 39;
}

bool ist_erdschlussart(int fehlerart) { return (fehlerart >= 0 && fehlerart <= 4) || fehlerart == 6; }

bool passt_stoerungskategorie(const CAuswertungen& a, const CStoerung& st, int filter)
{
    const bool geplant = st.pruefe_anlass_kategorie();
    const int code = st.gib_unterbrechung();
    const bool unterbrechung = a.ist_unterbrechung_vdn(&st);
    // True for a code that is set and differs from 1, so a fault with an unset code fails filters
    // 67 and 69. Filters 54 and 68 ask ist_unterbrechung_vdn instead.
    const bool ohne_code = code != 1 && code != CAuswertungen::NICHT_GESETZT;
    const bool erdschluss = ist_erdschlussart(st.gib_fehlerart());
    switch (filter) {
    case 54: return !geplant && unterbrechung;
    case 55: return geplant;
    case 61: return !geplant;
    case 67: return !geplant && ohne_code;
    case 68: return !geplant && unterbrechung && !erdschluss;
    case 69: return !geplant && ohne_code && !erdschluss;
    default: return true;
    }
}

void fuer_jede_stoerung(const std::function<bool(CSt_base* basis, CStoerung* st)>& besuche)
{
    const std::vector<CSt_base*>& basen = gib_alle_stoerungsbasen();
    // A single entry in the record list is enough for the full faults not to be walked. The
    // visitor must then expect st to be null.
    if (!basen.empty()) {
        // A null entry is skipped without ending the walk, since only a visitor's false returns.
        for (CSt_base* b : basen)
            if (b && !besuche(b, b->als_stoerung())) return;
        return;
    }
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && !besuche(st, st)) return;
}

void melde_stoerungsfehler(CSt_base* basis, const char* methode, const QString& grund)
{
    // The two-argument arg below fills both placeholders in one pass, so a "%2" within the number
    // is not replaced by the reason.
    const QString nummer = basis ? QString(basis->gib_schluessel_text()) : QString();
    protokolliere_meldung(2, kurzausgabe_klasse(), CQString(methode),
                          CQString(QObject::tr("Störung %1: %2").arg(nummer, grund)));
}

void fange_je_stoerung(CSt_base* basis, const char* methode, const std::function<void()>& schritt)
{
    auto melde = [&](const QString& grund) { melde_stoerungsfehler(basis, methode, grund); };
    // What the step changed before it threw stays changed; nothing is rolled back. An exception of
    // a type not caught here passes on to the caller.
    try {
        schritt();
    } catch (CQFehler& f) {
        melde(f.gib_text());
    } catch (CFehler& f) {
        melde(QString::fromStdString(f.gib_text()));
    } catch (const std::exception& f) {
        melde(QString::fromUtf8(f.what()));
    }
}

void addiere_in_zeile(CAuswertungen::ErgebnisMap& erg, const CASchluessel& k, const std::vector<double>& werte,
                      bool ohne_null)
{
    // Searched row by row because passt_zu decides the match, not the order of the map. Example: a
    // row {empty, 5} given {0, 2} becomes {empty, 7} with ohne_null and {0, 7} without.
    for (auto& [rk, zeile] : erg) {
        if (!rk.passt_zu(k)) continue;
        // The shorter length limits the loop, so values beyond the end of an existing row are
        // dropped.
        for (size_t c = 0; c < werte.size() && c < zeile.size(); ++c) {
            const double w = werte[c];
            if (w == kOhneWert || (ohne_null && w == 0)) continue;
            zeile[c] = zeile[c] == kOhneWert ? w : zeile[c] + w;
        }
        return;
    }
    // A new row takes its length from werte, so the first values for a key fix how many columns
    // later calls can add to.
    std::vector<double> neu = werte;
    if (ohne_null)
        for (double& w : neu)
            if (w == 0) w = kOhneWert;
    erg.emplace(k, std::move(neu));
}

}  // namespace stoe_gemeinsam
