/*
 * Lists the locked records of one kind in a table view and releases a single lock by its id. A
 * column plan names the table, the columns and the lock flag of the kind; the load builds one
 * SELECT from it and turns each value into a cell by its position. Damages go through hooks held
 * in one shared struct instead. A release checks the administrator right, then the id, and then
 * goes to the server or to the local connection. Its result is an error text, empty on success, by
 * which the log function chooses between warning and error.
 */
#include "zevav/app/verwaltung_sperren.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
#include "users/rechteseite/seitenhilfen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/struktur_db.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/struktur.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>

#include <vector>

namespace zevav_sperren {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CZevavVerwaltung", text); }

constexpr int kTypZahl = 2;
constexpr int kTypDatumZeit = 16;

// Table and list columns of a kind; spannung is the list column holding the
// VDN voltage code, -1 for none.
struct SListe {
    unsigned tabelle;
    // Positions 0 to 3 must be id, user, lock time and year, because the cell conversion goes by
    // position and not by column name.
    std::vector<unsigned> spalten;
    unsigned sperre;
    int spannung;
};

SListe gib_liste(ESperrart art)
{
    using namespace stoe_spalte;
    // The 5 in the network and fault plans is the position of the XU column counted from 0; a
    // column inserted before it means changing this number too.
    switch (art) {
    case ESperrart::netz:
        return {edbt_netze,
                {edbn_netzid, edbn_namelock, edbn_aenderung, edbn_jahr, edbn_evunummer, edbn_XU, edbn_netz_nr},
                edbn_lock,
                5};
    case ESperrart::struktur:
        return {e_t_struktur,
                {edbk_r_rid, edbk_s_user_letzte_aenderung, edbk_v_aenderung, edbk_i_jahr, edbk_s_evunummer,
                 edbk_s_netz_nr},
                edbk_b_lock,
                -1};
    case ESperrart::stoerung:
    case ESperrart::schaden: break;
    }
    return {edbt_stoe,
            {edbs_stid, edbs_namelock, edbs_aenderung, edbs_jahr, edbs_evunummer, edbs_XU, edbs_netz_nr,
             edbs_nummer},
            edbs_lock,
            5};
}

// The database name of a column; empty when the description lacks it.
CQString spaltenname(const CDBTabelle& t, unsigned spalte) { return t.gib_spaltenname(spalte); }

// An id, year or time that does not parse becomes an invalid QVariant, so it cannot be mistaken
// for a real 0 or a real date.
QVariant zellwert(const QVariant& wert, int spalte, int spannung)
{
    if (spalte == 0 || spalte == 3) {
        bool ok = false;
        const int zahl = CIDataBase::gib_sql_wert(wert).toInt(&ok);
        return ok ? QVariant(zahl) : QVariant();
    }
    if (spalte == 2) {
        // The time goes into the cell as a value, never through a text.
        const QDateTime zeit = CIDataBase::gib_sql_datetime(wert);
        return zeit.isValid() ? QVariant(zeit) : QVariant();
    }
    // A plan without a voltage column has -1 here, which no position matches, so its column 5
    // falls through to plain text.
    if (spalte == spannung) {
        const std::string code = CIDataBase::gib_sql_wert(wert).toStdString();
        return QVariant(QString(gib_spannung_text(gib_vdn_spannungsgruppe(code))));
    }
    return QVariant(QString(CIDataBase::gib_sql_wert(wert)));
}

void zeige_zugriffsfehler()
{
    QMessageBox box(QMessageBox::Critical, gib_programmname(), tr("Fehler beim Zugriff auf Anwendertabelle !"),
                    QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

bool ist_zahl(const CQString& id)
{
    // Blanks around the number are accepted: ' 12 ' passes, while an empty text, '12a' and a value
    // beyond the int range fail.
    bool ok = false;
    id.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

bool darf_verwalten()
{
    // An administrator passes silently; the log entry and the message box belong to the refusal
    // alone, so callers need not report it again.
    if (ist_administrator()) return true;
    const CQString text(tr("Funktion nur für Administratoren verfügbar."));
    CQCat::gib_instanz()->warn(text);
    rechteseite::zeige_information(gib_hauptwidget(), gib_programmname(), text, CQString("OK"));
    return false;
}

SSchadenSperren& gib_schadensperren()
{
    static SSchadenSperren sperren;
    return sperren;
}

CQString gib_artwort(ESperrart art)
{
    switch (art) {
    case ESperrart::netz: return CQString(tr("Netz"));
    case ESperrart::struktur: return CQString(tr("Struktur"));
    case ESperrart::stoerung: return CQString(tr("Störung"));
    case ESperrart::schaden: break;
    }
    return CQString(tr("Schaden"));
}

void lade_sperrliste(ESperrart art, CQTableView* ansicht)
{
    if (ansicht == nullptr) return;
    if (art == ESperrart::schaden) {
        const SSchadenSperren& s = gib_schadensperren();
        // Damages bring their own column types, as their rows do not pass through the cell
        // conversion here. Without the hook the view keeps its rows.
        if (s.liste) s.liste(ansicht, CSpaltenTypen{{0, kTypZahl}, {2, kTypDatumZeit}});
        return;
    }
    const SListe liste = gib_liste(art);
    const CDBDatenstruktur* struktur = gib_zevav_datenbank() ? gib_db_datenstruktur() : nullptr;
    const CDBTabelle* t = struktur && struktur->hat_tabelle(liste.tabelle) ? struktur->gib_tabelle(liste.tabelle)
                                                                             : nullptr;
    // Without the structure table the list stays as it was.
    if (art == ESperrart::struktur && t == nullptr) return;
    // From here on a missing connection, a count below 1 or a failed SELECT leaves an empty view
    // instead of stale rows.
    ansicht->loesche_alle_zeilen();
    CCDataBase* v = t ? CIDataBase::gib_datenbank() : nullptr;
    if (v == nullptr) return;
    const CQString tabelle = struktur->gib_tabellenname(liste.tabelle);
    if (v->gib_anzahl_records(tabelle, false, CQString()) < 1) return;

    // The names are joined in plan order, so result column n is also view column n. Columns a, b,
    // c with the flag f give "SELECT a,b,c FROM t WHERE (f='X');".
    QString sql = QStringLiteral("SELECT %1").arg(spaltenname(*t, liste.spalten.front()));
    for (size_t i = 1; i < liste.spalten.size(); ++i)
        sql += QStringLiteral(",%1").arg(spaltenname(*t, liste.spalten[i]));
    sql += QStringLiteral(" FROM %1").arg(tabelle);
    sql += QStringLiteral(" WHERE (%1='X');").arg(spaltenname(*t, liste.sperre));
    const CQString angepasst = v->passe_sql_an(CQString(sql));
    CSqlAbfrage abfrage(angepasst, v);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, angepasst, cidatabase_klasse(), CQString("load"), tabelle);
        zeige_zugriffsfehler();
        return;
    }
    try {
        while (abfrage.next()) {
            if (art != ESperrart::netz) CIDataBase::protokolliere_sql_zeile(abfrage, int(liste.spalten.size()), false);
            QList<QVariant> werte;
            for (int spalte = 0; spalte < int(liste.spalten.size()); ++spalte)
                werte << zellwert(abfrage.value(spalte), spalte, liste.spannung);
            ansicht->fuege_zeile_an(werte, false, false);
        }
    } catch (CFehlerBasis& fehler) {
        // Rows appended before the exception stay in the view, and the formatting below still runs
        // for them.
        CQCat::gib_instanz()->error(CQString(QObject::tr("Fehler beim SQL")));
        fehler.melde(true);
    }
    ansicht->passe_spaltenbreiten_an(false);
    ansicht->setze_sortierindikator(2);
    ansicht->clearSelection();
}

CQString entferne_sperre(ESperrart art, const CQString& id)
{
    // The lock holder is another user: only an administrator as the server
    // knows him (in the server's client from its answer at login).
    if (!ist_administrator()) return CQString(tr("Funktion nur für Administratoren verfügbar."));
    // An empty id would release every lock of the kind.
    if (!ist_zahl(id)) return CQString(tr("Ungültige ID '%1'").arg(id));
    // The check above has passed, so this conversion cannot fail and 0 here means a typed 0.
    const int zahl = id.trimmed().toInt();
    if (CImport::gib_zugriffsweg() == CImport::EZugriffsweg::client) {
        if (art == ESperrart::schaden) return CQString(tr("Im Client des Servers nicht verfügbar."));
        // Damages have already returned, so the last branch can only stand for faults.
        const EEntsperrart satz = art == ESperrart::netz       ? EEntsperrart::netz
                                  : art == ESperrart::struktur ? EEntsperrart::struktur
                                                               : EEntsperrart::stoerung;
        return CZevavFassade::gib_instanz().loescheLockStoerung(zahl, true, int(satz));
    }
    // The calls for networks and faults give only success or failure and get a general text; the
    // structure call brings its own error text, which is passed on unchanged.
    switch (art) {
    case ESperrart::netz:
        return DeleteLocks(false, ZEVAV_SPERRE_NETZE, id) ? CQString() : CQString(tr("Fehler beim SQL"));
    case ESperrart::stoerung:
        return DeleteLocks(false, ZEVAV_SPERRE_STOERUNGEN, id) ? CQString() : CQString(tr("Fehler beim SQL"));
    case ESperrart::struktur: return CImport::entlockeStruktur(zahl);
    case ESperrart::schaden: break;
    }
    const SSchadenSperren& s = gib_schadensperren();
    if (!s.entferne) return CQString(tr("Schadensdatenbank nicht vorhanden"));
    return s.entferne(id) ? CQString() : CQString(tr("Fehler beim SQL"));
}

void protokolliere_entfernung(ESperrart art, const CQString& id, const CQString& anwender,
                              const CQString& fehler)
{
    const char* texte[] = {"Lock Netz (ID=%2, gelockt von '%1') entfernt",
                           "Lock Strukturdaten (ID=%2, gelockt von '%1') entfernt",
                           "Lock Störung (ID=%2, gelockt von '%1') entfernt",
                           "Lock Schaden (ID=%2, gelockt von '%1') entfernt"};
    const char* fehlertexte[] = {"Lock Netz (ID=%2, gelockt von '%1') nicht entfernt: %3",
                                 "Lock Strukturdaten (ID=%2, gelockt von '%1') nicht entfernt: %3",
                                 "Lock Störung (ID=%2, gelockt von '%1') nicht entfernt: %3",
                                 "Lock Schaden (ID=%2, gelockt von '%1') nicht entfernt: %3"};
    // Both arrays are indexed by the enum value, so their order must follow ESperrart: netz 0,
    // struktur 1, stoerung 2, schaden 3. A new kind needs an entry in each.
    const int i = static_cast<int>(art);
    if (fehler.isEmpty())
        CQCat::gib_instanz()->warn(CQString(QObject::tr(texte[i]).arg(anwender, id)));
    else
        CQCat::gib_instanz()->error(CQString(QObject::tr(fehlertexte[i]).arg(anwender, id, fehler)));
}

}  // namespace zevav_sperren
