// The dialog "Konfiguration BNA-Zusatzdatei" in which the user fills in the
// additional data of a BNetzA report and writes them as an additional-data
// file: in free mode the user's own file ("/Privat/BNADatei"), in
// fixed-file mode the file and operator number its opener gives.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/bna_zusatzdaten.h"

#include <QDialog>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTextBrowser;
class QTextEdit;

class Ui_BNAZusatzdaten {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QGroupBox* groupBox7 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* iBNADatei = nullptr;
    QLineEdit* eBNADatei = nullptr;
    QPushButton* filpushBNADatei = nullptr;
    QGroupBox* groupBox8 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* iBNABetriebsnr = nullptr;
    QLineEdit* eBNABetriebsnr = nullptr;
    QLabel* iBNAKontrollnr = nullptr;
    QLineEdit* eBNAKontrollnr = nullptr;
    QLabel* iBNAKommentar = nullptr;
    QTextEdit* eBNAKommentar = nullptr;
    QLabel* iBNAKommentar_2 = nullptr;
    QTextBrowser* eBNAZusatzkommentar = nullptr;
    QLabel* iBNAMassnahmen = nullptr;
    QTextEdit* eBNAMassnahmen = nullptr;
    QLabel* iBNAQu = nullptr;
    QLineEdit* eBNAQu = nullptr;
    QPushButton* fschreibe_BNADatei = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonOk = nullptr;
};

class CWiBNAZusatzdaten : public QDialog, public CBNAZusatzdaten {
    Q_OBJECT
public:
    explicit CWiBNAZusatzdaten(QWidget* eltern = nullptr, const CQString& name = CQString("BNAZusatzdaten"));
    ~CWiBNAZusatzdaten() override;

    // Fixed-file mode: works on that file only and shows the operator
    // number without letting it be changed. Before exec.
    void setze_feste_BNADatei(const CQString& datei, const CQString& betriebsnummer);

    const CBNAZusatzSatz& gib_satz() const { return fsatz; }

    virtual void initialisiere_maske();

public slots:
    virtual void SlotExit();
    virtual void text_BNABetriebsnr_slot();
    virtual void text_BNAKontrollnr_slot();
    virtual void text_BNAKommentar_slot();
    virtual void text_BNAMassnahmen_slot();
    virtual void text_BNAQu_slot();
    virtual void schreibe_BNAZusatzDatei();
    void BNAZusatzdatei_slot();
    void text_BNAZusatzdatei_slot();
    virtual void HilfeSlot();
    virtual void aktu_maske_BNADatei();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aktu_schreibknopf();
    // The field shows the name as completed in the setting.
    void zeige_vollen_namen();
    // Comment and measures within their maxima and measures given.
    bool darf_schreiben() const;
    // The field's text, or a warning when it is longer than the maximum.
    bool pruefe_laenge(QTextEdit* feld, const std::optional<int>& maximum, const char* titel);
    // Reads the file; a file that is there but no complete additional-data
    // file is reported.
    CBNAZusatzSatz lese_und_melde(const CQString& datei);
    void melde(const QString& text);

    Ui_BNAZusatzdaten form;
    CBNAZusatzSatz fsatz;
    bool ffest = false;
    CQString ffeste_datei;
};

// What the BNetzA transfer calls: the editor on that file in fixed-file
// mode, run modally; then the file read again.
CBNAZusatzSatz bearbeite_feste_BNADatei(QWidget* eltern, const CQString& datei, const CQString& betriebsnummer);
