/*
 * Builds the widgets of the new-report dialog and arranges them in one grid, with the buttons in a
 * nested grid below. setupUi creates the fields, places them, sets the captions through
 * retranslateUi and only then fixes minimum label sizes, because these depend on the text. No
 * signals are connected here and no list is filled; whoever owns the dialog does that through the
 * public pointers.
 */
#include "zevav/entry/neuemeldung_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Captions are bold unless fett is false. The text stays empty until retranslateUi runs.
QLabel* neues_label(QWidget* eltern, const char* name, bool fett = true)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    return label;
}

CComboBox* neue_auswahl(QWidget* eltern, const char* name)
{
    return new CComboBox(eltern, CQString(name));
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setMinimumSize(80, 25);
    // With autoDefault set, a button that has the focus also reacts to the Enter key.
    knopf->setAutoDefault(true);
    return knopf;
}

// The given minimum, or the text's own when the platform font needs more.
void mindestens(QLabel* label, int breite, int hoehe = 0)
{
    // The hint is computed from the current text and font, so the label must already have its
    // caption. For example, a minimum of 50 with a text that needs 72 gives 72, and with a text
    // that needs 40 it gives 50.
    const QSize text = label->minimumSizeHint();
    label->setMinimumSize(qMax(breite, text.width()), qMax(hoehe, text.height()));
}

}  // namespace

void Ui_NeueMeldung::setupUi(QDialog* dialog)
{
    // A name given by the caller is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_NeueMeldung"));
    dialog->resize(539, 216);
    dialog->setSizeGripEnabled(true);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    lAnwender = neues_label(dialog, "lAnwender");
    eAnwender = neue_auswahl(dialog, "eAnwender");
    eAnwender->setEditable(true);
    // Stops only duplicates typed in by the user; entries added by code are not checked.
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = neues_label(dialog, "fberichtsjahrLabel");
    fjahrCombo = neue_auswahl(dialog, "fjahrCombo");
    fjahrCombo->setMaximumWidth(100);
    // Not set bold here because its caption carries its own <b> tag.
    fnetzbetreiberLabel = neues_label(dialog, "fnetzbetreiberLabel", false);
    fnbCombo = neue_auswahl(dialog, "fnbCombo");
    lNNevu = neues_label(dialog, "lNNevu");
    fnetzCombo = neue_auswahl(dialog, "fnetzCombo");
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fnetzCombo->setEditable(false);
    fnetzCombo->setDuplicatesEnabled(false);
    lNNnetzid = neues_label(dialog, "lNNnetzid");
    lNNnetzid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fstoerungsnr = new CLineEdit(dialog, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    // The minimum is the larger of the two.
    fstoerungsnr->setMaximumWidth(100);
    fstoerungsnr->setMinimumWidth(120);
    fstoerungsnr->setEnabled(true);
    textzuletzt = neues_label(dialog, "textzuletzt");
    fzuletztVerwendetText = neues_label(dialog, "fzuletztVerwendetText", false);
    fzuletztVerwendetText->setFixedWidth(100);
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Column 0 holds the captions and columns 1 to 4 the fields. The wide lists span all four
    // field columns, while row 4 shares them between the number, a spacer and the number used
    // last.
    gridLayout->addWidget(lAnwender, 0, 0);
    gridLayout->addWidget(eAnwender, 0, 1, 1, 4);
    gridLayout->addWidget(fberichtsjahrLabel, 1, 0);
    gridLayout->addWidget(fjahrCombo, 1, 1);
    gridLayout->addWidget(fnetzbetreiberLabel, 2, 0);
    gridLayout->addWidget(fnbCombo, 2, 1, 1, 4);
    gridLayout->addWidget(lNNevu, 3, 0);
    gridLayout->addWidget(fnetzCombo, 3, 1, 1, 4);
    gridLayout->addWidget(lNNnetzid, 4, 0);
    gridLayout->addWidget(fstoerungsnr, 4, 1);
    gridLayout->addItem(new QSpacerItem(90, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
    gridLayout->addWidget(textzuletzt, 4, 3);
    gridLayout->addWidget(fzuletztVerwendetText, 4, 4);
    // Row 5 takes the spare height, which keeps the fields at the top and the buttons at the
    // bottom.
    gridLayout->addItem(new QSpacerItem(20, 31, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);

    // A grid of its own keeps the button widths independent of the field columns. The stretching
    // spacer in its first column pushes both buttons to the right.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    gridLayout1->addItem(new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    bNNOk = neuer_knopf(dialog, "bNNOk");
    // Enter triggers this button as long as no other auto-default button has the focus.
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(dialog, "bNNCancel");
    gridLayout1->addWidget(bNNOk, 0, 1);
    gridLayout1->addWidget(bNNCancel, 0, 2);
    gridLayout->addLayout(gridLayout1, 6, 0, 1, 5);

    // Has to run before the calls of mindestens, which would otherwise measure empty labels.
    retranslateUi(dialog);
    mindestens(lAnwender, 50);
    mindestens(lNNevu, 130, 20);
    mindestens(lNNnetzid, 130, 20);
    mindestens(textzuletzt, 120);
    // Each pair continues where the last one ended, so the focus runs from the editor down to the
    // cancel button.
    QWidget::setTabOrder(eAnwender, fjahrCombo);
    QWidget::setTabOrder(fjahrCombo, fnbCombo);
    QWidget::setTabOrder(fnbCombo, fnetzCombo);
    QWidget::setTabOrder(fnetzCombo, fstoerungsnr);
    QWidget::setTabOrder(fstoerungsnr, bNNOk);
    QWidget::setTabOrder(bNNOk, bNNCancel);
}

void Ui_NeueMeldung::retranslateUi(QDialog* dialog)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_NeueMeldung", text); };
    dialog->setWindowTitle(tr("Neue Meldung"));
    lAnwender->setText(tr("Bearbeiter"));
    eAnwender->setToolTip(tr("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    fberichtsjahrLabel->setText(tr("Berichtsjahr"));
    fnetzbetreiberLabel->setText(tr("<b>Netzbetreiber</b>"));
    lNNevu->setText(tr("Netz"));
    fnetzCombo->setToolTip(tr("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    lNNnetzid->setText(tr("Störungsnr."));
    textzuletzt->setText(tr("Zuletzt verwendet"));
    // Start value only. Calling this method again puts "0" back over a number shown there.
    fzuletztVerwendetText->setText(tr("0"));
    bNNOk->setText(tr("&Ok"));
    bNNOk->setToolTip(tr("Neuen Meldung aufnehmen"));
    // Has to follow setText, which replaces the button's shortcut with the one derived from the
    // "&" in the caption.
    bNNOk->setShortcut(QKeySequence(tr("Alt+O")));
    bNNCancel->setText(tr("Abbruch"));
}
