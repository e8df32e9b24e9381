// The entry form of one sewage fault: header with write permission,
// bookkeeping, "Bearbeitung abgeschlossen" and the check state, the fault's
// key, and the pages "Ereignis", "Weiterleitung", "Erste
// Feststellungen/Maßnahmen" and "Dokumente". The fault belongs to the sewage
// module's collection; the form locks it while the write permission is held,
// saves it (also periodically when asked) and opens its two reports.
#pragma once

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/model/cawiteminterface.h"

#include "sektor/sektor_erfassungsformulare.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <map>
#include <vector>

class CAWEreignis_widget;
class CAWStoerung;
class CAWWeiterleitung_widget;
class CComboBox;
class CDocument;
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
class QPushButton;
class QTabWidget;
class QTimer;

// The designer part of the fault form.
class ui_AWstoerungerfassungwidget : public ui_SektorStoerungserfassung {
public:
    void setupUi(QWidget* formular)
    {
        ui_SektorStoerungserfassung::setupUi(formular, "ui_AWstoerungerfassungwidget",
                                QT_TRANSLATE_NOOP("ui_AWstoerungerfassungwidget", "Störungsmeldung"), QSize(685, 429));
    }
};

class CAWStoerungErfassungWidget : public CWidget,
                                   public CAWListViewItemInterface,
                                   public CAWFormular,
                                   public ui_AWstoerungerfassungwidget {
    Q_OBJECT
public:
    // The sewage module passes the MDI area and "CStoerungsfenster".
    CAWStoerungErfassungWidget(QWidget* parent, const CQString& name = CQString());
    ~CAWStoerungErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // Shows a fault; nothing for null. aneu: just created or copied.
    void zeige_stoerung(CAWStoerung* astoerung, const bool& aneu);
    void zeige_fenster() override;
    // Saves keeping the write permission; a failure is reported. True
    // when saved.
    bool sichere_stoerung();
    // The remarks and the document lists into the fault.
    void uebernehme_eingaben() override;
    virtual void zeige_pruefstatus(const int& astatus);
    void aktualisiere_pruefknopf();
    // Runs the fault's checks; the findings.
    CQString erstelle_pruefbericht();

    // The fault's link to what shows it.
    void aktualisiere_anzeige(void* argument) override;
    void pruefstatus_geaendert(int* astatus) override;
    void pruefergebnisse_geaendert(std::map<unsigned int, bool>* aergebnisse) override;

    // CAWFormular
    QWidget* gib_widget() override { return this; }
    CAWStoerung* gib_stoerung() const override { return fstoerung; }
    CQMdiSubWindow* gib_fenster() const { return ffenster; }
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    CAWEreignis_widget* gib_ereignisseite() const { return fereignisseite; }
    CAWWeiterleitung_widget* gib_weiterleitungsseite() const { return fweiterleitungsseite; }
    CTabTextEdit* gib_bemerkungsseite() const { return fbemerkungsseite; }
    CTextEdit* gib_bemerkungseditor() const { return fbemerkung; }
    CDocument* gib_dokumentenseite() const { return fdokumentenseite; }
    QTimer* gib_sicherungstimer() const { return fsicherungstimer; }
    const std::vector<bool>& gib_pruefergebnisse() const { return fpruefergebnisse; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }

public slots:
    void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    void tabbarselected_slot() {}
    void blockiere_signale(bool ablockSignals);
    void display1();
    void SlotNichtImplementiert();
    void pruefen_slot();
    void bericht_slot();
    void arbeitsnachweis_slot();
    void sperre_slot(bool atoggle);
    void SlotAutoSave();
    void SlotSpeichern();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void entferne_seiten();
    void starte_sicherungstimer();
    void stoppe_sicherungstimer();
    void zeige_bericht(const QString& name, const QString& vorlage, const QString& titel);
    // The widgets in line with the fault's state.
    void richte_widgets_aus();

    CAWStoerung* fstoerung = nullptr;
    CQMdiSubWindow* ffenster = nullptr;
    CSpeicherCheck* fspeichercheck = nullptr;
    CAWEreignis_widget* fereignisseite = nullptr;
    CAWWeiterleitung_widget* fweiterleitungsseite = nullptr;
    CTabTextEdit* fbemerkungsseite = nullptr;
    CTextEdit* fbemerkung = nullptr;
    CDocument* fdokumentenseite = nullptr;
    std::vector<bool> fpruefergebnisse;
    QTimer* fsicherungstimer = nullptr;
    bool fneu = false;
    bool fsignale_blockiert = false;
    bool fwird_gefuellt = true;
    // The last save that gives the lock back failed (the row keeps it).
    bool fspeichern_fehlgeschlagen = false;
};
