// The designer part of the sewage fault form.
#include "abwasser/forms/cawstoerungerfassungwidget.h"
#include "abwasser/forms/aw_formbausteine.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>


// Arranges the form in three columns. Rows 0 to 2 hold the change data and report buttons on the
// left, a vertical line in the middle and the check status on the right; from row 3 on, the rows
// run across all three columns.
void ui_AWstoerungerfassungwidget::setupUi(QWidget* formular)
{
    if (formular->objectName().isEmpty())
        formular->setObjectName(QStringLiteral("ui_AWstoerungerfassungwidget"));
    // The starting size, which a surrounding layout or window may change. The base size in the
    // next line is a different thing and only matters with a size increment.
    formular->resize(685, 429);
    formular->setBaseSize(611, 600);
    formular->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    gridLayout_2 = new QGridLayout(formular);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setSpacing(6);

    // No spacing is set on this nested grid, so once added it takes the 6 pixels of the grid
    // around it.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    fschreibberCheck = erzeuge_aw_fettbox(formular, "fschreibberCheck");
    gridLayout->addWidget(fschreibberCheck, 0, 0);
    fersteAenderungtxtLabel = erzeuge_aw_fettlabel(formular, "fersteAenderungtxtLabel");
    fersteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout->addWidget(fersteAenderungtxtLabel, 0, 1);
    feAnwender = erzeuge_aw_wertlabel(formular, "feAnwender");
    feAnwender->setMinimumSize(120, 20);
    gridLayout->addWidget(feAnwender, 0, 2);
    ferstDatumLabel = erzeuge_aw_wertlabel(formular, "ferstDatumLabel");
    ferstDatumLabel->setMinimumHeight(20);
    gridLayout->addWidget(ferstDatumLabel, 0, 3);
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    fsperrecheck = erzeuge_aw_fettbox(formular, "fsperrecheck");
    // The box only displays a state. Disabled and without focus, it can be changed by the program
    // but not by mouse or keyboard.
    fsperrecheck->setEnabled(false);
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    gridLayout->addWidget(fsperrecheck, 1, 0);
    fletzteAenderungtxtLabel = erzeuge_aw_fettlabel(formular, "fletzteAenderungtxtLabel");
    fletzteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout->addWidget(fletzteAenderungtxtLabel, 1, 1);
    fletzterAnwenderLabel = erzeuge_aw_wertlabel(formular, "fletzterAnwenderLabel");
    fletzterAnwenderLabel->setMinimumSize(120, 20);
    gridLayout->addWidget(fletzterAnwenderLabel, 1, 2);
    fmodDatumLabel = erzeuge_aw_wertlabel(formular, "fmodDatumLabel");
    fmodDatumLabel->setMinimumHeight(20);
    gridLayout->addWidget(fmodDatumLabel, 1, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0);

    line6 = erzeuge_sektor_linie(formular, "line6", true);
    // Runs beside rows 0 to 2, that is the head, the short line and the report buttons, and ends
    // at the full line in row 3.
    gridLayout_2->addWidget(line6, 0, 1, 3, 1);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    fpruefLed = new CLed(formular);
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // Set by property name, so the compiler does not check the spelling; an unknown name would
    // leave the lamp unchanged without an error.
    fpruefLed->setProperty("color", QColor(255, 0, 0));
    fpruefLed->setProperty("darkFactor", 300);
    fpruefLed->setMinimumHeight(20);
    gridLayout1->addWidget(fpruefLed, 0, 0);
    fpruefstatustxtLabel = erzeuge_sektor_label(formular, "fpruefstatustxtLabel", true);
    fpruefstatustxtLabel->setMinimumHeight(20);
    // Together with the minimum this fixes the height at 20 pixels, the lamp's minimum beside it.
    fpruefstatustxtLabel->setMaximumHeight(20);
    gridLayout1->addWidget(fpruefstatustxtLabel, 0, 1);
    exstatusBox = new CComboBox(formular);
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    gridLayout1->addWidget(exstatusBox, 1, 0, 1, 2);
    fpruefButton = erzeuge_aw_berichtsknopf(formular, "fpruefButton", 120);
    // Row 2 of this grid stays empty and takes no height, so the button follows the status box
    // directly.
    gridLayout1->addWidget(fpruefButton, 3, 0, 1, 3);
    ferzStoeButton = erzeuge_aw_berichtsknopf(formular, "ferzStoeButton", 120);
    gridLayout1->addWidget(ferzStoeButton, 4, 0, 1, 3);
    gridLayout_2->addLayout(gridLayout1, 0, 2, 3, 1);

    line10 = erzeuge_sektor_linie(formular, "line10");
    gridLayout_2->addWidget(line10, 1, 0);

    gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    fberichtButton = erzeuge_aw_berichtsknopf(formular, "fberichtButton", 150);
    gridLayout2->addWidget(fberichtButton, 0, 0);
    farbeitsnachweisButton = erzeuge_aw_berichtsknopf(formular, "farbeitsnachweisButton", 150);
    gridLayout2->addWidget(farbeitsnachweisButton, 0, 1);
    // Takes the spare width, which keeps both buttons at the left edge.
    gridLayout2->addItem(new QSpacerItem(230, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_2->addLayout(gridLayout2, 2, 0);

    line2 = erzeuge_sektor_linie(formular, "line2");
    // From here on the span of three columns is needed; without it a row would end at the vertical
    // line's column.
    gridLayout_2->addWidget(line2, 3, 0, 1, 3);

    gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    fnetzbetrtxtLabel = erzeuge_sektor_label(formular, "fnetzbetrtxtLabel", true);
    gridLayout3->addWidget(fnetzbetrtxtLabel, 0, 0);
    fnetzbetrnrLabel = erzeuge_aw_wertlabel(formular, "fnetzbetrnrLabel");
    gridLayout3->addWidget(fnetzbetrnrLabel, 0, 1);
    fnetztxtLabel = erzeuge_sektor_label(formular, "fnetztxtLabel", true);
    gridLayout3->addWidget(fnetztxtLabel, 0, 2);
    fnetznmrLabel = erzeuge_aw_wertlabel(formular, "fnetznmrLabel");
    gridLayout3->addWidget(fnetznmrLabel, 0, 3);
    fnetznameLabel = erzeuge_aw_wertlabel(formular, "fnetznameLabel");
    // The name is empty after retranslateUi. The minimum keeps room for it, so the year on its
    // right does not jump by that width when a fault is shown.
    fnetznameLabel->setMinimumWidth(210);
    fnetznameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout3->addWidget(fnetznameLabel, 0, 4);
    fjahrLabel = erzeuge_sektor_label(formular, "fjahrLabel", true);
    gridLayout3->addWidget(fjahrLabel, 0, 5);
    fjahr = erzeuge_aw_wertlabel(formular, "fjahr");
    gridLayout3->addWidget(fjahr, 0, 6);
    fstoernmrLabel = erzeuge_sektor_label(formular, "fstoernmrLabel", true);
    gridLayout3->addWidget(fstoernmrLabel, 1, 0);
    fnr = erzeuge_aw_wertlabel(formular, "fnr");
    gridLayout3->addWidget(fnr, 1, 1);
    fstoeridtxtLabel = erzeuge_sektor_label(formular, "fstoeridtxtLabel", true);
    gridLayout3->addWidget(fstoeridtxtLabel, 1, 2);
    fid = erzeuge_aw_wertlabel(formular, "fid");
    // This row ends at column 3; the columns for the network's name and the year stay free beneath
    // them.
    gridLayout3->addWidget(fid, 1, 3);
    gridLayout_2->addLayout(gridLayout3, 4, 0, 1, 3);

    line3 = erzeuge_sektor_linie(formular, "line3");
    gridLayout_2->addWidget(line3, 5, 0, 1, 3);

    ftabWidget = new QTabWidget(formular);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    // Asks for spare height as well as width, so the remarks grow with the window.
    ftabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ftabWidget->setToolTip(QString());
    // Has no parent until addTab hands it to the tab widget; its grid and text field can be built
    // before that.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    // Margins and spacing are left to the style here, unlike the fixed 11 and 6 pixels of the
    // outer grid.
    gridLayout4 = new QGridLayout(remarkpage);
    gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    ftextEdit = new CTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    gridLayout4->addWidget(ftextEdit, 0, 0);
    // Added without a title, which retranslateUi sets. The page must be in the tab widget by then,
    // otherwise indexOf gives -1 and no title appears.
    ftabWidget->addTab(remarkpage, QString());
    gridLayout_2->addWidget(ftabWidget, 6, 0, 1, 3);

    // No tab order is set before this, so the Tab key follows the order of creation. Moving a
    // widget's creation further up or down changes the way through the form.
    retranslateUi(formular);
}

// Captions, tool tips and sample values in one pass. The samples, such as "last user" or
// "20.10.2003", stand until a fault is shown, so a call after that would cover real values.
void ui_AWstoerungerfassungwidget::retranslateUi(QWidget* formular)
{
    // The local tr fixes the translation context to the form's name; a text moved to another form
    // needs a new entry there.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_AWstoerungerfassungwidget", text); };
    formular->setWindowTitle(tr("Störungsmeldung"));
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
    // Removes a shortcut that setText would derive from an ampersand in a translated caption. The
    // same step follows for the other buttons and has to stay behind their setText.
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
    // Cleared instead of given a sample, so no made-up network name shows before the first fault.
    fnetznameLabel->setText(QString());
    fjahrLabel->setText(tr("Berichtsjahr"));
    // The sample is five characters long, one more than a year.
    fjahr->setText(tr("12345"));
    fstoernmrLabel->setText(tr("Störungsnr."));
    fnr->setText(tr("fnr"));
    fstoeridtxtLabel->setText(tr("Datenbank-ID"));
    fid->setText(tr("fid"));
    ftabWidget->setTabText(ftabWidget->indexOf(remarkpage), tr("Bemerkungen"));
}
