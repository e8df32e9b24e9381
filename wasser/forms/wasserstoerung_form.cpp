/*
 * Builds the entry form for a fault report: a header with editors and dates, a status block at the
 * right, a row of buttons, a block of identifying values, two check boxes and a tab with a remarks
 * editor. Small local helpers give recurring labels and buttons their size rules, and setupUi then
 * adjusts single widgets. It places everything in one outer grid with nested grids, sets the tab
 * order, calls retranslateUi for the texts and connects slots by object name. No data is loaded
 * here; the value labels start with sample texts.
 */
#include "wasser/forms/wasserstoerung_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Serves as translation context and as the default object name, so changing it affects the lookup
// of every text in this form.
const char* const kKontext = "ui_wasserstoerungerfassungwidget";

QString tx(const char* text) { return QApplication::translate(kKontext, text, nullptr); }

// Replaces the whole size policy, stretch factors included. A second call on the same widget
// therefore resets a stretch to 0 unless it is passed again; setupUi uses this to override what
// the helpers have set.
void setze_politik(QWidget* w, QSizePolicy::Policy h, QSizePolicy::Policy v, int hstretch = 0, int vstretch = 0)
{
    QSizePolicy politik(h, v);
    politik.setHorizontalStretch(hstretch);
    politik.setVerticalStretch(vstretch);
    w->setSizePolicy(politik);
}

// Label for a header row: exactly 20 high, at least minbreite wide and otherwise free to grow. A
// minbreite of 0 leaves the minimum width to the layout.
QLabel* zeilenlabel(QWidget* eltern, const char* name, int minbreite)
{
    QLabel* l = erzeuge_sektor_label(eltern, name, false);
    setze_politik(l, QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->setMinimumSize(minbreite, 20);
    l->setMaximumSize(32767, 20);
    return l;
}

// Minimum and maximum are equal, so the label is always 100 by 20. A size policy set later can't
// change that while these limits stand.
QLabel* kopflabel(QWidget* eltern, const char* name)
{
    QLabel* l = erzeuge_sektor_label(eltern, name, true);
    l->setMinimumSize(100, 20);
    l->setMaximumSize(100, 20);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Button of the status block, created disabled; other code has to enable it once its action
// applies. Its height is exactly 20, the width at least 120.
QPushButton* pruefknopf(QWidget* eltern, const char* name)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setEnabled(false);
    setze_politik(k, QSizePolicy::Fixed, QSizePolicy::Fixed);
    k->setMinimumSize(120, 20);
    k->setMaximumSize(32767, 20);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

// Sets nothing but the weight, so a widget given this font still takes family and size from its
// parent or the application.
QFont fett()
{
    QFont f;
    f.setBold(true);
    f.setWeight(75);
    return f;
}

}  // namespace

// Needs a valid widget without a layout of its own, since the outer grid is installed on it
// directly. The widgets become its children and are deleted with it.
void ui_wasserstoerungerfassungwidget::setupUi(QWidget* formular)
{
    // A name chosen by the caller is kept.
    if (formular->objectName().isEmpty())
        formular->setObjectName(QString::fromLatin1(kKontext));
    formular->resize(961, 542);
    setze_politik(formular, QSizePolicy::Preferred, QSizePolicy::Minimum);
    formular->setMinimumSize(0, 0);
    formular->setBaseSize(611, 600);

    // The outer grid has rows 0 to 8 and columns 0 to 6. Columns 0 to 4 hold the header and the
    // buttons, column 5 the dividing line and column 6 the status block; from row 3 down, the
    // lines, the value block and the tabs run across all seven columns.
    gridLayout_2 = new QGridLayout(formular);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(3);
    gridLayout_2->setContentsMargins(5, 5, 5, 5);

    // Header grid with two parallel rows: row 0 for the first entry, row 1 for the last change,
    // each with a check box, heading, user and date. The widgets are created in a different order,
    // so go by the coordinates in addWidget to see where one belongs.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    fletzterAnwenderLabel = zeilenlabel(formular, "fletzterAnwenderLabel", 120);
    gridLayout->addWidget(fletzterAnwenderLabel, 1, 2);
    fsperrecheck = new QCheckBox(formular);
    fsperrecheck->setObjectName(QStringLiteral("fsperrecheck"));
    // Shows a state and takes no input here: it is disabled, and NoFocus also keeps it from
    // getting the focus should it be enabled later.
    fsperrecheck->setEnabled(false);
    setze_politik(fsperrecheck, QSizePolicy::Minimum, QSizePolicy::Fixed);
    fsperrecheck->setMinimumSize(0, 20);
    fsperrecheck->setFont(fett());
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    gridLayout->addWidget(fsperrecheck, 1, 0);
    fmodDatumLabel = zeilenlabel(formular, "fmodDatumLabel", 0);
    gridLayout->addWidget(fmodDatumLabel, 1, 3);
    // Fills column 4 beside the dates, so that spare width need not go into the gaps between the
    // header fields.
    spacerItem = new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerItem, 0, 4);
    fersteAenderungtxtLabel = kopflabel(formular, "fersteAenderungtxtLabel");
    // Affects the policy alone; the fixed size of 100 by 20 from kopflabel still decides.
    setze_politik(fersteAenderungtxtLabel, QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout->addWidget(fersteAenderungtxtLabel, 0, 1);
    fschreibberCheck = new QCheckBox(formular);
    fschreibberCheck->setObjectName(QStringLiteral("fschreibberCheck"));
    setze_politik(fschreibberCheck, QSizePolicy::Minimum, QSizePolicy::Fixed);
    fschreibberCheck->setMinimumSize(0, 20);
    fschreibberCheck->setFont(fett());
    gridLayout->addWidget(fschreibberCheck, 0, 0);
    fletzteAenderungtxtLabel = kopflabel(formular, "fletzteAenderungtxtLabel");
    setze_politik(fletzteAenderungtxtLabel, QSizePolicy::Fixed, QSizePolicy::Preferred);
    gridLayout->addWidget(fletzteAenderungtxtLabel, 1, 1);
    feAnwender = zeilenlabel(formular, "feAnwender", 120);
    // Overrides zeilenlabel: stretch 1 favours column 2 when width is shared out, and the next
    // line lifts the height cap of 20. The Fixed vertical policy still ties the height to the size
    // hint, with 20 as the minimum.
    setze_politik(feAnwender, QSizePolicy::Preferred, QSizePolicy::Fixed, 1);
    feAnwender->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    gridLayout->addWidget(feAnwender, 0, 2);
    ferstDatumLabel = zeilenlabel(formular, "ferstDatumLabel", 0);
    gridLayout->addWidget(ferstDatumLabel, 0, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0, 1, 5);

    // Spans rows 0 to 2, like the status block it separates from the header and the buttons.
    line6 = erzeuge_sektor_linie(formular, "line6", true);
    gridLayout_2->addWidget(line6, 0, 5, 3, 1);

    // Status block, from top to bottom: lamp with caption, exstatusBox, fAblauflCDNumber and the
    // two buttons. It covers three outer rows, so its five inner rows need not line up with the
    // header.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(3);
    // No entries are added in setupUi or retranslateUi; whoever uses the form has to fill the box.
    exstatusBox = new CComboBox(formular, CQString());
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    gridLayout1->addWidget(exstatusBox, 1, 0, 1, 2);
    fpruefLed = new CLed(formular, CQString(""));
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    setze_politik(fpruefLed, QSizePolicy::Fixed, QSizePolicy::Preferred);
    fpruefLed->setMinimumSize(0, 20);
    // Properties are set by name at run time. A misspelled name still compiles and merely creates
    // a dynamic property that the lamp does not read. The colour is opaque red.
    fpruefLed->setProperty("color", QColor(255, 0, 0, 255));
    fpruefLed->setProperty("darkFactor", 300);
    gridLayout1->addWidget(fpruefLed, 0, 0);
    fpruefButton = pruefknopf(formular, "fpruefButton");
    gridLayout1->addWidget(fpruefButton, 3, 0, 1, 3);
    // A plain text label, despite its name; retranslateUi gives it the text "Ablauf:".
    fAblauflCDNumber = erzeuge_sektor_label(formular, "fAblauflCDNumber", true);
    fAblauflCDNumber->setMaximumSize(32767, 20);
    gridLayout1->addWidget(fAblauflCDNumber, 2, 0, 1, 2);
    ferzStoeButton = pruefknopf(formular, "ferzStoeButton");
    gridLayout1->addWidget(ferzStoeButton, 4, 0, 1, 3);
    fpruefstatustxtLabel = erzeuge_sektor_label(formular, "fpruefstatustxtLabel", true);
    setze_politik(fpruefstatustxtLabel, QSizePolicy::Fixed, QSizePolicy::Fixed);
    fpruefstatustxtLabel->setMinimumSize(0, 20);
    fpruefstatustxtLabel->setMaximumSize(32767, 20);
    gridLayout1->addWidget(fpruefstatustxtLabel, 0, 1);
    gridLayout_2->addLayout(gridLayout1, 0, 6, 3, 1);

    line10 = erzeuge_sektor_linie(formular, "line10");
    gridLayout_2->addWidget(line10, 1, 0, 1, 5);

    fberichtButton = erzeuge_sektor_berichtsknopf(formular, "fberichtButton", 150);
    // These settings come after the helper call, so they win over any policy or maximum size the
    // helper has set. The same holds for the next button.
    setze_politik(fberichtButton, QSizePolicy::Fixed, QSizePolicy::Fixed);
    fberichtButton->setMaximumSize(32767, 20);
    gridLayout_2->addWidget(fberichtButton, 2, 0);
    farbeitsnachweisButton = erzeuge_sektor_berichtsknopf(formular, "farbeitsnachweisButton", 150);
    setze_politik(farbeitsnachweisButton, QSizePolicy::Fixed, QSizePolicy::Fixed);
    farbeitsnachweisButton->setMaximumSize(32767, 20);
    gridLayout_2->addWidget(farbeitsnachweisButton, 2, 1);
    // Built by hand instead of through the helper: it starts disabled and may be up to 25 high,
    // where its neighbours stop at 20.
    farbeitsnachweisButton_3 = new QPushButton(formular);
    farbeitsnachweisButton_3->setObjectName(QStringLiteral("farbeitsnachweisButton_3"));
    farbeitsnachweisButton_3->setEnabled(false);
    setze_politik(farbeitsnachweisButton_3, QSizePolicy::Fixed, QSizePolicy::Fixed);
    farbeitsnachweisButton_3->setMinimumSize(0, 0);
    farbeitsnachweisButton_3->setMaximumSize(16777215, 25);
    gridLayout_2->addWidget(farbeitsnachweisButton_3, 2, 2);
    spacerItem1 = new QSpacerItem(147, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(spacerItem1, 2, 3);
    // Minimum and maximum width are both 160, so long entries don't widen the column. As with
    // exstatusBox, the entries have to come from outside.
    cBsparte = new CComboBox(formular, CQString());
    cBsparte->setObjectName(QStringLiteral("cBsparte"));
    cBsparte->setMinimumSize(160, 0);
    cBsparte->setMaximumSize(160, 16777215);
    // Copy of the bold font with its own size of 12 points, so unlike the check boxes this box
    // does not follow the inherited font size.
    QFont sparte = fett();
    sparte.setPointSize(12);
    cBsparte->setFont(sparte);
    gridLayout_2->addWidget(cBsparte, 2, 4);
    spacerItem2 = new QSpacerItem(146, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Shares the cell in row 2, column 5 with the lower end of line6, which a grid layout allows.
    // Its Expanding policy lets that column widen.
    gridLayout_2->addItem(spacerItem2, 2, 5);

    line2 = erzeuge_sektor_linie(formular, "line2");
    setze_politik(line2, QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(line2, 3, 0, 1, 7);

    // Value block with caption and value side by side. Row 0 holds operator, network and year, row
    // 1 the pressure stage, row 2 the fault number and the database ID. The value labels are the
    // ones to fill with real data.
    gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setSpacing(3);
    fnetzbetrtxtLabel = erzeuge_sektor_fettlabel(formular, "fnetzbetrtxtLabel");
    gridLayout2->addWidget(fnetzbetrtxtLabel, 0, 0);
    fnetzbetrnrLabel = erzeuge_sektor_wertlabel(formular, "fnetzbetrnrLabel");
    gridLayout2->addWidget(fnetzbetrnrLabel, 0, 1);
    fnetztxtLabel = erzeuge_sektor_fettlabel(formular, "fnetztxtLabel");
    gridLayout2->addWidget(fnetztxtLabel, 0, 2);
    fnetznmrLabel = erzeuge_sektor_wertlabel(formular, "fnetznmrLabel");
    setze_politik(fnetznmrLabel, QSizePolicy::Preferred, QSizePolicy::Preferred);
    fnetznmrLabel->setMaximumSize(200, 32767);
    gridLayout2->addWidget(fnetznmrLabel, 0, 3);
    fnetznameLabel = erzeuge_sektor_wertlabel(formular, "fnetznameLabel");
    // A fixed width keeps the year next to it in place, however long the network name is.
    fnetznameLabel->setFixedWidth(210);
    gridLayout2->addWidget(fnetznameLabel, 0, 4);
    fjahrLabel = erzeuge_sektor_fettlabel(formular, "fjahrLabel");
    setze_politik(fjahrLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    gridLayout2->addWidget(fjahrLabel, 0, 5);
    fjahr = erzeuge_sektor_wertlabel(formular, "fjahr");
    // Stretch 1 steers spare width to the last column, so the pairs before it stay close together.
    setze_politik(fjahr, QSizePolicy::Maximum, QSizePolicy::Preferred, 1);
    gridLayout2->addWidget(fjahr, 0, 6);
    fdrucktxtLabel = erzeuge_sektor_fettlabel(formular, "fdrucktxtLabel");
    gridLayout2->addWidget(fdrucktxtLabel, 1, 0);
    fstufe = erzeuge_sektor_wertlabel(formular, "fstufe");
    gridLayout2->addWidget(fstufe, 1, 1);
    fstoernmrLabel = erzeuge_sektor_fettlabel(formular, "fstoernmrLabel");
    gridLayout2->addWidget(fstoernmrLabel, 2, 0);
    fnr = erzeuge_sektor_wertlabel(formular, "fnr");
    gridLayout2->addWidget(fnr, 2, 1);
    fstoeridtxtLabel = erzeuge_sektor_fettlabel(formular, "fstoeridtxtLabel");
    gridLayout2->addWidget(fstoeridtxtLabel, 2, 2);
    fid = erzeuge_sektor_wertlabel(formular, "fid");
    gridLayout2->addWidget(fid, 2, 3);
    gridLayout_2->addLayout(gridLayout2, 4, 0, 1, 7);

    fDVGWrelevantCheck = new QCheckBox(formular);
    fDVGWrelevantCheck->setObjectName(QStringLiteral("fDVGWrelevantCheck"));
    setze_politik(fDVGWrelevantCheck, QSizePolicy::Preferred, QSizePolicy::Fixed);
    fDVGWrelevantCheck->setFont(fett());
    fDVGWrelevantCheck->setFocusPolicy(Qt::StrongFocus);
    // Spans four columns because its text is long; in a single column it would force the first
    // button column to that width.
    gridLayout_2->addWidget(fDVGWrelevantCheck, 5, 0, 1, 4);
    fVUCheck = new QCheckBox(formular);
    fVUCheck->setObjectName(QStringLiteral("fVUCheck"));
    setze_politik(fVUCheck, QSizePolicy::Preferred, QSizePolicy::Fixed);
    fVUCheck->setFont(fett());
    fVUCheck->setFocusPolicy(Qt::StrongFocus);
    gridLayout_2->addWidget(fVUCheck, 6, 0, 1, 2);

    line3 = erzeuge_sektor_linie(formular, "line3");
    setze_politik(line3, QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(line3, 7, 0, 1, 7);

    ftabWidget = new QTabWidget(formular);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    // Vertical stretch 1 directs spare height to row 8, so a taller window enlarges the remarks
    // rather than the rows above.
    setze_politik(ftabWidget, QSizePolicy::Expanding, QSizePolicy::Expanding, 0, 1);
    // Has no parent until addTab takes it over. Its title is set in retranslateUi, which finds the
    // tab through this pointer.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    gridLayout3 = new QGridLayout(remarkpage);
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    gridLayout3->setSpacing(3);
    gridLayout3->setContentsMargins(5, 5, 5, 5);
    ftextEdit = new QTextEdit(remarkpage);
    ftextEdit->setObjectName(QStringLiteral("ftextEdit"));
    gridLayout3->addWidget(ftextEdit, 0, 0);
    ftabWidget->addTab(remarkpage, QString());
    gridLayout_2->addWidget(ftabWidget, 8, 0, 1, 7);

    // Each call places the second widget right behind the first, so the calls form a chain and
    // have to stay in this order. A new widget needs both neighbouring calls changed. Widgets not
    // listed here keep the place that their creation order gives them.
    QWidget::setTabOrder(fschreibberCheck, fDVGWrelevantCheck);
    QWidget::setTabOrder(fDVGWrelevantCheck, ftabWidget);
    QWidget::setTabOrder(ftabWidget, ftextEdit);
    QWidget::setTabOrder(ftextEdit, fberichtButton);
    QWidget::setTabOrder(fberichtButton, fpruefButton);
    QWidget::setTabOrder(fpruefButton, ferzStoeButton);
    QWidget::setTabOrder(ferzStoeButton, exstatusBox);
    QWidget::setTabOrder(exstatusBox, fsperrecheck);

    // Only possible now, because retranslateUi uses nearly every member without a null check.
    retranslateUi(formular);
    // Connects slots of formular named on_<object name>_<signal> to its children. Renaming an
    // object name above silently breaks such a link.
    QMetaObject::connectSlotsByName(formular);
}

// Sets all texts anew, for example after a language change. User, date, network, year and number
// labels fall back to sample texts such as "fnr" or "netzname", so real values have to be written
// after every call.
void ui_wasserstoerungerfassungwidget::retranslateUi(QWidget* formular)
{
    formular->setWindowTitle(tx("Störungsmeldung"));
    fletzterAnwenderLabel->setText(tx("last user"));
    fsperrecheck->setText(tx("Bearbeitung abgeschlossen"));
    fmodDatumLabel->setText(tx("20.10.2003"));
    fersteAenderungtxtLabel->setText(tx("Ersterfasser"));
    fschreibberCheck->setText(tx("Schreibberechtigung"));
    fletzteAenderungtxtLabel->setText(tx("Letzte Änderung"));
    feAnwender->setText(tx("last user"));
    ferstDatumLabel->setText(tx("20.10.2003"));
    fpruefButton->setToolTip(tx("Prüfbericht falls Störungsdaten fehlerhaft"));
    fpruefButton->setText(tx("Prüfbericht"));
    // Has to follow setText, which itself resets the shortcut from a mnemonic in the text. The
    // same order applies to the other buttons below.
    fpruefButton->setShortcut(QKeySequence(QString()));
    fAblauflCDNumber->setText(tx("Ablauf:"));
    ferzStoeButton->setToolTip(tx("Aus Meldung eine Störung erzeugen"));
    ferzStoeButton->setText(tx("Störung erzeugen"));
    ferzStoeButton->setShortcut(QKeySequence(QString()));
    fpruefstatustxtLabel->setText(tx("Prüfstatus"));
    fberichtButton->setToolTip(tx("Zeige Bericht für diese Störung"));
    fberichtButton->setText(tx("Bericht"));
    fberichtButton->setShortcut(QKeySequence(QString()));
    farbeitsnachweisButton->setToolTip(tx("Zeige Arbeitsnachweis zum Drucken"));
    farbeitsnachweisButton->setText(tx("Arbeitsnachweis"));
    farbeitsnachweisButton->setShortcut(QKeySequence(QString()));
    farbeitsnachweisButton_3->setText(tx("Arbeitsnachweis DVGW"));
    fnetzbetrtxtLabel->setText(tx("Netzbetreiber"));
    fnetzbetrnrLabel->setText(tx("W-4711-1"));
    fnetztxtLabel->setText(tx("Netz"));
    fnetznmrLabel->setText(tx("Netz-Nr_N"));
    fnetznameLabel->setText(tx("netzname"));
    fjahrLabel->setText(tx("Berichtsjahr"));
    fjahr->setText(tx("12345"));
    fdrucktxtLabel->setText(tx("Druckstufe"));
    fstufe->setText(tx("fstufe"));
    fstoernmrLabel->setText(tx("Störungsnr."));
    fnr->setText(tx("fnr"));
    fstoeridtxtLabel->setText(tx("Datenbank-ID"));
    fid->setText(tx("fid"));
    fDVGWrelevantCheck->setText(
        tx("DVGW relevant ( bei Schaden mit Wasseraustritt oder Funktionsuntüchtigkeit bei Bauteilen )"));
    fVUCheck->setText(tx("Versorgungsunterbrechung beim Kunden"));
    ftabWidget->setToolTip(QString());
    // The index is looked up rather than fixed at 0, so the title stays with its page if tabs are
    // added in front of it.
    ftabWidget->setTabText(ftabWidget->indexOf(remarkpage), tx("Bemerkungen"));
}
