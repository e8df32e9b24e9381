// The entry form of one sewage network: header with write permission and
// bookkeeping, the network's key, its name, the remarks page and, for users
// who may grant rights, the network's rights page. The network belongs to
// the sewage module's collection; the form points to it, locks it while the
// write permission is held and saves it.
#pragma once

#include "abwasser/aw_formular_dienste.h"

#include "sektor/sektor_erfassungsformulare.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CAWNetz;
class CAWRechte;
class CLed;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CTextEdit;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The designer part of the network form.
class ui_AWnetzerfassungwidget : public ui_SektorNetzerfassung {
public:
    void setupUi(QWidget* formular)
    {
        ui_SektorNetzerfassung::setupUi(formular, "ui_AWnetzerfassungwidget",
                                QT_TRANSLATE_NOOP("ui_AWnetzerfassungwidget", "Abwassernetz"));
    }
};

class CAWNetzErfassungWidget : public QWidget, public CAWFormular, public ui_AWnetzerfassungwidget {
    Q_OBJECT
public:
    // The name is not used.
    CAWNetzErfassungWidget(QWidget* parent, const CQString& name = CQString());
    ~CAWNetzErfassungWidget() override;

    // Shows a network; nothing for null. aneu: just created or copied.
    void zeige_netz(CAWNetz* anetz, bool aneu);
    // Into a new MDI sub-window of the main window.
    void zeige_fenster() override;
    // Saves; afreigeben releases the lock and makes the network read-only.
    bool sichere_netz(bool afreigeben);
    // The remarks editor's plain text into the network.
    void uebernehme_bemerkung();

    virtual void zeige_pruefstatus(const int& astatus);

    // CAWFormular
    QWidget* gib_widget() override { return this; }
    CAWNetz* gib_netz() const override { return fnetz; }
    void uebernehme_eingaben() override { uebernehme_bemerkung(); }
    CQMdiSubWindow* gib_fenster() const { return ffenster; }
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    CTabTextEdit* gib_bemerkungsseite() const { return fbemerkungsseite; }
    CTextEdit* gib_bemerkungseditor() const { return fbemerkung; }
    CAWRechte* gib_rechteseite() const { return frechte; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }

public slots:
    void pruefen_slot();
    void bericht_slot();
    void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    void tabbarselected_slot() {}
    void name_slot();
    void blockiere_signale(bool ablockSignals);
    void SlotNichtImplementiert();
    virtual void pruefstatusSlot();
    void SlotSpeichern();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void richte_widgets_aus();

    CAWNetz* fnetz = nullptr;
    CQMdiSubWindow* ffenster = nullptr;
    CSpeicherCheck* fspeichercheck = nullptr;
    CTabTextEdit* fbemerkungsseite = nullptr;
    CTextEdit* fbemerkung = nullptr;
    CAWRechte* frechte = nullptr;
    bool fneu = false;
    bool fsignale_blockiert = false;
    // The last save that gives the lock back failed (the row keeps it).
    bool fspeichern_fehlgeschlagen = false;
};
