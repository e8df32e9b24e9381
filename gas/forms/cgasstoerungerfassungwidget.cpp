// The gas fault form: layout, construction, the check-status display,
// window handling, closing and destruction.
#include "gas/forms/cgasstoerungerfassungwidget.h"

#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "zevav/model/ceingabeinterface.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace gasstoerungsformular;

namespace {

// The layout texts are filed under this context, while tr() in the members uses the class name.
// Moving a text from one to the other loses its translation.
QString tr_ui(const char* text) { return QCoreApplication::translate("ui_gasstoerungerfassungwidget", text); }

QLabel* baue_label(QWidget* eltern, const char* name, const QString& text, bool fett = false)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    if (fett) {
        QFont f = l->font();
        // 75 is the value of QFont::Bold on the weight scale of Qt 5, which runs from 0 to 99.
        f.setWeight(75);
        l->setFont(f);
    }
    return l;
}

QCheckBox* neue_box(QWidget* eltern, const char* name, const QString& text, bool rechts)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QLatin1String(name));
    QFont f = c->font();
    f.setWeight(75);
    c->setFont(f);
    // Right-to-left direction puts the caption to the left of the box.
    if (rechts) c->setLayoutDirection(Qt::RightToLeft);
    return c;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text, const QString& tip,
                         bool aktiv)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QLatin1String(name));
    if (!tip.isEmpty()) b->setToolTip(tip);
    b->setEnabled(aktiv);
    return b;
}

QFrame* neue_linie(QWidget* eltern, const char* name, bool senkrecht)
{
    auto* l = new QFrame(eltern);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(senkrecht ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

CGasStoerungErfassungWidget::CGasStoerungErfassungWidget(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    // An accepted close deletes the form, so it must be created with new, and a plain pointer to
    // it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString uhr = suche_support_datei(QStringLiteral("common_uhr_16.png"), true, false);
    // Creates the child widgets that everything below hides, relabels or connects, so it has to
    // come first.
    baue_layout();
    fladen = true;
    fre_zustand = 99999999;

    exstatusBox->hide();
    fAblauflCDNumber->hide();

    // The check box from baue_layout() is handed to CSpeicherCheck and its pointer is then
    // cleared; from here on the write permission is reached through fspeichercheck alone. The tab
    // order names fschreibberCheck, which is why it is set in baue_layout(), before this point.
    fspeichercheck = new CSpeicherCheck(this, fschreibberCheck);
    fschreibberCheck = nullptr;
    fspeichercheck->setLayoutDirection(Qt::RightToLeft);

    // Needs fspeichercheck, so it cannot move above its creation.
    verbinde_signale();

    fgeprueftDatumEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The caption gives way to the clock icon. If no icon comes about, "aZ" is put back so that
    // the button is not blank.
    fgeprueftDatumpB->setText(QString());
    if (!uhr.isEmpty()) fgeprueftDatumpB->setIcon(QIcon(uhr));
    if (fgeprueftDatumpB->icon().isNull()) fgeprueftDatumpB->setText(tr_ui("aZ"));

    fOEVGWrelevantCheck->hide();
    fStatistikCheck->hide();
    fkritMeldungshinweis->hide();
    LHinweis->clear();
    // The optional widgets all start hidden, so the branches below need to name only what their
    // customer version shows.
    for (QWidget* w : std::initializer_list<QWidget*>{
             farbeitsnachweisButton, farbeitsnachweisButton_2, farbeitsnachweisButton_3, pBHinweis, Lalarmstufe,
             fgeprueftLabel, fgeprueftDatumEdit, fgeprueftDatumC, fgeprueftDatumpB, fgeprueft1Label,
             lineEditpruefer, fplausizusatzpruef})
        w->hide();

    // Version 27 shows the three work record buttons and the hint button, 25 reuses the first of
    // those buttons under another caption, and 1 shows the alarm level and the fields for check
    // date and examiner. With another number these widgets stay hidden.
    const unsigned kunde = gib_ovmisc_kundenversion();
    if (kunde == 27) {
        farbeitsnachweisButton->show();
        farbeitsnachweisButton_2->show();
        farbeitsnachweisButton_3->show();
        pBHinweis->show();
    } else if (kunde == 25) {
        farbeitsnachweisButton->setText(tr("Störfallmeldung"));
        farbeitsnachweisButton->show();
    } else if (kunde == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{Lalarmstufe, fgeprueftLabel, fgeprueftDatumEdit,
                                                          fgeprueftDatumC, fgeprueftDatumpB, fgeprueft1Label,
                                                          lineEditpruefer, fplausizusatzpruef})
            w->show();
        connect(fgeprueftDatumpB, &QToolButton::clicked, this, &CGasStoerungErfassungWidget::uebernahmepruefdatum_slot);
        connect(fgeprueftDatumC, &QToolButton::clicked, this, &CGasStoerungErfassungWidget::clearpruefdatum_slot);
        // pruefer_slot runs on every change of the text and once more when editing ends, so it has
        // to cope with repeated calls for the same text.
        connect(lineEditpruefer, &QLineEdit::textChanged, this, &CGasStoerungErfassungWidget::pruefer_slot);
        connect(lineEditpruefer, &QLineEdit::editingFinished, this, &CGasStoerungErfassungWidget::pruefer_slot);
        connect(fgeprueftDatumEdit, &CDatumLineEdit2::date_changed_signal, this,
                &CGasStoerungErfassungWidget::pruefdatum_slot);
        connect(fplausizusatzpruef, &QPushButton::clicked, this, &CGasStoerungErfassungWidget::togglePlausi_slot);
    }
    if (ist_oesterreich_variante()) {
        // Only the captions change. The boxes keep their slots, so the one now reading "Unfall"
        // still runs DVGWrelevant_slot.
        fDVGWrelevantCheck->setText(tr("Unfall"));
        fBNArelevantCheck->setText(tr("VU vorhanden"));
        // One of the two boxes appears, never both; they share Statistikrelevant_slot.
        if (kunde == 24) {
            fOEVGWrelevantCheck->show();
        } else {
            fStatistikCheck->setText(QStringLiteral("Fehlmeldung"));
            fStatistikCheck->show();
        }
        fGasgeruchCheck->hide();
    }
}

CGasStoerungErfassungWidget::~CGasStoerungErfassungWidget()
{
    // closeEvent() makes the same two calls, but a form can also be destroyed without being
    // closed, for example together with its parent. After a normal close fstoerung is already null
    // and the second detaching does nothing.
    stoppe_autosave();
    loese_vom_datensatz();
}

// The record no longer knows the form, its pages or their fields: a closed
// form is deleted later, and its record may be gone by then.
void CGasStoerungErfassungWidget::loese_vom_datensatz()
{
    if (fstoerung) {
        // Another form may have registered as observer in the meantime; its registration must
        // survive the end of this one.
        if (fstoerung->gib_formular_beobachter() == this) fstoerung->setze_formular_beobachter(nullptr);
        // The pages' registrations die with the pages; the record keeps none.
        for (const auto& element : fstoerung->gib_elemente())
            if (element.second && isAncestorOf(element.second)) fstoerung->setze_element(element.first, nullptr);
        // The loop below runs over a copy, because entferne_eingabe() works on the same record
        // whose container is read here, and erasing an entry there would invalidate a live
        // iterator.
        std::vector<std::pair<int, CEingabeInterface*>> eingaben(fstoerung->gib_eingaben().begin(),
                                                                 fstoerung->gib_eingaben().end());
        for (const auto& e : eingaben) {
            // A pick list's link is its adapter, not a widget.
            QWidget* w = dynamic_cast<QWidget*>(e.second);
            if (const auto* a = dynamic_cast<const CPopupAuswahlInterface*>(e.second)) w = a->gib_feld();
            // Only fields inside this form are taken out; those of other widgets stay registered.
            // The test needs the children alive, so the detaching must happen in the destructor
            // body at the latest, before QWidget deletes them.
            if (w && isAncestorOf(w)) fstoerung->entferne_eingabe(e.first, e.second);
        }
        // Null marks the form as detached: later calls skip the block, and ist_in_bearbeitung()
        // answers false.
        fstoerung = nullptr;
    }
}

// The outer grid holds the top band in row 0, the buttons in row 2, the net and fault identity in
// row 4 and the tabs in row 6, with separator lines in between. Column 1 is used on its own only
// by the plausibility button (rows 1 and 2) and the hint button (rows 3 and 4). The widgets are
// children of the form or of its tab widget, so Qt deletes them with it.
void CGasStoerungErfassungWidget::baue_layout()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_gasstoerungerfassungwidget"));
    fgrid = new QGridLayout(this);
    fgrid->setObjectName(QStringLiteral("gridLayout_3"));

    // Top band: editing block, banner, check-status block.
    auto* band = new QHBoxLayout();
    auto* g2 = new QGridLayout();
    g2->setObjectName(QStringLiteral("gridLayout_2"));
    fschreibberCheck = neue_box(this, "fschreibberCheck", QString(), true);
    g2->addWidget(fschreibberCheck, 0, 0);
    g2->addWidget(neue_linie(this, "line5_2", true), 0, 1, 2, 1);
    feAnwendertxt = baue_label(this, "fersteAenderungtxtLabel", tr_ui("Ersterfasser"), true);
    g2->addWidget(feAnwendertxt, 0, 2);
    feAnwender = baue_label(this, "feAnwender", tr_ui("last user"));
    g2->addWidget(feAnwender, 0, 3);
    ferstDatumLabel = baue_label(this, "ferstDatumLabel", tr_ui("20.10.2003"));
    g2->addWidget(ferstDatumLabel, 0, 4);
    // Column 6 takes the spare width, which keeps the captions and values in the columns before it
    // close together.
    g2->setColumnStretch(6, 1);
    fsperrecheck = neue_box(this, "fsperrecheck", tr_ui("Bearbeitung abgeschlossen"), true);
    // Starts as a mere display that takes neither clicks nor focus. A setChecked() from code still
    // emits toggled and so runs sperre_slot.
    fsperrecheck->setEnabled(false);
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    g2->addWidget(fsperrecheck, 1, 0);
    fletzterAnwendertxt = baue_label(this, "fletzteAenderungtxtLabel", tr_ui("Letzte Änderung"), true);
    g2->addWidget(fletzterAnwendertxt, 1, 2);
    fletzterAnwenderLabel = baue_label(this, "fletzterAnwenderLabel", tr_ui("last user"));
    g2->addWidget(fletzterAnwenderLabel, 1, 3);
    fmodDatumLabel = baue_label(this, "fmodDatumLabel", tr_ui("20.10.2003"));
    g2->addWidget(fmodDatumLabel, 1, 4);
    fgeprueftLabel = baue_label(this, "fgeprueftLabel", tr_ui("Störung geprüft am"), true);
    fgeprueftLabel->setToolTip(tr_ui("Gesperrte Datensätze können nicht modifiziert werden"));
    g2->addWidget(fgeprueftLabel, 2, 0);
    fgeprueftDatumEdit = new CDatumLineEdit2(this, CQString());
    fgeprueftDatumEdit->setObjectName(QStringLiteral("fgeprueftDatumEdit"));
    fgeprueftDatumEdit->setProperty("dateTime", QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)));
    g2->addWidget(fgeprueftDatumEdit, 2, 1, 1, 2);
    fgeprueftDatumpB = new QToolButton(this);
    fgeprueftDatumpB->setObjectName(QStringLiteral("fgeprueftDatumpB"));
    fgeprueftDatumpB->setText(tr_ui("aZ"));
    fgeprueftDatumpB->setToolTip(tr_ui("Aktuelle Zeit übernehmen"));
    g2->addWidget(fgeprueftDatumpB, 2, 3);
    fgeprueftDatumC = new QToolButton(this);
    fgeprueftDatumC->setObjectName(QStringLiteral("fgeprueftDatumC"));
    fgeprueftDatumC->setText(tr_ui("C"));
    fgeprueftDatumC->setToolTip(tr_ui("Zeit löschen"));
    g2->addWidget(fgeprueftDatumC, 2, 4);
    fgeprueft1Label = baue_label(this, "fgeprueft1Label", tr_ui("von"), true);
    fgeprueft1Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g2->addWidget(fgeprueft1Label, 2, 5);
    lineEditpruefer = new QLineEdit(this);
    lineEditpruefer->setObjectName(QStringLiteral("lineEditpruefer"));
    g2->addWidget(lineEditpruefer, 2, 6);
    fOEVGWrelevantCheck = neue_box(this, "fOEVGWrelevantCheck", tr_ui("ÖVGW-relevant"), true);
    g2->addWidget(fOEVGWrelevantCheck, 3, 0);
    band->addLayout(g2, 1);

    LHinweis = baue_label(this, "LHinweis", tr_ui("MELDUNG: Störung erzeugen"));
    band->addWidget(LHinweis);

    auto* gs = new QGridLayout();
    gs->setObjectName(QStringLiteral("gridLayout2"));
    fpruefLed = new CLed(this, CQString());
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // Set by name through the property system. A misspelt name would compile and merely create a
    // dynamic property without effect.
    fpruefLed->setProperty("color", QColor(255, 0, 0));
    fpruefLed->setProperty("darkFactor", 300);
    fpruefLed->setMinimumSize(16, 16);
    gs->addWidget(fpruefLed, 0, 0);
    fpruefstatustxtLabel = baue_label(this, "fpruefstatustxtLabel", tr_ui("BNetzA Status"), true);
    fpruefstatustxtLabel->setToolTip(tr_ui("Prüfstatus bezüglich Datenmeldung an die Bundesnetzagentur"));
    gs->addWidget(fpruefstatustxtLabel, 0, 1);
    exstatusBox = new QComboBox(this);
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    exstatusBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    gs->addWidget(exstatusBox, 1, 0, 1, 2);
    fAblauflCDNumber = baue_label(this, "fAblauflCDNumber", tr_ui("Ablauf:"), true);
    gs->addWidget(fAblauflCDNumber, 2, 0, 1, 2);
    // Starts disabled; aktualisiere_pruefknopf() decides on it each time the check status is
    // shown.
    fpruefButton = neuer_knopf(this, "fpruefButton", tr_ui("Prüfbericht"), tr_ui("Prüfbericht falls Daten fehlerhaft"),
                               false);
    gs->addWidget(fpruefButton, 3, 0, 1, 2);
    ferzStoeButton = neuer_knopf(this, "ferzStoeButton", tr_ui("Störung erzeugen"),
                                 tr_ui("Aus Meldung eine Störung erzeugen"), false);
    gs->addWidget(ferzStoeButton, 4, 0, 1, 2);
    band->addLayout(gs);
    fgrid->addLayout(band, 0, 0, 1, 2);

    fgrid->addWidget(neue_linie(this, "line10", false), 1, 0);
    fplausizusatzpruef = neuer_knopf(this, "fplausizusatzpruef", tr_ui("Plausiprüfung\nEin/Aus"), QString(), true);
    {
        QFont f = fplausizusatzpruef->font();
        f.setWeight(75);
        fplausizusatzpruef->setFont(f);
    }
    fgrid->addWidget(fplausizusatzpruef, 1, 1, 2, 1);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->setObjectName(QStringLiteral("horizontalLayout"));
    fberichtButton = neuer_knopf(this, "fberichtButton", tr_ui("Bericht"), tr_ui("Zeige Bericht für diese Störung"),
                                 false);
    fschnellinfoButton = neuer_knopf(
        this, "fschnellinfoButton", tr_ui("DVGW-Meldung"),
        tr_ui("Datenmeldung an DVGW über SOAP - Schreibberechtigung muss gesetzt sein und KEINE DVGW-Fehler"), false);
    fMeldedatum = baue_label(this, "fMeldedatum", tr_ui("Mdate"));
    fMeldedatum->setToolTip(tr_ui("Datenmeldung an DVGW über SOAP erfolgt um"));
    fzeigeDVGW = neuer_knopf(this, "fzeigeDVGW", tr_ui("Zeige DVGW"),
                             tr_ui("Anzeigen der an die DVGW übertragenen Ereignisdaten (SOAP)"), false);
    fstatistikButton = neuer_knopf(
        this, "fstatistikButton", tr_ui("Energieaufsicht"),
        tr_ui("<html><head/><body><p>Erzeuge FAX-Formular zur Schaden/Unfallmeldung an die Energieaufsicht des "
              "Landes bzw. DVGW Landesverband. Das PDF-Formular wird von der DVGW bereitgestellt und hier "
              "heruntergeladen.<br/></p><p>Die Funktion ist nur möglich, wenn die Meldung des Ereignisses an den "
              "DVGW bereits erfolgt ist.</p></body></html>"),
        false);
    fstatistikButton->setStatusTip(tr_ui("Erzeuge Formular zur Meldung an die Energieaufsicht"));
    farbeitsnachweisButton = neuer_knopf(this, "farbeitsnachweisButton", tr_ui("Arbeitsnachweis"), QString(), false);
    farbeitsnachweisButton_2 =
        neuer_knopf(this, "farbeitsnachweisButton_2", tr_ui("Arbeitsnachweis VU"), QString(), false);
    farbeitsnachweisButton_3 =
        neuer_knopf(this, "farbeitsnachweisButton_3", tr_ui("Arbeitsnachweis DVGW"), QString(), false);
    // The order in this list is the order on screen. Hidden buttons take no room, so with customer
    // version 25 the first work record button directly follows fstatistikButton.
    for (QWidget* w : std::initializer_list<QWidget*>{fberichtButton, fschnellinfoButton, fMeldedatum, fzeigeDVGW,
                                                      fstatistikButton, farbeitsnachweisButton,
                                                      farbeitsnachweisButton_2, farbeitsnachweisButton_3})
        knoepfe->addWidget(w);
    knoepfe->addStretch(1);
    fgrid->addLayout(knoepfe, 2, 0);

    fgrid->addWidget(neue_linie(this, "line2", false), 3, 0);
    pBHinweis = neuer_knopf(this, "pBHinweis", tr_ui("Hinweis in\n\nFragen/Maßnahmen\n\nfehlt!"), QString(), true);
    fgrid->addWidget(pBHinweis, 3, 1, 2, 1);

    auto* gi = new QGridLayout();
    gi->setObjectName(QStringLiteral("gridLayout"));
    fnetzbetrtxtLabel = baue_label(this, "fnetzbetrtxtLabel", tr_ui("Netzbetreiber"), true);
    fnetzbetrnrLabel = baue_label(this, "fnetzbetrnrLabel", tr_ui("W-4711-1"));
    fnetztxtLabel = baue_label(this, "fnetztxtLabel", tr_ui("Netz"), true);
    fnetznmrLabel = baue_label(this, "fnetznmrLabel", tr_ui("Netz-Nr_N"));
    fjahrtxtLabel = baue_label(this, "fjahrLabel", tr_ui("Berichtsjahr"), true);
    fjahr = baue_label(this, "fjahr", tr_ui("12345"));
    fnetznameLabel = baue_label(this, "fnetznameLabel", tr_ui("fnetznameLabel"));
    fnetznameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fnetznameLabel->setWordWrap(true);
    gi->addWidget(fnetzbetrtxtLabel, 0, 0);
    gi->addWidget(fnetzbetrnrLabel, 0, 1);
    gi->addWidget(fnetztxtLabel, 0, 2);
    gi->addWidget(fnetznmrLabel, 0, 3);
    gi->addWidget(fjahrtxtLabel, 0, 4);
    gi->addWidget(fjahr, 0, 5);
    // Spans columns 6 and 7. The hint one row below starts at column 2 and spans 6, so it also
    // ends at column 7 and the block keeps a common right edge.
    gi->addWidget(fnetznameLabel, 0, 6, 1, 2);
    fdrucktxtLabel = baue_label(this, "fdrucktxtLabel", tr_ui("MOP"), true);
    fstufe = baue_label(this, "fstufe", tr_ui("fstufe"));
    fkritMeldungshinweis = baue_label(
        this, "fkritMeldungshinweis",
        tr_ui("Achtung bei kritischer Meldung: Bemerkung falls 30 Minuten überschritten eintragen"));
    gi->addWidget(fdrucktxtLabel, 1, 0);
    gi->addWidget(fstufe, 1, 1);
    gi->addWidget(fkritMeldungshinweis, 1, 2, 1, 6);
    fstoernmrLabel = baue_label(this, "fstoernmrLabel", tr_ui("Störungsnr."), true);
    fnr = baue_label(this, "fnr", tr_ui("fnr"));
    auto* hl1 = new QHBoxLayout();
    hl1->setObjectName(QStringLiteral("hl1"));
    fidtxtLabel = baue_label(this, "fstoeridtxtLabel", tr_ui("Datenbank-ID"));
    fid = baue_label(this, "fid", tr_ui("fid"));
    hl1->addWidget(fidtxtLabel);
    hl1->addWidget(fid);
    Lalarmstufe = baue_label(this, "Lalarmstufe", tr_ui("Status TOLVEX"));
    gi->addWidget(fstoernmrLabel, 2, 0);
    gi->addWidget(fnr, 2, 1);
    gi->addLayout(hl1, 2, 2, 1, 2);
    gi->addWidget(Lalarmstufe, 2, 7);
    fDVGWrelevantCheck = neue_box(this, "fDVGWrelevantCheck", tr_ui("DVGW relevant"), false);
    fBNArelevantCheck = neue_box(this, "fBNArelevantCheck", tr_ui("BNetzA relevant"), false);
    fGasgeruchCheck = neue_box(this, "fGasgeruchCheck", tr_ui("Meldung Gasgeruch"), false);
    fStatistikCheck = neue_box(this, "fStatistikCheck", tr_ui("V.ADRO-Statistik"), false);
    gi->addWidget(fDVGWrelevantCheck, 3, 0);
    gi->addWidget(fBNArelevantCheck, 3, 1);
    gi->addWidget(fGasgeruchCheck, 3, 2);
    gi->addWidget(fStatistikCheck, 3, 3);
    fgrid->addLayout(gi, 4, 0);

    fgrid->addWidget(neue_linie(this, "line3", false), 5, 0, 1, 2);
    ftabWidget = new QTabWidget(this);
    ftabWidget->setObjectName(QStringLiteral("ftabWidget"));
    ftabWidget->setToolTip(QString());
    // Created without a parent because addTab() hands the page to the tab widget. The first tab
    // also emits currentChanged, which has no effect yet, since verbinde_signale() runs only after
    // the layout.
    remarkpage = new QWidget();
    remarkpage->setObjectName(QStringLiteral("remarkpage"));
    ftabWidget->addTab(remarkpage, tr_ui("Bemerkungen"));
    fgrid->addWidget(ftabWidget, 6, 0, 1, 2);
    // The only stretched row: extra height goes to the tabs while the rows above keep their size.
    fgrid->setRowStretch(6, 1);

    setWindowTitle(tr_ui("Störungsmeldung"));
    // Each call places its second widget right behind its first, so the calls form a chain. A
    // widget added in the middle needs both neighbouring pairs changed.
    setTabOrder(fschreibberCheck, fDVGWrelevantCheck);
    setTabOrder(fDVGWrelevantCheck, fBNArelevantCheck);
    setTabOrder(fBNArelevantCheck, fStatistikCheck);
    setTabOrder(fStatistikCheck, ftabWidget);
    setTabOrder(ftabWidget, fberichtButton);
    setTabOrder(fberichtButton, fschnellinfoButton);
    setTabOrder(fschnellinfoButton, fstatistikButton);
    setTabOrder(fstatistikButton, fpruefButton);
    setTabOrder(fpruefButton, ferzStoeButton);
    setTabOrder(ferzStoeButton, exstatusBox);
    setTabOrder(exstatusBox, fsperrecheck);
}

// Run once, from the constructor; a second run would make every slot fire twice. The toggled
// connections react to changes made by code as well as by the user, unlike the clicked ones, so
// filling the boxes from a record also reaches their slots.
void CGasStoerungErfassungWidget::verbinde_signale()
{
    using W = CGasStoerungErfassungWidget;
    connect(fsperrecheck, &QCheckBox::toggled, this, &W::sperre_slot);
    connect(fpruefButton, &QPushButton::clicked, this, &W::pruefen_slot);
    connect(ferzStoeButton, &QPushButton::clicked, this, &W::erzeugeStoer_slot);
    connect(fberichtButton, &QPushButton::clicked, this, &W::bericht_slot);
    connect(fschnellinfoButton, &QPushButton::clicked, this, &W::schnellinfo_slot);
    connect(fzeigeDVGW, &QPushButton::clicked, this, &W::zeigedvgw_slot);
    connect(pBHinweis, &QPushButton::clicked, this, &W::hinweis_slot);
    connect(fstatistikButton, &QPushButton::clicked, this, &W::statistikmeldung_slot);
    // One widget drives two actions: its toggled signal changes the write permission, its
    // button_clicked signal saves.
    connect(fspeichercheck, &CSpeicherCheck::toggled, this, [this](bool an) { schreibberechtigung_toggled(an); });
    connect(fspeichercheck, &CSpeicherCheck::button_clicked, this, &W::SlotSpeichern);
    connect(ftabWidget, &QTabWidget::currentChanged, this, [this](int) { tabbarselected_slot(); });
    connect(fStatistikCheck, &QCheckBox::toggled, this, &W::Statistikrelevant_slot);
    connect(fOEVGWrelevantCheck, &QCheckBox::toggled, this, &W::Statistikrelevant_slot);
    connect(fDVGWrelevantCheck, &QCheckBox::toggled, this, &W::DVGWrelevant_slot);
    connect(fBNArelevantCheck, &QCheckBox::toggled, this, &W::BNArelevant_slot);
    connect(farbeitsnachweisButton, &QPushButton::clicked, this, &W::arbeitsnachweis_slot);
    connect(farbeitsnachweisButton_2, &QPushButton::clicked, this, &W::arbeitsnachweis2_slot);
    connect(farbeitsnachweisButton_3, &QPushButton::clicked, this, &W::arbeitsnachweis3_slot);
}

// Calls QWidget's version by name, so an override in CWidget would not count. With a layout
// installed, Qt takes the value from the layout.
QSize CGasStoerungErfassungWidget::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

// A form without a record counts as not being edited.
bool CGasStoerungErfassungWidget::ist_in_bearbeitung() const { return fstoerung && fstoerung->hat_schreibberechtigung(); }

void CGasStoerungErfassungWidget::pstatus_geaendert(int status) { zeige_pruefstatus(status); }

void CGasStoerungErfassungWidget::plausi_ergebnisse_geaendert(const std::map<int, bool>& ergebnisse)
{
    // Key 0 holds the overall result. Results {0: true, 3: false} give mode 1, while a false or
    // absent key 0 gives mode 2. Only the mode comes from this map; zeige_pruefstatus() reads the
    // single classes from the record again.
    const auto it = ergebnisse.find(0);
    zeige_pruefstatus(it != ergebnisse.end() && it->second ? 1 : 2);
}

CGasStoerungsseite* CGasStoerungErfassungWidget::gib_seite(EGasStoerungsseite art) const
{
    // anzahl is the number of pages and not a page itself, so it and anything above it give null
    // instead of an index past the end.
    if (art >= EGasStoerungsseite::anzahl) return nullptr;
    return fseiten[static_cast<size_t>(art)];
}

// Rebuilds the status list from the record's check results, then sets the lamp: mode 0 hides it, 1
// means passed, 2 means failed, and another value, such as the 99999999 used elsewhere in the gas
// forms, takes the colour from the overall result. With {0: false, 1: true, 2: false} the list
// shows class 2 in red above class 1 in green, fpruefflags becomes true, false, and such another
// mode gives a red lamp.
void CGasStoerungErfassungWidget::zeige_pruefstatus(int modus)
{
    // Without a record the map is empty: the list gets hidden and the overall result stays false.
    const std::map<int, bool> ergebnisse = fstoerung ? fstoerung->gib_plausi_ergebnisse() : std::map<int, bool>();
    exstatusBox->clear();
    fpruefflags.clear();
    exstatusBox->show();

    // An unset maximum height is a huge number in Qt, so below 100 means that one was really set;
    // otherwise the size hint counts. A height of 20 gives an icon of 15 pixels, and a height of
    // 10 gives 8 instead of 5.
    const int seite = std::max(8, fpruefstatustxtLabel->maximumHeight() < 100 ? fpruefstatustxtLabel->maximumHeight() - 5
                                                                             : fpruefstatustxtLabel->sizeHint().height() - 5);
    // A helper lamp that is never shown: it is coloured, grabbed as a picture and turned into an
    // icon. It is a local object and is gone when the method returns, while the icons keep their
    // own pictures.
    CLed led(gib_hauptwidget(), CQString("dummyLed"));
    led.setObjectName(QStringLiteral("dummyLed"));
    led.setFixedSize(seite, seite);
    led.setProperty("darkFactor", 300);
    auto bild = [&](const QColor& farbe) {
        led.setze_farbe(farbe);
        return QIcon(led.grab());
    };
    bool gesamt = false;
    int gezaehlt = 0;
    for (const auto& e : ergebnisse) {
        // Entry 0 is the sum of the check and not a class, so it goes neither into the list nor
        // into fpruefflags.
        if (e.first == 0) {
            gesamt = e.second;
            continue;
        }
        fpruefflags.push_back(e.second);
        ++gezaehlt;
        // Failed classes are added in this first pass and passed ones in the next, so a failure is
        // the entry visible in the closed box.
        if (!e.second) exstatusBox->addItem(bild(Qt::red), CGasmisc::gib_plausi_klassen_name(e.first));
    }
    if (gezaehlt > 0)
        for (const auto& e : ergebnisse)
            if (e.first != 0 && e.second) exstatusBox->addItem(bild(Qt::green), CGasmisc::gib_plausi_klassen_name(e.first));
    if (gezaehlt == 0) exstatusBox->hide();

    const bool abgeschlossen = fstoerung && fstoerung->ist_abgeschlossen();
    if (modus == 0) {
        fpruefLed->hide();
    } else if (modus == 1) {
        fpruefLed->show();
        // Yellow stands for passed but not yet completed; green needs both.
        fpruefLed->setze_farbe(abgeschlossen ? Qt::green : Qt::yellow);
    } else if (modus == 2) {
        fpruefLed->show();
        fpruefLed->setze_farbe(Qt::red);
    } else {
        // This branch sets only the colour and leaves the lamp shown or hidden as it was. A passed
        // but uncompleted record is turned green and at once yellow, which matches mode 1.
        fpruefLed->setze_farbe(gesamt ? Qt::green : Qt::red);
        if (gesamt && !abgeschlossen) fpruefLed->setze_farbe(Qt::yellow);
    }
    // Has to come last, because it reads the lamp colour and fpruefflags set above.
    aktualisiere_pruefknopf();
}

void CGasStoerungErfassungWidget::aktualisiere_pruefknopf()
{
    // The lamp colour is used as state: red means failed, while yellow and green both count as
    // passed. Yellow with the flags true, false still gives false, so the report button becomes
    // available.
    bool alle = fpruefLed->gib_farbe() != QColor(Qt::red);
    for (bool b : fpruefflags) alle = alle && b;
    // With a net the button is enabled only when something failed. Without a record or net it
    // stays enabled whatever the result.
    if (fstoerung && fstoerung->gib_netz())
        fpruefButton->setEnabled(!alle);
    else
        fpruefButton->setEnabled(true);
    aktualisiere_dvgw_knoepfe();
}

void CGasStoerungErfassungWidget::zeige_fenster()
{
    // Wraps the form in a subwindow that closeEvent() later takes apart through fmdifenster. Meant
    // to be called once per form, since each call creates another subwindow.
    fmdifenster = new CQMdiSubWindow(1, this);
    setze_wartecursor(false);
    const bool maximiert = ist_mdi_fenster_maximiert();
    QMdiArea* mdi = gib_mdi_bereich();
    if (fneu) {
        if (maximiert) {
            fmdifenster->showMaximized();
            showMaximized();
        } else {
            fmdifenster->show();
            show();
        }
        positioniere_fenster(this);
        // In tabbed view or when maximised the MDI area dictates the size, so shrinking to the
        // minimum is done only for a free window.
        if (mdi && mdi->viewMode() != QMdiArea::TabbedView && !maximiert)
            fmdifenster->resize(fmdifenster->minimumSizeHint());
    } else if (maximiert) {
        showMaximized();
    } else {
        show();
    }
    // Positions a new form a second time, as the resize above may have changed its size.
    positioniere_fenster(this);
}

void CGasStoerungErfassungWidget::closeEvent(QCloseEvent* ereignis)
{
    // The lock is dealt with before anything is taken down. On false the form stays open with its
    // record, autosave and window count untouched.
    if (!behandle_sperre_beim_schliessen()) {
        ereignis->ignore();
        return;
    }
    // Reached only once the close is certain, so a refused close does not reduce the count.
    zaehle_fenster_ab();
    stoppe_autosave();
    loese_vom_datensatz();
    if (fmdifenster) {
        CQMdiSubWindow* fenster = fmdifenster;
        // Cleared before the subwindow is closed, so a close event arriving in between finds
        // nothing left to take apart.
        fmdifenster = nullptr;
        // Takes the form out of its subwindow first. A QMdiSubWindow that still holds a widget
        // closes it along with itself, which would send this form a second close from within the
        // first.
        if (QMdiArea* mdi = fenster->mdiArea()) mdi->removeSubWindow(this);
        fenster->close();
    }
    QWidget::closeEvent(ereignis);
}

bool CGasStoerungErfassungWidget::gib_abfrage_beim_schliessen() { return einstellung_bool("/Orvesta/Abfrage_beim_Schliessen", true); }

void CGasStoerungErfassungWidget::blockiere_signale(bool ablockSignals)
{
    // blockSignals() silences only signals of the form itself; its check boxes and fields go on
    // emitting. The flag is there for slots that have to know about the block. Calls do not nest:
    // a single false lifts it, however many true came before.
    fsignale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

void CGasStoerungErfassungWidget::SlotNichtImplementiert()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(), CQString(tr("Funktion noch nicht implementiert")));
}

void CGasStoerungErfassungWidget::displaySlot()
{
    // Shown before it is given the focus, since a hidden widget cannot hold the keyboard focus.
    show();
    setFocus();
}
