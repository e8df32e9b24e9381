// The transfer dialog of bna_sender started without a control file: the
// output folder, the combination of report year, operator and network from
// its status files, the control number and one of three actions.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class CComboBox;
class HttclientWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;

class BnaDialog : public QDialog {
    Q_OBJECT
public:
    BnaDialog(HttclientWindow* fenster, bool gas);

    QString gib_kontrollnummer() const { return fkontrollnummer; }
    QString gib_betriebsnummer() const { return fbetrieb; }
    QString gib_netznummer() const { return fnetz; }
    QString gib_jahr() const { return fjahr; }
    bool ist_verbose() const { return fverbose; }
    bool ist_https() const { return fhttps; }
    QString gib_transaktionsnummer() const { return ftransaktion; }
    QString gib_ausgabeordner() const { return fordner; }
    int32_t gib_aktionsnummer() const { return faktion; }

    // Makes the folder the output folder as if the user had chosen it.
    void waehle_ordner(const QString& ordner);

    virtual void setze_anfangswerte();
    void suche_statusdateien(int ebene);
    void zeige_status();
    bool pruefe_ssl();

public slots:
    void BNAAusgabeordner_slot();
    void Send_slot();
    void Status_slot();
    void Reset_slot();
    void comboJahr_slot(int);
    void comboBetrieb_slot(int);
    void comboNetzNummer_slot(int);
    void BNAkontrol_slot(const QString& text);

private:
    void baue_formular();
    void zeige_ordner_aufforderung();
    bool hat_kontrollnummer();

    HttclientWindow* ffenster;
    bool fgas;
    QString fordner, fjahr, fbetrieb, fnetz, fanzahl_text, ftransaktion, fdatum, fstatus, fkontrollnummer;
    int32_t faktion = 0;
    bool fverbose = false;
    bool fhttps = true;
    bool fneufuellen = false;

    QPushButton* dirBNApushButton = nullptr;
    QLineEdit* edirBNAtext = nullptr;
    CComboBox* comboJahr = nullptr;
    CComboBox* comboBetrieb = nullptr;
    CComboBox* comboNetzNummer = nullptr;
    QLineEdit* fBNAkontrol = nullptr;
    QLineEdit* tdatumEdit = nullptr;
    QLineEdit* transaktionsmummerEdit = nullptr;
    QLineEdit* statusEdit = nullptr;
    QPushButton* buttonSend = nullptr;
    QPushButton* buttonStatus = nullptr;
    QPushButton* buttonReset = nullptr;
    QCheckBox* fHttpscheck = nullptr;
    QCheckBox* fVerbosecheck = nullptr;
    QPushButton* buttonQuit = nullptr;
};
