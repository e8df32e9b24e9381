/*
 * Builds the widgets of the duration dialog and lays them out; no duration is calculated here.
 * setupUi creates the widgets with the dialog as Qt parent, so the dialog deletes them and the
 * form's plain pointers are valid as long as they live. An outer grid stacks the date fields, the
 * duration row and the buttons. retranslateUi writes the captions into existing widgets, so it may
 * run once setupUi has created them.
 */
#include "zevav/entry/dauer_berechnen_form.h"

#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// findChild and connectSlotsByName search by object name, so callers pass the name of the form
// member that receives the widget.
QLabel* neues_label(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    return label;
}

// A label of the duration row: fixed size.
QLabel* dauer_label(QWidget* eltern, const char* name)
{
    QLabel* label = neues_label(eltern, name);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

CDatumLineEdit2* neues_datum(QWidget* eltern, const char* name)
{
    auto* feld = new CDatumLineEdit2(eltern, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// The cap of 150 pixels keeps a button from growing with its grid column when the dialog is
// widened.
QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setMaximumWidth(150);
    return knopf;
}

}  // namespace

void dauer_berechnen::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("dauer_berechnen"));
    dialog->resize(262, 145);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    // Created without a parent because addLayout below hands it to the outer grid; the dialog
    // already has its layout and can take no second one. The same goes for hboxLayout.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    BeginnLabel = neues_label(dialog, "BeginnLabel");
    BeginnLabel->setFixedWidth(60);
    gridLayout1->addWidget(BeginnLabel, 0, 0);
    fbeginn = neues_datum(dialog, "fbeginn");
    gridLayout1->addWidget(fbeginn, 0, 1);
    EndeLabel = neues_label(dialog, "EndeLabel");
    gridLayout1->addWidget(EndeLabel, 1, 0);
    fende = neues_datum(dialog, "fende");
    gridLayout1->addWidget(fende, 1, 1);
    line7 = new QFrame(dialog);
    line7->setObjectName(QStringLiteral("line7"));
    line7->setFrameShape(QFrame::HLine);
    line7->setFrameShadow(QFrame::Sunken);
    gridLayout1->addWidget(line7, 2, 0, 1, 2);
    gridLayout->addLayout(gridLayout1, 0, 0, 1, 2);
    // Column 2 holds nothing but this spacer, which can take up spare width to the right of the
    // fields; the spacer in row 3 does the same for height.
    gridLayout->addItem(new QSpacerItem(31, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    DauerLabel = dauer_label(dialog, "DauerLabel");
    hboxLayout->addWidget(DauerLabel);
    fdauerLabel = dauer_label(dialog, "fdauerLabel");
    // A short value such as 0:05 cannot shrink the label below 53 pixels, and right alignment
    // keeps its last digit next to the unit.
    fdauerLabel->setMinimumSize(53, 20);
    fdauerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hboxLayout->addWidget(fdauerLabel);
    hmmLabel = dauer_label(dialog, "hmmLabel");
    hmmLabel->setMinimumWidth(50);
    hboxLayout->addWidget(hmmLabel);
    fdauerLabel1 = dauer_label(dialog, "fdauerLabel1");
    fdauerLabel1->setMinimumSize(50, 20);
    fdauerLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hboxLayout->addWidget(fdauerLabel1);
    hmmLabel_2 = dauer_label(dialog, "hmmLabel_2");
    hmmLabel_2->setFixedWidth(25);
    hboxLayout->addWidget(hmmLabel_2);
    gridLayout->addLayout(hboxLayout, 1, 0, 1, 2);

    AbbrechenButton = neuer_knopf(dialog, "AbbrechenButton");
    gridLayout->addWidget(AbbrechenButton, 2, 0);
    UebernehmenButton = neuer_knopf(dialog, "UebernehmenButton");
    gridLayout->addWidget(UebernehmenButton, 2, 1);
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    QWidget::setTabOrder(fbeginn, fende);
    QWidget::setTabOrder(fende, AbbrechenButton);
    QWidget::setTabOrder(AbbrechenButton, UebernehmenButton);
    retranslateUi(dialog);
    // Connects slots of the dialog named after the pattern on_objectname_signal. It finds children
    // by object name, so it has to run after they are created and named.
    QMetaObject::connectSlotsByName(dialog);
}

void dauer_berechnen::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("dauer_berechnen", text); };
    dialog->setWindowTitle(tr("Dauer Berechnen"));
    BeginnLabel->setText(tr("Beginn"));
    EndeLabel->setText(tr("Ende"));
    DauerLabel->setText(tr("Dauer"));
    // Placeholder until a duration is set, like 100.00 below. A later call of retranslateUi puts
    // both back over a calculated duration.
    fdauerLabel->setText(tr("100:30"));
    hmmLabel->setText(tr("h:mm"));
    fdauerLabel1->setText(tr("100.00"));
    hmmLabel_2->setText(tr("h"));
    AbbrechenButton->setText(tr("Abbrechen"));
    UebernehmenButton->setText(tr("Übernehmen"));
}
