// Form of occurrence page B: begin and end, cause, effect, fault type,
// earth-fault values, interruption, voltage dip, feedback with its network
// operator, arrival and announcement, activity, VUV remark, natural
// catastrophe, force majeure, comment, staff need and causer.
#pragma once

// Bundles the layouts, labels and input widgets of one page as public raw pointers, so code that
// holds the form reaches each field directly. Both methods take the page widget as their argument,
// and the form keeps no pointer to that page itself. A field may be used only after it has been
// assigned, because each pointer starts out null. The widget classes are only forward-declared, so
// a source file that calls into a field must include that widget's header.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QSpinBox;
class QTextEdit;
class QWidget;

// Has no destructor, so destroying a form deletes none of the widgets; a copied form would point
// at the same widgets as the first.
class CStoerungseintrittBForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    CLineEdit* lineEditVerursacher = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    QLineEdit* fc40_dauer_deEdit = nullptr;
    CDatumLineEdit2* fendeEdit2 = nullptr;
    QLabel* frueckwirkLabel = nullptr;
    QLabel* fnaturkattextLabel = nullptr;
    QTextEdit* fKommentarTextEdit = nullptr;
    QLabel* Lc40_dauer_de = nullptr;
    QLabel* fversorgunsuntLabel = nullptr;
    CLineEdit* HR_NBL = nullptr;
    QTextEdit* fHGtextEdit = nullptr;
    QLabel* fmurvask_bekanntgabeLabel = nullptr;
    QLabel* fstoerklassEDFSLabel = nullptr;
    QLabel* fmurvask_gvuLabel = nullptr;
    QLabel* fstoerendeLabel2 = nullptr;
    CPopupAuswahl* fversorgunsuntREAuswahl = nullptr;
    CPopupAuswahl* fstoerauswirkBAuswahl = nullptr;
    QLabel* fmurvask_eintreffen_vor_vuLabel = nullptr;
    CComboBox* cmurvask_bekanntgabe = nullptr;
    CPopupAuswahl* fstoeranlassAuswahl = nullptr;
    QLineEdit* fc40_zevav_deEdit = nullptr;
    CLineEdit* lineEditNaturkat = nullptr;
    QCheckBox* fHGVerwendetcB = nullptr;
    QLabel* fmurvask_zeitpunktLabel2 = nullptr;
    CPopupAuswahl* feinbruchUEAuswahl = nullptr;
    CComboBox* ftaetigkeitcomboBox = nullptr;
    QLabel* fanmerkungtextLabel = nullptr;
    // Differs from fc40_dauer_deEdit by one letter and has the same type, so the compiler does not
    // notice a mix-up.
    QLineEdit* fc40_dauer_eEdit = nullptr;
    CPopupAuswahl* ffehlerartCAuswahl = nullptr;
    QCheckBox* fmurvask_eintreffen_vor_vucheckBox = nullptr;
    QLabel* fKommentarLabel = nullptr;
    QLabel* fNBNrLabel = nullptr;
    CPopupAuswahl* frueckwirkAuswahl = nullptr;
    QLabel* fVerursacherLabel = nullptr;
    QCheckBox* fkatastropheCheck = nullptr;
    QLabel* Lc40_zevav_de = nullptr;
    QLabel* ffehlerartLabel = nullptr;
    QLabel* fstoerauswirkLabel = nullptr;
    CDatumLineEdit2* fmurvask_eintreffenEdit2 = nullptr;
    CDatumLineEdit2* fmurvask_zeitpunktEdit2 = nullptr;
    QLabel* L2c40_dauer_e = nullptr;
    QLabel* fanzMALabel = nullptr;
    QLabel* fHGtextLabel = nullptr;
    CPopupAuswahl* fstoeranlassAuswahlEDFS = nullptr;
    QLabel* L2c40_zevav_de = nullptr;
    // Lc40_dauer_de and L2c40_dauer_de are two separate labels, not one label under two names.
    QLabel* L2c40_dauer_de = nullptr;
    QLabel* ftaetigkeitLabel = nullptr;
    QCheckBox* faggregatcB = nullptr;
    QLineEdit* lineEditAnmerkung = nullptr;
    QSpinBox* fanzMAspinBox = nullptr;
    QLabel* feinbruchLabel = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;
    QLabel* fstoereintrittLabel2 = nullptr;
    CPopupAuswahl* fHGAuswahl = nullptr;
    QLabel* fmurvask_eintreffenLabel2 = nullptr;
    QLabel* Lc40_dauer_e = nullptr;
    QLabel* fKommentarEingabeZaehlerLabel = nullptr;
    // A spacer is a layout item and not a QObject, so it has no object name and cannot be found
    // with findChild.
    QSpacerItem* spacer = nullptr;
};
