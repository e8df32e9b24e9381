// Form of the event occurrence page: begin, event kind and whether a
// deployment on site is needed.
#pragma once

class CDatumLineEdit2;
class CPopupAuswahl;
class QGridLayout;
class QLabel;
class QWidget;

class CStoerungseintrittCForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QLabel* fstoereintrittLabel2 = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;
    QLabel* fEreignisklassLabel = nullptr;
    CPopupAuswahl* fEreignisAuswahl = nullptr;
    QLabel* fEinsatzLabel = nullptr;
    CPopupAuswahl* fEinsatzAuswahl = nullptr;
};
