// Lock administration of networks and faults: count, list and release
// locks.
#include "abwasser/db/aw_db_intern.h"
#include "abwasser/db/cawdatabase.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "sektor/csektorsperren.h"
#include "sektor/csektortabellen.h"

#include <QCoreApplication>

#include <functional>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

bool liste_in_ansicht(CAWDataBase& db, unsigned int tabelle, const QVector<unsigned int>& weitere,
                      CQTableView* ansicht, const char* kontext, const QString& meldung,
                      const std::function<QList<QVariant>(const SSektorSperrzeile&)>& zellen)
{
    return zeige_sektor_sperren(db.gib_verbindung(), db.gib_datenstruktur(), aw_db::gib_sperre(tabelle), weitere,
                                ansicht, kontext, meldung, zellen);
}

}  // namespace

namespace aw_db {

SSektorSperre gib_sperre(unsigned int tabelle)
{
    switch (tabelle) {
    case e_t_AWnetze:
        return {e_t_AWnetze, e_an_r_id, e_an_b_lock, e_an_s_aktuellanwender,
                e_an_v_aktuelldatum};
    case e_t_AWstoerungen:
        return {e_t_AWstoerungen, e_as_r_id, e_as_b_lock, e_as_s_aktuellanwender,
                e_as_v_aktuelldatum};
    default:
        return {};
    }
}

bool lies_netzschluessel(CAWDataBase& db, int netzid, SNetzschluessel& schluessel)
{
    return lies_sektor_netzschluessel(db.gib_verbindung(), db.gib_datenstruktur(),
                                      {e_t_AWnetze, e_an_r_id, e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr}, netzid,
                                      awdatabase_klasse(), CQString(tr("Fehler beim Zugriff auf Netzdaten !")),
                                      schluessel);
}

}  // namespace aw_db

bool CAWDataBase::CountLocks(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    return zaehle_sektor_sperren(fverbindung, fdatenstruktur, aw_db::gib_sperre(e_t_AWstoerungen), nur_eigene,
                                 gib_anwender(), anzahl, CQString("CountLocks"));
}

bool CAWDataBase::CountLocksNetz(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    return zaehle_sektor_sperren(fverbindung, fdatenstruktur, aw_db::gib_sperre(e_t_AWnetze), nur_eigene,
                                 gib_anwender(), anzahl, CQString("CountLocksNetz"));
}

bool CAWDataBase::DeleteLocksStoerung(bool nur_eigene, const CQString& id)
{
    if (!ist_verbunden())
        return false;
    return loese_sektor_sperren(fverbindung, fdatenstruktur, aw_db::gib_sperre(e_t_AWstoerungen), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksStoerung"));
}

bool CAWDataBase::DeleteLocksNetz(bool nur_eigene, const CQString& id)
{
    if (!ist_verbunden())
        return false;
    return loese_sektor_sperren(fverbindung, fdatenstruktur, aw_db::gib_sperre(e_t_AWnetze), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksNetz"));
}

bool CAWDataBase::ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fverbindung;
    return liste_in_ansicht(*this, e_t_AWnetze, {e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr},
                            tabelle, "ListLocksNetz", tr("Fehler beim Zugriff auf Netzdaten !"),
                            [v](const SSektorSperrzeile& z) {
                                QList<QVariant> zellen;
                                for (const QVariant& wert : z.weitere)
                                    zellen << QVariant(QString(v->gib_text(wert)));
                                return zellen;
                            });
}

bool CAWDataBase::ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fverbindung;
    return liste_in_ansicht(
        *this, e_t_AWstoerungen, {e_as_i_jahr, e_as_s_evunummer, e_as_g_netzid, e_as_s_nummer},
        tabelle, "ListLocksStoerung", tr("Fehler beim Zugriff auf Ereignisdaten !"),
        [this, v](const SSektorSperrzeile& z) {
            QList<QVariant> zellen{QString(v->gib_text(z.weitere.value(0))), QString(v->gib_text(z.weitere.value(1)))};
            QString netz;
            const int netzid = v->gib_int(z.weitere.value(2));
            aw_db::SNetzschluessel schluessel;
            if (netzid >= 0 && aw_db::lies_netzschluessel(*this, netzid, schluessel))
                netz = schluessel.netznr;
            zellen << netz << QString(v->gib_text(z.weitere.value(3)));
            return zellen;
        });
}

namespace aw_db {

CQString pruefe_sperre(CAWDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder)
{
    return pruefe_sektor_schreibsperre(db.gib_verbindung(), db.gib_datenstruktur(), gib_sperre(tabelle), id,
                                       zum_loeschen, CAWDataBase::gib_anwender(), awdatabase_klasse(), bedingung,
                                       felder);
}

CQString pruefstatus_text(int status) { return CQString(status == 1 ? "Ok" : "Fehler"); }

}  // namespace aw_db
