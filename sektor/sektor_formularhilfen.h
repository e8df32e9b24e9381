// What the entry forms of the gas and sewage sectors share: the time text of
// the bookkeeping labels, the forms' message boxes, the check report window,
// the framing of a form in an MDI sub-window and its closing, and the check
// list of a fault form.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class CComboBox;
class CLed;
class CQMdiSubWindow;
class CZeitVDN;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// System locale format; empty when invalid (year 0 or outside 0 to 3000).
QString gib_sektor_zeittext(const CZeitVDN& zeit);

// Critical box under the main widget with the program name as title; with
// protokoll also the log at error level and the log window.
void melde_sektor_formularfehler(const QString& text, bool protokoll);
// Information box under the main widget with the one button "&Ok".
void zeige_sektor_ok_box(const QString& titel, const QString& text);
// Question under the main widget, the program name as title, "Ja" (or with
// nein_vorgabe "Nein") the default and "Nein" the Escape button; true only
// for "Ja".
bool frage_sektor_ja(const QString& text, bool nein_vorgabe = false);
// After a failed save on closing a form: whether to close it anyway, its
// unsaved entries lost; "Nein" the default and the Escape button.
bool frage_sektor_trotzdem_schliessen();
// "'%1' !" behind the translated first part.
QString gib_sektor_sperrtext(const QString& anfang, const QString& anwender);

// The check report in a new HTML viewer under the main widget
// ("pruefbericht"); nothing when text is empty.
void zeige_sektor_pruefbericht(const QString& text, const QString& titel);

// Frames the form in a new MDI sub-window and shows it as the forms do (a
// new record's window positioned and sized to its hint).
CQMdiSubWindow* zeige_sektor_formular_im_fenster(QWidget* formular, bool neu);
// Closes the sub-window, takes it out of its MDI area and forgets it.
void schliesse_sektor_unterfenster(CQMdiSubWindow*& unterfenster);

// The check list: the checks other than 0 into the box (failed first, then
// passed, each in ascending number, with a red or green LED icon made from a
// temporary LED sized by the text label), the box hidden when there are
// none. Returns the listed results in ascending number.
std::vector<bool> zeige_sektor_pruefliste(QWidget* formular, CComboBox* box, const QLabel* textlabel,
                                          const std::map<int, bool>& ergebnisse,
                                          const std::function<QString(int)>& name);

// The name of a check kind: 0 "Pflicht", 1 "Meldung", 2 "EVU", 3
// "Statistik", other "?pn?" (translated).
QString gib_sektor_pruefart_text(int art);

// A fault form's check LED: 0 hidden; 1 green when finished, else yellow;
// 2 red; other values (no status) green or red by the mandatory result
// (kind 0), yellow when that passed and the fault is not finished.
void zeige_sektor_stoerungspruefled(CLed* led, int status, bool abgeschlossen, const std::map<int, bool>& ergebnisse);
// The check report button is off when the fault has a network, the LED is
// not red and every listed check passed.
bool ist_sektor_pruefknopf_aus(bool mit_netz, const CLed* led, const std::vector<bool>& gelistet);
// A failed lock request: the database's text and the form's text to the log
// (error), the log window, the form's text in a critical box.
void melde_sektor_sperrfehler(const QString& fehler, const QString& text);
// A failed save that keeps the lock: the database's text and
// "SlotAutoSave::" with the form's text to the log, the log window, the
// form's text in a critical box under the form.
void melde_sektor_schreibfehler(QWidget* formular, const QString& fehler, const QString& text);

// A network form's check status on its LED and check button: 0 off (red)
// with the button enabled, 1 green with it disabled, 2 red with it enabled;
// other values change nothing but switch the LED on.
void zeige_sektor_netzpruefstatus(CLed* led, QPushButton* knopf, int status);

// Form building: a label with object name, bold (weight 75) or not, no word
// wrap; a sunken horizontal or vertical line.
QLabel* erzeuge_sektor_label(QWidget* eltern, const char* name, bool fett);
QFrame* erzeuge_sektor_linie(QWidget* eltern, const char* name, bool senkrecht = false);
// A value label, left and vertically centred, not bold; a bold one alike.
QLabel* erzeuge_sektor_wertlabel(QWidget* eltern, const char* name);
QLabel* erzeuge_sektor_fettlabel(QWidget* eltern, const char* name);
// A report button: disabled until a record is shown, at least breite × 20,
// strong focus.
QPushButton* erzeuge_sektor_berichtsknopf(QWidget* eltern, const char* name, int breite);
// A bold check box at least 20 high.
QCheckBox* erzeuge_sektor_fettbox(QWidget* eltern, const char* name);
// Widens every label of a form built with fixed designer sizes to what its
// text needs under the platform font (a plain text by its line count), then
// the form to its minimum size hint.
void passe_sektor_labels_an_schrift(QWidget* form);
