// Record locks of water networks and faults: the write and delete
// condition, taking a lock, the key of a network id, counting, listing and
// releasing locks.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_zeilenhilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "sektor/csektortabellen.h"
#include "sektor/sektor_dienste.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"

using wasser_db::tr;

namespace {

// Releasing the locks of other users is an administrator's task.
bool darf_fremde_sperren_loesen(bool nur_eigene)
{
    // Releasing one's own locks needs no special right. Only a call with nur_eigene false is
    // checked, and a refusal is logged before the caller returns false.
    if (nur_eigene || ist_wasser_verwalter())
        return true;
    CQCat::gib_instanz()->error(CQString(tr("Sperren anderer Anwender lösen: Administratorrecht fehlt")));
    return false;
}

// Common part of both lock_in_db methods. The outcome comes back in three places: the returned
// text for errors, and the flags gesperrt and geaendert, so callers have to look at all three.
// uebernimm carries the user and the time of the lock into the record in memory.
CQString sperre(CWasserDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gesperrt,
                bool& geaendert, const CQString& lesefehler,
                const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    return sperre_sektor_datensatz(
        db.gib_verbindung(), db.gib_datenstruktur(), wasser_db::gib_sperre(tabelle), id, gelesen,
        CWasserDataBase::gib_anwender(), gesperrt, geaendert, lesefehler,
        CQString(tr("Fehler beim Setzen des Lockeintrages der Wasserstörung in der Datenbank")),
        CQString(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank: keine Daten")), uebernimm);
}

}  // namespace

namespace wasser_db {

// A returned text is the reason why the row may not be written. Otherwise the caller appends
// bedingung to its statement and binds felder after its own values, as save_in_db_netzid does;
// text and values have to stay in step.
CQString pruefe_sperre(CWasserDataBase& db, unsigned int tabelle, int id, bool zum_loeschen, QString& bedingung,
                       CSqlFelder& felder)
{
    return pruefe_sektor_schreibsperre(db.gib_verbindung(), db.gib_datenstruktur(), gib_sperre(tabelle), id,
                                       zum_loeschen, CWasserDataBase::gib_anwender(), wasserdatabase_klasse(),
                                       bedingung, felder);
}

// Builds one comparison for a WHERE clause and binds its value if it needs one. For a column "nr",
// the text "12" gives "nr=?" and binds "12"; an empty text gives "(nr IS NULL OR nr='')" and binds
// nothing. Calls must therefore follow the order of the conditions in the statement. name goes
// into the SQL as it stands and has to be a column name.
QString gleich_text(const CQString& name, const CQString& text, CSqlFelder& werte)
{
    // In SQL a comparison with = does not match NULL, so an empty text has to ask for NULL and ''
    // separately. The brackets keep the OR together when further conditions are joined with AND.
    if (text.isEmpty())
        return QStringLiteral("(%1 IS NULL OR %1='')").arg(name);
    werte.binde(QVariant(QString(text)));
    return QStringLiteral("%1=?").arg(name);
}

bool lies_netzschluessel(CWasserDataBase& db, int netzid, SSektorNetzschluessel& schluessel)
{
    // Table, id, year, EVU number and network number are assigned by position, so their order
    // matters. The pressure level is set by name afterwards.
    SSektorNetzspalten spalten{e_t_wassernetze, e_wn_r_id, e_wn_i_jahr, e_wn_s_evunr, e_wn_s_netz_nr};
    spalten.druckstufe = e_wn_s_druckstufe;
    return lies_sektor_netzschluessel(db.gib_verbindung(), db.gib_datenstruktur(), spalten, netzid,
                                      wasserdatabase_klasse(), CQString(tr("Fehler beim Zugriff auf Netzdaten !")),
                                      schluessel);
}

}  // namespace wasser_db

// netz must still carry the time with which it was read, as that time is passed on for the
// comparison with the stored row. Without a connection the two flags keep the caller's values and
// only the returned text tells of it.
CQString CWasserDataBase::lock_in_db(CWasserNetz& netz, bool& gesperrt, bool& geaendert)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank ist nicht verbunden !"));
    // Cleared first, so that flags left from an earlier call cannot be taken for this result.
    gesperrt = false;
    geaendert = false;
    return sperre(*this, e_t_wassernetze, netz.gib_id(), netz.gib_aktuelldatum(), gesperrt, geaendert,
                  CQString(tr("Fehler beim Lesen der Wassernetze aus der Datenbank")),
                  [&](const CQString& anwender, const CZeitVDN& jetzt) {
                      // Time and user of the lock replace the old ones in the network; save_in_db
                      // later takes both from there.
                      netz.setze_aktuelldatum(jetzt);
                      netz.setze_aktuellanwender(anwender);
                  });
}

// Works like the network variant, but finds the row by gib_db_id() and reads its time from the
// fault.
CQString CWasserDataBase::lock_in_db(CWasserStoerung& stoerung, bool& gesperrt, bool& geaendert)
{
    if (!ist_verbunden())
        return CQString(tr("Datenbank nicht verbunden !"));
    gesperrt = false;
    geaendert = false;
    return sperre(*this, e_t_wasserstoerungen, stoerung.gib_db_id(), stoerung.gib_aktuelldatum(), gesperrt, geaendert,
                  CQString(tr("Fehler beim Lesen der Wasserdaten aus der Datenbank")),
                  [&](const CQString& anwender, const CZeitVDN& jetzt) {
                      stoerung.setze_aktuelldatum(jetzt);
                      stoerung.setze_aktuellanwender(anwender);
                  });
}

// Builds a new key that belongs to the caller. nullptr stands for a missing connection as well as
// for a key that could not be read, so the result has to be tested before use.
std::unique_ptr<CWasserSchluessel> CWasserDataBase::gib_key_zu_id(int netzid)
{
    SSektorNetzschluessel s;
    if (!ist_verbunden() || !wasser_db::lies_netzschluessel(*this, netzid, s))
        return nullptr;
    auto schluessel = std::make_unique<CWasserSchluessel>(99999999, s.evunr, s.netznr, s.jahr);
    // The constructor does not take the pressure level, so it is set from the text read;
    // ListLocksStoerung shows it.
    schluessel->setze_druckstufe_aus_kz(s.druckstufe);
    return schluessel;
}

bool CWasserDataBase::CountLocks(bool nur_eigene, int& anzahl)
{
    // Set before the connection is checked, so a caller without one gets false and a count of 0
    // instead of an old number.
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    // Without user administration every lock counts.
    return zaehle_sektor_sperren(fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wasserstoerungen),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocks"));
}

// Counts the locks on networks, CountLocks those on faults. With nur_eigene true but no user
// administration the condition becomes false, and the locks of all users are counted.
bool CWasserDataBase::CountLocksNetz(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_verbunden())
        return false;
    return zaehle_sektor_sperren(fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wassernetze),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocksNetz"));
}

bool CWasserDataBase::DeleteLocksStoerung(bool nur_eigene, const CQString& id)
{
    // The connection is tested first; without one the right is not examined and no message about
    // it is logged.
    if (!ist_verbunden() || !darf_fremde_sperren_loesen(nur_eigene))
        return false;
    return loese_sektor_sperren(fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wasserstoerungen), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksStoerung"));
}

// Counterpart of DeleteLocksStoerung for the network table, under the same rule for the locks of
// other users.
bool CWasserDataBase::DeleteLocksNetz(bool nur_eigene, const CQString& id)
{
    if (!ist_verbunden() || !darf_fremde_sperren_loesen(nur_eigene))
        return false;
    return loese_sektor_sperren(fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wassernetze), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksNetz"));
}

bool CWasserDataBase::ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    // A local pointer, so that the function below can capture the connection by value and needs no
    // this.
    CCDataBase* v = fVerbindung;
    return zeige_sektor_sperren(fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wassernetze),
                                {e_wn_i_jahr, e_wn_s_evunr, e_wn_s_druckstufe, e_wn_s_netz_nr}, tabelle,
                                "ListLocksNetz", tr("Fehler beim Zugriff auf Netzdaten !"),
                                [v](const SSektorSperrzeile& z) {
                                    // The cells follow the order of the column list above: year,
                                    // EVU number, pressure level, network number. Changing that
                                    // list changes the table.
                                    QList<QVariant> zellen;
                                    for (const QVariant& wert : z.weitere)
                                        zellen << QVariant(QString(v->gib_text(wert)));
                                    return zellen;
                                });
}

// Fetches four columns per lock but shows five cells, because the network id is replaced by the
// pressure level and number of that network.
bool CWasserDataBase::ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fVerbindung;
    return zeige_sektor_sperren(
        fVerbindung, fDatenstruktur, wasser_db::gib_sperre(e_t_wasserstoerungen),
        {e_ws_i_jahr, e_ws_s_evunummer, e_ws_g_netzid, e_ws_s_nummer}, tabelle, "ListLocksStoerung",
        tr("Fehler beim Zugriff auf Ereignisdaten !"), [this, v](const SSektorSperrzeile& z) {
            // The indexes into weitere follow the column list: 0 year, 1 EVU number, 2 network id,
            // 3 fault number. value() yields an empty QVariant for a missing index instead of
            // failing.
            QList<QVariant> zellen{QString(v->gib_text(z.weitere.value(0))), QString(v->gib_text(z.weitere.value(1)))};
            // The pressure level as its code and the number of the fault's
            // network; empty without one.
            QString druckstufe;
            QString netz;
            const int netzid = v->gib_int(z.weitere.value(2));
            // A fault without a network is saved with the id -1, so negative ids are not looked
            // up.
            if (netzid >= 0) {
                // Reads the network's key once for each listed fault. If that fails, both cells
                // stay empty and the row is shown all the same.
                if (const auto schluessel = gib_key_zu_id(netzid)) {
                    druckstufe = QString::number(schluessel->gib_druckstufe());
                    netz = schluessel->gib_netz_nr();
                }
            }
            // Both cells are added even when empty, otherwise the fault number would slip into the
            // wrong column.
            zellen << druckstufe << netz << QString(v->gib_text(z.weitere.value(3)));
            return zellen;
        });
}
