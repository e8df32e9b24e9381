/*
 * Builds the widgets, grid and texts of one entry page on a QWidget that the caller supplies. The
 * helpers create named children of that widget; setupUi arranges them in an inner grid of four
 * columns, which sits in an outer grid above a stretching spacer. It then sets part of the tab
 * order, has retranslateUi fill in the texts and connects slots by object name last. Page and
 * layouts own what is created, so the form's pointers end with the page. retranslateUi works
 * through these pointers and therefore needs setupUi to have run first.
 */
#include "zevav/entry/stoerungseintritt_a_form.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

namespace {

// With fett false the inherited font stays. umbruch_setzen false only skips the setWordWrap call;
// QLabel does not wrap by default, so with either value a label breaks only at a line feed in its
// text.
QLabel* beschriftung(QWidget* seite, const char* name, bool fett = true, bool umbruch_setzen = true)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        // This is a copy of the label's font, so the bold setting reaches the label only through
        // setFont below.
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
    }
    if (umbruch_setzen) label->setWordWrap(false);
    return label;
}

// mindestbreite limits the width only: with 400 the field may grow in its columns but not shrink
// below 400 pixels, while the minimum height of 0 leaves the height to the size policy.
CPopupAuswahl* auswahl(QWidget* seite, const char* name, int mindestbreite)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    feld->setMinimumSize(mindestbreite, 0);
    feld->setMaximumSize(32767, 32767);
    return feld;
}

CLineEdit* zeile(QWidget* seite, const char* name)
{
    auto* feld = new CLineEdit(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// The box starts without a caption. retranslateUi gives one to fHGVerwendetcB and faggregatcB but
// leaves fkatastropheCheck bare, because a separate label stands beside it.
QCheckBox* box(QWidget* seite, const char* name)
{
    auto* feld = new QCheckBox(seite);
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

}  // namespace

// Expects a page without a layout, since Qt installs only one per widget. The order of the new
// calls counts: fields outside the setTabOrder chain follow each other in the tab sequence as they
// were created.
void CStoerungseintrittAForm::setupUi(QWidget* seite)
{
    // A name given by the caller stays. The translation context does not depend on it, as
    // retranslateUi uses a literal.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintrittA"));
    // Only a starting size; a layout around the page decides again and, by the Fixed policy, keeps
    // the width at the page's size hint.
    seite->resize(796, 464);
    QSizePolicy politik(QSizePolicy::Fixed, QSizePolicy::Preferred);
    politik.setHorizontalStretch(0);
    politik.setVerticalStretch(0);
    seite->setSizePolicy(politik);
    seite->setMaximumSize(32767, 32767);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    // Made without a parent because gridLayout_2 is already the page's layout; addLayout below
    // takes it in. Its zero margins leave the 11 pixel border to the outer grid.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    fstoerklassLabel = beschriftung(seite, "fstoerklassLabel");
    fnaturkattextLabel = beschriftung(seite, "fnaturkattextLabel");
    fnaturkattextLabel->setMinimumSize(0, 20);
    lineEditAnmerkung = new QLineEdit(seite);
    lineEditAnmerkung->setObjectName(QStringLiteral("lineEditAnmerkung"));
    fHGAuswahl = auswahl(seite, "fHGAuswahl", 320);
    fkatastropheCheck = box(seite, "fkatastropheCheck");
    fkatastropheCheck->setEnabled(true);
    fkatastropheCheck->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fkatastropheCheck->setMinimumSize(20, 0);
    // Capped at 20 pixels, since column 1 has to hold just the bare box between caption and text
    // field.
    fkatastropheCheck->setMaximumSize(20, 32767);
    frueckwirktextLabel = beschriftung(seite, "frueckwirktextLabel");
    fstoeranlassAuswahl = auswahl(seite, "fstoeranlassAuswahl", 400);
    ftimeEdit2 = new CDatumLineEdit2(seite, CQString());
    ftimeEdit2->setObjectName(QStringLiteral("ftimeEdit2"));
    ftimeEdit2->setMinimumSize(150, 0);
    ftimeEdit2->setMaximumSize(150, 32767);
    lineEditNaturkat = zeile(seite, "lineEditNaturkat");
    fHGVerwendetcB = box(seite, "fHGVerwendetcB");
    fHGVerwendetcB->setEnabled(true);
    fHGVerwendetcB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fHGVerwendetcB->setMinimumSize(20, 0);
    fHGVerwendetcB->setMaximumSize(32767, 32767);
    // Right to left puts the box behind its text.
    fHGVerwendetcB->setLayoutDirection(Qt::RightToLeft);
    frueckwirkAuswahl = auswahl(seite, "frueckwirkAuswahl", 400);
    faggregatcB = box(seite, "faggregatcB");
    faggregatcB->setMaximumSize(16777215, 13);
    faggregatcB->setLayoutDirection(Qt::RightToLeft);
    fanzMALabel = beschriftung(seite, "fanzMALabel");
    fanzMALabel->setLayoutDirection(Qt::LeftToRight);
    fanzMALabel->setMaximumSize(16777215, 30);
    fKommentarTextEdit = new QTextEdit(seite);
    fKommentarTextEdit->setObjectName(QStringLiteral("fKommentarTextEdit"));
    fKommentarTextEdit->setMaximumSize(16777215, 60);
    fanmerkungtextLabel = beschriftung(seite, "fanmerkungtextLabel");
    fVerursacherLabel = beschriftung(seite, "fVerursacherLabel");
    HR_NBL = zeile(seite, "HR_NBL");
    ftaetigkeitcomboBox = new CComboBox(seite, CQString());
    ftaetigkeitcomboBox->setObjectName(QStringLiteral("ftaetigkeitcomboBox"));
    ftaetigkeitcomboBox->setMinimumSize(280, 0);
    ftaetigkeitcomboBox->setMaximumSize(330, 16777215);
    fanzMAspinBox = new QSpinBox(seite);
    fanzMAspinBox->setObjectName(QStringLiteral("fanzMAspinBox"));
    fanzMAspinBox->setMaximumSize(40, 20);
    ftaetigkeitLabel = beschriftung(seite, "ftaetigkeitLabel");
    fNBNrLabel = beschriftung(seite, "fNBNrLabel");
    fstoereintrittLabel2 = beschriftung(seite, "fstoereintrittLabel2");
    fHGtextLabel = beschriftung(seite, "fHGtextLabel");
    fstoerauswirkLabel = beschriftung(seite, "fstoerauswirkLabel");
    lineEditVerursacher = zeile(seite, "lineEditVerursacher");
    fstoerauswirkBAuswahl = auswahl(seite, "fstoerauswirkBAuswahl", 400);
    fstoerauswirkBAuswahl->setFocusPolicy(Qt::StrongFocus);
    fKommentarLabel = beschriftung(seite, "fKommentarLabel", true, false);
    fHGtextEdit = new QTextEdit(seite);
    fHGtextEdit->setObjectName(QStringLiteral("fHGtextEdit"));
    fHGtextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fHGtextEdit->setMaximumSize(16777215, 60);
    // Starts empty and in normal weight; the right alignment keeps a text of changing length at
    // the right end below the comment field.
    fKommentarEingabeZaehlerLabel = beschriftung(seite, "fKommentarEingabeZaehlerLabel", false, false);
    fKommentarEingabeZaehlerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spacerItem = new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding);

    // Captions begin in column 0 and inputs in column 2; a span of 1, 2 fills columns 2 and 3. Row
    // 7 goes without it, so that fHGAuswahl takes column 2 and fHGVerwendetcB column 3. Row 12 is
    // split the same way.
    gridLayout->addWidget(fstoereintrittLabel2, 0, 0);
    gridLayout->addWidget(ftimeEdit2, 0, 2);
    gridLayout->addWidget(fstoerklassLabel, 1, 0);
    gridLayout->addWidget(fstoeranlassAuswahl, 1, 2, 1, 2);
    gridLayout->addWidget(fstoerauswirkLabel, 2, 0);
    gridLayout->addWidget(fstoerauswirkBAuswahl, 2, 2, 1, 2);
    gridLayout->addWidget(frueckwirktextLabel, 3, 0, 1, 2);
    gridLayout->addWidget(frueckwirkAuswahl, 3, 2, 1, 2);
    gridLayout->addWidget(fNBNrLabel, 4, 0);
    gridLayout->addWidget(HR_NBL, 4, 2, 1, 2);
    gridLayout->addWidget(fanmerkungtextLabel, 5, 0);
    gridLayout->addWidget(lineEditAnmerkung, 5, 2, 1, 2);
    gridLayout->addWidget(fnaturkattextLabel, 6, 0);
    gridLayout->addWidget(fkatastropheCheck, 6, 1);
    gridLayout->addWidget(lineEditNaturkat, 6, 2, 1, 2);
    gridLayout->addWidget(fHGtextLabel, 7, 0);
    gridLayout->addWidget(fHGAuswahl, 7, 2);
    gridLayout->addWidget(fHGVerwendetcB, 7, 3);
    gridLayout->addWidget(fHGtextEdit, 8, 0, 1, 4);
    gridLayout->addWidget(fKommentarLabel, 9, 0);
    gridLayout->addWidget(fKommentarTextEdit, 10, 0, 1, 4);
    gridLayout->addWidget(fKommentarEingabeZaehlerLabel, 11, 3);
    gridLayout->addWidget(ftaetigkeitLabel, 12, 0);
    gridLayout->addWidget(ftaetigkeitcomboBox, 12, 2);
    gridLayout->addWidget(faggregatcB, 12, 3);
    gridLayout->addWidget(fanzMALabel, 13, 0);
    gridLayout->addWidget(fanzMAspinBox, 13, 2);
    gridLayout->addWidget(fVerursacherLabel, 14, 0);
    gridLayout->addWidget(lineEditVerursacher, 14, 2, 1, 2);

    gridLayout_2->addLayout(gridLayout, 0, 0);
    // Row 1 lies below the whole inner grid, where the spacer takes up surplus height. The layout
    // owns the spacer from here on.
    gridLayout_2->addItem(spacerItem, 1, 0);

    // Each call puts the second field right behind the first, so the links are set from front to
    // back; linking fHGAuswahl to its successor first and moving it behind frueckwirkAuswahl
    // afterwards would part the two again. The sequence is not that of the rows: lineEditAnmerkung
    // in row 5 follows fHGAuswahl in row 7.
    QWidget::setTabOrder(fstoeranlassAuswahl, frueckwirkAuswahl);
    QWidget::setTabOrder(frueckwirkAuswahl, fHGAuswahl);
    QWidget::setTabOrder(fHGAuswahl, lineEditAnmerkung);
    QWidget::setTabOrder(lineEditAnmerkung, lineEditNaturkat);

    // The texts go in before the slots are connected, so these first setText calls do not reach
    // slots bound by name.
    retranslateUi(seite);
    // Matches slots of the page named on_objectName_signal with its children; renaming an object
    // above cuts such a link without a compile error.
    QMetaObject::connectSlotsByName(seite);
}

// Writes field contents as well as captions: a later call empties lineEditAnmerkung,
// lineEditVerursacher and the counter and puts the placeholder back into HR_NBL. lineEditNaturkat
// gets only a tooltip and keeps its text.
void CStoerungseintrittAForm::retranslateUi(QWidget* seite)
{
    // Context and source text together are the key to the translation; if either changes without
    // the translation file, the text given here is shown.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintrittA", text); };
    seite->setWindowTitle(tr("CStoerungseintrittA"));
    fstoerklassLabel->setText(tr("Störungsanlass A"));
    fnaturkattextLabel->setText(tr("Naturkatastrophe (RAE)"));
    lineEditAnmerkung->setText(QString());
    fkatastropheCheck->setText(QString());
    frueckwirktextLabel->setText(tr("Rückwirkung aus nicht betr. Netz HR"));
    lineEditNaturkat->setToolTip(
        tr("Wenn hier eine Angabe erfolgt, wird beim VUV-Export das Merkmal \"RAE\" (regional außergewöhnliches "
           "Ereignis) gesetzt."));
    fHGVerwendetcB->setText(tr("Verwendung für Q-Element"));
    faggregatcB->setText(tr("Aggregateinsatz"));
    fanzMALabel->setText(tr("Anzahl erforderliche MA \nfür Kundenverständigung"));
    fanmerkungtextLabel->setText(tr("Sonstige VUV-Anmerkung"));
    fVerursacherLabel->setText(tr("Verursacht von:"));
    HR_NBL->setText(tr("ausgewählter NB"));
    ftaetigkeitLabel->setText(tr("Tätigkeit"));
    fNBNrLabel->setText(tr("Netzbetreiber HR"));
    fstoereintrittLabel2->setText(tr("Störungsbeginn TA"));
    fHGtextLabel->setText(tr("Höhere Gewalt HG"));
    fstoerauswirkLabel->setText(tr("Störungsauswirkung B"));
    lineEditVerursacher->setText(QString());
    fKommentarLabel->setText(tr("Kommentar KO"));
    fHGtextEdit->setToolTip(tr("Text zur höheren Gewalt"));
    fKommentarEingabeZaehlerLabel->setText(QString());
}
