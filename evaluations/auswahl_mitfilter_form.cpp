/*
 * Builds the widgets of a selection dialog with filter and sets their texts. setupUi creates them
 * below the dialog, so Qt deletes them together with it, and leaves their pointers in the public
 * members; retranslateUi uses those pointers untested and therefore needs setupUi first. One grid
 * of six columns carries the form: filter box and table span all six, and the last row gives one
 * column to each button and spacer. No signals are connected here, so the reaction to clicks is up
 * to the code that uses the form.
 */
#include "evaluations/auswahl_mitfilter_form.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

namespace {

// Equal limits fix the width: 150 and 150 for AbbruchButton and OKButton. Limits of 100 and 150
// let the width follow the translated text within that range.
QPushButton* neuer_knopf(QWidget* eltern, const char* name, int min_breite, int max_breite)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    knopf->setMinimumWidth(min_breite);
    knopf->setMaximumWidth(max_breite);
    return knopf;
}

}  // namespace

void ui_auswahl_mitfilter::setupUi(QDialog* dialog)
{
    // A name the caller has set beforehand is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_auswahl_mitfilter"));
    dialog->resize(660, 508);
    // Passing the dialog installs the grid as its layout. Qt does not replace a layout that is
    // already there, so setupUi is to run once per dialog.
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    filtergB = new QGroupBox(dialog);
    filtergB->setObjectName(QStringLiteral("filtergB"));
    // The fixed vertical policy keeps the filter box at its own height, so extra height of the
    // dialog goes to the table.
    filtergB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout_2 = new QGridLayout(filtergB);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    filterE = new QLineEdit(filtergB);
    filterE->setObjectName(QStringLiteral("filterE"));
    gridLayout_2->addWidget(filterE, 0, 0, 1, 2);
    gridLayout->addWidget(filtergB, 0, 0, 1, 6);

    tabelle = new QTableView(dialog);
    tabelle->setObjectName(QStringLiteral("tabelle"));
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setAlternatingRowColors(false);
    tabelle->horizontalHeader()->setStretchLastSection(false);
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Users can drag column widths but not row heights.
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridLayout->addWidget(tabelle, 1, 0, 1, 6);

    AbbruchButton = neuer_knopf(dialog, "AbbruchButton", 150, 150);
    gridLayout->addWidget(AbbruchButton, 2, 0);
    // This spacer and spacerItem1 share the spare width, which keeps Entfernen and Mitnehmen in
    // the middle and the outer buttons at the edges.
    spacerItem = new QSpacerItem(77, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem, 2, 1);
    EntfernenButton = neuer_knopf(dialog, "EntfernenButton", 100, 150);
    gridLayout->addWidget(EntfernenButton, 2, 2);
    MitnehmenButton = neuer_knopf(dialog, "MitnehmenButton", 100, 150);
    gridLayout->addWidget(MitnehmenButton, 2, 3);
    spacerItem1 = new QSpacerItem(77, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem1, 2, 4);
    OKButton = neuer_knopf(dialog, "OKButton", 150, 150);
    gridLayout->addWidget(OKButton, 2, 5);

    // Comes last because it writes to the widgets created above.
    retranslateUi(dialog);
}

void ui_auswahl_mitfilter::retranslateUi(QDialog* dialog)
{
    // The context has to match the one in the translation files; without a match Qt shows the
    // German source text.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_auswahl_mitfilter", text); };
    dialog->setWindowTitle(tr("Auswahl"));
    filtergB->setTitle(tr("Filter"));
    filterE->setToolTip(
        tr("Platzhalterzeichen ist nicht notwendig, Klein-Großbuchstaben wird NICHT unterschieden"));
    tabelle->setToolTip(tr("Auswahl durch Anklicken übernehmen"));
    AbbruchButton->setText(tr("Abbruch"));
    AbbruchButton->setToolTip(tr("Auswahl wird verworfen, Schließen des Fensters"));
    EntfernenButton->setText(tr("Entfernen"));
    EntfernenButton->setToolTip(tr("Entfernen des Eintrages aus der roten Liste"));
    MitnehmenButton->setText(tr("Mitnehmen"));
    MitnehmenButton->setToolTip(tr("Übernehmen mehrerer Einträge für die Auswahl"));
    OKButton->setText(tr("OK"));
    OKButton->setToolTip(tr("Übernehmen der Auswahl und Schließen des Fensters"));
}
