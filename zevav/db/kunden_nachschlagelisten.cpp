#include "zevav/db/kunden_nachschlagelisten.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"

#include "foundation/core/cbasis.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/widgethilfen.h"

#include <map>
#include <set>

namespace {

// SQL text and names are fixed here, never taken from input.
QList<CQString> lies_werte(const char* spalte, const char* tabelle, const char* funktion)
{
    QList<CQString> liste;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return liste;
    setze_wartecursor(true, false);
    const CQString sql(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1 ASC;")
                           .arg(QString::fromLatin1(spalte), QString::fromLatin1(tabelle)));
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        setze_wartecursor(false, false);
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString(funktion),
                                     CQString(tabelle));
        return liste;
    }
    while (abfrage.next()) {
        const CQString text = CIDataBase::gib_sql_wert(abfrage.value(0)).trimmed();
        if (!text.isEmpty()) liste << text;
    }
    setze_wartecursor(false, false);
    return liste;
}

struct SListe {
    const char* spalte;
    const char* tabelle;
};

}  // namespace

QList<CQString> gib_teilnetze()
{
    return lies_werte("teilnetze", "HSOrvesta_Teilnetze", "gib_teilnetze");
}

QList<CQString> gib_netztrennungen()
{
    return lies_werte("netztrennungen", "HSOrvesta_Netztrennungen", "gib_netztrennungen");
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_liste(int art)
{
    static const SListe listen[] = {
        {"AE_VERANTWORTLICHER", "AE_VERANTWORTLICHER"},
        {"BEKANNTGABE_DURCH", "BEKANNTGABE_DURCH"},
        {"MELDENDE_STELLE", "MELDENDE_STELLE"},
        {"ORGANISATIONSEINHEIT", "ORGANISATIONSEINHEIT"},
        {"SCHALTKOMMANDOSTELLE", "SCHALTKOMMANDOSTELLE"},
        {"ORTSTEIL", "ORTSTEIL"},
        {"STATIONSNAME", "UW_SST"},
    };
    QList<CQString> liste;
    if (art < 0 || art >= static_cast<int>(sizeof(listen) / sizeof(listen[0]))) return liste;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return liste;
    const SListe& l = listen[art];
    setze_wartecursor(true, false);
    const CQString sql(QStringLiteral("SELECT LFD_NR, %1 FROM %2;")
                           .arg(QString::fromLatin1(l.spalte), QString::fromLatin1(l.tabelle)));
    CSqlAbfrage abfrage(sql, db, true);
    if (!abfrage.isActive()) {
        setze_wartecursor(false, false);
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("gib_liste"),
                                     CQString(l.tabelle));
        return liste;
    }
    std::map<int, CQString> nach_nummer;
    while (abfrage.next())
        nach_nummer[abfrage.value(0).toInt()] = CIDataBase::gib_sql_wert(abfrage.value(1)).trimmed();
    setze_wartecursor(false, false);
    for (const auto& [nummer, text] : nach_nummer) {
        (void)nummer;
        liste << text;
    }
    return liste;
}

void CPLONDREK_FUNKTIONEN::fuelle_combobox(CComboBox* box, const QList<CQString>& texte,
                                           const CQString& aktuell, bool ergaenzen, bool leeren)
{
    ::fuelle_combobox(box, texte, aktuell, ergaenzen, leeren);
}

namespace {

ORV_RECORD_FUNKTION(plondrek_klasse, "CPLONDREK_FUNKTIONEN")

// Runs the statement with its bound values; false after a report.
bool plondrek_abfrage(CSqlAbfrage& abfrage, const CQString& sql, const CSqlFelder& werte, const char* funktion,
                      const char* tabelle)
{
    if (abfrage.isActive()) return true;
    CIDataBase::melde_sql_fehler(abfrage, sql, werte, plondrek_klasse(), CQString(funktion), CQString(tabelle));
    return false;
}

// The empty entry, then the distinct trimmed texts of the first column,
// ascending.
QList<CQString> plondrek_menge(const CQString& sql, const CSqlFelder& werte, const char* funktion,
                               const char* tabelle)
{
    QList<CQString> liste{CQString()};
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return liste;
    setze_wartecursor(true, false);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!plondrek_abfrage(abfrage, sql, werte, funktion, tabelle)) {
        setze_wartecursor(false, false);
        return liste;
    }
    std::set<CQString> texte;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        if (abfrage.isValid()) texte.insert(CIDataBase::gib_sql_wert(abfrage.value(0)).trimmed());
    }
    setze_wartecursor(false, false);
    for (const CQString& t : texte) liste << t;
    return liste;
}

// The first row's value of the first column: an id (0 when none) or a
// trimmed text (empty when none).
QVariant plondrek_erster(const CQString& sql, const CSqlFelder& werte, const char* funktion, const char* tabelle)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return QVariant();
    setze_wartecursor(true, false);
    CSqlAbfrage abfrage(sql, werte, db, true);
    QVariant wert;
    if (plondrek_abfrage(abfrage, sql, werte, funktion, tabelle) && abfrage.next() && abfrage.isValid())
        wert = abfrage.value(0);
    setze_wartecursor(false, false);
    return wert;
}

unsigned als_id(const QVariant& wert)
{
    bool ok = false;
    const qlonglong id = wert.toLongLong(&ok);
    return ok && id > 0 && id <= 0xFFFFFFFFLL ? static_cast<unsigned>(id) : 0u;
}

}  // namespace

QList<CQString> CPLONDREK_FUNKTIONEN::gib_strassen(const CQString& ortsteil)
{
    CSqlFelder werte;
    werte.binde(QString(ortsteil));
    return plondrek_menge(CQString("SELECT STRASSE FROM STRASSE WHERE ORTSTEIL = ?"), werte, "gib_strassen",
                          "STRASSE");
}

unsigned CPLONDREK_FUNKTIONEN::gib_ID_uw(const CQString& name)
{
    if (name.isEmpty()) return 0;
    CSqlFelder werte;
    werte.binde(QString(name));
    return als_id(plondrek_erster(CQString("SELECT NIS_ID FROM UW_SST WHERE STATIONSNAME = ?"), werte, "gib_ID_uw",
                                  "UW_SST"));
}

unsigned CPLONDREK_FUNKTIONEN::gib_ID_abgang(unsigned uw_id, const CQString& name)
{
    if (uw_id == 0 || name.isEmpty()) return 0;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    werte.binde(QString(name));
    return als_id(plondrek_erster(CQString("SELECT NIS_ID FROM UW_SST_ABGANG WHERE UW_SST_ID = ? AND ABGANGSNAME = ?"),
                                  werte, "gib_ID_abgang", "UW_SST_ABGANG"));
}

QList<CQString> CPLONDREK_FUNKTIONEN::gib_abgaenge(unsigned uw_id)
{
    QList<CQString> liste{CQString()};
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return liste;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    const CQString sql("SELECT LFD_NR, ABGANGSNAME FROM UW_SST_ABGANG WHERE UW_SST_ID = ?");
    setze_wartecursor(true, false);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!plondrek_abfrage(abfrage, sql, werte, "gib_abgaenge", "UW_SST_ABGANG")) {
        setze_wartecursor(false, false);
        return liste;
    }
    std::map<int, CQString> nach_nummer;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        if (abfrage.isValid())
            nach_nummer[abfrage.value(0).toInt()] = CIDataBase::gib_sql_wert(abfrage.value(1)).trimmed();
    }
    setze_wartecursor(false, false);
    for (const auto& eintrag : nach_nummer) liste << eintrag.second;
    return liste;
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
    return plondrek_menge(CQString(sql), werte, "gib_ortsteile", tabelle);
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
    // Without a substation there are no areas.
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
    return plondrek_menge(CQString(sql), werte, "gib_bereiche", "BEREICH");
}

bool CPLONDREK_FUNKTIONEN::ist_station_vorhanden(const CQString& name)
{
    CSqlFelder werte;
    werte.binde(QString(name));
    return plondrek_erster(CQString("SELECT STATIONSNAME FROM STATION WHERE STATIONSNAME = ?"), werte,
                           "ist_station_vorhanden", "STATION")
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
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return;
    CSqlFelder werte;
    werte.binde(static_cast<qlonglong>(uw_id));
    werte.binde(static_cast<qlonglong>(abgang_id));
    QString text = QStringLiteral("SELECT STATIONSNUMMER, STATIONSNAME, LEISTUNG, GRUPPIERUNG FROM STATION "
                                  "WHERE UW_SST_ID = ? AND ABGANG_ID = ?");
    if (!ortsteil.isEmpty()) {
        text += QStringLiteral(" AND ORTSTEIL = ?");
        werte.binde(QString(ortsteil));
    }
    const CQString sql(text);
    setze_wartecursor(true, false);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!plondrek_abfrage(abfrage, sql, werte, "gib_stationsliste", "STATION")) {
        setze_wartecursor(false, false);
        return;
    }
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 4, false);
        if (!abfrage.isValid()) continue;
        nummern << CIDataBase::gib_sql_wert(abfrage.value(0));
        namen << CIDataBase::gib_sql_wert(abfrage.value(1));
        leistungen << CQString(abfrage.value(2).toString());
        gruppierungen << CIDataBase::gib_sql_wert(abfrage.value(3));
    }
    setze_wartecursor(false, false);
}

CQString CPLONDREK_FUNKTIONEN::gib_ortsteil_aus_bereich(const CQString& bereich)
{
    CSqlFelder werte;
    werte.binde(QString(bereich));
    const QVariant wert = plondrek_erster(CQString("SELECT ORTSTEIL FROM BEREICH WHERE BEREICH = ?"), werte,
                                          "gib_ortsteil_aus_bereich", "BEREICH");
    return wert.isValid() ? CIDataBase::gib_sql_wert(wert).trimmed() : CQString();
}
