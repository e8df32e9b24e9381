// The settings dialog of the sewage sector: the program's settings dialog
// with the sewage page on its general page (data takeover of the event tab,
// current user, working directory) and the tab "Datenbank"; the user-box
// operations the sewage dialogs share; the sewage operator catalogue read
// from "abwassernetzbetreiber.inf".
#pragma once

#include "sektor/sektor_anwenderbox.h"

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QDir>

#include <map>
#include <memory>

class CAWDbSetting;
class CComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the sewage page ("Allgemein").
struct Ui_einstellungen_AWallgemein {
    QLabel* lErfassschema = nullptr;
    CComboBox* cErfassschema = nullptr;
    QGroupBox* buttonDatenuebernahme = nullptr;
    QRadioButton* radioDatenuebernahme1 = nullptr;
    QRadioButton* radioDatenuebernahme2 = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QPushButton* dirpushButton = nullptr;
    QLabel* fdirtextLabel = nullptr;

    void setupUi(QWidget* seite);
};

// The editor box of the sewage settings dialog; one for the process.
SSektorAnwenderbox& gib_aw_anwenderbox();

class CAWEinstellungen : public CEinstellungen, public TSektorAnwenderfunktionen<&gib_aw_anwenderbox> {
    Q_OBJECT
public:
    CAWEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWEinstellungen() override;

    // Builds the sewage page and the tab "Datenbank" (again on a later call:
    // the earlier build is removed first).
    virtual void baue_seiten_auf(bool erstmals);
    // Stores the sewage page's settings; always true.
    virtual bool uebernimm_einstellungen();

    // -1 keeps the current tab, 0 selects the general page.
    void waehle_seite(int seite);

    Ui_einstellungen_AWallgemein* gib_awform() const { return fui.get(); }
    QWidget* gib_dbseite() const { return fdbseite; }
    CAWDbSetting* gib_dbsetting() const { return fdbsetting; }

    // The user test of the user dialog: every user is accepted.
    static bool ist_gueltiger_anwender(CComboBox* box);
    // Makes the box the program-wide user box.
    static void registriere_anwenderbox(CComboBox* box);

public slots:
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int index);
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void arbeitsverzeichnis_slot();
    static QDir gib_leitsystemdir();

private:
    void entferne_seiten();

    std::unique_ptr<Ui_einstellungen_AWallgemein> fui;
    QWidget* fformseite = nullptr;
    QWidget* fdbseite = nullptr;
    CAWDbSetting* fdbsetting = nullptr;
};

// ---- the sewage operator catalogue ----

struct AWNetzbetreiber {
    CQString betreibernummer;
    CQString text_1;
    CQString betreibername;
    CQString text_3;
    CQString bl_schluessel;
    CQString spalte_1;
    CQString text_5;
    CQString fax_energieaufsicht;
    CQString fax_dvgw;
    CZeitVDN betreiber_datum;
};

using AWTextTabelle = std::map<CQString, CQString>;
using AWNetzbetreiberTabelle = std::map<CQString, AWNetzbetreiber>;

// A non-negative decimal number (blanks around allowed) gets its blanks
// turned into "0" and is filled to 4 characters with leading "0"; any other
// text stays.
CQString normiere_betreibernummer(const CQString& text);

// Finds "abwassernetzbetreiber.inf" in the support folders, reads it and
// fills the network collection's operator names. Throws CQFehler when the
// file cannot be opened; the tables keep what they hold.
void importiere_netzbetreiber();
// Reads one operator file into the tables (adds and replaces, never
// removes); throws CQFehler when it cannot be opened.
void lies_netzbetreiberdatei(const CQString& pfad);

// Look-ups; empty when nothing matches.
CQString gib_name_des_betreibers(const CQString& nummer);
CQString gib_nummer_des_betreibers(const CQString& name);
CQString gib_text1_des_betreibers(const CQString& nummer);
CQString gib_bl_text(const CQString& schluessel);
CQString gib_reg_text(const CQString& schluessel);
CQString gib_reg_schluessel(const CQString& text);
CQString gib_fax_energieaufsicht(const CQString& nummer);
CQString gib_fax_dvgw(const CQString& nummer);

// The tables themselves.
AWTextTabelle& gib_netzbetreiber_namen();
AWNetzbetreiberTabelle& gib_netzbetreiber_daten();
AWTextTabelle& gib_netzbetreiber_text1();
AWTextTabelle& gib_reg_tabelle();
AWTextTabelle& gib_bl_texte();
AWTextTabelle& gib_bl_fax_energieaufsicht();
AWTextTabelle& gib_bl_fax_dvgw();
