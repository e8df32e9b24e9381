/*
 * Fills a dialog with the filter form and leaves each widget the dialog needs later in a public
 * member. The outer grid has four rows: the group with the filter kinds, the label, the table and
 * the button row. Widgets are children of the dialog or of the group box, so Qt deletes them with
 * the dialog and the members are plain, non-owning pointers. No signal is connected and no filter
 * kind is checked here; that is left to the caller, which can use the members only after the call.
 */
#include "zevav/db/netzfilter_formular.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTableView>

#include <algorithm>

// Call it once per dialog, before touching a member: they are null until then, and a dialog takes
// only one top-level layout. The dialog must not be null.
void CNetzfilterFormular::baue_netzfilter_formular(QDialog* dialog, const char* kontext)
{
    // Texts are translated once, at this call; a later language change doesn't reach them. A text
    // without an entry in the context comes back unchanged, so the German literal is shown.
    const auto t = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    dialog->setSizeGripEnabled(true);
    dialog->setWindowTitle(t("Netzauswahlfilter"));
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    groupBox = new QGroupBox(t("Netz"), dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // The three radio buttons exclude each other because they share groupBox as parent; with
    // another parent, one would drop out of that exclusion.
    radioFilter1 = new QRadioButton(t("kein Filter"), groupBox);
    radioFilter1->setObjectName(QStringLiteral("radioFilter1"));
    gridLayout->addWidget(radioFilter1, 0, 0);
    gridLayout->addItem(new QSpacerItem(410, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    fNetzauswahlButton = new QPushButton(t("Netzauswahl"), groupBox);
    fNetzauswahlButton->setObjectName(QStringLiteral("fNetzauswahlButton"));
    fNetzauswahlButton->setToolTip(t("Aufschalten der Liste mit den Netzen bzw. Jahren"));
    // The width may grow up to the maximum set next, the height stays fixed. A size hint of 120
    // gives a limit of 150, one of 190 gives 190.
    fNetzauswahlButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // At most 150 pixels, unless its text needs more under this font.
    fNetzauswahlButton->setMaximumWidth(std::max(150, fNetzauswahlButton->sizeHint().width()));
    fNetzauswahlButton->setFocusPolicy(Qt::StrongFocus);
    gridLayout->addWidget(fNetzauswahlButton, 0, 2);
    radioFilter2 = new QRadioButton(t("Netzfilter"), groupBox);
    radioFilter2->setObjectName(QStringLiteral("radioFilter2"));
    gridLayout->addWidget(radioFilter2, 1, 0);
    radioFilter3 = new QRadioButton(t("Jahresfilter"), groupBox);
    radioFilter3->setObjectName(QStringLiteral("radioFilter3"));
    gridLayout->addWidget(radioFilter3, 2, 0, 1, 2);
    gridLayout_2->addWidget(groupBox, 0, 0);

    textLabelTabelle = new QLabel(t("Ausgewählte Netze :"), dialog);
    textLabelTabelle->setObjectName(QStringLiteral("textLabelTabelle"));
    textLabelTabelle->setWordWrap(false);
    gridLayout_2->addWidget(textLabelTabelle, 1, 0);

    netzView = new QTableView(dialog);
    netzView->setObjectName(QStringLiteral("netzView"));
    gridLayout_2->addWidget(netzView, 2, 0);

    // Created without a parent; addLayout at the end hands it to the outer grid.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    buttonHelp = new QPushButton(t("&Hilfe"), dialog);
    buttonHelp->setObjectName(QStringLiteral("buttonHelp"));
    buttonHelp->setAutoDefault(true);
    // Has to follow the button's text, since setting a text replaces the shortcut by the one of
    // its "&" letter.
    buttonHelp->setShortcut(QKeySequence(t("Alt+H")));
    hboxLayout->addWidget(buttonHelp);
    ButtonClear = new QPushButton(t("Entfernen markierter Netze"), dialog);
    ButtonClear->setObjectName(QStringLiteral("ButtonClear"));
    ButtonClear->setToolTip(t("Entfernt die markierten Netze aus der Liste der der filternenden Netze"));
    hboxLayout->addWidget(ButtonClear);
    hboxLayout->addItem(new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ButtonAbbruch = new QPushButton(t("Abbruch"), dialog);
    ButtonAbbruch->setObjectName(QStringLiteral("ButtonAbbruch"));
    ButtonAbbruch->setToolTip(t("Abbruch, die Änderungen werden verworfen"));
    hboxLayout->addWidget(ButtonAbbruch);
    buttonSave = new QPushButton(t("Sichern"), dialog);
    buttonSave->setObjectName(QStringLiteral("buttonSave"));
    buttonSave->setToolTip(t("Änderungen werden übernommen"));
    buttonSave->setAutoDefault(true);
    buttonSave->setDefault(false);
    hboxLayout->addWidget(buttonSave);
    buttonFilter = new QPushButton(t("&Filtern"), dialog);
    buttonFilter->setObjectName(QStringLiteral("buttonFilter"));
    buttonFilter->setToolTip(t("Änderungen übernehmen, dann Netze neu einlesen"));
    buttonFilter->setAutoDefault(true);
    // Enter triggers this button unless another auto-default button has the focus.
    buttonFilter->setDefault(true);
    buttonFilter->setShortcut(QKeySequence(t("Alt+F")));
    hboxLayout->addWidget(buttonFilter);
    gridLayout_2->addLayout(hboxLayout, 3, 0);

    // Chained only after all five buttons exist; each call places the second widget directly
    // behind the first.
    QWidget::setTabOrder(buttonHelp, ButtonClear);
    QWidget::setTabOrder(ButtonClear, ButtonAbbruch);
    QWidget::setTabOrder(ButtonAbbruch, buttonSave);
    QWidget::setTabOrder(buttonSave, buttonFilter);
}
