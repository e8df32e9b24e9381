// The entry form of one water fault: header with write permission,
// bookkeeping, "Bearbeitung abgeschlossen" and the check state, the key, the
// two relevance boxes and the pages "Ereignis", "Weiterleitung", "Schäden",
// "Versorgungsunterbrechungen", "Erste Feststellungen/Maßnahmen" and
// "Dokumente". The fault belongs to the module's list; the form locks it
// while the write permission is held, saves it (also by timer when asked)
// and opens its report and work records.
#pragma once

#include "wasser/entry/cwasserschadencontainerwidget.h"
#include "wasser/forms/wasserstoerung_form.h"
#include "wasser/model/cwasseriteminterface.h"
#include "wasser/wasser_formular_dienste.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <map>
#include <vector>

class CDocument;
class CQMdiSubWindow;
class CSpeicherCheck;
class CTabTextEdit;
class CWasserEreignis_widget;
class CWasserMassnahmen_widget;
class CWasserStoerung;
class CWasserUnterbrechContainerWidget;
class CWasserUnterbrechungModusStd;
class CWasserWeiterleitung_widget;
class QCloseEvent;
class QTextEdit;
class QTimer;

class CWasserStoerungErfassungWidget : public CWidget,
                                       public CWasserListViewItemInterface,
                                       public CWasserFormular,
                                       public CWasserSchadenFormular,
                                       public ui_wasserstoerungerfassungwidget {
    Q_OBJECT
public:
    // The module passes the main window and "CStoerungsfenster".
    CWasserStoerungErfassungWidget(QWidget* parent, const char* name = nullptr);
    ~CWasserStoerungErfassungWidget() override;

    QSize minimumSizeHint() const override;

    // Shows a fault; nothing for null. aneu: just created or copied.
    void setze_stoerung(CWasserStoerung* astoerung, bool aneu);
    void zeige_im_mdi_bereich();
    // The first findings and the document lists into the fault.
    void uebernehme_formulardaten();
    void setze_dvgw_relevant(bool wert);
    void blockiere_signale(bool ablockSignals);
    virtual void zeige_pruefstatus(int astatus);

    // CWasserListViewItemInterface
    void aktualisiere(void* argument) override;
    void status_geaendert(int status) override;
    void pruefergebnis_geaendert(const std::map<int, bool>& ergebnisse) override;

    // CWasserSchadenFormular
    void setze_dvgwrelevant(bool relevant) override { setze_dvgw_relevant(relevant); }

    // CWasserFormular
    QWidget* gib_widget() override { return this; }
    bool ist_stoerungsformular() const override { return true; }
    CWasserStoerung* gib_stoerung() const override { return fstoerung; }
    void uebernimm_texte() override { uebernehme_formulardaten(); }
    void zeige_als_fenster() override { zeige_im_mdi_bereich(); }

    // Read by the tests.
    CQMdiSubWindow* gib_fenster() const { return ffenster; }
    CSpeicherCheck* gib_speichercheck() const { return fspeichercheck; }
    CWasserEreignis_widget* gib_ereignisseite() const { return fereignisseite; }
    CWasserWeiterleitung_widget* gib_weiterleitungsseite() const { return fweiterleitungsseite; }
    CWasserSchadenContainerWidget* gib_schadensseite() const { return fschadensseite; }
    CWasserUnterbrechContainerWidget* gib_unterbrechungscontainer() const { return funterbrechungscontainer; }
    CWasserMassnahmen_widget* gib_massnahmenseite() const { return fmassnahmenseite; }
    QWidget* gib_unterbrechungsseite() const { return funterbrechungsseite; }
    CTabTextEdit* gib_feststellungsseite() const { return ffeststellungsseite; }
    QTextEdit* gib_feststellungseditor() const { return ffeststellungseditor; }
    CDocument* gib_dokumentenseite() const { return fdokumente; }
    QTimer* gib_sicherungstimer() const { return fsicherungstimer; }
    const std::vector<bool>& gib_weitere_ergebnisse() const { return fweitere_ergebnisse; }
    bool sind_signale_blockiert() const { return fsignale_blockiert; }

public slots:
    void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    void sperre_slot(bool atoggle);
    void pruefen_slot();
    void bericht_slot();
    void arbeitsnachweis_slot();
    void arbeitsnachweis3_slot();
    void SlotSpeichern();
    void SlotAutoSave();
    void tabbarselected_slot();
    void DVGWrelevant_slot(bool wert);
    void VU_slot(bool wert);
    void sparte_slot();
    void SlotNichtImplementiert();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Saves keeping the lock; true when saved.
    bool speichere_stoerung();
    // Runs the checks; the report text.
    CQString pruefe_stoerung();
    void aktualisiere_pruefknopf();
    void aktualisiere_dvgw_nachweis();
    void entferne_seiten();
    void baue_seiten();
    void richte_zustand_aus();
    void zeige_bericht(const QString& vorlage, const QString& titel, bool mit_anwender);
    void fuege_unterbrechungsseite_ein();

    CWasserStoerung* fstoerung = nullptr;
    bool fneu = false;
    bool fsignale_blockiert = false;
    CQMdiSubWindow* ffenster = nullptr;
    CWasserEreignis_widget* fereignisseite = nullptr;
    CWasserWeiterleitung_widget* fweiterleitungsseite = nullptr;
    CWasserSchadenContainerWidget* fschadensseite = nullptr;
    CWasserUnterbrechContainerWidget* funterbrechungscontainer = nullptr;
    CWasserMassnahmen_widget* fmassnahmenseite = nullptr;
    CWasserUnterbrechungModusStd* funterbrechungsmodus = nullptr;
    QWidget* funterbrechungsseite = nullptr;
    CTabTextEdit* ffeststellungsseite = nullptr;
    CDocument* fdokumente = nullptr;
    QTextEdit* ffeststellungseditor = nullptr;
    CSpeicherCheck* fspeichercheck = nullptr;
    std::vector<bool> fweitere_ergebnisse;
    QTimer* fsicherungstimer = nullptr;
    // The last save meant to give the lock back failed (the row keeps it).
    bool ffreigabe_fehlgeschlagen = false;
    bool flesefehler = false;
};
