// The designer part of the water forwarding page.
#include "wasser/forms/wasserweiterleitung_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <vector>

namespace {

// The page is the parent and deletes the field. With the default minimum, a size hint of 120 gives
// 140, while a hint of 170 stays 170; row 1 passes 130 instead.
CDatumLineEdit2* zeitfeld(QWidget* seite, const QString& name, int mindestbreite = 140)
{
    auto* f = new CDatumLineEdit2(seite);
    f->setObjectName(name);
    // At least as wide as given; the value decides beyond that.
    f->setMinimumWidth(std::max(mindestbreite, f->sizeHint().width()));
    return f;
}

QLabel* umlabel(QWidget* seite, const QString& name)
{
    // The buffer behind qPrintable lives only until the end of this statement, so the pointer must
    // not be kept beyond it.
    QLabel* l = erzeuge_sektor_label(seite, qPrintable(name), true);
    l->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return l;
}

}  // namespace

// Builds the page from the inside out: the row grid, the line and the closing times go into
// gridLayout_3, and that goes into gridLayout_4. Needs a non-null page without a layout and is
// meant to run once per page. Nothing is deleted here, because the page is the parent of the
// widgets.
void ui_WasserWeiterleitung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_WasserWeiterleitung"));
    seite->resize(999, 417);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    // Constructed with the page as parent, this grid becomes the page's own layout; the other
    // three grids only take part once addLayout nests them.
    gridLayout_4 = new QGridLayout(seite);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(6);
    gridLayout_4->setContentsMargins(11, 11, 11, 11);
    gridLayout_3 = innengrid("gridLayout_3");
    gridLayout = innengrid("gridLayout");

    // Grid order of the rows and the names of their sub-grids.
    const int reihenfolge[] = {1, 2, 3, 4, 8, 9, 7, 5, 6};
    // Indexed by row number minus one, not by grid position: entry 7, "gridLayout5", belongs to
    // row 8. A null entry marks a row without a list.
    const char* untergrids[] = {"gridLayout1", "gridLayout2", "gridLayout3", "gridLayout4", nullptr,
                                nullptr,       "_2",          "gridLayout5", "gridLayout6"};
    // The position in the grid and the array index differ from the fifth pass on: reihe 4 gives n
    // = 8 and i = 7, so "textLabel8" stands in grid row 4 but is kept in textLabel[7]. Code that
    // uses the arrays must count by row number, not by what is seen on screen.
    for (int reihe = 0; reihe < 9; ++reihe) {
        const int n = reihenfolge[reihe];
        const int i = n - 1;
        const QString nr = QString::number(n);
        textLabel[i] = erzeuge_sektor_label(seite, qPrintable(QStringLiteral("textLabel") + nr), false);
        gridLayout->addWidget(textLabel[i], reihe, 0);
        // Captures i, n and nr by reference, so it must be called within the same pass of the
        // loop.
        auto neues_an = [&] {
            fan[i] = new CLineEdit(seite);
            fan[i]->setObjectName(QStringLiteral("fan") + nr);
            // Rows 1, 7, 8 and 9 may grow in height; the others ask for their minimum, and rows 3
            // and 4 are also capped at 45 pixels.
            const bool expandierend = n == 1 || n == 7 || n == 8 || n == 9;
            fan[i]->setSizePolicy(QSizePolicy::Expanding, expandierend ? QSizePolicy::Expanding : QSizePolicy::Minimum);
            if (n == 3 || n == 4)
                fan[i]->setMaximumHeight(45);
            if (n == 5)
                fan[i]->setMinimumWidth(140);
        };
        // Rows with a list put both inputs into a sub-grid, so that they share column 1 of the row
        // grid. Rows 5 and 6 put the line edit there directly and leave ean[i] untouched.
        if (untergrids[i]) {
            zeilengrid[i] = innengrid(untergrids[i]);
            auto neue_liste = [&] {
                ean[i] = new CComboBox(seite);
                ean[i]->setObjectName(QStringLiteral("ean") + nr);
                ean[i]->setEditable(true);
                ean[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            };
            // Only the order of creation differs here, not the place in the grid. Qt takes the
            // default focus order from it, and the lists are not part of the explicit tab chain
            // below.
            if (n == 3 || n == 4) {
                neues_an();
                neue_liste();
            } else {
                neue_liste();
                neues_an();
            }
            zeilengrid[i]->addWidget(fan[i], 0, 0);
            zeilengrid[i]->addWidget(ean[i], 0, 1);
            gridLayout->addLayout(zeilengrid[i], reihe, 1);
        } else {
            neues_an();
            gridLayout->addWidget(fan[i], reihe, 1);
        }
        Lum[i] = umlabel(seite, QStringLiteral("Lum") + nr);
        gridLayout->addWidget(Lum[i], reihe, 2);
        fum[i] = zeitfeld(seite, QStringLiteral("fum") + nr, n == 1 ? 130 : 140);
        gridLayout->addWidget(fum[i], reihe, 3);
        // The object name carries the row number, the member does not: fanpB[0] is named "fan1pB",
        // although the member fan1pB holds the buttons of the return times.
        fanpB[i] = zeilenknopf(seite, QStringLiteral("fan%1pB").arg(nr), 20);
        gridLayout->addWidget(fanpB[i], reihe, 4);
        fanC[i] = zeilenknopf(seite, QStringLiteral("fan%1C").arg(nr), 20);
        gridLayout->addWidget(fanC[i], reihe, 5);
        // Leaves the return-time pointers null and columns 6 to 9 empty. The four widgets below
        // must be created together, since retranslateUi tests only Lum1 before it uses the others.
        if (n == 1 || n == 5 || n == 6)
            continue;
        // Appends the digit 1 to the row number: row 8 gets "Lum81", "fum81", "fan81pB" and
        // "fan81C".
        const QString r = nr + QStringLiteral("1");
        Lum1[i] = umlabel(seite, QStringLiteral("Lum") + r);
        gridLayout->addWidget(Lum1[i], reihe, 6);
        fum1[i] = zeitfeld(seite, QStringLiteral("fum") + r);
        gridLayout->addWidget(fum1[i], reihe, 7);
        fan1pB[i] = zeilenknopf(seite, QStringLiteral("fan%1pB").arg(r), 20);
        gridLayout->addWidget(fan1pB[i], reihe, 8);
        fan1C[i] = zeilenknopf(seite, QStringLiteral("fan%1C").arg(r), 20);
        gridLayout->addWidget(fan1C[i], reihe, 9);
    }
    gridLayout_3->addLayout(gridLayout, 0, 0, 1, 2);
    line27 = erzeuge_sektor_linie(seite, "line27");
    gridLayout_3->addWidget(line27, 1, 0, 1, 2);

    gridLayout_2 = innengrid("gridLayout_2");
    Lgefahrenabwehr = erzeuge_sektor_label(seite, "Lgefahrenabwehr", true);
    gridLayout_2->addWidget(Lgefahrenabwehr, 0, 0);
    ean10 = new CComboBox(seite);
    ean10->setObjectName(QStringLiteral("ean10"));
    ean10->setEditable(true);
    ean10->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(ean10, 0, 1);
    fgefahrenabwehr = zeitfeld(seite, QStringLiteral("fgefahrenabwehr"));
    // Spans two columns because the list already takes column 1. Its buttons therefore sit in
    // columns 4 and 5, while the two rows below, without a list, have theirs in 2 and 3.
    gridLayout_2->addWidget(fgefahrenabwehr, 0, 2, 1, 2);
    fgefahrenabwehrpB = zeilenknopf(seite, QStringLiteral("fgefahrenabwehrpB"), 30);
    gridLayout_2->addWidget(fgefahrenabwehrpB, 0, 4);
    fgefahrenabwehrC = zeilenknopf(seite, QStringLiteral("fgefahrenabwehrC"), 30);
    gridLayout_2->addWidget(fgefahrenabwehrC, 0, 5);
    Labgeschlossen = erzeuge_sektor_label(seite, "Labgeschlossen", true);
    gridLayout_2->addWidget(Labgeschlossen, 1, 0);
    fabgeschlossen = zeitfeld(seite, QStringLiteral("fabgeschlossen"));
    gridLayout_2->addWidget(fabgeschlossen, 1, 1);
    fabgeschlossenpB = zeilenknopf(seite, QStringLiteral("fabgeschlossenpB"), 30);
    gridLayout_2->addWidget(fabgeschlossenpB, 1, 2);
    fabgeschlossenC = zeilenknopf(seite, QStringLiteral("fabgeschlossenC"), 30);
    gridLayout_2->addWidget(fabgeschlossenC, 1, 3);
    Larbeit_erledigt = erzeuge_sektor_label(seite, "Larbeit_erledigt", true);
    gridLayout_2->addWidget(Larbeit_erledigt, 2, 0);
    farbeit_erledigt = zeitfeld(seite, QStringLiteral("farbeit_erledigt"));
    gridLayout_2->addWidget(farbeit_erledigt, 2, 1);
    farbeit_erledigtpB = zeilenknopf(seite, QStringLiteral("farbeit_erledigtpB"), 30);
    gridLayout_2->addWidget(farbeit_erledigtpB, 2, 2);
    farbeit_erledigtC = zeilenknopf(seite, QStringLiteral("farbeit_erledigtC"), 30);
    gridLayout_2->addWidget(farbeit_erledigtC, 2, 3);
    // Covers grid rows 2 to 4 of the first column, leaving the second column to the three spacers,
    // which take up the spare width beside the closing times.
    gridLayout_3->addLayout(gridLayout_2, 2, 0, 3, 1);
    spacer1 = new QSpacerItem(68, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacer1, 2, 1);
    spacer2 = new QSpacerItem(108, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacer2, 3, 1);
    spacer3 = new QSpacerItem(88, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacer3, 4, 1);
    gridLayout_4->addLayout(gridLayout_3, 0, 0);
    spacer4 = new QSpacerItem(79, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_4->addItem(spacer4, 0, 1);
    // Expands downwards and takes spare height below the form, as the spacer before it takes spare
    // width on the right.
    spacer5 = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(spacer5, 1, 0);

    // Follows the array index, not the displayed order, so row 7 comes before row 8. Every entry
    // must already exist and appear only once, or the chain would break.
    QWidget* kette[] = {fan[0], fanpB[0], fan[1], fanpB[1], fan[2], fanpB[2], fan[3], fanpB[3],
                        fan[4], fanpB[4], fan[5], fanpB[5], fanpB[6], fanpB[7], fanpB[8], fum[0],
                        fum[1], fum[2],   fum[3], fum[4],   fum[5], fum[6],   fum[7], fum[8]};
    // Links 24 widgets through 23 pairs. The pairs must run from front to back, because each call
    // places the second widget directly behind the first.
    for (size_t i = 0; i + 1 < std::size(kette); ++i)
        QWidget::setTabOrder(kette[i], kette[i + 1]);

    // Comes last because it writes to widgets created above.
    retranslateUi(seite);
}

void ui_WasserWeiterleitung::retranslateUi(QWidget* seite)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_WasserWeiterleitung", text); };
    seite->setWindowTitle(tr("CWasserWeiterleitung"));
    uebersetze("ui_WasserWeiterleitung", "Zeit löschen");
    // The return times of rows 2, 3, 4, 7, 8 and 9.
    for (size_t i = 0; i < 9; ++i) {
        // Null for rows 1, 5 and 6, which have no return time.
        if (!Lum1[i])
            continue;
        Lum1[i]->setText(tr("zurück um"));
        fan1pB[i]->setText(tr("aZ"));
        fan1pB[i]->setToolTip(tr("Aktuelle Zeit übernehmen"));
        fan1C[i]->setText(tr("C"));
        fan1C[i]->setToolTip(tr("Zeit löschen"));
    }
    // Each call empties the name of row 1, not just the first one from setupUi.
    fan[0]->setText(QString());
}
