// The gas fault filter dialog: all faults, a fixed range of report times or
// a window reaching back a number of months. It only edits the per-user
// settings; the gas database layer applies them when it loads the faults.
#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QCloseEvent;
class QDateTimeEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

class CGasStoerungsfilter : public QDialog {
    Q_OBJECT
public:
    // Modeless, a window of its own under eltern; the name is not used.
    CGasStoerungsfilter(QWidget* eltern, const char* name);
    ~CGasStoerungsfilter() override;

    // ---- the settings
    // No time restriction: the master switch is off or the mode is 0.
    static bool ist_ungefiltert();
    static bool gib_filter_aktiv();
    static void setze_filter_aktiv(bool aktiv);
    static void setze_auswahlart(unsigned int art);
    static void setze_monate(unsigned int monate);
    static void setze_zukuenftige_stoerungen(bool zukuenftige);
    static void setze_zeitbereich_von(const std::string& text);
    static void setze_zeitbereich_bis(const std::string& text);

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
    void HilfeSlot();
    void AnzahlBereichSlot();
    void AnzahlFensterSlot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baue_formular();

    bool faktiv_beim_oeffnen = false;
};
