/*
 * Keeps scenarios in the database and defines the order of the ranking keys. Statement methods
 * bind through db_pruefe first, except db_gib_mengen, which relies on an earlier binding. Storing
 * is split: db_create obtains the id and writes the name, db_update writes the remaining columns.
 * Deleting and copying handle the scenario row here and pass its simulation objects on to
 * CSimulation. fmeldung carries the text of a failure to the caller.
 */
#include "asset/engine/cszenario.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_datenbank.h"
#include "asset/calterungsmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/lauf_hilfen.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QStringList>

using namespace assetlauf;

ORV_KLASSE_DEF(Cszenario, CObjekt)

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Cszenario", text);
}

}  // namespace

// Orders by ratio, then delta, then age, each ascending. Not a number compares false with
// everything, so a plain < would make it equivalent to every value and break the strict weak
// ordering that sorted containers need. For example (NaN, 5, 10) precedes (0.2, 1, 30), which
// precedes (0.2, 1, 31).
bool CRanglistenSchluessel::operator<(const CRanglistenSchluessel& k) const
{
    // Not a number comes first (reached last by the allocation).
    const bool nan_a = fverhaeltnis != fverhaeltnis;
    const bool nan_b = k.fverhaeltnis != k.fverhaeltnis;
    if (nan_a != nan_b) return nan_a;
    // Two NaN ratios count as equal and fall through to the delta, as do two equal numbers.
    if (!nan_a && fverhaeltnis != k.fverhaeltnis) return fverhaeltnis < k.fverhaeltnis;
    const bool dnan_a = fdelta != fdelta;
    const bool dnan_b = k.fdelta != k.fdelta;
    if (dnan_a != dnan_b) return dnan_a;
    if (!dnan_a && fdelta != k.fdelta) return fdelta < k.fdelta;
    return falter < k.falter;
}

Cszenario::Cszenario() : fergebnis(std::make_unique<CSimuErgebnis>()) {}

Cszenario::~Cszenario() = default;

void Cszenario::ausgabe(std::ostream&) const {}

// ---------------------------------------------------------------------------
// Binding and statements

bool Cszenario::db_pruefe()
{
    // Each binding discards the previous message, so a caller must fetch it before the next
    // database call.
    fmeldung.clear();
    CAssetBindung bindung;
    fdatenbank = gib_asset_datenbank();
    const bool ok = bindung.binde(fmeldung);
    // Taken over even after a failed binding; the table name and ftabelle then keep their earlier
    // values.
    fverbindung = bindung.verbindung;
    fdatenstruktur = bindung.datenstruktur;
    if (!ok) return false;
    ftabellenname = bindung.tabellenname(e_t_scenarios);
    ftabelle = bindung.tabelle(e_t_scenarios);
    return true;
}

CQString Cszenario::spalte(unsigned int nr) const
{
    return ftabelle ? ftabelle->gib_spaltenname(nr) : CQString(QStringLiteral("?col index?"));
}

CQString Cszenario::gib_select() const
{
    QStringList spalten;
    // lese_zeile reads these twelve columns by index. A new column belongs at the end, otherwise
    // the indexes there shift.
    for (unsigned int nr : {e_sc_r_id, e_sc_s_name, e_sc_i_jahr, e_sc_i_dauer, e_sc_g_kosten, e_sc_e_strategie,
                            e_sc_d_budget, e_sc_s_bearbeiter, e_sc_v_bearbeitdatum, e_sc_i_zeitfenster,
                            e_sc_b_option1, e_sc_e_maltersmodell})
        spalten << spalte(nr);
    return CQString(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), ftabellenname));
}

void Cszenario::melde_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const char* methode,
                             const char* text, bool ins_fehlerlog)
{
    // The statement and query details go to zeige_sql_fehler; the caller gets only the general
    // translated text.
    zeige_sql_fehler(abfrage, sql, Cszenario::klassen_id(), CQString(methode), ftabellenname);
    fmeldung = CQString(tr(text));
    if (ins_fehlerlog) CQCat::gib_instanz()->error(fmeldung);
}

// ---------------------------------------------------------------------------
// Reading

bool Cszenario::lese_zeile(CSqlAbfrage& zeile)
{
    // Defaults come first, so that values of a previously read scenario do not pass for those of
    // this row.
    fid = -1;
    fanzahl_modelle = 0;
    fname.clear();
    fstartjahr = 0;
    fdauer = 1;
    fkostenmodell_id = -1;
    fstrategie = 0;
    fzeitfenster = 0;
    fbudget = 0.0;
    foption1 = false;

    lies_int(zeile.value(0), fid);
    fname = CQString(zeile.value(1).toString());
    lies_int(zeile.value(2), fstartjahr);
    int32_t dauer = 0;
    // A duration that is unreadable, 0 or negative leaves the default of 1: a stored 0 becomes 1,
    // a stored 30 stays 30.
    if (lies_int(zeile.value(3), dauer) && dauer > 0) fdauer = dauer;
    lies_int(zeile.value(4), fkostenmodell_id);
    lies_int(zeile.value(5), fstrategie);
    lies_double(zeile.value(6), fbudget);
    fbearbeiter = CQString(zeile.value(7).toString());
    // Date and flag are converted by the connection. Without one the date is left alone and
    // foption1 becomes false.
    if (fverbindung) fbearbeitdatum = fverbindung->gib_zeit(zeile.value(8));
    lies_int(zeile.value(9), fzeitfenster);
    foption1 = fverbindung ? fverbindung->gib_bool(zeile.value(10), false) : false;
    lies_int(zeile.value(11), falterungskurve);
    return fid != -1;
}

// Shared by db_finde and db_lese, which differ in the name and the error texts. False with an
// empty fmeldung means that no usable row has this name; with several matches the first delivered
// row is used.
bool Cszenario::lese_mit_namen(const CQString& name, const char* methode, const char* text)
{
    fid = -1;
    if (!db_pruefe()) return false;
    const CQString sql(gib_select() + QStringLiteral(" WHERE %1=?;").arg(spalte(e_sc_s_name)));
    CSqlFelder werte;
    // The name is bound rather than put into the text, so quotes in it cannot change the
    // statement.
    werte.binde(QString(name));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, Cszenario::klassen_id(), CQString(methode), ftabellenname);
        fmeldung = CQString(tr(text));
        return false;
    }
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 12, false);
        lese_zeile(abfrage);
    }
    return fid != -1;
}

bool Cszenario::db_finde(const CQString& name)
{
    return lese_mit_namen(name, "db_finde", "Fehler beim Zugriff auf Szenario !");
}

bool Cszenario::db_lese()
{
    // lese_zeile clears fname while the parameter is a reference, so a copy is passed to keep the
    // searched name unchanged during the call.
    const CQString name = fname;
    return lese_mit_namen(name, "db_lese", "Fehler beim Zugriff auf Scenarios !");
}

bool Cszenario::db_lese_objekt(int32_t id)
{
    // Reset before binding, so that false never comes with the id of an earlier scenario.
    fid = -1;
    if (!db_pruefe()) return false;
    const CQString sql(gib_select() + QStringLiteral(" WHERE %1=%2;").arg(spalte(e_sc_r_id)).arg(id));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, "db_lese_objekt", "Fehler beim Zugriff auf Szenario !", false);
        return false;
    }
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 12, false);
        lese_zeile(abfrage);
    }
    return fid != -1;
}

// Sets only fid; the other fields still hold what they held before, and db_lese_objekt with this
// id loads them. When nothing is found, fid is unchanged too.
bool Cszenario::db_lese_letzes()
{
    if (!db_pruefe()) return false;
    const CQString datum = spalte(e_sc_v_bearbeitdatum);
    // Newest edit date first, so the first row is enough. db_update sets that date, which makes
    // this the scenario updated last; the order of equal dates is up to the database.
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %2 DESC;")
                           .arg(spalte(e_sc_r_id), datum, ftabellenname));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, "db_lese_letzes", "Fehler beim Suchen eines Scenatios", true);
        return false;
    }
    if (!abfrage.next()) return false;
    fverbindung->protokolliere_sql_zeile(abfrage, 2, false);
    int32_t id = 0;
    // An unreadable id becomes 0, and the method still returns true.
    if (!lies_int(abfrage.value(0), id)) id = 0;
    fid = id;
    return true;
}

std::map<int32_t, double> Cszenario::db_gib_mengen(int32_t jahr)
{
    std::map<int32_t, double> mengen;
    // There is no db_pruefe here: an object that was never bound gives an empty map, as does a
    // failed statement.
    if (!fdatenstruktur || !fverbindung) return mengen;
    const CQString tabelle = fdatenstruktur->gib_tabellenname(e_t_simumengen);
    const CDBTabelle* t = fdatenstruktur->finde_tabelle(e_t_simumengen);
    // spalte() looks names up in the scenario table, so the quantity table needs its own lookup.
    auto sp = [t](unsigned int nr) { return t ? t->gib_spaltenname(nr) : CQString(QStringLiteral("?col index?")); };
    // The first arg call fills %1 to %4; each later call fills the lowest marker left, so the
    // order of the chain decides which value lands where.
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE ((%4=%5) AND (%6=%7));")
                           .arg(sp(e_sim_d_menge), sp(e_sim_i_baujahr), tabelle, sp(e_sim_g_siid))
                           .arg(fsimulation_id)
                           .arg(sp(e_sim_i_jahr))
                           .arg(jahr));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, Cszenario::klassen_id(), CQString("db_gib_mengen"), tabelle);
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("db_gib_mengen"),
                              CQString(tr("Fehler beim Zugriff auf temp. Mengengerüst !")));
        return mengen;
    }
    while (abfrage.next()) {
        double menge = 0.0;
        int32_t baujahr = 0;
        lies_double(abfrage.value(0), menge);
        lies_int(abfrage.value(1), baujahr);
        // Assigned, not added: of rows (5, 1990) and (7, 1990) the later one stays and the map
        // holds 7.
        mengen[baujahr] = menge;
    }
    return mengen;
}

// ---------------------------------------------------------------------------
// Writing

bool Cszenario::db_update()
{
    // Cleared here because the check of fid returns before db_pruefe would do it.
    fmeldung.clear();
    if (fid == -1) {
        fmeldung = CQString(tr("Das Objekt wurde nicht aus der Datenbank gelesen !"));
        return false;
    }
    if (!db_pruefe()) return false;
    CSqlFelder felder;
    schreibe_feld_int(false, felder, spalte(e_sc_i_jahr), fstartjahr);
    schreibe_feld_int(false, felder, spalte(e_sc_i_dauer), fdauer);
    schreibe_feld_int(false, felder, spalte(e_sc_g_kosten), fkostenmodell_id);
    schreibe_feld_int(false, felder, spalte(e_sc_e_strategie), fstrategie);
    schreibe_feld_int(false, felder, spalte(e_sc_e_maltersmodell), falterungskurve);
    schreibe_feld_int(false, felder, spalte(e_sc_i_zeitfenster), fzeitfenster);
    schreibe_feld_bool(false, felder, spalte(e_sc_b_option1), foption1);
    // Six significant digits, as the stored budgets always had.
    felder.haenge_spalte_an(spalte(e_sc_d_budget));
    // The rounded text is turned back into a number, so 1234567 is passed on as 1234570 and
    // 1234.5678 as 1234.57. fbudget keeps its full precision in memory.
    const QString budget = QString::number(fbudget, 'g', 6);
    haenge_wert_an(false, felder, platzhalter_text(), budget.toDouble(), CQString(budget));
    felder.haenge_spalte_an(spalte(e_sc_s_bearbeiter));
    // Editor and date come from the current user and time, not from fbearbeiter and
    // fbearbeitdatum, which keep their old values until the row is read again.
    haenge_wert_an(false, felder, platzhalter_text(), QString(gib_anwender()), CQString());
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    fverbindung->schreibe_feld_zeit(false, felder, spalte(e_sc_v_bearbeitdatum), jetzt, false);
    // mid(1) drops the separator ahead of the first column. The name is not among the columns,
    // since db_create writes it.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4;")
                           .arg(ftabellenname, felder.spalten().mid(1), spalte(e_sc_r_id))
                           .arg(fid));
    CSqlAbfrage abfrage(sql, felder, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, Cszenario::klassen_id(), CQString("db_update"), ftabellenname);
        fmeldung = CQString(tr("Fehler beim Update eines Scenarios"));
        CQCat::gib_instanz()->error(fmeldung);
        return false;
    }
    return true;
}

bool Cszenario::db_create()
{
    if (!db_pruefe()) return false;
    fid = -1;
    int id = -1;
    bool einfuegen = false;
    // An empty text means success; einfuegen tells whether the row for the new id still has to be
    // inserted.
    fmeldung = fverbindung->NeuerDatensatz(ftabellenname, spalte(e_sc_r_id), id, einfuegen);
    if (!fmeldung.isEmpty()) return false;
    fid = id;
    if (einfuegen) {
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                               .arg(ftabellenname, spalte(e_sc_r_id))
                               .arg(fid));
        CSqlAbfrage abfrage(sql, fverbindung, true);
        if (!abfrage.isActive()) {
            melde_fehler(abfrage, sql, "db_create", "Fehler beim Anlegen eines Scenarios", true);
            return false;
        }
    }
    // Stores the name only. Start year, duration, strategy and the rest need a db_update
    // afterwards, as speichern_unter does it.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=%4;")
                           .arg(ftabellenname, spalte(e_sc_s_name), spalte(e_sc_r_id))
                           .arg(fid));
    CSqlFelder werte;
    werte.binde(QString(fname));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, Cszenario::klassen_id(), CQString("db_create"), ftabellenname);
        fmeldung = CQString(tr("Fehler beim Schreiben der Schlüssel eines Scenarios"));
        CQCat::gib_instanz()->error(fmeldung);
        return false;
    }
    return true;
}

// Needs the id of an existing scenario in fid: db_loesche of CSimulation takes a negative number
// as a selector for a single object, not for a scenario.
bool Cszenario::db_loesche()
{
    if (!db_pruefe()) return false;
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=%3;")
                           .arg(ftabellenname, spalte(e_sc_r_id))
                           .arg(fid));
    {
        CSqlAbfrage abfrage(sql, fverbindung, true);
        if (!abfrage.isActive()) {
            melde_fehler(abfrage, sql, "db_loesche", "Fehler beim Löschen eines Scenarios", true);
            return false;
        }
    }
    // An empty helper object is enough, because for a scenario selector only the passed number is
    // used. The scenario row is already deleted, so a false from here concerns the objects or
    // their results.
    CSimulation objekte;
    const bool ok = objekte.db_loesche(fid);
    if (!ok) fmeldung = objekte.gib_fehler();
    return ok;
}

bool Cszenario::speichern_unter(const CQString& name)
{
    // db_create replaces fid, so the source id must be saved first. Copying scenario 5 to a new id
    // 11 needs both numbers for the objects.
    const int32_t quelle = fid;
    {
        // A separate object does the search, as a hit would overwrite the fields that are about to
        // be copied. A name already in use ends the call without a message.
        Cszenario pruefung;
        if (pruefung.db_finde(name)) return false;
    }
    // Must precede db_create, which stores fname. From here on this object stands for the copy.
    fname = name;
    if (!db_create()) return false;
    // A failed update stays in fmeldung and the error log; the copy goes on.
    db_update();
    CSimulation objekte;
    const bool ok = objekte.db_speichern_unter(quelle, fid);
    // The object copy can fail without a text; then a message left by db_update is kept. The new
    // scenario row remains in either case.
    if (!ok && !objekte.gib_fehler().isEmpty()) fmeldung = objekte.gib_fehler();
    return ok;
}
