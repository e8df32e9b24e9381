/*
 * Builds the result window of an evaluation and keeps its buttons, settings panel and table in
 * step with the evaluation bound to it. Construction has two steps: the constructor makes the
 * button row, then baue_fenster_auf adds the table, fills the choice of evaluations and connects
 * the signals once the panel exists. setze_auswertung binds an evaluation and shows only the
 * controls it supports. A changed setting passes through differenzierung_geaendert, which marks
 * the table outdated and locks the export until aktualisiere_slot requests a new run. The label of
 * the refresh button also serves as the run state. On closing, the window is detached from its MDI
 * frame before the control is told.
 */
#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "users/verwaltung/benannte_bilder.h"
#include "evaluations/auswertungskonfigurationszeile.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/sprachcode.h"

#include <QSignalBlocker>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace {

// Holds the settings panel where the panel does not scroll itself: when the
// panel is taller than the room, a vertical scroll bar appears instead of
// the rows being squashed. Its size is the panel's, plus the bar when shown.
class CEinstellungsRollbereich : public QScrollArea {
public:
    // The event filter on the viewport and the connection to the bar's range both end in
    // updateGeometry, because the size hints depend on the panel as well as on the bar.
    explicit CEinstellungsRollbereich(QWidget* eltern) : QScrollArea(eltern)
    {
        setObjectName(QStringLiteral("fEinstellungenRollbereich"));
        setFrameShape(QFrame::NoFrame);
        // The panel is stretched to the viewport's width but not squeezed below its minimum. As
        // the horizontal bar is off, minimumSizeHint has to reserve that minimum width, or the
        // right edge of the panel would be out of reach.
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        viewport()->installEventFilter(this);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this]() { updateGeometry(); });
    }
    // Without a panel the hint is an invalid QSize, which layouts read as no preference.
    QSize sizeHint() const override { return mit_leiste(widget() ? widget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override
    {
        // Only the width comes from the panel. The height is the scroll area's own small minimum,
        // so the area may become shorter than the panel; with the panel's height it could not
        // shrink and would not need to scroll.
        const int breite = widget() ? widget()->minimumSizeHint().width() : 0;
        return mit_leiste(QSize(breite, QScrollArea::minimumSizeHint().height()));
    }

protected:
    // The panel sits in the viewport without a layout around it, so Qt reports a changed size hint
    // as a LayoutRequest to the viewport. From there it is passed on to the layout that holds this
    // scroll area.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The panel's size changed (rows rebuilt, shown or hidden).
        if (objekt == viewport() && ereignis->type() == QEvent::LayoutRequest) updateGeometry();
        // The base class must still see the event: QScrollArea follows the resizing of its panel
        // through this same function and adjusts the scroll bars there.
        return QScrollArea::eventFilter(objekt, ereignis);
    }

private:
    QSize mit_leiste(QSize groesse) const
    {
        // A maximum above 0 means that part of the panel is out of view: a panel 500 high in a
        // viewport of 400 gives 100. A panel 300 wide with a bar of 16 then asks for 316, so the
        // bar does not cover the rows.
        if (verticalScrollBar()->maximum() > 0) groesse.rwidth() += verticalScrollBar()->sizeHint().width();
        return groesse;
    }
};

}  // namespace

// Without a parent the constructor stops after the splitter, and fLayout, the buttons and
// fsubfenster stay null. The null checks in the other methods rely on this, with fLayout standing
// for the whole button row.
CBasisAuswertungPresentation::CBasisAuswertungPresentation(CBasisAuswertungControl* control, QWidget* parent,
                                                           const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl), fcontrol(control)
{
    setObjectName(name);
    fsplitter = new CSplittWidget(this, CQString("CSplittWidget"));
    fsplitter->setObjectName(QStringLiteral("CSplittWidget"));
    fbuttonspalte = 0;
    if (!parent)
        return;

    fsubfenster = new CQMdiSubWindow(1, this);
    fsubfenster->setWindowIcon(gib_icon(CQString("math_matrix")));
    // The frame may go first (it holds the window); forget it then.
    connect(fsubfenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this]() { fsubfenster = nullptr; });

    fLayout = new QGridLayout(this);
    fLayout->setSpacing(gib_layout_abstand());
    fLayout->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());

    // Makes a button without placing it. One without an icon stays blank until languageChange,
    // zeige_laufstatus or setze_auswertung gives it a text.
    auto knopf = [this](const char* objektname, const char* icon) {
        auto* k = new QPushButton(this);
        k->setObjectName(QLatin1String(objektname));
        if (icon)
            k->setIcon(gib_icon(CQString(icon)));
        return k;
    };
    fhelpButton = knopf("fhelpButton", "help");
    fmaskeButton = knopf("fmaskeButton", nullptr);
    fsavesetButton = knopf("fsavesetButton", "settings");
    fconfigButton = knopf("fconfigButton", "configure");
    factionButton = knopf("factionButton", nullptr);
    ffilterButton = knopf("ffilterButton", nullptr);
    frefreshButton = knopf("frefreshButton", nullptr);
    fcsvButton = knopf("fcsvButton", nullptr);
    fexcelButton = knopf("fexcelButton", nullptr);
    fmarkButton = knopf("fmarkButton", nullptr);
    fcopyButton = knopf("fcopyButton", "editcopy");
    fprintButton = knopf("fprintButton", "print");
    fokButton = knopf("fokButton", "exit");
    for (QPushButton* k : {frefreshButton, fmaskeButton, fsavesetButton, fconfigButton})
        k->setMinimumWidth(0);
    // Shown once the evaluation gives them their text.
    for (QPushButton* k : {fmaskeButton, factionButton, ffilterButton}) k->setVisible(false);

    // Puts a widget into the next free column of row 1, so the order of the calls is the order on
    // screen. Row 0 stays free for the splitter.
    auto setze = [this](QWidget* w) { fLayout->addWidget(w, 1, fbuttonspalte++); };
    setze(fhelpButton);
    setze(fmaskeButton);
    setze(fsavesetButton);
    setze(fconfigButton);
    setze(factionButton);
    setze(ffilterButton);
    setze(frefreshButton);
    // The stretching gap takes a column of its own and pushes the buttons after it to the right
    // edge.
    fLayout->addItem(new QSpacerItem(1, 10, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, fbuttonspalte++);
    setze(fcsvButton);
    setze(fexcelButton);
    setze(fmarkButton);
    setze(fcopyButton);
    setze(fprintButton);
    // No increment here: fbuttonspalte stays at the last used column, 13, and baue_fenster_auf
    // lets the splitter span fbuttonspalte + 1 = 14 columns. A further button has to be placed
    // before this one with setze.
    fLayout->addWidget(fokButton, 1, fbuttonspalte);
}

CBasisAuswertungPresentation::~CBasisAuswertungPresentation()
{
    // The panel goes first and its pointer is cleared, so that a method reached while the frame
    // closes below finds null and leaves the panel alone.
    delete fEinstellungen;
    fEinstellungen = nullptr;
    // Closing the frame here must not report a closed window to the control.
    fcontrol = nullptr;
    schliesse_subfenster();
}

QList<int>& gib_angebotene_auswertungen()
{
    static QList<int> liste;
    return liste;
}

// Does its work once: an existing ftabelle ends a second call, a missing fLayout a call on a
// window made without a parent. fEinstellungen must be set before, as its combo boxes and signals
// are connected only here.
void CBasisAuswertungPresentation::baue_fenster_auf()
{
    if (!fLayout || ftabelle)
        return;
    ftabelle = new CTable(fsplitter);
    ftabelle->setObjectName(QStringLiteral("ftabelle"));
    ftabelle->setRowCount(0);
    ftabelle->setColumnCount(0);
    ftabelle->setze_nur_lesen(true);
    ftabelle->setze_summenzeile(true, true);
    ftabelle->setze_wechselfarben(true);
    ftabelle->setze_groesse_anpassen(true);

    ftypmap.clear();
    if (CComboBox* combo = gib_auswertungscombo()) {
        CBasisAWInterface* interface = gib_aw_interface();
        // Works on a copy, so the loop is unaffected if the shared list is rebuilt in the
        // meantime.
        const QList<int> typen = gib_angebotene_auswertungen();
        for (int typ : typen) {
            const CQString name = interface ? interface->gib_auswertungsname(typ) : CQString("?saw_name?");
            // Must come before addItem: the count is then the row the new entry will get. In an
            // empty combo box the types 3 and 7 give 0 -> 3 and 1 -> 7.
            ftypmap.insert(combo->count(), typ);
            combo->addItem(name);
        }
    }
    fsplitter->setze_seiten(fEinstellungen, ftabelle);
    if (fEinstellungen && !fEinstellungen->ist_scrollmodus()) {
        // The panel stays the splitter's left side; its place holds the
        // scroll area that carries it and follows its hiding.
        auto* bereich = new CEinstellungsRollbereich(fsplitter);
        // replaceWidget hands back the layout item of the panel, which the caller owns. The delete
        // frees this item only; the panel itself lives on.
        if (QLayout* l = fsplitter->layout()) delete l->replaceWidget(fEinstellungen, bereich);
        // Moves the panel into the scroll area, which owns it from now on. This has to follow
        // replaceWidget: a panel that changes its parent drops out of the splitter's layout, and
        // its place could no longer be found.
        bereich->setWidget(fEinstellungen);
        // The signal's value goes straight to setVisible, so true means that the left side is
        // shown, despite the signal's name.
        connect(fsplitter, &CSplittWidget::leftWidgetHide_signal, bereich, &QWidget::setVisible);
    }

    // The object name serves as the help key and is read at the click, because setze_auswertung
    // replaces it with the type name of the bound evaluation.
    connect(fhelpButton, &QPushButton::clicked, this,
            [this]() { gib_steuer_gui_dienste().zeige_hilfe(CQString(fhelpButton->objectName())); });
    connect(fhelpButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fhelpButton_clicked);
    connect(fokButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fokButton_clicked);
    connect(frefreshButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::aktualisiere_slot);
    connect(fmaskeButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fmaskebutton_clicked);
    connect(factionButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::factionbutton_clicked);
    connect(ffilterButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::ffilterbutton_clicked);
    connect(fcopyButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fcopybutton_clicked);
    connect(fmarkButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fmarkbutton_clicked);
    connect(fconfigButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fconfigbutton_slot);
    connect(fsavesetButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fsavesetbutton_slot);
    connect(fcsvButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fcsvbutton_slot);
    connect(fexcelButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fexcelbutton_slot);
    connect(fprintButton, &QPushButton::clicked, this, &CBasisAuswertungPresentation::fprintbutton_slot);
    // The combo boxes are connected through activated, which Qt emits for a choice by the user but
    // not for setCurrentIndex. Filling or presetting them in code therefore does not mark the
    // table outdated.
    if (fEinstellungen) {
        if (fEinstellungen->fspaltenButton)
            connect(fEinstellungen->fspaltenButton, &QPushButton::clicked, this,
                    &CBasisAuswertungPresentation::fColButton1_clicked);
        if (fEinstellungen->fauswertungCombo)
            connect(fEinstellungen->fauswertungCombo, QOverload<int>::of(&QComboBox::activated), this,
                    &CBasisAuswertungPresentation::auswertunggewaehlt_slot);
        if (fEinstellungen->fjahrCombo)
            connect(fEinstellungen->fjahrCombo, QOverload<int>::of(&QComboBox::activated), this,
                    &CBasisAuswertungPresentation::jahrgewaehlt_slot);
        if (fEinstellungen->fspgCombo)
            connect(fEinstellungen->fspgCombo, QOverload<int>::of(&QComboBox::activated), this,
                    &CBasisAuswertungPresentation::spggewaehlt_slot);
        connect(fEinstellungen, &CBasisAuswertungEinstellungen::variation_geaendert_signal, this,
                &CBasisAuswertungPresentation::differenzierung_geaendert);
        connect(fEinstellungen, &CBasisAuswertungEinstellungen::setting_geaendert_signal, this,
                &CBasisAuswertungPresentation::differenzierung_geaendert);
    }
    connect(ftabelle->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CBasisAuswertungPresentation::tableHeaderClicked_slot);
    connect(ftabelle, &QTableWidget::cellDoubleClicked, this, &CBasisAuswertungPresentation::table_cellDoubleClicked);
    connect(ftabelle, &CTable::mouseRelease_signal, this, &CBasisAuswertungPresentation::table_mouseReleaseEvent);
    if (fcontrol)
        connect(fcontrol, &CBasisAuswertungControl::control_signal, this,
                &CBasisAuswertungPresentation::fcontrol_signal);
    connect(fsplitter, &CSplittWidget::leftWidgetHide_signal, this, &CBasisAuswertungPresentation::fsplitsignal);

    fLayout->addWidget(fsplitter, 0, 0, 1, fbuttonspalte + 1);
    // Sets the labels before the size is measured below, since they decide how wide the button row
    // must be. The call is virtual and, made here instead of in the constructor, reaches the
    // override of a subclass.
    languageChange();
    if (fsubfenster) {
        const QSize hinweis = minimumSizeHint();
        fsubfenster->resize(qMax(740, hinweis.width()), qMax(700, hinweis.height()));
    }
}

// Binds the evaluation and fits the window to it; may be called again for another one. With null
// it only stores the arguments and leaves the widgets as they were.
void CBasisAuswertungPresentation::setze_auswertung(CBasisAuswertungen* auswertung, int typ, bool automatisch)
{
    fauswertung = auswertung;
    fauswertungstyp = typ;
    fautomatisch = automatisch;
    if (!auswertung)
        return;
    // The choice shows the evaluation shown (set without a new choice).
    if (CComboBox* combo = gib_auswertungscombo()) {
        // Looks up the row for a type, the reverse of the map's direction. A type that is not
        // offered gives -1, and the choice then stays unchanged.
        const int zeile = ftypmap.key(typ, -1);
        if (zeile >= 0 && combo->currentIndex() != zeile) {
            const QSignalBlocker sperre(combo);
            combo->setCurrentIndex(zeile);
        }
    }
    if (fEinstellungen) {
        fEinstellungen->setze_auswertung(auswertung);
        if (fEinstellungen->settingBox) {
            if (auswertung->zeige_einstellungen()) {
                fEinstellungen->settingBox->show();
                fEinstellungen->verstecke_jahr(auswertung->ohne_jahr());
                fEinstellungen->verstecke_netzbetreiber(auswertung->ohne_netzbetreiber());
                fEinstellungen->verstecke_spg(auswertung->ohne_spannungsgruppe());
            } else {
                fEinstellungen->settingBox->hide();
            }
        }
        if (fEinstellungen->variBox)
            fEinstellungen->variBox->setVisible(auswertung->zeige_variationen());
    }
    if (fconfigButton)
        fconfigButton->setVisible(auswertung->zeige_konfiguration());
    // A button whose evaluation gives it no text would stay blank: not shown.
    if (fmaskeButton) {
        if (auswertung->mit_maske()) {
            fmaskeButton->setText(auswertung->gib_text_maske());
            fmaskeButton->setToolTip(auswertung->gib_tipp_maske());
            // Longer labels than "Maske" are read in full.
            fmaskeButton->setMinimumWidth(fmaskeButton->sizeHint().width());
            fmaskeButton->setVisible(!fmaskeButton->text().isEmpty());
        } else {
            fmaskeButton->hide();
        }
    }
    if (factionButton) {
        if (auswertung->mit_aktion()) {
            factionButton->setText(auswertung->gib_text_aktion());
            factionButton->setToolTip(auswertung->gib_tipp_aktion());
            factionButton->setVisible(!factionButton->text().isEmpty());
        } else {
            factionButton->hide();
        }
    }
    if (ffilterButton) {
        if (auswertung->hat_filteraktion()) {
            ffilterButton->setText(auswertung->gib_filter_aktionstext());
            ffilterButton->setToolTip(auswertung->gib_filter_tooltip());
            ffilterButton->setVisible(!ffilterButton->text().isEmpty());
        } else {
            ffilterButton->hide();
        }
    }
    // An automatic run uses up the first showing, so the window is not opened here by a later call
    // either, even if that one is not automatic.
    if (automatisch)
        ferstes_zeigen = false;
    if (ferstes_zeigen) {
        ferstes_zeigen = false;
        if (fsubfenster)
            fsubfenster->zeige(this);
        show();
    }
    // The name changes from "fhelpButton" to the help key of this evaluation, so the button can no
    // longer be found by its old object name.
    if (fhelpButton)
        fhelpButton->setObjectName(auswertung->gib_auswertungstypname(auswertung->gib_aktuelle_auswertung()));
    setWindowTitle(auswertung->gib_titel());
    // Comes last, because the button texts and visibility set above determine the room needed.
    passe_subfenster_an();
}

// Only grows the frame, by what the window lacks in each direction. If 900 x 600 is needed and the
// window has 800 x 700, the frame gets 100 wider and keeps its height.
void CBasisAuswertungPresentation::passe_subfenster_an()
{
    if (!fsubfenster) return;
    // Brings the layout up to date first; otherwise the minimum size could still be that of the
    // earlier button texts.
    if (QLayout* l = layout()) l->activate();
    const QSize noetig = minimumSizeHint();
    const int breite = std::max(0, noetig.width() - width());
    const int hoehe = std::max(0, noetig.height() - height());
    if (breite > 0 || hoehe > 0)
        fsubfenster->resize(fsubfenster->width() + breite, fsubfenster->height() + hoehe);
}

// Red marks an outdated table and appears only when idle. The panel is locked for any status other
// than 0, so settings cannot be changed there during a run.
void CBasisAuswertungPresentation::zeige_laufstatus(const int& status, const bool& veraltet)
{
    if (!frefreshButton)
        return;
    setze_vordergrundfarbe(frefreshButton, status == 0 && veraltet ? QColor(Qt::red) : QColor(Qt::black));
    if (fEinstellungen)
        fEinstellungen->setze_aktiv(status == 0);
    // This text is more than a label: aktualisiere_slot compares it with the text for status 0 to
    // tell a start from an abort. Changing it elsewhere would turn the next click into an abort.
    frefreshButton->setText(gib_laufstatustext(status));
}

CQString CBasisAuswertungPresentation::gib_laufstatustext(int status)
{
    if (status == 0)
        return CQString(tr("Tabelle aktualisieren"));
    if (status == 1)
        return CQString(tr("Abbruch Aktualisierung"));
    return CQString("???");
}

void CBasisAuswertungPresentation::markiere_tabelle_veraltet() { differenzierung_geaendert(); }

// Fixes a minimum width for the scrolling panel so that its content and the bar fit side by side.
// Does nothing unless the user setting is on and the panel has a filled scroll view.
void CBasisAuswertungPresentation::passe_fensterbreite_an()
{
    if (!fauswertung || !fEinstellungen || !einstellung_ist_ja("/Privat/scrollen_auswertung"))
        return;
    QScrollArea* bereich = fEinstellungen->fAuswertungEinstellungenView;
    if (!bereich || !bereich->widget())
        return;
    int breite = bereich->widget()->width();
    QScrollBar* leiste = bereich->verticalScrollBar();
    // A width of 10 or less is not accepted as a measurement, so it cannot be stored as the
    // lasting width below.
    if (breite <= 10 || !leiste)
        return;
    // Content of 280, a bar of 16 and a layout margin of 9 give 280 + 16 + 2 + 18 = 316.
    breite += leiste->width() + 2 + 2 * gib_layout_rand();
    // The first measured width is kept in the evaluation, with 0 for not measured yet. Later calls
    // reuse it, so the panel does not change its width with each activation.
    if (fauswertung->fbreite_einstellungen != 0)
        breite = fauswertung->fbreite_einstellungen;
    else
        fauswertung->fbreite_einstellungen = breite;
    fEinstellungen->setMinimumWidth(breite);
}

CQString CBasisAuswertungPresentation::gib_konfigurationszeile(const CQString& name, const CQString& sheet)
{
    return baue_konfigurationszeile(fauswertung, fauswertungstyp, name, sheet);
}

CComboBox* CBasisAuswertungPresentation::gib_auswertungscombo() const
{
    return fEinstellungen ? fEinstellungen->fauswertungCombo : nullptr;
}

void CBasisAuswertungPresentation::fhelpButton_clicked() {}

void CBasisAuswertungPresentation::factionbutton_clicked() { emit event_action_request(); }

// The filter changes what the next run selects: the shown result is outdated.
void CBasisAuswertungPresentation::ffilterbutton_clicked()
{
    if (!fauswertung || !fauswertung->hat_filteraktion()) return;
    fauswertung->filteraktion();
    differenzierung_geaendert();
}

// Goes through closeEvent, so the frame is closed and the control informed just as when the window
// is closed in another way.
void CBasisAuswertungPresentation::fokButton_clicked() { close(); }

// Sets the title even without buttons; the rest needs them, and they exist exactly when fLayout
// does.
void CBasisAuswertungPresentation::languageChange()
{
    setWindowTitle(fauswertung ? QString(fauswertung->gib_titel()) : tr("Auswertung"));
    if (!fLayout)
        return;
    fhelpButton->setToolTip(tr("Online Hilfe"));
    fsavesetButton->setToolTip(tr("Einstellungen speichern"));
    fconfigButton->setToolTip(tr("Konfiguration für automatische Auswertung speichern"));
    fmarkButton->setText(tr("Markiere alles"));
    fmarkButton->setToolTip(tr("Markiere alles (Strg+A)"));
    // The shortcut must be set after the text, because setText on a Qt button clears or replaces
    // an existing shortcut.
    fmarkButton->setShortcut(QKeySequence(tr("Ctrl+A")));
    fcopyButton->setToolTip(tr("Markierte Daten in Zwischenablage kopieren (Strg+C)"));
    fcopyButton->setShortcut(QKeySequence(tr("Ctrl+C")));
    fcsvButton->setText(tr("CSV"));
    fcsvButton->setToolTip(tr("Tabellendaten in CSV-Datei exportieren"));
    fexcelButton->setText(tr("Excel"));
    fexcelButton->setToolTip(tr("Tabellendaten in Excel-Blatt exportieren"));
    fprintButton->setToolTip(tr("Drucken der Tabellendaten"));
    fokButton->setToolTip(umlaute_aus_kuerzeln(CQString("Schlie#ssen")));
    // Renews the refresh label in the current language. aktualisiere_slot compares it with a
    // freshly translated text, so a label left in the old language would no longer match.
    zeige_laufstatus(0, false);
}

void CBasisAuswertungPresentation::tableHeaderClicked_slot(int asection) { emit tableHeaderClicked_signal(asection); }

// Every change that makes the table outdated ends here. The export and action buttons stay locked
// until aktualisiere_slot has requested a new run, so old rows are not exported under new
// settings; copying and printing stay available.
void CBasisAuswertungPresentation::differenzierung_geaendert()
{
    for (QPushButton* knopf : {fcsvButton, fexcelButton, factionButton}) {
        if (knopf)
            knopf->setEnabled(false);
    }
    zeige_laufstatus(0, true);
}

// Ignores the row and reads the year from the text: "2024" gives 2024, an empty or non-numeric
// entry gives 0.
void CBasisAuswertungPresentation::jahrgewaehlt_slot(int)
{
    differenzierung_geaendert();
    if (!fauswertung || !fEinstellungen || !fEinstellungen->fjahrCombo)
        return;
    bool ok = false;
    unsigned jahr = fEinstellungen->fjahrCombo->currentText().toUInt(&ok, 10);
    if (!ok)
        jahr = 0;
    // Set before the two lists are refilled, so that anything they read from the evaluation
    // already belongs to the new year.
    fauswertung->setze_jahr(jahr);
    fEinstellungen->fuelle_netzbetreiber();
    fEinstellungen->fuelle_spg();
}

// Translates the chosen row into its number through fspgNummern, which runs parallel to the rows
// of the combo box.
void CBasisAuswertungPresentation::spggewaehlt_slot(int aidx)
{
    differenzierung_geaendert();
    if (!fauswertung || !fEinstellungen)
        return;
    // Stays in force for a row outside the list or one with an empty text. With the numbers 5 and
    // 6, row 1 gives 6, but 99999999 if its text is empty.
    int wert = kNichtGesetzt;
    const CComboBox* combo = fEinstellungen->fspgCombo;
    if (aidx >= 0 && aidx < fEinstellungen->fspgNummern.size() && combo && aidx < combo->count() &&
        !combo->itemText(aidx).isEmpty())
        wert = fEinstellungen->fspgNummern.at(aidx);
    fauswertung->auswertespg = wert;
}

// One button for two tasks: with the idle label a click starts a run, with any other label it asks
// for an abort.
void CBasisAuswertungPresentation::aktualisiere_slot()
{
    if (!frefreshButton)
        return;
    if (frefreshButton->text() == gib_laufstatustext(0)) {
        // Clears the flag of an earlier abort before the run is requested, or the new run would
        // start out marked as aborted.
        if (fauswertung)
            fauswertung->fabbruch = false;
        // Directly connected receivers run inside this emit, so the buttons below are released
        // only after they return.
        emit tableaktualisieren_signal();
        for (QPushButton* knopf : {fcsvButton, fexcelButton, factionButton})
            knopf->setEnabled(true);
        return;
    }
    CQCat::gib_instanz()->debug("Abbruch Auswertung");
    // Only sets a flag; the run goes on until the evaluation's own code looks at it.
    if (fauswertung)
        fauswertung->fabbruch = true;
}

void CBasisAuswertungPresentation::fsplitsignal(bool b)
{
    if (b)
        passe_fensterbreite_an();
}

void CBasisAuswertungPresentation::fcontrol_signal()
{
    // The panel gets half a second to settle before its width is measured. With this window as the
    // receiver, the timer's call is dropped if the window is destroyed before then.
    if (einstellung_ist_ja("/Privat/scrollen_auswertung"))
        QTimer::singleShot(500, this, &CBasisAuswertungPresentation::slot_fensterbreite);
}

void CBasisAuswertungPresentation::slot_fensterbreite() { passe_fensterbreite_an(); }

// Reacts only when the activated window is this one; another window or null is ignored.
void CBasisAuswertungPresentation::fensteraktiviert(QWidget* w)
{
    if (w == this)
        passe_fensterbreite_an();
}

// Only announces the chosen type and binds nothing itself; that is done by setze_auswertung. A row
// without an entry in the map is reported as type 0.
void CBasisAuswertungPresentation::auswertunggewaehlt_slot(int aidx) { emit auswertung_signal(ftypmap.value(aidx, 0)); }

// Detaches the window from its frame before the control hears of the closing, so the control no
// longer meets a window held by a frame. In the destructor fcontrol is already null and no report
// is made.
void CBasisAuswertungPresentation::closeEvent(QCloseEvent* event)
{
    schliesse_subfenster();
    if (fcontrol)
        fcontrol->fenster_geschlossen();
    event->accept();
}

void CBasisAuswertungPresentation::focusInEvent(QFocusEvent* event) { QWidget::focusInEvent(event); }

// Takes the control from the evaluation, not from fcontrol. The result is null when none is bound
// or when its fsteuerung is not a CBasisAuswertungControl, so callers must check it.
CBasisAuswertungAbstraktion* CBasisAuswertungPresentation::gib_abstraktion() const
{
    if (!fauswertung)
        return nullptr;
    auto* control = qobject_cast<CBasisAuswertungControl*>(fauswertung->fsteuerung);
    return control ? control->gib_abstraktion() : nullptr;
}

// Closes the frame but keeps this window alive. Further calls find no frame and return at once.
void CBasisAuswertungPresentation::schliesse_subfenster()
{
    if (!fsubfenster)
        return;
    CQMdiSubWindow* fenster = fsubfenster;
    // Forgotten before it is closed: if closing the frame leads back into closeEvent, the nested
    // call stops at the check above instead of closing the frame a second time.
    fsubfenster = nullptr;
    fenster->schliesse();
    // The frame deletes itself when closed; the window belongs to the
    // control and must outlive it (also where no MDI area took it out).
    if (parentWidget() == fenster)
        setParent(nullptr);
}

