// The entry form of one district-heating network: header with write
// permission and bookkeeping, the network's key, its name, the remarks page
// and, for users who may grant rights, the network's rights page. The network
// belongs to the module's collection; the form points to it, locks it while
// the write permission is held and saves it.
#pragma once

#include "fernwaerme/fw_formular_dienste.h"

#include "sektor/sektor_erfassungsformulare.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

class CFWNetz;
class CFWRechte;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CTextEdit;
class QCloseEvent;

// The designer part of the form.
class ui_FWnetzerfassungwidget : public ui_SektorNetzerfassung {
public:
    void setupUi(QWidget* formular)
    {
        ui_SektorNetzerfassung::setupUi(formular, "ui_FWnetzerfassungwidget",
                                QT_TRANSLATE_NOOP("ui_FWnetzerfassungwidget", "Fernwärmenetz"), QSize(696, 605));
    }
};

class CFWNetzErfassungWidget : public QWidget, public CFWFormular, public ui_FWnetzerfassungwidget {
    Q_OBJECT
public:
    // The name is not used.
    CFWNetzErfassungWidget(QWidget* parent, const CQString& name = CQString());
    ~CFWNetzErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // Shows a network; nothing for null. neu: just created or copied.
    void setze_netz(CFWNetz* anetz, const bool& neu);
    // Into a new MDI sub-window of the main window.
    void zeige_in_mdi_fenster();
    // Saves; freigeben releases the lock and makes the network read-only.
    // True when saved.
    bool sichere_netz(const bool& freigeben);
    // The remark editor's plain text into the network.
    void uebernehme_bemerkung();
    void blockiere_signale(bool ablockSignals);

    virtual void setze_pruefstatus(const int& astatus);

    // CFWFormular
    QWidget* gib_widget() override { return this; }
    CFWNetz* gib_netz() const override { return fNetz; }
    void uebernehme_eingaben() override { uebernehme_bemerkung(); }
    void zeige_fenster() override { zeige_in_mdi_fenster(); }

    CQMdiSubWindow* gib_fenster() const { return fFenster; }
    CSpeicherCheck* gib_speichercheck() const { return fSpeicherCheck; }
    CTabTextEdit* gib_bemerkungsseite() const { return fBemerkung; }
    CTextEdit* gib_bemerkungseditor() const { return fBemerkungEditor; }
    CFWRechte* gib_rechteseite() const { return fRechte; }
    bool sind_signale_blockiert() const { return fSignaleBlockiert; }

public slots:
    void pruefen_slot();
    void bericht_slot();
    void schreibberechtigung_toggled(bool atoggle, const bool& aneu = false);
    void tabbarselected_slot() {}
    void name_slot();
    virtual void pruefstatusSlot();
    void SlotSpeichern();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The widgets in line with the network's state.
    void richte_widgets_aus();
    void entferne_seite(QWidget*& seite);

    CQMdiSubWindow* fFenster = nullptr;
    CFWNetz* fNetz = nullptr;
    CFWRechte* fRechte = nullptr;
    CTabTextEdit* fBemerkung = nullptr;
    CTextEdit* fBemerkungEditor = nullptr;
    CSpeicherCheck* fSpeicherCheck = nullptr;
    bool fSignaleBlockiert = false;
    bool fNeu = false;
    bool fLadevorgang = true;
    // The last save meant to give the lock back failed (the row keeps it).
    bool fFreigabeFehlgeschlagen = false;
};
