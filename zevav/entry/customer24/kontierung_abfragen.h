// Customer version 24: the read operations on the cost-accounting catalogue
// ORVESTA_KONTIERUNG. Every value is bound; lists are distinct and sorted
// here (UTF-16 code units, case-sensitive). A failure is logged under the
// given class record and the operation's name, the wait cursor is switched
// off, and the fallback is returned.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <QDate>
#include <QStringList>

#include <vector>

// One row of the assignment table, in the column order of the query.
struct SKontierungszeile {
    CQString abrechnung_nr, abrechnung_bez, nummer, bezeichnung, verantwortlich;
    QDate bebuchbar_von, bebuchbar_bis;
    CQString kokrs_nr;
};

namespace kontierung_abfragen {

QStringList gib_listekostenrechnungskreis(KlassenId klasse);
QStringList gib_listekontierungstyp(KlassenId klasse, const CQString& kreis);
// An empty entry first.
QStringList gib_listeverantwortlicher(KlassenId klasse, const CQString& kreis, const CQString& typ);
// Narrowed by the responsible person only when it is not empty.
QStringList gib_listeprojekt1(KlassenId klasse, const CQString& kreis, const CQString& typ,
                              const CQString& verantwortlicher);
QStringList gib_listeprojekt2(KlassenId klasse, const CQString& kreis, const CQString& typ,
                              const CQString& verantwortlicher);
// The first row's value; aktuell when there is none.
CQString gib_projekt1(KlassenId klasse, const CQString& kreis, const CQString& typ, const CQString& beschreibung,
                      const CQString& aktuell);
CQString gib_projekt2(KlassenId klasse, const CQString& kreis, const CQString& typ, const CQString& nummer,
                      const CQString& aktuell);
CQString gib_kostenrechnungskreis(KlassenId klasse, const CQString& kokrs_nr);
// Empty without reaching the database when any value is empty.
CQString gib_abrechnungsbeschreibung(KlassenId klasse, const CQString& kokrs_nr, const CQString& typ,
                                     const CQString& nummer);
// No rows and no statement when responsible person and settlement number
// are empty and alle is off.
std::vector<SKontierungszeile> gib_kontierungstabelle(KlassenId klasse, const CQString& kreis, const CQString& typ,
                                                      const CQString& verantwortlicher,
                                                      const CQString& abrechnung_nr, bool alle);
// The filter dialog's listing: every text column matched with LIKE against
// "%" + filter ("*" as "%") + "%".
std::vector<SKontierungszeile> gib_gefilterte_tabelle(KlassenId klasse, const CQString& kreis, const CQString& typ,
                                                      const QStringList& filter);
// "%" + text with each "*" as "%" + "%".
QString gib_filtermuster(const QString& filter);

}  // namespace kontierung_abfragen
