/*
 * Runs a fault list by location and hands its rows to the evaluation framework. The constructor
 * sets up the selectable columns, filters and variations; auswerten() then reads the chosen
 * filters, has gas_ortsliste::waehle_aus pick the faults and compute their cells, and stores these
 * in fzellen under a sorted grouping key. The row walk goes through that map with the shared
 * iterator fzeile and turns the current entry into value_vector, so it needs a finished run. The
 * row actions go the opposite way: they read the grouping cells of a row back as text and look up
 * the fault by them.
 */
#include "gas/evaluations/cgasauswertstoelistekunde_basis.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"

#include "gas/cgaseinstellungen.h"
#include "gas/cux_gas.h"
#include "gas/db/cgasdatabase.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ctable.h"

#include <QApplication>
#include <QCoreApplication>

#include <map>

ORV_KLASSE_DEF(CGasAuswertOrtsliste, CGasAuswertungen)

using gas_ortsliste::SGasOrtslisteFilter;
using gas_ortsliste::SGasOrtslisteZeile;

namespace {

constexpr int kSparteGas = 1;

// A missing database access or structure yields null instead of a crash. The constructor then
// takes every column type as 0, so hardly any column beyond the fixed ones becomes searchable.
CDBTabelle* stoerungstabelle()
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    return struktur ? struktur->gib_tabelle(e_t_gasstoerungen) : nullptr;
}

}  // namespace

// The constructor builds the column choice from this snapshot. auswerten() takes a fresh one, so
// that the cells of a run follow settings changed since the list was created.
SGasOrtslisteUmgebung CGasAuswertOrtsliste::gib_umgebung()
{
    SGasOrtslisteUmgebung u;
    u.kundenversion = gib_ovmisc_kundenversion();
    u.oesterreich = ist_oesterreich_variante();
    u.meldungen = gib_sv_gas_meldungen().gib_wert() == E_JA;
    u.versorgungsgebiet = CGasEinstellungen::ist_versorgungsgebiet_aktiv();
    u.plausi_klassen = gib_plausi_klassen();
    // Unlike the copied values around it, this is a question asked anew at each call.
    u.ist_plausi_klasse = [](int k) { return ist_plausi_klasse_aktiv(k); };
    return u;
}

// fumgebung has to be filled before the body runs, because the column choice and the Austrian
// exceptions below read it. kontext is kept as a bare pointer and must outlive the object, as a
// string literal does.
CGasAuswertOrtsliste::CGasAuswertOrtsliste(QObject* parent, const CQString& name, EGasOrtsliste liste,
                                           const char* kontext)
    : CGasAuswertungen(parent, name), fliste(liste), fkontext(kontext), fumgebung(gib_umgebung())
{
    // The same number also selects the stored column headings in gib_spaltentitel_id().
    setze_auswertungsnummer(gas_ortsliste::gib_art(liste));
    setze_modus(0);

    ergall.clear();
    ergall_base.clear();
    erg_all = 0;
    // erg_all is counted along with ergall, and the heading methods check an index against both.
    for (const auto& spalte : gas_ortsliste::gib_auswahlspalten(liste, fumgebung)) {
        ergall.append(Ergebnis(spalte.first, spalte.second));
        ++erg_all;
    }
    baue_aktive_varianten();

    const bool at = fumgebung.oesterreich;
    auto text = [](int id) { return CGasmisc::gib_settingtext(id); };
    loesche_auswahl_zwei();
    // setze_auswahl_zwei opens an entry and fuege_filtereintrag_an adds further choices under the
    // same id. Entry 89 thus offers texts 89 and 90, and lies_filtereintrag later tells them apart
    // by comparing the chosen text with the same setting texts. Changing a text on one side only
    // would leave the filter without effect.
    setze_auswahl_zwei(text(89), false, 89, 4, tr_liste("nur"), CQString());
    fuege_filtereintrag_an(text(90), 89);
    setze_auswahl_zwei(text(91), false, 91, 4, tr_liste("nur"), CQString());
    fuege_filtereintrag_an(text(92), 91);
    if (!at) setze_auswahl_zwei(text(97), false, 97, 23, tr_liste("nur Ereignis"), CQString());
    CGasDataBase* db = gib_gas_datenbank();
    // The area filter is offered only when the database has entries to choose from.
    if (db && !db->gib_liste_NC().isEmpty())
        setze_auswahl_zwei(text(82), false, 82, 17,
                           fumgebung.kundenversion == 1 ? tr_liste("nur KC") : tr_liste("nur Gebiet"), CQString());
    if (!at) {
        setze_auswahl_zwei(text(20), false, 20, 4, CQString(), CQString());
        for (int id : {21, 22, 23}) fuege_filtereintrag_an(text(id), 20);
        setze_auswahl_zwei(text(83), false, 83, 4, tr_liste("nur"), CQString());
        for (int id : {84, 88}) fuege_filtereintrag_an(text(id), 83);
    }
    setze_auswahl_zwei(text(87), false, 87, 18, tr_liste("nur Meldung"), CQString());
    if (!at) {
        // For entry 51 lies_filtereintrag looks at whether a value is shown, not at its text.
        setze_auswahl_zwei(text(51), true, 51, 3, CQString(), CQString());
        setze_filterwert(tr_liste("ohne Höhere Gewalt"), false, 51);
    }
    setze_auswahl_zwei(text(48), false, 48, 7, CQString(), CQString());

    // Search columns: 30 opens the list (entry 47, its display name as
    // label), then 31, the fault number and the selectable text, flag and
    // time columns.
    auto suchspalte = [this](int id) {
        const CQString anzeige(CGasmisc::gib_db_spaltentitel(id));
        // An empty combo_such_vector marks the first search column, which has to open entry 47
        // before others can be added to it. The vector grows in step with the choices, so position
        // i in one belongs to position i in the other.
        if (combo_such_vector.isEmpty())
            setze_auswahl_zwei(anzeige, false, 47, 10, CQString(), CQString());
        else
            fuege_filtereintrag_an(anzeige, 47);
        combo_such_vector.append(id);
    };
    // Must come before the first suchspalte call: with leftovers in the vector, entry 47 would not
    // be opened.
    combo_such_vector.clear();
    for (int id : {30, 31, static_cast<int>(e_gs_s_nummer)}) suchspalte(id);
    CDBTabelle* tabelle = stoerungstabelle();
    for (const Ergebnis& e : ergall) {
        // The ids above 820 are computed in gib_zelle or are texts of codes, so the fault table
        // has no data type to ask for.
        if (e.first >= 820) continue;
        const unsigned typ = tabelle ? tabelle->gib_datentyp(static_cast<unsigned>(e.first)) : 0u;
        // Types 1, 18 and 21 are the ones datenbankzelle shows as yes/no, text and time. Numeric
        // columns are left out of the search.
        if (e.first == 131 || typ == 1 || typ == 18 || typ == 21) suchspalte(e.first);
    }
    setze_auswahl_zwei(text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(text(46), false, 46, 9, CQString(), CQString());

    loesche_auswahl();
    auto variable = [](int id) { return CGasmisc::gib_variablentitel(id); };
    setze_auswahl(variable(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(variable(11), false, 11, 4, CQString(), CQString());
    for (int id : {12, 13, 14}) fuege_variationseintrag_an(variable(id), 11);
    setze_auswahl(variable(1), false, 1, 0, CQString(), CQString());
    // These ids match the cases in fuelle_zeile: 5 is the network number, 4 the pressure level, 6
    // the fault number. Groupings 5 and 6 also supply what finde_stoerung_zeile needs to find the
    // fault again.
    for (int id : {5, 4, 6}) {
        if (id == 4 && at) continue;
        setze_auswahl(variable(id), true, id, 0, CQString(), CQString());
        markiere_variante(id);
    }
    loesche_zaehler();
    act_row = 0;
    num_of_rows = 0;
}

CGasAuswertOrtsliste::~CGasAuswertOrtsliste() = default;

CQString CGasAuswertOrtsliste::tr_liste(const char* text) const
{
    return CQString(QCoreApplication::translate(fkontext, text));
}

// ---- columns ----

CQString CGasAuswertOrtsliste::gib_statusspalte_titel(int id) const
{
    // Takes the check number back out of the id: fstatusspalten_start + 2 gives the name of check
    // 2 followed by "-Status".
    return CQString(CGasmisc::gib_pruefungsname(id - fstatusspalten_start) + QStringLiteral("-") + QObject::tr("Status"));
}

CQString CGasAuswertOrtsliste::gib_spaltentitel_id(int id) const
{
    // A stored heading for this list and column wins over the built-in title.
    const QString gespeichert = gib_spaltenueberschrift(kSparteGas, gas_ortsliste::gib_art(fliste), id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (static_cast<unsigned>(id) < static_cast<unsigned>(fstatusspalten_start))
        return CGasmisc::gib_spaltentitel(static_cast<unsigned>(id));
    return gib_statusspalte_titel(id);
}

int CGasAuswertOrtsliste::gib_spaltenformat_id(int id) const
{
    // Status columns have no format of their own and report -1. The unsigned comparison sends a
    // negative id the same way, so it does not reach the column table.
    if (static_cast<unsigned>(id) < static_cast<unsigned>(fstatusspalten_start))
        return CGasmisc::gib_spaltentyp(static_cast<unsigned>(id));
    return -1;
}

CQString CGasAuswertOrtsliste::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_spaltentitel_id(ergall[i].first);
}

CQString CGasAuswertOrtsliste::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gib_spaltentitel_id(erg_typ[i]);
}

int CGasAuswertOrtsliste::gib_aktives_format(int i)
{
    // An index out of range yields 0, which differs from the -1 of a status column.
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    return gib_spaltenformat_id(erg_typ[i]);
}

CQString CGasAuswertOrtsliste::gib_ergebnisbedeutung(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    const int id = ergall[i].first;
    if (static_cast<unsigned>(id) < static_cast<unsigned>(fstatusspalten_start))
        return CGasmisc::gib_spaltentag(static_cast<unsigned>(id));
    return CQString();
}

// The columns describe single faults, so no total is offered for them.
bool CGasAuswertOrtsliste::ist_summierbar(int) { return false; }

namespace {

// Reading and writing both go through this reference, so a list cannot load one setting and save
// another. A value outside the enumeration falls back to the customer list.
CQStringSteuer& konfiguration(EGasOrtsliste liste)
{
    switch (liste) {
    case EGasOrtsliste::leitung_hausanschluss: return gib_sv_gas_auswertkonf_stoelisteltghas();
    case EGasOrtsliste::anlage: return gib_sv_gas_auswertkonf_stoelisteanlage();
    case EGasOrtsliste::kunde: break;
    }
    return gib_sv_gas_auswertkonf_stoelistekunde();
}

}  // namespace

CQString CGasAuswertOrtsliste::lese_konfiguration() { return konfiguration(fliste).gib_qwert(); }

void CGasAuswertOrtsliste::schreibe_konfiguration(CQString text) { konfiguration(fliste).setze_qwert(text); }

CQString CGasAuswertOrtsliste::gib_titel()
{
    switch (gib_modus()) {
    case 1: return gib_auswertungsname();
    case 2: return CQString(CGasAuswertungen::gib_titel() + QStringLiteral(" (") + QObject::tr("Stationsfilter") +
                            QStringLiteral(")"));
    default: return CGasAuswertungen::gib_titel();
    }
}

// ---- the run ----

bool CGasAuswertOrtsliste::auswerten(int*)
{
    // No sum row. The run may be on the worker thread: the table is told on
    // the thread of this object.
    b_summiere = false;
    bildesummen = false;
    // With this object as context, Qt drops the queued call if the object is destroyed before the
    // call is delivered.
    QMetaObject::invokeMethod(this, [this] { summiere_geaendert(false); }, Qt::QueuedConnection);
    fumgebung = gib_umgebung();
    SGasOrtslisteFilter filter;
    // The filter starts with its defaults, and an entry that is not chosen leaves its field as it
    // is.
    for (int i = 0; i < num_of_settings; ++i)
        gas_ortsliste::lies_filtereintrag(filter, static_cast<int>(gib_filterkennung(i)), ist_filter_gewaehlt(i),
                                          static_cast<int>(gib_filterart(i)), gib_filtername(i, false),
                                          zeigt_filter_wert(i));

    const bool basistest = set_stoe_filter();
    gas_netzzellen::baue_listenvorlage(*this);
    baue_spalten();
    fzellen.clear();
    // Clearing the map invalidates the iterator. Setting it to the end at once makes a
    // fuelle_zeile() before the first row return false instead of reading a dead entry.
    fzeile = fzellen.end();
    num_of_rows = 0;

    const int periodenart = ffiltersatz.fperiode;
    // Only groupings 11 to 14 divide by period. Otherwise the rows of a run share the same unset
    // period, which then has no influence on their order.
    const bool mit_periode = periodenart >= 11 && periodenart <= 14;
    // Holds the keys between the check and the storing of the cells, since waehle_aus hands back
    // only the fault and its cells.
    std::map<const CGasStoerung*, CGasAuswertSchluessel> schluessel;
    // waehle_aus calls this before the list filters and the cells. A fault that is not fully
    // loaded is read from the database here, so that the later steps see its complete data. A read
    // error is logged and takes the fault out of the list, while the run goes on.
    auto pruefe_schluessel = [&](CGasStoerung& s) {
        bool zaehlt = false;
        CGasAuswertSchluessel zeile;
        gib_zeilenschluessel_schema(zeile, s.gib_schluessel(), s.ist_erfassungsmodus_a(), zaehlt);
        zeile.fnetznr = s.gib_netznummer();
        zeile.ftext = s.gib_nummer();
        zeile.fperiode = mit_periode ? gib_periode(periodenart, s.gib_zeit(e_gs_v_ta)) : NICHT_GESETZT;
        if (!s.ist_komplett_eingelesen()) {
            CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
            const CQString fehler = db ? db->read_from_db(s) : CQString();
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                // The run may be on a worker thread, and windows may be opened only on the GUI
                // thread, so the call is queued to the application object.
                QMetaObject::invokeMethod(qApp, [] { zeige_protokollfenster(); }, Qt::QueuedConnection);
                zaehlt = false;
            }
        }
        if (zaehlt) schluessel[&s] = zeile;
        return zaehlt;
    };
    // When set_stoe_filter() reported nothing to test, the base check is skipped for the whole
    // run.
    auto pruefe_basis = [&](CGasStoerung& s) { return !basistest || pruefe_stoerung_filter(&s, nullptr, nullptr); };

    std::vector<int> spalten(erg_typ.begin(), erg_typ.end());
    for (SGasOrtslisteZeile& z : gas_ortsliste::waehle_aus(fliste, CGasStoerung::geladene_stoerungen(), filter,
                                                          fumgebung, spalten, pruefe_schluessel, pruefe_basis))
        fzellen[schluessel[z.stoerung]] = std::move(z.zellen);
    // Counted from the map and not from the chosen faults, since equal keys share one row.
    num_of_rows = static_cast<int>(fzellen.size());
    return true;
}

bool CGasAuswertOrtsliste::erste_zeile()
{
    if (fzellen.empty()) return false;
    // act_row counts from 1. With three rows, naechste_zeile() succeeds for 2 and 3; the next call
    // raises it to 4, above num_of_rows, and ends the walk.
    act_row = 1;
    fzeile = fzellen.begin();
    return fuelle_zeile();
}

bool CGasAuswertOrtsliste::naechste_zeile()
{
    if (fzellen.empty() || fzeile == fzellen.end()) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    ++fzeile;
    if (fzeile == fzellen.end()) return false;
    return fuelle_zeile();
}

// Grouping cells come first, then the chosen columns in the order of erg_typ. With groupings 5 and
// 6 the network number is cell 0, the fault number cell 1 and the first chosen column cell 2.
// finde_stoerung_zeile relies on cell i belonging to grouping i.
bool CGasAuswertOrtsliste::fuelle_zeile()
{
    value_vector.clear();
    if (fzeile == fzellen.end()) return false;
    const CGasAuswertSchluessel& k = fzeile->first;
    const int n = gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        const int art = static_cast<int>(gib_gruppierung(i));
        switch (art) {
        case 1: value_vector.append(QString(k.fbetreiber)); break;
        case 2: value_vector.append(k.fjahr); break;
        case 4: value_vector.append(QString(CGasmisc::gib_druckstufe_text(k.fdruckstufe, true, false))); break;
        case 5: value_vector.append(QString(k.fnetznr)); break;
        case 6: value_vector.append(QString(k.ftext)); break;
        case 11:
        case 12:
        case 13:
        case 14: value_vector.append(gas_ortsliste::gib_periodenzelle(art, k.fperiode)); break;
        // An unknown grouping still gets a cell, as otherwise the cells after it would move under
        // the wrong headings.
        default: value_vector.append(QVariant()); break;
        }
    }
    for (const QVariant& v : fzeile->second) value_vector.append(v);
    return true;
}

// ---- row actions ----

CQString CGasAuswertOrtsliste::zellentext(int zeile, int spalte)
{
    auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
    CBasisAuswertungPresentation* fenster = control ? control->fpresentation.data() : nullptr;
    // With a window, the row number means the row of the table on screen, so the text is taken
    // from there.
    if (CTable* tabelle = fenster ? fenster->gib_tabelle() : nullptr) return tabelle->gib_zellen_text(zeile, spalte);
    // Without a window: the row in key order.
    if (zeile < 0 || zeile >= static_cast<int>(fzellen.size())) return CQString();
    // fuelle_zeile() works on the shared iterator and value_vector. Both are saved and put back,
    // so that reading a cell does not disturb a row walk in progress.
    const auto vorher = fzeile;
    const QVector<QVariant> werte_vorher = value_vector;
    fzeile = std::next(fzellen.begin(), zeile);
    fuelle_zeile();
    const QVector<QVariant> werte = value_vector;
    fzeile = vorher;
    value_vector = werte_vorher;
    if (spalte < 0 || spalte >= werte.size()) return CQString();
    return CQString(werte[spalte].toString());
}

CGasStoerung* CGasAuswertOrtsliste::finde_stoerung_zeile(int zeile)
{
    CQString betreiber, netz, nummer;
    // The year of the evaluation applies when the list is not grouped by year. A year cell that is
    // not a number gives 0.
    int jahr = gib_jahr();
    const int n = gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        switch (gib_gruppierung(i)) {
        case 1: betreiber = zellentext(zeile, i); break;
        case 2: jahr = QString(zellentext(zeile, i)).toInt(nullptr, 10); break;
        case 5: netz = zellentext(zeile, i); break;
        case 6: nummer = zellentext(zeile, i); break;
        default: break;
        }
    }
    return CGasStoerung::gib_stoerung(netz, betreiber, jahr, nummer);
}

void CGasAuswertOrtsliste::zeige_maske(int zeile)
{
    CGasStoerung* s = finde_stoerung_zeile(zeile);
    CUX_Gas* modul = gib_gas_modul();
    // A row whose fault can no longer be found only beeps.
    if (s && modul)
        modul->zeige_stoerung(s, false, false);
    else
        QApplication::beep();
}

void CGasAuswertOrtsliste::loesche_zeile(int zeile)
{
    // The program's own services are fetched only when none were handed in, so a test with its own
    // does not touch them.
    const SGasLoeschlaufDienste standard = floeschdienste ? SGasLoeschlaufDienste() : gib_gas_loeschlauf_standarddienste();
    gas_loeschlauf_schritt(zeile, floeschzustand, ffehleranzahl, [this](int z) { return finde_stoerung_zeile(z); },
                           floeschdienste ? *floeschdienste : standard, fkontext);
}

CQString CGasAuswertOrtsliste::gib_text_loeschen() { return tr_liste("Lösche markierte Störung(en)"); }
CQString CGasAuswertOrtsliste::gib_tipp_loeschen() { return tr_liste("Lösche markierte Störung(en)"); }
