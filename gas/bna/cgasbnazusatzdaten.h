// The dialog "Konfiguration BNA-Zusatzdatei" of the BNetzA gas transfer: it
// edits the additional data of one network's report and writes them to the
// additional-data file handed over by initialisiere (without one, to the
// file of "/Privat/BNAGASDatei").
#pragma once

#include "gas/bna/cgasbnazusatz.h"

#include "foundation/widgets/cdialog.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTextEdit;

class Ui_GasBNAZusatzdaten {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox8 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* iBNABetriebsnr = nullptr;
    QLineEdit* eBNABetriebsnr = nullptr;
    QSpacerItem* spacer1 = nullptr;
    QLabel* lArtNB = nullptr;
    QComboBox* comboArtNB = nullptr;
    QLabel* iBNAMassnahmen = nullptr;
    QTextEdit* eBNAMassnahmen = nullptr;
    QLabel* iBNAKommentar = nullptr;
    QTextEdit* eBNAKommentar = nullptr;
    QLabel* labAnsprechparner = nullptr;
    QLineEdit* eAnsprechparner = nullptr;
    QLabel* labKontakt = nullptr;
    QLineEdit* eKontakt = nullptr;
    QPushButton* buttonHelp = nullptr;
    QSpacerItem* spacer2 = nullptr;
    QPushButton* buttonOk = nullptr;
};

class CGasBNAZusatzdaten : public CDialog, public Ui_GasBNAZusatzdaten {
    Q_OBJECT
public:
    CGasBNAZusatzdaten(QWidget* eltern = nullptr, const CQString& name = CQString(),
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasBNAZusatzdaten() override;

    // The file to write and the network's operator number (shown and
    // written instead of the file's).
    void initialisiere(const CQString& datei, const CQString& betriebsnummer);

    static CGasBNAZusatz lese_BNADatei(const CQString& datei) { return ::lese_BNADatei(datei); }
    static bool schreibe_BNADatei(const CQString& datei, const CGasBNAZusatz& satz)
    {
        return ::schreibe_BNADatei(datei, satz);
    }
    static CQString gib_bna_gas_datei() { return ::gib_bna_gas_datei(); }

    const CGasBNAZusatz& gib_satz() const { return fsatz; }
    bool ist_geaendert() const { return fgeaendert; }

public slots:
    void SlotExit();
    void text_BNAKommentar_slot();
    void text_BNAMassnahmen_slot();
    void text_Ansprech_slot(const QString& text);
    void text_Kontakt_slot(const QString& text);
    void art_nb_slot(int index);
    void schreibe_BNAZusatzDatei();
    void HilfeSlot();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void fuelle_form();
    void aktualisiere_knopf();
    void geaendert();
    // Writes to the target file; true when written.
    bool speichere();
    // With changes, asks once whether to save.
    void frage_beim_schliessen();

    CGasBNAZusatz fsatz;
    CQString fdatei;
    bool fdatei_uebergeben = false;
    bool fgeaendert = false;
    bool fgefragt = false;
    CQString fbetriebsnummer;
};
