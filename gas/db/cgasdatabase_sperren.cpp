// Lock administration of nets, faults and odorisation records: count, list
// and remove locks, the key of a net by its id.
#include "gas/db/cgasdatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtableview.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/csektortabellen.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

namespace {

// The context must be the class name. These free helpers have no tr() of their own, and a text
// looked up under another context would not be found, leaving the untranslated source text on
// screen.
QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

}  // namespace

// The number comes back in anzahl. The return value is false without a connection, otherwise
// whatever zaehle_sektor_sperren answers.
bool CGasDataBase::CountLocks(bool nur_eigene, int& anzahl)
{
    // Set before the connection check, so a caller who ignores a false result reads 0 and not a
    // stale number.
    anzahl = 0;
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    // The restriction to own locks holds only with user administration. With nur_eigene true but
    // no user administration the argument becomes false, and locks are counted whoever holds them.
    return zaehle_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasstoerungen),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl, CQString("CountLocks"));
}

bool CGasDataBase::CountLocksNetz(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    // Same rule as for faults, applied to the lock description of the net table.
    return zaehle_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasnetze),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocksNetz"));
}

bool CGasDataBase::CountLocksOdorierung(bool nur_eigene, int& anzahl)
{
    anzahl = 0;
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    return zaehle_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_odorierung),
                                 nur_eigene && mit_benutzerverwaltung(), gib_anwender(), anzahl,
                                 CQString("CountLocksOdorierung"));
}

// Table, holder and id are handed on as they come; loese_sektor_sperren does the removal for
// faults, nets and odorisation records alike. Without a connection nothing is removed and the
// answer is false.
bool CGasDataBase::DeleteLocksStoerung(bool nur_eigene, const CQString& id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    return loese_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasstoerungen), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksStoerung"));
}

bool CGasDataBase::DeleteLocksNetz(bool nur_eigene, const CQString& id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    return loese_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_gasnetze), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksNetz"));
}

bool CGasDataBase::DeleteLocksOdorierung(bool nur_eigene, const CQString& id)
{
    if (!ist_gas_datenbank_verbunden(false))
        return false;
    return loese_sektor_sperren(fverbindung, gib_datenstruktur(), gib_sperre(e_t_odorierung), nur_eigene,
                                gib_anwender(), id, CQString("DeleteLocksOdorierung"));
}

namespace {

// The rows into the view: id, holder, time (as date-time text), then the
// cells the caller makes of the extra columns.
bool liste_in_ansicht(CGasDataBase& db, unsigned int tabelle, const QVector<unsigned int>& weitere,
                      CQTableView* ansicht, const char* kontext, const QString& meldung,
                      const std::function<QList<QVariant>(const SSektorSperrzeile&)>& zellen)
{
    // Checked before the view is handed on, so without a connection the view stays as it was and
    // the cell function is not called.
    if (!db.ist_gas_datenbank_verbunden(false))
        return false;
    return zeige_sektor_sperren(db.gib_verbindung(), db.gib_datenstruktur(), CGasDataBase::gib_sperre(tabelle),
                                weitere, ansicht, kontext, meldung, zellen);
}

// Turns each extra column into one text cell, in the order of the column list. Numbers such as the
// year become text too.
QList<QVariant> als_zellen(CCDataBase* verbindung, const QVector<QVariant>& werte)
{
    QList<QVariant> zellen;
    for (const QVariant& wert : werte)
        zellen << QVariant(QString(verbindung->gib_text(wert)));
    return zellen;
}

}  // namespace

bool CGasDataBase::ListLocksNetz(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fverbindung;
    // The order of this list is the order of the cells, so a column added here becomes a further
    // cell of the view. The lambda uses v only after liste_in_ansicht has found the connection
    // open.
    return liste_in_ansicht(*this, e_t_gasnetze, {e_gn_i_jahr, e_gn_s_evunr, e_gn_s_druckstufe, e_gn_s_netz_nr},
                            tabelle, "ListLocksNetz", tr("Fehler beim Zugriff auf Netzdaten !"),
                            [v](const SSektorSperrzeile& z) { return als_zellen(v, z.weitere); });
}

bool CGasDataBase::ListLocksOdorierung(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fverbindung;
    // Three columns instead of the four of a net: odorisation records are listed without a
    // pressure stage.
    return liste_in_ansicht(*this, e_t_odorierung, {e_gno_i_jahr, e_gno_s_evunr, e_gno_s_netz_nr}, tabelle,
                            "ListLocksOdorierung", tr("Fehler beim Zugriff auf Odorierungen !"),
                            [v](const SSektorSperrzeile& z) { return als_zellen(v, z.weitere); });
}

bool CGasDataBase::ListLocksStoerung(CQTableView* tabelle, const std::vector<std::pair<int, int>>&)
{
    CCDataBase* v = fverbindung;
    // Four columns are read but five cells are made: the net id at index 2 is replaced by pressure
    // stage and net number, which the fault row does not hold itself.
    return liste_in_ansicht(*this, e_t_gasstoerungen, {e_gs_i_jahr, e_gs_s_evunummer, e_gs_g_netzid, e_gs_s_nummer},
                            tabelle, "ListLocksStoerung", tr("Fehler beim Zugriff auf Ereignisdaten !"),
                            [this, v](const SSektorSperrzeile& z) {
                                QList<QVariant> zellen{QString(v->gib_text(z.weitere.value(0))),
                                                       QString(v->gib_text(z.weitere.value(1)))};
                                QString druckstufe;
                                QString netz;
                                const int netzid = v->gib_int(z.weitere.value(2));
                                // A fault without a net is saved with net id -1. The test also
                                // keeps a negative number from being cast to a huge unsigned id.
                                if (netzid >= 0) {
                                    // One further look-up per listed fault. The key belongs to
                                    // this lambda once returned, hence the delete after its two
                                    // values are copied out.
                                    if (CGasSchluessel* s = gib_key_zu_id(static_cast<unsigned int>(netzid))) {
                                        druckstufe = QString::number(s->gib_druckstufe());
                                        netz = s->gib_netznummer();
                                        delete s;
                                    }
                                }
                                // Both texts stay empty if no net was found. They are appended all
                                // the same, so the fault number remains the fifth cell in every
                                // row.
                                zellen << druckstufe << netz << QString(v->gib_text(z.weitere.value(3)));
                                return zellen;
                            });
}

// Builds the key from the net's row. The caller owns the result and must delete it. Null means no
// connection, an empty net table, an undescribed column, a failed query or an unknown id.
CGasSchluessel* CGasDataBase::gib_key_zu_id(unsigned int netzid)
{
    if (!ist_gas_datenbank_verbunden(false) || zaehle_tabelle(e_t_gasnetze) <= 0)
        return nullptr;
    const CQString tabelle = gib_tabellenname(e_t_gasnetze);
    QStringList spalten;
    // The order is fixed: index 0 is also the column of the WHERE condition, and indexes 1 to 4
    // are read by number at the end of the method.
    for (unsigned int spalte : {e_gn_r_id, e_gn_i_jahr, e_gn_s_evunr, e_gn_s_druckstufe, e_gn_s_netz_nr}) {
        const CQString name = gib_spaltenname(e_t_gasnetze, spalte);
        // An empty name would leave a gap between two commas and make the statement invalid.
        if (name.isEmpty())
            return nullptr;
        spalten << name;
    }
    CSqlFelder felder;
    felder.binde(QVariant(static_cast<int>(netzid)));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(spalten.join(QLatin1Char(',')), tabelle, spalten.at(0)));
    CSqlAbfrage abfrage(sql, felder, fverbindung);
    // A failed query is logged and also shown to the user, whereas an id without a row returns
    // null silently.
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, gasdatabase_klasse(), CQString("gib_key_zu_id"), tabelle);
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr("Fehler beim Zugriff auf Netzdaten !")));
        return nullptr;
    }
    if (!abfrage.next())
        return nullptr;
    fverbindung->protokolliere_sql_zeile(abfrage, 5, false);
    // The constructor takes stage, operator number, net number, year, so the columns are read as
    // 3, 2, 4, 1. The stage is stored as a text code and converted back to its number here.
    return new CGasSchluessel(CGasmisc::gib_druckstufe_aus_kz(fverbindung->gib_text(abfrage.value(3))),
                              fverbindung->gib_text(abfrage.value(2)), fverbindung->gib_text(abfrage.value(4)),
                              fverbindung->gib_int(abfrage.value(1)));
}
