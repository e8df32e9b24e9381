// The designer part of the water fault form: header with write permission,
// bookkeeping and "Bearbeitung abgeschlossen", the check-status column, the
// report buttons and the branch list, the network header, the two relevance
// boxes and the tab widget with the remarks page that the form replaces.
#pragma once

#include <QSize>

class CComboBox;
class CLed;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QTextEdit;
class QWidget;

class ui_wasserstoerungerfassungwidget {
public:
    void setupUi(QWidget* formular);
    void retranslateUi(QWidget* formular);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QCheckBox* fschreibberCheck = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatumLabel = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QCheckBox* fsperrecheck = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwenderLabel = nullptr;
    QLabel* fmodDatumLabel = nullptr;
    QFrame* line6 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    CLed* fpruefLed = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    CComboBox* exstatusBox = nullptr;
    QLabel* fAblauflCDNumber = nullptr;
    QPushButton* fpruefButton = nullptr;
    QPushButton* ferzStoeButton = nullptr;
    QFrame* line10 = nullptr;
    QPushButton* fberichtButton = nullptr;
    QPushButton* farbeitsnachweisButton = nullptr;
    QPushButton* farbeitsnachweisButton_3 = nullptr;
    QSpacerItem* spacerItem1 = nullptr;
    CComboBox* cBsparte = nullptr;
    QSpacerItem* spacerItem2 = nullptr;
    QFrame* line2 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnrLabel = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmrLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* fjahrLabel = nullptr;
    QLabel* fjahr = nullptr;
    QLabel* fdrucktxtLabel = nullptr;
    QLabel* fstufe = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fnr = nullptr;
    QLabel* fstoeridtxtLabel = nullptr;
    QLabel* fid = nullptr;
    QCheckBox* fDVGWrelevantCheck = nullptr;
    QCheckBox* fVUCheck = nullptr;
    QFrame* line3 = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QTextEdit* ftextEdit = nullptr;
};
