#include "gas/gas_erhebungsbogen_vorlage.h"

#include <QStringList>

const char* const GAS_ERHEBUNGSBOGEN_VORLAGE = "erhebungsbogen_gas.xltx";

namespace {

using CZellen = CQExcelDatei::CZellen;

void text(CZellen& zellen, int zeile, int spalte, const QString& wert) { zellen[{zeile, spalte}].wert = wert; }

void kopfzeile(CZellen& zellen, int zeile, const QStringList& koepfe)
{
    for (int i = 0; i < koepfe.size(); ++i) text(zellen, zeile, 2 + i, koepfe[i]);
}

CQExcelDatei::CBlatt grunddaten()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Grunddaten");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Erhebungsbogen Gas: Grunddaten des Netzbetreibers"));
    const QStringList angaben{QStringLiteral("Name des Netzbetreibers"), QStringLiteral("Betriebsnummer"),
                              QStringLiteral("Netz"), QStringLiteral("Berichtsjahr"),
                              QStringLiteral("Datum der Erstellung")};
    for (int i = 0; i < angaben.size(); ++i) text(z, 5 + i, 2, angaben[i]);
    text(z, 12, 2, QStringLiteral("Netzdaten"));
    text(z, 12, 5, QStringLiteral("Einheit"));
    const QStringList netz{QStringLiteral("Leitungslänge Niederdruck (bis 100 mbar)"),
                           QStringLiteral("Leitungslänge Mitteldruck (über 100 mbar bis 1 bar)"),
                           QStringLiteral("Leitungslänge Hochdruck (über 1 bar)"),
                           QStringLiteral("Anzahl der Hausanschlüsse"), QStringLiteral("Anzahl der Letztverbraucher")};
    const QStringList einheit{QStringLiteral("km"), QStringLiteral("km"), QStringLiteral("km"),
                              QStringLiteral("Anzahl"), QStringLiteral("Anzahl")};
    for (int i = 0; i < netz.size(); ++i) {
        text(z, 13 + i, 2, netz[i]);
        text(z, 13 + i, 5, einheit[i]);
    }
    return blatt;
}

CQExcelDatei::CBlatt versorgungsunterbrechungen()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Versorgungsunterbrechungen");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Versorgungsunterbrechungen Gas"));
    kopfzeile(z, 5,
              {QStringLiteral("Lfd. Nr."), QStringLiteral("Netz"), QStringLiteral("Beginn Datum"),
               QStringLiteral("Beginn Uhrzeit"), QStringLiteral("Dauer (min)"), QStringLiteral("Druckstufe"),
               QStringLiteral("Anlass"), QStringLiteral("Höhere Gewalt"), QStringLiteral("Betroffene Letztverbraucher"),
               QStringLiteral("Ausgefallene Leistung (kW)")});
    return blatt;
}

CQExcelDatei::CBlatt berichte()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Berichte gemäß §52 S.3 und 4");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Berichte gemäß §52 Satz 3 und 4 EnWG"));
    kopfzeile(z, 5,
              {QStringLiteral("Lfd. Nr."), QStringLiteral("Netz"), QStringLiteral("Datum"),
               QStringLiteral("Grund der Unterbrechung"), QStringLiteral("Maßnahmen zur Vermeidung")});
    return blatt;
}

}  // namespace

std::vector<CQExcelDatei::CBlatt> gib_gas_erhebungsbogen_vorlage()
{
    return {grunddaten(), versorgungsunterbrechungen(), berichte()};
}

bool schreibe_gas_erhebungsbogen_vorlage(const QString& datei, QString& fehler)
{
    return CQExcelDatei::schreibe_mappe(datei, gib_gas_erhebungsbogen_vorlage(), fehler, 0);
}
