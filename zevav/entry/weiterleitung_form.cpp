/*
 * Creates the widgets and layouts of the forwarding page and gives them their texts. The helpers
 * make single widgets as children of the page, and setupUi gives each its grid cell. Creation
 * order is not screen order: row and column numbers alone decide the place. Rows count from 0 in
 * the grids but from 1 in the widget names. setupUi links the tab order and calls retranslateUi
 * near its end, because both need the finished widgets.
 */
#include "zevav/entry/weiterleitung_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// The label starts without text; retranslateUi fills it in. The page is passed as parent besides
// the grid because the inner grids are not yet attached to the page when their widgets are added.
QLabel* beschriftung(QWidget* seite, const char* name, bool fett, QGridLayout* grid, int zeile, int spalte)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        // font() gives a constant reference, so the bold face is set on a copy and handed back;
        // family and size stay the same.
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    grid->addWidget(label, zeile, spalte);
    return label;
}

// "um" in front of a row's time.
QLabel* um_label(QWidget* seite, const char* name, QGridLayout* grid, int zeile)
{
    QLabel* label = beschriftung(seite, name, true, grid, zeile, 2);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Minimum and maximum width are both 140, which fixes the width, while the height may grow.
CDatumLineEdit2* zeitfeld(QWidget* seite, const char* name, QGridLayout* grid, int zeile, int spalte)
{
    auto* feld = new CDatumLineEdit2(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumSize(140, 0);
    feld->setMaximumSize(140, 32767);
    grid->addWidget(feld, zeile, spalte);
    return feld;
}

// Sets only upper limits. The row buttons pass 20 by 20 and stay small; the closing buttons pass
// 30 by 32767, which caps the width and leaves the height to the layout.
QPushButton* knopf(QWidget* seite, const char* name, int breite, int hoehe, QGridLayout* grid, int zeile,
                   int spalte)
{
    auto* button = new QPushButton(seite);
    button->setObjectName(QString::fromLatin1(name));
    button->setMaximumSize(breite, hoehe);
    grid->addWidget(button, zeile, spalte);
    return button;
}

// A row's name field; the caller places it.
CLineEdit* namensfeld(QWidget* seite, const char* name, QSizePolicy::Policy vertikal)
{
    auto* feld = new CLineEdit(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    // The field takes spare width in every row. The vertical policy decides whether it also claims
    // spare height (Expanding) or merely accepts it (Minimum).
    feld->setSizePolicy(QSizePolicy::Expanding, vertikal);
    return feld;
}

// Editable, so a name missing from the list can still be typed. The cell is fixed at column 1 of
// the row's own small grid; the matching line edit goes to column 0.
CComboBox* namensliste(QWidget* seite, const char* name, QGridLayout* grid)
{
    auto* liste = new CComboBox(seite, CQString());
    liste->setObjectName(QString::fromLatin1(name));
    liste->setEditable(true);
    liste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    grid->addWidget(liste, 0, 1);
    return liste;
}

// Makes the small grid for a row that has both a line edit and a list. It has no parent until
// addLayout attaches it and takes ownership. The page hides one of the two inputs, and as a hidden
// widget takes no room in a layout, the other gets the whole cell.
QGridLayout* namensgrid(const char* name)
{
    auto* grid = new QGridLayout();
    grid->setObjectName(QString::fromLatin1(name));
    grid->setSpacing(6);
    return grid;
}

}  // namespace

// Run this once per page, before any member is used: a widget takes only one layout, and the page
// copies the pointers assigned here into its row table. The outer grid stacks the forwarding rows,
// the line, the closing block and a spacer in rows 0 to 3 of column 0.
void ui_Weiterleitung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_Weiterleitung"));
    seite->resize(775, 383);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    spacer_rechts = new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_rechts, 0, 1);
    line27 = new QFrame(seite);
    line27->setObjectName(QStringLiteral("line27"));
    line27->setFrameShape(QFrame::HLine);
    line27->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line27, 1, 0);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    // Columns of this grid: 0 caption, 1 name, 2 "um", 3 time, 4 take-over button, 5 clear button.
    // Example: the eighth row has fum8 at (7, 3), fan8pB at (7, 4) and fan8C at (7, 5).
    QGridLayout* z = gridLayout1;
    Lum2 = um_label(seite, "Lum2", z, 1);
    fan6C = knopf(seite, "fan6C", 20, 20, z, 5, 5);
    Lum3 = um_label(seite, "Lum3", z, 2);
    fan4pB = knopf(seite, "fan4pB", 20, 20, z, 3, 4);
    Lum6 = um_label(seite, "Lum6", z, 5);
    fan5 = namensfeld(seite, "fan5", QSizePolicy::Minimum);
    z->addWidget(fan5, 4, 1);
    fum3 = zeitfeld(seite, "fum3", z, 2, 3);
    Lum4 = um_label(seite, "Lum4", z, 3);
    fan3pB = knopf(seite, "fan3pB", 20, 20, z, 2, 4);
    fan2C = knopf(seite, "fan2C", 20, 20, z, 1, 5);
    Lum8 = um_label(seite, "Lum8", z, 7);
    fum8 = zeitfeld(seite, "fum8", z, 7, 3);
    Lum5 = um_label(seite, "Lum5", z, 4);
    fum2 = zeitfeld(seite, "fum2", z, 1, 3);
    fan5pB = knopf(seite, "fan5pB", 20, 20, z, 4, 4);
    fan8pB = knopf(seite, "fan8pB", 20, 20, z, 7, 4);
    textLabel9 = beschriftung(seite, "textLabel9", false, z, 8, 0);
    fan1C = knopf(seite, "fan1C", 20, 20, z, 0, 5);
    fan6pB = knopf(seite, "fan6pB", 20, 20, z, 5, 4);

    // Rows 1 to 4, 8 and 9 get both inputs, so a nested grid fills the name cell. Rows 5 to 7 put
    // their line edit there directly.
    gridLayout2 = namensgrid("gridLayout2");
    ean9 = namensliste(seite, "ean9", gridLayout2);
    fan9 = namensfeld(seite, "fan9", QSizePolicy::Expanding);
    fan9->setMinimumSize(0, 0);
    gridLayout2->addWidget(fan9, 0, 0);
    z->addLayout(gridLayout2, 8, 1);
    fum7 = zeitfeld(seite, "fum7", z, 6, 3);
    fan9pB = knopf(seite, "fan9pB", 20, 20, z, 8, 4);

    gridLayout3 = namensgrid("gridLayout3");
    fan4 = namensfeld(seite, "fan4", QSizePolicy::Minimum);
    // The height ends at 45, so the field does not grow with a taller row; 32767 leaves the width
    // practically free.
    fan4->setMaximumSize(32767, 45);
    gridLayout3->addWidget(fan4, 0, 0);
    ean4 = namensliste(seite, "ean4", gridLayout3);
    z->addLayout(gridLayout3, 3, 1);

    gridLayout4 = namensgrid("gridLayout4");
    fan3 = namensfeld(seite, "fan3", QSizePolicy::Minimum);
    fan3->setMaximumSize(32767, 45);
    gridLayout4->addWidget(fan3, 0, 0);
    ean3 = namensliste(seite, "ean3", gridLayout4);
    z->addLayout(gridLayout4, 2, 1);

    fan6 = namensfeld(seite, "fan6", QSizePolicy::Minimum);
    z->addWidget(fan6, 5, 1);
    fan4C = knopf(seite, "fan4C", 20, 20, z, 3, 5);
    Lum1 = um_label(seite, "Lum1", z, 0);
    Lum1->setMaximumSize(30, 32767);
    fan7 = namensfeld(seite, "fan7", QSizePolicy::Minimum);
    z->addWidget(fan7, 6, 1);

    gridLayout5 = namensgrid("gridLayout5");
    ean1 = namensliste(seite, "ean1", gridLayout5);
    fan1 = namensfeld(seite, "fan1", QSizePolicy::Expanding);
    fan1->setMinimumSize(0, 0);
    gridLayout5->addWidget(fan1, 0, 0);
    z->addLayout(gridLayout5, 0, 1);

    Lum9 = um_label(seite, "Lum9", z, 8);
    fum1 = zeitfeld(seite, "fum1", z, 0, 3);
    // Lowers only the minimum set by zeitfeld. The column stays at least 140 wide because the
    // other eight time fields demand it.
    fum1->setMinimumSize(130, 0);
    textLabel1 = beschriftung(seite, "textLabel1", false, z, 0, 0);
    fum9 = zeitfeld(seite, "fum9", z, 8, 3);
    Lum7 = um_label(seite, "Lum7", z, 6);
    textLabel7 = beschriftung(seite, "textLabel7", false, z, 6, 0);
    textLabel6 = beschriftung(seite, "textLabel6", false, z, 5, 0);
    fan3C = knopf(seite, "fan3C", 20, 20, z, 2, 5);
    fum6 = zeitfeld(seite, "fum6", z, 5, 3);
    fan5C = knopf(seite, "fan5C", 20, 20, z, 4, 5);
    textLabel3 = beschriftung(seite, "textLabel3", false, z, 2, 0);
    fum4 = zeitfeld(seite, "fum4", z, 3, 3);
    fum5 = zeitfeld(seite, "fum5", z, 4, 3);
    fan1pB = knopf(seite, "fan1pB", 20, 20, z, 0, 4);
    fan9C = knopf(seite, "fan9C", 20, 20, z, 8, 5);

    gridLayout6 = namensgrid("gridLayout6");
    ean8 = namensliste(seite, "ean8", gridLayout6);
    fan8 = namensfeld(seite, "fan8", QSizePolicy::Expanding);
    fan8->setMinimumSize(0, 0);
    gridLayout6->addWidget(fan8, 0, 0);
    z->addLayout(gridLayout6, 7, 1);

    fan7pB = knopf(seite, "fan7pB", 20, 20, z, 6, 4);
    fan7C = knopf(seite, "fan7C", 20, 20, z, 6, 5);
    textLabel8 = beschriftung(seite, "textLabel8", false, z, 7, 0);
    textLabel2 = beschriftung(seite, "textLabel2", false, z, 1, 0);

    gridLayout7 = namensgrid("gridLayout7");
    ean2 = namensliste(seite, "ean2", gridLayout7);
    fan2 = namensfeld(seite, "fan2", QSizePolicy::Minimum);
    gridLayout7->addWidget(fan2, 0, 0);
    z->addLayout(gridLayout7, 1, 1);

    fan8C = knopf(seite, "fan8C", 20, 20, z, 7, 5);
    textLabel5 = beschriftung(seite, "textLabel5", false, z, 4, 0);
    fan2pB = knopf(seite, "fan2pB", 20, 20, z, 1, 4);
    textLabel4 = beschriftung(seite, "textLabel4", false, z, 3, 0);
    gridLayout->addLayout(gridLayout1, 0, 0);

    spacer_unten = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer_unten, 3, 0);

    gridLayout8 = new QGridLayout();
    gridLayout8->setObjectName(QStringLiteral("gridLayout8"));
    gridLayout8->setSpacing(3);
    gridLayout8->setContentsMargins(3, 3, 3, 3);
    // The closing block has a grid of its own with other columns: 0 caption, 1 time, 2 take-over
    // button, 3 clear button, 4 a spacer that takes spare width.
    QGridLayout* a = gridLayout8;
    farbeit_erledigtC = knopf(seite, "farbeit_erledigtC", 30, 32767, a, 2, 3);
    fabgeschlossenpB = knopf(seite, "fabgeschlossenpB", 30, 32767, a, 1, 2);
    farbeit_erledigt = zeitfeld(seite, "farbeit_erledigt", a, 2, 1);
    Larbeit_erledigt = beschriftung(seite, "Larbeit_erledigt", true, a, 2, 0);
    farbeit_erledigtpB = knopf(seite, "farbeit_erledigtpB", 30, 32767, a, 2, 2);
    fgefahrenabwehr = zeitfeld(seite, "fgefahrenabwehr", a, 0, 1);
    Labgeschlossen = beschriftung(seite, "Labgeschlossen", true, a, 1, 0);
    fgefahrenabwehrpB = knopf(seite, "fgefahrenabwehrpB", 30, 32767, a, 0, 2);
    Lgefahrenabwehr = beschriftung(seite, "Lgefahrenabwehr", true, a, 0, 0);
    spacer_abschluss0 = new QSpacerItem(250, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    a->addItem(spacer_abschluss0, 0, 4);
    spacer_abschluss2 = new QSpacerItem(251, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    a->addItem(spacer_abschluss2, 2, 4);
    fabgeschlossen = zeitfeld(seite, "fabgeschlossen", a, 1, 1);
    spacer_abschluss1 = new QSpacerItem(250, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    a->addItem(spacer_abschluss1, 1, 4);
    fgefahrenabwehrC = knopf(seite, "fgefahrenabwehrC", 30, 32767, a, 0, 3);
    fabgeschlossenC = knopf(seite, "fabgeschlossenC", 30, 32767, a, 1, 3);
    gridLayout->addLayout(gridLayout8, 2, 0);

    // setTabOrder puts its second widget behind its first, so the pairs must form a chain and run
    // from front to back. Tab visits the names with their take-over buttons before the times:
    // fan7pB leads to fan8pB, fan9pB and then fum1 to fum9.
    const std::pair<QWidget*, QWidget*> reihenfolge[] = {
        {fan1, fan1pB}, {fan1pB, fan2}, {fan2, fan2pB}, {fan2pB, fan3}, {fan3, fan3pB}, {fan3pB, fan4},
        {fan4, fan4pB}, {fan4pB, fan5}, {fan5, fan5pB}, {fan5pB, fan6}, {fan6, fan6pB}, {fan6pB, fan7},
        {fan7, fan7pB}, {fan7pB, fan8pB}, {fan8pB, fan9pB}, {fan9pB, fum1}, {fum1, fum2}, {fum2, fum3},
        {fum3, fum4}, {fum4, fum5}, {fum5, fum6}, {fum6, fum7}, {fum7, fum8}, {fum8, fum9},
    };
    for (const auto& [erst, dann] : reihenfolge) QWidget::setTabOrder(erst, dann);

    retranslateUi(seite);
    // Looks for slots named after the pattern on_object_signal. The page class itself declares
    // none of that form and makes its connections in its constructor.
    QMetaObject::connectSlotsByName(seite);
}

// Another call renews the texts after a change of translator. It also puts "aZ" back on the
// take-over buttons, whose text the page constructor blanks when it has an icon.
void ui_Weiterleitung::retranslateUi(QWidget* seite)
{
    // The context has to match the one in the translation files; without a match translate returns
    // the source text.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_Weiterleitung", text); };
    seite->setWindowTitle(tr("CWeiterleitung"));
    textLabel1->setText(tr("Weitergeleitet Störungsersteinsatz an"));
    textLabel2->setText(tr("Ankunft vor Ort von"));
    textLabel3->setText(tr("Verständigung Störungsbehebung"));
    textLabel4->setText(tr("Verständigung Störungskoordination"));
    textLabel5->setText(tr("Verständigung Polizei"));
    textLabel6->setText(tr("Verständigung Feuerwehr"));
    textLabel7->setText(tr("Verständigung Notarzt"));
    textLabel8->setText(tr("Verständigung zusätzliche Personen"));
    textLabel9->setText(tr("Verständigung zusätzliche Personen"));
    for (QLabel* um : {Lum1, Lum2, Lum3, Lum4, Lum5, Lum6, Lum7, Lum8, Lum9}) um->setText(tr("um"));
    // The closing rows are in both button lists too, twelve entries each; a further row needs an
    // entry in both.
    for (QPushButton* b : {fan1pB, fan2pB, fan3pB, fan4pB, fan5pB, fan6pB, fan7pB, fan8pB, fan9pB,
                           fgefahrenabwehrpB, fabgeschlossenpB, farbeit_erledigtpB}) {
        b->setText(tr("aZ"));
        b->setToolTip(tr("Aktuelle Zeit übernehmen"));
    }
    for (QPushButton* b : {fan1C, fan2C, fan3C, fan4C, fan5C, fan6C, fan7C, fan8C, fan9C, fgefahrenabwehrC,
                           fabgeschlossenC, farbeit_erledigtC}) {
        b->setText(tr("C"));
        b->setToolTip(tr("Zeit löschen"));
    }
    Lgefahrenabwehr->setText(tr("Zeitpunkt der Gefahrenabwehr"));
    Labgeschlossen->setText(tr("Störungsbehebung abgeschlossen um"));
    Larbeit_erledigt->setText(tr("Arbeiten erledigt um"));
}
