// The general page ("Allgemein") of the electricity settings dialog: capture
// scheme, supply-stage grouping, network-user capture, DISQUAL threshold,
// additional plausibility rule sets, data takeover, Daily Event mode,
// simplified damage capture, planned-interruption coding, column headings of
// the supply-interruption lists, monetisation factor, current user and
// working directory.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QWidget>

#include <map>

class CComboBox;
class CLineEdit;
class CZevavEinstellungen;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class Ui_einstellungen_allgemein {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* lErfassschema = nullptr;
    CComboBox* cErfassschema = nullptr;
    QGroupBox* buttonGVUM = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QRadioButton* radioVUM1 = nullptr;
    QRadioButton* radioVUM2 = nullptr;
    QHBoxLayout* hboxLayout2 = nullptr;
    QGroupBox* buttonGEUNB = nullptr;
    QVBoxLayout* vboxLayout = nullptr;
    QRadioButton* radioEUNB1 = nullptr;
    QRadioButton* radioEUNB2 = nullptr;
    QGroupBox* buttonGBUNB = nullptr;
    QVBoxLayout* vboxLayout1 = nullptr;
    QRadioButton* radioBUNB1 = nullptr;
    QRadioButton* radioBUNB2 = nullptr;
    QGroupBox* buttonDISQ = nullptr;
    QGridLayout* layoutbuttonDISQ = nullptr;
    QRadioButton* radioDISQ1 = nullptr;
    QRadioButton* radioDISQ2 = nullptr;
    QGroupBox* pruefungenBox = nullptr;
    QGroupBox* buttonDatenuebernahme = nullptr;
    QGridLayout* gridLayout = nullptr;
    QRadioButton* radioDatenuebernahme1 = nullptr;
    QRadioButton* radioDatenuebernahme2 = nullptr;
    QGroupBox* buttonGroupTYVOK = nullptr;
    QHBoxLayout* hboxLayout3 = nullptr;
    QCheckBox* checkBoxTYVOK_SCADA = nullptr;
    QGroupBox* buttonGroupSchadenserfassung = nullptr;
    QHBoxLayout* _2 = nullptr;
    QCheckBox* checkBoxSchadenserfassung = nullptr;
    QGroupBox* buttonBehandlungGVU = nullptr;
    QGridLayout* _3 = nullptr;
    QRadioButton* radioBehandlungGVU1 = nullptr;
    QRadioButton* radioBehandlungGVU2 = nullptr;
    QGroupBox* vuanzeige = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    CLineEdit* fmonetarisierungsfaktor = nullptr;
    QLabel* Lmonetarisierungsfaktor = nullptr;
    CComboBox* mfaktorcB = nullptr;
    QCheckBox* checkBoxNetzentgelt_bei_HG = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QHBoxLayout* hboxLayout4 = nullptr;
    QPushButton* dirpushButton = nullptr;
    QLabel* fdirtextLabel = nullptr;
};

class CAllgSsetting : public QWidget, public Ui_einstellungen_allgemein {
    Q_OBJECT
public:
    // The name is not used.
    CAllgSsetting(QWidget* eltern, CZevavEinstellungen* dialog, const CQString& name);
    ~CAllgSsetting() override;

    virtual void lade_werte();
    void aktualisiere_seite();
    // Writes the values the user changed since the load (or the last apply).
    void uebernehme_werte();
    void setze_sperren();
    void fuelle_anwender();
    void fuege_schema_hinzu(unsigned schema, int& position);
    // 99999999 when no entry is current.
    unsigned gib_gewaehltes_schema() const;

    const std::map<int, QCheckBox*>& gib_regelsatz_boxen() const { return fregelsaetze; }
    // The six heading edits, empty when the part is absent.
    const std::map<CQString, CLineEdit*>& gib_ueberschrift_felder() const { return fueberschriften; }

    // The user change of the electricity dialogs' user combo boxes: with the
    // user administration the new user is logged on at the server first; on
    // any failure the old user stays and the box shows him again.
    static void cb_anwender_combo(CComboBox* eAnwCombo);

public slots:
    virtual void bearbeiter_slot();
    virtual void textbearbeiter_slot();
    virtual void monetarisierungsfaktor_slot();
    virtual void arbeitsverzeichnis_slot();
    virtual void schadenserfassung_slot(bool an);
    virtual void SlotTYVOK_SCADA(bool an);
    virtual void BehandlungGVU_slot();
    virtual void vuanzeige_slot();

private:
    struct SGeladen {
        unsigned schema = 99999999;
        bool vum1 = false, disq1 = false, eunb1 = false, bunb1 = false, daten1 = false, gvu1 = false;
        int mfaktor = -1;
        bool hg = false;
    };
    void baue_regelsaetze();
    void baue_ueberschriften();
    void merke_geladen();
    void zeige_ueberschriften();

    std::map<unsigned, int> fschemapositionen;
    std::map<int, QCheckBox*> fregelsaetze;
    CZevavEinstellungen* fdialog;
    std::map<CQString, CLineEdit*> fueberschriften;
    SGeladen fgeladen;
};

// Renames the current entry of the registered user combo box while the
// page's update flag is set; the page is not used.
void setze_anwender_in_combobox(QWidget* seite, const CQString& name);
CComboBox* gib_anwender_combobox();
void setze_anwender_combobox(CComboBox* combo);

// The user switch behind the page's user controls: true when the name may
// become the current user (with the user administration: logged on at the
// server); on failure the old user is kept. Tests replace the login.
using FAnwenderAnmeldung = bool (*)(CComboBox* combo);
void setze_anwender_anmeldung(FAnwenderAnmeldung anmeldung);

// Fills the settings dialog's general-page entries.
void registriere_allgemeine_seite();
