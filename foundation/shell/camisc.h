// Application-wide odds and ends: the misc object CAmisc with the process-
// wide references of the program, the configuration files "orvesta.conf"
// and "orvesta_kunde.conf", program name and main-window accessors, the
// cascade of MDI windows, customer-version names, the misc object's session
// variables, message boxes that fall back to the log, clipboard copy of a
// selection, CSV cell texts and combo-box helpers.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cvariablebasis.h"

#include <QEvent>
#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QVariant>

#include <list>
#include <set>

class CLogGruppe;
class CQCat;
class CSeiteEinrichtenWidget;
class CSteuerDaten;
class QAbstractItemModel;
class QAbstractItemView;
class QComboBox;
class QMdiArea;
class QSettings;
class QStatusBar;
class QWidget;

class CAmisc : public QObject {
    Q_OBJECT
public:
    // No parent; takes the process-wide values (uebernimm_globale_werte).
    CAmisc();
    ~CAmisc() override;

    // The instance, created on first use.
    static CAmisc* gib_instanz();
    // Replaces the instance pointer; the old object is not deleted.
    static void setze_instanz(CAmisc* misc);

    void uebernimm_globale_werte();
    void setze_globale_werte();

    QWidget* gib_hauptwidget() const { return fhauptwidget; }
    void setze_konfiguration(QSettings* settings) { fkonfiguration = settings; }
    QSettings* gib_konfiguration() const { return fkonfiguration; }
    const CQString& gib_programmname() const { return fprogrammname; }
    void setze_programmname(const CQString& name) { fprogrammname = name; }
    CSteuerDaten* gib_steuerdaten() const { return fsteuerdaten; }
    CSteuervariablenListe* gib_variablenliste() const { return fvariablenliste; }

    void zeige_protokollfenster();
    void zeige_statusmeldung(const CQString& text, int timeout_ms);

    // Page set-up of the main window and report viewer; not owned, null at
    // start; the setter deletes nothing.
    CSeiteEinrichtenWidget* gib_seiteneinrichtung() const { return fseiteneinrichtung; }
    void setze_seiteneinrichtung(CSeiteEinrichtenWidget* widget) { fseiteneinrichtung = widget; }

    // Selection of the view as tab-separated lines on the clipboard (header
    // texts from modell, cells from daten or else modell); the selection is
    // cleared.
    void kopiere_auswahl(QAbstractItemView* ansicht, QAbstractItemModel* modell,
                         QAbstractItemModel* daten, bool mit_zeilenkopf);
    // CSV cell text (method "/Allgemein/Methode_csv-String": 1 a formula
    // that yields the text, else "'" before it), quoted as one CSV field.
    static CQString gib_csv_text(const CQString& text);
    // punkt when it lies on an available screen area, else ersatz.
    static QPoint gib_sichtbaren_punkt(const QPoint& punkt, const QPoint& ersatz);

private:
    CQString fprogrammname;
    QMdiArea* fmdi_bereich = nullptr;
    QWidget* fhauptwidget = nullptr;
    QWidget* fprotokollfenster = nullptr;
    QStatusBar* fstatusleiste = nullptr;
    CQCat* fcat = nullptr;
    CSteuerDaten* fsteuerdaten = nullptr;
    CSteuervariablenListe* fvariablenliste = nullptr;
    QSettings* fkonfiguration = nullptr;
    CQString flogfarbe1;
    CQString flogfarbe2;
    CLogGruppe* floggruppe = nullptr;
    CSeiteEinrichtenWidget* fseiteneinrichtung = nullptr;
};

// Event type 10007 with an int value (shared type number: test the class).
class CMainWindowEvent : public QEvent {
public:
    static constexpr int TYP = 10007;
    explicit CMainWindowEvent(int wert);
    int gib_wert() const { return fwert; }

private:
    int fwert;
};

// Reads "orvesta.conf" (or name) with the values of "orvesta_kunde.conf"
// laid over them in a private copy; the installed file is never written.
void lese_konfiguration(const CQString& name = CQString());
// Invalid when the key is absent or nothing has been read yet.
QVariant gib_settings_wert(const CQString& schluessel);
// The configuration settings object (null before lese_konfiguration).
QSettings* gib_konfiguration();
void setze_konfiguration(QSettings* settings);

// Program name ("???" until set); gib_programmname is in fangen.h.
void setze_programmname(const CQString& name);
// gib_hauptwidget is in fangen.h, setze_hauptwidget in umgebung.h.

// Globals of the main window (not owned; null until set).
void setze_mdi_bereich(QMdiArea* bereich);
QMdiArea* gib_mdi_bereich();
void setze_protokollfenster(QWidget* fenster);
QWidget* gib_protokollfenster();
void setze_statusleiste(QStatusBar* leiste);
QStatusBar* gib_statusleiste();

void schalte_protokollfenster_um();
// 99999999: no timeout.
void zeige_statusmeldung(const CQString& text, int timeout_ms);
bool ist_mdi_fenster_maximiert();
// Places and shows a new MDI window in the cascade; flag unused.
void positioniere_fenster(QWidget* fenster, bool flag = false);
void setze_fensterkaskade_zurueck();
// One cascaded window fewer (a form that closes).
void zaehle_fenster_ab();

CQString gib_qt_version();
CQString gib_ja_nein_text(bool ja);
// "" for 99999999, else format 'g' with 6 digits.
CQString gib_zahl_text(double zahl);
// Identifier such as "xku_9_zel"; "" for numbers not in the table.
CQString gib_kundenversion_name(unsigned nummer);
// Identifier -> number for 0..78.
QMap<CQString, unsigned> gib_kundenversionen();

// Session variables "CAmisc/skunden_version" and "CAmisc/anwender".
void setze_amisc_kundenversion(unsigned version);
unsigned gib_amisc_kundenversion();
void setze_amisc_anwender(const CQString& anwender);
CQString gib_amisc_anwender();

// Message boxes: the Qt box in a QApplication; else the text goes to the
// log as an error and the answer is Cancel (critical, question) or Ok.
class CQMessageBox : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;
    static StandardButton critical(QWidget* eltern, const CQString& titel, const CQString& text,
                                   StandardButtons knoepfe = Ok,
                                   StandardButton standard = NoButton);
    static StandardButton information(QWidget* eltern, const CQString& titel,
                                      const CQString& text, StandardButtons knoepfe = Ok,
                                      StandardButton standard = NoButton);
    static StandardButton question(QWidget* eltern, const CQString& titel, const CQString& text,
                                   StandardButtons knoepfe = StandardButtons(Yes | No),
                                   StandardButton standard = NoButton);
    static StandardButton warning(QWidget* eltern, const CQString& titel, const CQString& text,
                                  StandardButtons knoepfe = Ok,
                                  StandardButton standard = NoButton);
};

// "/Orvesta/CSV-Dezimalpunkt", "/Orvesta/CSV-Seperator",
// "/Privat/Auswertung/ExcelKonf".
void setze_csv_dezimalpunkt_einstellung(bool punkt);
bool ist_csv_dezimalpunkt();
void setze_csv_trenner_einstellung(const CQString& trenner);
CQString gib_csv_trenner();
bool ist_excel_konfiguration();

void fuelle_combobox(QComboBox* box, const std::list<CQString>& eintraege,
                     const CQString& aktuell, bool ergaenzen, bool leeren);
void fuelle_combobox(QComboBox* box, std::set<CQString> eintraege, const CQString& aktuell,
                     bool ergaenzen, bool leeren);
void fuelle_combobox_ohne_auswahl(QComboBox* box, const std::list<CQString>& eintraege);
void leere_combobox(QComboBox* box);

// Registers the shell's implementations of the cursor, program name, main
// widget, log window and message boxes (fangen.h) and of the database
// layer's settings services (dbdienste.h). CAmisc's constructor calls it;
// a later layer may register its own afterwards.
void registriere_shell_dienste();
