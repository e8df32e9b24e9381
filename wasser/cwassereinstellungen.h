// The settings dialog of the water sector: the program's settings dialog
// with the water form on its general page (plausibility classes, message
// capture, material-group generations, data takeover of the event tab,
// current editor, working directory) and the tab "Datenbank"; the
// editor-box operations the water dialogs share.
#pragma once

#include "sektor/sektor_anwenderbox.h"

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"

#include <QDir>

#include <map>
#include <memory>

class CComboBox;
class CUX_Wasser;
class CWasserDbSetting;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the water general page ("Allgemein").
struct Ui_einstellungen_wasserallgemein {
    QLabel* lErfassschema = nullptr;
    CComboBox* cErfassschema = nullptr;
    QGroupBox* pruefungenBox = nullptr;
    QGroupBox* buttonDruckstufe = nullptr;
    QRadioButton* radioDruckstufeJa = nullptr;
    QRadioButton* radioDruckstufeNein = nullptr;
    QGroupBox* buttonMeldung = nullptr;
    QRadioButton* radioMeldungenJa = nullptr;
    QRadioButton* radioMeldungenNein = nullptr;
    QGroupBox* buttonGenerationWerkstoff = nullptr;
    QRadioButton* radioGenerationWerkstoffJa = nullptr;
    QRadioButton* radioGenerationWerkstoffNein = nullptr;
    QGroupBox* buttonDatenuebernahme = nullptr;
    QRadioButton* radioDatenuebernahme1 = nullptr;
    QRadioButton* radioDatenuebernahme2 = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QPushButton* dirpushButton = nullptr;
    QLabel* fdirtextLabel = nullptr;

    void setupUi(QWidget* seite);
};

// The editor box of the water settings dialog; one for the process.
SSektorAnwenderbox& gib_wasser_anwenderbox();

class CWasserEinstellungen : public CEinstellungen, public TSektorAnwenderfunktionen<&gib_wasser_anwenderbox> {
    Q_OBJECT
public:
    CWasserEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(), int modal = 1,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserEinstellungen() override;

    // true builds the general form and the tab "Datenbank" (a later build
    // replaces the earlier one); false refreshes the base's pages. Both then
    // show the message capture and refresh the editor list.
    virtual void erzeuge_seiten(bool neu);
    // Stores the general form; always true.
    virtual bool uebernehme_einstellungen();

    // -1 does nothing, 0 selects the general page, others nothing.
    void zeige_seite(int seite);
    // The general page's editor box becomes the program's and is refilled.
    void aktualisiere_anwenderliste();
    // Always true.
    static bool pruefe_anwendercombo(QComboBox* box);
    static CUX_Wasser* gib_wassermodul();

    Ui_einstellungen_wasserallgemein* gib_wasserform() const { return fui.get(); }
    QWidget* gib_dbseite() const { return fdbseite; }
    CWasserDbSetting* gib_dbsetting() const { return fdbsetting; }
    const std::map<int, QCheckBox*>& gib_plausi_boxen() const { return fplausi_boxen; }

public slots:
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int index);
    virtual void SlotMeldungenChanged();
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void arbeitsverzeichnis_slot();
    static QDir gib_leitsystemdir();

private:
    void baue_plausi_boxen();
    void entferne_seiten();

    std::unique_ptr<Ui_einstellungen_wasserallgemein> fui;
    QWidget* fformseite = nullptr;
    QWidget* fdbseite = nullptr;
    CWasserDbSetting* fdbsetting = nullptr;
    std::map<int, QCheckBox*> fplausi_boxen;
};
