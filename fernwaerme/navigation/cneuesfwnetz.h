// The dialog "Neues Fernwärmenetz": editor, report year, operator and
// network number of a district-heating network about to be created, new or
// as a copy. It proposes the next free number, checks the entry (also
// against the database) and hands the key back; the module creates the
// network.
#pragma once

#include <QDialog>
#include <QStringList>

class CComboBox;
class CFWNetz;
class CFWSchluessel;
class CLineEdit;
class QLabel;
class QPushButton;
class QSpinBox;

class CNeuesFWNetz : public QDialog {
    Q_OBJECT
public:
    // Only the parent is used.
    explicit CNeuesFWNetz(QWidget* eltern, const char* name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~CNeuesFWNetz() override;

    // A new network; the key is not used.
    void settings(CFWSchluessel m_key);
    // A copy of anetz: preset exactly as for a new network.
    void setze_netz(CFWNetz* anetz);
    // Year (also stored as entry year), operator number (unchanged without a
    // current operator) and network number as entered.
    void results(CFWSchluessel* schluessel);
    void aktualisiere_netznummer();

    const QStringList& gib_netzbetreiber() const { return fnetzbetreiber; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    int check();
    void jahrgewaehlt_slot(const QString& jahr);
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();

private:
    void baue_formular();
    // Year and operator chosen, empty network number.
    CFWSchluessel bilde_schluessel() const;

    QStringList fnetzbetreiber;
};
