// Forms of the voltage-dip list: the column header with its button and
// one row of edits per voltage dip.
#pragma once

class CDatumLineEdit2;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class ui_EinbruchHead {
public:
    void setupUi(QWidget* kopf);
    void retranslateUi(QWidget* kopf);
    // Room for all lines of the label's text.
    static void schaffe_zeilenplatz(QLabel* label);

    QGridLayout* gridLayout = nullptr;
    QPushButton* neuButton = nullptr;
    QFrame* line5_2 = nullptr;
    QFrame* line5 = nullptr;
    QLabel* Lbegin = nullptr;
    QLabel* Ldauer = nullptr;
    QLabel* LRestpannung = nullptr;
    QLabel* LWerkslast = nullptr;
    QLabel* LWerkslastausfall = nullptr;
    QLabel* LAbgaenge = nullptr;
    QLabel* Ldauer_2 = nullptr;
};

class ui_EinbruchItem {
public:
    void setupUi(QWidget* zeile);
    void retranslateUi(QWidget* zeile);

    QGridLayout* gridLayout = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    QLineEdit* fdauerE = nullptr;
    QLineEdit* fRestpannungE = nullptr;
    QLineEdit* fWerkslastE = nullptr;
    QLineEdit* fWerkslastausfallE = nullptr;
    QLineEdit* fAbgaengeE = nullptr;
    QLineEdit* fKommentarE = nullptr;
};
