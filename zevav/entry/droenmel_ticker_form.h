// Form of the fault ticker window: the one-page fault message for the
// press and the network operator, with the buttons that show and send it.
#pragma once

// Forward declarations suffice for the pointers below; code that calls into the widgets includes
// their Qt headers itself.
class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimeEdit;
class QWidget;

// Plain holder of widget pointers, neither a widget nor a QObject itself. It deletes nothing: the
// widgets belong to the window given to setupUi, and the pointers must not be used once that
// window is gone.
class CDROENMELTickerWidget {
public:
    // Call once per window, before any member is used; until then all pointers are null.
    void setupUi(QWidget* fenster);
    // Needs the widgets from setupUi and resets the text of the line edits.
    void retranslateUi(QWidget* fenster);

    QGridLayout* gridLayout = nullptr;
    QPushButton* fsendenButton = nullptr;
    QLabel* textLabel3 = nullptr;
    QPushButton* fberichtButton = nullptr;
    // Shown in red while enabled and in grey while disabled.
    QLabel* fDULVEMmeldungstext = nullptr;
    QFrame* line46_3_2_2 = nullptr;
    QLabel* datumLabel = nullptr;
    QDateEdit* fdatum = nullptr;
    QLabel* vonLabel = nullptr;
    QTimeEdit* fstbeginn = nullptr;
    QLabel* bisLabel = nullptr;
    QTimeEdit* fstende = nullptr;
    QFrame* line46_3_2 = nullptr;
    QLabel* KriteriumLabel = nullptr;
    QLineEdit* fkriterium = nullptr;
    QLabel* BereichLabel = nullptr;
    QLineEdit* fbereich = nullptr;
    QLabel* LeitungLabel = nullptr;
    QLineEdit* fleitung = nullptr;
    QLabel* ffartklassLabel = nullptr;
    QLineEdit* ffehlerart = nullptr;
    QLabel* fanlassklassLabel = nullptr;
    QLineEdit* fgrund = nullptr;
    QLabel* MassnahmenLabel = nullptr;
    QLineEdit* fmassnahmen = nullptr;
    QLabel* fehlerortLabel = nullptr;
    QTextEdit* ffehlerorttextEdit = nullptr;
    QLabel* orteLabel = nullptr;
    QTextEdit* fortetextEdit = nullptr;
    QFrame* line46_3 = nullptr;
    QLabel* UWtextLabel_4_3_2 = nullptr;
    QLineEdit* fleistungMVA = nullptr;
    QLabel* UWtextLabel_4_2 = nullptr;
    QLineEdit* fleistungMW = nullptr;
    QLabel* BesonderheitenLabel = nullptr;
    QTextEdit* fbesonderheitentextEdit = nullptr;
    QLabel* PresseanfragenLabel = nullptr;
    QTextEdit* fpresseanfragentextEdit = nullptr;
    QFrame* line46_3_2_3 = nullptr;
    QLabel* textLabel6 = nullptr;
    QLineEdit* fbearbeiter = nullptr;
};
