// Editor of one ageing model: creator and last editor, the key through the
// key entry widget, the name, the curve as table and chart, a red status
// line naming the first failed check while both save buttons are disabled,
// saving (Ok, or save and continue), the curve import from CSV, the table
// export as CSV and the chart as image. In a dialog (CNewAlterungsModellDlg)
// for new and changed models, free in an MDI window to show one read-only.
#pragma once

#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class CAlterSpinBoxDelegate;
class CAlterTableModel;
class CAlterungsModell;
class CFilterAlterungsModellWidget;
class CQMdiSubWindow;
class CQTableView;
class QSortFilterProxyModel;

namespace QtCharts {
class QChart;
class QChartView;
class QVXYModelMapper;
}  // namespace QtCharts

namespace Ui {
class ui_NewAlterungsModell;
}

class CNewAlterungsModell : public CWidget {
    Q_OBJECT
public:
    CNewAlterungsModell(QWidget* parent, const CQString& name, const bool& neu);
    ~CNewAlterungsModell() override;

    // Loads the model with its curve; false (form unchanged) when it cannot
    // be read.
    bool lade_modell(int id, const bool& neu);
    // Read-only: inputs and save buttons off, the exports stay.
    void setze_anzeigemodus();
    void zeige_im_mdi_fenster();
    void setze_im_dialog(bool im_dialog) { fim_dialog = im_dialog; }

    CAlterungsModell* gib_modell() const { return fmodell; }
    CAlterTableModel* gib_tabellenmodell() const { return ftabellenmodell; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    QtCharts::QChartView* gib_chartview() const { return fchartview; }
    CFilterAlterungsModellWidget* gib_filter() const { return ffilter; }
    Ui::ui_NewAlterungsModell* gib_form() const { return form.get(); }
    // The status text; empty while every check passes.
    const CQString& gib_status() const { return fstatus; }
    int gib_geklickte_zeile() const { return fgeklickte_zeile; }

signals:
    void update_signal(CBasisMengeKey aschluessel);

public slots:
    void reject_slot();
    void create_object();
    void create_objects();
    void filter_slot(int ajmode);
    void filter_zeige_slot(int amode, bool abshow, QString label);
    void itemTabelleSelected(QModelIndex aindex);
    void RechteMaustaste(CQTableView* atable, QModelIndex aindex);
    void NeueDatenzeile();
    void LoescheDatenzeile();
    void KurveSpeichern();
    void Slot_CSV();
    void import_slot();
    void bezeichnung_slot();
    void Slot_Hilfe();
    void display1();
    void refresh();

public:
    // Used by the slots and by the tests.
    void setze_signale_gesperrt(bool gesperrt);
    void setze_status(const CQString& text);
    void pruefe_eingaben();
    // The import of one file (import_slot after its question and dialog).
    bool importiere_datei(const QString& datei);
    // The table export into one file; the error text, empty on success.
    CQString schreibe_tabelle(const QString& datei);
    void setze_geklickte_zeile(int zeile) { fgeklickte_zeile = zeile; }

private:
    bool schreibe_modell(bool weiter);
    // In a dialog the title goes to the dialog.
    void setze_titel(const QString& titel);

    std::unique_ptr<Ui::ui_NewAlterungsModell> form;
    QWidget* feltern = nullptr;
    bool fneu = true;
    bool fsignale_gesperrt = false;
    bool fim_dialog = false;
    bool fanzeigemodus = false;
    QPointer<CQMdiSubWindow> fmdi;
    CAlterungsModell* fmodell = nullptr;
    CFilterAlterungsModellWidget* ffilter = nullptr;
    CQTableView* ftabelle = nullptr;
    CAlterTableModel* ftabellenmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
    CAlterSpinBoxDelegate* fdelegate = nullptr;
    QtCharts::QChartView* fchartview = nullptr;
    QtCharts::QChart* fchart = nullptr;
    QtCharts::QVXYModelMapper* fmapper[3] = {nullptr, nullptr, nullptr};
    QString ffarbe_rate;
    QString ffarbe_unten;
    QString ffarbe_oben;
    CQString fanwender;
    int fgeladene_id = -1;
    int fgeklickte_zeile = -1;
    CQString fstatus;
};

class CNewAlterungsModellDlg : public CDialog {
    Q_OBJECT
public:
    CNewAlterungsModellDlg(QWidget* parent, const CQString& name, const bool& neu);

    bool lade_modell(int id, const bool& neu);
    void setze_anzeigemodus();
    CNewAlterungsModell* gib_editor() const { return feditor; }

signals:
    void update_signal(CBasisMengeKey aschluessel);

public slots:
    void Slot_signal(CBasisMengeKey akey);

private:
    CNewAlterungsModell* feditor = nullptr;
};
