// The gas network-operator table: the start-up read into the operator
// catalogue, the write of one operator, the existence and row-count tests,
// and the table script of the settings page.
#include "gas/db/cgasdatabase.h"

#include "gas/db/gasdb_hilfen.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"

#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "sektor/csektorverbindung.h"

#include <QCoreApplication>

#include <atomic>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CGasDataBase", text)); }

std::atomic<bool>& eingelesen()
{
    // One flag for the whole process, not one per database object: a read done through one object
    // counts for all. The language guarantees that the static is set up once even if several
    // threads arrive together, and the atomic covers later access.
    static std::atomic<bool> merker{false};
    return merker;
}

// While it lives, the database object works on the thread's own copy of the
// gas connection (when one is made); the former one is put back after.
class CEigeneVerbindung {
public:
    // fziel refers to the caller's own pointer, so assigning to it redirects the database object
    // itself. Members are initialised in the order of their declaration, so fvorher has saved the
    // old pointer before the body changes it. If no own connection was made, the pointer stays as
    // it is. The caller must check gib_fehler() before using the connection.
    CEigeneVerbindung(CCDataBase*& verbindung) : fziel(verbindung), fvorher(verbindung), fthread(gib_gas_sektorverbindung())
    {
        if (fthread.ist_eigene()) fziel = gib_gas_verbindung();
    }
    // The body runs before the members are destroyed, so the old pointer is back in place before
    // fthread ends.
    ~CEigeneVerbindung() { fziel = fvorher; }
    // Not copyable, because a copy would put the old pointer back a second time, possibly while
    // another object still relies on the redirected one.
    CEigeneVerbindung(const CEigeneVerbindung&) = delete;
    CEigeneVerbindung& operator=(const CEigeneVerbindung&) = delete;
    const QString& gib_fehler() const { return fthread.gib_fehler(); }

private:
    CCDataBase*& fziel;
    CCDataBase* fvorher;
    CSektorThreadVerbindung fthread;
};

// The longest text of a column: its declared size, else the default.
int gib_grenze(const CDBTabelle& t, CCDataBase& v, unsigned int spalte, unsigned int standard_spalte)
{
    // A positive declared size wins. Otherwise the number column gets 255, and the rest the
    // default length for the type of standard_spalte, not of spalte itself. For example, a
    // declared 40 gives 40, while an undeclared status column gets the default of the name
    // column's type, as the write below passes that one.
    const int groesse = t.gib_groesse(spalte, 0);
    if (groesse > 0) return groesse;
    if (spalte == e_gnb_s_nummer) return 255;
    return v.gib_standardlaenge(t.gib_datentyp(standard_spalte));
}

}  // namespace

bool CGasDataBase::ist_netzbetreiber_eingelesen() { return eingelesen().load(); }

// Setting false makes the next ImpDBNetzbetreiber read the table again; otherwise it returns at
// once.
void CGasDataBase::setze_netzbetreiber_gelesen(bool gelesen) { eingelesen().store(gelesen); }

int CGasDataBase::gib_anzahl_datensaetze(unsigned int tabelle)
{
    // -1 means that no count was possible and is distinct from 0 for an empty table.
    if (!fverbindung || !fdatenstruktur) return -1;
    const CQString name = gib_tabellenname(tabelle);
    if (name.isEmpty()) return -1;
    return fverbindung->gib_anzahl_records(name, false, CQString());
}

bool CGasDataBase::ist_netzbetreiber_tabelle_leer()
{
    // A closed connection or an undescribed table counts as empty, so the import has nothing to
    // read. The comparison with 1 below treats a negative count in the same way.
    if (!gasdb::ist_offen(fverbindung) || !gib_tabelle(e_t_gasnetzbetreiber)) return true;
    return fverbindung->gib_anzahl_records(gib_tabellenname(e_t_gasnetzbetreiber), true, CQString()) < 1;
}

bool CGasDataBase::ImpDBNetzbetreiber(CQLogBase* log)
{
    const CDBTabelle* t = gib_tabelle(e_t_gasnetzbetreiber);
    // The cheap flag is tested first, so repeated calls cost no query; the row count comes last.
    // When there is nothing to read, the flag is set too, and later calls do not try again until
    // it is reset.
    if (eingelesen().load() || !gasdb::ist_offen(fverbindung) || !t || ist_netzbetreiber_tabelle_leer()) {
        eingelesen().store(true);
        return false;
    }
    // Must live until the end of the method, since the query below runs on the redirected
    // fverbindung. If it reports an error, the method leaves without setting the flag, so a later
    // call can try again.
    const CEigeneVerbindung eigene(fverbindung);
    if (!eigene.gib_fehler().isEmpty()) {
        CQCat::gib_instanz()->error(CQString(eigene.gib_fehler()));
        return false;
    }
    if (log) {
        log->neue_textzeile(tr("Gasnetzbetreiber einlesen  ..."), 0);
        log->setze_fortschritt(0u);
        log->setze_gesamtschritte(1000u);
    }
    CQCat::gib_instanz()->info(tr("Netzbetreiber einlesen aus Datenbanktabelle ux_gasnetzbetreiber"));
    CQCat::gib_instanz()->info(tr("Hinweis:Inhalt von gasnetzbetreiber.inf wird nicht verwendet."));
    const CQString tabelle = gib_tabellenname(e_t_gasnetzbetreiber);
    // The order here fixes the indexes used with feld below: 1 is the number, 2 the name, 6 the
    // status. Inserting a column in the middle shifts them all; index 0, the row id, is selected
    // but not taken into the catalogue.
    static const unsigned int spalten[] = {e_gnb_r_id,          e_gnb_s_nummer,   e_gnb_s_name,  e_gnb_s_bundesland,
                                           e_gnb_s_fax_energie, e_gnb_s_fax_DVGW, e_gnb_s_status};
    QStringList namen;
    for (unsigned int spalte : spalten) namen << gib_spaltenname(e_t_gasnetzbetreiber, spalte);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;").arg(namen.join(QLatin1Char(',')), tabelle));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (abfrage.isActive()) {
        CGasTextTabelle& betreibernamen = CGasNetzBetreiberData::gib_namen();
        CGasNetzBetreiberTabelle& alle = CGasNetzBetreiberData::gib_alle();
        // Both tables are emptied only once the query is active, so a failed query leaves the
        // former catalogue in place.
        betreibernamen.clear();
        alle.clear();
        // Cancelling is tested before the next row is fetched. Rows read up to then stay in the
        // catalogue, which then counts as read.
        while (!(log && log->ist_abgebrochen()) && abfrage.next()) {
            fverbindung->protokolliere_sql_zeile(abfrage, 7, false);
            const auto feld = [&](int i) { return fverbindung->gib_text(abfrage.value(i)); };
            const CQString nummer = feld(1);
            auto b = std::make_shared<CGasNetzBetreiberData>(nummer, feld(2), feld(3), feld(4), feld(5),
                                                             CQString(""), feld(6));
            // Both tables are keyed by the operator number; if a number occurs twice, the later
            // row replaces the earlier one in both.
            betreibernamen[nummer] = b->fname;
            alle[nummer] = b;
        }
    } else {
        CQCat::gib_instanz()->error(tr("Fehler beim Lesen der Gasnetzbetreiber aus der Datenbank!"));
        zeige_sql_fehler(abfrage, sql, gasdatabase_klasse(), CQString("ImpDBNetzbetreiber"), tabelle);
    }
    // Reached after a failed query as well: true means that a read was attempted, not that rows
    // arrived.
    eingelesen().store(true);
    return true;
}

CQString CGasDataBase::lese_gasnetzbetreiber(CQLogBase* log)
{
    // The result is not passed on; the returned text is always empty, and errors show up only in
    // the log.
    ImpDBNetzbetreiber(log);
    return CQString();
}

bool CGasDataBase::istNetzbetreiberVorhanden(const CGasNetzBetreiberData& betreiber)
{
    if (!gasdb::ist_offen(fverbindung) || !gib_tabelle(e_t_gasnetzbetreiber)) return false;
    const CQString tabelle = gib_tabellenname(e_t_gasnetzbetreiber);
    const CQString nummer = gib_spaltenname(e_t_gasnetzbetreiber, e_gnb_s_nummer);
    // %1 appears twice, as the selected and as the compared column. The number itself is bound as
    // a value, so it needs no quoting.
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(nummer, tabelle));
    CSqlFelder werte;
    werte.binde(QVariant(QString(betreiber.fnummer)));
    CSqlAbfrage abfrage(sql, werte, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, gasdatabase_klasse(), CQString("istNetzbetreiberVorhanden"), tabelle);
        return false;
    }
    // One row would be enough for the answer; the loop runs to the end so that each row found is
    // logged.
    int anzahl = 0;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        ++anzahl;
    }
    return anzahl > 0;
}

CQString CGasDataBase::SchreibeNetzbetreiber(const CGasNetzBetreiberData& betreiber)
{
    if (!gasdb::ist_offen(fverbindung)) return tr("Datenbank NICHT verbunden !");
    const CQString schreibfehler(
        tr("Netzbetreibersatz mit Nummer %1 konnte nicht in die DB gespeichert werden").arg(betreiber.fnummer));
    const CDBTabelle* t = gib_tabelle(e_t_gasnetzbetreiber);
    if (!t) return schreibfehler;
    const CQString tabelle = gib_tabellenname(e_t_gasnetzbetreiber);
    const CQString idspalte = gib_spaltenname(e_t_gasnetzbetreiber, e_gnb_r_id);
    // Decides between three ways of writing. A known number updates its rows by number. For an
    // unknown one NeuerDatensatz supplies an id and sets einfuegen: true leads to an INSERT, false
    // to an UPDATE of the row with that id.
    const bool vorhanden = istNetzbetreiberVorhanden(betreiber);
    int id = -1;
    bool einfuegen = false;
    if (!vorhanden) {
        const CQString fehler = fverbindung->NeuerDatensatz(tabelle, idspalte, id, einfuegen);
        if (!fehler.isEmpty()) return fehler;
    }
    CSqlFelder felder;
    // The id has to enter the field list before the other columns, and only for an INSERT.
    if (einfuegen) CIDataBase::beginne_insert(felder, id);
    // wert refers to the strings of betreiber instead of copying them. The order of the entries is
    // also the order in which the values are added to felder.
    const struct {
        unsigned int spalte;
        const CQString& wert;
    } werte[] = {{e_gnb_s_nummer, betreiber.fnummer},
                 {e_gnb_s_name, betreiber.fname},
                 {e_gnb_s_bundesland, betreiber.fland},
                 {e_gnb_s_fax_energie, betreiber.ffax_energieaufsicht},
                 {e_gnb_s_fax_DVGW, betreiber.ffax_dvgw},
                 {e_gnb_s_status, betreiber.fstatus}};
    for (const auto& w : werte)
        fverbindung->schreibe_feld_text(einfuegen, felder, t->gib_spaltenname(w.spalte),
                                        gib_grenze(*t, *fverbindung, w.spalte, e_gnb_s_name), w.wert);
    CQString sql;
    if (einfuegen) {
        sql = CIDataBase::gib_insert_text(felder, tabelle, idspalte);
    } else if (!vorhanden) {
        sql = CIDataBase::gib_update_text(felder, tabelle, idspalte, id);
    } else {
        // The catalogue carries no row id: the rows of the operator number.
        sql = CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(tabelle, felder.spalten().mid(1), t->gib_spaltenname(e_gnb_s_nummer)));
        // Has to follow the column values, because the placeholder in the WHERE clause is the last
        // one in the statement. If several rows carry this number, all of them are updated.
        felder.binde(QVariant(QString(betreiber.fnummer)));
    }
    CSqlAbfrage abfrage(sql, felder, fverbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(schreibfehler);
        zeige_sql_fehler(abfrage, sql, felder, gasdatabase_klasse(), CQString("SchreibeNetzbetreiber"), tabelle);
        return schreibfehler;
    }
    return CQString();
}

void CGasDataBase::zeige_sql_skript(CQLogBase* log, const CQString& titel)
{
    if (!log) return;
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    // Without an open connection the script can still be produced, provided that the table
    // description can be loaded. If that fails too, two empty remark lines close the output.
    if (!(ist_gas_db_verbunden() && gasdb::ist_offen(fverbindung)) && !lese_beschreibung()) {
        log->neue_textzeile(CQString("-- REM"), 0);
        log->neue_textzeile(CQString("-- REM"), 0);
        return;
    }
    // Stays in force through erzeuge_tabellen below, so the whole script is produced on the same
    // connection.
    const CEigeneVerbindung eigene(fverbindung);
    if (!eigene.gib_fehler().isEmpty()) {
        CQCat::gib_instanz()->error(CQString(eigene.gib_fehler()));
        return;
    }
    // The pointer may be null here, since a loaded description is enough to get this far; the type
    // is then -1.
    const int typ = fverbindung ? gib_datenbanktyp(fverbindung->gib_treiber()) : -1;
    log->neue_textzeile(CQString("-- REM ") + tr("Art der Datenbank: %1 ").arg(gib_treiber_beschreibung(typ)), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
    erzeuge_tabellen(log);
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}
