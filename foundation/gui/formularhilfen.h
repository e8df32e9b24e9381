// Helpers shared by the entry forms, lists and windows: switching a form
// between editable and read-only, copying a table selection, the save
// question of edit windows, printing a table, closing report browsers, the
// program icon, the DVGW export folder and the thread text.
// gib_ja_nein_text, gib_zahl_text and gib_qt_version are in
// foundation/shell/camisc.h.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QMessageBox>
#include <QPixmap>

class QAbstractItemModel;
class QAbstractItemView;
class QObject;
class QTableWidget;
class QThread;
class QWidget;

// Switches every input widget below eltern (editable / read-only).
void setze_eingaben_aktiv(QObject* eltern, bool aktiv);
// Selected cells of the view as tab-separated lines on the clipboard
// (header texts from kopf, cells from daten, or kopf when daten is null);
// the selection is cleared.
void kopiere_auswahl_in_zwischenablage(QAbstractItemView* ansicht, QAbstractItemModel* kopf,
                                       QAbstractItemModel* daten, bool mit_zeilenkopf);
// Save/Discard question before an edit window closes; true for Save
// (Escape and the close button mean Save).
bool frage_aenderungen_sichern(bool automatische_sicherung);
// A box with the buttons "Ja" and "Nein" ("Nein" the default and the
// Escape button); true only for "Ja".
bool frage_ja_nein(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text);
// Prints the table as HTML through the print dialog; an empty table only
// sounds the signal.
void drucke_tabelle(QTableWidget* tabelle, const CQString& titel);
// Accepts every report-browser dialog (class "CGBrowserDiag") below eltern.
void schliesse_browser_dialoge(QObject* eltern);
// ":/Orvesta_common/images/orvesta.png"; null when missing.
QPixmap gib_programmsymbol();
// Root directory + "/dvgw_export/".
CQString gib_dvgw_export_verzeichnis();
// Address of the thread object (null: the current thread) as at least eight
// lower-case hex digits; "- kein Tread -" without thread object.
CQString gib_thread_text(QThread* thread = nullptr);
