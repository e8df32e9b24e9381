// Choice in three dependent stages, each a combo box: stage 2 offers the
// texts of the entries with the chosen stage-1 text, stage 3 those with the
// chosen stage-1 and stage-2 texts.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cdialog.h"

#include <QList>

#include <set>

class CComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpacerItem;

struct CStufenEintrag {
    CQString fstufe1;
    CQString fstufe2;
    CQString fstufe3;
};

class ui_auswahl_mit_stufe {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* gBoxFilter = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* Lstufe1 = nullptr;
    CComboBox* cBoxStufe1 = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QLabel* Lstufe2 = nullptr;
    CComboBox* cBoxStufe2 = nullptr;
    QLabel* Lstufe3 = nullptr;
    CComboBox* cBoxStufe3 = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QSpacerItem* spacerItem1 = nullptr;
    QPushButton* OkButton = nullptr;
};

class CAuswahl_mit_Stufe : public CDialog {
    Q_OBJECT
public:
    CAuswahl_mit_Stufe(QWidget* parent, const CQString& name, bool modus, Qt::WindowFlags f,
                       QList<CStufenEintrag> eintraege);
    ~CAuswahl_mit_Stufe() override;

    // Label of stage 1, 2 or 3; other numbers do nothing.
    void setze_bezeichnung(CQString text, int stufe);
    CQString gib_stufe1() const { return fwahl1; }
    CQString gib_stufe2() const { return fwahl2; }
    CQString gib_stufe3() const { return fwahl3; }

    ui_auswahl_mit_stufe form;

public slots:
    void SlotStufe1();
    void SlotStufe2();
    void SlotStufe3();
    void SlotUebernehmen();
    void SlotAbbruch();

private:
    void fuelle_erstmals();
    void fuelle_stufe2();

    CQString fwahl1;
    CQString fwahl2;
    CQString fwahl3;
    QList<CStufenEintrag> feintraege;
    std::set<CQString> fmenge1;
    std::set<CQString> fmenge2;
    std::set<CQString> fmenge3;
};
