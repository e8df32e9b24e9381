// The wizard "Ermittlung Verfügbarkeitskenngrößen": report year(s), network
// operator, capture scheme, networks, time range and kind of the DISQUAL
// availability evaluation. It computes nothing and writes no settings; the
// module reads its choices and hands them to the DISQUAL table.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/cschluessel.h"

#include <QDateTime>
#include <QWizard>

#include <map>
#include <memory>
#include <vector>

class CComboBox;
class CDatumLineEdit2;
class CGGDatensatz;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWizardPage;

// The widgets of the wizard's form, by object name.
struct CdVersorgungausfallWizBase {
    QWizardPage* wizardPage1 = nullptr;
    QLabel* ZeitbereichLabel = nullptr;
    QCheckBox* fZeitbereichcheckBox = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fvonjahrCombo = nullptr;
    QLabel* fberichtsjahrLabel2 = nullptr;
    CComboBox* fbisjahrCombo = nullptr;
    QLabel* fEVULabel = nullptr;
    CComboBox* fEVUCombo = nullptr;
    QGroupBox* landGroup = nullptr;
    QRadioButton* landradioButton_de = nullptr;
    QRadioButton* landradioButton_at = nullptr;

    QWizardPage* wizardPage2 = nullptr;
    QListWidget* falleNetzeListBox = nullptr;
    QPushButton* fplusButton = nullptr;
    QPushButton* fminusButton = nullptr;
    QPushButton* falleButton = nullptr;
    QListWidget* fauswahlNetzeListBox = nullptr;
    QGroupBox* anzeigeNetzebuttonGroup = nullptr;
    QRadioButton* anzeigeNetze1_radioButton = nullptr;
    QRadioButton* anzeigeNetze2_radioButton = nullptr;

    QWizardPage* wizardPage3 = nullptr;
    QGroupBox* groupBox10 = nullptr;
    QLabel* textLabel4 = nullptr;
    CDatumLineEdit2* fvonDatumLineEdit2 = nullptr;
    QLabel* textLabel5 = nullptr;
    CDatumLineEdit2* fbisDatumLineEdit2 = nullptr;
    QLabel* spacer1 = nullptr;
    QLabel* spacer2 = nullptr;
    QGroupBox* groupBoxAuswertung = nullptr;
    QGroupBox* kenngrbuttonGroup = nullptr;
    QRadioButton* kenngr1radioButton = nullptr;
    QRadioButton* kenngr2radioButton = nullptr;
    QGroupBox* methodebuttonGroup = nullptr;
    QRadioButton* methodeAradioButton = nullptr;
    QRadioButton* methodeBradioButton = nullptr;
    QRadioButton* methodeCradioButton = nullptr;
    QGroupBox* groupBoxKatasthophe = nullptr;
    QLabel* fKatasthopheLabel = nullptr;
    QCheckBox* fkatastropheBox = nullptr;

    void setupUi(QWizard* wizard);
};

class CdVersorgungausfallWiz : public QWizard {
    Q_OBJECT
public:
    CdVersorgungausfallWiz(QWidget* eltern = nullptr, const char* name = nullptr, bool modal = false,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~CdVersorgungausfallWiz() override;

    // False (warning shown) when no report year is known.
    bool initialisiere();
    int gib_gewaehltes_jahr(bool von);
    CQString gib_gewaehlte_evu();
    std::vector<std::shared_ptr<CGGDatensatz>> gib_gewaehlte_netze();
    const QDateTime& gib_von_datum();
    const QDateTime& gib_bis_datum();
    CQString gib_methode();
    bool gib_hoehere_gewalt();
    bool gib_disqual_original();

    CdVersorgungausfallWizBase& gib_form() { return fform; }
    bool sind_eingaben_ok() const { return feingaben_ok; }

public slots:
    void alleButton_clicked_slot();
    void plusbutton_clicked_slot();
    void minusbutton_clicked_slot();
    void finishButton_clicked_slot();
    void cancelButton_clicked_slot();
    void pageselected_slot(int aid);
    void vonjahrgewaehlt_slot();
    void bisjahrgewaehlt_slot();
    void zeitbereich_toggled(bool atoggled);
    void pruefe_eingaben_slot();
    void methode_a_slot();
    void methode_b_slot();
    void methode_c_slot();
    void evugewaehlt_slot();
    void anzeigeNetze_slot();

private:
    void fuelle_evu_combobox();
    void setze_datumsgrenzen();
    void betrete_seite3();

    CdVersorgungausfallWizBase fform;
    QAbstractButton* ffinishButton = nullptr;
    int fvonjahr = -1;
    int fbisjahr = -1;
    bool fzeitbereich = false;
    bool feingaben_ok = false;
    bool foesterreich = false;
    bool fdeutsche_netze = false;
    // Offered networks by key; each list entry carries its network's key,
    // so that networks with equal texts stay apart.
    std::map<CSchluessel, std::shared_ptr<CGGDatensatz>> fnetze;
    std::vector<CSchluessel> fangebot;
    std::vector<CQString> fevu_nummern;
    CQString fevu;
    // The edits' values as last read.
    QDateTime fvon_datum;
    QDateTime fbis_datum;
};
