// What the module's menu rebuild, exports and import starts take from the
// database layer and the shell: the state of the electricity database, the
// save-file dialog and the jobs. Each member starts as the real operation;
// a test may replace one and restores it by setze_menue_dienste({}).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQStringSteuer;
class QWidget;

struct SMenueDienste {
    // The electricity database object exists and its connection is open.
    std::function<bool()> ist_datenbank_offen;
    // A global lock entry of the database tables exists.
    std::function<bool()> ist_global_gesperrt;
    // Save-file dialog: filter "%1 (*%2)" of text and extension, starting in
    // and remembering the folder of the variable; empty when cancelled.
    std::function<QString(QWidget* eltern, CQStringSteuer* verzeichnis, const QString& titel,
                          const QString& name, const QString& text, const QString& endung)>
        waehle_datei;
    // Jobs; each runs modally in its own log window.
    std::function<void(const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl)>
        netzexport;
    std::function<void(const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl)>
        stoerungsexport;
    std::function<void(const CQString& datei, unsigned jahr, unsigned format, const CQString& auswahl)>
        strukturexport;
    // Tab-joined files (faults, fault locations, stages) and the scheme kind.
    std::function<void(const CQString& dateien, int schemaart)> csv_export;
    // True when the job ended without an error (the file may then go).
    std::function<bool(const CQString& datei)> netzimport_xml;
    std::function<void(const CQString& datei)> netzimport_excel;
    std::function<bool(const CQString& datei)> stoerungsimport_xml;
    // The fault import from an Excel/CSV file through the import description.
    std::function<void(const CQString& datei)> stoerungsimport_excel;
};

// The current services; members left empty in dienste get the real ones.
const SMenueDienste& gib_menue_dienste();
void setze_menue_dienste(const SMenueDienste& dienste);
