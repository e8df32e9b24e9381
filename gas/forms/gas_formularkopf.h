// What the gas net form and the odorisation form share: the header band
// (write permission, bookkeeping fields, check status), the identity block
// of the record, the tab widget, the check display of the check classes,
// the lock protocol and the messages of saving and locking.
#pragma once

#include "gas/model/gas_zahlen.h"

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <functional>
#include <map>

class CComboBox;
class CQMdiSubWindow;
class CLed;
class CTabTextEdit;
class CTextEdit;
class CZeitVDN;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The widgets of the header band, the identity block and the tab widget,
// with the object names the forms use. Built by baue_gas_formularkopf.
struct SGasFormularKopf {
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QCheckBox* fschreiberCheck = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatum = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwender = nullptr;
    QLabel* fmodDatum = nullptr;
    CLed* fpruefLed = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    QPushButton* fpruefButton = nullptr;
    QPushButton* fberichtButton = nullptr;
    CComboBox* exstatusBox = nullptr;
    QLabel* fevuLabel = nullptr;
    QLabel* fevunr = nullptr;
    QLabel* fevuname = nullptr;
    QLabel* fspgLabel = nullptr;
    QLabel* fjahr = nullptr;
    QLabel* fIDLabel = nullptr;
    QLabel* fid = nullptr;
    QLabel* fnummerLabel = nullptr;
    QLabel* fnummer = nullptr;
    QLineEdit* fnameEdit = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    QWidget* ftextEdit = nullptr;
};

// Builds the layout into the form; texts translated in kontext. The
// identity block's rows 0 to 2 are filled; further rows are the form's.
void baue_gas_formularkopf(QWidget* formular, SGasFormularKopf& kopf, const char* kontext,
                           const QString& berichttext, const QString& berichttip, const QString& prueftip);

// A time for the bookkeeping labels: system locale format, empty when
// invalid (year 0 or outside 0 to 3000).
QString gib_gas_zeittext(const CZeitVDN& zeit);
// The operator's name from the gas operator catalogue; empty when unknown.
QString gib_gas_netzbetreibername(const CQString& evunummer);

// The check display: the classes other than 0 into the box (failed red,
// passed green; each put in front), box hidden when there are none; the
// LED by modus (0 hidden, 1 green, 2 red, else by class 0).
void zeige_gas_pruefklassen(QWidget* formular, CComboBox* box, CLed* led, const QLabel* textlabel,
                            const std::map<int, bool>& ergebnisse, int amodus);

// Result of the lock protocol: the record is now writable, or the lock was
// refused (in editing and/or modified) or failed (fehler).
struct SGasSperrErgebnis {
    CQString fehler;
    bool gelockt = false;
    bool geaendert = false;
    bool erteilt() const { return fehler.isEmpty() && !gelockt && !geaendert; }
};

// The messages of the forms: critical box under the main widget with the
// program name as title; with protokoll also the log at error level and
// the log window.
void melde_gas_formularfehler(const QString& text, bool protokoll);
// "'%1' !" behind the translated first part.
QString gib_gas_sperrtext(const QString& anfang, const QString& anwender);

class CGasSchluessel;
// Year, operator number, pressure-stage text and net number, blank-separated.
QString gib_gas_netz_schluesseltext(const CGasSchluessel& schluessel);
// The check report of a record in a new HTML viewer under the main widget
// ("pruefbericht"); nothing when text is empty.
void zeige_gas_pruefbericht(const QString& text, const QString& titel);

class CSektorDatensatz;
// A line edit bound to a column of a record: a count (unsigned) or a
// decimal (double).
struct SGasFeld {
    QLineEdit* feld;
    int spalte;
    bool gleitkomma = false;
};
// Shows the column's value (read raw; unset as the empty text).
void zeige_gas_feld(const SGasFeld& feld, const CSektorDatensatz& datensatz);
// Stores the field's text in its column.
void schreibe_gas_feld(const SGasFeld& feld, CSektorDatensatz& datensatz);

// A bold caption label.
QLabel* gib_gas_fettes_label(QWidget* eltern, const char* name, const QString& text);

// Frames the form in a new MDI sub-window and shows it as the forms do
// (a new record's window positioned and sized to its hint).
CQMdiSubWindow* zeige_gas_formular_im_fenster(QWidget* formular, bool neu);
// Closes the sub-window, takes it out of its MDI area and forgets it.
void schliesse_gas_unterfenster(CQMdiSubWindow*& unterfenster);
// A user as the bookkeeping labels show it: the login, in customer version
// 24 with the user's names from the user administration.
QString gib_gas_anzeigename(const CQString& anwender);
