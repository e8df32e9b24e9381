// The settings dialog of the gas sector: the program's settings dialog with
// the gas page on its general page (capture scheme, plausibility classes,
// pressure levels, message capture, supply areas, data takeover, damage and
// old-data capture, current user, working directory), the tab "Datenbank"
// and, for customer version 1, the tab "GIS Db".
#pragma once

#include "foundation/einstellungen/ceinstellungen.h"
#include "foundation/steuer/cqstring.h"

#include <QDir>

#include <functional>
#include <map>
#include <memory>

class CComboBox;
class CDbGassetting;
class CGasDBzusatzSetting;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the gas page ("Allgemein").
struct Ui_einstellungen_gasallgemein {
    QLabel* lErfassschema = nullptr;
    CComboBox* cErfassschema = nullptr;
    QGroupBox* pruefungenBox = nullptr;
    QGroupBox* buttonDruckstufe = nullptr;
    QRadioButton* radioDruckstufeJa = nullptr;
    QRadioButton* radioDruckstufeNein = nullptr;
    QGroupBox* buttonMeldung = nullptr;
    QRadioButton* radioMeldungenJa = nullptr;
    QRadioButton* radioMeldungenNein = nullptr;
    QGroupBox* buttonGebiet = nullptr;
    QRadioButton* radioGebietJa = nullptr;
    QRadioButton* radioGebietNein = nullptr;
    QGroupBox* buttonDatenuebernahme = nullptr;
    QRadioButton* radioDatenuebernahme1 = nullptr;
    QRadioButton* radioDatenuebernahme2 = nullptr;
    QGroupBox* buttonSchadenserfassung = nullptr;
    QRadioButton* radioSchadenserfassung1 = nullptr;
    QRadioButton* radioSchadenserfassung2 = nullptr;
    QGroupBox* buttonAltdatenerfassung = nullptr;
    QRadioButton* radioAltdatenerfassung1 = nullptr;
    QRadioButton* radioAltdatenerfassung2 = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QPushButton* dirpushButton = nullptr;
    QLabel* fdirtextLabel = nullptr;

    void setupUi(QWidget* seite);
};

class CGasEinstellungen : public CEinstellungen {
    Q_OBJECT
public:
    CGasEinstellungen(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = true,
                      Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasEinstellungen() override;

    // 0 the general page, 1 "GIS Db" (customer version 1), else none.
    void zeige_seite(int seite);

    virtual void initialisiere(bool bgui);
    virtual bool speichere_werte();

    Ui_einstellungen_gasallgemein& gib_gasform() { return *fui; }
    CGasDBzusatzSetting* gib_gissetting() const { return fgissetting; }
    QWidget* gib_dbseite() const { return fdbseite; }
    QWidget* gib_gisseite() const { return fgisseite; }
    CDbGassetting* gib_dbsetting() const { return fdbsetting; }
    const std::map<int, QCheckBox*>& gib_plausi_boxen() const { return fplausi_boxen; }

    // Gas settings other gas parts read.
    static bool ist_versorgungsgebiet_aktiv();
    static bool ist_altdatenerfassung_aktiv();
    static void setze_datenuebernahme_vom_anrufer(bool an);
    static void setze_druckstufen_verwendung(bool an);
    static void setze_gas_erfassungsmodus(unsigned modus);

public slots:
    virtual void SlotExit();
    virtual void SlotCurrentChanged(int index);
    virtual void SlotMeldungenChanged();
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void arbeitsverzeichnis_slot();
    virtual void leitsystemdir_slot();
    static CComboBox* gib_anwendercombo();
    static void setze_anwender(const QString& aw, bool bgui);
    static void setze_anwender(const QString& aw);
    static void lade_anwender_combo(bool bgruppe, CComboBox* eAnwCombo);
    static void cb_anwender_combo(CComboBox* eAnwCombo);
    static QDir gib_leitsystemdir();

private:
    void baue_plausi_boxen();
    void fuelle_anwendercombo();

    std::unique_ptr<Ui_einstellungen_gasallgemein> fui;
    CGasDBzusatzSetting* fgissetting = nullptr;
    QWidget* fdbseite = nullptr;
    QWidget* fgisseite = nullptr;
    QWidget* faktuelle_seite = nullptr;
    CDbGassetting* fdbsetting = nullptr;
    std::map<int, QCheckBox*> fplausi_boxen;
};
