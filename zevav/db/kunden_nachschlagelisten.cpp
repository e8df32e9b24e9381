#include "zevav/db/kunden_nachschlagelisten.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/shell/widgethilfen.h"

#include <map>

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
