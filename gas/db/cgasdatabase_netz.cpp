// Nets and odorisation records: create, save, read, lock and lock holder.
#include "gas/db/cgasdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "gas/db/gas_anweisungen.h"
#include "gas/db/gas_saetze.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace gas_anweisungen;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

// Only the value 1 gives "Ok"; every other status, zero and negative values included, is reported
// as "Fehler".
CQString pruefstatus_text(int status) { return CQString(status == 1 ? "Ok" : "Fehler"); }

CQString schluessel_text(const CGasSchluessel& schluessel)
{
    return schluessel.gib_schluessel_text(CQString(), 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Nets

CQString CGasDataBase::create_in_db(CGasNetz& netz)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    // An empty return text means success; otherwise the method returns the message for the caller.
    // The connection test has to come first because the record helper is built on this database
    // object.
    SGasSatz satz(*this, e_t_gasnetze);
    if (!satz.ok())
        return CQString(tr("Fehler beim Erzeugen des Netzes"));
    const CGasSchluessel& s = netz.gib_schluessel();
    // The first lambda fills the columns of the new row, the second passes its id to netz. Without
    // that id the later save, read and lock calls could not address the row, since they all go by
    // gib_id(). Only the key, the user names and the two times are written here; the remaining
    // values reach the table through save_in_db.
    CQString ergebnis = gas_saetze::erzeuge_zeile(satz, [&](CAnweisung& a) {
        // The row starts its life locked, so the creator can go on editing it. For a net the mark
        // stays until save_in_db is called with freigeben set.
        a.schreibe_lock(e_gn_b_lock, true);
        a.schreibe_zahl(e_gn_i_jahr, s.gib_jahr());
        a.schreibe_text(e_gn_s_evunr, s.gib_evunummer());
        a.schreibe_text(e_gn_s_netz_nr, s.gib_netznummer());
        // The pressure level is stored as the text code from CGasmisc, not as the model's own
        // value. save_in_db uses the same conversion, and the two must stay in step.
        a.schreibe_text(e_gn_s_druckstufe, CGasmisc::gib_kz_druckstufe(s.gib_druckstufe()));
        a.schreibe_text(e_gn_s_aktuellanwender, netz.gib_aktuellanwender());
        a.schreibe_text(e_gn_s_ersteller, netz.gib_ersteller());
        a.schreibe_zeit(e_gn_v_aktuelldatum, netz.gib_aktuelldatum());
        a.schreibe_zeit(e_gn_v_erstelldatum, netz.gib_erstelldatum());
    }, [&](int id) { netz.setze_id(id); }, CQString(tr("Fehler beim Erzeugen des Netzes")),
       CQString("Netz ") + schluessel_text(s));
    // Success is logged with kind 1 and the check status, the general creation error with kind 9.
    // Any other error text is returned without a protocol entry. The comparison is made on the
    // translated text, so the literal here must stay the same as the one handed to erzeuge_zeile.
    if (ergebnis.isEmpty())
        CProtokollItem(1, CQString(), schluessel_text(s), pruefstatus_text(netz.gib_pstatus()));
    else if (ergebnis == tr("Fehler beim Erzeugen des Netzes"))
        CProtokollItem(9, CQString(), schluessel_text(s), ergebnis);
    return ergebnis;
}

// Writes the net in three steps inside one transaction: a first update with most columns, a second
// with the whole numbers, then the long comment text. Each step runs only while ergebnis is still
// empty, so the first failure skips the rest and leads to the rollback. The protocol entry is made
// after the transaction has been decided, so it reports the final outcome.
CQString CGasDataBase::save_in_db(CGasNetz& netz, bool freigeben)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasnetze);
    const CQString fehler1(tr("Fehler beim Speichern des Gasnetzes in der Datenbank"));
    if (!satz.ok())
        return fehler1;
    const CGasSchluessel& s = netz.gib_schluessel();
    const CDBDaten& d = netz.gib_daten();
    const CQString logtext = CQString("Netz ") + schluessel_text(s);

    // From here to the rollback test there is no early return. Keep it so: a return in between
    // would bypass both the commit and the explicit rollback.
    CTransaktion transaktion(fverbindung);
    CAnweisung kopf(fverbindung, satz.tabelle, satz.name);
    // kopf is the common start of both updates. Whatever is written to it before the copies are
    // taken appears in both statements, which is why the lock release stands here. With freigeben
    // false the lock column is not written at all and the row stays as it is.
    kopf.beginne_update();
    if (freigeben)
        kopf.schreibe_lock(e_gn_b_lock, false);

    CAnweisung erste = kopf.kopie();
    erste.schreibe_text(e_gn_s_aktuellanwender, netz.gib_aktuellanwender());
    erste.schreibe_zeit(e_gn_v_aktuelldatum, netz.gib_aktuelldatum());
    erste.schreibe_text(e_gn_s_druckstufe, CGasmisc::gib_kz_druckstufe(s.gib_druckstufe()));
    // The braces name the columns that the pass over one value kind leaves out. The time stamp was
    // already written from netz two lines up, and an SQL UPDATE may not set the same column twice.
    // A column that gets its own explicit line above must therefore also be entered in the
    // matching list.
    erste.schreibe_art(EArt::zeit, d, {e_gn_v_aktuelldatum});
    // The lock mark is kept out so that the value held in the data cannot override the decision
    // made through freigeben.
    erste.schreibe_art(EArt::bool_, d, {e_gn_b_lock});
    erste.schreibe_art(EArt::aufzaehlung, d, {});
    erste.schreibe_art(EArt::gleitkomma, d, {});
    // Two reasons meet in this list: user and pressure level are already set above, while the two
    // key numbers are not written by a save at all and keep the values given at creation.
    erste.schreibe_art(EArt::text, d, {e_gn_s_evunr, e_gn_s_netz_nr, e_gn_s_aktuellanwender, e_gn_s_druckstufe});
    CQString ergebnis = gas_saetze::fuehre_update(satz, erste, netz.gib_id(), false, "save_in_db", fehler1, logtext);

    if (ergebnis.isEmpty()) {
        CAnweisung zweite = kopf.kopie();
        // The year belongs to the key and is left out, so a save does not move a net to another
        // year.
        zweite.schreibe_art(EArt::ganzzahl, d, {e_gn_g_anwenderid, e_gn_i_jahr});
        ergebnis = gas_saetze::fuehre_update(satz, zweite, netz.gib_id(), false, "save_in_db",
                                             CQString(tr("Fehler beim Speichern der Gasnetzes in der Datenbank")),
                                             logtext);
    }
    // The comment is written separately from the column updates but before the commit, so a
    // failure here also takes back the two updates.
    if (ergebnis.isEmpty())
        ergebnis = gas_saetze::schreibe_langtext(satz, e_gn_x_kommentar, netz.gib_kommentar(), netz.gib_id());
    // The commit is attempted only if nothing failed before. A failed commit sets the error text,
    // and the next test then rolls back as well.
    if (ergebnis.isEmpty() && !transaktion.bestaetige())
        ergebnis = fehler1;
    if (!ergebnis.isEmpty())
        transaktion.verwirf();

    if (ergebnis.isEmpty()) {
        // A kind set on the net wins over the default: unset gives 3, a net carrying 5 is logged
        // with 5.
        const int art = netz.gib_protokollart() == GAS_NICHT_GESETZT ? 3 : netz.gib_protokollart();
        CProtokollItem(art, CQString(), schluessel_text(s), pruefstatus_text(netz.gib_pstatus()));
    } else {
        // On failure the kind set on the net is ignored, and the error text takes the place of the
        // check status.
        CProtokollItem(9, CQString(), schluessel_text(s), ergebnis);
    }
    return ergebnis;
}

CQString CGasDataBase::read_from_db(CGasNetz& netz)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_gasnetze);
    const CQString fehler(tr("Fehler beim Lesen der Netzdaten aus der Datenbank"));
    if (!satz.ok())
        return fehler;
    // These columns are kept out of the general transfer into the data. Year, operator number, net
    // number and pressure level form the key, which the net already carries in its key object; the
    // lock and time columns are named to lies_zeile separately.
    const std::set<unsigned int> ausser{e_gn_r_id, e_gn_b_lock, e_gn_v_aktuelldatum, e_gn_i_jahr,
                                        e_gn_s_evunr, e_gn_s_netz_nr, e_gn_s_druckstufe, e_gn_i_schema};
    // Tells two outcomes apart: lies_zeile returning false means the read failed, while true with
    // zeile still false means that there is no row for this id.
    bool zeile = false;
    if (!gas_saetze::lies_zeile(satz, netz.gib_daten(), netz.gib_id(), e_gn_b_lock, e_gn_v_aktuelldatum, ausser,
                                false, zeile)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    // A missing row is reported to the caller only; unlike a failed read it is not written to the
    // error log here.
    if (!zeile)
        return CQString(tr("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    CQString ergebnis;
    CQString kommentar;
    // A failure here does not discard the row values read before. The net then keeps its former
    // comment, and the caller gets the error text.
    if (gas_saetze::lies_langtext(satz, e_gn_x_kommentar, netz.gib_id(), kommentar)) {
        netz.setze_kommentar(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Gasdaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    netz.setze_komplett_eingelesen(true);
    return ergebnis;
}

// The locking itself is done by gas_saetze::sperre, shared with the odorisation records; the
// outcome comes back through gelockt and geaendert as well as the returned text. The callback puts
// the new time and user into the net, because save_in_db writes both from there and the next lock
// call hands over that time again.
CQString CGasDataBase::lock_in_db(CGasNetz& netz, bool& gelockt, bool& geaendert)
{
    return gas_saetze::sperre(*this, e_t_gasnetze, netz.gib_id(), netz.gib_aktuelldatum(), gelockt, geaendert,
                              gib_text_nicht_verbunden(), CQString(tr("Fehler beim Lesen der Gasnetze aus der Datenbank")),
                              CQString(tr("Fehler beim Setzen des Lockeintrages des Gasnetzes in der Datenbank")),
                              [&](const CQString& anwender, const CZeitVDN& jetzt) {
                                  netz.setze_aktuelldatum(jetzt);
                                  netz.setze_aktuellanwender(anwender);
                              });
}

// The result is the holder of the lock, not an error message. That is why a missing connection
// gives an empty text here instead of the usual not-connected message.
CQString CGasDataBase::ist_netz_gelockt(int id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return CQString();
    return gib_sektor_sperrinhaber(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasnetze), id,
                                   CQString("ist_netz_gelockt"));
}

// ---------------------------------------------------------------------------
// Odorisation records

CQString CGasDataBase::create_in_db(COdorierung& odorierung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_odorierung);
    const CQString fehler(tr("Fehler beim Erzeugen der Odorierung"));
    if (!satz.ok())
        return fehler;
    const CGasSchluessel& s = odorierung.gib_schluessel();
    const CDBDaten& d = odorierung.gib_daten();
    // Unlike a net, the record keeps its user names and times in the data container under their
    // column ids, so the caller must have set them there before this call.
    const CQString ergebnis = gas_saetze::erzeuge_zeile(satz, [&](CAnweisung& a) {
        // Created locked, as with nets; the next successful save_in_db of the record releases it.
        a.schreibe_lock(e_gno_b_lock, true);
        a.schreibe_zahl(e_gno_i_jahr, s.gib_jahr());
        a.schreibe_text(e_gno_s_evunr, s.gib_evunummer());
        a.schreibe_text(e_gno_s_netz_nr, s.gib_netznummer());
        a.schreibe_text(e_gno_s_aktuellanwender, d.gib_string(e_gno_s_aktuellanwender));
        a.schreibe_text(e_gno_s_ersteller, d.gib_string(e_gno_s_ersteller));
        a.schreibe_zeit(e_gno_v_aktuelldatum, d.gib_zeit(e_gno_v_aktuelldatum));
        a.schreibe_zeit(e_gno_v_erstelldatum, d.gib_zeit(e_gno_v_erstelldatum));
    }, [&](int id) { odorierung.setze_id(id); }, fehler, CQString("Odorierung ") + odorierung.gib_schluessel_text());
    // Only success is logged here; an error is left to the caller through the returned text.
    if (ergebnis.isEmpty())
        CProtokollItem(20, CQString(), odorierung.gib_schluessel_text(), CQString());
    return ergebnis;
}

// One update and the comment text share a transaction. There is no switch for the lock as with
// nets: a successful save releases it in every case, so a caller who wants to go on editing has to
// lock the record again.
CQString CGasDataBase::save_in_db(COdorierung& odorierung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_odorierung);
    const CQString fehler(tr("Fehler beim Speichern der Odorierung in der Datenbank"));
    if (!satz.ok())
        return fehler;
    const CDBDaten& d = odorierung.gib_daten();
    CTransaktion transaktion(fverbindung);
    CAnweisung a(fverbindung, satz.tabelle, satz.name);
    a.beginne_update();
    // Works together with the exclusion in the bool pass below; without that, the lock value from
    // the data would be written to the same column a second time.
    a.schreibe_lock(e_gno_b_lock, false);
    a.schreibe_text(e_gno_s_aktuellanwender, d.gib_string(e_gno_s_aktuellanwender));
    a.schreibe_zeit(e_gno_v_aktuelldatum, d.gib_zeit(e_gno_v_aktuelldatum));
    a.schreibe_art(EArt::zeit, d, {e_gno_v_aktuelldatum});
    // The row is addressed by its id and the year is part of the key, so neither is rewritten.
    a.schreibe_art(EArt::ganzzahl, d, {e_gno_r_id, e_gno_i_jahr, e_gno_g_anwenderid});
    a.schreibe_art(EArt::bool_, d, {e_gno_b_lock});
    a.schreibe_art(EArt::aufzaehlung, d, {});
    a.schreibe_art(EArt::gleitkomma, d, {});
    // Operator and net number stay as created; the user is left out because it is already set
    // above.
    a.schreibe_art(EArt::text, d, {e_gno_s_evunr, e_gno_s_netz_nr, e_gno_s_aktuellanwender});
    CQString ergebnis = gas_saetze::fuehre_update(satz, a, odorierung.gib_id(), false, "save_in_db", fehler,
                                                  CQString("Odorierung ") + odorierung.gib_schluessel_text());
    if (ergebnis.isEmpty())
        ergebnis = gas_saetze::schreibe_langtext(satz, e_gno_x_kommentar, odorierung.gib_kommentar(),
                                                 odorierung.gib_id());
    // The order of the two operands matters: after an earlier error no commit is tried, and that
    // first error text is kept.
    if (ergebnis.isEmpty() && !transaktion.bestaetige())
        ergebnis = fehler;
    if (!ergebnis.isEmpty())
        transaktion.verwirf();
    if (ergebnis.isEmpty()) {
        // Unset gives 21; any kind set on the record replaces it. Failures are logged with 24
        // regardless.
        const int art = odorierung.gib_protokollart() == GAS_NICHT_GESETZT ? 21 : odorierung.gib_protokollart();
        CProtokollItem(art, CQString(), odorierung.gib_schluessel_text(), CQString());
    } else {
        CProtokollItem(24, CQString(), odorierung.gib_schluessel_text(), ergebnis);
    }
    return ergebnis;
}

CQString CGasDataBase::read_from_db(COdorierung& odorierung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    SGasSatz satz(*this, e_t_odorierung);
    const CQString fehler(tr("Fehler beim Lesen der Odorierung aus der Datenbank"));
    if (!satz.ok())
        return fehler;
    CQString ergebnis;
    const std::set<unsigned int> ausser{e_gno_r_id, e_gno_b_lock, e_gno_v_aktuelldatum, e_gno_i_jahr,
                                        e_gno_s_evunr, e_gno_s_netz_nr};
    // Stays false if no row is found. That case sets no error text here, unlike the read of a net,
    // and the flag later decides whether the comment is taken over.
    bool zeile = false;
    if (!gas_saetze::lies_zeile(satz, odorierung.gib_daten(), odorierung.gib_id(), e_gno_b_lock,
                                e_gno_v_aktuelldatum, ausser, true, zeile)) {
        // No return here: the comment is still read. If that fails too, its message replaces this
        // one in the result, but both have gone to the error log.
        ergebnis = fehler;
        CQCat::gib_instanz()->error(ergebnis);
    }
    CQString kommentar;
    if (gas_saetze::lies_langtext(satz, e_gno_x_kommentar, odorierung.gib_id(), kommentar)) {
        // Without a row the record keeps the comment it had.
        if (zeile)
            odorierung.setze_kommentar(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Odorierung aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    return ergebnis;
}

// Same course as for nets, but the time comes from the data container and the callback writes back
// to it, since save_in_db takes both stamps from there.
CQString CGasDataBase::lock_in_db(COdorierung& odorierung, bool& gelockt, bool& geaendert)
{
    return gas_saetze::sperre(*this, e_t_odorierung, odorierung.gib_id(),
                              odorierung.gib_daten().gib_zeit(e_gno_v_aktuelldatum), gelockt, geaendert,
                              gib_text_nicht_verbunden(),
                              CQString(tr("Fehler beim Lesen der Odorierungen aus der Datenbank")),
                              CQString(tr("Fehler beim Setzen des Lockeintrages der Odorierung in der Datenbank")),
                              [&](const CQString& anwender, const CZeitVDN& jetzt) {
                                  odorierung.gib_daten().setze_zeit(e_gno_v_aktuelldatum, jetzt);
                                  odorierung.gib_daten().setze_string(e_gno_s_aktuellanwender, anwender);
                              });
}

CQString CGasDataBase::ist_odierung_gelockt(int id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return CQString();
    return gib_sektor_sperrinhaber(fverbindung, gib_datenstruktur(), gib_sperre(e_t_odorierung), id,
                                   CQString("ist_odierung_gelockt"));
}

CQString CGasDataBase::loesche_odorierung(COdorierung& odorierung)
{
    if (!ist_gas_datenbank_verbunden(false))
        return gib_text_nicht_verbunden();
    // The outcome of the deletion is logged either way, 22 for success and 25 with the error text.
    // A missing connection returns earlier and leaves no entry.
    const CQString ergebnis = delete_table_db(odorierung, e_t_odorierung);
    if (ergebnis.isEmpty())
        CProtokollItem(22, CQString(), odorierung.gib_schluessel_text(), CQString());
    else
        CProtokollItem(25, CQString(), odorierung.gib_schluessel_text(), ergebnis);
    return ergebnis;
}
