/*
 * Looks up places of work in the ORVESTA tables and keeps the latest result as tab-separated lines
 * in one list shared by the whole process. lese_fonummern refills that list, gib_elementliste
 * exposes it and vergiss_liste empties it, while pruefe_einsatzort only tests a single number and
 * leaves it alone. Both queries take table and column names from the fixed choices in tabelle()
 * and bind the search values as parameters.
 */
#include "zevav/entry/customer24/huvanto_einsatzorte.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cbasis.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <set>

namespace huvanto_einsatzorte {

namespace {

// The static creates the record on the first call and reuses it afterwards.
KlassenId klasse()
{
    static const KlassenId record = orv_erzeuge_record("CHUVANTO_einsatzorte");
    return record;
}

QStringList& liste()
{
    static QStringList l;
    return l;
}

// Kinds 1 to 4 share one table and differ in art, so a non-null art also serves as the mark of a
// station. Kinds 5 to 8 each have their own table.
struct STabelle {
    const char* name = nullptr;
    const char* art = nullptr;  // station art; null for the other tables
    const char* nummer = nullptr;
    const char* bezeichnung = nullptr;
};

// The table of the place-of-work kind; no name for an unknown kind.
STabelle tabelle(int art)
{
    switch (art) {
    case 1: return {"ORVESTA_STATIONEN", "Umspannwerk", "num_statio", "bez_statio"};
    case 2: return {"ORVESTA_STATIONEN", "Schalthaus", "num_statio", "bez_statio"};
    case 3: return {"ORVESTA_STATIONEN", "Schaltstation", "num_statio", "bez_statio"};
    case 4: return {"ORVESTA_STATIONEN", "Trafostation", "num_statio", "bez_statio"};
    case 5: return {"ORVESTA_MASTEN", nullptr, "mast_nr", "bez_ltg"};
    case 6: return {"ORVESTA_SCHALTANLAGE", nullptr, "num_schaltanlage", "num_einbauort"};
    case 7: return {"ORVESTA_VERTEILER", nullptr, "num_verteiler", "bez_verteiler"};
    case 8: return {"ORVESTA_NETZANSCHLUESSE", nullptr, "num_anschluss", "bez_anschluss"};
    // Leaves the pointers null; both callers test name before they use the rest.
    default: return {};
    }
}

QString text(const QVariant& wert) { return QString(CIDataBase::gib_sql_wert(wert)).trimmed(); }

}  // namespace

// An empty wert2 returns false and leaves the previous list in place, whereas an unknown kind, no
// database or a failed query returns false with the list already emptied. A query without rows
// still counts as success.
bool lese_fonummern(const CSt_base& stoerung, int art, const CQString& wert1, const CQString& wert2, bool bezirk)
{
    if (wert2.isEmpty()) return false;
    QStringList& l = liste();
    l.clear();
    const STabelle t = tabelle(art);
    if (!t.name) return false;
    const bool station = t.art != nullptr;
    QString spalten = QStringLiteral("g3e_fid, netzbezirk, netzgemeinde, %1, %2")
                          .arg(QLatin1String(t.nummer), QLatin1String(t.bezeichnung));
    if (station) spalten += QStringLiteral(", leistung, kunden, inbetriebnahme");
    spalten += QStringLiteral(", versorgungsbereich, stromkreis, g3e_fno");
    // Must equal the number of selected columns, as it bounds the reads below: 5 + 3 + 3 = 11 for
    // stations, 5 + 3 = 8 otherwise.
    const int anzahl = station ? 11 : 8;

    CSqlFelder werte;
    QStringList bedingungen;
    // The values are bound by position, so this first condition and its value have to precede
    // wert1 and wert2.
    if (station) {
        bedingungen << QStringLiteral("(art = ?)");
        werte.binde(QString::fromUtf8(t.art));
    } else {
        bedingungen << QStringLiteral("(XU = ?)");
        werte.binde(QString::fromStdString(gib_vdn_spannungsgruppe_code(stoerung.schluessel().spgruppe)));
    }
    bedingungen << (bezirk ? QStringLiteral("(netzbezirk = ?) AND (netzgemeinde = ?)")
                           : QStringLiteral("(versorgungsbereich = ?) AND (stromkreis = ?)"));
    werte.binde(QString(wert1));
    werte.binde(QString(wert2));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                           .arg(spalten, QLatin1String(t.name), bedingungen.join(QStringLiteral(" AND "))));

    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    // Set after the null check on the database, so that each exit from here on has to reset the
    // cursor.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klasse(), CQString("lese_fonummern"), CQString(t.name));
        setze_wartecursor(false);
        return false;
    }
    // The set drops identical lines and sorts the rest as text, led by g3e_fid: "10" comes before
    // "9".
    std::set<QString> zeilen;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, anzahl, false);
        if (!abfrage.isValid()) continue;
        QStringList feld;
        for (int i = 0; i < anzahl; ++i) feld << text(abfrage.value(i));
        QString zeile = feld.join(QLatin1Char('\t'));
        // Lines differ by kind: versorgungsbereich is field 8 for a station and field 5 otherwise.
        // The extra tab gives the shorter line a ninth, empty field.
        if (!station) zeile += QLatin1Char('\t');
        zeilen.insert(zeile);
    }
    // Index 0 is an empty entry, so three distinct rows give a list of four and no rows a list of
    // one.
    l << QString();
    for (const QString& z : zeilen) l << z;
    setze_wartecursor(false);
    return true;
}

// Returns a reference to the shared list, which the next read changes; copy it to keep a result.
const QStringList& gib_elementliste() { return liste(); }

// False can also mean an empty argument, an unknown kind, no database or a failed query, so it
// doesn't prove that the number is absent.
bool pruefe_einsatzort(int art, const CQString& bezirk, const CQString& nummer)
{
    if (bezirk.isEmpty() || nummer.isEmpty()) return false;
    const STabelle t = tabelle(art);
    if (!t.name) return false;
    CSqlFelder werte;
    QString bedingung = QStringLiteral("(netzbezirk = ?) AND (%1 = ?)").arg(QLatin1String(t.nummer));
    werte.binde(QString(bezirk));
    werte.binde(QString(nummer));
    // The art condition is appended last and its value bound last. Kind 4 gives "(netzbezirk = ?)
    // AND (num_statio = ?) AND (art = ?)".
    if (t.art) {
        bedingung += QStringLiteral(" AND (art = ?)");
        werte.binde(QString::fromUtf8(t.art));
    }
    const CQString sql(QStringLiteral("SELECT g3e_fid FROM %1 WHERE %2;").arg(QLatin1String(t.name), bedingung));
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, db, true);
    bool gefunden = false;
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klasse(), CQString("pruefe_einsatzort"), CQString(t.name));
    else
        gefunden = abfrage.next();
    setze_wartecursor(false);
    return gefunden;
}

// Removes the leading empty entry too, so the list then has size zero.
void vergiss_liste() { liste().clear(); }

}  // namespace huvanto_einsatzorte
