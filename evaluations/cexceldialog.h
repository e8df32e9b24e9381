// Options dialog of Excel output and of automatic evaluation jobs: workbook
// and sheet, or (job mode) job file, evaluation name and sheet. OK stores
// the fields in the sector's output settings. Also the per-sector output
// settings ("/Privat/Auswertung/", "/Privat/Auswertung_Gas/", ...).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Key prefix of the sector's output settings; empty for an unknown sector
// name ("zevav", "gas", "wasser", "abwasser", "fernwaerme").
CQString gib_sektor_praefix(const CQString& sektor);
// "CsvDatei", "AuswJob", "ExcelBook", "ExcelSheet", "AuswName" of the
// sector; empty for an unknown sector.
CQString gib_sektor_einstellung(const CQString& sektor, const char* name);
bool setze_sektor_einstellung(const CQString& sektor, const char* name, const CQString& wert);

class CExcelDialog : public QDialog {
    Q_OBJECT
public:
    // modal is not used; the fields start from the sector's settings.
    CExcelDialog(QWidget* parent, const CQString& name, bool modal, Qt::WindowFlags fl, const CQString& sektor);
    ~CExcelDialog() override;

    void setze_mappe(const CQString& datei);
    void setze_blatt(const CQString& blatt);
    void setze_jobdatei(const CQString& datei);
    void setze_auswertungsname(const CQString& name);
    // Job mode shows job file and name, otherwise the workbook; always true.
    bool bereite_vor(const bool& jobmodus);
    bool ist_jobmodus() const { return fjobmodus; }

    QLabel* fdateiLabel = nullptr;
    QLineEdit* fdateiEdit = nullptr;
    QLabel* fnameLabel = nullptr;
    QLineEdit* fnameEdit = nullptr;
    QLabel* fblattLabel = nullptr;
    QLineEdit* fblattEdit = nullptr;
    QPushButton* fokButton = nullptr;
    QPushButton* fabbruchButton = nullptr;

public slots:
    void pushButtonOK_slot();

private:
    CQString fsektor;
    CQString fmappe;
    CQString fjob;
    bool fjobmodus = false;
};
