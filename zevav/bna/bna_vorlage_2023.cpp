/*
 * Builds the three sheets of the comparison workbook in memory, as label texts at fixed row and
 * column positions. gib_bna_vorlage_2023 joins them in workbook order, and
 * schreibe_bna_vorlage_2023 hands them to CQExcelDatei to be saved. Row and column numbers are a
 * contract with whatever fills the sheets, so moving a label here without its counterpart puts
 * figures beside the wrong text. The name of the template to use comes from a setting, with the
 * shipped file as fallback.
 */
#include "zevav/bna/bna_vorlage_2023.h"

#include "foundation/shell/camisc.h"

#include <QStringList>

const char* const BNA_VORLAGE_2023 = "bna_vorlage_2023.xltx";

namespace {

using CZellen = CQExcelDatei::CZellen;

// The key is row first, then column. A second call for the same cell replaces its text.
void text(CZellen& zellen, int zeile, int spalte, const QString& wert) { zellen[{zeile, spalte}].wert = wert; }

CQExcelDatei::CBlatt vnb_angaben()
{
    // Labels stand in column 2, units in column 5 and the three years in columns 6 to 8. The gaps
    // between the row blocks belong to the layout and must not be closed up.
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("VNB-Angaben");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Datenerhebung Qualitätselement: Angaben des Verteilnetzbetreibers"));
    text(z, 6, 2, QStringLiteral("Angabe"));
    text(z, 6, 5, QStringLiteral("Einheit"));
    text(z, 6, 6, QStringLiteral("Startjahr"));
    text(z, 6, 7, QStringLiteral("Startjahr + 1"));
    text(z, 6, 8, QStringLiteral("Startjahr + 2"));
    text(z, 7, 2, QStringLiteral("Name des Netzbetreibers"));
    text(z, 8, 2, QStringLiteral("Betriebsnummer"));
    text(z, 9, 2, QStringLiteral("Netznummer"));
    text(z, 10, 2, QStringLiteral("Datum der Erstellung"));

    text(z, 35, 2, QStringLiteral("Niederspannung"));
    text(z, 36, 2, QStringLiteral("Anzahl der Letztverbraucher"));
    text(z, 36, 5, QStringLiteral("Anzahl"));
    text(z, 43, 2, QStringLiteral("Unterbrechungen NS: Letztverbraucher x Minuten"));
    // The position in this list fixes the rows in both voltage sections, so reordering or
    // inserting a cause shifts the labels. In the low-voltage section AE lands in row 44 and HG in
    // row 48.
    const QStringList anlaesse{QStringLiteral("AE"), QStringLiteral("ED"), QStringLiteral("ZBN"), QStringLiteral("S"),
                               QStringLiteral("HG")};
    for (int i = 0; i < anlaesse.size(); ++i) {
        text(z, 44 + i, 2, QStringLiteral("Anlass %1").arg(anlaesse[i]));
        text(z, 44 + i, 5, QStringLiteral("LV x min"));
    }

    text(z, 56, 2, QStringLiteral("Mittelspannung"));
    text(z, 57, 2, QStringLiteral("Leistung ONT"));
    text(z, 57, 5, QStringLiteral("MVA"));
    text(z, 58, 2, QStringLiteral("Leistung LVT"));
    text(z, 58, 5, QStringLiteral("MVA"));
    text(z, 62, 2, QStringLiteral("Strukturdaten Mittelspannung"));
    text(z, 63, 2, QStringLiteral("Anzahl der Letztverbraucher MS"));
    text(z, 63, 5, QStringLiteral("Anzahl"));
    text(z, 64, 2, QStringLiteral("Nicht erhoben (-1)"));
    text(z, 76, 2, QStringLiteral("Versorgte Fläche MS"));
    text(z, 76, 5, QStringLiteral("km²"));
    text(z, 80, 2, QStringLiteral("Nicht erhoben (-1)"));
    text(z, 81, 2, QStringLiteral("Zeitgleiche Jahreshöchstlast MS"));
    text(z, 81, 5, QStringLiteral("MW"));
    text(z, 86, 2, QStringLiteral("Unterbrechungen MS: unterbrochene Leistung x Minuten"));
    for (int i = 0; i < anlaesse.size(); ++i) {
        // Three rows per cause, of which two get a label: AE takes 87 and 88 and leaves 89 blank,
        // ED starts at 90, and HG ends the list with 99 and 100.
        const int zeile = 87 + 3 * i;
        text(z, zeile, 2, QStringLiteral("Anlass %1: Netz (ONT)").arg(anlaesse[i]));
        text(z, zeile, 5, QStringLiteral("MVA x min"));
        text(z, zeile + 1, 2, QStringLiteral("Anlass %1: Letztverbraucher (LVT)").arg(anlaesse[i]));
        text(z, zeile + 1, 5, QStringLiteral("MVA x min"));
    }
    return blatt;
}

CQExcelDatei::CBlatt anpassungen()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Anpassungen_VU_2023");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Anpassungen der Versorgungsunterbrechungen 2023"));
    // The two group titles stand above the first column of their halves, 2 for the report and 16
    // for the adjusted data.
    text(z, 5, 2, QStringLiteral("Meldung §52 EnWG"));
    text(z, 5, 16, QStringLiteral("Angepasste Daten"));
    // Eleven headings, used for both halves so that reported and adjusted values line up field by
    // field.
    const QStringList seite{QStringLiteral("Beginn Datum"), QStringLiteral("Beginn Uhrzeit"),
                            QStringLiteral("Dauer (min)"),  QStringLiteral("Art"),
                            QStringLiteral("Anlass"),       QStringLiteral("Höhere Gewalt"),
                            QStringLiteral("Netzebene"),    QStringLiteral("Wert 1"),
                            QStringLiteral("Wert 2"),       QStringLiteral("Wert 3"),
                            QStringLiteral("Wert 4")};
    text(z, 6, 2, QStringLiteral("Lfd. Nr."));
    text(z, 6, 3, QStringLiteral("Nr. Meldung"));
    text(z, 6, 16, QStringLiteral("Nr. aktuell"));
    // The left half fills columns 4 to 14, the right half 17 to 27. Column 15 stays empty between
    // them, and the status follows in column 28; a twelfth heading would collide with it.
    for (int i = 0; i < seite.size(); ++i) {
        text(z, 6, 4 + i, seite[i]);
        text(z, 6, 17 + i, seite[i]);
    }
    text(z, 6, 28, QStringLiteral("Status"));
    // Numbers 45 lines: "10.1" stands in row 7, "10.45" in row 51.
    for (int i = 1; i <= 45; ++i) text(z, 6 + i, 2, QStringLiteral("10.%1").arg(i));
    return blatt;
}

CQExcelDatei::CBlatt erlaeuterungen()
{
    CQExcelDatei::CBlatt blatt;
    blatt.name = QStringLiteral("Erläuterungen_des_VNB");
    CZellen& z = blatt.zellen;
    text(z, 2, 2, QStringLiteral("Erläuterungen des Verteilnetzbetreibers"));
    text(z, 8, 2, QStringLiteral("Nr."));
    text(z, 8, 4, QStringLiteral("Zelle"));
    text(z, 8, 6, QStringLiteral("Abschnitt"));
    text(z, 8, 8, QStringLiteral("Erläuterung"));
    // Counting starts at 0 here: row 9 gets "9.0" and row 27 gets "9.18".
    for (int zeile = 9; zeile <= 27; ++zeile) text(z, zeile, 2, QStringLiteral("9.%1").arg(zeile - 9));
    return blatt;
}

}  // namespace

// Built anew on each call, so a caller may change its copy without touching later ones.
std::vector<CQExcelDatei::CBlatt> gib_bna_vorlage_2023() { return {vnb_angaben(), anpassungen(), erlaeuterungen()}; }

bool schreibe_bna_vorlage_2023(const QString& datei, QString& fehler)
{
    return CQExcelDatei::schreibe_mappe(datei, gib_bna_vorlage_2023(), fehler, 0);
}

CQString gib_bna_excelvorlage_2023()
{
    // Trimming makes a setting of blanks count as empty. The fallback is a bare file name without
    // a folder, and a set value is returned without a check that the file exists.
    const QString wert = gib_settings_wert(CQString("BNetzA/Zevav/BNetzA_Excelvorlage_2023")).toString().trimmed();
    return CQString(wert.isEmpty() ? QString::fromLatin1(BNA_VORLAGE_2023) : wert);
}
