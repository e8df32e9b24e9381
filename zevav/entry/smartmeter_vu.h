// The smart-meter page of the fault entry form (customer version 24): the
// smart-meter stages assigned to the fault with their earliest begin, latest
// end and number of interrupted network users; assigning free stages through
// a chooser and removing assignments. A stored fault's assignments are
// written at once; a new fault keeps the chosen numbers until it is saved.
#pragma once

#include "zevav/db/smartmeter_db.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/reiterseiten.h"

#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

#include <QMap>
#include <QVector>

class CQTableView;
class CStoerung;
class QCloseEvent;
class QDialogButtonBox;
class QGridLayout;
class QHeaderView;
class QLabel;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSpacerItem;
class QStandardItemModel;
class QTableView;

class ui_SmartMeterVU {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* BeginnL = nullptr;
    QLabel* fvudauer_anz = nullptr;
    QPushButton* VersorgungSMButton = nullptr;
    QLabel* textLabel = nullptr;
    QLabel* EndeL = nullptr;
    QPushButton* LoescheAlleSMButton = nullptr;
    QLabel* textLabel3 = nullptr;
    QLabel* AnzL = nullptr;
    QSpacerItem* spacer = nullptr;
    QTableView* tableView = nullptr;

    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};

// The 16 cell values of a stage, in column order.
QList<QVariant> gib_smartmeter_zellen(const CSmartMeterVUSatz& satz);
// The column headings of the stage table: at most 16, "\n" made a line
// break, translated in kontext; "invisible" marks a hidden column.
QStringList gib_smartmeter_ueberschriften(const char* kontext);

class CSmartMeterVU : public CWidget, public CErfassungsseite, public CReiterseite {
    Q_OBJECT
public:
    CSmartMeterVU(QWidget* parent, const CQString& name);
    ~CSmartMeterVU() override;

    void setze_stoerung(CStoerung* astoerung) { fstoerung = astoerung; }
    void setze_spaltenueberschrift(int spalte, const CQString& text, int breite);
    void fuege_zeile_an(const QList<QVariant>& werte);
    void loesche_zeilen();
    void entferne_smartmeter_vu(int smvuid);

    const ui_SmartMeterVU& gib_form() const { return fform; }
    CQTableView* gib_ansicht() const { return fansicht; }
    QStandardItemModel* gib_datenmodell() const { return fdatenmodell; }
    const QMap<int, CSmartMeterVUSatz>& gib_saetze() const { return fsaetze; }
    bool ist_editierbar() const;

    // Page of the form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung); }
    void setze_editierbar(bool aeditierbar) override;
    void aktualisiere() override;

public slots:
    virtual void SlotSmartMeter();
    virtual void mcopy();
    virtual void mclose();
    virtual void SlotLoescheAlleSmartMeterVU();
    void itemSelected(const QModelIndex& index);
    void deleteObjectItem();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    ui_SmartMeterVU fform;
    CQTableView* fansicht = nullptr;
    CStoerung* fstoerung = nullptr;
    QHeaderView* fkopfzeile = nullptr;
    QHeaderView* fzeilenkopf = nullptr;
    QWidget* feltern = nullptr;
    int fspaltenzahl = 20;
    QStandardItemModel* fdatenmodell = nullptr;
    QSortFilterProxyModel* fsortiermodell = nullptr;
    QVector<int> fspaltenbreiten;
    QMap<int, CSmartMeterVUSatz> fsaetze;
    bool feditierbar = true;
};

// The free stages of the fault's report year around the fault's time span,
// to be assigned to the fault.
class CAuswahlSMVU : public CDialog {
    Q_OBJECT
public:
    CAuswahlSMVU(QWidget* parent, CStoerung* astoerung, const CQString& name, Qt::WindowFlags flags = {});
    ~CAuswahlSMVU() override;

    void zeige_freie_smartmeter_vu();
    CQTableView* gib_tabelle() const { return ftabelle; }

public slots:
    void SlotAusTabelleUebernehmen();
    void SlotAusTabelleAbbruch();

private:
    CStoerung* fstoerung = nullptr;
    CQTableView* ftabelle = nullptr;
    QDialogButtonBox* fknoepfe = nullptr;
};

// Puts the smart-meter page into the form's page hooks.
void registriere_smartmeterseite();
