// The help menu's manuals, web pages, bug report, log-file dialog and
// key-figure directory, as free functions the main window's slots call.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class CAwAuswahlliste;
class QDialog;
class QWidget;

// installation root + "/hilfe" ("_" + language unless empty or "de") +
// "/pdf/" + "svs_zevav_anleitung.pdf" (0) or "xuev-svs_anleitung.pdf" (1).
QString gib_anleitungspfad(const QString& wurzel, int nummer, const QString& sprache);
// The release-notes page: the configured address with "BETA" appended.
QUrl gib_versionsverlauf_adresse(const QString& basis);
// The bug-report page with program, version and module as an encoded query;
// no local path leaves the machine.
QUrl gib_bugreport_adresse(const QString& basis, const QString& programm, const QString& modul);

// Opens an address in the desktop's browser or viewer (replaceable for
// tests); false when it could not be opened.
using FAdressOeffner = std::function<bool(const QUrl&)>;
void setze_adressoeffner(FAdressOeffner oeffner);
// True while a service is registered.
bool ist_adressoeffner_gesetzt();
bool oeffne_adresse(const QUrl& adresse);

// Runs a modal dialog (replaceable for tests); its result.
using FDialogAusfuehrung = std::function<int(QDialog&)>;
void setze_dialog_ausfuehrung(FDialogAusfuehrung ausfuehrung);
// True while a service is registered.
bool ist_dialog_ausfuehrung_gesetzt();
int fuehre_dialog_aus(QDialog& dialog);

// Fills the key-figure list of a sector (0 electricity, 1 gas); the
// sector's module registers it. Without one the list stays empty.
using FKennziffernFueller = std::function<void(CAwAuswahlliste&)>;
void setze_kennziffern_fueller(unsigned modus, FKennziffernFueller fueller);

// The manual; a missing file is reported in a warning box.
void zeige_anleitung(QWidget* eltern, int nummer);
// The dialog from which the current log file can be dragged.
void zeige_logdatei_dialog(QWidget* eltern);
// Key-figure directory of the mode: a list for 0, 1 and 5, else a notice.
void zeige_kennziffernverzeichnis(QWidget* eltern, unsigned modus);
