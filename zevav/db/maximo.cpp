/*
 * Fetches the order status of one fault or of all loaded faults over the MAXIMO connection.
 * ImpMAXIMOAuftragststatus puts the fault's number into the query template, runs it and writes the
 * first value into the fault; ImpMAXIMOAuftragststatusAlle repeats this fault by fault. Each call
 * asks for the open connection again, so a connection lost midway ends the run.
 */
#include "zevav/db/maximo.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/fremddatenbanken.h"
#include "zevav/model/cstoerung.h"

#include <QCoreApplication>

#include <vector>

namespace CImport {

namespace {

CCDataBase* offene_maximo_verbindung()
{
    CCDataBase* v = gib_maximo_verbindung();
    if (v && v->ist_offen())
        return v;
    CQCat::gib_instanz()->error(
        CQString(QCoreApplication::translate("CImport", "MAXIMO-Datenbank NICHT verbunden !")));
    return nullptr;
}

}  // namespace

bool ImpMAXIMOAuftragststatus(CStoerung& stoerung)
{
    CCDataBase* v = offene_maximo_verbindung();
    if (!v)
        return false;
    // The number goes into the template's string literal, quoted for the
    // connection's kind.
    QString sql = gib_maximo_select_status();
    sql.replace(QLatin1String("%1"), v->maskiere_text(stoerung.gib_o()));
    sql += QLatin1Char(';');
    CSqlAbfrage abfrage(CQString(sql), v, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(sql), funktion_klasse(),
                         CQString("ImpMAXIMOAuftragststatus"), CQString("MAXIMO-Auftragststatus"));
        return false;
    }
    // No row is not a failure: the fault keeps its status and the result is still true, so the run
    // over all faults goes on.
    if (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 1, false);
        if (abfrage.isValid())
            stoerung.setze_mostatus(v->gib_text(abfrage.value(0)));
    }
    return true;
}

void ImpMAXIMOAuftragststatusAlle()
{
    if (!offene_maximo_verbindung())
        return;
    // The loop walks a copy of the fault list, so a change to the list during the queries cannot
    // invalidate the iteration.
    for (CStoerung* s : std::vector<CStoerung*>(gib_alle_stoerungen()))
        if (s && !ImpMAXIMOAuftragststatus(*s))
            break;
}

}  // namespace CImport
