// The designer parts of the sectors' entry forms (network and fault), the
// same in every sector but for the translation context, which is also the
// form's default object name, the window title and the first size.
#include "sektor/sektor_erfassungsformulare.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>

// Builds the network form from top to bottom: the stored parameters first, then the widgets row by
// row into the outer grid, then the tab order, and the texts last through retranslateUi. The
// widgets get formular as their Qt parent and are deleted with it, so the members are plain
// pointers that are valid only while the form lives. Call it once per form: a second call would
// create a second set of widgets, and Qt does not replace a layout that is already set.
void ui_SektorNetzerfassung::setupUi(QWidget* formular, const char* kontext, const char* titel, QSize groesse)
{
    // retranslateUi has no parameters for context and title and reads these two members, so they
    // are set before everything else. Only the pointers are kept, not the characters.
    fkontext = kontext;
    ftitel = titel;
    // A name that the caller has set beforehand wins; the context serves only as the default.
    if (formular->objectName().isEmpty())
        formular->setObjectName(QString::fromLatin1(kontext));
    // The default argument QSize() is -1 x -1 and therefore invalid, which leaves the form at the
    // size it has. QSize(0, 0) would count as valid and be applied.
    if (groesse.isValid())
        formular->resize(groesse);
    // With Minimum as vertical policy the size hint is the least height, and the form may still be
    // stretched beyond it.
    formular->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Qt uses the base size only together with a size increment, and none is set here, so this
    // does not fix the form's size.
    formular->setBaseSize(611, 600);

    // Passing formular makes this the form's own layout. Its single column takes five rows:
    // header, line, key and name, line, tabs.
    gridLayout = new QGridLayout(formular);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setSpacing(6);

    // Created without a parent; the outer grid takes it over at addLayout below. The widgets
    // already have formular as parent and do not depend on the nested grid for it.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    fschreiberCheck = erzeuge_sektor_fettbox(formular, "fschreiberCheck");
    gridLayout1->addWidget(fschreiberCheck, 0, 0);
    line15 = erzeuge_sektor_linie(formular, "line15", true);
    // Spans rows 0 and 1, so the line runs past both header rows; line6 does the same further
    // right.
    gridLayout1->addWidget(line15, 0, 1, 2, 1);
    fersteAenderungtxtLabel = erzeuge_sektor_fettlabel(formular, "fersteAenderungtxtLabel");
    fersteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout1->addWidget(fersteAenderungtxtLabel, 0, 2);
    feAnwender = erzeuge_sektor_wertlabel(formular, "feAnwender");
    feAnwender->setMinimumSize(120, 20);
    gridLayout1->addWidget(feAnwender, 0, 3);
    ferstDatum = erzeuge_sektor_wertlabel(formular, "ferstDatum");
    ferstDatum->setMinimumHeight(20);
    gridLayout1->addWidget(ferstDatum, 0, 4);
    // Takes up spare width, so the bookkeeping labels stay left and the check state moves right.
    // Its vertical policy Minimum also keeps row 0 at least 60 pixels high.
    gridLayout1->addItem(new QSpacerItem(16, 60, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    line6 = erzeuge_sektor_linie(formular, "line6", true);
    gridLayout1->addWidget(line6, 0, 6, 2, 1);
    fpruefstatusLabel = erzeuge_sektor_label(formular, "fpruefstatusLabel", true);
    fpruefstatusLabel->setMinimumHeight(20);
    gridLayout1->addWidget(fpruefstatusLabel, 0, 7, 1, 2);
    gridLayout1->addItem(new QSpacerItem(92, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 9);
    fpruefLed = new CLed(formular);
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // Set by name through the property system: a misspelt name would still compile and would only
    // attach a dynamic property without effect on the LED.
    fpruefLed->setProperty("color", QColor(255, 0, 0));
    fpruefLed->setProperty("darkFactor", 300);
    fpruefLed->setMinimumHeight(20);
    gridLayout1->addWidget(fpruefLed, 0, 10);
    // The helper returns the button disabled and setupUi leaves it so. The code that uses the form
    // has to enable it; the same goes for fpruefButton.
    fberichtButton = erzeuge_sektor_berichtsknopf(formular, "fberichtButton", 120);
    gridLayout1->addWidget(fberichtButton, 1, 0);
    fletzteAenderungtxtLabel = erzeuge_sektor_fettlabel(formular, "fletzteAenderungtxtLabel");
    fletzteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout1->addWidget(fletzteAenderungtxtLabel, 1, 2);
    fletzterAnwender = erzeuge_sektor_wertlabel(formular, "fletzterAnwender");
    fletzterAnwender->setMinimumSize(120, 20);
    gridLayout1->addWidget(fletzterAnwender, 1, 3);
    fmodDatum = erzeuge_sektor_wertlabel(formular, "fmodDatum");
    fmodDatum->setMinimumHeight(20);
    gridLayout1->addWidget(fmodDatum, 1, 4);
    fpruefButton = erzeuge_sektor_berichtsknopf(formular, "fpruefButton", 120);
    // Starts under the second column of the status label and spans columns 8 and 9, which lets the
    // button use the spacer's width as well.
    gridLayout1->addWidget(fpruefButton, 1, 8, 1, 2);
    gridLayout->addLayout(gridLayout1, 0, 0);

    line2 = erzeuge_sektor_linie(formular, "line2");
    line2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout->addWidget(line2, 1, 0);

    gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    gridLayout3->setSpacing(6);
    fevuLabel = erzeuge_sektor_label(formular, "fevuLabel", true);
    gridLayout3->addWidget(fevuLabel, 0, 0);
    fevunr = erzeuge_sektor_wertlabel(formular, "fevunr");
    gridLayout3->addWidget(fevunr, 0, 1);
    fevuname = erzeuge_sektor_wertlabel(formular, "fevuname");
    // Covers columns 2 to 6, so a long name runs over the columns that the ID uses in the next row
    // instead of widening column 2 alone.
    gridLayout3->addWidget(fevuname, 0, 2, 1, 5);
    fspgLabel = erzeuge_sektor_label(formular, "fspgLabel", true);
    gridLayout3->addWidget(fspgLabel, 1, 0);
    fjahr = erzeuge_sektor_wertlabel(formular, "fjahr");
    gridLayout3->addWidget(fjahr, 1, 1);
    fIDLabel = erzeuge_sektor_label(formular, "fIDLabel", true);
    gridLayout3->addWidget(fIDLabel, 1, 2);
    fid = erzeuge_sektor_wertlabel(formular, "fid");
    // Column 3 with a span of 4 also ends at column 6, which keeps the right edges of the three
    // rows in line.
    gridLayout3->addWidget(fid, 1, 3, 1, 4);
    fnummerLabel = erzeuge_sektor_label(formular, "fnummerLabel", true);
    gridLayout3->addWidget(fnummerLabel, 2, 0);
    fnummer = erzeuge_sektor_wertlabel(formular, "fnummer");
    gridLayout3->addWidget(fnummer, 2, 1);
    // The one field of this block that the user can edit; the other values are labels.
    fnameEdit = new QLineEdit(formular);
    fnameEdit->setObjectName(QStringLiteral("fnameEdit"));
    gridLayout3->addWidget(fnameEdit, 2, 2, 1, 5);
    gridLayout->addLayout(gridLayout3, 2, 0);

    line2_2 = erzeuge_sektor_linie(formular, "line2_2");
    gridLayout->addWidget(line2_2, 3, 0);

    ftabWidget = new QTabWidget(formular);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    // The other rows have stretch 0, so with stretch 1 the extra height of a growing form goes to
    // the tabs.
    QSizePolicy tabs(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabs.setVerticalStretch(1);
    ftabWidget->setSizePolicy(tabs);
    ftabWidget->setToolTip(QString());
    // Has no parent until addTab below hands the page to the tab widget, which then owns it.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    gridLayout2 = new QGridLayout(remarkpage);
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setContentsMargins(11, 11, 11, 11);
    gridLayout2->setSpacing(6);
    ftextEdit = new CTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    gridLayout2->addWidget(ftextEdit, 0, 0);
    // Added without a caption; retranslateUi sets it, so that it follows the language like the
    // other texts.
    ftabWidget->addTab(remarkpage, QString());
    gridLayout->addWidget(ftabWidget, 4, 0);

    // Each call puts its second widget directly behind its first, so the calls must stay in the
    // order of the chain: a-b, then b-c. Disabled buttons are skipped when tabbing.
    QWidget::setTabOrder(fschreiberCheck, fnameEdit);
    QWidget::setTabOrder(fnameEdit, ftabWidget);
    QWidget::setTabOrder(ftabWidget, ftextEdit);
    QWidget::setTabOrder(ftextEdit, fberichtButton);
    QWidget::setTabOrder(fberichtButton, fpruefButton);

    // Has to come last, because retranslateUi uses the widgets without checking them for null.
    retranslateUi(formular);
}

// Can run again after a language change, but needs a finished setupUi. It also writes placeholders
// into the value labels, such as feAnwender or fnummer, so data shown there must be filled in
// again afterwards.
void ui_SektorNetzerfassung::retranslateUi(QWidget* formular)
{
    const char* kontext = fkontext;
    // Where no translation is found, translate() returns the source text, so the German literals
    // are also the fallback.
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    formular->setWindowTitle(tr(ftitel));
    fschreiberCheck->setText(tr("Schreibberechtigung"));
    fersteAenderungtxtLabel->setText(tr("Ersterfasser"));
    feAnwender->setText(tr("feAnwender"));
    ferstDatum->setText(tr("20.10.2003"));
    fpruefstatusLabel->setText(tr("Status"));
    fberichtButton->setText(tr("Bericht zum Netz"));
    fberichtButton->setToolTip(tr("Zeige Bericht für dieses Netz"));
    // Must follow setText: Qt turns a "&" in a button's text into its shortcut, and the empty
    // sequence removes it again. A translation with "&" therefore gives this button no shortcut.
    fberichtButton->setShortcut(QKeySequence());
    fletzteAenderungtxtLabel->setText(tr("Letzte Änderung"));
    fletzterAnwender->setText(tr("fletzterAnwender"));
    fmodDatum->setText(tr("20.10.2003"));
    fpruefButton->setText(tr("Prüfbericht"));
    fpruefButton->setToolTip(tr("Prüfbericht falls Netzdaten fehlerhaft"));
    fpruefButton->setShortcut(QKeySequence());
    fevuLabel->setText(tr("Netzbetreiber"));
    fevunr->setText(tr("EVU-Nr"));
    fevuname->setText(tr("EVU-Name"));
    fspgLabel->setText(tr("Berichtsjahr"));
    fjahr->setText(tr("fspg"));
    fIDLabel->setText(tr("Datenbank-ID"));
    fid->setText(tr("fid"));
    fnummerLabel->setText(tr("Netznummer"));
    fnummer->setText(tr("fnummer"));
    // Looks the page up instead of assuming index 0, so the caption stays right when tabs are
    // inserted before it. If the page is no longer in the tab widget, indexOf gives -1 and nothing
    // is changed.
    ftabWidget->setTabText(ftabWidget->indexOf(remarkpage), tr("Bemerkungen"));
}

// Same sequence as for the network form, but the outer grid has three columns. Rows 0 to 2 hold
// the header and buttons on the left, a vertical line, and the check grid on the right; from row 3
// on everything spans the full width. The outer grid is gridLayout_2 here, while gridLayout is
// only the header. No tab order is set, so focus follows the order in which the widgets are
// created.
void ui_SektorStoerungserfassung::setupUi(QWidget* formular, const char* kontext, const char* titel, QSize groesse)
{
    // As in the network form, these must be stored before retranslateUi runs at the end.
    fkontext = kontext;
    ftitel = titel;
    if (formular->objectName().isEmpty())
        formular->setObjectName(QString::fromLatin1(kontext));
    if (groesse.isValid())
        formular->resize(groesse);
    formular->setBaseSize(611, 600);
    // Expanding makes this form claim spare width, where the network form merely accepts it.
    formular->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    gridLayout_2 = new QGridLayout(formular);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setSpacing(6);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // The object name has the same double b as the member; a lookup by name must use this
    // spelling.
    fschreibberCheck = erzeuge_sektor_fettbox(formular, "fschreibberCheck");
    gridLayout->addWidget(fschreibberCheck, 0, 0);
    fersteAenderungtxtLabel = erzeuge_sektor_fettlabel(formular, "fersteAenderungtxtLabel");
    fersteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout->addWidget(fersteAenderungtxtLabel, 0, 1);
    feAnwender = erzeuge_sektor_wertlabel(formular, "feAnwender");
    feAnwender->setMinimumSize(120, 20);
    gridLayout->addWidget(feAnwender, 0, 2);
    ferstDatumLabel = erzeuge_sektor_wertlabel(formular, "ferstDatumLabel");
    ferstDatumLabel->setMinimumHeight(20);
    gridLayout->addWidget(ferstDatumLabel, 0, 3);
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    fsperrecheck = erzeuge_sektor_fettbox(formular, "fsperrecheck");
    // Disabled and without focus, the box only displays a state. Code can still change it with
    // setChecked.
    fsperrecheck->setEnabled(false);
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    gridLayout->addWidget(fsperrecheck, 1, 0);
    fletzteAenderungtxtLabel = erzeuge_sektor_fettlabel(formular, "fletzteAenderungtxtLabel");
    fletzteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout->addWidget(fletzteAenderungtxtLabel, 1, 1);
    fletzterAnwenderLabel = erzeuge_sektor_wertlabel(formular, "fletzterAnwenderLabel");
    fletzterAnwenderLabel->setMinimumSize(120, 20);
    gridLayout->addWidget(fletzterAnwenderLabel, 1, 2);
    fmodDatumLabel = erzeuge_sektor_wertlabel(formular, "fmodDatumLabel");
    fmodDatumLabel->setMinimumHeight(20);
    gridLayout->addWidget(fmodDatumLabel, 1, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0);

    line6 = erzeuge_sektor_linie(formular, "line6", true);
    // Spans rows 0 to 2 like the check grid to its right. If the left side gains a row above
    // line2, both spans and the rows below must be moved along.
    gridLayout_2->addWidget(line6, 0, 1, 3, 1);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    fpruefLed = new CLed(formular);
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    fpruefLed->setProperty("color", QColor(255, 0, 0));
    fpruefLed->setProperty("darkFactor", 300);
    fpruefLed->setMinimumHeight(20);
    gridLayout1->addWidget(fpruefLed, 0, 0);
    fpruefstatustxtLabel = erzeuge_sektor_label(formular, "fpruefstatustxtLabel", true);
    // Minimum and maximum together fix the height at 20. Should this label be passed to
    // zeige_sektor_pruefliste, its maximum also sets the icon size there: 20 - 5 = 15 pixels.
    fpruefstatustxtLabel->setMinimumHeight(20);
    fpruefstatustxtLabel->setMaximumHeight(20);
    gridLayout1->addWidget(fpruefstatustxtLabel, 0, 1);
    // Stays empty here; setupUi adds no entries.
    exstatusBox = new CComboBox(formular);
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    gridLayout1->addWidget(exstatusBox, 1, 0, 1, 2);
    fpruefButton = erzeuge_sektor_berichtsknopf(formular, "fpruefButton", 120);
    // Row 2 above is left empty, and a grid row without items takes no height.
    gridLayout1->addWidget(fpruefButton, 3, 0, 1, 3);
    ferzStoeButton = erzeuge_sektor_berichtsknopf(formular, "ferzStoeButton", 120);
    gridLayout1->addWidget(ferzStoeButton, 4, 0, 1, 3);
    gridLayout_2->addLayout(gridLayout1, 0, 2, 3, 1);

    line10 = erzeuge_sektor_linie(formular, "line10");
    gridLayout_2->addWidget(line10, 1, 0);

    gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    fberichtButton = erzeuge_sektor_berichtsknopf(formular, "fberichtButton", 150);
    gridLayout2->addWidget(fberichtButton, 0, 0);
    farbeitsnachweisButton = erzeuge_sektor_berichtsknopf(formular, "farbeitsnachweisButton", 150);
    gridLayout2->addWidget(farbeitsnachweisButton, 0, 1);
    // Keeps both report buttons at the left by taking the remaining width.
    gridLayout2->addItem(new QSpacerItem(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_2->addLayout(gridLayout2, 2, 0);

    line2 = erzeuge_sektor_linie(formular, "line2");
    gridLayout_2->addWidget(line2, 3, 0, 1, 3);

    gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    fnetzbetrtxtLabel = erzeuge_sektor_label(formular, "fnetzbetrtxtLabel", true);
    gridLayout3->addWidget(fnetzbetrtxtLabel, 0, 0);
    fnetzbetrnrLabel = erzeuge_sektor_wertlabel(formular, "fnetzbetrnrLabel");
    gridLayout3->addWidget(fnetzbetrnrLabel, 0, 1);
    fnetztxtLabel = erzeuge_sektor_label(formular, "fnetztxtLabel", true);
    gridLayout3->addWidget(fnetztxtLabel, 0, 2);
    fnetznmrLabel = erzeuge_sektor_wertlabel(formular, "fnetznmrLabel");
    gridLayout3->addWidget(fnetznmrLabel, 0, 3);
    fnetznameLabel = erzeuge_sektor_wertlabel(formular, "fnetznameLabel");
    // The label's text is empty after retranslateUi; the minimum width reserves room for the name,
    // so the row does not shift when it arrives.
    fnetznameLabel->setMinimumWidth(210);
    fnetznameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout3->addWidget(fnetznameLabel, 0, 4);
    fjahrLabel = erzeuge_sektor_label(formular, "fjahrLabel", true);
    gridLayout3->addWidget(fjahrLabel, 0, 5);
    fjahr = erzeuge_sektor_wertlabel(formular, "fjahr");
    gridLayout3->addWidget(fjahr, 0, 6);
    fstoernmrLabel = erzeuge_sektor_label(formular, "fstoernmrLabel", true);
    gridLayout3->addWidget(fstoernmrLabel, 1, 0);
    fnr = erzeuge_sektor_wertlabel(formular, "fnr");
    gridLayout3->addWidget(fnr, 1, 1);
    fstoeridtxtLabel = erzeuge_sektor_label(formular, "fstoeridtxtLabel", true);
    gridLayout3->addWidget(fstoeridtxtLabel, 1, 2);
    fid = erzeuge_sektor_wertlabel(formular, "fid");
    gridLayout3->addWidget(fid, 1, 3);
    gridLayout_2->addLayout(gridLayout3, 4, 0, 1, 3);

    line3 = erzeuge_sektor_linie(formular, "line3");
    gridLayout_2->addWidget(line3, 5, 0, 1, 3);

    ftabWidget = new QTabWidget(formular);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    // Without a stretch factor, the tabs get the surplus height through the Expanding policy
    // alone.
    ftabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ftabWidget->setToolTip(QString());
    // Parentless until addTab, which passes ownership to the tab widget.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    gridLayout4 = new QGridLayout(remarkpage);
    gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    ftextEdit = new CTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    gridLayout4->addWidget(ftextEdit, 0, 0);
    ftabWidget->addTab(remarkpage, QString());
    gridLayout_2->addWidget(ftabWidget, 6, 0, 1, 3);

    retranslateUi(formular);
}

// Follows the same rules as the network form's method: only after setupUi, and every repeated call
// overwrites the value labels with placeholders.
void ui_SektorStoerungserfassung::retranslateUi(QWidget* formular)
{
    const char* kontext = fkontext;
    auto tr = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    formular->setWindowTitle(tr(ftitel));
    fschreibberCheck->setText(tr("Schreibberechtigung"));
    fersteAenderungtxtLabel->setText(tr("Ersterfasser"));
    feAnwender->setText(tr("last user"));
    ferstDatumLabel->setText(tr("20.10.2003"));
    fsperrecheck->setText(tr("Bearbeitung abgeschlossen"));
    fletzteAenderungtxtLabel->setText(tr("Letzte Änderung"));
    fletzterAnwenderLabel->setText(tr("last user"));
    fmodDatumLabel->setText(tr("20.10.2003"));
    fpruefstatustxtLabel->setText(tr("Prüfstatus"));
    fpruefButton->setText(tr("Prüfbericht"));
    fpruefButton->setToolTip(tr("Prüfbericht falls Störungsdaten fehlerhaft"));
    // After setText for the same reason as above: it drops a shortcut that came from a "&" in the
    // text.
    fpruefButton->setShortcut(QKeySequence());
    ferzStoeButton->setText(tr("Störung erzeugen"));
    ferzStoeButton->setToolTip(tr("Aus Meldung eine Störung erzeugen"));
    ferzStoeButton->setShortcut(QKeySequence());
    fberichtButton->setText(tr("Bericht"));
    fberichtButton->setToolTip(tr("Zeige Bericht für diese Störung"));
    fberichtButton->setShortcut(QKeySequence());
    farbeitsnachweisButton->setText(tr("Arbeitsnachweis"));
    farbeitsnachweisButton->setToolTip(tr("Zeige Arbeitsnachweis zum Drucken"));
    farbeitsnachweisButton->setShortcut(QKeySequence());
    fnetzbetrtxtLabel->setText(tr("Netzbetreiber"));
    fnetzbetrnrLabel->setText(tr("W-4711-1"));
    fnetztxtLabel->setText(tr("Netz"));
    fnetznmrLabel->setText(tr("Netz-Nr_N"));
    // Cleared instead of given a placeholder, so a repeated call removes a network name shown
    // before.
    fnetznameLabel->setText(QString());
    fjahrLabel->setText(tr("Berichtsjahr"));
    fjahr->setText(tr("12345"));
    fstoernmrLabel->setText(tr("Störungsnr."));
    fnr->setText(tr("fnr"));
    fstoeridtxtLabel->setText(tr("Datenbank-ID"));
    fid->setText(tr("fid"));
    ftabWidget->setTabText(ftabWidget->indexOf(remarkpage), tr("Bemerkungen"));
}
