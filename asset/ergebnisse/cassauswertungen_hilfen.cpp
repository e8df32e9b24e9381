#include "asset/ergebnisse/cassauswertungen_hilfen.h"

#include "asset/asset_bezeichner.h"
#include "asset/cbasismengeobject.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QTableWidgetItem>
#include <QtCharts/QLegend>

ORV_RECORD_FUNKTION(assauswertungen_klasse, "CAssAuswertungen")

namespace asset_auswertung {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CAssAuswertungen", text);
}

}  // namespace

void melde_fehler(const char* methode, const CQString& text)
{
    protokolliere_meldung(E_SYNTAXFEHLER, assauswertungen_klasse(), CQString(methode), text);
}

bool oeffne_ergebnis(CSimuErgebnis& ergebnis, int szenario, int simulation, const char* methode)
{
    ergebnis.fszenario_id = szenario;
    ergebnis.fsimulation_id = simulation;
    if (!ergebnis.db_initialisiere()) {
        melde_fehler(methode, ergebnis.gib_fehlertext());
        return false;
    }
    return ergebnis.db_gib_ergebnis();
}

QList<int> lies_simulationsids(CSimulation& simulation, int szenario, const char* methode)
{
    QList<int> ids;
    if (!simulation.db_pruefe()) {
        melde_fehler(methode, simulation.gib_fehler());
        return ids;
    }
    const CDBTabelle* tabelle = simulation.gib_tabelle();
    const CQString tabellenname = simulation.gib_tabellenname();
    if (!tabelle || tabellenname.isEmpty()) {
        melde_fehler(methode, CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
        return ids;
    }
    const CQString id = tabelle->gib_spaltenname(e_si_r_id);
    CSqlFelder werte;
    werte.binde(QVariant(szenario), CQString(QString::number(szenario)));
    const CQString sql(QStringLiteral("SELECT %1").arg(id) + QStringLiteral(" FROM %1").arg(tabellenname)
                       + QStringLiteral(" WHERE (%1=?)").arg(tabelle->gib_spaltenname(e_si_g_sid))
                       + QStringLiteral(" ORDER BY %1 ASC;").arg(id));
    CCDataBase* verbindung = simulation.gib_verbindung();
    CSqlAbfrage abfrage(sql, werte, verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, assauswertungen_klasse(), CQString(methode), tabellenname);
        melde_fehler(methode, CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
        return ids;
    }
    while (abfrage.next()) {
        verbindung->protokolliere_sql_zeile(abfrage, 1, false);
        bool ok = false;
        const int wert = abfrage.value(0).toInt(&ok);
        if (ok)
            ids.append(wert);
    }
    return ids;
}

QTableWidgetItem* neues_feld(const QVariant& wert)
{
    auto* feld = new QTableWidgetItem(0);
    feld->setData(Qt::DisplayRole, wert);
    feld->setFlags(feld->flags() & ~Qt::ItemIsEditable);
    return feld;
}

QString zahl_text(double wert)
{
    return QStringLiteral("%1").arg(wert, 0, 'g', 6);
}

int gib_kurvenende(int startjahr, int dauer)
{
    return dauer <= 1 ? startjahr + dauer + 1 : startjahr + dauer;
}

void kopiere_menge(CBasisMengeObject& ziel, const CBasisMengeObject& quelle)
{
    ziel = quelle;
    ziel.setze_beschriftungen();
}

DrilldownChart* neuer_drilldown(int modus)
{
    auto* chart = new DrilldownChart(nullptr, Qt::WindowFlags(), modus);
    chart->setTheme(QtCharts::QChart::ChartThemeLight);
    chart->setAnimationOptions(QtCharts::QChart::NoAnimation);
    chart->legend()->setVisible(true);
    chart->setze_titel_aus_serie(false);
    return chart;
}

CQString gib_anzeigetext(CBasisMengeObject& menge, bool mit_name)
{
    return menge.gib_text(false, false, mit_name);
}

CQString gib_einheit(const CBasisMengeObject& menge)
{
    if (menge.fmit_dwert && !menge.ftext_einheit.isEmpty())
        return menge.ftext_einheit;
    return CQString(tr("Stück"));
}

}  // namespace asset_auswertung
