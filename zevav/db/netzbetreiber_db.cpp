/*
 * Loads the network operators from their database table into the maps of CNetzBetreiberData and
 * writes single operator records back. Names, types and sizes of the columns come from the data
 * description, so without its operator table no statement is built. The import is meant to run
 * once: a flag is set after empty and failed attempts too, and while it is set further calls
 * return at once. Saving checks connection, description and write right, then looks up the
 * operator number inside a transaction to choose between a new row and an update. A save does not
 * touch the maps in memory.
 */
#include "zevav/db/netzbetreiber_db.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/datenbank_verfuegbar.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

// Column types the import reads; columns of other types are left out of its SELECT.
constexpr unsigned kTypId = 17, kTypText = 18, kTypStatistikzeit = 21;

// The operator table of the description; null without object or table.
const CDBTabelle* gib_betreibertabelle()
{
    // Each step passes a null on, so a table that is not null also proves that the database object
    // exists. Callers rely on this before they ask for the connection.
    CIDataBase* datenbank = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = datenbank ? datenbank->gib_datenstruktur() : nullptr;
    return struktur ? struktur->gib_tabelle(e_t_netzbetreiber) : nullptr;
}

CQString tabellenname() { return CIDataBase::gib_tabellenname(e_t_netzbetreiber); }

// The longest text a column takes: its declared size, else the default
// size of its type.
int gib_grenze(const CDBTabelle& t, CCDataBase& v, unsigned spalte)
{
    // A declared size of 50 gives 50; a size of 0, also the fallback passed here, gives the
    // default length for the column's type.
    const int groesse = t.gib_groesse(spalte, 0);
    return groesse > 0 ? groesse : v.gib_standardlaenge(t.gib_datentyp(spalte));
}

// Operator master data are written with the network write right (in the
// server the session's).
bool darf_schreiben()
{
    // In the server the session needs both access to module 0 and the network write flag of its
    // right level; elsewhere the logged-in user's flag decides alone.
    if (ist_server_modus(CSessionVars::gib_instanz())) {
        const SSitzungsrechte wer = gib_sitzungsrechte();
        return darf_modul(wer, 0) && rechte_flags(wer.recht_stufe).wnetz;
    }
    return CUserMan::gib_b_wnetz();
}

}  // namespace

namespace CImport {

bool ist_netzbetreibertabelle_leer()
{
    // True also stands for a missing database object, description table or connection, so the
    // import treats a table it cannot reach like an empty one.
    CIDataBase* datenbank = gib_zevav_datenbank();
    if (!datenbank || !gib_betreibertabelle())
        return true;
    const CEigeneThreadVerbindung eigene(datenbank);
    CCDataBase* v = eigene.ist_fehlgeschlagen() ? nullptr : CIDataBase::gib_datenbank();
    if (!v)
        return true;
    // A count below 0 is taken as empty too.
    return v->gib_anzahl_records(tabellenname(), true, CQString()) <= 0;
}

bool ImpDBNetzbetreiber(CQLogBase* log)
{
    const CDBTabelle* t = gib_betreibertabelle();
    // The flag is set even when there is nothing to read, so the check is not repeated on each
    // call. False means that nothing was loaded by this call, not that an error occurred.
    if (ist_netzbetreiber_db_gelesen() || !t || ist_netzbetreibertabelle_leer()) {
        setze_netzbetreiber_db_gelesen(true);
        return false;
    }
    const CQString tabelle = tabellenname();
    if (log) {
        log->schreibe_zeile(CQString(tr("Netzbetreiber einlesen  ...")), 0);
        log->setze_fortschritt(0u);
        log->setze_gesamtschritte(1000u);
    }
    CQCat::gib_instanz()->info(CQString(tr("Netzbetreiber einlesen aus Datenbanktabelle %1").arg(tabelle)));
    CQCat::gib_instanz()->info(CQString(tr("Hinweis:Inhalt von vdn_netzbetreiber.inf wird nicht verwendet.")));

    // Positions of the six fields in the select list; -1 when not selected.
    int position[nb_s_status - nb_s_nummer + 1];
    // A field whose column is skipped below keeps -1 and is later read as an empty text.
    for (int& p : position)
        p = -1;
    QStringList spalten;
    for (unsigned id : t->gib_enumeratoren()) {
        const unsigned typ = t->gib_datentyp(id);
        if (typ != kTypId && typ != kTypText && typ != kTypStatistikzeit)
            continue;
        // The position is taken before the name is appended, so it equals the column's index in
        // the result: for the third accepted column the list holds two names and the position is
        // 2.
        if (id >= nb_s_nummer && id <= nb_s_status)
            position[id - nb_s_nummer] = spalten.size();
        spalten << t->gib_spaltenname(id);
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2;").arg(spalten.join(QLatin1Char(',')), tabelle));
    CCDataBase* v = CIDataBase::gib_datenbank();
    CSqlAbfrage abfrage(sql, v);
    // The maps are cleared only after this check, so a failed statement leaves their earlier
    // content in place.
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("ImpDBNetzbetreiber"), tabelle);
        if (log)
            log->setze_fehler();
        setze_netzbetreiber_db_gelesen(true);
        return false;
    }
    CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    CNetzBetreiberTabelle& betreiber = CNetzBetreiberData::betreiber();
    namen.clear();
    betreiber.clear();
    // The column id must lie between nb_s_nummer and nb_s_status, because it is turned into an
    // index of the position array without a check.
    const auto feld = [&](unsigned spalte) {
        const int p = position[spalte - nb_s_nummer];
        return p < 0 ? CQString() : CIDataBase::gib_sql_string(abfrage.value(p));
    };
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, spalten.size(), false);
        const CQString nummer = feld(nb_s_nummer);
        const CQString name = feld(nb_s_name);
        // The operator number is the key of both maps, so a later row with the same number
        // replaces the earlier one.
        namen[nummer] = name;
        betreiber[nummer] = std::make_shared<CNetzBetreiberData>(
            nummer, name, CQString(), CQString(), CQString(), feld(nb_s_bundesland), CQString(),
            feld(nb_s_status), feld(nb_s_bnanummer), feld(nb_s_bnanetznr));
        // Cancelling is checked after the row is stored. The rows read so far stay, the closing
        // step still runs and the result is true.
        if (log && log->ist_abgebrochen())
            break;
    }
    CNetzBetreiberData::schliesse_einlesen_ab();
    setze_netzbetreiber_db_gelesen(true);
    return true;
}

bool istNetzbetreiberVorhanden(const CNetzBetreiberData& betreiber)
{
    const CDBTabelle* t = gib_betreibertabelle();
    CCDataBase* v = t ? CIDataBase::gib_datenbank() : nullptr;
    if (!v)
        return false;
    const CQString tabelle = tabellenname();
    CSqlFelder werte;
    werte.binde(QVariant(QString(betreiber.fnummer)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?;")
                           .arg(t->gib_spaltenname(nb_s_name), tabelle, t->gib_spaltenname(nb_s_nummer)));
    CSqlAbfrage abfrage(sql, werte, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString("istNetzbetreiberVorhanden"),
                                     tabelle);
        return false;
    }
    // A negative size means that the number of rows is unknown; they are then counted by reading
    // them.
    if (hat_abfragegroesse() && abfrage.size() >= 0)
        return abfrage.size() >= 1;
    int anzahl = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        ++anzahl;
    }
    return anzahl >= 1;
}

CQString SchreibeNetzbetreiber(const CNetzBetreiberData& betreiber)
{
    CIDataBase* datenbank = gib_zevav_datenbank();
    CCDataBase* v = datenbank ? CIDataBase::gib_datenbank() : nullptr;
    if (!v)
        return gib_text_nicht_verbunden();
    const CQString schreibfehler(
        tr("Netzbetreibersatz mit Nummer %1 konnte nicht in die DB gespeichert werden").arg(betreiber.fnummer));
    const CDBTabelle* t = gib_betreibertabelle();
    if (!t)
        return schreibfehler;
    if (!darf_schreiben())
        return CQString(tr("Keine Berechtigung zum Ändern der Netzbetreiberdaten"));
    const CQString tabelle = tabellenname();
    const CQString idspalte = t->gib_spaltenname(nb_r_id);

    // The transaction starts before the lookup, so that the lookup, the new id and the write
    // belong together.
    CTransaktion transaktion(v);
    const bool vorhanden = istNetzbetreiberVorhanden(betreiber);
    int id = -1;
    bool einfuegen = false;
    // For an unknown number NeuerDatensatz supplies the id and decides through einfuegen whether
    // the row must still be inserted or is filled by an update on that id.
    if (!vorhanden) {
        const CQString fehler = v->NeuerDatensatz(tabelle, idspalte, id, einfuegen);
        if (!fehler.isEmpty())
            return fehler;
    }
    CSqlFelder felder;
    // An insert has to carry the row id, so it is put in before the operator fields.
    if (einfuegen)
        CIDataBase::beginne_insert(felder, id);
    // The entries hold references into betreiber, not copies, which is enough because the list is
    // used up within this call.
    const struct {
        unsigned spalte;
        const CQString& wert;
    } werte[] = {{nb_s_nummer, betreiber.fnummer},       {nb_s_name, betreiber.fname},
                 {nb_s_bundesland, betreiber.fbundesland}, {nb_s_bnanummer, betreiber.fbna_evunr},
                 {nb_s_bnanetznr, betreiber.fbna_netznr},  {nb_s_status, betreiber.fstatus}};
    for (const auto& w : werte)
        CIDataBase::schreibe_feld_text(einfuegen, felder, t->gib_spaltenname(w.spalte), gib_grenze(*t, *v, w.spalte),
                                       w.wert);
    CQString sql;
    // Three cases: insert with the new id, update by the new id, or update by operator number. The
    // last one drops the first character of the collected column list, the separator that may not
    // follow SET.
    if (einfuegen) {
        sql = CIDataBase::gib_insert_text(felder, tabelle, idspalte);
    } else if (!vorhanden) {
        sql = CIDataBase::gib_update_text(felder, tabelle, idspalte, id);
    } else {
        // The record carries no row id: the rows of its operator number.
        sql = CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                           .arg(tabelle, felder.spalten().mid(1), t->gib_spaltenname(nb_s_nummer)));
        // Bound after the field values, because the placeholder in the WHERE part comes last.
        felder.binde(QVariant(QString(betreiber.fnummer)));
    }
    CSqlAbfrage abfrage(sql, felder, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString("SchreibeNetzbetreiber"),
                                     tabelle);
        transaktion.verwirf();
        return schreibfehler;
    }
    // The data count as saved only after the commit, so a failed commit returns the same error
    // text as a failed statement.
    if (!transaktion.bestaetige())
        return schreibfehler;
    return CQString();
}

}  // namespace CImport
