/*
 * Counts damaged items per damage code over the faults that pass the filters and sums them in erg,
 * one row per evaluation key. The constructor makes a column id from each usable catalogue code
 * and offers filters and variations. berechne turns the chosen settings into a force majeure mode
 * and the key template fawschluessel, builds the columns, and only then walks the faults, adding
 * their counts to the matching row. Headings, formats and summing treat ids from ERSTE_CODESPALTE
 * on apart from the general catalogue columns. fuelle_zeile lets the base class fill the row and
 * then rewrites the cause cell.
 */
#include "zevav/evaluations/causwertschaeden.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schadencodes.h"

#include <exception>
#include <set>
#include <utility>
#include <vector>

ORV_KLASSE_DEF(CAuswertSchaeden, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;
// In upar and upar1 of fawschluessel this value marks a variation as active; as the answer of
// gib_schaeden_zu_code it means an unknown code.
constexpr int32_t NG = 99999999;

CQString ft(unsigned int id) { return gib_einstellungs_text(id); }

// May answer null, so both users test the pointer before they read from it.
const CInfoBasis* schadenskatalog() { return finde_infobasis(CQString("VDN-Schaden")); }

// The leading digits of a text as a number; 0 without digits.
int fuehrende_zahl(const QString& text)
{
    // "012a" gives 0, 1, 12 and stops at the letter; "a12" gives 0. Leaving the loop above 100000
    // keeps n at 1000009 or less, so the int cannot overflow.
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
        if (n > 100000) break;
    }
    return n;
}

// Customer version 23 keys causes by text.
bool ist_kundenversion_23() { return gib_ovmisc_kundenversion() == 23; }

}  // namespace

std::string CAuswertSchaeden::gib_codetext(int spalte)
{
    // Three digits are the least width, not a limit: 507 gives "007", 1734 gives "1234". Catalogue
    // codes "7" and "007" thus share one column and are looked up as "007".
    return QStringLiteral("%1").arg(spalte - ERSTE_CODESPALTE, 3, 10, QLatin1Char('0')).toStdString();
}

CAuswertSchaeden::CAuswertSchaeden(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    ergall_base.clear();
    erg_all = 0;
    if (const CInfoBasis* katalog = schadenskatalog()) {
        std::set<int> ids;
        for (const CInfoEintrag& e : katalog->eintraege()) {
            const int n = fuehrende_zahl(e.fcode);
            // The insert both tests and records the id: a code without a leading number, or one
            // whose number came before, gets no column. The columns keep the order of the
            // catalogue.
            if (n == 0 || !ids.insert(ERSTE_CODESPALTE + n).second) continue;
            ergall.append(Ergebnis(ERSTE_CODESPALTE + n, false));
            ++erg_all;
        }
    }
    if (erg_all == 0)
        CQCat::gib_instanz()->warn(CQString(tr("Anzahl Schäden: der Katalog \"VDN-Schaden\" nennt keinen Schadenscode")));
    baue_aktive_varianten();

    const unsigned kv = gib_ovmisc_kundenversion();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(ft(114), true, 114, 4, tr("nur"), CQString());
    fuege_filtereintrag_an(ft(115), 114);
    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    fuege_filtereintrag_an(ft(52), 51);
    fuege_filtereintrag_an(ft(143), 51);
    // The three single kinds of force majeure are left out in the Austrian variant unless the
    // customer version is 25, so modes 2 to 4 of berechne are not offered there.
    if (!(ist_oesterreich_variante() && kv != 25))
        for (unsigned int id : {155u, 156u, 157u}) fuege_filtereintrag_an(ft(id), 51);

    loesche_auswahl();
    const auto variation = [this](int id, bool gewaehlt, int art) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned int>(id)), gewaehlt, id, art, CQString(), CQString());
    };
    // Only variation 3 starts selected. Variations 10 (cause) and 35 (construction year) are the
    // ones berechne enters into the key template itself.
    variation(2, false, 0);
    variation(26, false, 4);
    for (unsigned int id : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(id), 26);
    variation(1, false, 0);
    variation(3, true, 2);
    setze_variationswert(gib_variablen_text(4), true, 3);
    variation(10, false, 0);
    variation(35, false, 0);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertSchaeden::~CAuswertSchaeden() = default;

CQString CAuswertSchaeden::ueberschrift(int id)
{
    // Code columns take a stored heading first and the catalogue's short text second; without a
    // catalogue the heading is empty.
    if (id < ERSTE_CODESPALTE) return gib_katalogueberschrift(METHODE, id);
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    const CInfoBasis* katalog = schadenskatalog();
    return katalog ? katalog->gib_kurztext(CQString(QString::fromStdString(gib_codetext(id)))) : CQString();
}

CQString CAuswertSchaeden::gib_aktive_ueberschrift(int i)
{
    if (!ist_aktive_spalte(i)) return CQString("???");
    return ueberschrift(erg_typ[i]);
}

CQString CAuswertSchaeden::gib_ergebnisueberschrift(int i)
{
    if (!ist_ergebnisspalte(i)) return CQString("???");
    return ueberschrift(ergall[i].first);
}

int CAuswertSchaeden::gib_aktives_format(int i)
{
    // Code columns hold plain counts and answer 0, as does an index that is no active column.
    if (!ist_aktive_spalte(i) || erg_typ[i] >= ERSTE_CODESPALTE) return 0;
    return gib_katalogformat(i);
}

bool CAuswertSchaeden::ist_summierbar(int i)
{
    // Code columns are counts: the catalogue's flags of these ids belong to
    // other columns.
    if (ist_aktive_spalte(i) && erg_typ[i] >= ERSTE_CODESPALTE) return b_summiere;
    return ist_katalog_summierbar(i);
}

CQString CAuswertSchaeden::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_schaeden().gib_qwert();
}

void CAuswertSchaeden::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_schaeden().setze_qwert(text);
}

bool CAuswertSchaeden::berechne()
{
    setze_summiere(true);

    // Force majeure: 1 all, 0 without, 9 only, 2/3/4 only that kind.
    int hg_modus = 1;
    // The chosen alternative is recognised by its text: an entry showing the text of 143 sets mode
    // 9. Without an entry of this group the mode stays 1 and nothing is filtered.
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int id = gib_filterkennung(i);
        if (id != 51 && id != 52 && id != 143 && id != 155 && id != 156 && id != 157) continue;
        const CQString text = gib_filtername(i, false);
        for (const auto& [kennung, modus] : std::initializer_list<std::pair<unsigned, int>>{
                 {51, 1}, {52, 0}, {143, 9}, {155, 2}, {156, 3}, {157, 4}})
            if (text == ft(kennung)) hg_modus = modus;
    }
    const bool relevanzfilter = set_stoerungs_filter();

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // Zero stands for a variation that is off. The loop below sets NG for an active one, and
    // mit_anlass and mit_baujahr read that back later.
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 10: {
            fawschluessel.upar = NG;
            const CQString text = gib_variationsname(i, false);
            // anlass_typ decides what the fault loop writes to upar: the cause code itself for 10,
            // the number from gib_bna_anlass_nr for 33.
            anlass_typ = text == gib_variablen_text(32) ? 32 : text == gib_variablen_text(33) ? 33 : 10;
            if (ist_kundenversion_23()) fawschluessel.spar = CQString("?");
            break;
        }
        case 35: fawschluessel.upar1 = NG; break;
        default: break;
        }
    }
    baue_spalten();
    erg.clear();
    erg_it = erg.end();
    num_of_rows = 0;

    const size_t spalten = static_cast<size_t>(std::max(erg_col, 0));
    // A code the damage-code table does not know counts nothing (it would
    // match the empty entries); the table logs it once here.
    std::vector<std::string> codes;
    std::vector<bool> bekannt;
    // codes, bekannt and the later werte share the index j of the active column, so they must be
    // filled in the order of erg_typ.
    for (size_t j = 0; j < spalten; ++j) {
        codes.push_back(gib_codetext(erg_typ[static_cast<int>(j)]));
        bekannt.push_back(gib_schaeden_zu_code(codes.back()) != NG);
    }
    const bool mit_anlass = fawschluessel.upar == NG;
    const bool mit_baujahr = fawschluessel.upar1 == NG;
    const bool mit_periode = fawschluessel.stime != NG && fawschluessel.stime != 0;
    const bool standard_anlass = !ist_kundenversion_23();

    int gelesen = 0;
    int ohne_fehlerorte = 0;
    int ohne_vuv_gruppe = 0;
    bool abgebrochen = false;
    const std::vector<CStoerung*> stoerungen = gib_alle_stoerungen();
    for (CStoerung* st : stoerungen) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        // The try block covers one fault: an exception is reported with that fault and the run
        // goes on with the next. Rows already added for earlier construction years of the fault
        // stay.
        try {
            // The fault's network record; a fault not linked to one finds
            // it by its key.
            std::shared_ptr<CGGDatensatzBasis> netz = st->gib_netz();
            if (!netz) netz = gib_netz_zu_schluessel(st->gib_schluessel());
            if (!netz || !darf_netz_auswerten(netz.get())) continue;
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), st->ist_erfassungsmodus_passend(), passt);
            if (!passt) continue;
            if (hg_modus != 1) {
                const bool hg = st->ist_hoehere_gewalt();
                if (hg_modus == 0 && hg) continue;
                if (hg_modus == 9 && !hg) continue;
                // In modes 2 to 4 the kind must be equal: with mode 3 a fault of kind 2 is
                // dropped.
                if (hg_modus >= 2 && hg_modus <= 4 && st->gib_hg() != hg_modus) continue;
            }
            if (relevanzfilter && !pruefe_stoerungsfilter(st, nullptr, nullptr)) continue;
            if (mit_periode) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            if (mit_anlass) {
                if (standard_anlass) {
                    const CA_StAnlass anlass = st->gib_st_anlass();
                    const int32_t code = anlass.gib_anlass();
                    // Tested before anlass_typ, so faults without a cause stay in the table for
                    // every cause type. The value -1 gives them a key of their own, which
                    // fuelle_zeile shows as an empty cell.
                    if (anlass.ist_ohne_anlass()) {
                        k.upar = -1;
                    } else if (anlass_typ == 32) {
                        // No VUV cause groups are known here: the fault has none.
                        ++ohne_vuv_gruppe;
                        continue;
                    } else if (anlass_typ == 33) {
                        k.upar = static_cast<int32_t>(gib_bna_anlass_nr(*st));
                    } else {
                        k.upar = code;
                    }
                } else {
                    const std::string text = st->gib_anlass_text();
                    k.spar = text.empty() ? CQString("?") : CQString(QString::fromStdString(text));
                }
            }
            // Counted before the construction years are read, so a fault without any year counts
            // as selected in the final message although it makes no row.
            ++gelesen;
            if (st->gib_fehlerorte().empty()) ++ohne_fehlerorte;

            std::vector<int> jahre;
            if (mit_baujahr) {
                // A fault can feed several rows: years 1985 and 1990 give two passes, each with
                // the counts of its year. A fault without a year is left out, while without this
                // variation the single entry 0 makes the loop run once.
                for (int j : st->gib_schaden_baujahre(std::string())) jahre.push_back(j);
                if (jahre.empty()) continue;
            } else {
                jahre.push_back(0);
            }
            for (int jahr : jahre) {
                k.upar1 = jahr;
                std::vector<double> werte(spalten, 0.0);
                for (size_t j = 0; j < spalten; ++j)
                    if (bekannt[j]) werte[j] = static_cast<double>(st->gib_anzahl_schaeden(codes[j], jahr));
                auto zeile = erg.end();
                for (auto it = erg.begin(); it != erg.end(); ++it) {
                    if (ist_abgebrochen()) break;
                    if (it->first.passt_zu(k)) {
                        zeile = it;
                        break;
                    }
                }
                // A cancelled search leaves zeile at the end, which looks like "no row yet".
                // Without this second test a new row would be stored for a key that may already
                // have one.
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    break;
                }
                // The first fault of a key stores its counts as the row, later ones are added: 2
                // and 0, then 1 and 3, give 3 and 3.
                if (zeile == erg.end()) {
                    erg[k] = werte;
                    continue;
                }
                for (size_t j = 0; j < spalten && j < zeile->second.size(); ++j)
                    if (werte[j] != static_cast<double>(NG)) zeile->second[j] += werte[j];
            }
            // The break above leaves only the loop over the years; the flag carries the
            // cancellation out to the loop over the faults.
            if (abgebrochen) break;
        } catch (const CFehler& f) {
            melde_stoerung(st, klassen_id(), CQString("berechne"), CQString(QString::fromStdString(f.gib_text())));
        } catch (const CFehlerBasis&) {
            melde_stoerung(st, klassen_id(), CQString("berechne"), CQString("?"));
        } catch (const std::exception& e) {
            melde_stoerung(st, klassen_id(), CQString("berechne"), CQString(QString::fromUtf8(e.what())));
        }
    }
    num_of_rows = static_cast<int>(erg.size());
    if (ohne_vuv_gruppe > 0)
        CQCat::gib_instanz()->warn(CQString(
            tr("Anzahl Schäden: %1 Störungen ohne VUV-Anlassgruppe ausgelassen").arg(ohne_vuv_gruppe)));
    // The figures explain an empty table. After a cancelled run they would cover only part of the
    // faults, so nothing is said then.
    if (num_of_rows == 0 && !abgebrochen)
        CQCat::gib_instanz()->info(CQString(tr("Anzahl Schäden leer: %1 Störungen, %2 ausgewählt, %3 ohne Fehlerorte")
                                                .arg(stoerungen.size())
                                                .arg(gelesen)
                                                .arg(ohne_fehlerorte)));
    // A cancelled run keeps its rows but never answers true.
    return !abgebrochen;
}

void CAuswertSchaeden::fuelle_zeile()
{
    CAuswertungen::fuelle_zeile();
    if (erg_it == erg.end()) return;
    const CASchluessel& k = erg_it->first;
    // Relies on the base class placing the variation cells first, in the order of var_typ. A cause
    // of 4 shows as 4, while -1 and NG give an empty value; customer version 23 shows the text
    // kept in spar.
    for (int i = 0; i < var_col && i < var_typ.size() && i < value_vector.size(); ++i) {
        if (var_typ[i] != 10) continue;
        if (!ist_kundenversion_23())
            value_vector[i] = k.upar == -1 || k.upar == NG ? QVariant() : QVariant(static_cast<int>(k.upar));
        else
            value_vector[i] = QString(k.spar);
    }
}

ORV_AUSWERTUNG_REGISTRIEREN(35, CAuswertSchaeden)
