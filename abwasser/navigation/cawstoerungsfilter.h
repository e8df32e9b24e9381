// The sewage fault filter dialog: all faults, a fixed range of message
// times or a window of recent months. It edits the per-user settings only;
// the sewage database layer applies them when it reads the fault list.
#pragma once

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QDateTimeEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

class CAWStoerungsfilter : public QDialog {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CAWStoerungsfilter(QWidget* eltern, const char* name);
    ~CAWStoerungsfilter() override;

    // The form, by object name.
    QTabWidget* tabWidget = nullptr;
    QWidget* Widget8 = nullptr;
    QGroupBox* fauswahl = nullptr;
    QRadioButton* fanzahlalleButton = nullptr;
    QRadioButton* fzeitbereichButton = nullptr;
    QRadioButton* fzeitfensterButton = nullptr;
    QGroupBox* fgruppezeitbereich = nullptr;
    QDateTimeEdit* fvondateTimeEdit = nullptr;
    QDateTimeEdit* fbisdateTimeEdit = nullptr;
    QGroupBox* fgruppezeitfenster = nullptr;
    QSpinBox* fmonatespinBox = nullptr;
    QCheckBox* cBmonate_zukunft = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* ButtonClear = nullptr;
    QCheckBox* ffiltercheck = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonFilter = nullptr;

public slots:
    void SaveSlot();
    void AbbruchSlot();
    void FilterSlot();
    void ClearSlot();
    void AnzahlAlleSlot();
    void AnzahlBereichSlot();
    void AnzahlFensterSlot();
    void HilfeSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();

    bool faktiv_beim_oeffnen = false;
};
