// Customer version 24: the work-force-management order queue
// ORVESTA_AUFTRAG in an MDI window, all 39 columns, narrowed by the order,
// bus and processing status chosen (each bound, empty for no condition).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

class CComboBox;
class CQMdiSubWindow;
class CWAuswahlTabelle;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

// The window's form.
class ui_huvanto_auswertung_wfm {
public:
    void setupUi(QWidget* fenster);
    void retranslateUi(QWidget* fenster);

    QGridLayout* gridLayout_3 = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* LAuftragsststus = nullptr;
    CComboBox* cauftragBox = nullptr;
    QLabel* LBusstatus = nullptr;
    CComboBox* cbusBox = nullptr;
    QLabel* LVerarbeitungsstatus = nullptr;
    CComboBox* cverarbeitungBox = nullptr;
    QFrame* fplatzhaltergB = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QPushButton* pbreakButton = nullptr;
    QPushButton* pfilternButton = nullptr;
};

class Chuvanto_auswertung_wfm : public CWidget {
    Q_OBJECT
public:
    // Builds the window in its sub-window (not shown yet) with the empty
    // list and the three filled status boxes.
    Chuvanto_auswertung_wfm(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Chuvanto_auswertung_wfm() override;

    void zeige_fenster();
    void erzeuge_tabelle();
    void fuelle_statuslisten();

    ui_huvanto_auswertung_wfm& gib_form() { return fform; }
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }
    CWAuswahlTabelle* gib_tabelle() const { return ftabelle; }

public slots:
    void filtern_slot();

private:
    ui_huvanto_auswertung_wfm fform;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    int fanzahl_spalten = 39;
    CWAuswahlTabelle* ftabelle = nullptr;
};

// Lets the module's command open the window.
void registriere_auftragsauswertung();
