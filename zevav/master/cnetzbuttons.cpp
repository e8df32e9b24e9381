/*
 * Builds a strip that shows write permission, first and last editor and check results of a network
 * record, along with the buttons for reports and previous-year values. setze_netz or
 * setze_virtuelles_netz chooses the record and keeps it in fdatensatz; setze_schreibberechtigung
 * and zeige_bearbeitungsstand read it from there, so the record has to be set first.
 * zeige_pruefergebnisse does not need the record and works from the results passed in. For a
 * virtual network, fdatensatz is the virtual record, while fnetz is the network it belongs to.
 */
#include "zevav/master/cnetzbuttons.h"

#include "zevav/master/netzseiten_hilfen.h"

#include "zevav/model/cggdatensatzvirtuell.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

using namespace netzseiten;

namespace {

// The form's texts are looked up under "NetzButtons". The captions that setze_netz chooses go
// through tr instead, so a text used in both places, such as "FNN Prüfstatus", is looked up
// separately.
QString ui(const char* text) { return QCoreApplication::translate("NetzButtons", text); }

QLabel* wert(QWidget* leiste, const char* name)
{
    auto* label = new QLabel(leiste);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame* linie(QWidget* leiste, const char* name)
{
    auto* l = new QFrame(leiste);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// With hoehe the button is kept between 20 and 25 pixels high; fStrukturpB is created without this
// limit.
QPushButton* knopf(QWidget* leiste, const char* name, bool hoehe)
{
    auto* k = new QPushButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    if (hoehe) {
        k->setMinimumHeight(20);
        k->setMaximumHeight(25);
    }
    return k;
}

QString zeittext(const CZeitVDN& zeit)
{
    // An invalid time gives an empty text, so the date label becomes blank.
    if (zeit.ist_ungueltig()) return QString();
    return QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat);
}

}  // namespace

// Creates the widgets first, then places them in the grid, sets the tab order and fills in the
// texts last, because retranslateUi reaches into nearly all of them.
void Ui_NetzButtons::setupUi(QWidget* leiste)
{
    leiste->setObjectName(QStringLiteral("NetzButtons"));
    // At least 590 x 80; the layout's minimum holds beyond that.
    leiste->resize(590, 80);
    gridLayout = new QGridLayout(leiste);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    fschreibberechtigungtxtLabel = fette_beschriftung(leiste, "fschreibberechtigungtxtLabel");
    fschreiberCheck = new QCheckBox(leiste);
    fschreiberCheck->setObjectName(QStringLiteral("fschreiberCheck"));
    line5_2 = linie(leiste, "line5_2");
    fersteAenderungtxtLabel = fette_beschriftung(leiste, "fersteAenderungtxtLabel");
    fersterAnwenderLabel = wert(leiste, "fersterAnwenderLabel");
    ferstDatumLabel = wert(leiste, "ferstDatumLabel");
    line4 = linie(leiste, "line4");
    fpruefLed = new CLed(leiste, CQString("fpruefLed"));
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // The lamp starts red and stays so until zeige_pruefergebnisse receives a result of kind 0.
    fpruefLed->setze_farbe(QColor(255, 0, 0));
    fpruefLed->setze_dunkelfaktor(300);
    fpruefstatustxtLabel = fette_beschriftung(leiste, "fpruefstatustxtLabel");

    fsperreLabel = fette_beschriftung(leiste, "fsperreLabel");
    fsperreLabel->setMinimumWidth(170);
    // This height is used again in zeige_pruefergebnisse, which derives the size of the status
    // icons from it. Changing it changes the icons too.
    fsperreLabel->setMaximumHeight(20);
    fsperrecheck = new QCheckBox(leiste);
    fsperrecheck->setObjectName(QStringLiteral("fsperrecheck"));
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    fsperrecheck->setShortcut(QKeySequence());
    fletzteAenderungtxtLabel = fette_beschriftung(leiste, "fletzteAenderungtxtLabel");
    fletzterAnwenderLabel = wert(leiste, "fletzterAnwenderLabel");
    fmodDatumLabel = wert(leiste, "fmodDatumLabel");
    exstatusBox = new CComboBox(leiste, CQString());
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));

    fnetzberichtButton = knopf(leiste, "fnetzberichtButton", true);
    fvorjahrButton = knopf(leiste, "fvorjahrButton", true);
    fvorjahrButton->setFocusPolicy(Qt::NoFocus);
    fStrukturpB = knopf(leiste, "fStrukturpB", false);
    fpruefButton = knopf(leiste, "fpruefButton", true);

    gridLayout->addWidget(fschreibberechtigungtxtLabel, 0, 0);
    gridLayout->addWidget(fschreiberCheck, 0, 1);
    // The separators in columns 2 and 6 split the strip into three groups: columns 0 to 1, 3 to 5
    // and 7 to 8. This one runs through all three rows, the other through the upper two.
    gridLayout->addWidget(line5_2, 0, 2, 3, 1);
    gridLayout->addWidget(fersteAenderungtxtLabel, 0, 3);
    gridLayout->addWidget(fersterAnwenderLabel, 0, 4);
    gridLayout->addWidget(ferstDatumLabel, 0, 5);
    gridLayout->addWidget(line4, 0, 6, 2, 1);
    gridLayout->addWidget(fpruefLed, 0, 7);
    gridLayout->addWidget(fpruefstatustxtLabel, 0, 8);
    gridLayout->addWidget(fsperreLabel, 1, 0);
    gridLayout->addWidget(fsperrecheck, 1, 1);
    gridLayout->addWidget(fletzteAenderungtxtLabel, 1, 3);
    gridLayout->addWidget(fletzterAnwenderLabel, 1, 4);
    gridLayout->addWidget(fmodDatumLabel, 1, 5);
    gridLayout->addWidget(exstatusBox, 1, 7, 1, 2);
    gridLayout->addWidget(fnetzberichtButton, 2, 0, 1, 2);
    gridLayout->addWidget(fvorjahrButton, 2, 3);
    gridLayout->addWidget(fStrukturpB, 2, 4, 1, 2);
    gridLayout->addWidget(fpruefButton, 2, 7, 1, 2);

    QWidget::setTabOrder(fschreiberCheck, fpruefButton);
    QWidget::setTabOrder(fpruefButton, fnetzberichtButton);
    QWidget::setTabOrder(fnetzberichtButton, fsperrecheck);
    QWidget::setTabOrder(fsperrecheck, fvorjahrButton);

    retranslateUi(leiste);
}

void Ui_NetzButtons::retranslateUi(QWidget* leiste)
{
    leiste->setWindowTitle(ui("NetzButtons"));
    fschreibberechtigungtxtLabel->setText(ui("Schreibberechtigung"));
    fersteAenderungtxtLabel->setText(ui("Ersterfasser"));
    // The user and date texts set here are placeholders that zeige_bearbeitungsstand replaces once
    // there is a record.
    fersterAnwenderLabel->setText(ui("Anwender"));
    ferstDatumLabel->setText(ui("20.10.2003"));
    fpruefstatustxtLabel->setText(ui("FNN Prüfstatus"));
    fpruefstatustxtLabel->setToolTip(ui("nur fehlerfreie Netze werden an FNN gemeldet"));
    fsperreLabel->setText(ui("Bearbeitung abgeschlossen"));
    fsperreLabel->setToolTip(ui("Gesperrte Datensätze können nicht modifiziert werden"));
    fletzteAenderungtxtLabel->setText(ui("Letzte Änderung"));
    fletzterAnwenderLabel->setText(ui("Anwender"));
    fmodDatumLabel->setText(ui("20.10.2003"));
    exstatusBox->setToolTip(ui("Erweiterte Prüfstati"));
    fnetzberichtButton->setText(ui("&Bericht zum Netz"));
    fnetzberichtButton->setShortcut(QKeySequence(ui("Alt+B")));
    fvorjahrButton->setText(ui("&Vorjahreswerte"));
    fvorjahrButton->setShortcut(QKeySequence(ui("Alt+V")));
    fvorjahrButton->setToolTip(ui("Übernehmen der quantitativen Netzdaten des Vorjahres"));
    fStrukturpB->setText(ui("Zeige Strukturdaten"));
    fpruefButton->setText(ui("Netz &prüfen und Bericht"));
    fpruefButton->setShortcut(QKeySequence(ui("Alt+P")));
    // The captions' widths are minimums; their texts decide beyond that.
    fersteAenderungtxtLabel->setMinimumWidth(qMax(100, fersteAenderungtxtLabel->sizeHint().width()));
    // Has to follow setText, since the size hint depends on the text: a hint of 95 gives a width
    // of 110, a hint of 130 gives 130.
    fletzteAenderungtxtLabel->setMinimumWidth(qMax(110, fletzteAenderungtxtLabel->sizeHint().width()));
}

CNetzButtons::CNetzButtons(QWidget* eltern, const CQString&) : QWidget(eltern)
{
    setupUi(this);
    // The lock label and its check box are hidden but not deleted, because zeige_pruefergebnisse
    // still reads the label's maximum height.
    fsperreLabel->hide();
    fsperrecheck->hide();
    fspeichern = new CSpeicherLabel(this, fschreibberechtigungtxtLabel, fschreiberCheck);
    fspeichern->setObjectName(QStringLiteral("fspeichern"));
    // The caption received its text in setupUi; from here on this member no longer leads to the
    // label, so later code must not use it.
    fschreibberechtigungtxtLabel = nullptr;
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 91 || kunde == 92) fspeichern->hide();
}

CNetzButtons::~CNetzButtons() = default;

// A null network clears the stored record and the virtual flag, then returns with the display
// unchanged. With nur_aktualisieren the write state shown in fspeichern is left alone.
void CNetzButtons::setze_netz(const CNetzZeiger& netz, bool nur_aktualisieren)
{
    fnetz = netz;
    fdatensatz = netz;
    fist_virtuell = false;
    if (!fdatensatz) return;
    if (!nur_aktualisieren) fspeichern->setze_speichern_aktiv(fdatensatz->gib_schreibstatus());
    const uint32_t schema = fdatensatz->fschema;
    // Schemas 2 and 3 share one caption, 4 has its own, and 0 and 1 share another. Any other value
    // keeps the caption shown before.
    if (schema == 2 || schema == 3)
        fpruefstatustxtLabel->setText(tr("OE Prüfstatus"));
    else if (schema == 4)
        fpruefstatustxtLabel->setText(tr("VIK Prüfstatus"));
    else if (schema == 0 || schema == 1)
        fpruefstatustxtLabel->setText(tr("FNN Prüfstatus"));
}

void CNetzButtons::setze_virtuelles_netz(const CNetzZeiger& netz, bool nur_aktualisieren)
{
    // If the cast fails, for null or for a record that is not virtual, the record set earlier
    // stays in use. The previous-year button and the status box are hidden in either case.
    if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz)) {
        fvirtuelles_netz = virtuell;
        fdatensatz = virtuell;
        fist_virtuell = true;
        fnetz = virtuell->gib_mutternetz();
    }
    fvorjahrButton->hide();
    exstatusBox->hide();
    if (!nur_aktualisieren && fdatensatz) fspeichern->setze_speichern_aktiv(fdatensatz->gib_schreibstatus());
}

// The argument is ignored: rights and write state come from the record itself, and without a
// record both count as false.
void CNetzButtons::setze_schreibberechtigung(bool)
{
    const bool rechte = fdatensatz && fdatensatz->ist_nschreibrechte();
    const bool schreibstatus = fdatensatz && fdatensatz->gib_schreibstatus();
    fspeichern->setze_aktiv(rechte);
    fspeichern->setze_speichern_aktiv(schreibstatus);
    // Everything is enabled first and the virtual case then takes three buttons back, so the two
    // loops must keep this order. The status box stays enabled for virtual networks too.
    for (QWidget* w : std::initializer_list<QWidget*>{fnetzberichtButton, fStrukturpB, fpruefButton, exstatusBox})
        w->setEnabled(true);
    if (fist_virtuell)
        for (QWidget* w : std::initializer_list<QWidget*>{fnetzberichtButton, fpruefButton, fStrukturpB})
            w->setEnabled(false);
}

void CNetzButtons::zeige_bearbeitungsstand()
{
    // Without a record the labels keep the texts they had.
    if (!fdatensatz) return;
    fersterAnwenderLabel->setText(fdatensatz->fuserersteaenderung);
    ferstDatumLabel->setText(zeittext(fdatensatz->fzeitersteaenderung));
    fletzterAnwenderLabel->setText(fdatensatz->fuserletzteaenderung);
    fmodDatumLabel->setText(zeittext(fdatensatz->fzeitletzteaenderung));
}

// Kinds outside 0 to 4 get the text "?pn?", so an unknown kind still appears as an entry in the
// status box.
QString CNetzButtons::gib_pruefart_text(int art)
{
    switch (art) {
    case 0: return QCoreApplication::translate("QObject", "FNN");
    case 1: return QCoreApplication::translate("QObject", "EVU");
    case 2: return QCoreApplication::translate("QObject", "Statistik");
    case 3: return QCoreApplication::translate("QObject", "ZUVKENN");
    case 4: return QCoreApplication::translate("QObject", "Schaden Warnungen");
    default: return QCoreApplication::translate("QObject", "?pn?");
    }
}

// Kind 0 sets the lamp, and the other kinds become entries in the box, failed ones first. With 0
// failed, 1 passed and 2 failed, the lamp turns red and the box lists "Statistik" in red, then
// "EVU" in green.
void CNetzButtons::zeige_pruefergebnisse(const Pruefergebnisse& ergebnisse)
{
    exstatusBox->clear();
    // Shown again at the start because an earlier call, or setze_virtuelles_netz, may have hidden
    // it.
    exstatusBox->show();
    // With the maximum height of 20 from setupUi, the icons are 15 by 15 pixels.
    const int seite = fsperreLabel->maximumHeight() - 5;
    auto icon = [seite](bool ok) {
        // A temporary lamp without a parent is drawn into a pixmap; the icon keeps the picture
        // after the lamp is gone at the end of the call.
        CLed led(ok ? QColor(0, 255, 0) : QColor(255, 0, 0), CLed::On, CLed::Raised, CLed::Rectangular);
        led.setze_dunkelfaktor(300);
        led.resize(seite, seite);
        return QIcon(led.grab());
    };
    bool weitere = false;
    for (const auto& [art, ok] : ergebnisse)
        if (art != 0) {
            weitere = true;
            if (!ok) exstatusBox->addItem(icon(false), gib_pruefart_text(art));
        }
    if (weitere)
        for (const auto& [art, ok] : ergebnisse)
            if (art != 0 && ok) exstatusBox->addItem(icon(true), gib_pruefart_text(art));
    // With no kind other than 0 the box would be empty, so it is hidden.
    if (!weitere) exstatusBox->hide();
    // If the results hold no kind 0, the lamp keeps the colour it had.
    for (const auto& [art, ok] : ergebnisse)
        if (art == 0) fpruefLed->setze_farbe(ok ? QColor(0, 255, 0) : QColor(255, 0, 0));
}
