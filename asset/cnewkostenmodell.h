// Editor of one cost model: the key through the key entry widget, name and
// user, the cost table with the choice of replacement objects, checks after
// every change (the budget shares must add up to exactly 100), saving, XML
// export and import, "Reset" of the costs and the CSV export of the table.
// Built on the form of the aging model editor.
#pragma once

#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

#include <QModelIndex>
#include <QString>

#include <cstdint>
#include <memory>

class CFilterKostenModellWidget;
class CKostenModell;
class CKostenSpinBoxDelegate;
class CQMdiSubWindow;
class CQTableView;

namespace Ui {
class ui_NewAlterungsModell;
}

class CNewKostenModell : public CWidget {
    Q_OBJECT
public:
    // neu: saving inserts a new model, which starts from the newest stored.
    CNewKostenModell(QWidget* parent, const CQString& name, const bool& neu);
    ~CNewKostenModell() override;

    // The model with its rows; false, nothing changed, when it cannot be read.
    bool lade_modell(int id, const bool& neu);
    void setze_anzeigemodus();
    void zeige_im_mdi_fenster();
    // Closing and accepting go to the surrounding dialog.
    void setze_im_dialog(bool im_dialog) { fim_dialog = im_dialog; }

    CKostenModell* gib_modell() const { return fmodell; }
    CFilterKostenModellWidget* gib_filter() const { return ffilter; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    CKostenSpinBoxDelegate* gib_delegate() const { return fdelegate; }
    Ui::ui_NewAlterungsModell* gib_form() const { return form.get(); }
    // The message of the status line; empty while every check passes.
    const QString& gib_status() const { return fstatus; }
    bool ist_neu() const { return fneu; }
    bool ist_editierbar() const { return feditierbar; }

signals:
    void update_signal(CBasisMengeKey aschluessel);

public slots:
    void Slot_Hilfe();
    void reset_slot();
    void reject_slot();
    void create_object();
    void create_objects();
    void filter_slot(int ajmode);
    void filter_zeige_slot(int amode, bool abshow, QString label);
    void itemTabelleSelected(QModelIndex aindex);
    void bezeichnung_slot();
    void Slot_CSV();
    void tabrowSelected(const QModelIndex& aindex);
    void zuordnen_slot();
    void Slot_import_XML();
    void Slot_export_XML();
    void Slot_dataChanged(int arow, int acol);
    void Slot_SpinBoxChanged(int arow, int acol, double aval);
    void display1();

private:
    // In a dialog the dialog carries the title.
    void setze_titel(const QString& titel);
    void setze_signale_gesperrt(bool gesperrt);
    void setze_status(const QString& text);
    void pruefe_eingaben();
    void setze_spalten();
    void ersatzobjekt_zuordnen(const QModelIndex& index);
    void zeige_kopffelder();
    void verbinde_tabelle();
    bool speichere(bool mit_erstelldatum);

    std::unique_ptr<Ui::ui_NewAlterungsModell> form;
    QWidget* feltern = nullptr;
    bool fneu = true;
    bool fsignale_gesperrt = false;
    bool feditierbar = true;
    bool fim_dialog = false;
    CQMdiSubWindow* fmdi = nullptr;
    CKostenModell* fmodell = nullptr;
    CFilterKostenModellWidget* ffilter = nullptr;
    CQTableView* ftabelle = nullptr;
    CKostenSpinBoxDelegate* fdelegate = nullptr;
    int32_t fgeladene_id = -1;
    QString fanwender;
    QString fstatus;
};

// The editor in a modal dialog; the list runs it and deletes it afterwards.
class CNewKostenModellDlg : public CDialog {
    Q_OBJECT
public:
    CNewKostenModellDlg(QWidget* parent, const CQString& name, const bool& neu);
    ~CNewKostenModellDlg() override;

    bool lade_modell(int id, const bool& neu);
    void setze_anzeigemodus();
    CNewKostenModell* gib_editor() const { return feditor; }

signals:
    void update_signal(CBasisMengeKey aschluessel);

public slots:
    void Slot_signal(CBasisMengeKey akey);

private:
    CNewKostenModell* feditor = nullptr;
};
