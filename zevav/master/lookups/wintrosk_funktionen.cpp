/*
 * Reads cable types from ux_kabeltyp and municipality data from ux_gemeinden, and fills the
 * cable-type row of a fault-location form from the former. The statements go through frage, which
 * yields null on failure, so the reading loops test the pointer first and a failure looks like an
 * empty result to the caller. On top of it, menge collects distinct values and erster_wert stops
 * at a single one. aktualisiere_kabeltypen ties the cable part together: it checks the record's
 * type, loads the list for level and code, and fills the box.
 */
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

#include <QSignalBlocker>
#include <QWidget>

#include <memory>

ORV_KLASSE_DEF(CWintrosk_Funktionen, CObjekt)

namespace {

const char* const TABELLE = "ux_kabeltyp";

// An empty text is bound as an empty text, never as NULL.
QVariant als_wert(const CQString& text)
{
    // A null QString would be bound as SQL NULL, and a comparison with NULL is not true for any
    // row, so rows whose column holds an empty text would be missed.
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(QString(text));
}

// The query, run; null without database. A failed query is reported under
// the operation's name and gives null too.
std::unique_ptr<CSqlAbfrage> frage(const CQString& sql, const CSqlFelder& werte, const char* funktion,
                                   const char* tabelle = TABELLE)
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    // A missing connection ends here without a report; only a statement that did not run is
    // reported below.
    if (!db) return nullptr;
    auto abfrage = std::make_unique<CSqlAbfrage>(sql, werte, db, true);
    if (!abfrage->isActive()) {
        CIDataBase::melde_sql_fehler(*abfrage, sql, werte, CWintrosk_Funktionen::klassen_id(), CQString(funktion),
                                     CQString(tabelle));
        return nullptr;
    }
    return abfrage;
}

}  // namespace

CQString CWintrosk_Funktionen::gib_isolierung(const CQString& code)
{
    // A code needs a third character before its second one counts: "3K1" gives "Kunststoff", "3K"
    // gives the empty text.
    if (code.size() <= 2) return CQString();
    switch (code.at(1).unicode()) {
    case 'K':
    case 'U': return CQString("Kunststoff");
    case 'P':
    case 'V': return CQString("PVC");
    case 'M':
    case 'W': return CQString("Masse");
    case 'G': return CQString("Gas");
    default: return CQString();
    }
}

std::vector<CQString> CWintrosk_Funktionen::gib_kabeltypen_liste(const CQString& ebene, const CQString& code)
{
    std::vector<CQString> liste;
    CSqlFelder werte;
    werte.binde(als_wert(ebene));
    // An unknown insulation class does not end the method early: the empty text is bound for art
    // and the query still runs, so rows with an empty art would match.
    werte.binde(als_wert(gib_isolierung(code)));
    setze_wartecursor(true);
    const auto abfrage = frage(CQString("SELECT kabeltyp FROM ux_kabeltyp WHERE spgebene = ? AND art = ?"), werte,
                               "gib_kabeltypen_liste");
    while (abfrage && abfrage->next()) {
        if (!abfrage->isValid()) continue;
        const CQString typ = CIDataBase::gib_sql_wert(abfrage->value(0));
        if (typ.isEmpty()) continue;
        liste.emplace_back(typ.trimmed());
    }
    setze_wartecursor(false);
    return liste;
}

bool CWintrosk_Funktionen::ist_kabeltyp_vorhanden(const CQString& ebene, const CQString& code, const CQString& kabeltyp)
{
    CSqlFelder werte;
    werte.binde(als_wert(ebene));
    werte.binde(als_wert(gib_isolierung(code)));
    werte.binde(als_wert(kabeltyp.trimmed()));
    setze_wartecursor(true);
    // The list offers the types trimmed: a type taken from it must be found
    // again.
    const auto abfrage =
        frage(CQString("SELECT kabeltyp FROM ux_kabeltyp WHERE spgebene = ? AND art = ? AND TRIM(kabeltyp) = ?"),
              werte, "gib_kabeltypen_liste");
    // One row is enough. A failed query also gives false, which the caller cannot tell from a type
    // that is absent.
    const bool da = abfrage && abfrage->next();
    setze_wartecursor(false);
    return da;
}

namespace {

// The first non-empty trimmed value of column 0.
CQString erster_wert(const CQString& sql, const CSqlFelder& werte, const char* funktion)
{
    // The statements passed in have no ORDER BY, so with several matching rows the database
    // decides which value comes first.
    setze_wartecursor(true);
    CQString wert;
    const auto abfrage = frage(sql, werte, funktion, "ux_gemeinden");
    while (abfrage && abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 1, false);
        if (!abfrage->isValid()) continue;
        const CQString w = CIDataBase::gib_sql_wert(abfrage->value(0)).trimmed();
        if (w.isEmpty()) continue;
        wert = w;
        break;
    }
    setze_wartecursor(false);
    return wert;
}

}  // namespace

namespace {

// The distinct non-empty trimmed values of the column over the rows of the
// year, narrowed by each named column whose value is not empty.
std::set<CQString> menge(const char* spalte, int jahr,
                         std::initializer_list<std::pair<const char*, CQString>> filter, const char* funktion)
{
    // Column names are literals from the callers below and are spliced in, while values are bound.
    // The year goes first and each filter adds its condition and its value together, which keeps
    // placeholders and values in step. With an empty kreis and the amt "Nord" the text ends in
    // "WHERE jahr = ? AND amt = ?" and two values are bound.
    QString sql = QStringLiteral("SELECT %1 FROM ux_gemeinden WHERE jahr = ?").arg(QLatin1String(spalte));
    CSqlFelder werte;
    werte.binde(jahr);
    for (const auto& f : filter) {
        if (f.second.isEmpty()) continue;
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(f.first));
        werte.binde(als_wert(f.second));
    }
    std::set<CQString> liste;
    setze_wartecursor(true);
    const auto abfrage = frage(CQString(sql), werte, funktion, "ux_gemeinden");
    while (abfrage && abfrage->next()) {
        CIDataBase::protokolliere_sql_zeile(*abfrage, 1, false);
        if (!abfrage->isValid()) continue;
        const CQString w = CIDataBase::gib_sql_wert(abfrage->value(0)).trimmed();
        if (!w.isEmpty()) liste.insert(w);
    }
    setze_wartecursor(false);
    return liste;
}

}  // namespace

std::set<CQString> CWintrosk_Funktionen::gib_gemeindeliste(int jahr, const CQString& kreis, const CQString& amt,
                                                           bool schluessel)
{
    return menge(schluessel ? "gemeindeschluessel" : "gemeinde", jahr, {{"kreis", kreis}, {"amt", amt}},
                 "gib_gemeindeliste");
}

std::set<CQString> CWintrosk_Funktionen::gib_amtliste(int jahr, const CQString& kreis)
{
    return menge("amt", jahr, {{"kreis", kreis}}, "gib_amtliste");
}

std::set<CQString> CWintrosk_Funktionen::gib_kreisliste(int jahr, const CQString& amt)
{
    return menge("kreis", jahr, {{"amt", amt}}, "gib_kreisliste");
}

CQString CWintrosk_Funktionen::gib_gemeindeschluessel(const CQString& gemeinde)
{
    CSqlFelder werte;
    werte.binde(als_wert(gemeinde));
    return erster_wert(CQString("SELECT gemeindeschluessel FROM ux_gemeinden WHERE gemeinde = ?"), werte,
                       "gib_gemeindeschluessel");
}

CQString CWintrosk_Funktionen::gib_amt(int jahr, const CQString& gemeinde)
{
    CSqlFelder werte;
    werte.binde(jahr);
    werte.binde(als_wert(gemeinde));
    return erster_wert(CQString("SELECT amt FROM ux_gemeinden WHERE jahr = ? AND gemeinde = ?"), werte, "gib_amt");
}

// The result is the kreis column, although the name says municipality; the municipality is the
// search value.
CQString CWintrosk_Funktionen::gib_gemeinde(int jahr, const CQString& gemeinde)
{
    CSqlFelder werte;
    werte.binde(jahr);
    werte.binde(als_wert(gemeinde));
    return erster_wert(CQString("SELECT kreis FROM ux_gemeinden WHERE jahr = ? AND gemeinde = ?"), werte,
                       "gib_gemeinde");
}

void CWintrosk_Funktionen::fuelle_combobox(CComboBox* box, const std::vector<CQString>& liste, const CQString& aktuell,
                                           bool fehlende_hinzufuegen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    bool gefunden = false;
    for (const CQString& text : liste) {
        box->addItem(text);
        if (text == aktuell) gefunden = true;
    }
    // With an empty aktuell and no empty text in the list this adds a blank entry, which
    // aktualisiere_kabeltypen relies on to show that no type is selected.
    if (fehlende_hinzufuegen && !gefunden) box->addItem(aktuell);
    box->setze_aktuellen_text(aktuell);
}

void aktualisiere_kabeltypen(QWidget* label, CComboBox* box, CVDNFehlerort& fehlerort, const CQString& ebene,
                             const CQString& code, bool schreiben)
{
    // Leaves the row as it is, and also guards the at(0) below, which needs at least one
    // character.
    if (code.size() <= 2) return;
    if (code.at(0) != QLatin1Char('3')) {
        label->setVisible(false);
        box->setVisible(false);
        if (schreiben) fehlerort.setze_netzgrp(CQString(QLatin1String("")));
        return;
    }
    CQString aktuell = fehlerort.gib_netzgrp();
    // The check has to come before the filling: fuelle_combobox adds a text that is missing from
    // the list, so an unlisted type would otherwise be offered as an entry.
    if (!CWintrosk_Funktionen::ist_kabeltyp_vorhanden(ebene, code, aktuell)) aktuell = CQString();
    {
        // Clearing and filling change the current entry; with signals on, connected slots would
        // run for entries the user did not pick. The block ends with this scope, before the
        // widgets are shown.
        const QSignalBlocker sperre(box);
        CWintrosk_Funktionen::fuelle_combobox(box, CWintrosk_Funktionen::gib_kabeltypen_liste(ebene, code), aktuell,
                                              true, true);
    }
    label->setVisible(true);
    box->setVisible(true);
}
