/*
 * Evaluates the loaded sewage networks into a table with one row per combination of the chosen key
 * parts. berechne() turns the settings into a selection, builds the columns and then fills
 * fergebnisse, a map from key to cells. Networks that share a key are merged into one row, and the
 * operator count is set afterwards. The row methods then walk that map through fzeile and copy key
 * and cells into value_vector. Columns are identified by the numbers in erg_typ, and the cells of
 * a row follow the same order.
 */
#include "abwasser/evaluations/cawauswertnetz.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/aw_auswertungsdaten.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/steuer/cqcat.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ctable.h"
#include "sektor/csektordatensatz.h"
#include "sektor/sektor_auswertungshilfen.h"

#include <set>

ORV_KLASSE_DEF(CAWAuswertNetz, CAWAuswertungen)

namespace {

const int kVariablen[] = {10, 21, 23, 24, 25, 26, 27, 31, 99};

// Tests the counter and the real list size, because the two are kept separately: i = 3 with a
// counter of 5 but only 3 entries is rejected.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CAWAuswertNetz::CAWAuswertNetz(QObject* parent, const CQString& name) : CAWAuswertungen(parent, name)
{
    setze_methode(kMethode);
    ergall.clear();
    for (int kennung : kVariablen) ergall.append(Ergebnis(kennung, false));
    erg_all = ergall.size();
    ergall_base.clear();
    erste_pruefspalte = 5001;
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    // The numbers 0 and 3 are the handles of these settings: berechne() asks for 0 and
    // gib_exportmerker() for 3, so they must be changed together.
    setze_auswahl_zwei(aw_einstellungstext(0), false, 0, 0, CQString(), CQString());
    setze_auswahl_zwei(aw_einstellungstext(3), false, 3, 0, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(aw_variablenkopf(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(aw_variablenkopf(1), false, 1, 0, CQString(), CQString());
    // Key 5 is the preselected one, so its true flag and the markiere_variante(5) call have to
    // name the same key. berechne_netze() also looks for keys 1 and 5 by number.
    setze_auswahl(aw_variablenkopf(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAWAuswertNetz::~CAWAuswertNetz() = default;

int CAWAuswertNetz::gib_aktives_format(int i)
{
    // The 0 for an index out of range is also the code for integers, so callers cannot recognise a
    // bad index by it.
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return aw_variablenart(erg_typ[i]);
}

CQString CAWAuswertNetz::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return aw_variablenschluessel(ergall[i].first);
}

bool CAWAuswertNetz::ist_summierbar(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size()) || !bildesummen) return false;
    return aw_ist_summierbar(erg_typ[i]);
}

bool CAWAuswertNetz::gib_exportmerker()
{ return ist_einstellung_gewaehlt(3); }

CQString CAWAuswertNetz::lese_konfiguration() { return gib_sv_abwasser_auswertkonf_netz().gib_qwert(); }

void CAWAuswertNetz::schreibe_konfiguration(CQString text) { gib_sv_abwasser_auswertkonf_netz().setze_qwert(text); }

bool CAWAuswertNetz::berechne()
{
    // Setting 0 switches summing off and makes berechne_netze() begin with a start row.
    const bool seq = ist_einstellung_gewaehlt(0);
    setze_summiere(!seq);
    fauswahl = bilde_auswahl_aus_einstellungen(seq);
    // The columns must stand before the networks are evaluated, since bilde_zellen() sizes and
    // fills each row by erg_col and erg_typ.
    baue_spalten();
    return berechne_netze(seq);
}

// Builds the cells of one network. With je_netz false a row may pool several networks, so values
// that describe just one, such as name, comment or editor, are left blank.
std::vector<QVariant> CAWAuswertNetz::bilde_zellen(CAWNetz& netz, const AWAuswahlsatz& schluessel, bool je_netz)
{
    std::vector<QVariant> zellen(static_cast<size_t>(erg_col));
    const CSektorDatensatz& satz = aw_datensatz(netz);
    QString pruefung;
    bool pruefung_gelaufen = false;
    bool befund = false;
    // Runs the rule check at most once per network, and only if a column asks for it. The verdict
    // column, 507 and 508 share the result and the text in pruefung.
    auto pruefe = [&]() {
        if (!pruefung_gelaufen) {
            befund = aw_pruefe_netz(netz, pruefung);
            pruefung_gelaufen = true;
        }
        return befund;
    };
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        const int kennung = erg_typ[j];
        QVariant& zelle = zellen[static_cast<size_t>(j)];
        zelle = 0.0;
        // Sets the default that stays when no case below assigns a value: 0.0 for numbers, an
        // empty string for text and check columns.
        if (aw_variablenart(kennung) < 0 || kennung >= 5001) zelle = QString();
        if (kennung >= 5001) {
            // Only the first check column receives a verdict; columns with higher numbers keep the
            // empty string.
            if (je_netz && kennung == erste_pruefspalte) zelle = pruefe() ? tr("Fehler") : tr("ok");
            continue;
        }
        switch (kennung) {
        case e_an_r_id: zelle = je_netz ? QVariant(aw_id_von(netz)) : QVariant(QString()); break;
        case e_an_b_lock:
            zelle = (je_netz && satz.gib_bool(kennung)) ? tr("gelockt") : QString();
            break;
        case e_an_s_ersteller:
        case e_an_s_aktuellanwender:
            if (je_netz) zelle = QString(satz.gib_string(kennung));
            break;
        case e_an_v_erstelldatum:
        case e_an_v_aktuelldatum:
            if (je_netz) zelle = satz.gib_zeit(kennung).gib_qdatetime();
            break;
        case e_an_i_pstatus: zelle = satz.gib_double(kennung, true); break;
        case e_an_s_netzname:
            if (je_netz) zelle = QString(aw_netzname(netz));
            break;
        case e_an_x_kommentar:
            if (je_netz) zelle = QString(aw_kommentar(netz));
            break;
        case e_an_s_evunr: zelle = QString(schluessel.evu); break;
        case 501: zelle = 1; break;
        case 502: break;  // counted after the merge
        case 503:
        case 506: {
            int anzahl = 0;
            for (CAWStoerung* stoerung : aw_stoerungen_des_netzes(netz)) {
                if (!stoerung) continue;
                const bool fehlerhaft = aw_pruefstatus(*stoerung) == 2;
                // One comparison serves both columns: 506 counts faults with status 2, 503 all
                // others. Statuses 0, 2 and 1 give 1 for 506 and 2 for 503.
                if (fehlerhaft == (kennung == 506)) ++anzahl;
            }
            zelle = anzahl;
            break;
        }
        case 504:
        case 505: zelle = 0; break;
        case 507: zelle = static_cast<unsigned int>(pruefe() ? 1 : 0); break;
        case 508:
            // pruefe() has to run before pruefung is read, because the check is what fills that
            // text.
            if (je_netz && pruefe()) zelle = gib_sektor_pruefungstext(pruefung);
            break;
        case 509: zelle = aw_kennwert(netz); break;
        default:
            if (kennung < 500) {
                // Kind 0 is read as an unsigned integer, other kinds as a decimal. Numbers of 500
                // and above without their own case keep the default.
                if (aw_variablenart(kennung) != 0)
                    zelle = satz.gib_double(kennung, true);
                else
                    zelle = satz.gib_uint(kennung, true);
            }
            break;
        }
    }
    return zellen;
}

bool CAWAuswertNetz::berechne_netze(bool seq)
{
    // An empty network number in the selection is taken as one row per network; otherwise the
    // descriptive cells stay blank.
    const bool je_netz = fauswahl.netznummer.isEmpty();
    fergebnisse.clear();
    num_of_rows = 0;
    if (seq) lege_startzeile_an(this, 0, true);

    for (CAWNetz* netz : aw_geladene_netze()) {
        if (!netz) continue;
        bool passt = true;
        AWAuswahlsatz satz;
        // Fills satz with the key under which this network is grouped and clears passt if the
        // selection excludes it.
        bilde_netzauswahl(satz, aw_schluessel(*netz), passt);
        if (!passt) continue;
        // Networks are read from the database only when they pass the selection and have not been
        // read yet.
        if (!aw_ist_geladen(*netz)) {
            const CQString fehler = aw_lies_netz(*netz);
            if (!fehler.isEmpty()) {
                // Its values would be those of an unread record: no row.
                CQCat::gib_instanz()->error(fehler);
                aw_zeige_protokollfenster();
                continue;
            }
        }
        std::vector<QVariant> neu = bilde_zellen(*netz, satz, je_netz);
        auto ziel = fergebnisse.end();
        for (auto it = fergebnisse.begin(); it != fergebnisse.end(); ++it) {
            // Rows are matched with passt_zu(), not with the map's own ordering, so the search
            // goes through them one by one and stops at the first match.
            if (it->first.passt_zu(satz)) {
                ziel = it;
                break;
            }
        }
        if (ziel == fergebnisse.end()) {
            // The first network of a group hands over its cells as the new row; neu is empty
            // afterwards, so the loop must go on without reaching the addition below.
            fergebnisse.emplace(satz, std::move(neu));
            continue;
        }
        addiere_sektor_zellen(ziel->second, neu);
    }

    int position = -1;
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        if (erg_typ[j] == 502) {
            position = j;
            break;
        }
    }
    // The operator count cannot be added up during merging, since an operator with two networks
    // would count twice. It is therefore set once all rows exist, and only if column 502 is shown.
    if (position >= 0) {
        bool zaehle = true;
        for (int v = 0; v < num_of_variation; ++v) {
            const unsigned int kennung = gib_variationskennung(v);
            // The first variation with key 1 or 5 decides alone: if it is chosen, each row gets 1,
            // otherwise the operators are counted.
            if (kennung == 1 || kennung == 5) {
                zaehle = !ist_variation_gewaehlt(v);
                break;
            }
        }
        for (auto& [schluessel, zeile] : fergebnisse) {
            int anzahl = 1;
            if (zaehle) {
                // The set keeps each operator once: networks of operators A, A and B in the row's
                // year give 2. Only the year is compared, so rows of the same year get the same
                // number.
                std::set<CQString> betreiber;
                for (CAWNetz* netz : aw_geladene_netze()) {
                    if (!netz) continue;
                    bool passt = true;
                    AWAuswahlsatz satz;
                    bilde_netzauswahl(satz, aw_schluessel(*netz), passt);
                    if (passt && satz.jahr == schluessel.jahr) betreiber.insert(aw_evu(aw_schluessel(*netz)));
                }
                anzahl = static_cast<int>(betreiber.size());
            }
            // A row with fewer cells than this position is left as it is.
            if (static_cast<size_t>(position) < zeile.size()) zeile[static_cast<size_t>(position)] = anzahl;
        }
    }
    num_of_rows = static_cast<int>(fergebnisse.size());
    // A network that could not be read costs only its contribution; the evaluation as a whole
    // still succeeds.
    return true;
}

bool CAWAuswertNetz::erste_zeile() { return erste_zellenzeile(); }

bool CAWAuswertNetz::naechste_zeile() { return naechste_zellenzeile(); }

bool CAWAuswertNetz::fuelle_zeile()
{
    value_vector.clear();
    // Past the last row value_vector stays empty, yet the result is true.
    if (fzeile == fergebnisse.end()) return true;
    // The key cells go in before the values, so value columns start behind the key columns.
    fuege_schluesselzellen_an(fzeile->first, true);
    for (const QVariant& wert : fzeile->second) value_vector.append(wert);
    return true;
}

void CAWAuswertNetz::zeige_maske(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, CQString());
    // Needs year, operator and network number to find a loaded network. A row that does not
    // identify one, for example a pooled row, gives only the signal tone.
    if (CAWNetz* netz = aw_finde_netz(k.jahr, k.evu, k.netznr))
        aw_zeige_netz(netz);
    else
        aw_signalton();
}

CQString CAWAuswertNetz::gib_tipp_maske() { return tr("Maske des Netzes aufschalten"); }
