/*
 * Builds the widgets, layouts and texts of the new-site dialog. setupUi() creates everything below
 * the given dialog, which owns and deletes it; the form object only keeps the pointers. An inner
 * grid holds the input rows, and an outer grid places it above the message line and the buttons.
 * setupUi() ends by calling retranslateUi(), which uses the widgets and so cannot run before they
 * are made.
 */
#include "zevav/app/neuerstandort_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>

namespace {

QLabel* neues_label(QWidget* eltern, const char* name, bool fett = true)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    // 75 and 50 are QFont's bold and normal weights; captions are bold, while labels that show a
    // value or a message pass false.
    schrift.setWeight(fett ? 75 : 50);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

CComboBox* neue_auswahl(QWidget* eltern, const char* name)
{
    auto* combo = new CComboBox(true, eltern, CQString(name));
    combo->setEditable(true);
    // This stops only text typed by the user from being added twice; items inserted by code can
    // still repeat.
    combo->setDuplicatesEnabled(false);
    return combo;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    // Fixed at its size hint, at least 80 x 25.
    knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    knopf->setMinimumSize(80, 25);
    // An auto-default button takes over the Enter key while it has the focus.
    knopf->setAutoDefault(true);
    return knopf;
}

}  // namespace

void Ui_NeuerStandort::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_NeuerStandort"));
    dialog->resize(534, 228);
    dialog->setSizeGripEnabled(true);
    // Passing the dialog makes this grid its top-level layout. The inner grid below is made
    // without a parent and gets one only through addLayout().
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    lAnwender = neues_label(dialog, "lAnwender");
    lAnwender->setMinimumWidth(50);
    eAnwender = neue_auswahl(dialog, "eAnwender");
    lNNevu = neues_label(dialog, "lNNevu");
    lNNevu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lNNevu->setMinimumSize(130, 20);
    cNNevu = neues_label(dialog, "cNNevu", false);
    cNNevu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cNNevu->setMinimumSize(160, 20);
    bNNAuswahlNB = new QToolButton(dialog);
    bNNAuswahlNB->setObjectName(QStringLiteral("bNNAuswahlNB"));
    lRegion = neues_label(dialog, "lRegion");
    lRegion->setMinimumWidth(50);
    eRegion = neue_auswahl(dialog, "eRegion");
    LKey = neues_label(dialog, "LKey");
    LKey->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    LKey->setMinimumSize(130, 20);
    iKey = new CLineEdit(dialog, CQString("iKey"));
    iKey->setObjectName(QStringLiteral("iKey"));
    iKey->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The cap wins over the expanding policy, so the key field stays narrow and the name field
    // beside it, capped at 300, gets more of the row.
    iKey->setMaximumWidth(50);
    LName = neues_label(dialog, "LName");
    iName = new CLineEdit(dialog, CQString("iName"));
    iName->setObjectName(QStringLiteral("iName"));
    iName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    iName->setMaximumWidth(300);
    lStandort = neues_label(dialog, "lStandort");
    lStandort->setMinimumWidth(50);
    eStandort = neue_auswahl(dialog, "eStandort");

    gridLayout->addWidget(lAnwender, 0, 0);
    // The inner grid has columns 0 to 4. The editor's field spans 1 to 4, while the operator's
    // value spans 1 to 3 and leaves column 4 for its selection button.
    gridLayout->addWidget(eAnwender, 0, 1, 1, 4);
    gridLayout->addWidget(lNNevu, 1, 0);
    gridLayout->addWidget(cNNevu, 1, 1, 1, 3);
    gridLayout->addWidget(bNNAuswahlNB, 1, 4);
    gridLayout->addWidget(lRegion, 2, 0);
    gridLayout->addWidget(eRegion, 2, 1, 1, 3);
    // This row holds two pairs: the key's caption and field in columns 0 and 1, the name's caption
    // in 2 and its field across 3 and 4.
    gridLayout->addWidget(LKey, 3, 0);
    gridLayout->addWidget(iKey, 3, 1);
    gridLayout->addWidget(LName, 3, 2);
    gridLayout->addWidget(iName, 3, 3, 1, 2);
    gridLayout->addWidget(lStandort, 4, 0);
    gridLayout->addWidget(eStandort, 4, 1, 1, 3);
    // Spans all four outer columns, so the fields use the full width although the buttons sit in
    // columns 2 and 3 only.
    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 4);

    LMeldung = neues_label(dialog, "LMeldung", false);
    // A QLabel draws its text in the WindowText colour by default, so the message appears red
    // while enabled and grey when disabled.
    QPalette farben = LMeldung->palette();
    for (QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive}) {
        farben.setColor(gruppe, QPalette::WindowText, QColor(255, 0, 0));
        farben.setColor(gruppe, QPalette::Text, QColor(0, 0, 0));
    }
    farben.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    farben.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    LMeldung->setPalette(farben);
    gridLayout_2->addWidget(LMeldung, 1, 0);
    // Takes up spare height in row 2, which keeps the buttons at the bottom edge when the dialog
    // grows. The next spacer does the same for width in columns 0 and 1 and keeps them to the
    // right.
    gridLayout_2->addItem(new QSpacerItem(47, 31, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    gridLayout_2->addItem(new QSpacerItem(360, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);
    bNNOk = neuer_knopf(dialog, "bNNOk");
    // Enter triggers OK unless another auto-default button, such as bNNCancel, has the focus.
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(dialog, "bNNCancel");
    gridLayout_2->addWidget(bNNOk, 3, 2);
    gridLayout_2->addWidget(bNNCancel, 3, 3);

    retranslateUi(dialog);
    // setTabOrder() puts its second widget right behind the first, so Tab leads from eAnwender
    // straight to OK and then to the cancel button. The widgets must already belong to the same
    // window.
    QWidget::setTabOrder(eAnwender, bNNOk);
    QWidget::setTabOrder(bNNOk, bNNCancel);
}

// Besides captions this also sets cNNevu, iKey, iName and LMeldung to fixed texts. A dialog must
// therefore fill in its own values after setupUi(), and again after any further call of this
// method.
void Ui_NeuerStandort::retranslateUi(QDialog* dialog)
{
    // The context name must match the one in the translation files; without a matching entry
    // translate() returns the German source text.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_NeuerStandort", text); };
    dialog->setWindowTitle(tr("Neuer Standort"));
    lAnwender->setText(tr("Bearbeiter"));
    eAnwender->setToolTip(tr("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    lNNevu->setText(tr("Netzbetreiber:"));
    cNNevu->setText(tr("ausgewählter NB"));
    bNNAuswahlNB->setText(tr("Auswahl NB"));
    lRegion->setText(tr("Region"));
    LKey->setText(tr("Schlüssel:"));
    iKey->setText(tr("Schluessel Region"));
    LName->setText(tr("Name:"));
    iName->setText(tr("ausgewählter NB"));
    lStandort->setText(tr("Standort"));
    LMeldung->setText(tr("LMeldung"));
    bNNOk->setText(tr("&Ok"));
    // setText() replaces a button's shortcut with the one from its "&" letter, so the explicit
    // shortcut has to be set after the text.
    bNNOk->setShortcut(QKeySequence(tr("Alt+O")));
    bNNCancel->setText(tr("&Abbrechen"));
    bNNCancel->setShortcut(QKeySequence(tr("Alt+A")));
}
