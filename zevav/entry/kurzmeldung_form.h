// Form of the short report window: header with write permission and
// regional centre, editor and begin, voltage levels, fault type and cause,
// fault details, the report question, the restoration stages and remarks.
#pragma once

// Forward declarations are enough because the form holds nothing but pointers. Code that calls a
// member's methods has to include that widget's header itself.
class CComboBox;
class CDatumLineEdit2;
class CPopupAuswahl;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QTimeEdit;
class QWidget;

// Holds pointers to the widgets of one window without owning them. They are null until setupUi has
// run and dangle once the window is deleted, so an instance must not be used longer than its
// window. There is no destructor, and copying an instance copies the pointers, so both copies
// refer to the same widgets.
class CMurvaskKurzmeldungForm {
public:
    // Call this first, and once for each window; it replaces every pointer below.
    void setupUi(QWidget* fenster);
    // Rewrites placeholder data as well as labels, so fill in values after it.
    void retranslateUi(QWidget* fenster);

    // Outer grid with one column: sections and separator lines take rows 0 to 13, the closing
    // spacer row 14.
    QGridLayout* gridLayout = nullptr;

    // 1 header
    QGridLayout* gridLayout9 = nullptr;
    QLabel* textLabel3 = nullptr;
    QLabel* funternehmen = nullptr;
    QLabel* fleitstelle = nullptr;
    QPushButton* fberichtButton = nullptr;
    QLabel* fschreibberechtigungtxtLabel = nullptr;
    QCheckBox* fschreibberCheck = nullptr;
    QLabel* textLabel4 = nullptr;
    CComboBox* fregionalzentrumcomboBox = nullptr;

    // 2 editor and begin
    QGridLayout* gridLayout4 = nullptr;
    QLabel* textLabel6 = nullptr;
    QLabel* fbearbeiter = nullptr;
    QLabel* textLabel7 = nullptr;
    QLabel* fdatum = nullptr;
    QLabel* textLabel10 = nullptr;
    // Unlike the time fields further down, this is the project's own date field and not a
    // QTimeEdit.
    CDatumLineEdit2* ftimeEdit2 = nullptr;

    // 3 voltage levels
    QGridLayout* gridLayout3 = nullptr;
    QLabel* textLabel12 = nullptr;
    QCheckBox* checkBox10kV = nullptr;
    QCheckBox* checkBox20kV = nullptr;
    QCheckBox* checkBox30kV = nullptr;
    QCheckBox* checkBox110kV = nullptr;

    // 4 fault type, interruption begin, cause
    QGridLayout* gridLayout5 = nullptr;
    QLabel* ffartklassLabel = nullptr;
    CPopupAuswahl* ffartAuswahl = nullptr;
    QLabel* textLabel10_2 = nullptr;
    // Holds a time of day; the form has no separate date field for it.
    QTimeEdit* fvubeginn = nullptr;
    QLabel* fanlassklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;

    // 5 fault details
    QGridLayout* gridLayout8 = nullptr;
    QLabel* fbeschreibungLabel = nullptr;
    QTextEdit* beschreibungtextEdit = nullptr;
    QLabel* UWtextLabel = nullptr;
    // Editable, so its text may match none of the list entries.
    CComboBox* fUWcomboBox = nullptr;
    QLabel* UWtextLabel_3_2 = nullptr;
    QLineEdit* fuwbemerkung = nullptr;
    QLabel* UWtextLabel_2 = nullptr;
    // Editable like the substation box, so read the text rather than rely on an index.
    CComboBox* fstkrcomboBox = nullptr;
    QLabel* UWtextLabel_3 = nullptr;
    QLineEdit* fbetriebsmittel = nullptr;
    QLabel* UWtextLabel_4 = nullptr;
    QLineEdit* ffehlerstelle = nullptr;
    QLabel* UWtextLabel_4_2 = nullptr;
    QLineEdit* fanzahlstat = nullptr;
    QLabel* UWtextLabel_4_3 = nullptr;
    QLineEdit* fanzahlkunde = nullptr;
    QLabel* UWtextLabel_4_3_2 = nullptr;
    QLineEdit* fleistung = nullptr;
    QLabel* UWtextLabel_3_3 = nullptr;
    QLineEdit* fgemeinde = nullptr;

    // 6 report question
    QGridLayout* gridLayout2 = nullptr;
    QLabel* UWtextLabel_3_3_2 = nullptr;
    // Independent of MeldungNeincheckBox; ticking one does not clear the other by itself.
    QCheckBox* MeldungJacheckBox = nullptr;
    QCheckBox* MeldungNeincheckBox = nullptr;

    // 7 restoration stages
    QGridLayout* gridLayout1 = nullptr;
    QLabel* UWtextLabel_3_3_3 = nullptr;
    QLabel* UWtextLabel_3_3_3_2 = nullptr;
    // Each stage has a time, minutes and a municipality, created together by the loop in setupUi.
    QTimeEdit* fwv1timeEdit = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2 = nullptr;
    // Accepts 0 to 9999 minutes, as do the other three minute fields.
    QSpinBox* fwv1spinBox = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_2 = nullptr;
    QLabel* UWtextLabel_3_3_3_2_3 = nullptr;
    QLineEdit* fwv1gemeinde = nullptr;
    QLabel* UWtextLabel_3_3_3_2_4 = nullptr;
    QTimeEdit* fwv2timeEdit = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_3 = nullptr;
    QSpinBox* fwv2spinBox = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_2_2 = nullptr;
    QLabel* UWtextLabel_3_3_3_2_3_2 = nullptr;
    QLineEdit* fwv2gemeinde = nullptr;
    QLabel* UWtextLabel_3_3_3_2_5 = nullptr;
    QTimeEdit* fwv3timeEdit = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_4 = nullptr;
    QSpinBox* fwv3spinBox = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_2_3 = nullptr;
    QLabel* UWtextLabel_3_3_3_2_3_3 = nullptr;
    QLineEdit* fwv3gemeinde = nullptr;
    QLabel* UWtextLabel_3_3_3_2_5_2 = nullptr;
    // Belongs to the full restoration, the fourth stage, as do the other fwv members without a
    // number.
    QTimeEdit* fwvtimeEdit = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_4_2 = nullptr;
    QSpinBox* fwvspinBox = nullptr;
    QLabel* UWtextLabel_3_3_3_2_2_2_3_2 = nullptr;
    QLabel* UWtextLabel_3_3_3_2_3_3_2 = nullptr;
    QLineEdit* fwvgemeinde = nullptr;

    // 8 remarks
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* fbeschreibungLabel_2 = nullptr;
    // Free text below the stages, separate from beschreibungtextEdit in the details section.
    QTextEdit* bemerkungentextEdit = nullptr;
};
