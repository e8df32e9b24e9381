// The dependent rows of a water fault: supply-interruption stages, damage
// locations and documents, written anew and read back; deleting the rows of
// a fault or a network in one table.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_zeilenhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

#include <QStringList>

using namespace sektor_anweisungen;
using wasser_db::tr;

namespace {

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }

// A dependent record without a fault yields -1 here, the value that also stands for a fault
// without a row id.
int stoerungs_id(const CWasserStoerung* stoerung) { return stoerung ? stoerung->gib_db_id() : -1; }

// Falls back to the bare word when the record belongs to no fault, so that an error can still be
// logged.
CQString logtext(const CWasserStoerung* stoerung)
{
    return stoerung ? wasser_db::logtext(*stoerung) : CQString(tr("Störung"));
}

// The rows of one fault in a dependent table: every column of the kinds a
// record read takes (the id kind included), without the link column. For
// each row neue_zeile gives the record that takes the values and its id.
bool lies_unterzeilen(SSektorSatz& satz, unsigned int bezug, int stoerungs_id, const char* kontext,
                      const std::function<CSektorDatensatz&(int id)>& neue_zeile)
{
    // spalten and namen grow together, one entry per selected column. Index i in spalten is
    // therefore also column i of the result row, and the reading loop below depends on that.
    std::vector<unsigned int> spalten;
    QStringList namen;
    int idpos = -1;
    for (unsigned int spalte : satz.tabelle->gib_enumeratoren()) {
        // The link column is skipped because its value is known already: it is the fault id the
        // query asks for.
        if (spalte == bezug || !ist_lesbar(satz.tabelle, spalte, true))
            continue;
        const CQString name = gib_sektor_spaltenname(satz.tabelle, spalte);
        // A column without a usable name ends the read before any SQL is sent, since leaving it
        // out would deliver incomplete records.
        if (name.isEmpty())
            return false;
        // Remembers the result position of the first id column. The size is taken before the
        // push_back: if one column is already in the list, the size is 1, and the id will be
        // a.value(1).
        if (idpos < 0 && satz.tabelle->gib_datentyp(spalte) == typ_id)
            idpos = static_cast<int>(spalten.size());
        spalten.push_back(spalte);
        namen << name;
    }
    // Without a link column the rows could not be restricted to one fault, and without columns
    // there is nothing to select.
    const CQString link = gib_sektor_spaltenname(satz.tabelle, bezug);
    if (link.isEmpty() || namen.isEmpty())
        return false;
    CSqlFelder werte;
    werte.binde(QVariant(stoerungs_id));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), satz.name, link));
    CCDataBase* v = satz.verbindung;
    return frage_sektor(v, sql, werte, satz.klasse, kontext, satz.name, [&](CSqlAbfrage& a) {
        while (a.next()) {
            // A table with no id column among those selected gives its records the id -1.
            const int id = idpos >= 0 ? v->gib_int(a.value(idpos)) : -1;
            // The record is requested after a row has been fetched, so the caller appends as many
            // records as there are rows. The reference has to stay valid until the values of this
            // row are filled in.
            CSektorDatensatz& zeile = neue_zeile(id);
            v->protokolliere_sql_zeile(a, static_cast<int>(spalten.size()), false);
            // The id column is passed over because neue_zeile has received its value already. All
            // other columns go into the data of the record by their enumerator.
            for (size_t i = 0; i < spalten.size(); ++i)
                if (static_cast<int>(i) != idpos)
                    lies_wert(v, satz.tabelle, zeile.gib_daten(), spalten[i], a.value(static_cast<int>(i)));
        }
    });
}

}  // namespace

// ---------------------------------------------------------------------------
// Supply-interruption stages

CQString CWasserDataBase::create_in_db(CWasserVersorgungsstufen& stufe)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen der Störung"));
    // The description of the table with its checked names; if it is not ok, no statement is built.
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserversorgu);
    if (!satz.ok())
        return fehler;
    const CDBDaten& d = stufe.gib_daten();
    // The stage keeps its id: the fault's next read gives the rows' ids.
    return erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            // The link comes from the fault, not from the data of the stage. The fault must have
            // its row id before its stages are written, otherwise -1 is stored as the link.
            a.schreibe_zahl(e_wv_g_stid, stoerungs_id(stufe.gib_stoerung()));
            a.schreibe_art(EArt::zeit, d, {});
            // The two listed columns are left out of the integer pass. The link has been written
            // above and would otherwise appear twice in the statement, and the stage's own id is
            // not carried into the new row.
            a.schreibe_art(EArt::ganzzahl, d, {e_wv_r_id, e_wv_g_stid});
            a.schreibe_art(EArt::bool_, d, {});
            a.schreibe_art(EArt::gleitkomma, d, {});
            a.schreibe_art(EArt::text, d, {});
        },
        [](int) {}, fehler, logtext(stufe.gib_stoerung()));
}

// Replaces the stages of the fault with those stored in the database. The old list is dropped once
// the connection is known to exist, so after a failed read the fault has no stages, not its former
// ones.
CQString CWasserDataBase::read_from_db_vustufen(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden!"));
    stoerung.leere_vustufen();
    const CQString fehler(tr("Fehler beim Lesen der VU-Stufen aus der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserversorgu);
    // The && keeps lies_unterzeilen from running with a description that is not ok; both cases end
    // in the same error path.
    const bool ok = satz.ok() && lies_unterzeilen(satz, e_wv_g_stid, stoerung.gib_db_id(), "read_from_db_vustufen",
                                                  [&](int id) -> CSektorDatensatz& {
                                                      // The new stage is appended to the fault first and
                                                      // filled afterwards through the returned reference.
                                                      // If the read breaks off, such stages are already in
                                                      // the list, which is why it is emptied again below.
                                                      CWasserVersorgungsstufen* stufe = stoerung.haenge_vustufe_an(true);
                                                      stufe->setze_id(id);
                                                      return *stufe;
                                                  });
    if (ok)
        return CQString();
    // A list read only in part is no list.
    stoerung.leere_vustufen();
    CQCat::gib_instanz()->error(fehler);
    return fehler;
}

// ---------------------------------------------------------------------------
// Damage locations

CQString CWasserDataBase::create_in_db(CWasserSchaden& schaden)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen der VU-Stufe"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserschadensort);
    if (!satz.ok())
        return fehler;
    return erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            // As with the stages, the link is taken from the fault, which therefore needs its row
            // id first.
            a.schreibe_zahl(e_wo_g_stid, stoerungs_id(schaden.gib_stoerung()));
            // Text columns are the one kind taken from the data of the damage location.
            a.schreibe_art(EArt::text, schaden.gib_daten(), {});
        },
        [](int) {}, fehler, logtext(schaden.gib_stoerung()));
}

// Follows the same course as read_from_db_vustufen: empty the list, append a record per row, and
// empty it again if the read fails.
CQString CWasserDataBase::read_from_db_schadensorte(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden!"));
    stoerung.leere_schaeden();
    const CQString fehler(tr("Fehler beim Lesen der Schäden aus der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserschadensort);
    const bool ok = satz.ok() && lies_unterzeilen(satz, e_wo_g_stid, stoerung.gib_db_id(),
                                                  "read_from_db_schadensorte", [&](int id) -> CSektorDatensatz& {
                                                      // The id is set here because lies_unterzeilen does
                                                      // not copy the id column into the data.
                                                      CWasserSchaden* schaden = stoerung.haenge_schaden_an(true);
                                                      schaden->setze_id(id);
                                                      return *schaden;
                                                  });
    if (ok)
        return CQString();
    // Removes the locations appended before the failure, so a caller does not mistake a partial
    // list for the stored one.
    stoerung.leere_schaeden();
    CQCat::gib_instanz()->error(fehler);
    return fehler;
}

// ---------------------------------------------------------------------------
// Documents

CQString CWasserDataBase::save_documents_db(CWasserStoerung& stoerung, bool ersetzen)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // Not tested here but handed on as it is to the sector routine, whose text is returned.
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserdocuments);
    // Names and descriptions are two separate list columns of one record. They belong together by
    // position, so they must be changed in step.
    const CWasserDokument& dokumente = stoerung.gib_dokumente();
    // Document rows are identified by fault id and owner kind together. The same pair is used in
    // gib_dbevents and when deleting, and the three places must agree.
    return speichere_sektor_dokumente(satz, wasser_db::kDokumentspalten, stoerung.gib_db_id(),
                                      wasser_db::kObjekttypStoerung, dokumente.gib_liste_spalte(e_wd_l_document),
                                      dokumente.gib_liste_spalte(e_wd_l_docdesc), ersetzen,
                                      CQString(tr("Error while storing documents in database")),
                                      CQString(tr("Error while saving documents in database")),
                                      wasser_db::logtext(stoerung));
}

CQString CWasserDataBase::gib_dbevents(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Error while reading documents from database"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserdocuments);
    // The read goes into local lists, and the fault receives them after it has succeeded. A failed
    // read thus leaves the documents of the fault as they were, unlike the stages and damage
    // locations.
    QStringList namen;
    QStringList beschreibungen;
    if (!lies_sektor_dokumente(satz, wasser_db::kDokumentspalten, stoerung.gib_db_id(), wasser_db::kObjekttypStoerung,
                               namen, beschreibungen, fehler))
        return fehler;
    stoerung.gib_dokumente().setze_liste_spalte(e_wd_l_document, namen);
    stoerung.gib_dokumente().setze_liste_spalte(e_wd_l_docdesc, beschreibungen);
    return CQString();
}

// ---------------------------------------------------------------------------
// Deleting the rows of a record in one table

CQString CWasserDataBase::delete_table_db(CWasserStoerung& stoerung, unsigned int tabelle)
{
    // Deletes the fault's rows in the one table named. Removing a fault completely takes a call
    // for each of its tables.
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    // The message ends in an HTML line break, and so does the lock reason returned further down,
    // so that a caller can join the texts of several calls.
    const CQString fehler =
        CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    const int id = stoerung.gib_db_id();
    // Filled in the order of the question marks in bedingung, since the values are matched by
    // position.
    CSqlFelder felder;
    CQString bedingung;
    switch (tabelle) {
    // The fault id alone is not enough here: the table has an owner kind column, and a row with
    // the same id but another kind belongs to a different object.
    case e_t_wasserdocuments: {
        const CQString stid = gib_spaltenname(tabelle, e_wd_g_stid);
        const CQString obtyp = gib_spaltenname(tabelle, e_wd_i_obtyp);
        if (stid.isEmpty() || obtyp.isEmpty())
            return fehler;
        bedingung = CQString(QStringLiteral("WHERE ((%1=?) AND (%2=?))").arg(stid, obtyp));
        felder.binde(QVariant(id));
        felder.binde(QVariant(wasser_db::kObjekttypStoerung));
        break;
    }
    // Both tables hold the fault id in a link column and differ just in its enumerator, so they
    // share this branch.
    case e_t_wasserschadensort:
    case e_t_wasserversorgu: {
        const CQString stid = gib_spaltenname(tabelle, tabelle == e_t_wasserschadensort ? static_cast<unsigned int>(e_wo_g_stid)
                                                                                    : static_cast<unsigned int>(e_wv_g_stid));
        if (stid.isEmpty())
            return fehler;
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(stid));
        felder.binde(QVariant(id));
        break;
    }
    // The fault's own row is found by its id column and is the one case here that is subject to a
    // lock.
    case e_t_wasserstoerungen: {
        const CQString idname = gib_spaltenname(tabelle, e_ws_r_id);
        if (idname.isEmpty())
            return fehler;
        // Not a row someone else holds locked.
        QString sperre;
        CSqlFelder sperrwerte;
        // Refuses at once if the row is locked, with the reason as the answer. It also fills
        // sperre and sperrwerte, which carry the condition into the DELETE itself, so that a lock
        // set between this check and the statement still counts.
        const CQString grund = wasser_db::pruefe_sperre(*this, tabelle, id, true, sperre, sperrwerte);
        if (!grund.isEmpty())
            return grund + "<BR>";
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(idname)) + sperre;
        // The id has to be bound before the lock values because its question mark stands before
        // the lock condition appended above.
        felder.binde(QVariant(id));
        felder.binde_alle(sperrwerte);
        break;
    }
    default:
        // A fault owns rows in no other table.
        return fehler;
    }
    // Tested before the statement is put together, as a DELETE without a table name could not run.
    if (name.isEmpty())
        return fehler;
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(name)) + bedingung;
    // The log gets the label of the fault in addition, because the SQL report alone would not name
    // it in readable form.
    if (!fuehre_aus(fVerbindung, sql, felder, wasserdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(wasser_db::logtext(stoerung));
        return fehler;
    }
    return CQString();
}

// Counterpart for a network: the switch picks the column that holds the network id, and a table
// not listed there is refused before any SQL is built.
CQString CWasserDataBase::delete_table_db(CWasserNetz& netz, unsigned int tabelle)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    const CQString fehler =
        CQString(tr("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    // The network's rows: its own row and those of its statistics and option
    // tables, each by its own link column.
    unsigned int spalte = 99999999;
    switch (tabelle) {
    // In its own table the network is found by the row id; the other cases use the column that
    // refers to the network.
    case e_t_wassernetze: spalte = e_wn_r_id; break;
    case e_t_wassernetzedvgw: spalte = e_wn1_g_netzid; break;
    case e_t_wassernetzeopt1: spalte = e_wn2_g_netzid; break;
    case e_t_wassernetzeopt2: spalte = e_wn3_g_netzid; break;
    case e_t_wassernetzedvgw_13: spalte = e_wn13_g_netzid; break;
    case e_t_wassernetzedvgw_13fz: spalte = e_wn13fz_g_netzid; break;
    default: return fehler;
    }
    const CQString link = gib_spaltenname(tabelle, spalte);
    // An empty link name must stop the call here, because the WHERE clause is built from it.
    if (name.isEmpty() || link.isEmpty())
        return fehler;
    CSqlFelder felder;
    felder.binde(QVariant(netz.gib_id()));
    CQString bedingung = CQString(QStringLiteral("WHERE %1=?").arg(link));
    // The lock belongs to the network's own row, so the dependent tables are deleted from without
    // asking for it.
    if (tabelle == e_t_wassernetze) {
        // Not a row someone else holds locked.
        QString sperre;
        CSqlFelder sperrwerte;
        const CQString grund = wasser_db::pruefe_sperre(*this, tabelle, netz.gib_id(), true, sperre, sperrwerte);
        if (!grund.isEmpty())
            return grund + "<BR>";
        bedingung += sperre;
        // Appended after the network id, in step with the condition added to the end of the WHERE
        // clause.
        felder.binde_alle(sperrwerte);
    }
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(name)) + bedingung;
    if (!fuehre_aus(fVerbindung, sql, felder, wasserdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(CQString(tr("Netz")) + " " +
                                    gib_netzschluessel_text(netz.gib_schluessel(), CQString(), 3, false));
        return fehler;
    }
    return CQString();
}
