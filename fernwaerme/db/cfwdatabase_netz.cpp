// District-heating networks: create, save, read, lock and delete one
// network row.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_db_intern.h"

#include "fernwaerme/model/cfwnetz.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace sektor_anweisungen;

namespace {

QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

CQString nicht_verbunden() { return CQString(tr_fw("Datenbank ist nicht verbunden !")); }

CQString netztext(const CFWNetz& netz) { return gib_netz_schluesseltext(netz.gib_schluessel(), CQString(), 3); }

CQString logtext(const CFWNetz& netz) { return CQString(tr_fw("Netz")) + " " + netztext(netz); }

}  // namespace

CQString CFWDataBase::create_in_db(CFWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Erzeugen des Netzes"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWnetze);
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock.
    netz.setze_aktuellanwender(gib_anwender());
    const CFWSchluessel& s = netz.gib_schluessel();
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_fn_b_lock, true);
            a.schreibe_zahl(e_fn_i_jahr, static_cast<int>(s.gib_jahr()));
            a.schreibe_text(e_fn_s_evunr, s.gib_evunr());
            a.schreibe_text(e_fn_s_netz_nr, s.gib_netz_nr());
            a.schreibe_text(e_fn_s_aktuellanwender, netz.gib_aktuellanwender());
            a.schreibe_text(e_fn_s_ersteller, netz.gib_ersteller());
            a.schreibe_zeit(e_fn_v_aktuelldatum, netz.gib_aktuelldatum());
            a.schreibe_zeit(e_fn_v_erstelldatum, netz.gib_erstelldatum());
        },
        [&](int id) { netz.setze_id(id); }, fehler, logtext(netz));
    if (ergebnis.isEmpty())
        CProtokollItem(1, CQString(), netztext(netz), netz.gib_statustext());
    return ergebnis;
}

CQString CFWDataBase::save_in_db(CFWNetz& netz, bool sperre_aufheben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Speichern des Fernwärmenetzes in der Datenbank"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWnetze);
    if (!satz.ok())
        return fehler;
    SSektorSpeicherung was;
    was.id = netz.gib_id();
    was.freigeben = sperre_aufheben;
    was.anwender = netz.gib_aktuellanwender();
    was.zeit = netz.gib_aktuelldatum();
    was.ausser_ganzzahl = {e_fn_g_anwenderid, e_fn_i_jahr};
    was.ausser_text = {e_fn_s_evunr, e_fn_s_netz_nr};
    was.langtext_spalte = e_fn_x_kommentar;
    was.langtext = netz.gib_kommentar();
    was.fehler = fehler;
    was.logtext = logtext(netz);
    // Row and comment together, and only under this user's lock.
    const CQString ergebnis = speichere_sektor_zeile(satz, fDatenstruktur, fw_db::gib_sperre(e_t_FWnetze),
                                                     netz.gib_daten(), was, gib_anwender(), {}, {});
    if (ergebnis.isEmpty()) {
        const int art = netz.gib_protokollaktion() == static_cast<int>(FW_NICHT_GESETZT) ? 3 : netz.gib_protokollaktion();
        CProtokollItem(art, CQString(), netztext(netz), netz.gib_statustext());
    } else {
        CProtokollItem(9, CQString(), netztext(netz), ergebnis);
    }
    return ergebnis;
}

CQString CFWDataBase::read_from_db(CFWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr_fw("Fehler beim Lesen der Netzdaten aus der Datenbank"));
    SSektorSatz satz = fw_db::gib_satz(*this, e_t_FWnetze);
    if (!satz.ok())
        return fehler;
    const std::set<unsigned int> ausser{e_fn_r_id,   e_fn_b_lock,  e_fn_v_aktuelldatum, e_fn_i_pstatus,
                                        e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr,      e_fn_s_netzname};
    bool zeile = false;
    // A failed read leaves the record as it was: not read, not marked loaded.
    if (!lies_zeile(satz, netz.gib_daten(), netz.gib_id(), e_fn_b_lock, e_fn_v_aktuelldatum, ausser, false, zeile)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    if (!zeile)
        return CQString(tr_fw("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    CQString ergebnis;
    CQString kommentar = netz.gib_kommentar();
    if (lies_langtext(satz, e_fn_x_kommentar, netz.gib_id(), kommentar)) {
        netz.setze_kommentar(kommentar);
    } else {
        ergebnis = CQString(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    netz.setze_schreibschutz(true);
    netz.setze_geladen(true);
    return ergebnis;
}

CQString CFWDataBase::lock_in_db(CFWNetz& netz, bool& gesperrt, bool& geaendert)
{
    gesperrt = false;
    geaendert = false;
    if (!ist_verbunden())
        return nicht_verbunden();
    return fw_db::sperre(*this, e_t_FWnetze, netz.gib_id(), netz.gib_aktuelldatum(), gesperrt, geaendert,
                         CQString(tr_fw("Fehler beim Lesen der Fernwärmenetze aus der Datenbank")),
                         CQString(tr_fw("Fehler beim Setzen des Lockeintrages des Fernwärmenetzes in der Datenbank")),
                         [&](const CQString& anwender, const CZeitVDN& jetzt) {
                             netz.setze_aktuelldatum(jetzt);
                             netz.setze_aktuellanwender(anwender);
                         });
}

CQString CFWDataBase::delete_in_db(CFWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString text = delete_table_db(netz, e_t_FWnetze);
    if (text.isEmpty())
        CProtokollItem(11, CQString(), netztext(netz), netz.gib_statustext());
    else
        CProtokollItem(13, CQString(), netztext(netz), text);
    return text;
}
