// The entry form of one district-heating fault: header with write
// permission, bookkeeping, "Bearbeitung abgeschlossen" and the check state,
// the fault's key, and the pages "Ereignis", "Weiterleitung", "Erste
// Feststellungen/Maßnahmen" and "Dokumente". The fault belongs to the
// module's list; the form locks it while the write permission is held, saves
// it (also periodically when asked) and opens its two reports.
#pragma once

#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/model/cfwiteminterface.h"

#include "sektor/sektor_erfassungsformulare.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <map>
#include <vector>

class CDocument;
class CFWEreignis_widget;
class CFWStoerung;
class CFWWeiterleitung_widget;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CTextEdit;
class QCloseEvent;
class QComboBox;
class QPixmap;
class QTimer;

// Inserts an entry with the picture as icon at index (clamped to 0..count,
// so -1 inserts first).
void fuege_bildeintrag_ein(QComboBox* box, const QPixmap& bild, const CQString& text, int index);

// The designer part of the form.
class ui_FWstoerungerfassungwidget : public ui_SektorStoerungserfassung {
public:
    void setupUi(QWidget* formular)
    {
        ui_SektorStoerungserfassung::setupUi(formular, "ui_FWstoerungerfassungwidget",
                                QT_TRANSLATE_NOOP("ui_FWstoerungerfassungwidget", "Störungsmeldung"), QSize(685, 429));
    }
};

class CFWStoerungErfassungWidget : public CWidget,
                                   public CFWListViewItemInterface,
                                   public CFWFormular,
                                   public ui_FWstoerungerfassungwidget {
    Q_OBJECT
public:
    // The module passes the MDI area and "CStoerungsfenster".
    CFWStoerungErfassungWidget(QWidget* parent, const char* name = nullptr);
    ~CFWStoerungErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // Shows a fault; nothing for null. aneu: just created or copied.
    void setze_stoerung(CFWStoerung* astoerung, const bool& aneu);
    void zeige_in_mdi_fenster();
    // The first findings and the document lists into the fault.
    void uebernehme_formular();
    virtual void zeige_pruefstatus(const int& astatus);

    // The fault's link to what shows it.
    void aktualisiere_daten(void* argument) override;
    void setze_pruefstatus(int* astatus) override;
    void setze_pruefergebnisse(std::map<int, bool>* aergebnisse) override;

    // CFWFormular
    QWidget* gib_widget() override { return this; }
    CFWStoerung* gib_stoerung() const override { return fStoerung; }
    void uebernehme_eingaben() override { uebernehme_formular(); }
    void zeige_fenster() override { zeige_in_mdi_fenster(); }

    CQMdiSubWindow* gib_fenster() const { return fFenster; }
    CSpeicherCheck* gib_speichercheck() const { return fSpeicherCheck; }
    CFWEreignis_widget* gib_ereignisseite() const { return fEreignisSeite; }
    CFWWeiterleitung_widget* gib_weiterleitungsseite() const { return fWeiterleitungSeite; }
    CTabTextEdit* gib_feststellungsseite() const { return fFeststellungenSeite; }
    CTextEdit* gib_texteditor() const { return fTextEditor; }
    CDocument* gib_dokumentenseite() const { return fDokumenteSeite; }
    QTimer* gib_sicherungstimer() const { return fSicherungsTimer; }
    const std::vector<bool>& gib_pruefergebnisse() const { return fPruefergebnisse; }
    bool sind_signale_blockiert() const { return fSignaleBlockiert; }

public slots:
    void schreibberechtigung_toggled(bool atoggle, const bool& aneu = false);
    void tabbarselected_slot() {}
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
    void initialisiere();
    void blockiere_signale(bool ablockSignals);
    // Saves keeping the lock; true when saved.
    bool speichere_stoerung();
    // Runs all checks; the findings.
    CQString pruefe_stoerung();
    void aktualisiere_pruefknopf();
    void entferne_seiten();
    void richte_zustand_aus();
    void zeige_bericht(const QString& vorlage, const QString& titel, bool mit_anwender);

    CFWStoerung* fStoerung = nullptr;
    CQMdiSubWindow* fFenster = nullptr;
    bool fSignaleBlockiert = false;
    bool fNeu = false;
    bool fLadevorgang = true;
    std::vector<bool> fPruefergebnisse;
    CDocument* fDokumenteSeite = nullptr;
    CTabTextEdit* fFeststellungenSeite = nullptr;
    CFWEreignis_widget* fEreignisSeite = nullptr;
    CFWWeiterleitung_widget* fWeiterleitungSeite = nullptr;
    CTextEdit* fTextEditor = nullptr;
    QTimer* fSicherungsTimer = nullptr;
    CSpeicherCheck* fSpeicherCheck = nullptr;
    // The last save meant to give the lock back failed (the row keeps it).
    bool fFreigabeFehlgeschlagen = false;
};
