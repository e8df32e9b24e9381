// Check-status and command panel of the network data form: the write
// permission with the save button, first entry and last change, the check
// LED with the list of further check states, and the form's command
// buttons. The form connects the controls to its own slots.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class CComboBox;
class CGGDatensatzVirtuell;
class CLed;
class CSpeicherLabel;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

class Ui_NetzButtons {
public:
    void setupUi(QWidget* leiste);
    void retranslateUi(QWidget* leiste);

    QGridLayout* gridLayout = nullptr;
    QLabel* fschreibberechtigungtxtLabel = nullptr;
    QCheckBox* fschreiberCheck = nullptr;
    QFrame* line5_2 = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* fersterAnwenderLabel = nullptr;
    QLabel* ferstDatumLabel = nullptr;
    QFrame* line4 = nullptr;
    CLed* fpruefLed = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    QLabel* fsperreLabel = nullptr;
    QCheckBox* fsperrecheck = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwenderLabel = nullptr;
    QLabel* fmodDatumLabel = nullptr;
    CComboBox* exstatusBox = nullptr;
    QPushButton* fnetzberichtButton = nullptr;
    QPushButton* fvorjahrButton = nullptr;
    QPushButton* fStrukturpB = nullptr;
    QPushButton* fpruefButton = nullptr;
};

class CNetzButtons : public QWidget, public Ui_NetzButtons {
    Q_OBJECT
public:
    // (check kind, passed) in ascending order of kind; kind 0 is the main
    // check.
    using Pruefergebnisse = std::vector<std::pair<int, bool>>;

    // The name is not used; the object name is "NetzButtons".
    CNetzButtons(QWidget* eltern, const CQString& name);
    ~CNetzButtons() override;

    void setze_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    void setze_virtuelles_netz(const CNetzZeiger& netz, bool nur_aktualisieren);
    void setze_schreibberechtigung(bool berechtigt);
    void zeige_bearbeitungsstand();
    // The check display: the further kinds in the list (failed first, then
    // passed), the LED by kind 0.
    void zeige_pruefergebnisse(const Pruefergebnisse& ergebnisse);

    // 1 "EVU", 2 "Statistik", 3 "ZUVKENN", 4 "Schaden Warnungen", others
    // "?pn?"; translated in the context "QObject".
    static QString gib_pruefart_text(int art);

    CSpeicherLabel* fspeichern = nullptr;

private:
    CNetzZeiger fnetz;
    CNetzZeiger fdatensatz;
    std::shared_ptr<CGGDatensatzVirtuell> fvirtuelles_netz;
    bool fist_virtuell = false;
};
