// The page "Bauteile" of the water network form before 2013: components,
// cables and, before 2011, the connection lines by material, all whole
// numbers of the network's row.
#pragma once

#include <QWidget>

// Declares a page whose labels and fields are public members, created by the constructor and valid
// from then on. A caller constructs the page, hands it a network through fuelle and may call
// fuelle again to show another. Edits travel from a field through its slot to the private
// schreibe, which needs a bound network and unlocked signals. The network must outlive its use
// here, since the page keeps a plain pointer to it.
class CWasserNetz;
class QGridLayout;
class QIntValidator;
class QLabel;
class QLineEdit;

class CWasserNetz_sonst_alt_widget : public QWidget {
    Q_OBJECT
public:
    // Matches the number of entries in the constructor's connection table and in the list of
    // fuelle; a new field changes all three.
    static constexpr int kFelder = 20;

    explicit CWasserNetz_sonst_alt_widget(QWidget* parent = nullptr);
    ~CWasserNetz_sonst_alt_widget() override;

    // Shows the network (not owned); from 2011 on without the connection lines.
    void fuelle(CWasserNetz* anetz);
    // While locked, edits in the fields change the display but are not stored, and unlocking does
    // not store them afterwards.
    void sperre_signale(bool asperren);

    CWasserNetz* gib_netz() const { return fnetz; }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    // Right-hand grid with the connection lines; gridLayout holds components and cables.
    QGridLayout* gridLayout1 = nullptr;
    QLabel* Kopf1Label = nullptr;
    QLabel* Kopf1Label_2 = nullptr;
    QLabel* Kopf1Label_3 = nullptr;
    QLabel* SchieberL = nullptr;
    QLineEdit* fSchieberE = nullptr;
    QLabel* KlappenL = nullptr;
    QLineEdit* fKlappenE = nullptr;
    QLabel* RegelarmaturenL = nullptr;
    QLineEdit* fRegelarmaturenE = nullptr;
    QLabel* AnbohrarmaturenL = nullptr;
    QLineEdit* fAnbohrarmaturenE = nullptr;
    QLabel* LuefterL = nullptr;
    QLineEdit* fLuefterE = nullptr;
    QLabel* DML = nullptr;
    QLineEdit* fDME = nullptr;
    QLabel* OberflurhydrantenL = nullptr;
    QLineEdit* fOberflurhydrantenE = nullptr;
    QLabel* UnterflurhydrantenL = nullptr;
    QLineEdit* fUnterflurhydrantenE = nullptr;
    QLabel* ASonstigeL = nullptr;
    QLineEdit* fASonstigeE = nullptr;
    QLabel* BleimantelkabelL = nullptr;
    QLineEdit* fBleimantelkabelE = nullptr;
    QLabel* KunststoffmantelkabelL = nullptr;
    QLineEdit* fKunststoffmantelkabelE = nullptr;
    QLabel* PE_HDL = nullptr;
    QLineEdit* fPE_HDE = nullptr;
    QLabel* PE_LDL = nullptr;
    QLineEdit* fPE_LDE = nullptr;
    QLabel* PE_XL = nullptr;
    QLineEdit* fPE_XE = nullptr;
    QLabel* PVCL = nullptr;
    QLineEdit* fPVCE = nullptr;
    QLabel* StahlL = nullptr;
    QLineEdit* fStahlE = nullptr;
    QLabel* GGGL = nullptr;
    QLineEdit* fGGGE = nullptr;
    QLabel* GGL = nullptr;
    QLineEdit* fGGE = nullptr;
    QLabel* BleiL = nullptr;
    QLineEdit* fBleiE = nullptr;
    QLabel* SonstigeL = nullptr;
    QLineEdit* fSonstigeE = nullptr;

public slots:
    // Connected to textChanged of the field with the matching name, so they run while the user
    // types, not on leaving the field.
    void Schieber_slot();
    void Klappen_slot();
    void Oberflurhydranten_slot();
    void Unterflurhydranten_slot();
    void Anbohrarmaturen_slot();
    void PE_HD_slot();
    void PE_LD_slot();
    void PE_X_slot();
    void PVC_slot();
    void Stahl_slot();
    void GGG_slot();
    void GG_slot();
    void Blei_slot();
    void Sonstige_slot();
    void Regelarmaturen_slot();
    void Luefter_slot();
    void DM_slot();
    void Bleimantelkabel_slot();
    void Kunststoffmantelkabel_slot();
    void ASonstige_slot();

private:
    void baue_formular();
    void uebersetze_formular();
    void schreibe(int aspalte, const QLineEdit* afeld);

    // Child of the page and shared by the fields, so a changed limit applies to them together.
    QIntValidator* fvalidator = nullptr;
    bool fsignale_gesperrt = false;
    CWasserNetz* fnetz = nullptr;
};
