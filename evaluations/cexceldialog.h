// Options dialog of Excel output, Excel import and evaluation jobs: which
// workbook (or job file), which sheet and, for a job, the evaluation's name.
// OK writes the choice into the caller's sector settings; the class-level
// operations read and write those settings by sector name ("zevav", "gas",
// "abwasser", "wasser", "fernwaerme", any letter case).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

// The dialog's form.
class exceldialog {
public:
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* textLabelExcelBook = nullptr;
    QLabel* textExcelBook = nullptr;
    QPushButton* pushButtonAendern = nullptr;
    QLabel* textLabelAwname = nullptr;
    QLineEdit* lineAwname = nullptr;
    QLabel* textLabelExcelLeaf = nullptr;
    QLineEdit* lineExcelLeaf = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* pushButtonOK = nullptr;
    QPushButton* pushButtonCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class CExcelDialog : public CDialog, public exceldialog {
    Q_OBJECT
public:
    // modal is not used: callers show the dialog with exec(). The workbook
    // and sheet start from the sector's settings.
    CExcelDialog(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl, const CQString& modus);
    ~CExcelDialog() override;

    // Store the value only; nothing changes on screen.
    void setze_exceldatei(CQString datei);
    void setze_blattname(CQString blatt);
    void setze_jobdatei(CQString datei);
    void setze_auswertungsname(CQString name);
    void setze_importmodus(const bool& import);
    // Switches job mode and shows the stored values; always true.
    bool setze_jobmodus(const bool& job);

    // The sector's output settings; empty (getters) or nothing stored
    // (setters) for a sector name that is none of the five.
    static CQString gib_csvdatei_einstellung(const CQString& modus);
    static CQString gib_auswjob_einstellung(const CQString& modus);
    static void setze_auswjob_einstellung(const CQString& wert, const CQString& modus);
    static CQString gib_excelbook_einstellung(const CQString& modus);
    static void setze_excelbook_einstellung(const CQString& wert, const CQString& modus);
    static CQString gib_excelsheet_einstellung(const CQString& modus);
    static void setze_excelsheet_einstellung(const CQString& wert, const CQString& modus);
    static CQString gib_auswname_einstellung(const CQString& modus);
    static void setze_auswname_einstellung(const CQString& wert, const CQString& modus);
    // Lets the user choose a CSV file (oeffnen: an existing one to read);
    // its absolute path, also stored as the sector's CsvDatei, or empty.
    static CQString waehle_csvdatei(const bool& oeffnen, const CQString& start, const CQString& modus);

public slots:
    void pushButtonAendern_slot();
    void pushButtonCancel_slot();
    void pushButtonOK_slot();

private:
    CQString fexceldatei;
    CQString fblattname;
    CQString fjobdatei;
    CQString fauswertungsname;
    CQString fmodus;
    bool fdatei_gewaehlt = false;
    bool fjobmodus = false;
    bool fimportmodus = false;
};
