#include "zevav/db/datensatzsperren.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/struktur_db.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/db/cbvdatabase.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QDateTime>


namespace {

// The four lock columns of a kind.
struct SSperrart {
    unsigned int tabelle;
    unsigned int id;
    unsigned int sperre;
    unsigned int anwender;
    unsigned int zeit;
};

constexpr SSperrart kNetze{edbt_netze, 63, 65, 66, 67};
constexpr SSperrart kStoerungen{edbt_stoe, 150, 152, 153, 154};
constexpr SSperrart kStruktur{e_t_struktur, 660, 661, 664, 663};
constexpr SSperrart kRegionen{e_t_region, 892, 893, 895, 894};
constexpr SSperrart kStandorte{e_t_standort, 902, 905, 907, 906};

struct SNamen {
    CQString tabelle;
    CQString id;
    CQString sperre;
    CQString anwender;
    CQString zeit;
};

SNamen namen_basis(const SSperrart& a)
{
    auto spalte = a.tabelle == edbt_netze ? &CIDataBase::gib_spaltenname_netze
                                          : &CIDataBase::gib_spaltenname_stoe;
    return {CIDataBase::gib_tabellenname(a.tabelle), spalte(a.id), spalte(a.sperre),
            spalte(a.anwender), spalte(a.zeit)};
}

// Names of an extension kind; false when the object or the table's
// description is missing.
bool namen_erweiterung(const SSperrart& a, SNamen& n)
{
    const CDBDatenstruktur* s = gib_zevav_datenbank() ? gib_db_datenstruktur() : nullptr;
    if (!s)
        return false;
    if (!s->hat_tabelle(a.tabelle))
        return false;
    const CDBTabelle* b = s->gib_tabelle(a.tabelle);
    if (!b)
        return false;
    n = {s->gib_tabellenname(a.tabelle), b->gib_spaltenname(a.id), b->gib_spaltenname(a.sperre),
         b->gib_spaltenname(a.anwender), b->gib_spaltenname(a.zeit)};
    return true;
}

// " WHERE ((lock='X') AND (user=?))" with the current user bound.
CQString eigene_bedingung(const SNamen& n, CSqlFelder& werte)
{
    werte.binde(QVariant(QString(gib_anwender())));
    return CQString(QStringLiteral(" WHERE ((%1='X') AND (%2=?));").arg(n.sperre, n.anwender));
}

bool fuehre_aus(const CQString& sql, const CSqlFelder& werte, const char* funktion,
                const CQString& tabelle, CSqlAbfrage& abfrage)
{
    if (abfrage.fuehre_aus(sql, werte))
        return true;
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString(funktion),
                                 tabelle);
    return false;
}

bool gebe_frei(const SNamen& n, bool nur_eigene, bool mit_id, int id)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    CSqlFelder felder;
    CQString sql = CQString(QStringLiteral("UPDATE %1 SET %2=NULL").arg(n.tabelle, n.sperre));
    felder.haenge_spalte_an(n.anwender);
    haenge_wert_an(false, felder, CQString("?"), QVariant(QString(gib_anwender())), CQString());
    v->schreibe_feld_zeit(false, felder, n.zeit, CZeitVDN(QDateTime::currentDateTime()), false);
    sql += felder.spalten();
    if (nur_eigene) {
        sql += eigene_bedingung(n, felder);
    } else if (mit_id) {
        // Only a lock that is set: an unlocked row keeps its last user.
        sql += CQString(QStringLiteral(" WHERE ((%1=?) AND (%2='X'));").arg(n.id, n.sperre));
        felder.binde(QVariant(id));
    } else {
        sql += CQString(QStringLiteral(" WHERE (%1='X');").arg(n.sperre));
    }
    CSqlAbfrage abfrage(v);
    return fuehre_aus(sql, felder, "DeleteLocks", n.tabelle, abfrage);
}

bool zaehle(const SNamen& n, bool nur_eigene, int& anzahl)
{
    CCDataBase* v = CIDataBase::gib_datenbank();
    CSqlFelder werte;
    CQString sql = CQString(QStringLiteral("SELECT count(*) AS count FROM %1").arg(n.tabelle));
    if (nur_eigene)
        sql += eigene_bedingung(n, werte);
    else
        sql += CQString(QStringLiteral(" WHERE (%1='X');").arg(n.sperre));
    CSqlAbfrage abfrage(v);
    if (!fuehre_aus(sql, werte, "CountLocks", n.tabelle, abfrage))
        return false;
    if (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        anzahl = abfrage.value(0).toInt();
    }
    return true;
}

// The extension kinds that take part, in order.
template <typename F>
bool fuer_erweiterungen(bool ergebnis, F&& bearbeite)
{
    const std::pair<bool, const SSperrart*> arten[] = {
        {!ist_oesterreich_variante(), &kStruktur},
        {verwendet_region(), &kRegionen},
        {verwendet_standort(), &kStandorte},
    };
    for (const auto& [aktiv, art] : arten) {
        if (!aktiv)
            continue;
        SNamen n;
        if (!namen_erweiterung(*art, n))
            return ergebnis;
        if (!bearbeite(*art, n))
            ergebnis = false;
    }
    return ergebnis;
}

}  // namespace

bool DeleteLocks(bool nur_eigene, unsigned int art, const CQString& id)
{
    if (!CIDataBase::gib_datenbank())
        return false;
    int id_zahl = -1;
    const bool mit_id = !nur_eigene && !id.trimmed().isEmpty();
    if (mit_id) {
        bool ok = false;
        id_zahl = id.trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    bool ergebnis = true;
    if (art == ZEVAV_SPERRE_ALLE || art == ZEVAV_SPERRE_NETZE)
        ergebnis = gebe_frei(namen_basis(kNetze), nur_eigene, mit_id, id_zahl) && ergebnis;
    if (art == ZEVAV_SPERRE_ALLE || art == ZEVAV_SPERRE_STOERUNGEN)
        ergebnis = gebe_frei(namen_basis(kStoerungen), nur_eigene, mit_id, id_zahl) && ergebnis;
    if (art != ZEVAV_SPERRE_ALLE)
        return ergebnis;
    return fuer_erweiterungen(ergebnis, [&](const SSperrart&, const SNamen& n) {
        return gebe_frei(n, nur_eigene, mit_id, id_zahl);
    });
}

bool CountLocks(bool nur_eigene, int& netze, int& stoerungen, int& struktur, int& regionen,
                int& standorte)
{
    netze = stoerungen = struktur = regionen = standorte = 0;
    if (!CIDataBase::gib_datenbank())
        return false;
    if (!mit_benutzerverwaltung_zevav())
        nur_eigene = false;
    bool ergebnis = zaehle(namen_basis(kNetze), nur_eigene, netze);
    ergebnis = zaehle(namen_basis(kStoerungen), nur_eigene, stoerungen) && ergebnis;
    return fuer_erweiterungen(ergebnis, [&](const SSperrart& art, const SNamen& n) {
        int& ziel = art.tabelle == e_t_struktur ? struktur
                    : art.tabelle == e_t_region ? regionen
                                                : standorte;
        return zaehle(n, nur_eigene, ziel);
    });
}

namespace CImport {

CQString o2_server_entferneLock(int art, int dbid)
{
    const auto tr = [](const char* text) { return CQString(QCoreApplication::translate("CImport", text)); };
    if (!ist_administrator())
        return tr("Funktion nur für Administratoren verfügbar.");
    if (!ist_datenbank_verbunden())
        return tr("Datenbank NICHT verbunden !");
    const CQString id(QString::number(dbid));
    switch (art) {
    case int(EEntsperrart::stoerung):
        if (dbid < 0)
            return tr("Störung nicht aus Datenbank gelesen !");
        return DeleteLocks(false, ZEVAV_SPERRE_STOERUNGEN, id) ? CQString()
                                                                : tr("Fehler beim Zugriff auf Stoerungsdaten");
    case int(EEntsperrart::netz):
        if (dbid < 0)
            return CQString(tr("Ungültige ID '%1'").arg(id));
        return DeleteLocks(false, ZEVAV_SPERRE_NETZE, id) ? CQString() : tr("Fehler beim SQL");
    case int(EEntsperrart::struktur):
        if (dbid < 0)
            return CQString(tr("Ungültige ID '%1'").arg(id));
        return entlockeStruktur(dbid);
    default: break;
    }
    return CQString(tr("Unbekannte Satzart %1").arg(art));
}

}  // namespace CImport
