/*
 * Builds the widgets of the new-fault dialog by hand and places them in one grid of columns 0 to 8
 * and rows 0 to 11. Small factories create each widget as a child of the dialog, so Qt deletes it
 * together with the dialog; setupUi keeps the pointers in the form's members. It sets no visible
 * captions itself but ends by calling retranslateUi, which reads those members and therefore needs
 * setupUi to have run first. No signals are connected here.
 */
#include "zevav/entry/neuestoerung_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Creates the label without text, which retranslateUi supplies. The name goes through fromLatin1,
// so it must not contain UTF-8 umlauts.
QLabel* neues_label(QWidget* eltern, const char* name, bool fett = true)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        // font() gives a read-only reference, so a copy is changed and set back.
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    return label;
}

CComboBox* neue_auswahl(QWidget* eltern, const char* name)
{
    auto* combo = new CComboBox(eltern, CQString());
    combo->setObjectName(QString::fromLatin1(name));
    return combo;
}

CLineEdit* neues_feld(QWidget* eltern, const char* name)
{
    auto* feld = new CLineEdit(eltern, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

QCheckBox* neue_box(QWidget* eltern, const char* name)
{
    auto* box = new QCheckBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Fixed in both directions keeps the button at its size hint, and the maximum caps that width: a
// caption needing 130 pixels still gets 110.
QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    knopf->setMaximumWidth(110);
    return knopf;
}

// The item has no parent; addItem hands it to the grid, which then owns it. The width is only a
// preferred size and may grow or shrink, while the height is a lower bound.
QSpacerItem* waagrecht(int breite, int hoehe)
{
    return new QSpacerItem(breite, hoehe, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

}  // namespace

// Call it once per dialog: the QGridLayout constructor installs itself on the dialog, which can
// hold only one layout, and a second run would overwrite the member pointers.
void Ui_CNeueStoerungDialog::setupUi(QDialog* dialog)
{
    // A name given by the caller is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("CNeueStoerungDialog"));
    dialog->resize(502, 278);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    lAnwender = neues_label(dialog, "lAnwender");
    lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lAnwender->setMinimumWidth(50);
    eAnwender = neue_auswahl(dialog, "eAnwender");
    eAnwender->setEditable(true);
    // Applies to text the user types in; entries added by code can still occur twice.
    eAnwender->setDuplicatesEnabled(false);
    gridLayout->addWidget(lAnwender, 0, 0);
    gridLayout->addWidget(eAnwender, 0, 1, 1, 8);

    fberichtsjahrLabel = neues_label(dialog, "fberichtsjahrLabel");
    fjahrCombo = neue_auswahl(dialog, "fjahrCombo");
    fjahrCombo->setMaximumWidth(100);
    gridLayout->addWidget(fberichtsjahrLabel, 1, 0);
    gridLayout->addWidget(fjahrCombo, 1, 1, 1, 4);

    fnetzbetreiberLabel = neues_label(dialog, "fnetzbetreiberLabel");
    fnbCombo = neue_auswahl(dialog, "fnbCombo");
    gridLayout->addWidget(fnetzbetreiberLabel, 2, 0);
    gridLayout->addWidget(fnbCombo, 2, 1, 1, 8);

    fnetzLabel = neues_label(dialog, "fnetzLabel");
    fnetzCombo = neue_auswahl(dialog, "fnetzCombo");
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(fnetzLabel, 3, 0);
    // Spans rows 3 and 4 in columns 1 to 8. The next label also covers row 4, but only in column
    // 0, so the two don't overlap.
    gridLayout->addWidget(fnetzCombo, 3, 1, 2, 8);

    fstoerungnrLabel = neues_label(dialog, "fstoerungnrLabel");
    gridLayout->addWidget(fstoerungnrLabel, 4, 0, 2, 1);
    fstoerungsnmrEdit = neues_feld(dialog, "fstoerungsnmrEdit");
    fstoerungsnmrEdit->setFixedWidth(100);
    fstoerungsnmrEdit->setze_aktiv(false);
    // Row 5 is shared out without gaps: number field in columns 1 to 4, eHSLKat in 5, the caption
    // in 6 and 7, the last used number in 8.
    gridLayout->addWidget(fstoerungsnmrEdit, 5, 1, 1, 4);
    eHSLKat = neue_auswahl(dialog, "eHSLKat");
    eHSLKat->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    eHSLKat->setMaximumWidth(60);
    eHSLKat->setEditable(true);
    gridLayout->addWidget(eHSLKat, 5, 5);
    textLabel1 = neues_label(dialog, "textLabel1");
    textLabel1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    gridLayout->addWidget(textLabel1, 5, 6, 1, 2);
    // The one label in normal weight, since it shows a value and not a caption.
    fzuletztVerwendetText = neues_label(dialog, "fzuletztVerwendetText", false);
    fzuletztVerwendetText->setMinimumWidth(50);
    fzuletztVerwendetText->setMaximumWidth(100);
    fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(fzuletztVerwendetText, 5, 8);

    fstoerungnrLabel_Mo = neues_label(dialog, "fstoerungnrLabel_Mo");
    fstoerungsnmrEdit_Mo = neues_feld(dialog, "fstoerungsnmrEdit_Mo");
    fstoerungsnmrEdit_Mo->setText(QString());
    fstoerungsnmrEdit_Mo->setze_aktiv(true);
    fstoerungsnmrEdit_Mo->setMaximumWidth(100);
    gridLayout->addWidget(fstoerungnrLabel_Mo, 6, 0);
    gridLayout->addWidget(fstoerungsnmrEdit_Mo, 6, 1, 1, 4);

    fSVLabel = neues_label(dialog, "fSVLabel");
    fSVBox = neue_box(dialog, "fSVBox");
    fSVBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(fSVLabel, 7, 0, 1, 2);
    gridLayout->addWidget(fSVBox, 7, 2);
    gridLayout->addItem(waagrecht(332, 17), 7, 3, 1, 6);

    fKMLabel = neues_label(dialog, "fKMLabel");
    fKMLabel->setFrameShape(QFrame::NoFrame);
    fKMBox = neue_box(dialog, "fKMBox");
    fKMBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(fKMLabel, 8, 0);
    gridLayout->addWidget(fKMBox, 8, 2);
    gridLayout->addItem(waagrecht(332, 17), 8, 3, 1, 6);

    fleitsystemLabel = neues_label(dialog, "fleitsystemLabel");
    fleitsystemLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    fleitsystemBox = neue_box(dialog, "fleitsystemBox");
    QSizePolicy dehnbar(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Must be set before setSizePolicy, which copies the policy. The grid has no column stretch of
    // its own, so column 4 takes over this factor.
    dehnbar.setHorizontalStretch(1);
    fleitsystemBox->setSizePolicy(dehnbar);
    gridLayout->addWidget(fleitsystemLabel, 9, 0, 1, 4);
    gridLayout->addWidget(fleitsystemBox, 9, 4);
    gridLayout->addItem(waagrecht(146, 17), 9, 7, 1, 2);

    gridLayout->addItem(waagrecht(313, 20), 10, 0, 1, 7);
    pushButtonOk = neuer_knopf(dialog, "pushButtonOk");
    // Starts disabled; the code using the form has to enable it.
    pushButtonOk->setEnabled(false);
    pushButton2 = neuer_knopf(dialog, "pushButton2");
    gridLayout->addWidget(pushButtonOk, 10, 7);
    gridLayout->addWidget(pushButton2, 10, 8);
    // Takes up surplus height below the buttons, so the rows above stay together when the dialog
    // grows.
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 11, 7);

    // Each call moves the second widget directly behind the first, so the pairs form a chain and
    // their order matters. To insert a field, split the pair around it into two.
    QWidget::setTabOrder(eAnwender, fjahrCombo);
    QWidget::setTabOrder(fjahrCombo, fnbCombo);
    QWidget::setTabOrder(fnbCombo, fnetzCombo);
    QWidget::setTabOrder(fnetzCombo, fstoerungsnmrEdit);
    QWidget::setTabOrder(fstoerungsnmrEdit, fstoerungsnmrEdit_Mo);
    QWidget::setTabOrder(fstoerungsnmrEdit_Mo, fleitsystemBox);
    QWidget::setTabOrder(fleitsystemBox, pushButtonOk);
    QWidget::setTabOrder(pushButtonOk, pushButton2);
    retranslateUi(dialog);
}

// Can be called again after a language change, but it also resets the window title and empties the
// last used number, which the caller must then fill in again. Combo entries and number fields stay
// untouched.
void Ui_CNeueStoerungDialog::retranslateUi(QDialog* dialog)
{
    // The context must match the one in the translation files; without a translation the German
    // source text is returned. The literals are read as UTF-8, so this source must stay saved in
    // that encoding.
    auto tr = [](const char* text) { return QCoreApplication::translate("CNeueStoerungDialog", text); };
    dialog->setWindowTitle(tr("Neue Störung"));
    lAnwender->setText(tr("Bearbeiter"));
    // The tag makes Qt show the tooltip as rich text, so translations must keep it valid HTML.
    eAnwender->setToolTip(tr("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    fberichtsjahrLabel->setText(tr("Berichtsjahr"));
    fnetzbetreiberLabel->setText(tr("Netzbetreiber"));
    fnetzLabel->setText(tr("Netz"));
    fstoerungnrLabel->setText(tr("Störungsnr."));
    textLabel1->setText(tr("Zuletzt verwendet"));
    fzuletztVerwendetText->setText(QString());
    fstoerungnrLabel_Mo->setText(tr("Störungsnr."));
    fSVLabel->setText(tr("Schaltversager"));
    fSVLabel->setToolTip(tr("Statt Störung Schaltversager anlegen"));
    // The box stays without text because its caption is a separate label in the grid; the tooltip
    // is therefore set on both.
    fSVBox->setText(QString());
    fSVBox->setToolTip(tr("Statt Störung Schaltversager anlegen"));
    fKMLabel->setText(tr("Kurzmeldung"));
    fKMBox->setText(QString());
    const QString leitsystem_tipp =
        tr("Störungsnummer vergeben, dann Störungsdaten vom Leitsystem übernehmen");
    fleitsystemLabel->setText(tr("Störungsdaten v. Leitsystem"));
    fleitsystemLabel->setToolTip(leitsystem_tipp);
    fleitsystemBox->setText(QString());
    fleitsystemBox->setToolTip(leitsystem_tipp);
    pushButtonOk->setText(tr("Ok"));
    pushButton2->setText(tr("Abbrechen"));
}
