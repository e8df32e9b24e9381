// What the gas commands of the data-transfer, net and odorisation menus call
// of later gas subsystems: the gas wizard, the new-net and new-odorisation
// dialogs, the survey workbook writer and reader of the regulator's
// reporting, the candidates of the GIS takeover. Each later subsystem fills
// its member at start-up; an empty member makes the command say that the
// function is not available.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class CGasNetz;
class CQStringSteuer;
class CGasSchluessel;
class CGasStoerung;
class COdorierung;
class QWidget;

// The choices of the gas wizard: kind 103 the report year, kind 100 the
// survey workbook (year, operator entry, net or "Alle", output file).
struct SGasAssistentErgebnis {
    bool angenommen = false;
    unsigned jahr = 0;
    QString netzbetreiber;
    QString netz;
    QString datei;
};

// One row of the customer's GIS database that may become a gas fault.
struct SGasGisKandidat {
    QString tolvex_nummer;
    QDateTime meldungseingang;
    QString ort;
    QString betroffenes_kc;
    QString netzbetreiber;  // operator number
    unsigned tolvex_status = 0;
    QString alarmstufe;
    QString ereignis;  // TOLVEX event code
    QString fehlermeldung;
};

struct SGasBefehlsDienste {
    // File choices remembering the file in the variable; empty: the
    // program's file dialogs. Empty result: cancelled.
    std::function<QString(QWidget* eltern, CQStringSteuer* variable, const QString& filter, const QString& titel)>
        waehle_datei_lesen;
    // Appends the extension, asks before overwriting.
    std::function<QString(QWidget* eltern, CQStringSteuer* variable, const QString& art, const QString& name,
                          const QString& endung, const QString& titel)>
        waehle_datei_schreiben;
    // The gas wizard of the kind (parent: the main window).
    std::function<SGasAssistentErgebnis(QWidget* eltern, int art)> gas_assistent;
    // The net dialog ("NetzNeu" without vorlage, "NetzKopiere" with it):
    // true when accepted, the entered key written into schluessel.
    std::function<bool(QWidget* eltern, CGasSchluessel& schluessel, CGasNetz* vorlage)> netz_dialog;
    // The odorisation dialog, likewise ("OdorierungNeu", "OdorierungKopiere").
    std::function<bool(QWidget* eltern, CGasSchluessel& schluessel, COdorierung* vorlage)> odorierung_dialog;
    // Fills the survey workbook from the template; the problems found as
    // text, empty when none. May throw CFehlerBasis.
    std::function<CQString(const QString& vorlage, const QString& datei, unsigned jahr, const QString& evu,
                           const QString& netz)>
        schreibe_erhebungsbogen;
    // Reads a survey workbook of the former format into a new net and its
    // faults, reporting in the log.
    std::function<void()> importiere_erhebungsbogen;
    // The GIS database's candidates (errors logged there).
    std::function<std::vector<SGasGisKandidat>()> gib_gis_kandidaten;
    // Turns a candidate into a stored gas fault; null when it cannot.
    std::function<CGasStoerung*(const SGasGisKandidat& kandidat)> uebernimm_gis_kandidat;
    // The system's code of a TOLVEX event code (mapping kind 2).
    std::function<QString(const QString& code)> uebersetze_gis_ereignis;
};

SGasBefehlsDienste& gib_gas_befehlsdienste();

// The file choices through the services or the program's dialogs.
QString waehle_gas_lesedatei(QWidget* eltern, CQStringSteuer* variable, const QString& filter, const QString& titel);
QString waehle_gas_schreibdatei(QWidget* eltern, CQStringSteuer* variable, const QString& art, const QString& name,
                                const QString& endung, const QString& titel);
