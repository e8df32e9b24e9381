// Gas faults: create, save with all sub-records in one transaction, move to
// another net, delete, lock and lock holder.
#include "gas/db/cgasdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "gas/db/gas_anweisungen.h"
#include "gas/db/gas_saetze.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace gas_anweisungen;

namespace {

// Same translation context as the class, so the messages are found among its texts. Without a
// translation the German text itself is returned.
QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

// Status 1 gives "Ok"; every other value, 0 included, gives "Fehler".
CQString pruefstatus_text(const CGasStoerung& stoerung) { return CQString(stoerung.gib_pstatus() == 1 ? "Ok" : "Fehler"); }

CQString schluessel_text(const CGasStoerung& stoerung)
{
    return stoerung.gib_schluessel().gib_schluessel_text(CQString(), 0);
}

CQString logtext(const CGasStoerung& stoerung) { return CQString("Störung ") + stoerung.gib_name(); }

// Collects messages for display, for example "A" and "B" as "A<BR>B".
void haenge_an(CQString& ergebnis, const CQString& text)
{
    // An empty text means success. Adding a separator for it would make ergebnis non-empty, and
    // save_in_db would take that for an error and roll back.
    if (text.isEmpty())
        return;
    if (!ergebnis.isEmpty())
        ergebnis += QStringLiteral("<BR>");
    ergebnis += text;
}

}  // namespace

// Inserts the basic columns of the fault. Kind-by-kind data, damages and stages are written by
// save_in_db, which needs the id assigned here.
CQString CGasDataBase::create_in_db(CGasStoerung& stoerung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasstoerungen);
    const CQString fehler(tr("Fehler beim Erzeugen der Störung"));
    if (!satz.ok())
        return fehler;
    // The new row is born locked: its holder is the session's user.
    stoerung.setze_aktuellanwender(gib_anwender());
    // The first function fills the INSERT, the second receives the id of the new row and stores it
    // in the object, so that later updates address this row.
    const CQString ergebnis = gas_saetze::erzeuge_zeile(satz, [&](CAnweisung& a) {
        a.schreibe_lock(e_gs_b_lock, true);
        if (const CGasNetz* netz = stoerung.gib_netz())
            a.schreibe_zahl(e_gs_g_netzid, netz->gib_id());
        a.schreibe_text(e_gs_s_aktuellanwender, stoerung.gib_aktuellanwender());
        a.schreibe_text(e_gs_s_ersteller, stoerung.gib_ersteller());
        a.schreibe_text(e_gs_s_nummer, stoerung.gib_nummer());
        a.schreibe_zeit(e_gs_v_aktuelldatum, stoerung.gib_aktuelldatum());
        a.schreibe_zeit(e_gs_v_erstelldatum, stoerung.gib_erstelldatum());
        a.schreibe_zahl(e_gs_i_jahr, stoerung.gib_schluessel().gib_jahr());
    }, [&](int id) { stoerung.setze_id(id); }, fehler, logtext(stoerung));
    // Code 0 records success. Code 8 is written only when the result is the general message
    // prepared above; a different message goes back to the caller without an entry.
    if (ergebnis.isEmpty())
        CProtokollItem(0, stoerung.gib_nummer(), schluessel_text(stoerung), pruefstatus_text(stoerung));
    else if (ergebnis == fehler)
        CProtokollItem(8, stoerung.gib_nummer(), schluessel_text(stoerung), ergebnis);
    return ergebnis;
}

// Each stage starts only while ergebnis is empty, so the first failure skips the later ones and
// ends in the rollback. An empty return means the whole fault is stored.
CQString CGasDataBase::save_in_db(CGasStoerung& stoerung, bool freigeben)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasstoerungen);
    const CQString fehler(tr("Fehler beim Speichern der Gasstörung in der Datenbank"));
    if (!satz.ok())
        return fehler;
    const CDBDaten& d = stoerung.gib_daten();
    const int id = stoerung.gib_id();

    // Row, long text, documents, damages and stages together or not at all.
    CTransaktion transaktion(fverbindung);
    CQString ergebnis;
    if (!transaktion.ist_offen())
        ergebnis = fehler;

    // Common start of the two updates below. With freigeben the lock is released in both copies,
    // inside the transaction, so a failed save leaves the row locked.
    CAnweisung kopf(fverbindung, satz.tabelle, satz.name);
    kopf.beginne_update();
    if (freigeben)
        kopf.schreibe_lock(e_gs_b_lock, false);

    if (ergebnis.isEmpty()) {
        // The row is written in two updates: this one takes user, times, net, flags and numbers,
        // the next one the texts.
        CAnweisung a = kopf.kopie();
        a.schreibe_text(e_gs_s_aktuellanwender, stoerung.gib_aktuellanwender());
        a.schreibe_zeit(e_gs_v_aktuelldatum, stoerung.gib_aktuelldatum());
        // -1 stands for a fault without a net. gib_stoerungsid searches for this value and
        // ListLocksStoerung tests for it.
        a.schreibe_zahl(e_gs_g_netzid, stoerung.gib_netz() ? stoerung.gib_netz()->gib_id() : -1);
        const CZeitVDN beginn = d.gib_zeit(e_gs_v_ta);
        // An invalid start time is not written, and the column is excluded from the general time
        // columns below as well, so the stored value stays unchanged.
        if (!beginn.ist_ungueltig())
            a.schreibe_zeit(e_gs_v_ta, beginn);
        // The lists in braces name columns that are handled separately. Left in, a column such as
        // the net id would appear twice in one UPDATE.
        a.schreibe_art(EArt::zeit, d, {e_gs_v_ta, e_gs_v_aktuelldatum});
        // The lock flag is kept out because freigeben alone decides about it; the value held in
        // the fault's data must not change the lock.
        a.schreibe_art(EArt::bool_, d, {e_gs_b_lock});
        a.schreibe_art(EArt::ganzzahl, d, {e_gs_g_netzid});
        a.schreibe_art(EArt::aufzaehlung, d, {});
        a.schreibe_art(EArt::gleitkomma, d, {});
        ergebnis = gas_saetze::fuehre_update(satz, a, id, false, "save_in_db", fehler, logtext(stoerung));
    }
    if (ergebnis.isEmpty()) {
        CAnweisung b = kopf.kopie();
        // The fault number is left out, so saving does not change it. The user was already written
        // by the first update.
        b.schreibe_art(EArt::text, d, {e_gs_s_nummer, e_gs_s_aktuellanwender});
        ergebnis = gas_saetze::fuehre_update(satz, b, id, false, "save_in_db", fehler, logtext(stoerung));
    }
    if (ergebnis.isEmpty())
        ergebnis = gas_saetze::schreibe_langtext(satz, e_gs_x_kommentar, stoerung.gib_kommentar(), id);
    if (ergebnis.isEmpty()) {
        // Both calls run even if the first one reports an error; their messages are then joined.
        // The damages deleted here are written again from the object in the next step.
        haenge_an(ergebnis, save_documents_db(stoerung, true));
        haenge_an(ergebnis, delete_table_db(stoerung, e_t_gasschadensort));
    }
    // Writing the list anew after the delete means that damages removed from the object vanish
    // from the table and the remaining ones are not doubled. Null entries are skipped.
    if (ergebnis.isEmpty())
        for (CGasSchaden* schaden : stoerung.gib_schaeden())
            if (schaden)
                haenge_an(ergebnis, create_in_db(stoerung, *schaden));
    // The stages follow the same pattern, and the delete must come before the inserts or it would
    // remove the new rows too.
    if (ergebnis.isEmpty())
        haenge_an(ergebnis, delete_table_db(stoerung, e_t_gasversorgu));
    if (ergebnis.isEmpty())
        for (CGasVersorgungsstufen* stufe : stoerung.gib_versorgungsstufen())
            if (stufe)
                haenge_an(ergebnis, create_in_db(stoerung, *stufe));

    // A failed commit counts as a failed save: it sets the message, and the rollback follows.
    if (ergebnis.isEmpty() && !transaktion.bestaetige())
        ergebnis = fehler;
    if (!ergebnis.isEmpty())
        transaktion.verwirf();

    // Logged after the transaction has ended, so the entry shows the final outcome: code 2 for
    // success, code 8 with the collected messages otherwise.
    if (ergebnis.isEmpty())
        CProtokollItem(2, stoerung.gib_nummer(), schluessel_text(stoerung), pruefstatus_text(stoerung));
    else
        CProtokollItem(8, stoerung.gib_nummer(), schluessel_text(stoerung), ergebnis);
    return ergebnis;
}

namespace {

// One sub-row of the fault: its reference, then the kinds in this order.
CQString erzeuge_unterzeile(CGasDataBase& db, CGasStoerung& stoerung, unsigned int tabelle, unsigned int bezug,
                            const CDBDaten& daten, std::initializer_list<EArt> arten,
                            const std::set<unsigned int>& ausser, const CQString& fehler)
{
    if (!db.ist_gas_datenbank_verbunden(false))
        return db.gib_text_nicht_verbunden();
    SGasSatz satz(db, tabelle);
    if (!satz.ok())
        return fehler;
    // The fault must already have its id, since every sub-row refers to it. The id of the sub-row
    // itself is ignored; save_in_db replaces these rows at each save, so it would not last.
    return gas_saetze::erzeuge_zeile(satz, [&](CAnweisung& a) {
        a.schreibe_zahl(bezug, stoerung.gib_id());
        for (EArt art : arten)
            a.schreibe_art(art, daten, ausser);
    }, [](int) {}, fehler, logtext(stoerung));
}

}  // namespace

CQString CGasDataBase::create_in_db(CGasStoerung& stoerung, CGasSchaden& schaden)
{
    return erzeuge_unterzeile(*this, stoerung, e_t_gasschadensort, e_go_g_stid, schaden.gib_daten(),
                              {EArt::text, EArt::bool_}, {}, CQString(tr("Fehler beim Erzeugen des Schadens")));
}

CQString CGasDataBase::create_in_db(CGasStoerung& stoerung, CGasVersorgungsstufen& stufe)
{
    // Here the whole numbers are written as well, so the row id and the reference to the fault
    // must be excluded: the reference is already set and the id belongs to the new row. Damages
    // write only texts and flags and need no such list.
    return erzeuge_unterzeile(*this, stoerung, e_t_gasversorgu, e_gv_g_stid, stufe.gib_daten(),
                              {EArt::zeit, EArt::ganzzahl, EArt::bool_, EArt::gleitkomma, EArt::text},
                              {e_gv_r_id, e_gv_g_stid},
                              CQString(tr("Fehler beim Erzeugen der Versorgungsunterbrechung")));
}

// Moves the fault by changing the net column alone. Lock, user and time are not written here.
CQString CGasDataBase::save_in_db_netzid(CGasStoerung& stoerung, unsigned int netzid)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasstoerungen);
    const CQString fehler(tr("Fehler beim Speichern der Gasstörung in der Datenbank"));
    if (!satz.ok())
        return fehler;
    CAnweisung a(fverbindung, satz.tabelle, satz.name);
    a.beginne_update();
    a.schreibe_zahl(e_gs_g_netzid, static_cast<int>(netzid));
    return gas_saetze::fuehre_update(satz, a, stoerung.gib_id(), true, "save_in_db_netzid", fehler, logtext(stoerung));
}

CQString CGasDataBase::loesche_stoerung(CGasStoerung& stoerung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    CQString ergebnis;
    // The sub-tables come first and the fault's own row last, so the rows that refer to it are
    // addressed while it still exists.
    for (unsigned int tabelle : {e_t_gasversorgu, e_t_gasschadensort, e_t_gasdocuments, e_t_gasstoerungen})
        ergebnis += delete_table_db(stoerung, tabelle);
    // Deleting has its own codes: 10 for success and 12 with the messages.
    if (ergebnis.isEmpty())
        CProtokollItem(10, stoerung.gib_nummer(), schluessel_text(stoerung), pruefstatus_text(stoerung));
    else
        CProtokollItem(12, stoerung.gib_nummer(), schluessel_text(stoerung), ergebnis);
    return ergebnis;
}

// The connection check is left to sperre, which is why the message for it is passed along. The
// fault's own time goes in as well, and both flags are filled there.
CQString CGasDataBase::lock_in_db(CGasStoerung& stoerung, bool& gelockt, bool& geaendert)
{
    return gas_saetze::sperre(*this, e_t_gasstoerungen, stoerung.gib_id(), stoerung.gib_aktuelldatum(), gelockt,
                              geaendert, CQString(tr("Datenbank nicht verbunden !")),
                              CQString(tr("Fehler beim Lesen der Gasdaten aus der Datenbank")),
                              CQString(tr("Fehler beim Setzen des Lockeintrages der Gasstörung in der Datenbank")),
                              [&](const CQString& anwender, const CZeitVDN& jetzt) {
                                  // sperre hands back the user and the time of the lock; the
                                  // object takes both over so that it agrees with its row.
                                  stoerung.setze_aktuelldatum(jetzt);
                                  stoerung.setze_aktuellanwender(anwender);
                              });
}

// Gives the lock holder as text. The text is also empty without a connection.
CQString CGasDataBase::ist_stoerung_gelockt(unsigned int id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return CQString();
    return gib_sektor_sperrinhaber(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasstoerungen),
                                   static_cast<int>(id), CQString("ist_stoerung_gelockt"));
}

CQString CGasDataBase::ResetLock(CGasStoerung& stoerung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasstoerungen);
    const CQString fehler(tr("Fehler beim Reset des Locks der Störung in der Datenbank"));
    if (!satz.ok())
        return fehler;
    CAnweisung a(fverbindung, satz.tabelle, satz.name);
    a.beginne_update();
    // Unlike save_in_db, this releases the lock without storing other edits. User and time are
    // taken from the fault's data, not from the session.
    a.schreibe_lock(e_gs_b_lock, false);
    a.schreibe_text(e_gs_s_aktuellanwender, stoerung.gib_daten().gib_string(e_gs_s_aktuellanwender));
    a.schreibe_zeit(e_gs_v_aktuelldatum, stoerung.gib_daten().gib_zeit(e_gs_v_aktuelldatum));
    return gas_saetze::fuehre_update(satz, a, stoerung.gib_id(), false, "ResetLock", fehler, logtext(stoerung));
}
