// Customer version 2: the station, transformer and affected network
// operator of a medium-voltage stage, shown in the group box of the
// medium-voltage row, and the station-selection dialog that takes a station
// of the customer's table over into the stage.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

class CFehlerorteItem_murvask;
class CPushButton;
class CUnterbrMSItem;
class CVersorgungsstufen;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Cmurvask_stationsauswahl : public CDialog {
public:
    // Both arguments change nothing: the dialog is a window of its own.
    Cmurvask_stationsauswahl(QWidget* eltern, const CQString& name);
    ~Cmurvask_stationsauswahl() override;

    QGridLayout* gridLayout = nullptr;
    QLabel* netzLabel = nullptr;
    QLabel* netzanzeigeLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* label = nullptr;
    QGroupBox* groupBox1 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* stkLabel = nullptr;
    QLabel* stat_anzeige = nullptr;
    QLabel* stknamLabel = nullptr;
    QLabel* statnam_anzeige = nullptr;
    QLabel* srLabel = nullptr;
    QLabel* sr_anzeige = nullptr;
    QLabel* ftrafoart = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;
};

class CUnterbrMSItem_Murvask : public CWidget {
    Q_OBJECT
public:
    CUnterbrMSItem_Murvask(CUnterbrMSItem* besitzer, QWidget* eltern, const CQString& name);
    ~CUnterbrMSItem_Murvask() override;

    // The owning row's editable state; false disables every input and the
    // slots write nothing.
    void aktiviere(bool aktiv);
    bool ist_editierbar() const { return feditierbar; }
    bool gib_relevanzschutz() const { return fschutz; }
    // The station selection open now (null when none is).
    Cmurvask_stationsauswahl* gib_dialog() const { return fdialog; }
    CFehlerorteItem_murvask* gib_auswahl() const { return fauswahl; }
    // "Übernehmen": the dialog's station, name and rated power into the stage.
    void uebernimm_station(const QString& kennung, const QString& name, const QString& leistung);

    CPushButton* fstnameButton = nullptr;
    QLineEdit* sttextE = nullptr;
    QLabel* fstkennungLabel = nullptr;
    QLineEdit* stkennungE = nullptr;
    QLabel* LTrafokennung = nullptr;
    QLineEdit* trafokennungE = nullptr;
    QLabel* LTrafoklasse = nullptr;
    QLineEdit* trafoklasseE = nullptr;
    QLabel* LNBName = nullptr;
    QLineEdit* NBNameE = nullptr;
    QLabel* LNBKennung = nullptr;
    QLineEdit* NBNummerE = nullptr;

public slots:
    void setze_unterbrechung(CVersorgungsstufen* aversorgungsstufen, QWidget* astoeerf);
    void lese_werte_neu();
    void stkennung_text_geandert();
    void sttext_text_geandert();
    void trafokennung_text_geaendert();
    void trafoklasse_text_geaendert();
    void NB_Name_geaendert();
    void NB_Nummer_geaendert();
    void stat_auswahlSlot();
    void stat_auswahlCB();

private:
    void baue_form();
    bool darf_schreiben() const;
    void pruefe();
    void melde(const QString& text);

    CUnterbrMSItem* fbesitzer;
    CVersorgungsstufen* fstufe = nullptr;
    QWidget* fstoeerf = nullptr;
    Cmurvask_stationsauswahl* fdialog = nullptr;
    CFehlerorteItem_murvask* fauswahl = nullptr;
    bool fschutz = false;
    bool feditierbar = true;
};
