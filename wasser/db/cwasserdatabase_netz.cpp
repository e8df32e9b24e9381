// Water networks: create, save, read and delete one network row with its
// DVGW statistics and option rows.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "wasser/model/cwassernetz.h"
#include "zevav/db/transaktion.h"

using namespace sektor_anweisungen;
using wasser_db::tr;

namespace {

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }

// Used for the log text as well as for the protocol entries, so that a network is named the same
// way in both.
CQString netztext(const CWasserNetz& netz) { return gib_netzschluessel_text(netz.gib_schluessel(), CQString(), 3, false); }

CQString logtext(const CWasserNetz& netz) { return CQString(tr("Netz")) + " " + netztext(netz); }

// The dependent tables of a network, in the order they are written.
constexpr unsigned int kTeiltabellen[] = {e_t_wassernetzedvgw, e_t_wassernetzeopt1, e_t_wassernetzeopt2,
                                          e_t_wassernetzedvgw_13, e_t_wassernetzedvgw_13fz};

}  // namespace

// Inserts the bare row: key, lock, users and dates. Comment, dependent rows and the other data
// columns come with save_in_db, which in turn leaves the key columns out. The key in netz must
// therefore be right before this call.
CQString CWasserDataBase::create_in_db(CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen des Netzes"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wassernetze);
    // Leaves before netz is touched; the user is entered only once the table description is
    // usable.
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock.
    netz.setze_aktuellanwender(gib_anwender());
    const CWasserSchluessel& s = netz.gib_schluessel();
    const int code = s.gib_druckstufe();
    // The pressure level is stored as text. A code of 16 becomes "16", while WASSER_NICHT_GESETZT
    // becomes an empty text, so the marker number does not get into the table.
    const CQString druckstufe = code == static_cast<int>(WASSER_NICHT_GESETZT) ? CQString() : CQString::number(code);
    // The first function fills the columns of the insert, the second puts the new row's id into
    // the network. Saving, reading and deleting find the row by that id.
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_wn_b_lock, true);
            a.schreibe_zahl(e_wn_i_jahr, static_cast<int>(s.gib_jahr()));
            a.schreibe_text(e_wn_s_evunr, s.gib_evunr());
            a.schreibe_text(e_wn_s_netz_nr, s.gib_netz_nr());
            a.schreibe_text(e_wn_s_druckstufe, druckstufe);
            a.schreibe_text(e_wn_s_aktuellanwender, netz.gib_aktuellanwender());
            a.schreibe_text(e_wn_s_ersteller, netz.gib_ersteller());
            a.schreibe_zeit(e_wn_v_aktuelldatum, netz.gib_aktuelldatum());
            a.schreibe_zeit(e_wn_v_erstelldatum, netz.gib_erstelldatum());
        },
        [&](int id) { netz.setze_id(id); }, fehler, logtext(netz));
    // An empty text means success in all these methods. A failed creation writes no protocol entry
    // here, whereas saving and deleting record their failures as well.
    if (ergebnis.isEmpty())
        CProtokollItem(1, CQString(), netztext(netz), netz.gib_pruefstatus_text());
    return ergebnis;
}

// Describes in was which columns are left out and which comment goes along, then lets
// speichere_sektor_zeile do the writing. The dependent rows are built anew from netz, so netz has
// to hold its parts before it is saved; what it lacks is not carried over from the stored rows.
CQString CWasserDataBase::save_in_db(CWasserNetz& netz, bool freigeben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern des Wassernetzes in der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wassernetze);
    if (!satz.ok())
        return fehler;
    SSektorSpeicherung was;
    was.id = netz.gib_id();
    was.freigeben = freigeben;
    was.anwender = netz.gib_aktuellanwender();
    was.zeit = netz.gib_aktuelldatum();
    // The key columns are written by the creation only.
    was.ausser_ganzzahl = {e_wn_g_anwenderid, e_wn_i_jahr};
    was.ausser_text = {e_wn_s_evunr, e_wn_s_netz_nr, e_wn_s_druckstufe};
    // The comment is kept apart from gib_daten() and so needs its own column and text here, just
    // as read_from_db fetches it with a separate lies_langtext.
    was.langtext_spalte = e_wn_x_kommentar;
    was.langtext = netz.gib_kommentar();
    was.fehler = fehler;
    was.logtext = logtext(netz);
    // The dependent rows are replaced in the same transaction as the row.
    auto teile = [&]() -> CQString {
        // Deleting comes before writing for each table, otherwise every save would add a further
        // row for the same network.
        CQString text = delete_table_db(netz, e_t_wassernetzedvgw);
        if (text.isEmpty())
            text = create_in_db_netzDVGW(netz);
        // Each step runs only while text is empty, so the first error is the one returned. If
        // deleting from e_t_wassernetzeopt1 fails, for example, the seven calls that would follow
        // are skipped.
        for (unsigned int tabelle : {e_t_wassernetzeopt1, e_t_wassernetzeopt2})
            if (text.isEmpty())
                text = delete_table_db(netz, tabelle);
        // Variant 0 writes the Opt1 part and variant 1 the Opt2 part. A part that netz does not
        // hold counts as success in create_in_dbOpt, so after the deletion above its row is simply
        // gone.
        for (int variante : {0, 1})
            if (text.isEmpty())
                text = create_in_dbOpt(variante, netz);
        for (unsigned int tabelle : {e_t_wassernetzedvgw_13, e_t_wassernetzedvgw_13fz})
            if (text.isEmpty())
                text = delete_table_db(netz, tabelle);
        for (int variante : {0, 1})
            if (text.isEmpty())
                text = create_in_db_netzDVGW_13(variante, netz);
        return text;
    };
    // Row, comment and dependent rows together, and only under this user's lock.
    const CQString ergebnis = speichere_sektor_zeile(satz, fDatenstruktur, wasser_db::gib_sperre(e_t_wassernetze),
                                                     netz.gib_daten(), was, gib_anwender(), {}, teile);
    // Both outcomes are recorded: 3 with the network's check status, 9 with the error text. The
    // early returns above write no entry.
    if (ergebnis.isEmpty())
        CProtokollItem(3, CQString(), netztext(netz), netz.gib_pruefstatus_text());
    else
        CProtokollItem(9, CQString(), netztext(netz), ergebnis);
    return ergebnis;
}

// Needs the id and the key fields in netz already, since the row is found by the id and the key
// columns are skipped. Row, comment, DVGW part, option parts and the two DVGW_13 parts are read in
// that order, and the first error ends the chain.
CQString CWasserDataBase::read_from_db(CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Lesen der Netzdaten aus der Datenbank"));
    SSektorSatz satz = wasser_db::gib_satz(*this, e_t_wassernetze);
    if (!satz.ok())
        return fehler;
    // The list gives these.
    const std::set<unsigned int> ausser{e_wn_r_id,    e_wn_b_lock,    e_wn_v_aktuelldatum,
                                        e_wn_i_pstatus, e_wn_i_jahr,  e_wn_s_evunr,
                                        e_wn_s_netz_nr, e_wn_s_netzname, e_wn_s_druckstufe};
    // Tells two cases apart: lies_zeile returning false is a failed read, while true with zeile
    // still false means that there is no row for this id.
    bool zeile = false;
    // A failed read leaves the record as it was: not read, not marked loaded.
    if (!lies_zeile(satz, netz.gib_daten(), netz.gib_id(), e_wn_b_lock, e_wn_v_aktuelldatum, ausser, false, zeile)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    if (!zeile)
        return CQString(tr("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    CQString ergebnis;
    // Starts with the comment in memory and is handed back only after a successful read, so a
    // failure leaves the network's comment as it was.
    CQString kommentar = netz.gib_kommentar();
    if (lies_langtext(satz, e_wn_x_kommentar, netz.gib_id(), kommentar)) {
        netz.setze_kommentar(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    if (ergebnis.isEmpty())
        ergebnis = read_from_db_netzDVGW(netz);
    for (int variante : {0, 1})
        if (ergebnis.isEmpty())
            ergebnis = read_from_db_netzOpt(variante, netz);
    for (int variante : {0, 1})
        if (ergebnis.isEmpty())
            ergebnis = read_from_db_netzDVGW_13(variante, netz);
    // Set after an incomplete read too, because netz may by then hold new row data. The early
    // returns above leave the write protection as it was.
    netz.setze_schreibschutz(true);
    // Only a complete read counts: a save of a half-read network would
    // overwrite the stored rows that were not read.
    if (ergebnis.isEmpty())
        netz.setze_daten_gelesen(true);
    return ergebnis;
}

// Deletes the network's own row and then the tables of kTeiltabellen inside one transaction. A new
// dependent table has to be added to that list, or its rows stay behind.
CQString CWasserDataBase::loesche_netzdaten(CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // All rows of the network or none.
    CTransaktion transaktion(fVerbindung);
    // The network's own row goes first; if that is refused, no dependent table is touched.
    CQString text = delete_table_db(netz, e_t_wassernetze);
    for (unsigned int tabelle : kTeiltabellen)
        if (text.isEmpty())
            text = delete_table_db(netz, tabelle);
    // Confirmed only when every deletion succeeded. A failed confirmation gets its own text, which
    // leads it into the rollback below like any other error.
    if (text.isEmpty() && !transaktion.bestaetige())
        text = CQString(tr("Fehler beim Löschen des Netzes"));
    if (!text.isEmpty())
        transaktion.verwirf();
    // Written after the transaction has ended, so the entry reports the final outcome: 11 for
    // deleted, 13 for failed.
    if (text.isEmpty())
        CProtokollItem(11, CQString(), netztext(netz), netz.gib_pruefstatus_text());
    else
        CProtokollItem(13, CQString(), netztext(netz), text);
    return text;
}
