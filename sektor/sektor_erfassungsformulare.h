// The designer parts of the sectors' entry forms (network and fault), the
// same in every sector but for the translation context, which is also the
// form's default object name, the window title and the first size.
#pragma once

#include <QSize>

class CComboBox;
class CLed;
class CTextEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Header (write permission, bookkeeping, check state, report buttons), key
// and name, and the tab widget with the remarks page that the form replaces.
class ui_SektorNetzerfassung {
public:
    // kontext and titel must live as long as the form (string literals).
    void setupUi(QWidget* formular, const char* kontext, const char* titel, QSize groesse = QSize());
    void retranslateUi(QWidget* formular);
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QCheckBox* fschreiberCheck = nullptr;
    QFrame* line15 = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatum = nullptr;
    QFrame* line6 = nullptr;
    QLabel* fpruefstatusLabel = nullptr;
    CLed* fpruefLed = nullptr;
    QPushButton* fberichtButton = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwender = nullptr;
    QLabel* fmodDatum = nullptr;
    QPushButton* fpruefButton = nullptr;
    QFrame* line2 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QLabel* fevuLabel = nullptr;
    QLabel* fevunr = nullptr;
    QLabel* fevuname = nullptr;
    QLabel* fspgLabel = nullptr;
    QLabel* fjahr = nullptr;
    QLabel* fIDLabel = nullptr;
    QLabel* fid = nullptr;
    QLabel* fnummerLabel = nullptr;
    QLabel* fnummer = nullptr;
    QLineEdit* fnameEdit = nullptr;
    QFrame* line2_2 = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    CTextEdit* ftextEdit = nullptr;

private:
    const char* fkontext = "";
    const char* ftitel = "";
};

// Header with "Bearbeitung abgeschlossen", the check grid and the report
// buttons, the fault's key and the tab widget.
class ui_SektorStoerungserfassung {
public:
    void setupUi(QWidget* formular, const char* kontext, const char* titel, QSize groesse = QSize());
    void retranslateUi(QWidget* formular);
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QCheckBox* fschreibberCheck = nullptr;
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatumLabel = nullptr;
    QCheckBox* fsperrecheck = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwenderLabel = nullptr;
    QLabel* fmodDatumLabel = nullptr;
    QFrame* line6 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    CLed* fpruefLed = nullptr;
    QLabel* fpruefstatustxtLabel = nullptr;
    CComboBox* exstatusBox = nullptr;
    QPushButton* fpruefButton = nullptr;
    QPushButton* ferzStoeButton = nullptr;
    QFrame* line10 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QPushButton* fberichtButton = nullptr;
    QPushButton* farbeitsnachweisButton = nullptr;
    QFrame* line2 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnrLabel = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmrLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* fjahrLabel = nullptr;
    QLabel* fjahr = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fnr = nullptr;
    QLabel* fstoeridtxtLabel = nullptr;
    QLabel* fid = nullptr;
    QFrame* line3 = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    CTextEdit* ftextEdit = nullptr;

private:
    const char* fkontext = "";
    const char* ftitel = "";
};
