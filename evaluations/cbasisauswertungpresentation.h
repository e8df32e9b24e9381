// Result window of an evaluation: the settings panel and the result table in
// a splitter, a row of buttons below. Turns the user's actions into signals
// for the control and into calls on the bound evaluation; writes the table
// to CSV, Excel, the printer and the clipboard; hands marked rows to the
// control as batches.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QVector>

class CBasisAuswertungAbstraktion;
class CBasisAuswertungControl;
class CBasisAuswertungEinstellungen;
class CBasisAuswertungen;
class CComboBox;
class CSplittWidget;
class CTable;
class QCloseEvent;
class QFocusEvent;
class QGridLayout;
class QMenu;
class QPushButton;
template <class T>
class CVariableSteuer;

// "/Privat/Anzahl_Masken": the greatest number of marked rows the mask
// button opens at once (10 when not set, not a number or 99999999).
// Registered at start, so that the value of the settings store is read.
CVariableSteuer<int>& gib_sv_anzahl_masken();

class CBasisAuswertungPresentation : public CWidget {
    Q_OBJECT
public:
    static constexpr int kNichtGesetzt = 99999999;

    // Without a parent only the splitter is made and the window cannot be
    // used (baue_fenster_auf must not be called then).
    CBasisAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent = nullptr,
                                 const CQString& name = CQString(), Qt::WindowFlags fl = Qt::WindowFlags());
    ~CBasisAuswertungPresentation() override;

    // Second construction step, after the sector subclass made its panel.
    void baue_fenster_auf();
    void setze_auswertung(CBasisAuswertungen* auswertung, int typ, bool automatisch);
    // status 0 idle, 1 running; veraltet (idle only): the table no longer
    // matches the settings.
    void zeige_laufstatus(const int& status, const bool& veraltet);
    CQString gib_laufstatustext(int status);
    void markiere_tabelle_veraltet();
    void passe_fensterbreite_an();

    // The configuration line of the bound evaluation.
    CQString gib_konfigurationszeile(const CQString& name, const CQString& sheet);

    // Output; true when written or (interactively) nothing to write.
    bool exportiere_csv(const bool& interaktiv);
    bool exportiere_excel(const bool& interaktiv, const CQString& blatt);

    // The clipboard text of the selected cells (header line, then rows).
    CQString gib_kopiertext() const;
    // The rows that lie in at least one selected range, ascending.
    QVector<int> gib_markierte_zeilen() const;

    CTable* gib_tabelle() const { return ftabelle; }
    CBasisAuswertungEinstellungen* gib_einstellungen() const { return fEinstellungen; }
    CSplittWidget* gib_splitter() const { return fsplitter; }
    CComboBox* gib_auswertungscombo() const;
    CBasisAuswertungControl* gib_control() const { return fcontrol; }
    CBasisAuswertungen* gib_auswertung() const { return fauswertung; }
    int gib_auswertungstyp() const { return fauswertungstyp; }
    bool ist_automatisch() const { return fautomatisch; }
    CQMdiSubWindow* gib_subfenster() const { return fsubfenster; }
    const QMap<int, int>& gib_typmap() const { return ftypmap; }

    // The buttons, for the sector subclasses and tests.
    QPushButton* fokButton = nullptr;
    QPushButton* frefreshButton = nullptr;
    QPushButton* fhelpButton = nullptr;
    QPushButton* fcopyButton = nullptr;
    QPushButton* fmarkButton = nullptr;
    QPushButton* fconfigButton = nullptr;
    QPushButton* fsavesetButton = nullptr;
    QPushButton* fcsvButton = nullptr;
    QPushButton* fexcelButton = nullptr;
    QPushButton* fmaskeButton = nullptr;
    QPushButton* factionButton = nullptr;
    QPushButton* ffilterButton = nullptr;
    QPushButton* fprintButton = nullptr;

signals:
    void tableHeaderClicked_signal(int asection);
    void tableaktualisieren_signal();
    void auswertung_signal(int ausw_typ);
    void event_in_zeile_signal(int arow);
    void event_rmb_zeile_signal(int arow);
    void event_move_zeile_signal(int arow);
    void event_setHG_zeile_signal(int arow);
    void event_BearbeitungAbgeschlossen_zeile_signal(int arow);
    void event_action_request();

public slots:
    void fcopybutton_clicked();
    void fmarkbutton_clicked();
    void fhelpButton_clicked();
    void fmaskebutton_clicked();
    void ffilterbutton_clicked();
    void factionbutton_clicked();
    void fokButton_clicked();
    void fColButton_clicked();
    void fColButton1_clicked();
    virtual void languageChange();
    void tableHeaderClicked_slot(int asection);
    void differenzierung_geaendert();
    void jahrgewaehlt_slot(int aidx);
    void spggewaehlt_slot(int aidx);
    void aktualisiere_slot();
    void fconfigbutton_slot();
    void fsavesetbutton_slot();
    void fcsvbutton_slot();
    void fexcelbutton_slot();
    void fprintbutton_slot();
    void fsplitsignal(bool b);
    void fcontrol_signal();
    void slot_fensterbreite();
    void fensteraktiviert(QWidget* w);
    void auswertunggewaehlt_slot(int aidx);
    void table_doubleclicked(int row, int col, int button, const QPoint& mousePos);
    void table_RMouseclicked(int row, int col, int button, const QPoint& mousePos);
    void table_cellDoubleClicked(int arow, int acolumn);
    void table_mouseReleaseEvent();
    void deleteFromList();
    void moveFromList();
    void setHGFromList();
    void BearbeitungAbgeschlossenFromList();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    // The CSV file the user accepts for the proposal (empty: cancelled).
    virtual CQString waehle_csv_datei(const CQString& vorschlag, const CQString& modus);
    // The Excel options dialog for workbook and sheet; false when cancelled
    // or a field stays empty.
    virtual bool frage_excel_ziel(const CQString& modus, CQString& mappe, CQString& blatt);
    // Rights of the current user for the list actions.
    virtual bool ist_administrator_recht();
    bool darf_loeschen();
    bool darf_verschieben();

    // The context menu of the marked rows (null when none is offered);
    // the caller owns it. Split from table_RMouseclicked for its tests.
    QMenu* baue_kontextmenue();
    // The abstraction of the bound evaluation's control, or null.
    CBasisAuswertungAbstraktion* gib_abstraktion() const;
    // One batch of the marked rows on the signal; true when rows were sent.
    bool sende_stapel(void (CBasisAuswertungPresentation::*signal)(int));
    void schliesse_subfenster();
    // Grows the sub-window when the button row needs more room than it has.
    void passe_subfenster_an();

    CSplittWidget* fsplitter = nullptr;
    CBasisAuswertungControl* fcontrol = nullptr;
    CTable* ftabelle = nullptr;
    QGridLayout* fLayout = nullptr;
    CBasisAuswertungEinstellungen* fEinstellungen = nullptr;
    QMap<int, int> ftypmap;
    CBasisAuswertungen* fauswertung = nullptr;
    QPointer<CQMdiSubWindow> fsubfenster;
    int fauswertungstyp = kNichtGesetzt;
    int fbuttonspalte = 0;
    bool ferstes_zeigen = true;
    bool fautomatisch = false;
};

// Receiver side of the row batches (-n, each row ascending, -1). It keeps
// the batch state, so a batch of one (-1, row, -1) is told from the end
// mark: a negative value while no batch is open opens one of that size.
class CZeilenStapel {
public:
    // Takes one value; true when it completed a batch (then gib_zeilen holds
    // its rows until the next value). A row outside a batch completes a
    // batch of that row alone.
    bool nimm(int wert);
    const QVector<int>& gib_zeilen() const { return fzeilen; }
    bool ist_offen() const { return foffen; }
    void zuruecksetzen();

private:
    QVector<int> fzeilen;
    int ferwartet = 0;
    bool foffen = false;
    bool ffertig = false;
};

// The offered evaluation type numbers, in display order; the current
// sector's evaluation base rebuilds it, the window fills its combo box from
// it.
QList<int>& gib_angebotene_auswertungen();

// A file name part made safe: path separators and characters a file name
// cannot hold become "_"; an empty or dot-only result becomes "_".
CQString gib_sicherer_dateiname(const CQString& name);
