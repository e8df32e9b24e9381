// The settings dialog of the district-heating sector: the program's
// settings dialog with the district-heating form on its general page (data
// takeover of the event tab, current editor, working directory) and the tab
// "Datenbank"; the editor-box operations the district-heating dialogs share.
#pragma once

#include "sektor/sektor_anwenderbox.h"

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"

#include <QDir>

#include <memory>

class CFWDbSetting;
class CComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the district-heating general page ("Allgemein").
struct Ui_einstellungen_FWallgemein {
    QGroupBox* buttonDatenuebernahme = nullptr;
    QRadioButton* radioDatenuebernahme1 = nullptr;
    QRadioButton* radioDatenuebernahme2 = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QPushButton* dirpushButton = nullptr;
    QLabel* fdirtextLabel = nullptr;

    void setupUi(QWidget* seite);
};

// The editor box of the district-heating settings dialog; one for the process.
SSektorAnwenderbox& gib_fw_anwenderbox();

class CFWEinstellungen : public CEinstellungen, public TSektorAnwenderfunktionen<&gib_fw_anwenderbox> {
    Q_OBJECT
public:
    CFWEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWEinstellungen() override;

    // Builds the general form and the tab "Datenbank" (again on a later
    // call: the earlier build is replaced); false only refreshes the base's
    // pages and the editor box.
    virtual void baue_sektorseiten(bool aufbauen);
    // Stores the general form and the database page; true when the dialog
    // may close.
    virtual bool uebernehme_sektorseiten();

    // -1 keeps the current tab, 0 selects the general page, 1 the tab
    // "Datenbank".
    void waehle_reiter(int reiter);

    Ui_einstellungen_FWallgemein* gib_fwform() const { return fui.get(); }
    QWidget* gib_dbseite() const { return fdbseite; }
    CFWDbSetting* gib_dbsetting() const { return fdbsetting; }

public slots:
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int index);
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void arbeitsverzeichnis_slot();
    static QDir gib_leitsystemdir();

private:
    void aktualisiere_anwendercombo();
    void entferne_sektorseiten();

    std::unique_ptr<Ui_einstellungen_FWallgemein> fui;
    QWidget* fformseite = nullptr;
    QWidget* fdbseite = nullptr;
    CFWDbSetting* fdbsetting = nullptr;
};
