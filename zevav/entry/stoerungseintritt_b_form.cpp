/*
 * Builds a long entry page on a QWidget that the caller supplies, using helpers that create named
 * child widgets. setupUi makes each widget and puts it at once into an inner grid of seven columns
 * and rows 0 to 27, so the cell numbers decide the place on screen, not the order of the code. It
 * then hangs that grid and a stretching spacer into the outer grid, links part of the tab order,
 * has retranslateUi fill in the texts and connects slots by object name last. Page and layouts own
 * what is created, so the form's pointers end with the page.
 */
#include "zevav/entry/stoerungseintritt_b_form.h"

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

// The underline is set inside the bold branch, so unterstrichen has an effect only together with
// fett. In page A's helper of the same name the fourth parameter decides about the word wrap
// instead, so a call with four arguments means something else there.
QLabel* beschriftung(QWidget* seite, const char* name, bool fett = true, bool unterstrichen = false)
{
    auto* label = new QLabel(seite);
    label->setObjectName(QString::fromLatin1(name));
    if (fett) {
        // Works on a copy of the label's font: family and size stay as inherited, and setFont
        // hands the changed copy back.
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        schrift.setUnderline(unterstrichen);
        label->setFont(schrift);
    }
    label->setWordWrap(false);
    return label;
}

// vertikal is the vertical size policy: Fixed holds the field at the height of its hint, Preferred
// lets it give way in both directions. The default width of 520 is for fields across columns 2 to
// 6; fHGAuswahl passes 320, as it has only columns 2 to 4.
CPopupAuswahl* auswahl(QWidget* seite, const char* name, QSizePolicy::Policy vertikal, int breite = 520)
{
    auto* feld = new CPopupAuswahl(seite, CQString(), Qt::WindowFlags());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, vertikal));
    feld->setMinimumSize(breite, 0);
    feld->setMaximumSize(32767, 32767);
    // StrongFocus accepts the focus by tab and by click; without the tab part the keyboard would
    // skip these fields in the chain at the end of setupUi.
    feld->setFocusPolicy(Qt::StrongFocus);
    return feld;
}

// Equal minimum and maximum width hold the date fields at 150 pixels, however wide the columns
// they span become; the height stays free.
CDatumLineEdit2* datum(QWidget* seite, const char* name)
{
    auto* feld = new CDatumLineEdit2(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumSize(150, 0);
    feld->setMaximumSize(150, 32767);
    return feld;
}

QLineEdit* zeile(QWidget* seite, const char* name)
{
    auto* feld = new QLineEdit(seite);
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// Counterpart of zeile for the program's own line edit type. Which of the two is used has to fit
// the type of the member that takes the result.
CLineEdit* programmzeile(QWidget* seite, const char* name)
{
    auto* feld = new CLineEdit(seite, CQString());
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

// The caption comes from retranslateUi, and only for fHGVerwendetcB and faggregatcB; the other two
// boxes stay bare beside a label of their own.
QCheckBox* kasten(QWidget* seite, const char* name)
{
    auto* feld = new QCheckBox(seite);
    feld->setObjectName(QString::fromLatin1(name));
    return feld;
}

}  // namespace

// Expects a page without a layout, since Qt installs only one per widget. Moving a block leaves
// its field in place on screen but changes the creation order, which still decides the tab
// sequence of fields outside the chain, such as fendeEdit2. A new field needs a free cell: the
// grid accepts two widgets in one cell and draws them over each other.
void CStoerungseintrittBForm::setupUi(QWidget* seite)
{
    // Filled in only when missing, so a name the caller has given stays.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CStoerungseintrittB"));
    seite->resize(751, 940);
    // Minimum in the vertical makes the size hint the lower limit, so a surrounding layout does
    // not squeeze the many rows; the resize above gives just the starting size.
    seite->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum));
    seite->setMaximumSize(16777215, 16777215);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Has no parent until addLayout near the end. The widgets do not depend on that, because each
    // gets seite as its parent when it is created.
    gridLayout = new QGridLayout();
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    QGridLayout* g = gridLayout;

    lineEditVerursacher = programmzeile(seite, "lineEditVerursacher");
    // The numbers are row, column, row span and column span: 27, 2, 1, 5 means row 27 and columns
    // 2 to 6, the full input width. The widget created first thus stands in the last row.
    g->addWidget(lineEditVerursacher, 27, 2, 1, 5);

    fstoerklassLabel = beschriftung(seite, "fstoerklassLabel");
    g->addWidget(fstoerklassLabel, 2, 0);

    fc40_dauer_deEdit = zeile(seite, "fc40_dauer_deEdit");
    fc40_dauer_deEdit->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum));
    fc40_dauer_deEdit->setMinimumSize(0, 0);
    fc40_dauer_deEdit->setMaximumSize(32767, 32767);
    // Row 6 holds two durations and needs all the columns but one: caption, field and unit of
    // fc40_dauer_e stand in 0, 2 and 3, those of fc40_dauer_de in 4, 5 and 6.
    g->addWidget(fc40_dauer_deEdit, 6, 5);

    fendeEdit2 = datum(seite, "fendeEdit2");
    g->addWidget(fendeEdit2, 1, 2, 1, 2);

    frueckwirkLabel = beschriftung(seite, "frueckwirkLabel");
    // Column 1 is needed for itself only by fkatastropheCheck in row 19, so a long caption may run
    // across it here and in row 13.
    g->addWidget(frueckwirkLabel, 10, 0, 1, 2);

    fnaturkattextLabel = beschriftung(seite, "fnaturkattextLabel");
    fnaturkattextLabel->setMinimumSize(150, 20);
    fnaturkattextLabel->setMaximumSize(150, 32767);
    g->addWidget(fnaturkattextLabel, 19, 0);

    fKommentarTextEdit = new QTextEdit(seite);
    fKommentarTextEdit->setObjectName(QStringLiteral("fKommentarTextEdit"));
    fKommentarTextEdit->setMaximumSize(16777215, 60);
    // Seven columns from 0 on cover the whole grid, so the caption has to stand in row 22 above
    // and the counter in row 24 below.
    g->addWidget(fKommentarTextEdit, 23, 0, 1, 7);

    Lc40_dauer_de = beschriftung(seite, "Lc40_dauer_de");
    Lc40_dauer_de->setMaximumSize(150, 16777215);
    g->addWidget(Lc40_dauer_de, 6, 4);

    fversorgunsuntLabel = beschriftung(seite, "fversorgunsuntLabel");
    g->addWidget(fversorgunsuntLabel, 8, 0);

    HR_NBL = programmzeile(seite, "HR_NBL");
    g->addWidget(HR_NBL, 11, 2, 1, 5);

    fHGtextEdit = new QTextEdit(seite);
    fHGtextEdit->setObjectName(QStringLiteral("fHGtextEdit"));
    fHGtextEdit->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    // The Expanding policy asks for spare height, and this limit stops it at 60 pixels; the spacer
    // below the grid is there for the rest.
    fHGtextEdit->setMaximumSize(16777215, 60);
    g->addWidget(fHGtextEdit, 21, 0, 1, 7);

    fmurvask_bekanntgabeLabel = beschriftung(seite, "fmurvask_bekanntgabeLabel");
    g->addWidget(fmurvask_bekanntgabeLabel, 16, 0);

    fstoerklassEDFSLabel = beschriftung(seite, "fstoerklassEDFSLabel");
    g->addWidget(fstoerklassEDFSLabel, 3, 0);

    // A bold and underlined heading, alone in row 15, for the announcement fields in rows 16 and
    // 17.
    fmurvask_gvuLabel = beschriftung(seite, "fmurvask_gvuLabel", true, true);
    g->addWidget(fmurvask_gvuLabel, 15, 0);

    fstoerendeLabel2 = beschriftung(seite, "fstoerendeLabel2");
    g->addWidget(fstoerendeLabel2, 1, 0);

    fversorgunsuntREAuswahl = auswahl(seite, "fversorgunsuntREAuswahl", QSizePolicy::Preferred);
    g->addWidget(fversorgunsuntREAuswahl, 8, 2, 1, 5);

    fstoerauswirkBAuswahl = auswahl(seite, "fstoerauswirkBAuswahl", QSizePolicy::Preferred);
    g->addWidget(fstoerauswirkBAuswahl, 4, 2, 1, 5);

    fmurvask_eintreffen_vor_vuLabel = beschriftung(seite, "fmurvask_eintreffen_vor_vuLabel");
    g->addWidget(fmurvask_eintreffen_vor_vuLabel, 13, 0, 1, 2);

    // The firm list has three entries (the empty third one resets the
    // choice), so the box keeps every entry it is given.
    cmurvask_bekanntgabe = new CComboBox(seite, CQString());
    cmurvask_bekanntgabe->setObjectName(QStringLiteral("cmurvask_bekanntgabe"));
    cmurvask_bekanntgabe->setSizePolicy(QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum));
    // Concerns only entries a user types into an editable box; entries added by code are kept even
    // when they repeat.
    cmurvask_bekanntgabe->setDuplicatesEnabled(false);
    g->addWidget(cmurvask_bekanntgabe, 16, 2, 1, 5);

    fstoeranlassAuswahl = auswahl(seite, "fstoeranlassAuswahl", QSizePolicy::Preferred);
    g->addWidget(fstoeranlassAuswahl, 2, 2, 1, 5);

    fc40_zevav_deEdit = zeile(seite, "fc40_zevav_deEdit");
    fc40_zevav_deEdit->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    fc40_zevav_deEdit->setMinimumSize(0, 0);
    fc40_zevav_deEdit->setMaximumSize(80, 32767);
    g->addWidget(fc40_zevav_deEdit, 7, 2);

    lineEditNaturkat = programmzeile(seite, "lineEditNaturkat");
    lineEditNaturkat->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum));
    g->addWidget(lineEditNaturkat, 19, 2, 1, 5);

    fHGVerwendetcB = kasten(seite, "fHGVerwendetcB");
    fHGVerwendetcB->setEnabled(true);
    fHGVerwendetcB->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    fHGVerwendetcB->setMinimumSize(20, 0);
    fHGVerwendetcB->setMaximumSize(32767, 32767);
    fHGVerwendetcB->setLayoutDirection(Qt::RightToLeft);
    // Columns 5 and 6, beside fHGAuswahl in 2 to 4. Row 14 is divided the same way between
    // ftaetigkeitcomboBox and faggregatcB.
    g->addWidget(fHGVerwendetcB, 20, 5, 1, 2);

    fmurvask_zeitpunktLabel2 = beschriftung(seite, "fmurvask_zeitpunktLabel2");
    g->addWidget(fmurvask_zeitpunktLabel2, 17, 0);

    feinbruchUEAuswahl = auswahl(seite, "feinbruchUEAuswahl", QSizePolicy::Fixed);
    g->addWidget(feinbruchUEAuswahl, 9, 2, 1, 5);

    ftaetigkeitcomboBox = new CComboBox(seite, CQString());
    ftaetigkeitcomboBox->setObjectName(QStringLiteral("ftaetigkeitcomboBox"));
    ftaetigkeitcomboBox->setMinimumSize(280, 0);
    ftaetigkeitcomboBox->setMaximumSize(330, 16777215);
    g->addWidget(ftaetigkeitcomboBox, 14, 2, 1, 3);

    fanmerkungtextLabel = beschriftung(seite, "fanmerkungtextLabel");
    g->addWidget(fanmerkungtextLabel, 18, 0);

    fc40_dauer_eEdit = zeile(seite, "fc40_dauer_eEdit");
    fc40_dauer_eEdit->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    fc40_dauer_eEdit->setMinimumSize(80, 0);
    // Together with the minimum of 80 this fixes the width, whatever the Preferred policy would
    // allow.
    fc40_dauer_eEdit->setMaximumSize(80, 32767);
    g->addWidget(fc40_dauer_eEdit, 6, 2);

    ffehlerartCAuswahl = auswahl(seite, "ffehlerartCAuswahl", QSizePolicy::Fixed);
    g->addWidget(ffehlerartCAuswahl, 5, 2, 1, 5);

    fmurvask_eintreffen_vor_vucheckBox = kasten(seite, "fmurvask_eintreffen_vor_vucheckBox");
    g->addWidget(fmurvask_eintreffen_vor_vucheckBox, 13, 2);

    fKommentarLabel = beschriftung(seite, "fKommentarLabel");
    g->addWidget(fKommentarLabel, 22, 0);

    fNBNrLabel = beschriftung(seite, "fNBNrLabel");
    g->addWidget(fNBNrLabel, 11, 0);

    frueckwirkAuswahl = auswahl(seite, "frueckwirkAuswahl", QSizePolicy::Fixed);
    g->addWidget(frueckwirkAuswahl, 10, 2, 1, 5);

    fVerursacherLabel = beschriftung(seite, "fVerursacherLabel");
    g->addWidget(fVerursacherLabel, 27, 0);

    fkatastropheCheck = kasten(seite, "fkatastropheCheck");
    fkatastropheCheck->setEnabled(true);
    fkatastropheCheck->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    fkatastropheCheck->setMinimumSize(20, 0);
    fkatastropheCheck->setMaximumSize(20, 32767);
    // The bare box sits between its caption in column 0 and the text field from column 2 on; its
    // width limit of 20 keeps column 1 narrow.
    g->addWidget(fkatastropheCheck, 19, 1);

    Lc40_zevav_de = beschriftung(seite, "Lc40_zevav_de");
    g->addWidget(Lc40_zevav_de, 7, 0);

    ffehlerartLabel = beschriftung(seite, "ffehlerartLabel");
    g->addWidget(ffehlerartLabel, 5, 0);

    fstoerauswirkLabel = beschriftung(seite, "fstoerauswirkLabel");
    g->addWidget(fstoerauswirkLabel, 4, 0);

    fmurvask_eintreffenEdit2 = datum(seite, "fmurvask_eintreffenEdit2");
    g->addWidget(fmurvask_eintreffenEdit2, 12, 2, 1, 2);

    fmurvask_zeitpunktEdit2 = datum(seite, "fmurvask_zeitpunktEdit2");
    g->addWidget(fmurvask_zeitpunktEdit2, 17, 2, 1, 2);

    // A unit, not a caption, hence the normal weight and the place in column 3 right behind the
    // field.
    L2c40_dauer_e = beschriftung(seite, "L2c40_dauer_e", false);
    L2c40_dauer_e->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    L2c40_dauer_e->setMinimumSize(100, 0);
    g->addWidget(L2c40_dauer_e, 6, 3);

    fanzMALabel = beschriftung(seite, "fanzMALabel");
    fanzMALabel->setMaximumSize(16777215, 30);
    g->addWidget(fanzMALabel, 26, 0);

    fHGtextLabel = beschriftung(seite, "fHGtextLabel");
    g->addWidget(fHGtextLabel, 20, 0);

    fstoeranlassAuswahlEDFS = auswahl(seite, "fstoeranlassAuswahlEDFS", QSizePolicy::Fixed);
    g->addWidget(fstoeranlassAuswahlEDFS, 3, 2, 1, 5);

    L2c40_zevav_de = beschriftung(seite, "L2c40_zevav_de", false);
    L2c40_zevav_de->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    g->addWidget(L2c40_zevav_de, 7, 3);

    L2c40_dauer_de = beschriftung(seite, "L2c40_dauer_de", false);
    L2c40_dauer_de->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred));
    g->addWidget(L2c40_dauer_de, 6, 6);

    ftaetigkeitLabel = beschriftung(seite, "ftaetigkeitLabel");
    g->addWidget(ftaetigkeitLabel, 14, 0);

    faggregatcB = kasten(seite, "faggregatcB");
    faggregatcB->setMaximumSize(16777215, 13);
    faggregatcB->setLayoutDirection(Qt::RightToLeft);
    g->addWidget(faggregatcB, 14, 5, 1, 2);

    lineEditAnmerkung = zeile(seite, "lineEditAnmerkung");
    lineEditAnmerkung->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred));
    g->addWidget(lineEditAnmerkung, 18, 2, 1, 2);

    fanzMAspinBox = new QSpinBox(seite);
    fanzMAspinBox->setObjectName(QStringLiteral("fanzMAspinBox"));
    fanzMAspinBox->setMaximumSize(40, 32767);
    // Row 25 above stays free; a grid row without content takes no height, so no gap shows.
    g->addWidget(fanzMAspinBox, 26, 2);

    feinbruchLabel = beschriftung(seite, "feinbruchLabel");
    g->addWidget(feinbruchLabel, 9, 0);

    ftimeEdit2 = datum(seite, "ftimeEdit2");
    g->addWidget(ftimeEdit2, 0, 2, 1, 2);

    fstoereintrittLabel2 = beschriftung(seite, "fstoereintrittLabel2");
    g->addWidget(fstoereintrittLabel2, 0, 0);

    fHGAuswahl = auswahl(seite, "fHGAuswahl", QSizePolicy::Preferred, 320);
    // Replaces the policy the helper has set: with Maximum the field does not grow beyond its size
    // hint, while the minimum width of 320 still holds.
    fHGAuswahl->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred));
    g->addWidget(fHGAuswahl, 20, 2, 1, 3);

    fmurvask_eintreffenLabel2 = beschriftung(seite, "fmurvask_eintreffenLabel2");
    g->addWidget(fmurvask_eintreffenLabel2, 12, 0);

    Lc40_dauer_e = beschriftung(seite, "Lc40_dauer_e");
    g->addWidget(Lc40_dauer_e, 6, 0);

    fKommentarEingabeZaehlerLabel = beschriftung(seite, "fKommentarEingabeZaehlerLabel", false);
    fKommentarEingabeZaehlerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Below the right end of the comment field, which covers columns 0 to 6 in the row above.
    g->addWidget(fKommentarEingabeZaehlerLabel, 24, 5, 1, 2);

    // The outer grid takes over the inner one here and the spacer below; it deletes both with
    // itself, so the form must not.
    gridLayout_2->addLayout(gridLayout, 0, 0);
    spacer = new QSpacerItem(20, 22, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(spacer, 1, 0);

    // Each call puts the second field right behind the first, so the eleven fields are linked from
    // front to back. Fields left out are not visited in row order: tab goes from
    // fstoeranlassAuswahl in row 2 to fstoerauswirkBAuswahl in row 4, past fstoeranlassAuswahlEDFS
    // in row 3. A new field that belongs in the sequence needs both its links changed.
    QWidget::setTabOrder(ftimeEdit2, fstoeranlassAuswahl);
    QWidget::setTabOrder(fstoeranlassAuswahl, fstoerauswirkBAuswahl);
    QWidget::setTabOrder(fstoerauswirkBAuswahl, ffehlerartCAuswahl);
    QWidget::setTabOrder(ffehlerartCAuswahl, fversorgunsuntREAuswahl);
    QWidget::setTabOrder(fversorgunsuntREAuswahl, frueckwirkAuswahl);
    QWidget::setTabOrder(frueckwirkAuswahl, fmurvask_eintreffenEdit2);
    QWidget::setTabOrder(fmurvask_eintreffenEdit2, cmurvask_bekanntgabe);
    QWidget::setTabOrder(cmurvask_bekanntgabe, fmurvask_zeitpunktEdit2);
    QWidget::setTabOrder(fmurvask_zeitpunktEdit2, lineEditAnmerkung);
    QWidget::setTabOrder(lineEditAnmerkung, lineEditNaturkat);

    // Comes before the connecting, so the first texts do not set off slots bound by name.
    retranslateUi(seite);
    // Needs the object names set above: slots of the page named on_objectName_signal are matched
    // with them at run time, and a changed name loses its slot without a compile error.
    QMetaObject::connectSlotsByName(seite);
}

// Resets contents along with the captions: the three fc40 fields, lineEditVerursacher,
// lineEditNaturkat, fHGtextEdit and the counter are emptied and HR_NBL gets its placeholder. On a
// filled page a call replaces those entries, while lineEditAnmerkung and fKommentarTextEdit keep
// theirs.
void CStoerungseintrittBForm::retranslateUi(QWidget* seite)
{
    // Looks texts up under this fixed context, whatever the page's object name is; a text without
    // a translation is shown as written here.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CStoerungseintrittB", text); };
    seite->setWindowTitle(tr("CStoerungseintrittB"));
    // Sets the text by property name, which Qt resolves at run time; a misspelled name would
    // compile and merely create a dynamic property, leaving the field as it was.
    lineEditVerursacher->setProperty("text", QVariant(QString()));
    fstoerklassLabel->setText(tr("Störungsanlass A"));
    fc40_dauer_deEdit->setText(QString());
    frueckwirkLabel->setText(tr("Rückwirkung aus nicht betr. Netz HR"));
    fnaturkattextLabel->setText(tr("Naturkatastrophe (RAE)"));
    Lc40_dauer_de->setText(tr("Doppelerdschlussdauer"));
    fversorgunsuntLabel->setText(tr("Versorgungsunterbrechung RE"));
    HR_NBL->setProperty("text", QVariant(tr("ausgewählter NB")));
    fHGtextEdit->setToolTip(tr("Text zur höheren Gewalt"));
    // The markup describes a single paragraph marked as empty, so the field starts without text.
    // The whole string is the translation key: a change to it also needs a change in the
    // translation, which must be complete markup itself.
    fHGtextEdit->setHtml(
        tr("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
           "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
           "p, li { white-space: pre-wrap; }\n"
           "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8pt; font-weight:400; "
           "font-style:normal;\">\n"
           "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
           "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p></body></html>"));
    fmurvask_bekanntgabeLabel->setText(tr("Bekanntgabe durch"));
    fstoerklassEDFSLabel->setText(tr("Störungsanlass EDFS"));
    fmurvask_gvuLabel->setText(tr("Bei GVU:"));
    fstoerendeLabel2->setText(tr("Störungsende"));
    fmurvask_eintreffen_vor_vuLabel->setText(tr("Mitarbeiter vor VU-Beginn vor Ort"));
    fc40_zevav_deEdit->setText(QString());
    // The form only shows this hint; it sets no mark for the export itself.
    lineEditNaturkat->setToolTip(
        tr("Wenn hier eine Angabe erfolgt, wird beim VUV-Export das Merkmal \"RAE\" (regional außergewöhnliches "
           "Ereignis) gesetzt."));
    lineEditNaturkat->setProperty("text", QVariant(QString()));
    fHGVerwendetcB->setText(tr("Verwendung für Q-Element"));
    fmurvask_zeitpunktLabel2->setText(tr("Zeitpunkt der Bekanntgabe"));
    fanmerkungtextLabel->setText(tr("VUV-Anmerkung"));
    fc40_dauer_eEdit->setText(QString());
    fmurvask_eintreffen_vor_vucheckBox->setText(QString());
    fKommentarLabel->setText(tr("Kommentar KO"));
    fNBNrLabel->setText(tr("Netzbetreiber HR"));
    fVerursacherLabel->setText(tr("Verursacht von:"));
    fkatastropheCheck->setText(QString());
    Lc40_zevav_de->setText(tr("Doppelerdschlussstrom"));
    ffehlerartLabel->setText(tr("Fehlerart C"));
    fstoerauswirkLabel->setText(tr("Störungsauswirkung B"));
    L2c40_dauer_e->setText(tr("[Sek.]"));
    // The line feed makes the break, as word wrap is off for the label; on one line the text would
    // widen column 0 for all rows.
    fanzMALabel->setText(tr("Anzahl erforderliche MA \nfür Kundenverständigung"));
    fHGtextLabel->setText(tr("Höhere Gewalt HG"));
    L2c40_zevav_de->setText(tr("[A]"));
    L2c40_dauer_de->setText(tr("[Sek.]"));
    ftaetigkeitLabel->setText(tr("Tätigkeit"));
    faggregatcB->setText(tr("Aggregateinsatz"));
    feinbruchLabel->setText(tr("Spannungseinbruch UE"));
    fstoereintrittLabel2->setText(tr("Störungsbeginn TA"));
    fmurvask_eintreffenLabel2->setText(tr("Eintreffen am Störungsort"));
    Lc40_dauer_e->setText(tr("Erdschlussdauer"));
    fKommentarEingabeZaehlerLabel->setText(QString());
}
