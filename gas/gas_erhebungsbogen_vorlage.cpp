/*
 * Builds the three sheets of the gas survey workbook in memory as labelled cells and writes them
 * out as a template. Each sheet has its own builder, and the list of all three fixes their order
 * in the workbook. The cell positions are a contract with the code that fills and reads the
 * workbook, so moving a label or an input cell means changing both sides.
 */
#include "gas/gas_erhebungsbogen_vorlage.h"

#include <QStringList>

// The extern declaration in the header gives this constant external linkage; a const pointer at
// namespace scope would otherwise be local to this source.
const char* const GAS_ERHEBUNGSBOGEN_VORLAGE = "erhebungsbogen_gas.xltx";

namespace {

using CZellen = CQExcelDatei::CZellen;

// Coordinates are row first, then column, both counted from 1: {5, 1} is A5. A second call for the
// same cell replaces its value.
void text(CZellen& zellen, int zeile, int spalte, const QString& wert) { zellen[{zeile, spalte}].wert = wert; }

void kopfzeile(CZellen& zellen, int zeile, const QStringList& koepfe)
{
    for (int i = 0; i < koepfe.size(); ++i) text(zellen, zeile, 1 + i, koepfe[i]);
}

// Labels stay out of the cells that the survey writer fills and the import
// reads: values in column 3 of the master data and of the report sheet,
// interruption rows from row 4 in columns 1 to 9, the report text in A5.
CQExcelDatei::CBlatt grunddaten()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Grunddaten");
    CZellen& z = blatt.zellen;
    text(z, 1, 2, QStringLiteral("Erhebungsbogen Gas: Grunddaten des Netzbetreibers"));
    text(z, 3, 2, QStringLiteral("BNetzA-Betriebsnummer"));
    text(z, 4, 2, QStringLiteral("BNetzA-Netznummer"));
    text(z, 5, 2, QStringLiteral("Name des Netzbetreibers"));
    text(z, 7, 2, QStringLiteral("Netzdaten"));
    const QStringList netz{QStringLiteral("Anzahl der Letztverbraucher"), QStringLiteral("Leistung"),
                           QStringLiteral("Kapazität vorgelagerter Netzbetreiber"),
                           QStringLiteral("Kapazität nachgelagerter Netzbetreiber"),
                           QStringLiteral("Keine Versorgungsunterbrechungen (ja/nein)")};
    // The five labels land in B8 to B12, which leaves C8 to C12 free for the values.
    for (int i = 0; i < netz.size(); ++i) text(z, 8 + i, 2, netz[i]);
    return blatt;
}

CQExcelDatei::CBlatt versorgungsunterbrechungen()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Versorgungsunterbrechungen");
    CZellen& z = blatt.zellen;
    text(z, 1, 1, QStringLiteral("Versorgungsunterbrechungen Gas"));
    // Nine headings fill columns 1 to 9 of row 3, directly above the first interruption row. Their
    // order defines what each column means.
    kopfzeile(z, 3,
              {QStringLiteral("Beginn Datum"), QStringLiteral("Beginn Uhrzeit"), QStringLiteral("Dauer (min)"),
               QStringLiteral("BNA - Anlass"), QStringLiteral("Erfassungsgruppe"), QStringLiteral("Ausmass"),
               QStringLiteral("Erläuterung"), QStringLiteral("ETSO-EIC"), QStringLiteral("Minuten")});
    return blatt;
}

CQExcelDatei::CBlatt berichte()
{
    CQExcelDatei::CBlatt blatt;
    // Excel limits sheet names to 31 characters. This one has 28; the full heading written to B2
    // has 36 and would not fit.
    blatt.name = QStringLiteral("Berichte gemäß §52 S.3 und 4");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Berichte gemäß §52 Satz 3 und 4 EnWG"));
    // The label sits in A4 so that A5 below it stays free for the report text.
    text(z, 4, 1, QStringLiteral("Bericht"));
    text(z, 7, 2, QStringLiteral("Quote Kundengruppe 1 (<= 100 mbar)"));
    text(z, 8, 2, QStringLiteral("Quote Kundengruppe 2 (> 100 mbar)"));
    return blatt;
}

}  // namespace

std::vector<CQExcelDatei::CBlatt> gib_gas_erhebungsbogen_vorlage()
{
    return {grunddaten(), versorgungsunterbrechungen(), berichte()};
}

// On failure the writer's reason comes back through fehler.
bool schreibe_gas_erhebungsbogen_vorlage(const QString& datei, QString& fehler)
{
    return CQExcelDatei::schreibe_mappe(datei, gib_gas_erhebungsbogen_vorlage(), fehler, 0);
}
