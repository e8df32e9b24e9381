#include "zevav/entry/strassenverzeichnis.h"

#include "zevav/db/tabellenzeilen_db.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace strassenverzeichnis {

namespace {

struct SBedingung {
    const char* spalte;
    CQString wert;
};

class CWarteZeiger {
public:
    CWarteZeiger()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            faktiv = true;
        }
    }
    ~CWarteZeiger()
    {
        if (faktiv) QApplication::restoreOverrideCursor();
    }
    CWarteZeiger(const CWarteZeiger&) = delete;
    CWarteZeiger& operator=(const CWarteZeiger&) = delete;

private:
    bool faktiv = false;
};

// The values of the column of the rows that meet every condition (the
// column names are fixed, the values bound); none when the statement did
// not run.
std::optional<QStringList> lies(CCDataBase* db, const char* spalte, std::initializer_list<SBedingung> bedingungen,
                                const char* methode)
{
    if (!db) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("strassenverzeichnis::%1: keine Datenbankverbindung").arg(QLatin1String(methode))));
        return std::nullopt;
    }
    QString sql = QStringLiteral("SELECT %1 FROM ux_strassen").arg(QLatin1String(spalte));
    CSqlFelder felder;
    QStringList teile;
    for (const SBedingung& b : bedingungen) {
        teile << QStringLiteral("%1 = ?").arg(QLatin1String(b.spalte));
        felder.binde(QString(b.wert));
    }
    if (!teile.isEmpty()) sql += QStringLiteral(" WHERE ") + teile.join(QStringLiteral(" AND "));
    const CWarteZeiger warten;
    QSqlQuery* q = CImport::fuehre_aus(db, CQString(sql), felder);
    if (!q || !q->isActive()) {
        const QString fehler = q ? q->lastError().text() : QString();
        CQCat::gib_instanz()->error(CQString(QStringLiteral("SQL-Fehler: %1").arg(fehler)));
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("strassenverzeichnis::%1: Fehler beim Zugriff auf Tabelle ux_strassen")
                         .arg(QLatin1String(methode))));
        return std::nullopt;
    }
    QStringList werte;
    while (q->next()) werte << q->value(0).toString();
    q->finish();
    return werte;
}

QStringList menge(QStringList werte)
{
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
    return werte;
}

QStringList liste(CCDataBase* db, const char* spalte, std::initializer_list<SBedingung> bedingungen,
                  const char* methode)
{
    return menge(lies(db, spalte, bedingungen, methode).value_or(QStringList()));
}

CQString einziger(CCDataBase* db, const char* spalte, std::initializer_list<SBedingung> bedingungen,
                  const char* methode)
{
    const QStringList werte = liste(db, spalte, bedingungen, methode);
    return werte.size() == 1 ? CQString(werte.first()) : CQString();
}

bool vorhanden(CCDataBase* db, std::initializer_list<SBedingung> bedingungen, const char* methode)
{
    const std::optional<QStringList> werte = lies(db, "plz", bedingungen, methode);
    return werte && !werte->isEmpty();
}

}  // namespace

QStringList gib_plz(CCDataBase* db)
{
    QStringList werte = lies(db, "plz", {}, "gib_plz").value_or(QStringList());
    werte << QString();
    return menge(werte);
}

bool pruefe_plz(CCDataBase* db, const CQString& plz)
{
    if (plz.isEmpty()) return false;
    return vorhanden(db, {{"plz", plz}}, "pruefe_plz");
}

QStringList gib_orte(CCDataBase* db, const CQString& plz)
{
    if (plz.isEmpty()) return liste(db, "gemeinde", {}, "gib_orte");
    return liste(db, "gemeinde", {{"plz", plz}}, "gib_orte");
}

QStringList gib_ortteile(CCDataBase* db, const CQString& plz, const CQString& ort)
{
    if (!ort.isEmpty()) return liste(db, "ortsteil", {{"gemeinde", ort}}, "gib_ortteile");
    if (!plz.isEmpty()) return liste(db, "ortsteil", {{"plz", plz}}, "gib_ortteile");
    return liste(db, "ortsteil", {}, "gib_ortteile");
}

QStringList gib_strassen(CCDataBase* db, const CQString& plz, const CQString& ort, const CQString& ortsteil)
{
    std::optional<QStringList> werte;
    if (!ortsteil.isEmpty())
        werte = lies(db, "strasse", {{"ortsteil", ortsteil}}, "gib_strassen");
    else if (!plz.isEmpty() && !ort.isEmpty())
        werte = lies(db, "strasse", {{"plz", plz}, {"gemeinde", ort}}, "gib_strassen");
    else if (!plz.isEmpty())
        werte = lies(db, "strasse", {{"plz", plz}}, "gib_strassen");
    else if (!ort.isEmpty())
        werte = lies(db, "strasse", {{"gemeinde", ort}}, "gib_strassen");
    else
        werte = lies(db, "strasse", {}, "gib_strassen");
    QStringList ergebnis = werte.value_or(QStringList());
    ergebnis << QString();
    return menge(ergebnis);
}

CQString gib_ort_aus_ortsteil(CCDataBase* db, const CQString& ortsteil)
{
    return einziger(db, "gemeinde", {{"ortsteil", ortsteil}}, "gib_ort_aus_ortsteil");
}

CQString gib_plz_aus_strasse(CCDataBase* db, const CQString& strasse)
{
    const QStringList werte = lies(db, "plz", {{"strasse", strasse}}, "gib_plz_aus_strasse").value_or(QStringList());
    return werte.isEmpty() ? CQString() : CQString(werte.first());
}

CQString gib_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil)
{
    return einziger(db, "plz", {{"ortsteil", ortsteil}}, "gib_plz_aus_ortsteil");
}

CQString gib_plz_aus_ort(CCDataBase* db, const CQString& ort)
{
    return einziger(db, "plz", {{"gemeinde", ort}}, "gib_plz_aus_ort");
}

bool pruefe_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil, const CQString& plz)
{
    return vorhanden(db, {{"ortsteil", ortsteil}, {"plz", plz}}, "pruefe_plz_aus_ortsteil");
}

bool pruefe_plz_aus_ort(CCDataBase* db, const CQString& ort, const CQString& plz)
{
    return vorhanden(db, {{"gemeinde", ort}, {"plz", plz}}, "pruefe_plz_aus_ort");
}

}  // namespace strassenverzeichnis
