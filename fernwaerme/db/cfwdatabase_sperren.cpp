// Lock administration of networks and faults: the write and delete
// condition, taking a lock, counting, listing and releasing locks.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_db_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/csektortabellen.h"
#include "sektor/sektor_dienste.h"

#include <QCoreApplication>

namespace {

QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

// Releasing the locks of other users is an administrator's task.
bool darf_fremde_sperren_loesen(bool nur_eigene)
{
    if (nur_eigene || !mit_benutzerverwaltung() || pruefe_recht_b_admin())
        return true;
    CQCat::gib_instanz()->error(CQString(tr_fw("Sperren anderer Anwender lösen: Administratorrecht fehlt")));
    return false;
}

}  // namespace

namespace fw_db {

SSektorSperre gib_sperre(unsigned int tabelle)
{
    switch (tabelle) {
    case e_t_FWnetze:
        return {e_t_FWnetze, e_fn_r_id, e_fn_b_lock, e_fn_s_aktuellanwender, e_fn_v_aktuelldatum};
    case e_t_FWstoerungen:
        return {e_t_FWstoerungen, e_fs_r_id, e_fs_b_lock, e_fs_s_aktuellanwender, e_fs_v_aktuelldatum};
    default:
        return {};
    }
}

CQString pruefe_sperre(CFWDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder)
{
    return pruefe_sektor_schreibsperre(db.gib_verbindung(), db.gib_datenstruktur(), gib_sperre(tabelle), id,
                                       zum_loeschen, CFWDataBase::gib_anwender(), fwdatabase_klasse(), bedingung,
                                       felder);
}

CQString sperre(CFWDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gesperrt,
                bool& geaendert, const CQString& lesefehler, const CQString& setzfehler,
                const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    return sperre_sektor_datensatz(
        db.gib_verbindung(), db.gib_datenstruktur(), gib_sperre(tabelle), id, gelesen, CFWDataBase::gib_anwender(),
        gesperrt, geaendert, lesefehler, setzfehler,
        CQString(tr_fw("Fehler beim Lesen der Fernwärmedaten aus der Datenbank: keine Daten")), uebernimm);
}

bool lies_netzschluessel(CFWDataBase& db, int netzid, SSektorNetzschluessel& schluessel)
{
    return lies_sektor_netzschluessel(db.gib_verbindung(), db.gib_datenstruktur(),
                                      {e_t_FWnetze, e_fn_r_id, e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr}, netzid,
                                      fwdatabase_klasse(), CQString(tr_fw("Fehler beim Zugriff auf Netzdaten !")),
                                      schluessel);
}

}  // namespace fw_db

bool CFWDataBase::CountLocks(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    return zaehle_sektor_sperren(fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWstoerungen),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocks"));
}

bool CFWDataBase::CountLocksNetz(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    return zaehle_sektor_sperren(fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWnetze),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocksNetz"));
}

bool CFWDataBase::DeleteLocksStoerung(bool nur_eigene, const CQString& id)
{
    if (!ist_verbunden() || !darf_fremde_sperren_loesen(nur_eigene))
        return false;
    return loese_sektor_sperren(fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWstoerungen), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksStoerung"));
}

bool CFWDataBase::DeleteLocksNetz(bool nur_eigene, const CQString& id)
{
    if (!ist_verbunden() || !darf_fremde_sperren_loesen(nur_eigene))
        return false;
    return loese_sektor_sperren(fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWnetze), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksNetz"));
}

bool CFWDataBase::ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fVerbindung;
    return zeige_sektor_sperren(fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWnetze),
                                {e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr}, tabelle, "ListLocksNetz",
                                tr_fw("Fehler beim Zugriff auf Netzdaten !"), [v](const SSektorSperrzeile& z) {
                                    QList<QVariant> zellen;
                                    for (const QVariant& wert : z.weitere)
                                        zellen << QVariant(QString(v->gib_text(wert)));
                                    return zellen;
                                });
}

bool CFWDataBase::ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fVerbindung;
    return zeige_sektor_sperren(
        fVerbindung, fDatenstruktur, fw_db::gib_sperre(e_t_FWstoerungen),
        {e_fs_i_jahr, e_fs_s_evunummer, e_fs_g_netzid, e_fs_s_nummer}, tabelle, "ListLocksStoerung",
        tr_fw("Fehler beim Zugriff auf Ereignisdaten !"), [this, v](const SSektorSperrzeile& z) {
            QList<QVariant> zellen{QString(v->gib_text(z.weitere.value(0))), QString(v->gib_text(z.weitere.value(1)))};
            QString netz;
            const int netzid = v->gib_int(z.weitere.value(2));
            SSektorNetzschluessel schluessel;
            if (netzid >= 0 && fw_db::lies_netzschluessel(*this, netzid, schluessel))
                netz = schluessel.netznr;
            zellen << netz << QString(v->gib_text(z.weitere.value(3)));
            return zellen;
        });
}
