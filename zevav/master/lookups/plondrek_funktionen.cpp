#include "zevav/master/lookups/plondrek_funktionen.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <functional>
#include <map>
#include <set>

ORV_KLASSE_DEF(CPLONDREK_FUNKTIONEN, CObjekt)

namespace {

// Runs the statement with the wait cursor on; every row goes to the row
// trace with spur columns (none: no trace), every valid row to zeile until
// it returns false. False when there is no connection or the statement did
// not run (reported).
bool lies(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle, int spur,
          const std::function<bool(const CSqlAbfrage&)>& zeile)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage abfrage(CQString(sql), werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), werte, CPLONDREK_FUNKTIONEN::klassen_id(),
                                     CQString(funktion), CQString(tabelle));
        setze_wartecursor(false);
        return false;
    }
    while (abfrage.next()) {
        if (spur > 0) CIDataBase::protokolliere_sql_zeile(abfrage, spur, false);
        if (!abfrage.isValid()) continue;
        if (!zeile(abfrage)) break;
    }
    setze_wartecursor(false);
    return true;
}

// An empty text is bound as an empty text, never as NULL.
QString als_text(const CQString& t) { return t.isNull() ? QString(QLatin1String("")) : QString(t); }

CQString text(const CSqlAbfrage& a, int spalte) { return CIDataBase::gib_sql_wert(a.value(spalte)).trimmed(); }

// A value that is no number gives 0.
int nummer(const QVariant& wert)
{
    bool ok = false;
    const int n = wert.toInt(&ok);
    return ok ? n : 0;
}

unsigned als_id(const QVariant& wert)
{
    bool ok = false;
    const qlonglong id = wert.toLongLong(&ok);
    return ok && id > 0 && id <= 0xFFFFFFFFLL ? static_cast<unsigned>(id) : 0u;
}

// The empty entry, then the texts of column 1 in ascending order of the
// running number of column 0 (the later row of a number wins).
QList<CQString> nach_nummer(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle)
{
    std::map<int, CQString> texte;
    lies(sql, werte, funktion, tabelle, 2, [&](const CSqlAbfrage& a) {
        texte[nummer(a.value(0))] = text(a, 1);
        return true;
    });
    QList<CQString> liste{CQString()};
    for (const auto& eintrag : texte) liste << eintrag.second;
    return liste;
}

// The empty entry, then the distinct trimmed texts of column 0, ascending.
QList<CQString> menge(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle)
{
    std::set<CQString> texte;
    lies(sql, werte, funktion, tabelle, 1, [&](const CSqlAbfrage& a) {
        texte.insert(text(a, 0));
        return true;
    });
    QList<CQString> liste{CQString()};
    for (const CQString& t : texte) liste << t;
    return liste;
}

// Column 0 of the first valid row; invalid when there is none.
QVariant erster(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle, int spur)
{
    QVariant wert;
    lies(sql, werte, funktion, tabelle, spur, [&](const CSqlAbfrage& a) {
        wert = a.value(0);
        if (!wert.isValid()) wert = QVariant(QString());
        return false;
    });
    return wert;
}

CQString erster_text(const QString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle)
{
    const QVariant wert = erster(sql, werte, funktion, tabelle, 0);
    return wert.isValid() ? CIDataBase::gib_sql_wert(wert).trimmed() : CQString();
}

}  // namespace

QList<CQString> CPLONDREK_FUNKTIONEN::gib_liste(int art)
{
    static const struct {
        const char* spalte;
        const char* tabelle;
    } listen[] = {
        {"AE_VERANTWORTLICHER", "AE_VERANTWORTLICHER"},
        {"BEKANNTGABE_DURCH", "BEKANNTGABE_DURCH"},
        {"MELDENDE_STELLE", "MELDENDE_STELLE"},
        {"ORGANISATIONSEINHEIT", "ORGANISATIONSEINHEIT"},
        {"SCHALTKOMMANDOSTELLE", "SCHALTKOMMANDOSTELLE"},
        {"ORTSTEIL", "ORTSTEIL"},
        {"STATIONSNAME", "UW_SST"},
    };
    if (art < 0 || art >= static_cast<int>(sizeof(listen) / sizeof(listen[0]))) {
        // No table for the kind: reported as the failed read it stands for.
        if (CCDataBase* db = CIDataBase::gib_datenbank()) {
            const CSqlAbfrage abfrage(db);
            CIDataBase::melde_sql_fehler(abfrage, CQString(QStringLiteral("SELECT LFD_NR FROM ? (Listenart %1)").arg(art)),
                                         klassen_id(), CQString("gib_liste"), CQString());
        }
        return {CQString()};
    }
    return nach_nummer(QStringLiteral("SELECT LFD_NR, %1 FROM %2")
                           .arg(QLatin1String(listen[art].spalte), QLatin1String(listen[art].tabelle)),
                       CSqlFelder(), "gib_liste", listen[art].tabelle);
}

void CPLONDREK_FUNKTIONEN::fuelle_combobox(CComboBox* box, const QList<CQString>& texte, const CQString& aktuell,
                                           bool ergaenzen, bool leeren)
{
    ::fuelle_combobox(box, texte, aktuell, ergaenzen, leeren);
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_strassen(const CQString& ortsteil)
{
    CSqlFelder werte;
    werte.binde(als_text(ortsteil));
    return menge(QStringLiteral("SELECT STRASSE FROM STRASSE WHERE ORTSTEIL = ?"), werte, "gib_strassen", "STRASSE");
}

unsigned CPLONDREK_FUNKTIONEN::gib_ID_uw(const CQString& name)
{
    if (name.isEmpty()) return 0;
    CSqlFelder werte;
    werte.binde(QString(name));
    return als_id(erster(QStringLiteral("SELECT NIS_ID FROM UW_SST WHERE STATIONSNAME = ?"), werte, "gib_ID_uw",
                         "UW_SST", 1));
}

unsigned CPLONDREK_FUNKTIONEN::gib_ID_abgang(unsigned uw_id, const CQString& name)
{
    if (uw_id == 0 || name.isEmpty()) return 0;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    werte.binde(QString(name));
    return als_id(erster(QStringLiteral("SELECT NIS_ID FROM UW_SST_ABGANG WHERE UW_SST_ID = ? AND ABGANGSNAME = ?"),
                         werte, "gib_ID_abgang", "UW_SST_ABGANG", 1));
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_abgaenge(unsigned uw_id)
{
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    return nach_nummer(QStringLiteral("SELECT LFD_NR, ABGANGSNAME FROM UW_SST_ABGANG WHERE UW_SST_ID = ?"), werte,
                       "gib_abgaenge", "UW_SST_ABGANG");
}

namespace {

QList<CQString> ortsteile_aus(const char* tabelle, unsigned uw_id, unsigned abgang_id)
{
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    QString sql = QStringLiteral("SELECT ORTSTEIL FROM %1 WHERE UW_SST_ID = ?").arg(QLatin1String(tabelle));
    if (abgang_id != 0) {
        sql += QStringLiteral(" AND ABGANG_ID = ?");
        werte.binde(static_cast<qlonglong>(abgang_id));
    }
    return menge(sql, werte, "gib_ortsteile", tabelle);
}

}  // namespace

QList<CQString> CPLONDREK_FUNKTIONEN::gib_ortsteile(unsigned uw_id, unsigned abgang_id)
{
    return ortsteile_aus("BEREICH", uw_id, abgang_id);
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_ortsteile_aus_stationen(unsigned uw_id, unsigned abgang_id)
{
    return ortsteile_aus("STATION", uw_id, abgang_id);
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_bereiche(unsigned uw_id, unsigned abgang_id, const CQString& ortsteil)
{
    // Without a substation there are no areas. Without a feeder the areas
    // of the substation (and place) are listed.
    if (uw_id == 0) return {CQString()};
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    QString sql = QStringLiteral("SELECT BEREICH FROM BEREICH WHERE UW_SST_ID = ?");
    if (abgang_id != 0) {
        sql += QStringLiteral(" AND ABGANG_ID = ?");
        werte.binde(static_cast<qlonglong>(abgang_id));
    }
    if (!ortsteil.isEmpty()) {
        sql += QStringLiteral(" AND ORTSTEIL = ?");
        werte.binde(QString(ortsteil));
    }
    return menge(sql, werte, "gib_bereiche", "BEREICH");
}

bool CPLONDREK_FUNKTIONEN::ist_station_vorhanden(const CQString& name)
{
    CSqlFelder werte;
    werte.binde(als_text(name));
    return erster(QStringLiteral("SELECT STATIONSNAME FROM STATION WHERE STATIONSNAME = ?"), werte,
                  "ist_station_vorhanden", "STATION", 0)
        .isValid();
}

void CPLONDREK_FUNKTIONEN::gib_stationsliste(const CQString& uw, const CQString& abgang, const CQString& ortsteil,
                                             QList<CQString>& nummern, QList<CQString>& namen,
                                             QList<CQString>& leistungen, QList<CQString>& gruppierungen)
{
    const unsigned uw_id = gib_ID_uw(uw);
    if (uw_id == 0) return;
    const unsigned abgang_id = gib_ID_abgang(uw_id, abgang);
    if (abgang_id == 0) return;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    werte.binde(static_cast<qlonglong>(abgang_id));
    QString sql = QStringLiteral("SELECT STATIONSNUMMER, STATIONSNAME, LEISTUNG, GRUPPIERUNG FROM STATION "
                                 "WHERE UW_SST_ID = ? AND ABGANG_ID = ?");
    if (!ortsteil.isEmpty()) {
        sql += QStringLiteral(" AND ORTSTEIL = ?");
        werte.binde(QString(ortsteil));
    }
    lies(sql, werte, "gib_stationsliste", "STATION", 4, [&](const CSqlAbfrage& a) {
        nummern << CIDataBase::gib_sql_wert(a.value(0));
        namen << CIDataBase::gib_sql_wert(a.value(1));
        leistungen << CQString(a.value(2).toString());
        gruppierungen << CIDataBase::gib_sql_wert(a.value(3));
        return true;
    });
}

CQString CPLONDREK_FUNKTIONEN::gib_ortsteil_aus_bereich(const CQString& bereich)
{
    CSqlFelder werte;
    werte.binde(als_text(bereich));
    return erster_text(QStringLiteral("SELECT ORTSTEIL FROM BEREICH WHERE BEREICH = ?"), werte,
                       "gib_ortsteil_aus_bereich", "BEREICH");
}

CQString CPLONDREK_FUNKTIONEN::gib_ortsteil_aus_station(const CQString& station)
{
    CSqlFelder werte;
    werte.binde(als_text(station));
    return erster_text(QStringLiteral("SELECT ORTSTEIL FROM STATION WHERE STATIONSNAME = ?"), werte,
                       "gib_ortsteil_aus_station", "STATION");
}
