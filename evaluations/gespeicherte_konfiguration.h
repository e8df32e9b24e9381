// Storing an evaluation's choices as configuration line: as its saved
// settings, or as entry of an automatic evaluation job file. The result
// window's save-settings and configure buttons call these.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CBasisAuswertungen;
class QWidget;

// The sector of the current sector interface (empty without one).
CQString gib_aktuelle_sparte();

// The configuration line of the evaluation for (name, sheet).
using Konfigurationszeile = std::function<CQString(const CQString& name, const CQString& blatt)>;
// The job dialog: shows job file, name and sheet; on OK it stores them in
// the sector's "AuswJob", "AuswName" and "ExcelSheet" and answers true.
using Auswertejobdialog = std::function<bool(QWidget* fenster, const CQString& sparte, const CQString& job,
                                             const CQString& name, const CQString& blatt)>;
// Enters a line into a job file (job file, name, sheet, line, flag).
using Auswertejobschreiber = std::function<void(const CQString& job, const CQString& name, const CQString& blatt,
                                                const CQString& zeile, const bool& flag)>;

// Save settings: hands the line to schreibe_konfiguration. Returns it;
// empty when the sheet or the name is empty (nothing stored).
CQString speichere_einstellungen(CBasisAuswertungen& auswertung, const Konfigurationszeile& zeile);

// Configure: asks for job file, name and sheet and enters the line into the
// job file (empty dialog: the default one; empty writer: schreibe_auswertejob).
// Returns the line written; empty when cancelled or a field is empty.
CQString speichere_auswertejob(QWidget* fenster, CBasisAuswertungen& auswertung,
                               const Konfigurationszeile& zeile, const Auswertejobdialog& dialog,
                               const Auswertejobschreiber& schreiber);

// The default job dialog: the Excel options dialog in job mode.
bool zeige_auswertejobdialog(QWidget* fenster, const CQString& sparte, const CQString& job,
                             const CQString& name, const CQString& blatt);
