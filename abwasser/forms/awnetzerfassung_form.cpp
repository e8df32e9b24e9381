// The designer part of the sewage network form.
#include "abwasser/forms/cawnetzerfassungwidget.h"
#include "abwasser/forms/aw_formbausteine.h"
#include "sektor/sektor_formularhilfen.h"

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


// Stacks five rows in the outer grid: head, line, network data, line and the tabs. The widgets get
// the form as parent, while the nested grids only arrange them and pass to the outer grid through
// addLayout.
void ui_AWnetzerfassungwidget::setupUi(QWidget* formular)
{
    if (formular->objectName().isEmpty())
        formular->setObjectName(QStringLiteral("ui_AWnetzerfassungwidget"));
    formular->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // A base size only counts together with a size increment. It does not set the size the form
    // opens with.
    formular->setBaseSize(611, 600);

    gridLayout = new QGridLayout(formular);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setSpacing(6);

    // Created without a parent because a widget can carry one layout only, and the form already
    // has its own.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    fschreiberCheck = erzeuge_aw_fettbox(formular, "fschreiberCheck");
    gridLayout1->addWidget(fschreiberCheck, 0, 0);
    line15 = erzeuge_sektor_linie(formular, "line15", true);
    // Covers both rows of the head, so the vertical line is not broken between the first and the
    // last change.
    gridLayout1->addWidget(line15, 0, 1, 2, 1);
    fersteAenderungtxtLabel = erzeuge_aw_fettlabel(formular, "fersteAenderungtxtLabel");
    fersteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout1->addWidget(fersteAenderungtxtLabel, 0, 2);
    feAnwender = erzeuge_aw_wertlabel(formular, "feAnwender");
    feAnwender->setMinimumSize(120, 20);
    gridLayout1->addWidget(feAnwender, 0, 3);
    ferstDatum = erzeuge_aw_wertlabel(formular, "ferstDatum");
    ferstDatum->setMinimumHeight(20);
    gridLayout1->addWidget(ferstDatum, 0, 4);
    // No member keeps this spacer; the grid owns it and deletes it.
    gridLayout1->addItem(new QSpacerItem(16, 60, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    line6 = erzeuge_sektor_linie(formular, "line6", true);
    gridLayout1->addWidget(line6, 0, 6, 2, 1);
    fpruefstatusLabel = erzeuge_sektor_label(formular, "fpruefstatusLabel", true);
    fpruefstatusLabel->setMinimumHeight(20);
    // The columns on the right overlap on purpose of the spans: the status label uses 7 and 8, the
    // spacer 9 and the lamp 10, while the button below covers 8 and 9.
    gridLayout1->addWidget(fpruefstatusLabel, 0, 7, 1, 2);
    gridLayout1->addItem(new QSpacerItem(92, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 9);
    fpruefLed = new CLed(formular);
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // The properties are set by name at run time. A misspelt name would still compile and would
    // merely add a dynamic property that the lamp does not read.
    fpruefLed->setProperty("color", QColor(255, 0, 0));
    fpruefLed->setProperty("darkFactor", 300);
    fpruefLed->setMinimumHeight(20);
    gridLayout1->addWidget(fpruefLed, 0, 10);
    fberichtButton = erzeuge_aw_berichtsknopf(formular, "fberichtButton", 120);
    gridLayout1->addWidget(fberichtButton, 1, 0);
    fletzteAenderungtxtLabel = erzeuge_aw_fettlabel(formular, "fletzteAenderungtxtLabel");
    fletzteAenderungtxtLabel->setMinimumSize(100, 20);
    gridLayout1->addWidget(fletzteAenderungtxtLabel, 1, 2);
    fletzterAnwender = erzeuge_aw_wertlabel(formular, "fletzterAnwender");
    fletzterAnwender->setMinimumSize(120, 20);
    gridLayout1->addWidget(fletzterAnwender, 1, 3);
    fmodDatum = erzeuge_aw_wertlabel(formular, "fmodDatum");
    fmodDatum->setMinimumHeight(20);
    gridLayout1->addWidget(fmodDatum, 1, 4);
    fpruefButton = erzeuge_aw_berichtsknopf(formular, "fpruefButton", 120);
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
    fevunr = erzeuge_aw_wertlabel(formular, "fevunr");
    gridLayout3->addWidget(fevunr, 0, 1);
    fevuname = erzeuge_aw_wertlabel(formular, "fevuname");
    // Reaches from column 2 to 6. The ID in the next row starts at 3 and spans four columns, the
    // name input starts at 2 and spans five, so all three end at the same edge.
    gridLayout3->addWidget(fevuname, 0, 2, 1, 5);
    fspgLabel = erzeuge_sektor_label(formular, "fspgLabel", true);
    gridLayout3->addWidget(fspgLabel, 1, 0);
    fjahr = erzeuge_aw_wertlabel(formular, "fjahr");
    gridLayout3->addWidget(fjahr, 1, 1);
    fIDLabel = erzeuge_sektor_label(formular, "fIDLabel", true);
    gridLayout3->addWidget(fIDLabel, 1, 2);
    fid = erzeuge_aw_wertlabel(formular, "fid");
    gridLayout3->addWidget(fid, 1, 3, 1, 4);
    fnummerLabel = erzeuge_sektor_label(formular, "fnummerLabel", true);
    gridLayout3->addWidget(fnummerLabel, 2, 0);
    fnummer = erzeuge_aw_wertlabel(formular, "fnummer");
    gridLayout3->addWidget(fnummer, 2, 1);
    // The one input among the network data; the values around it are labels.
    fnameEdit = new QLineEdit(formular);
    fnameEdit->setObjectName(QStringLiteral("fnameEdit"));
    gridLayout3->addWidget(fnameEdit, 2, 2, 1, 5);
    gridLayout->addLayout(gridLayout3, 2, 0);

    line2_2 = erzeuge_sektor_linie(formular, "line2_2");
    gridLayout->addWidget(line2_2, 3, 0);

    ftabWidget = new QTabWidget(formular);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    QSizePolicy tabs(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The other rows of the outer grid are given no stretch, so extra height goes to the tabs.
    tabs.setVerticalStretch(1);
    ftabWidget->setSizePolicy(tabs);
    ftabWidget->setToolTip(QString());
    // Made without a parent because addTab takes the page over. The text field belongs to the
    // page, not to the form, and so is hidden and shown with its tab.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    gridLayout2 = new QGridLayout(remarkpage);
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setContentsMargins(11, 11, 11, 11);
    gridLayout2->setSpacing(6);
    ftextEdit = new CTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    gridLayout2->addWidget(ftextEdit, 0, 0);
    // The title stays empty until retranslateUi looks the page up and names it.
    ftabWidget->addTab(remarkpage, QString());
    gridLayout->addWidget(ftabWidget, 4, 0);

    // Keyboard order differs from the layout: from the check box to the name, the tabs and the
    // remarks, and only then to the two report buttons, although these sit in the head.
    QWidget::setTabOrder(fschreiberCheck, fnameEdit);
    QWidget::setTabOrder(fnameEdit, ftabWidget);
    QWidget::setTabOrder(ftabWidget, ftextEdit);
    QWidget::setTabOrder(ftextEdit, fberichtButton);
    QWidget::setTabOrder(fberichtButton, fpruefButton);

    // Needs all widgets and the added tab, so it must stay at the end.
    retranslateUi(formular);
}

// Sets captions and also sample texts for the value labels. It must run before a network is shown:
// a later call would replace the shown values, for example the year with "fspg".
void ui_AWnetzerfassungwidget::retranslateUi(QWidget* formular)
{
    // Looks texts up under the form's name. Without a translation the German source text comes
    // back, so a caption is not lost.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_AWnetzerfassungwidget", text); };
    formular->setWindowTitle(tr("Abwassernetz"));
    fschreiberCheck->setText(tr("Schreibberechtigung"));
    fersteAenderungtxtLabel->setText(tr("Ersterfasser"));
    feAnwender->setText(tr("feAnwender"));
    ferstDatum->setText(tr("20.10.2003"));
    fpruefstatusLabel->setText(tr("Status"));
    fberichtButton->setText(tr("Bericht zum Netz"));
    fberichtButton->setToolTip(tr("Zeige Bericht für dieses Netz"));
    // A text with an ampersand gives a button a shortcut by itself. Clearing comes after setText,
    // so a translation with such a sign leaves no shortcut behind.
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
    // Finds the tab by its page and not by a fixed number, so further tabs can be put before it.
    ftabWidget->setTabText(ftabWidget->indexOf(remarkpage), tr("Bemerkungen"));
}
