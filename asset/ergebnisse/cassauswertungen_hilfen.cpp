/*
 * Small building blocks without state of their own: they bind a result object to one scenario and
 * simulation, make table cells and charts, and turn numbers and quantity objects into text. Cells
 * and charts come back as new objects without a parent, so the caller must hand them to an owner.
 */
#include "asset/ergebnisse/cassauswertungen_hilfen.h"

#include "asset/cbasismengeobject.h"
#include "asset/csimuergebnis.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QTableWidgetItem>
#include <QtCharts/QLegend>

namespace asset_auswertung {

namespace {

// Free functions have no tr() of their own, so the window's class is named here as the translation
// context.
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

QTableWidgetItem* neues_feld(const QVariant& wert)
{
    auto* feld = new QTableWidgetItem(0);
    feld->setData(Qt::DisplayRole, wert);
    // Only the edit flag is removed; the cell can still be selected and copied.
    feld->setFlags(feld->flags() & ~Qt::ItemIsEditable);
    return feld;
}

QString zahl_text(double wert)
{
    // Large and small values switch to exponents: 1234567 becomes "1.23457e+06".
    return QStringLiteral("%1").arg(wert, 0, 'g', 6);
}

int gib_kurvenende(int startjahr, int dauer)
{
    // Start 2020 with one year gives 2022, so 2020 and 2021 are drawn; with five years it gives
    // 2025 and the last year is 2024.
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
    // A quantity counted in length but without a unit text also falls back to "Stück".
    if (menge.fmit_dwert && !menge.ftext_einheit.isEmpty())
        return menge.ftext_einheit;
    return CQString(tr("Stück"));
}

}  // namespace asset_auswertung
