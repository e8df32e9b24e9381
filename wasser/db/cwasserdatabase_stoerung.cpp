// Water faults: create, save with all dependent rows in one transaction,
// read one fault completely, move it to another network, delete it with all
// its rows.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_zeilenhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "zevav/db/transaktion.h"

using namespace sektor_anweisungen;
using wasser_db::tr;

namespace {

// Customer version whose faults carry a branch.
constexpr int kKundenversionSparte = 40;

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }

// The -1 marks a fault without a network; ListLocksStoerung relies on it being negative.
int netzid_von(const CWasserStoerung& stoerung) { return stoerung.gib_netz() ? stoerung.gib_netz()->gib_id() : -1; }

// Common form of the fault's protocol entries. The kinds used below are 0 for created, 2 or the
// fault's own kind for saved, 8 for a failed save, 10 for deleted and 12 for a failed deletion.
void protokolliere(int art, const CWasserStoerung& stoerung, const CQString& meldung)
{
    CProtokollItem(art, stoerung.gib_nummer(), stoerung.gib_protokollschluessel(), meldung);
}

}  // namespace

namespace wasser_db {

CQString logtext(const CWasserStoerung& stoerung)
{
    return CQString(tr("Störung")) + " " + stoerung.gib_schluesseltext();
}

}  // namespace wasser_db

// Inserts only lock, network id, users, number and dates; the remaining columns and the dependent
// rows follow with save_in_db. Without a linked network the caller must have put the network's id
// into the fault's id beforehand.
CQString CWasserDataBase::create_in_db(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen der Störung"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserstoerungen);
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock: the checked login.
    stoerung.setze_aktuellanwender(gib_anwender());
    // The network's id where the fault has one; else what the caller put
    // into the id (the new-fault command: the chosen network's id).
    const int netzid = stoerung.gib_netz() ? stoerung.gib_netz()->gib_id() : stoerung.gib_db_id();
    // netzid is fetched before this call because the last function gives the fault the id of its
    // new row. With no linked network and an id of 17, the row is stored under network 17, and the
    // fault then receives the new row's id.
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_ws_b_lock, true);
            a.schreibe_zahl(e_ws_g_netzid, netzid);
            a.schreibe_text(e_ws_s_aktuellanwender, stoerung.gib_aktuellanwender());
            a.schreibe_text(e_ws_s_ersteller, stoerung.gib_ersteller());
            a.schreibe_text(e_ws_s_nummer, stoerung.gib_nummer());
            a.schreibe_zeit(e_ws_v_aktuelldatum, stoerung.gib_aktuelldatum());
            a.schreibe_zeit(e_ws_v_erstelldatum, stoerung.gib_erstelldatum());
        },
        [&](int id) { stoerung.setze_id(id); }, fehler, wasser_db::logtext(stoerung));
    if (ergebnis.isEmpty())
        protokolliere(0, stoerung, stoerung.gib_statustext());
    return ergebnis;
}

// Gathers the row's values in was and the rewriting of the dependent rows in abhaengige, and
// passes both to speichere_sektor_zeile. The dependent rows are written from the lists in memory,
// so the fault must have been read completely before, or stored rows are lost.
CQString CWasserDataBase::save_in_db(CWasserStoerung& stoerung, bool freigeben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern der Wasserstörung in der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserstoerungen);
    if (!satz.ok())
        return fehler;
    SSektorSpeicherung was;
    was.id = stoerung.gib_db_id();
    was.freigeben = freigeben;
    was.anwender = stoerung.gib_aktuellanwender();
    was.zeit = stoerung.gib_aktuelldatum();
    // Left out of the general writing because the network id is taken from the linked network
    // through netzid_von and written by the extra function below.
    was.ausser_ganzzahl = {e_ws_g_netzid};
    // Number and creator are written by create_in_db and stay unchanged afterwards.
    was.ausser_text = {e_ws_s_nummer, e_ws_s_ersteller};
    was.langtext_spalte = e_ws_x_kommentar;
    was.langtext = stoerung.gib_textblock();
    was.fehler = fehler;
    was.logtext = CQString(tr("Schaden")) + " " + stoerung.gib_schluesseltext();
    // The dependent rows are replaced as a whole: documents, damages, stages.
    const auto abhaengige = [&]() {
        // Errors are joined and tested after each stage. The damages are therefore deleted even if
        // the documents failed, but nothing new is written once text holds an error.
        CQString text = save_documents_db(stoerung, true);
        text += delete_table_db(stoerung, e_t_wasserschadensort);
        if (!text.isEmpty())
            return text;
        // Empty entries in the list are skipped. Every other damage is tried, so the text may
        // contain several errors.
        for (CWasserSchaden* schaden : stoerung.gib_schaeden())
            if (schaden)
                text += create_in_db(*schaden);
        if (!text.isEmpty())
            return text;
        // Same order as for the damages: the old stages have to be gone before the current ones
        // are written, or they would be stored twice.
        text += delete_table_db(stoerung, e_t_wasserversorgu);
        if (!text.isEmpty())
            return text;
        for (CWasserVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen())
            if (stufe)
                text += create_in_db(*stufe);
        return text;
    };
    // Row, comment and dependent rows together or not at all; only under
    // this user's lock.
    const CQString ergebnis = speichere_sektor_zeile(
        satz, fDatenstruktur, wasser_db::gib_sperre(e_t_wasserstoerungen), stoerung.gib_daten(), was, gib_anwender(),
        [&](CAnweisung& a) { a.schreibe_zahl(e_ws_g_netzid, netzid_von(stoerung)); }, abhaengige);
    if (ergebnis.isEmpty()) {
        // A kind set in the fault takes precedence, 2 is the default. A fault with kind 5 is
        // recorded as 5, one with kNichtGesetzt as 2.
        const int art = stoerung.gib_protokollart() == CSektorDatensatz::kNichtGesetzt ? 2 : stoerung.gib_protokollart();
        protokolliere(art, stoerung, stoerung.gib_statustext());
    } else {
        // A failed save is recorded as 8 whatever kind the fault carries, with the error instead
        // of the status text.
        protokolliere(8, stoerung, ergebnis);
    }
    return ergebnis;
}

// Completes a fault that the list has already read in part: first the row, then comment, damages,
// stages and events, and last the state derived from them. The columns in ausser are skipped, so
// they must already be filled.
CQString CWasserDataBase::gib_dbstoerungen(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden!"));
    const CQString fehler(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserstoerungen);
    if (!satz.ok()) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    // The fault list has read these.
    const std::set<unsigned int> ausser{e_ws_r_id,           e_ws_g_netzid,       e_ws_b_lock,
                                        e_ws_s_ersteller,    e_ws_v_erstelldatum, e_ws_v_aktuelldatum,
                                        e_ws_i_pstatus,      e_ws_s_nummer,       e_ws_i_jahr};
    const int id = stoerung.gib_db_id();
    bool zeile = false;
    // A failed read stops here: the record stays as it was, not marked read.
    if (!lies_zeile(satz, stoerung.gib_daten(), id, e_ws_b_lock, e_ws_v_aktuelldatum, ausser, false, zeile,
                    "gib_dbstoerungen")) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    // The read itself worked, but there is no row with this id, for instance because it has been
    // deleted since the list was read.
    if (!zeile)
        return CQString(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank: Keine Daten"));
    // Remembered here because setze_lock(true) follows further down; the column gets this value
    // back afterwards.
    const bool gesperrt = stoerung.gib_bool(e_ws_b_lock);
    // The fault keeps the report time separately from the column, so it has to be carried over
    // after the row is read.
    stoerung.setze_meldezeit(stoerung.gib_zeit(e_ws_v_meld_zeit));
    if (gib_ovmisc_kundenversion() == kKundenversionSparte)
        stoerung.setze_sparte(stoerung.gib_int(e_ws_i_sparte));

    CQString ergebnis;
    // Preset with the text in memory and taken over only if the read succeeds.
    CQString kommentar = stoerung.gib_textblock();
    if (lies_langtext(satz, e_ws_x_kommentar, id, kommentar, "gib_dbstoerungen")) {
        stoerung.setze_textblock(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    // These reads run even after an earlier error, and their messages are joined in the result.
    // The network's read_from_db stops at the first error instead.
    ergebnis += read_from_db_schadensorte(stoerung);
    ergebnis += read_from_db_vustufen(stoerung);
    ergebnis += gib_dbevents(stoerung);

    stoerung.setze_abgeschlossen(stoerung.gib_bool(e_ws_b_abgeschlossen));
    // Only faults that are still open are checked. The message is dropped, so a finding of the
    // check does not turn the read into a failure.
    if (!stoerung.ist_abgeschlossen()) {
        CQString meldung;
        stoerung.pruefe_alle(meldung);
    }
    stoerung.setze_lock(true);
    // Must come after setze_lock, so that the column shows the lock state found before it and not
    // the one from that call.
    stoerung.setze_bool(e_ws_b_lock, gesperrt);
    stoerung.setze_vollstaendig_gelesen(true);
    return ergebnis;
}

// Changes nothing but the network id in the stored row. The fault in memory keeps its old network,
// so the caller has to bring it up to date.
CQString CWasserDataBase::save_in_db_netzid(CWasserStoerung& stoerung, unsigned int netzid)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern der Wasserstörung in der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wasserstoerungen);
    if (!satz.ok())
        return fehler;
    // Only a row this user holds locked moves.
    QString bedingung;
    CSqlFelder sperrwerte;
    // Returns a reason if the row may not be written, and otherwise supplies the condition and its
    // values for the update below.
    const CQString grund =
        wasser_db::pruefe_sperre(*this, e_t_wasserstoerungen, stoerung.gib_db_id(), false, bedingung, sperrwerte);
    if (!grund.isEmpty())
        return grund;
    CAnweisung a(fVerbindung, satz.tabelle, satz.name);
    a.beginne_update();
    a.schreibe_zahl(e_ws_g_netzid, static_cast<int>(netzid));
    // The statement ends with the id condition, so the lock condition can be appended. Its values
    // are bound after those of the statement, because they have to follow the order of the text.
    CQString sql = a.schliesse(satz.idname, stoerung.gib_db_id(), false);
    sql += bedingung;
    a.gib_felder().binde_alle(sperrwerte);
    if (!fuehre_aus(fVerbindung, sql, a.gib_felder(), wasserdatabase_klasse(), CQString("save_in_db_netzid"),
                    satz.name)) {
        // The log names the fault concerned; the text returned to the caller is the general one.
        CQCat::gib_instanz()->error(wasser_db::logtext(stoerung));
        return fehler;
    }
    return CQString();
}

CQString CWasserDataBase::loesche_stoerung(CWasserStoerung& stoerung)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // All rows of the fault go together or none: the row someone else holds
    // locked keeps its stages, damages and documents too.
    CTransaktion transaktion(fVerbindung);
    CQString text;
    // Dependent tables come first and the fault's own row last. All four are tried even after an
    // error and their messages are joined, whereas loesche_netzdaten stops at the first.
    for (unsigned int tabelle : {e_t_wasserversorgu, e_t_wasserschadensort, e_t_wasserdocuments, e_t_wasserstoerungen})
        text += delete_table_db(stoerung, tabelle);
    // One failed deletion is enough to prevent the confirmation. If the confirmation itself fails,
    // its text leads to the rollback below.
    if (text.isEmpty() && !transaktion.bestaetige())
        text = CQString(tr("Fehler beim Löschen der Störung"));
    if (!text.isEmpty())
        transaktion.verwirf();
    // Recorded once the transaction has ended, so that the entry matches what is really stored.
    if (text.isEmpty())
        protokolliere(10, stoerung, stoerung.gib_statustext());
    else
        protokolliere(12, stoerung, text);
    return text;
}
