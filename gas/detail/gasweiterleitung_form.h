// Form of the gas forwarding page: ten forwarding steps (caption, name
// field, name list, time, take-over and clear button) with the second
// times of steps 2 and 3 and the send states, four closing times and the
// remark for an exceeded 30-minute limit.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTextEdit;
class QWidget;

// A label of the detail forms: object name, bold (weight 75) or not, no
// word wrap.
QLabel* erzeuge_formularlabel(QWidget* seite, const char* name, bool fett);
// A sunken horizontal line.
QFrame* erzeuge_trennlinie(QWidget* seite, const char* name);
// A nested grid with spacing 3.
QGridLayout* erzeuge_formulargrid(const char* name);

class ui_GasWeiterleitung {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_4 = nullptr;
    QCheckBox* cBKeineDaten = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QSpacerItem* spacer_rechts = nullptr;
    QFrame* line27 = nullptr;
    QGridLayout* gridLayout6 = nullptr;
    QSpacerItem* spacer_abschluss = nullptr;
    QFrame* line27_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;

    // The steps, in the order of their rows (1, 10, 2 to 9).
    QLabel *textLabel1 = nullptr, *textLabel10 = nullptr, *textLabel2 = nullptr, *textLabel3 = nullptr,
           *textLabel4 = nullptr, *textLabel5 = nullptr, *textLabel6 = nullptr, *textLabel7 = nullptr,
           *textLabel8 = nullptr, *textLabel9 = nullptr;
    QGridLayout *gridLayout = nullptr, *_3 = nullptr, *gridLayout1 = nullptr, *gridLayout2 = nullptr,
                *gridLayout3 = nullptr, *gridLayout4 = nullptr, *gridLayout5 = nullptr;
    CLineEdit *fan1 = nullptr, *fan2 = nullptr, *fan3 = nullptr, *fan4 = nullptr, *fan5 = nullptr,
              *fan6 = nullptr, *fan7 = nullptr, *fan8 = nullptr, *fan9 = nullptr, *fan10 = nullptr;
    CComboBox *ean1 = nullptr, *ean2 = nullptr, *ean3 = nullptr, *ean4 = nullptr, *ean8 = nullptr,
              *ean9 = nullptr, *ean10 = nullptr;
    QLabel *Lum1 = nullptr, *Lum2 = nullptr, *Lum3 = nullptr, *Lum4 = nullptr, *Lum5 = nullptr,
           *Lum6 = nullptr, *Lum7 = nullptr, *Lum8 = nullptr, *Lum9 = nullptr, *Lum10 = nullptr;
    CDatumLineEdit2 *fum1 = nullptr, *fum2 = nullptr, *fum3 = nullptr, *fum4 = nullptr, *fum5 = nullptr,
                    *fum6 = nullptr, *fum7 = nullptr, *fum8 = nullptr, *fum9 = nullptr, *fum10 = nullptr;
    QPushButton *fan1pB = nullptr, *fan2pB = nullptr, *fan3pB = nullptr, *fan4pB = nullptr,
                *fan5pB = nullptr, *fan6pB = nullptr, *fan7pB = nullptr, *fan8pB = nullptr,
                *fan9pB = nullptr, *fan10pB = nullptr;
    QPushButton *fan1C = nullptr, *fan2C = nullptr, *fan3C = nullptr, *fan4C = nullptr, *fan5C = nullptr,
                *fan6C = nullptr, *fan7C = nullptr, *fan8C = nullptr, *fan9C = nullptr, *fan10C = nullptr;

    // Second items of rows 0, 2, 3 and 9.
    QLabel* textLabel11 = nullptr;
    QLabel* textBeginngesendet = nullptr;
    QLabel* textLabel22 = nullptr;
    CDatumLineEdit2* fum12 = nullptr;
    QPushButton* fan12pB = nullptr;
    QPushButton* fan12C = nullptr;
    QLabel* textLabel32 = nullptr;
    CDatumLineEdit2* fum13 = nullptr;
    QPushButton* fan13pB = nullptr;
    QPushButton* fan13C = nullptr;
    QLabel* textLabel91 = nullptr;
    QLabel* textEndegesendet = nullptr;

    // Closing times.
    QLabel* Lgefahrenabwehr = nullptr;
    CDatumLineEdit2* fgefahrenabwehr = nullptr;
    QPushButton* fgefahrenabwehrpB = nullptr;
    QPushButton* fgefahrenabwehrC = nullptr;
    QLabel* Labgeschlossen = nullptr;
    CDatumLineEdit2* fabgeschlossen = nullptr;
    QPushButton* fabgeschlossenpB = nullptr;
    QPushButton* fabgeschlossenC = nullptr;
    QLabel* Lum13 = nullptr;
    CDatumLineEdit2* f_um13 = nullptr;
    QPushButton* fB_um13 = nullptr;
    QPushButton* fC_um13 = nullptr;
    QLabel* Larbeit_erledigt = nullptr;
    CDatumLineEdit2* farbeit_erledigt = nullptr;
    QPushButton* farbeit_erledigtpB = nullptr;
    QPushButton* farbeit_erledigtC = nullptr;

    // Remark.
    QLabel* LMeldungstext = nullptr;
    QTextEdit* fMeldungstext = nullptr;
    QPushButton* ftextvorlagepB = nullptr;
};
