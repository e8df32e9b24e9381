// Form of the Plondrek occurrence page: switching command post, person
// responsible, report or announcement date, reporter and contact.
#pragma once

// Exposes the widgets of one page as public pointers that setupUi fills and the page owns. setupUi
// has to run before retranslateUi, which uses the pointers unchecked.
class CComboBox;
class CDatumLineEdit2;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class CStoerungseintritt_PLONDREKForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fschaltkommandostelleLabel = nullptr;
    CComboBox* fschaltkommandostellecomboBox = nullptr;
    QLabel* fverantwortlicherLabel_2 = nullptr;
    CComboBox* fverantwortlichercomboBox = nullptr;
    QLabel* fmeldung_amLabel = nullptr;
    CDatumLineEdit2* fmeldung_amEdit = nullptr;
    QLabel* fmeldung_durchLabel = nullptr;
    CComboBox* fmeldung_durchcomboBox = nullptr;
    // Emptied by each call of retranslateUi, as is lineEditKontaktinfo.
    QLineEdit* flineEditmeldung_durch = nullptr;
    QLabel* fkontaktinfotextLabel = nullptr;
    QLineEdit* lineEditKontaktinfo = nullptr;
};
