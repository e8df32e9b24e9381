// The designer part of the water event page.
#include "wasser/forms/wasserereignis_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The forms' sizes are minimums: a text always decides its widget's size.
QGridLayout* grid(const char* name, QWidget* besitzer = nullptr, int rand = 0)
{
    // With an owner the grid becomes that widget's layout, so the owner must not have one yet.
    // Without an owner it stays unattached until addLayout puts it into another grid, and the
    // default margin of 0 keeps such nested grids flush with their cell.
    auto* g = besitzer ? new QGridLayout(besitzer) : new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(rand, rand, rand, rand);
    return g;
}

// A minimum width of 0 means that none is set and the widget's own size hint decides. The size
// policy is a starting value that setupUi replaces for some fields.
CLineEdit* zeile(QWidget* eltern, const char* name, int mindestbreite = 0,
                 QSizePolicy::Policy vertikal = QSizePolicy::Minimum)
{
    auto* feld = new CLineEdit(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Preferred, vertikal);
    if (mindestbreite > 0)
        feld->setMinimumWidth(mindestbreite);
    return feld;
}

CComboBox* liste(QWidget* eltern, const char* name, int mindestbreite = 0)
{
    auto* box = new CComboBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    // Editable, so a text that is not among the entries can be typed as well.
    box->setEditable(true);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    if (mindestbreite > 0)
        box->setMinimumWidth(mindestbreite);
    return box;
}

QLabel* label(QWidget* eltern, const char* name, int mindestbreite = 0)
{
    QLabel* l = erzeuge_sektor_label(eltern, name, true);
    if (mindestbreite > 0)
        l->setMinimumWidth(mindestbreite);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

// The name, street, postcode and district rows of an address group box,
// rows 1 to 4 of its grid; each address part as line edit and as list.
struct SAdresszeilen {
    // References to the form's own pointers: baue_adresszeilen assigns through them, and the
    // created objects land directly in the members. The struct is filled by position, so its
    // member order, the argument lists in setupUi and the order in namen must change together. Two
    // swapped entries of the same pointer type still compile and would put a widget into the wrong
    // member.
    QGridLayout*& namegrid;
    QLabel*& namelabel;
    CLineEdit*& name;
    QPushButton*& anlage;
    QGridLayout*& strassengrid;
    QLabel*& strassenlabel;
    CLineEdit*& strasse;
    CComboBox*& strassenliste;
    CLineEdit*& hausnr;
    QGridLayout*& plzgrid;
    QLabel*& plzlabel;
    CLineEdit*& plz;
    CLineEdit*& ort;
    CComboBox*& plzliste;
    CComboBox*& ortliste;
    QGridLayout*& ortsteilgrid;
    QLabel*& ortsteillabel;
    CLineEdit*& ortsteil;
    CComboBox*& ortsteilliste;
    // The object names: name grid, name label, name, installation button,
    // street grid, street label, street, street list, house number,
    // postcode grid, postcode label, postcode, place, postcode list, place
    // list, district grid, district label, district, district list.
    const char* namen[19];
    // The fault site builds its district row from the list backwards.
    bool ortsteil_rueckwaerts;
};

// Fills rows 1 to 4 of the group's grid and leaves row 0 to the caller. Each row is a nested grid
// across both columns, so the column widths of one row do not affect the next. The struct is
// const, yet its targets can be assigned, because constness does not extend through the reference
// members.
void baue_adresszeilen(QGroupBox* box, QGridLayout* gruppe, const SAdresszeilen& z)
{
    const char* const* n = z.namen;
    z.namegrid = grid(n[0]);
    z.namelabel = label(box, n[1]);
    z.namegrid->addWidget(z.namelabel, 0, 0);
    z.name = zeile(box, n[2], 200);
    z.namegrid->addWidget(z.name, 0, 1);
    z.anlage = knopf(box, n[3]);
    z.anlage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    z.namegrid->addWidget(z.anlage, 0, 2);
    gruppe->addLayout(z.namegrid, 1, 0, 1, 2);
    z.strassengrid = grid(n[4]);
    z.strassenlabel = label(box, n[5]);
    z.strassengrid->addWidget(z.strassenlabel, 0, 0);
    z.strasse = zeile(box, n[6]);
    z.strassengrid->addWidget(z.strasse, 0, 1);
    // Line edit and list of the same address part sit side by side in separate cells, here columns
    // 1 and 2, so either can be hidden without moving the other to a new cell.
    z.strassenliste = liste(box, n[7]);
    z.strassengrid->addWidget(z.strassenliste, 0, 2);
    z.hausnr = zeile(box, n[8], 60);
    z.strassengrid->addWidget(z.hausnr, 0, 3);
    gruppe->addLayout(z.strassengrid, 2, 0, 1, 2);
    z.plzgrid = grid(n[9]);
    z.plzlabel = label(box, n[10], 90);
    z.plzgrid->addWidget(z.plzlabel, 0, 0);
    z.plz = zeile(box, n[11], 60);
    z.plzgrid->addWidget(z.plz, 0, 1);
    z.ort = zeile(box, n[12]);
    z.plzgrid->addWidget(z.ort, 0, 2);
    z.plzliste = liste(box, n[13], 70);
    z.plzgrid->addWidget(z.plzliste, 0, 3);
    z.ortliste = liste(box, n[14]);
    z.plzgrid->addWidget(z.ortliste, 0, 4);
    gruppe->addLayout(z.plzgrid, 3, 0, 1, 2);
    z.ortsteilgrid = grid(n[15]);
    // Each of the three lambdas creates one widget and puts it into its fixed cell. The order in
    // which they are called therefore changes the creation order but not the position on screen.
    auto ortsteillabel = [&] {
        z.ortsteillabel = label(box, n[16]);
        z.ortsteilgrid->addWidget(z.ortsteillabel, 0, 0);
    };
    auto ortsteil = [&] {
        z.ortsteil = zeile(box, n[17]);
        z.ortsteilgrid->addWidget(z.ortsteil, 0, 1);
    };
    auto ortsteilliste = [&] {
        z.ortsteilliste = liste(box, n[18]);
        z.ortsteilgrid->addWidget(z.ortsteilliste, 0, 2);
    };
    // Qt appends new widgets to the focus chain as they are created, so this choice decides the
    // default tab order within the row: the reversed case reaches the list before the line edit.
    if (z.ortsteil_rueckwaerts) {
        ortsteilliste();
        ortsteil();
        ortsteillabel();
    } else {
        ortsteillabel();
        ortsteil();
        ortsteilliste();
    }
    gruppe->addLayout(z.ortsteilgrid, 4, 0, 1, 2);
}

}  // namespace

// Builds the page from top to bottom: the report time and service time block, the two address
// boxes, then the content and text rows, all placed in gridLayout_12. Many of the pointers filled
// here are inherited from SSektorEreignisformular. Call it once for a page without a layout; the
// other members and retranslateUi can be used only afterwards, because the pointers start as null.
void ui_WasserEreignis::setupUi(QWidget* seite)
{
    // A name the caller has already given is kept.
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_WasserEreignis"));
    seite->resize(927, 443);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    seite->setMaximumSize(32767, 32767);

    gridLayout_12 = grid("gridLayout_12", seite, 11);
    gridLayout_11 = grid("gridLayout_11");
    LMeldungszeitpunkt2 = label(seite, "LMeldungszeitpunkt2");
    gridLayout_11->addWidget(LMeldungszeitpunkt2, 0, 0);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite);
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    fMeldungszeitpunkt2->setMinimumWidth(140);
    gridLayout_11->addWidget(fMeldungszeitpunkt2, 0, 1);
    fMeldungszeitpunkt2pB = knopf(seite, "fMeldungszeitpunkt2pB");
    // Only the width is capped; the height still follows the font.
    fMeldungszeitpunkt2pB->setMaximumWidth(20);
    gridLayout_11->addWidget(fMeldungszeitpunkt2pB, 0, 2);
    spacerZeit = new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_11->addItem(spacerZeit, 0, 3);
    LMeldungserfasser = label(seite, "LMeldungserfasser");
    gridLayout_11->addWidget(LMeldungserfasser, 1, 0);
    eMErfasser = liste(seite, "eMErfasser");
    // Replaces the policy set by liste, so this field and fMErfasser below take up spare width.
    eMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout_11->addWidget(eMErfasser, 1, 1);
    fMErfasser = zeile(seite, "fMErfasser");
    fMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Spans columns 2 and 3, which the row above uses for the button and the spacer.
    gridLayout_11->addWidget(fMErfasser, 1, 2, 1, 2);
    // Covers rows 0 and 1 of the outer grid, level with spacerOben and the service time to its
    // right.
    gridLayout_12->addLayout(gridLayout_11, 0, 0, 2, 1);
    spacerOben = new QSpacerItem(242, 17, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_12->addItem(spacerOben, 0, 3);
    LServicezeit = label(seite, "LServicezeit", 120);
    LServicezeit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_12->addWidget(LServicezeit, 1, 2);
    fcBServicezeit = liste(seite, "fcBServicezeit");
    gridLayout_12->addWidget(fcBServicezeit, 1, 3);
    line20 = erzeuge_sektor_linie(seite, "line20");
    gridLayout_12->addWidget(line20, 2, 0, 1, 4);

    gBAnrufer = new QGroupBox(seite);
    gBAnrufer->setObjectName(QStringLiteral("gBAnrufer"));
    gBAnrufer->setMinimumWidth(420);
    gridLayout_13 = grid("gridLayout_13", gBAnrufer, 11);
    LMTelefon = label(gBAnrufer, "LMTelefon", 90);
    gridLayout_13->addWidget(LMTelefon, 0, 0);
    fMTelefon = zeile(gBAnrufer, "fMTelefon", 120);
    gridLayout_13->addWidget(fMTelefon, 0, 1);
    // The caller's box: the first list gives the members to fill, the second their object names in
    // the same order, 19 of each. The final false builds the district row from the label onwards.
    baue_adresszeilen(gBAnrufer, gridLayout_13,
                      {gridLayout_7, LMName, fMName, fMAnlagepB, gridLayout_5, LMStrasse, fMStrasse, fMStrasseCombo,
                       fMHausnummer, gridLayout, LPLZOrt, fMPLZ, fMOrt, fMPLZCombo, fMOrtCombo, gridLayout_3,
                       LPLZOrtsteil, fMOrtsteil, fMOrtsteilCombo,
                       {"gridLayout_7", "LMName", "fMName", "fMAnlagepB", "gridLayout_5", "LMStrasse", "fMStrasse",
                        "fMStrasseCombo", "fMHausnummer", "gridLayout", "LPLZOrt", "fMPLZ", "fMOrt", "fMPLZCombo",
                        "fMOrtCombo", "gridLayout_3", "LPLZOrtsteil", "fMOrtsteil", "fMOrtsteilCombo"},
                       false});
    // Takes rows 3 and 4 in columns 0 and 1, while the fault site box takes only row 4 in columns
    // 2 and 3. Row 3 is therefore empty on the right, and the two boxes share their lower edge
    // row.
    gridLayout_12->addWidget(gBAnrufer, 3, 0, 2, 2);

    gBStoerungsort = new QGroupBox(seite);
    gBStoerungsort->setObjectName(QStringLiteral("gBStoerungsort"));
    gBStoerungsort->setMinimumWidth(420);
    gridLayout_14 = grid("gridLayout_14", gBStoerungsort, 11);
    fAnlagepB = knopf(gBStoerungsort, "fAnlagepB");
    // Works on a copy of the button's font, so family and size stay as they are and only the
    // weight changes.
    QFont fett = fAnlagepB->font();
    fett.setBold(true);
    fett.setWeight(75);
    fAnlagepB->setFont(fett);
    gridLayout_14->addWidget(fAnlagepB, 0, 0);
    LAnlage = erzeuge_sektor_label(gBStoerungsort, "LAnlage", false);
    LAnlage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    LAnlage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_14->addWidget(LAnlage, 0, 1);
    // The same rows for the fault site, with its own members and names; true creates the district
    // row in reverse.
    baue_adresszeilen(gBStoerungsort, gridLayout_14,
                      {gridLayout_8, LSName, fSName, fSAnlagepB, gridLayout_6, LSStrasse, fSStrasse, fSStrasseCombo,
                       fSHausnummer, gridLayout_2, LSPLZOrt, fSPLZ, fSOrt, fSPLZCombo, fSOrtCombo, gridLayout_4,
                       LSPLZOrtsteil, fSOrtsteil, fSOrtsteilCombo,
                       {"gridLayout_8", "LSName", "fSName", "fSAnlagepB", "gridLayout_6", "LSStrasse", "fSStrasse",
                        "fSStrasseCombo", "fSHausnummer", "gridLayout_2", "LSPLZOrt", "fSPLZ", "fSOrt", "fSPLZCombo",
                        "fSOrtCombo", "gridLayout_4", "LSPLZOrtsteil", "fSOrtsteil", "fSOrtsteilCombo"},
                       true});
    gridLayout_12->addWidget(gBStoerungsort, 4, 2, 1, 2);
    spacerRechts = new QSpacerItem(30, 70, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Column 4 lies outside the separator lines and lower rows, which span columns 0 to 3, and
    // takes up spare width on the right.
    gridLayout_12->addItem(spacerRechts, 4, 4);

    fuebernehmenAnruferpB = knopf(seite, "fuebernehmenAnruferpB");
    fuebernehmenAnruferpB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout_12->addWidget(fuebernehmenAnruferpB, 5, 0);
    line19 = erzeuge_sektor_linie(seite, "line19");
    gridLayout_12->addWidget(line19, 6, 0, 1, 4);
    gridLayout_9 = grid("gridLayout_9");
    // This label and LMeldungstext are in separate grids, and the shared minimum of 160 is what
    // lines up the inputs beside them. A text wider than that in only one of them shifts its
    // input.
    fminhaltklassLabel = label(seite, "fminhaltklassLabel", 160);
    gridLayout_9->addWidget(fminhaltklassLabel, 0, 0);
    eInhaltMeldung = liste(seite, "eInhaltMeldung");
    eInhaltMeldung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_9->addWidget(eInhaltMeldung, 0, 1);
    gridLayout_12->addLayout(gridLayout_9, 7, 0, 1, 4);
    gridLayout_10 = grid("gridLayout_10");
    LMeldungstext = label(seite, "LMeldungstext", 160);
    gridLayout_10->addWidget(LMeldungstext, 0, 0);
    fMeldungstext = new CTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    // Equal minimum and maximum fix the text box at a height of 40.
    fMeldungstext->setMinimumHeight(40);
    fMeldungstext->setMaximumHeight(40);
    gridLayout_10->addWidget(fMeldungstext, 0, 1);
    gridLayout_12->addLayout(gridLayout_10, 8, 0, 1, 4);
    // Takes the surplus height, so the rows above stay together at the top.
    spacerUnten = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_12->addItem(spacerUnten, 9, 1);

    // Each call moves its second widget directly behind its first, so the calls must run from
    // front to back. Widgets not named here keep their creation order behind the chain: fMTelefon,
    // created before fMName, is reached only after fSName.
    QWidget::setTabOrder(fMeldungszeitpunkt2, fMeldungszeitpunkt2pB);
    QWidget::setTabOrder(fMeldungszeitpunkt2pB, fMErfasser);
    QWidget::setTabOrder(fMErfasser, fMName);
    QWidget::setTabOrder(fMName, fuebernehmenAnruferpB);
    QWidget::setTabOrder(fuebernehmenAnruferpB, fSName);

    // Comes last because it writes to labels and buttons that must already exist.
    retranslateUi(seite);
}

// Sets texts only and creates nothing, so it can run again after a change of language.
void ui_WasserEreignis::retranslateUi(QWidget* seite)
{
    // The context string is part of the lookup key; if it differs from the one in the translation
    // files, the source text is shown.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_WasserEreignis", text); };
    seite->setWindowTitle(tr("CWasserEreignis"));
    // The inherited part gets the same context; the texts set below belong to widgets this class
    // declares itself.
    uebersetze("ui_WasserEreignis");
    LServicezeit->setText(tr("Servicezeit"));
    fAnlagepB->setText(tr("Anlage"));
    LAnlage->setText(tr("nicht zugewiesen"));
}
