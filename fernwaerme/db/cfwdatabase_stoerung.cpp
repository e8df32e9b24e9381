// District-heating faults: create, save, read, lock and delete one fault
// row, rewrite its network reference; its document rows; deleting the rows
// of a fault or a network.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_db_intern.h"

#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/sektor_dbhilfen.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace sektor_anweisungen;

namespace {

// Moves a fault between its record object and the database, and answers with an empty text on
// success or the error text to show; a refused lock is also told through two flags. The id that
// create_in_db puts into the record is what the later calls use to find the row. Saving stores the
// documents from inside the row's own save, reading fetches comment and documents after the row,
// and deleting removes documents and row in one transaction. Writing to or deleting an existing
// row depends on the edit lock, so the usual order is read, lock, then save or delete.
QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

CQString nicht_verbunden() { return CQString(tr_fw("Datenbank ist nicht verbunden !")); }

// A fault without a network gives -1. Creating and saving both write this value, so saving a fault
// whose network has been taken away replaces the stored reference with -1.
int netzid_von(const CFWStoerung& stoerung) { return stoerung.gib_netz() ? stoerung.gib_netz()->gib_id() : -1; }

CQString logtext(const CFWStoerung& stoerung) { return CQString(tr_fw("Störung")) + " " + stoerung.gib_bezeichnung(); }

CQString schluesseltext(const CFWStoerung& stoerung)
{
    return gib_netz_schluesseltext(stoerung.gib_schluessel(), CQString(), 3);
}

// The item is a temporary that is not kept; the call exists for what constructing it does. Action
// codes passed in from here are 0 for created, 2 or the record's own action for saved, 8 for a
// failed save, 10 for deleted and 12 for a failed deletion.
void protokolliere(int aktion, const CFWStoerung& stoerung, const CQString& meldung)
{
    CProtokollItem(aktion, stoerung.gib_nummer(), schluesseltext(stoerung), meldung);
}

}  // namespace

// ---------------------------------------------------------------------------
// Faults

CQString CFWDataBase::create_in_db(CFWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Erzeugen der Störung"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWstoerungen);
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock.
    stoerung.setze_aktuellanwender(gib_anwender());
    // The user has to be set before this call, because the first callback reads it back from the
    // record while filling the statement. The second callback puts the new row's id into the
    // record; until then the record has no row that save, lock or delete could address.
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_fs_b_lock, true);
            a.schreibe_zahl(e_fs_g_netzid, netzid_von(stoerung));
            a.schreibe_text(e_fs_s_aktuellanwender, stoerung.gib_aktuellanwender());
            a.schreibe_text(e_fs_s_ersteller, stoerung.gib_ersteller());
            a.schreibe_text(e_fs_s_nummer, stoerung.gib_nummer());
            a.schreibe_zeit(e_fs_v_aktuelldatum, stoerung.gib_aktuelldatum());
            a.schreibe_zeit(e_fs_v_erstelldatum, stoerung.gib_erstelldatum());
        },
        [&](int id) { stoerung.setze_id(id); }, fehler, logtext(stoerung));
    // Only a successful creation is logged here. A failed one is reported through the returned
    // text alone, unlike saving and deleting, which log their failures as well.
    if (ergebnis.isEmpty())
        protokolliere(0, stoerung, stoerung.gib_pruefstatus_text());
    return ergebnis;
}

// Saves an existing row. The settings in "was" describe the general part, and the two callbacks
// add what is special to faults: the network reference and the document rows. The outcome is
// logged either way.
CQString CFWDataBase::save_in_db(CFWStoerung& stoerung, bool freigeben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Speichern der Fernwärmestörung in der Datenbank"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWstoerungen);
    if (!satz.ok())
        return fehler;
    SSektorSpeicherung was;
    was.id = stoerung.gib_id();
    was.freigeben = freigeben;
    was.anwender = stoerung.gib_aktuellanwender();
    was.zeit = stoerung.gib_aktuelldatum();
    // The network id is kept out of the general column copy because the callback below writes it
    // from the attached network object. Without the exception the column would have two sources.
    was.ausser_ganzzahl = {e_fs_g_netzid};
    // Number and creator are given once, by create_in_db. Keeping them out here means that a
    // changed value in the record does not reach the row through a save.
    was.ausser_text = {e_fs_s_nummer, e_fs_s_ersteller};
    // The comment travels separately as a long text with its own column, just as reading fetches
    // it with a call of its own.
    was.langtext_spalte = e_fs_x_kommentar;
    was.langtext = stoerung.gib_kommentartext();
    was.fehler = fehler;
    was.logtext = logtext(stoerung);
    // Row, comment and documents together, or nothing; only under this
    // user's lock.
    const CQString ergebnis = speichere_sektor_zeile(
        satz, fDatenstruktur, fw_db::gib_sperre(e_t_FWstoerungen), stoerung.gib_daten(), was, gib_anwender(),
        [&](CAnweisung& a) { a.schreibe_zahl(e_fs_g_netzid, netzid_von(stoerung)); },
        [&] { return save_documents_db(stoerung, true); });
    if (ergebnis.isEmpty()) {
        // A record with no action of its own is logged as 2. If the record carries 5, for
        // instance, 5 is logged instead.
        const int art = stoerung.gib_protokollaktion() == static_cast<int>(FW_NICHT_GESETZT)
                            ? 2
                            : stoerung.gib_protokollaktion();
        protokolliere(art, stoerung, stoerung.gib_pruefstatus_text());
    } else {
        // After a failed save the entry carries the error text in place of the check status.
        protokolliere(8, stoerung, ergebnis);
    }
    return ergebnis;
}

// Fills the record from the row with the record's id. A failed or empty row read returns early,
// before the record is marked as loaded. A failure with the comment or the documents does not stop
// the read: the record is still marked as loaded and the text names what is missing, so callers
// need to look at the text and not only at the loaded flag.
CQString CFWDataBase::gib_dbstoerungen(CFWStoerung& stoerung)
{
    if (!ist_verbunden())
        return CQString(tr_fw("Datenbank ist nicht verbunden!"));
    const CQString fehler(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWstoerungen);
    if (!satz.ok())
        return fehler;
    const std::set<unsigned int> ausser{e_fs_r_id,           e_fs_g_netzid,       e_fs_b_lock,
                                        e_fs_s_ersteller,    e_fs_v_erstelldatum, e_fs_v_aktuelldatum,
                                        e_fs_i_pstatus,      e_fs_s_nummer,       e_fs_i_jahr};
    // Tells two cases apart: lies_zeile returning false means the read failed, while true with
    // this flag still false means that no row has this id.
    bool zeile = false;
    // A failed read leaves the record as it was: not read, not marked loaded.
    if (!lies_zeile(satz, stoerung.gib_daten(), stoerung.gib_id(), e_fs_b_lock, e_fs_v_aktuelldatum, ausser, false,
                    zeile, "gib_dbstoerungen")) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    if (!zeile)
        return CQString(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank: Keine Daten"));
    // The lock state is remembered here and put back near the end, so the record finishes with the
    // state the row had, whatever the setters, the check and the write protection do in between.
    const bool gesperrt = stoerung.gib_bool(e_fs_b_lock);
    stoerung.setze_meldezeit(stoerung.gib_zeit(e_fs_v_meld_zeit));

    CQString ergebnis;
    // Starts from the record's present comment, and the setter runs only after a successful read,
    // so a failure leaves the old comment in place.
    CQString kommentar = stoerung.gib_kommentartext();
    if (lies_langtext(satz, e_fs_x_kommentar, stoerung.gib_id(), kommentar, "gib_dbstoerungen")) {
        stoerung.setze_kommentartext(kommentar);
    } else {
        ergebnis = CQString(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    // Appended, not assigned, so that an error from the comment is kept beside one from the
    // documents. The text stays empty only if both were read.
    ergebnis += read_documents_db(stoerung);

    // The completed state must be set before the test below, which asks the record for it. Only
    // open faults are checked again, and the check's message is dropped: a finding is no read
    // error and does not appear in the returned text.
    stoerung.setze_abgeschlossen(stoerung.gib_bool(e_fs_b_abgeschlossen));
    if (!stoerung.ist_abgeschlossen()) {
        CQString meldung;
        stoerung.pruefe(meldung);
    }
    stoerung.setze_schreibschutz(true);
    stoerung.setze_bool(e_fs_b_lock, gesperrt);
    stoerung.setze_geladen(true);
    return ergebnis;
}

// Takes the edit lock for the current user. Both flags are cleared first, so they hold a defined
// value even when the call ends at the missing connection.
CQString CFWDataBase::lock_in_db(CFWStoerung& stoerung, bool& gesperrt, bool& geaendert)
{
    gesperrt = false;
    geaendert = false;
    if (!ist_verbunden())
        return CQString(tr_fw("Datenbank nicht verbunden !"));
    // The record's change time goes in as the state the caller last read, which is how a row
    // changed since then can be noticed. Once the lock is taken, the callback gives the record the
    // new time and user. A following save_in_db passes both on, so they have to match what the
    // lock wrote.
    return fw_db::sperre(*this, e_t_FWstoerungen, stoerung.gib_id(), stoerung.gib_aktuelldatum(), gesperrt,
                         geaendert, CQString(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank")),
                         CQString(tr_fw("Fehler beim Setzen des Lockeintrages der Fernwärmestörung in der Datenbank")),
                         [&](const CQString& anwender, const CZeitVDN& jetzt) {
                             stoerung.setze_aktuelldatum(jetzt);
                             stoerung.setze_aktuellanwender(anwender);
                         });
}

// Rewrites only the network column of the row. The network object attached to the record is not
// touched, so a later save_in_db would write that object's id again unless the caller changes the
// network too. No protocol entry is made.
CQString CFWDataBase::save_in_db_netzid(CFWStoerung& stoerung, unsigned int netzid)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Speichern der Fernwärmestörung in der Datenbank"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWstoerungen);
    if (!satz.ok())
        return fehler;
    // Both are filled by the lock check and then become part of the UPDATE. This way the lock also
    // counts at the moment of writing, not only at the moment of the check.
    QString bedingung;
    CSqlFelder sperrwerte;
    const CQString gesperrt =
        fw_db::pruefe_sperre(*this, e_t_FWstoerungen, stoerung.gib_id(), false, bedingung, sperrwerte);
    if (!gesperrt.isEmpty())
        return gesperrt;
    CAnweisung a(fVerbindung, satz.tabelle, satz.name);
    a.beginne_update();
    a.schreibe_zahl(e_fs_g_netzid, static_cast<int>(netzid));
    CQString sql = a.schliesse(satz.idname, stoerung.gib_id(), false);
    sql += bedingung;
    // Placeholders are matched by position. The condition is appended to the end of the statement,
    // so its values must also be bound last, after the network id and the row id.
    a.gib_felder().binde_alle(sperrwerte);
    if (!fuehre_aus(fVerbindung, sql, a.gib_felder(), fwdatabase_klasse(), CQString("save_in_db_netzid"),
                    satz.name)) {
        CQCat::gib_instanz()->error(logtext(stoerung));
        return fehler;
    }
    return CQString();
}

CQString CFWDataBase::delete_in_db(CFWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // Documents and row go together: a row someone else holds locked keeps
    // its documents too.
    CTransaktion transaktion(fVerbindung);
    // Both deletions run even if the first one fails, and their texts are joined, so the user sees
    // both reasons. Any text at all prevents the commit.
    CQString text = delete_table_db(stoerung, e_t_FWdocuments);
    text += delete_table_db(stoerung, e_t_FWstoerungen);
    if (text.isEmpty() && !transaktion.bestaetige())
        text = CQString(tr_fw("Fehler beim Löschen der Störung"));
    // Also reached when the commit itself failed, since that has just set the text.
    if (!text.isEmpty())
        transaktion.verwirf();
    // Logged after the commit or rollback, so the entry tells the final outcome and not that of a
    // single step.
    if (text.isEmpty())
        protokolliere(10, stoerung, stoerung.gib_pruefstatus_text());
    else
        protokolliere(12, stoerung, text);
    return text;
}

// ---------------------------------------------------------------------------
// Documents

CQString CFWDataBase::save_documents_db(CFWStoerung& stoerung, bool zuerst_loeschen)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWdocuments);
    // A record may have no document data; empty lists are then handed over. Names and descriptions
    // are two parallel lists and belong together by position.
    const CFWDokument* dokumente = stoerung.gib_dokumentdaten();
    return speichere_sektor_dokumente(
        satz, fw_db::kDokumentspalten, stoerung.gib_id(), fw_db::kObjekttypStoerung,
        dokumente ? dokumente->gib_stringliste(e_fd_l_document) : QStringList(),
        dokumente ? dokumente->gib_stringliste(e_fd_l_docdesc) : QStringList(), zuerst_loeschen,
        CQString(tr_fw("Error while storing documents in database")),
        CQString(tr_fw("Error while saving documents in database")), logtext(stoerung));
}

CQString CFWDataBase::read_documents_db(CFWStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Error while reading documents from database"));
    CFWDokument* dokumente = stoerung.gib_dokumentdaten();
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWdocuments);
    QStringList namen;
    QStringList beschreibungen;
    // The pointer is tested first, so nothing is read when there is no place to put the result. A
    // record without document data is therefore an error here, although saving accepts it.
    if (!dokumente || !lies_sektor_dokumente(satz, fw_db::kDokumentspalten, stoerung.gib_id(),
                                             fw_db::kObjekttypStoerung, namen, beschreibungen, fehler))
        return fehler;
    // The lists are read into local variables and handed over only now, so a failed read leaves
    // the record's documents as they were.
    dokumente->setze_stringliste(e_fd_l_document, namen);
    dokumente->setze_stringliste(e_fd_l_docdesc, beschreibungen);
    return CQString();
}

// ---------------------------------------------------------------------------
// Deletion

CQString CFWDataBase::delete_table_db(CFWStoerung& stoerung, unsigned int tabelle)
{
    // Deletes the fault's rows from one table, either the documents or the faults; other tables
    // are refused. It opens no transaction itself, so deleting both together needs the bracket in
    // delete_in_db.
    if (!ist_verbunden())
        return CQString(tr_fw("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    // The HTML line break at the end keeps messages apart when delete_in_db joins them.
    const CQString fehler =
        CQString(tr_fw("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    CSqlFelder felder;
    CQString bedingung;
    if (tabelle == e_t_FWdocuments) {
        // The owner's id is in the documents' own link column.
        const CQString stid = gib_spaltenname(e_t_FWdocuments, e_fd_g_stid);
        const CQString obtyp = gib_spaltenname(e_t_FWdocuments, e_fd_i_obtyp);
        if (stid.isEmpty() || obtyp.isEmpty())
            return fehler;
        // The id alone is not enough, because the table also records the kind of owner. For fault
        // 7 the condition takes rows with owner 7 and kind 2; a row with owner 7 of another kind
        // stays.
        bedingung = CQString(QStringLiteral("WHERE ((%1=?) AND (%2=?))").arg(stid, obtyp));
        felder.binde(QVariant(stoerung.gib_id()));
        felder.binde(QVariant(fw_db::kObjekttypStoerung));
    } else if (tabelle == e_t_FWstoerungen) {
        const CQString id = gib_spaltenname(e_t_FWstoerungen, e_fs_r_id);
        if (id.isEmpty())
            return fehler;
        // Not a row someone else holds locked.
        QString sperre;
        const CQString grund = fw_db::pruefe_sperre(*this, e_t_FWstoerungen, stoerung.gib_id(), true, sperre, felder);
        if (!grund.isEmpty())
            return grund + "<BR>";
        // The lock check has already put its values into felder, but the id's placeholder comes
        // first in the statement. The list is therefore rebuilt: for fault 7 it holds 7, followed
        // by the lock values in their order.
        CSqlFelder mit_id;
        mit_id.binde(QVariant(stoerung.gib_id()));
        mit_id.binde_alle(felder);
        felder = mit_id;
        bedingung = CQString(QStringLiteral("WHERE %1=?").arg(id)) + sperre;
    } else {
        // A fault's id names no row of another table.
        return fehler;
    }
    if (name.isEmpty())
        return fehler;
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 ").arg(name)) + bedingung;
    if (!fuehre_aus(fVerbindung, sql, felder, fwdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(logtext(stoerung));
        return fehler;
    }
    return CQString();
}

// Deletes the network's own row only. Faults that refer to the network and their documents are not
// touched, so a caller who wants them gone must delete them separately.
CQString CFWDataBase::delete_table_db(CFWNetz& netz, unsigned int tabelle)
{
    if (!ist_verbunden())
        return CQString(tr_fw("Datenbank nicht verbunden !"));
    const CQString name = gib_tabellenname(tabelle);
    const CQString fehler =
        CQString(tr_fw("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'").arg(name)) + "<BR>";
    const CQString id = gib_spaltenname(e_t_FWnetze, e_fn_r_id);
    // A network's id names no row of another table.
    if (tabelle != e_t_FWnetze || name.isEmpty() || id.isEmpty())
        return fehler;
    // Not a row someone else holds locked.
    QString sperre;
    CSqlFelder sperrwerte;
    const CQString grund = fw_db::pruefe_sperre(*this, e_t_FWnetze, netz.gib_id(), true, sperre, sperrwerte);
    if (!grund.isEmpty())
        return grund + "<BR>";
    // The lock values were collected in a list of their own, so the id can simply be bound first,
    // matching the order of the placeholders.
    CSqlFelder felder;
    felder.binde(QVariant(netz.gib_id()));
    felder.binde_alle(sperrwerte);
    const CQString sql = CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name, id)) + sperre;
    if (!fuehre_aus(fVerbindung, sql, felder, fwdatabase_klasse(), CQString("delete_table_db"), name)) {
        CQCat::gib_instanz()->error(CQString(tr_fw("Netz")) + " " +
                                    gib_netz_schluesseltext(netz.gib_schluessel(), CQString(), 3));
        return fehler;
    }
    return CQString();
}
