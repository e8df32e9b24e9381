/*
 * Builds a small entry page in code: one grid with a date field and two pop-up selections, each
 * behind a bold label. Two local helpers create the labels and the selections, setupUi places them
 * in the grid, and retranslateUi then supplies the texts. The page is the parent of the widgets
 * and deletes them, so the form's pointers are valid only as long as the page lives. setupUi must
 * run once per page, before retranslateUi is called from elsewhere.
 */
#include "zevav/entry/stoerungseintritt_c_form.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Changes a copy of the label's font, so the bold face takes effect only through the setFont call.
// The text stays empty until retranslateUi sets it.
QLabel* fette_beschriftung(QWidget* seite, const char* name)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

CPopupAuswahl* auswahl(QWidget* seite, const char* name)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    feld->setMinimumSize(400, 0);
    feld->setMaximumSize(32767, 32767);
    // Strong focus accepts both Tab and mouse click; without Tab focus the field would drop out of
    // the tab order set in setupUi.
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

}  // namespace

void CStoerungseintrittCForm::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintrittC"));
    seite->resize(664, 158);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    fstoereintrittLabel2 = fette_beschriftung(seite, "fstoereintrittLabel2");
    gridLayout->addWidget(fstoereintrittLabel2, 0, 0);

    ftimeEdit2 = new CDatumLineEdit2(seite, CQString());
    ftimeEdit2->setObjectName(QStringLiteral("ftimeEdit2"));
    ftimeEdit2->setMinimumSize(140, 0);
    ftimeEdit2->setMaximumSize(140, 32767);
    gridLayout->addWidget(ftimeEdit2, 0, 1);

    fEreignisklassLabel = fette_beschriftung(seite, "fEreignisklassLabel");
    gridLayout->addWidget(fEreignisklassLabel, 1, 0);
    fEreignisAuswahl = auswahl(seite, "fEreignisAuswahl");
    // Spans columns 1 and 2, so the selection can be at least 400 wide while the date field above
    // stays at its fixed 140.
    gridLayout->addWidget(fEreignisAuswahl, 1, 1, 1, 2);

    fEinsatzLabel = fette_beschriftung(seite, "fEinsatzLabel");
    fEinsatzLabel->setMinimumWidth(212);
    gridLayout->addWidget(fEinsatzLabel, 2, 0);
    fEinsatzAuswahl = auswahl(seite, "fEinsatzAuswahl");
    gridLayout->addWidget(fEinsatzAuswahl, 2, 1, 1, 2);

    // Takes spare width to the right of both selection rows; the next spacer takes spare height
    // below them.
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 1, 3, 2, 1);
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 3, 1);

    QWidget::setTabOrder(ftimeEdit2, fEreignisAuswahl);
    QWidget::setTabOrder(fEreignisAuswahl, fEinsatzAuswahl);

    // Comes after the last label is created, because retranslateUi uses the labels without a null
    // check.
    retranslateUi(seite);
    QMetaObject::connectSlotsByName(seite);
}

void CStoerungseintrittCForm::retranslateUi(QWidget* seite)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintrittC", text); };
    seite->setWindowTitle(tr("CStoerungseintrittC"));
    fstoereintrittLabel2->setText(tr("Beginn"));
    fEreignisklassLabel->setText(tr("Ereignisart"));
    fEinsatzLabel->setText(tr("Einsatz vor Ort erforderlich ?"));
}
