// Sewage networks: create, save, read and lock one network row.
#include "abwasser/db/aw_db_intern.h"
#include "abwasser/db/cawdatabase.h"

#include "abwasser/model/cawnetz.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace sektor_anweisungen;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }

CQString netztext(const CAWNetz& netz) { return schluessel_text(netz.gib_schluessel(), CQString(), 3); }

}  // namespace

namespace aw_db {

CQString sperre(CAWDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gelockt,
                bool& geaendert, const CQString& lesefehler, const CQString& setzfehler,
                const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    return sperre_sektor_datensatz(db.gib_verbindung(), db.gib_datenstruktur(), gib_sperre(tabelle), id, gelesen,
                                   CAWDataBase::gib_anwender(), gelockt, geaendert, lesefehler, setzfehler,
                                   CQString(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank: keine Daten")),
                                   uebernimm);
}

}  // namespace aw_db

CQString CAWDataBase::create_in_db(CAWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Erzeugen des Netzes"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWnetze);
    if (!satz.ok())
        return fehler;
    // The creator holds the new row's lock.
    netz.setze_aktuellanwender(gib_anwender());
    const CAWSchluessel& s = netz.gib_schluessel();
    const CQString ergebnis = erzeuge_zeile(
        satz,
        [&](CAnweisung& a) {
            a.schreibe_lock(e_an_b_lock, true);
            a.schreibe_zahl(e_an_i_jahr, static_cast<int>(s.gib_jahr()));
            a.schreibe_text(e_an_s_evunr, s.gib_evunr());
            a.schreibe_text(e_an_s_netz_nr, s.gib_netz_nr());
            a.schreibe_text(e_an_s_aktuellanwender, netz.gib_aktuellanwender());
            a.schreibe_text(e_an_s_ersteller, netz.gib_ersteller());
            a.schreibe_zeit(e_an_v_aktuelldatum, netz.gib_aktuelldatum());
            a.schreibe_zeit(e_an_v_erstelldatum, netz.gib_erstelldatum());
        },
        [&](int id) { netz.setze_id(id); }, fehler, CQString("Netz ") + netztext(netz));
    if (ergebnis.isEmpty())
        CProtokollItem(1, CQString(), netztext(netz), aw_db::pruefstatus_text(netz.gib_pruefstatus()));
    return ergebnis;
}

CQString CAWDataBase::save_in_db(CAWNetz& netz, bool freigeben)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Speichern des Abwassernetzes in der Datenbank"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWnetze);
    if (!satz.ok())
        return fehler;
    SSektorSpeicherung was;
    was.id = netz.gib_id();
    was.freigeben = freigeben;
    was.anwender = netz.gib_aktuellanwender();
    was.zeit = netz.gib_aktuelldatum();
    was.ausser_ganzzahl = {e_an_g_anwenderid, e_an_i_jahr};
    was.ausser_text = {e_an_s_evunr, e_an_s_netz_nr};
    was.langtext_spalte = e_an_x_kommentar;
    was.langtext = netz.gib_kommentar();
    was.fehler = fehler;
    was.logtext = CQString("Netz ") + netztext(netz);
    const CQString ergebnis = speichere_sektor_zeile(satz, fdatenstruktur, aw_db::gib_sperre(e_t_AWnetze),
                                                     netz.gib_daten(), was, gib_anwender(), {}, {});
    if (ergebnis.isEmpty()) {
        const int art = netz.gib_protokolltyp() == static_cast<int>(AW_NICHT_GESETZT) ? 3 : netz.gib_protokolltyp();
        CProtokollItem(art, CQString(), netztext(netz), aw_db::pruefstatus_text(netz.gib_pruefstatus()));
    } else {
        CProtokollItem(9, CQString(), netztext(netz), ergebnis);
    }
    return ergebnis;
}

CQString CAWDataBase::read_from_db(CAWNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CQString fehler(tr("Fehler beim Lesen der Netzdaten aus der Datenbank"));
    SSektorSatz satz = aw_db::gib_satz(*this, e_t_AWnetze);
    if (!satz.ok())
        return fehler;
    const std::set<unsigned int> ausser{e_an_r_id,    e_an_b_lock,  e_an_v_aktuelldatum, e_an_i_pstatus,
                                        e_an_i_jahr,  e_an_s_evunr, e_an_s_netz_nr,      e_an_s_netzname};
    bool zeile = false;
    if (!lies_zeile(satz, netz.gib_daten(), netz.gib_id(), e_an_b_lock, e_an_v_aktuelldatum, ausser, false, zeile)) {
        CQCat::gib_instanz()->error(fehler);
        return fehler;
    }
    if (!zeile)
        return CQString(tr("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    CQString ergebnis;
    CQString kommentar = netz.gib_kommentar();
    if (lies_langtext(satz, e_an_x_kommentar, netz.gib_id(), kommentar)) {
        netz.setze_kommentar(kommentar);
    } else {
        ergebnis = CQString(tr("Fehler beim Lesen der Abwasserdaten aus der Datenbank (Kommentare)"));
        CQCat::gib_instanz()->error(ergebnis);
    }
    netz.setze_schreibgeschuetzt(true);
    netz.setze_gelesen(true);
    return ergebnis;
}

CQString CAWDataBase::lock_in_db(CAWNetz& netz, bool& gelockt, bool& geaendert)
{
    gelockt = false;
    geaendert = false;
    if (!ist_verbunden())
        return nicht_verbunden();
    return aw_db::sperre(*this, e_t_AWnetze, netz.gib_id(), netz.gib_aktuelldatum(), gelockt, geaendert,
                         CQString(tr("Fehler beim Lesen der Abwassernetze aus der Datenbank")),
                         CQString(tr("Fehler beim Setzen des Lockeintrages des Abwassernetzes in der Datenbank")),
                         [&](const CQString& anwender, const CZeitVDN& jetzt) {
                             netz.setze_aktuelldatum(jetzt);
                             netz.setze_aktuellanwender(anwender);
                         });
}
