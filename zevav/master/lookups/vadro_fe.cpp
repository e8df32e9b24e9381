/*
 * Answers place and station questions from two customer tables, partly through lists that stay
 * loaded in one process-wide record. Municipalities and districts come through lese_liste, which
 * refills its list on each call; the station map is kept while gib_stationen is asked for the same
 * pair again. Which column selects the stations depends on the loaded district list, so
 * lese_ortsteile or gib_ortsteile has to run before stations are asked for by district. Single
 * values of a station number bypass the lists and are queried through erste_zeile.
 */
#include "zevav/master/lookups/vadro_fe.h"

#include "zevav/master/lookups/vadro_abfrage.h"

#include "zevav/db/cidatabase.h"

#include <QSqlQuery>

#include <initializer_list>
#include <set>

ORV_KLASSE_DEF(CVADRO_fe, CObjekt)

namespace {

// Column numbers as CTabellennamen::spalte resolves them. The edbst_ ones belong to
// edbt_vadro_stat and the edbmstr_ ones to edbt_vadro_ms_trafo, so a number has to be paired with
// the CTabellennamen of its own table.
enum : unsigned int {
    edbst_kc = 468,
    edbst_gemeinde = 469,
    edbst_ortsteil = 470,
    edbst_tsname = 471,
    edbst_tsnummer = 472,
    edbst_plz = 473,
    edbst_gemeindeschluessel = 474,
    edbmstr_gemeindeschluessel = 481,
    edbmstr_gemeinde = 482,
    edbmstr_tsnummer = 484,
    edbmstr_plz = 492,
};

struct SDaten {
    QStringList gemeinden;
    QStringList ortsteile;
    std::map<QString, QString> stationen;
    QString letzte_gemeinde;
    QString letzter_ortsteil;
};

// Created on first use. Getters that return references point into it, so such a reference stays
// valid but its content changes with the next load.
SDaten& daten()
{
    static SDaten d;
    return d;
}

// "SELECT a, b FROM t WHERE c = ?": the list becomes the empty text and the
// distinct non-empty values of column 1, ascending; empty after a failure.
void lese_liste(QStringList& liste, const char* funktion, unsigned int spalte_bedingung, unsigned int spalte,
                const CQString& wert)
{
    liste.clear();
    const vadro::CTabellennamen n(edbt_vadro_stat);
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?")
                            .arg(n.spalte(spalte_bedingung), n.spalte(spalte), n.tabelle());
    // Seeded with the empty text, which sorts before any other and so becomes the first entry.
    // Column values "B", "A", "", "B" give the list "", "A", "B".
    std::set<QString> werte{QString()};
    const bool ok = vadro::frage(CVADRO_fe::klassen_id(), funktion, n, sql, {QString(wert)}, 2,
                                 [&werte](const QSqlQuery& q) {
                                     const QString t = vadro::wert(q, 1);
                                     if (!t.isEmpty()) werte.insert(t);
                                 });
    if (!ok) return;
    for (const QString& t : werte) liste << t;
}

// The columns of the first row of the station number, each empty when
// there is none.
QStringList erste_zeile(const char* funktion, bool ms, std::initializer_list<unsigned int> spalten,
                        const CQString& tsnummer)
{
    const vadro::CTabellennamen n(ms ? edbt_vadro_ms_trafo : edbt_vadro_stat);
    QStringList namen;
    for (unsigned int s : spalten) namen << n.spalte(s);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(namen.join(QStringLiteral(", ")), n.tabelle(),
                                 n.spalte(ms ? edbmstr_tsnummer : edbst_tsnummer));
    QStringList werte;
    // Filled with empty texts up front, so that callers may index the result by column even when
    // no row came or the query failed.
    for (int i = 0; i < namen.size(); ++i) werte << QString();
    bool gefunden = false;
    vadro::frage(CVADRO_fe::klassen_id(), funktion, n, sql, {QString(tsnummer)}, static_cast<int>(namen.size()),
                 [&](const QSqlQuery& q) {
                     // frage goes on delivering rows after the first; without this flag a later
                     // row would overwrite the values.
                     if (gefunden) return;
                     gefunden = true;
                     for (int i = 0; i < werte.size(); ++i) werte[i] = vadro::wert(q, i);
                 });
    return werte;
}

}  // namespace

CVADRO_fe::CVADRO_fe()
{
    daten().letzte_gemeinde.clear();
    daten().letzter_ortsteil.clear();
}

CQString CVADRO_fe::lese_gemeinde(const CQString& kundencenter)
{
    lese_liste(daten().gemeinden, "lese_gemeinde", edbst_kc, edbst_gemeinde, kundencenter);
    return CQString();
}

const QStringList& CVADRO_fe::gib_gemeinden() { return daten().gemeinden; }

void CVADRO_fe::loesche_gemeinden() { daten().gemeinden.clear(); }

CQString CVADRO_fe::lese_ortsteile(const CQString& gemeinde)
{
    lese_liste(daten().ortsteile, "lese_ortsteile", edbst_gemeinde, edbst_ortsteil, gemeinde);
    return CQString();
}

const QStringList& CVADRO_fe::gib_ortsteile(const CQString& gemeinde)
{
    lese_ortsteile(gemeinde);
    return daten().ortsteile;
}

void CVADRO_fe::loesche_ortsteile()
{
    daten().ortsteile.clear();
    daten().letzter_ortsteil.clear();
}

bool CVADRO_fe::ist_bekannter_ortsteil(const CQString& ortsteil)
{
    return !ortsteil.isEmpty() && daten().ortsteile.contains(ortsteil);
}

CQString CVADRO_fe::lese_station(const CQString& gemeinde, const CQString& ortsteil)
{
    SDaten& d = daten();
    if (ortsteil == d.letzter_ortsteil && gemeinde == d.letzte_gemeinde && !d.stationen.empty()) return CQString();
    d.stationen.clear();
    d.stationen[QString()] = QString();
    // With the district list "", "Nord", the district "Nord" selects by the district column, while
    // "West" or an empty district selects by the municipality.
    const bool nach_ortsteil = ist_bekannter_ortsteil(ortsteil);
    const vadro::CTabellennamen n(edbt_vadro_stat);
    const QString bedingung = n.spalte(nach_ortsteil ? edbst_ortsteil : edbst_gemeinde);
    const QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 = ? ORDER BY %2")
                            .arg(bedingung, n.spalte(edbst_tsname), n.spalte(edbst_tsnummer), n.tabelle());
    vadro::frage(klassen_id(), "lese_station", n, sql, {QString(nach_ortsteil ? ortsteil : gemeinde)}, 3,
                 [&d](const QSqlQuery& q) {
                     const QString nummer = vadro::wert(q, 2);
                     // A number that occurs in several rows keeps the name of the last one read,
                     // which by the ORDER BY is the name sorting last; rows without a number are
                     // left out.
                     if (!nummer.isEmpty()) d.stationen[nummer] = vadro::wert(q, 1);
                 });
    return CQString();
}

const std::map<QString, QString>& CVADRO_fe::gib_stationen(const CQString& gemeinde, const CQString& ortsteil)
{
    lese_station(gemeinde, ortsteil);
    // The pair is noted after the load because lese_station compares its arguments with it; noted
    // before, the pair would match and the filled map of the previous pair would be returned.
    daten().letzte_gemeinde = gemeinde;
    daten().letzter_ortsteil = ortsteil;
    return daten().stationen;
}

// Looks only into the station map of the last load and runs no query, so a number outside that
// selection gives the empty text.
CQString CVADRO_fe::gib_stationsname(const CQString& tsnummer)
{
    const auto it = daten().stationen.find(tsnummer);
    return it == daten().stationen.end() ? CQString() : CQString(it->second);
}

CQString CVADRO_fe::gib_ortsteil(const CQString& tsnummer)
{
    return CQString(erste_zeile("gib_ortsteil", false, {edbst_ortsteil, edbst_tsnummer}, tsnummer).at(0));
}

CQString CVADRO_fe::gib_gemeinde(const CQString& tsnummer, bool ms)
{
    return CQString(erste_zeile("gib_gemeinde", ms, {ms ? edbmstr_gemeinde : edbst_gemeinde}, tsnummer).at(0));
}

QPair<CQString, CQString> CVADRO_fe::gib_PLZ_Gemeindeschluessel(const CQString& tsnummer, bool ms)
{
    const QStringList w =
        erste_zeile("gib_PLZ_Gemeindeschluessel", ms,
                    {ms ? edbmstr_plz : edbst_plz, ms ? edbmstr_gemeindeschluessel : edbst_gemeindeschluessel},
                    tsnummer);
    return qMakePair(CQString(w.at(0)), CQString(w.at(1)));
}
