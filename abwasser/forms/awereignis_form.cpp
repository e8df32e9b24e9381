// The designer part of the sewage event page.
#include "abwasser/forms/awereignis_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// With a parent the grid becomes that widget's own layout and keeps 11 pixels to the border.
// Without one it is meant for nesting: it has no margins, so that its cells line up with the grid
// around it, and it must be handed to addLayout, which takes ownership.
QGridLayout* grid(const char* name, QWidget* eltern = nullptr)
{
    auto* g = eltern ? new QGridLayout(eltern) : new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    if (eltern)
        g->setContentsMargins(11, 11, 11, 11);
    else
        g->setContentsMargins(0, 0, 0, 0);
    return g;
}

// A label of the address groups with its own minimum width; it grows to its
// text.
QLabel* gruppenlabel(QWidget* eltern, const char* name, int mindestbreite)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setMinimumWidth(mindestbreite);
    return label;
}

// Inputs of the groups: Preferred × Minimum.
template <typename T>
T* gruppenfeld(QWidget* eltern, const char* name)
{
    // T needs a constructor that takes just the parent widget. The parent owns the field, so
    // nothing here has to be deleted by hand.
    auto* feld = new T(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return feld;
}

// The boxes are editable because the page shows and reads free text in them and listens to
// editTextChanged, which a box without an edit line does not send.
CComboBox* box(QWidget* eltern, const char* name)
{
    auto* b = gruppenfeld<CComboBox>(eltern, name);
    b->setEditable(true);
    return b;
}

// Equal minimum and maximum pin the width whatever the size policy says; the height stays free.
void feste_breite(QWidget* w, int breite)
{
    w->setMinimumWidth(breite);
    w->setMaximumWidth(breite);
}

}  // namespace

// Builds the page from top to bottom in the outer grid: row 0 holds the report time and the
// reporter, row 1 a line, row 2 the address groups with the content and text, row 3 a spacer. A
// parent must exist before its children and a grid before its cells, so the order of creation
// matters.
void ui_AWEreignis::setupUi(QWidget* seite)
{
    // A name the caller has already given stays.
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_AWEreignis"));
    seite->resize(877, 480);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    seite->setMaximumSize(32767, 32767);

    gridLayout_11 = grid("gridLayout_11", seite);
    gridLayout_3 = grid("gridLayout_3");
    // The labels and inputs assigned here are inherited from SSektorEreignisformular;
    // ui_AWEreignis itself declares just the grids and spacers.
    LMeldungszeitpunkt2 = erzeuge_sektor_label(seite, "LMeldungszeitpunkt2", true);
    gridLayout_3->addWidget(LMeldungszeitpunkt2, 0, 0);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite);
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    feste_breite(fMeldungszeitpunkt2, 140);
    gridLayout_3->addWidget(fMeldungszeitpunkt2, 0, 1);
    fMeldungszeitpunkt2pB = new QPushButton(seite);
    fMeldungszeitpunkt2pB->setObjectName(QStringLiteral("fMeldungszeitpunkt2pB"));
    gridLayout_3->addWidget(fMeldungszeitpunkt2pB, 0, 2);
    spacer_kopf = new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacer_kopf, 0, 3);
    LMeldungserfasser = erzeuge_sektor_label(seite, "LMeldungserfasser", true);
    gridLayout_3->addWidget(LMeldungserfasser, 1, 0);
    fMErfasser = new CLineEdit(seite);
    fMErfasser->setObjectName(QStringLiteral("fMErfasser"));
    fMErfasser->setMinimumWidth(280);
    fMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Spans columns 1 to 3, below the date, its button and the spacer, so the wide input does not
    // stretch the date's column.
    gridLayout_3->addWidget(fMErfasser, 1, 1, 1, 3);
    gridLayout_11->addLayout(gridLayout_3, 0, 0);
    spacer_rechts = new QSpacerItem(447, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_11->addItem(spacer_rechts, 0, 1);
    spacer_ecke = new QSpacerItem(30, 70, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Stands in column 2 beside both the head row and the line, hence the span of two rows.
    gridLayout_11->addItem(spacer_ecke, 0, 2, 2, 1);
    line20 = erzeuge_sektor_linie(seite, "line20");
    gridLayout_11->addWidget(line20, 1, 0, 1, 2);

    // This grid has three columns: the caller's group covers columns 0 and 1, the fault site's
    // group takes column 2. The split on the left gives the rows below a label column and an input
    // column.
    gridLayout_4 = grid("gridLayout_4");
    gBAnrufer = new QGroupBox(seite);
    gBAnrufer->setObjectName(QStringLiteral("gBAnrufer"));
    feste_breite(gBAnrufer, 420);
    gridLayout_13 = grid("gridLayout_13", gBAnrufer);
    LMTelefon = gruppenlabel(gBAnrufer, "LMTelefon", 0);
    gridLayout_13->addWidget(LMTelefon, 0, 0);
    fMTelefon = gruppenfeld<CLineEdit>(gBAnrufer, "fMTelefon");
    fMTelefon->setMinimumWidth(120);
    gridLayout_13->addWidget(fMTelefon, 0, 1);
    // The address rows have grids of their own, so a wide label in one row, such as the 85 pixels
    // here, does not shift the inputs of the others.
    gridLayout_7 = grid("gridLayout_7");
    LMName = gruppenlabel(gBAnrufer, "LMName", 85);
    gridLayout_7->addWidget(LMName, 0, 0);
    fMName = gruppenfeld<CLineEdit>(gBAnrufer, "fMName");
    fMName->setMinimumWidth(200);
    gridLayout_7->addWidget(fMName, 0, 1);
    fMAnlagepB = gruppenfeld<QPushButton>(gBAnrufer, "fMAnlagepB");
    gridLayout_7->addWidget(fMAnlagepB, 0, 2);
    // Spans two columns because the telephone row above uses them separately for its label and its
    // input.
    gridLayout_13->addLayout(gridLayout_7, 1, 0, 1, 2);
    gridLayout_5 = grid("gridLayout_5");
    LMStrasse = gruppenlabel(gBAnrufer, "LMStrasse", 0);
    gridLayout_5->addWidget(LMStrasse, 0, 0);
    fMStrasse = gruppenfeld<CLineEdit>(gBAnrufer, "fMStrasse");
    gridLayout_5->addWidget(fMStrasse, 0, 1);
    fMStrasseCombo = box(gBAnrufer, "fMStrasseCombo");
    // Line edit and combo box sit side by side in cells 1 and 2. The constructor of
    // CAWEreignis_widget takes one of them out and puts boxes back by the same cell numbers, so a
    // change of position here has to be repeated there.
    gridLayout_5->addWidget(fMStrasseCombo, 0, 2);
    fMHausnummer = gruppenfeld<CLineEdit>(gBAnrufer, "fMHausnummer");
    fMHausnummer->setMaximumWidth(60);
    gridLayout_5->addWidget(fMHausnummer, 0, 3);
    gridLayout_13->addLayout(gridLayout_5, 2, 0, 1, 2);
    gridLayout = grid("gridLayout");
    LPLZOrt = gruppenlabel(gBAnrufer, "LPLZOrt", 90);
    gridLayout->addWidget(LPLZOrt, 0, 0);
    fMPLZ = gruppenfeld<CLineEdit>(gBAnrufer, "fMPLZ");
    feste_breite(fMPLZ, 60);
    gridLayout->addWidget(fMPLZ, 0, 1);
    fMOrt = gruppenfeld<CLineEdit>(gBAnrufer, "fMOrt");
    gridLayout->addWidget(fMOrt, 0, 2);
    fMPLZCombo = box(gBAnrufer, "fMPLZCombo");
    feste_breite(fMPLZCombo, 70);
    gridLayout->addWidget(fMPLZCombo, 0, 3);
    fMOrtCombo = box(gBAnrufer, "fMOrtCombo");
    gridLayout->addWidget(fMOrtCombo, 0, 4);
    gridLayout_13->addLayout(gridLayout, 3, 0, 1, 2);
    gridLayout_6 = grid("gridLayout_6");
    LPLZOrtsteil = gruppenlabel(gBAnrufer, "LPLZOrtsteil", 0);
    gridLayout_6->addWidget(LPLZOrtsteil, 0, 0);
    fMOrtsteil = gruppenfeld<CLineEdit>(gBAnrufer, "fMOrtsteil");
    gridLayout_6->addWidget(fMOrtsteil, 0, 1);
    fMOrtsteilCombo = box(gBAnrufer, "fMOrtsteilCombo");
    gridLayout_6->addWidget(fMOrtsteilCombo, 0, 2);
    gridLayout_13->addLayout(gridLayout_6, 4, 0, 1, 2);
    gridLayout_4->addWidget(gBAnrufer, 0, 0, 1, 2);

    gBStoerungsort = new QGroupBox(seite);
    gBStoerungsort->setObjectName(QStringLiteral("gBStoerungsort"));
    feste_breite(gBStoerungsort, 420);
    // Without a telephone row this group needs a single column, so its rows are added without a
    // span.
    gridLayout_12 = grid("gridLayout_12", gBStoerungsort);
    gridLayout_8 = grid("gridLayout_8");
    LSName = gruppenlabel(gBStoerungsort, "LSName", 90);
    gridLayout_8->addWidget(LSName, 0, 0);
    fSName = gruppenfeld<CLineEdit>(gBStoerungsort, "fSName");
    fSName->setMinimumWidth(200);
    gridLayout_8->addWidget(fSName, 0, 1);
    fSAnlagepB = gruppenfeld<QPushButton>(gBStoerungsort, "fSAnlagepB");
    gridLayout_8->addWidget(fSAnlagepB, 0, 2);
    gridLayout_12->addLayout(gridLayout_8, 0, 0);
    gridLayout_9 = grid("gridLayout_9");
    LSStrasse = gruppenlabel(gBStoerungsort, "LSStrasse", 0);
    gridLayout_9->addWidget(LSStrasse, 0, 0);
    fSStrasse = gruppenfeld<CLineEdit>(gBStoerungsort, "fSStrasse");
    gridLayout_9->addWidget(fSStrasse, 0, 1);
    fSStrasseCombo = box(gBStoerungsort, "fSStrasseCombo");
    gridLayout_9->addWidget(fSStrasseCombo, 0, 2);
    fSHausnummer = gruppenfeld<CLineEdit>(gBStoerungsort, "fSHausnummer");
    fSHausnummer->setMaximumWidth(60);
    gridLayout_9->addWidget(fSHausnummer, 0, 3);
    gridLayout_12->addLayout(gridLayout_9, 1, 0);
    gridLayout_2 = grid("gridLayout_2");
    LSPLZOrt = gruppenlabel(gBStoerungsort, "LSPLZOrt", 85);
    gridLayout_2->addWidget(LSPLZOrt, 0, 0);
    fSPLZ = gruppenfeld<CLineEdit>(gBStoerungsort, "fSPLZ");
    feste_breite(fSPLZ, 60);
    gridLayout_2->addWidget(fSPLZ, 0, 1);
    fSOrt = gruppenfeld<CLineEdit>(gBStoerungsort, "fSOrt");
    gridLayout_2->addWidget(fSOrt, 0, 2);
    fSPLZCombo = box(gBStoerungsort, "fSPLZCombo");
    feste_breite(fSPLZCombo, 70);
    gridLayout_2->addWidget(fSPLZCombo, 0, 3);
    fSOrtCombo = box(gBStoerungsort, "fSOrtCombo");
    gridLayout_2->addWidget(fSOrtCombo, 0, 4);
    gridLayout_12->addLayout(gridLayout_2, 2, 0);
    gridLayout_10 = grid("gridLayout_10");
    // The cell numbers decide what is seen, here label, line edit, box from left to right. The
    // order of creation still counts for the keyboard: the box comes before the line edit in the
    // default tab order.
    fSOrtsteilCombo = box(gBStoerungsort, "fSOrtsteilCombo");
    gridLayout_10->addWidget(fSOrtsteilCombo, 0, 2);
    fSOrtsteil = gruppenfeld<CLineEdit>(gBStoerungsort, "fSOrtsteil");
    gridLayout_10->addWidget(fSOrtsteil, 0, 1);
    LSPLZOrtsteil = gruppenlabel(gBStoerungsort, "LSPLZOrtsteil", 0);
    gridLayout_10->addWidget(LSPLZOrtsteil, 0, 0);
    gridLayout_12->addLayout(gridLayout_10, 3, 0);
    gridLayout_4->addWidget(gBStoerungsort, 0, 2);

    fuebernehmenAnruferpB = new QPushButton(seite);
    fuebernehmenAnruferpB->setObjectName(QStringLiteral("fuebernehmenAnruferpB"));
    fuebernehmenAnruferpB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Column 1 puts the button under the right part of the caller's group, next to the fault
    // site's group.
    gridLayout_4->addWidget(fuebernehmenAnruferpB, 1, 1);
    line19 = erzeuge_sektor_linie(seite, "line19");
    gridLayout_4->addWidget(line19, 2, 0, 1, 3);
    fminhaltklassLabel = erzeuge_sektor_label(seite, "fminhaltklassLabel", true);
    // The label covers rows 3 and 4 while its combo box uses row 4 alone.
    gridLayout_4->addWidget(fminhaltklassLabel, 3, 0, 2, 1);
    eInhaltMeldung = new CComboBox(seite);
    eInhaltMeldung->setObjectName(QStringLiteral("eInhaltMeldung"));
    eInhaltMeldung->setEditable(true);
    eInhaltMeldung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_4->addWidget(eInhaltMeldung, 4, 1, 1, 2);
    LMeldungstext = erzeuge_sektor_label(seite, "LMeldungstext", true);
    gridLayout_4->addWidget(LMeldungstext, 5, 0);
    fMeldungstext = new CTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    // The text takes spare height; it shares it with the spacer at the bottom of the page, which
    // can grow too.
    fMeldungstext->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gridLayout_4->addWidget(fMeldungstext, 5, 1, 1, 2);
    gridLayout_11->addLayout(gridLayout_4, 2, 0, 1, 2);
    spacer_unten = new QSpacerItem(845, 121, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    gridLayout_11->addItem(spacer_unten, 3, 0, 1, 2);

    // Each call moves its second widget directly behind its first, so the calls must run in the
    // order of the chain. The address inputs are not named here and keep their order of creation
    // among themselves.
    QWidget::setTabOrder(fMeldungszeitpunkt2, fMeldungszeitpunkt2pB);
    QWidget::setTabOrder(fMeldungszeitpunkt2pB, fMErfasser);
    QWidget::setTabOrder(fMErfasser, fuebernehmenAnruferpB);
    QWidget::setTabOrder(fuebernehmenAnruferpB, fMeldungstext);

    // Has to come last, since the texts are set on widgets that must exist by then.
    retranslateUi(seite);
}

// The page pointer is not needed: uebersetze gets just the form's name and does the rest.
void ui_AWEreignis::retranslateUi(QWidget*) { uebersetze("ui_AWEreignis"); }
