// The fault filter dialog of a sector: all faults, a fixed range of times
// or a window of recent months, switched on or off. The form, its enabling
// and its buttons are the same in every sector; the sector gives the texts
// of its form and reads and writes its own settings.
#pragma once

#include <QDialog>
#include <QString>

class CZeitVDN;
class QCheckBox;
class QCloseEvent;
class QDateTime;
class QDateTimeEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// The sector's form: object name (unless the dialog has one), translation
// context, window title, the date-time display format (empty: the
// platform's) and whether the range group follows the mode when opened
// (else it stays enabled as built until "Zeitbereich" is left).
struct SSektorStoerungsfilterForm {
    const char* objektname;
    const char* kontext;
    const char* titel;
    QString anzeigeformat;
    bool bereichsgruppe_nach_modus;
};

class CSektorStoerungsfilter : public QDialog {
    Q_OBJECT
public:
    CSektorStoerungsfilter(QWidget* eltern, const SSektorStoerungsfilterForm& form);
    ~CSektorStoerungsfilter() override;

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
    // Writes all six settings, then closes.
    void SaveSlot();
    // Writes back the switch found at opening, then closes.
    void AbbruchSlot();
    // SaveSlot, then the sector re-reads its data.
    void FilterSlot();
    void ClearSlot();
    void AnzahlAlleSlot();
    void AnzahlBereichSlot();
    void AnzahlFensterSlot();
    void HilfeSlot();

protected:
    // Fills the form from the settings and connects it; the sector's
    // constructor calls it once.
    void fuelle();
    void closeEvent(QCloseEvent* ereignis) override;

    // ---- the sector's settings and module
    virtual bool lies_aktiv() const = 0;
    virtual unsigned int lies_auswahlart() const = 0;
    virtual unsigned int lies_monate() const = 0;
    virtual bool lies_zukuenftige() const = 0;
    // Invalid when the stored text is none.
    virtual QDateTime lies_von() const = 0;
    virtual QDateTime lies_bis() const = 0;
    virtual void schreibe_aktiv(bool aktiv) = 0;
    virtual void schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                          const CZeitVDN& bis) = 0;
    // The module re-reads its data; refreshes its filter action.
    virtual void datenabgleich() = 0;
    virtual void filterstatus() = 0;

private:
    void baue_formular(const SSektorStoerungsfilterForm& form);

    bool fbereichsgruppe_nach_modus = false;
    bool faktiv_beim_oeffnen = false;
};

// "&Hilfe", "Abbruch", "Sichern" and "&Filtern" (the default button, with
// its tool tip) of a sector's filter dialog, texts in the context.
struct SSektorFilterknoepfe {
    QPushButton* hilfe = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* sichern = nullptr;
    QPushButton* filtern = nullptr;
};
SSektorFilterknoepfe baue_sektor_filterknoepfe(QDialog* dialog, const char* kontext, const char* filter_tooltip);
