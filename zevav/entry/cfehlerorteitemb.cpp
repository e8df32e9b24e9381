/*
 * Editor row for one fault location: it builds its form in code, shows a CVDNFehlerort in it and
 * writes input straight back into that record. setze_fehlerort binds the record, chooses visible
 * fields and code lists from the fault and the customer version, and lets lade_werte fill the
 * fields. Slots write through darf_schreiben, which refuses while the loading flag is on, so that
 * filled-in values do not count as input. The record holds pointers to the input interfaces of the
 * pick lists; loese_eingaben takes them out again on rebinding and on close. Choices from the pick
 * lists meet in auswahl_geaendert, which also refreshes dependent fields and starts a plausibility
 * check.
 */
#include "zevav/entry/cfehlerorteitemb.h"

#include "zevav/entry/cfedauerberechnen.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/fehlerort_codeauswahl.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/entry/fehlerort_regeln.h"
#include "zevav/master/lookups/murvask_gb_ms.h"
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "evaluations/causwahltabelle.h"
#include "evaluations/cpopupauswahl.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

CQCat& itemlog()
{
    // Built on the first call, so the category does not depend on the start-up order of other
    // static objects.
    static CQCat kategorie("Orvesta.CFehlerorteItemB");
    return kategorie;
}

// Callers pass __LINE__, so the log entry tells which of them ran without a record.
void kein_fehlerort(int zeile)
{
    itemlog().fatal(CQString(CFehlerorteItemB::tr("Kein Fehlerort uebergeben!") + QStringLiteral(" line:%1").arg(zeile)));
}

void zeige(std::initializer_list<QWidget*> felder, bool sichtbar)
{
    for (QWidget* w : felder) w->setVisible(sichtbar);
}

// A plain 22 x 22 square of one colour; the damage box uses it to tell its open entry from the two
// answered ones.
QIcon farbicon(const QColor& farbe)
{
    QPixmap p(22, 22);
    p.fill(farbe);
    return QIcon(p);
}

// Looks the text up at run time in the translation context of CFehlerorteItemB, because the button
// texts arrive as plain character pointers from gib_fehlerort_aufbau.
QString item_tr(const char* text)
{
    return QCoreApplication::translate("CFehlerorteItemB", text);
}

CPopupAuswahl* pickliste(QWidget* eltern, const char* name)
{
    auto* p = new CPopupAuswahl(eltern, CQString());
    // The object name is more than a label for debugging: the constructor and setze_fehlerort look
    // fields up with findChild by this name to hide or show them. Renaming a field here without
    // the tables that name it would leave its visibility unchanged.
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedWidth(400);
    p->setMinimumHeight(24);
    return p;
}

QLabel* label(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

CLineEdit* eingabe(QWidget* eltern, const char* name)
{
    auto* e = new CLineEdit(eltern, CQString(name));
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

// One shared set of hooks for the whole program, handed out by reference so that other code can
// fill it. A hook may still be empty, so the methods here test each one before calling it.
SFehlerortItems& gib_fehlerort_items()
{
    static SFehlerortItems items;
    return items;
}

// Shared picker for stations, empty until other code sets it. morbrinbetriebsmittel_slot then
// shows a notice instead of a dialog.
FStationsauswahl& gib_fehlerort_stationsauswahl()
{
    static FStationsauswahl auswahl;
    return auswahl;
}

// The form has to be built first, because everything after it works on the widgets. What is set
// here depends on the customer version alone; what depends on the fault follows in
// setze_fehlerort.
CFehlerorteItemB::CFehlerorteItemB(QWidget* parent) : CWidget(parent, CQString())
{
    baue_form();
    setze_ladevorgang(true);
    fausdauerEdit->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fausdauerEdit->setze_pflicht(true);
    fdeleteButton->setIcon(gib_icon_minicross());
    // The order of the three entries is a fixed rule: 0 is open, without text and in the mandatory
    // colour, 1 is no, 2 is yes. lade_werte, schadenChangedSlot and schadenerfassung_slot work
    // with these index numbers.
    fschaedencheckBox->addItem(farbicon(gib_sv_farbe_pflichteintrag().gib_qcolor()), QString());
    fschaedencheckBox->addItem(farbicon(Qt::white), tr("Nein"));
    fschaedencheckBox->addItem(farbicon(Qt::white), tr("Ja"));
    fschaedencheckBox->setCurrentIndex(0);

    const SFehlerortAufbau aufbau = gib_fehlerort_aufbau(gib_ovmisc_kundenversion());
    if (aufbau.knopftext) fbetriebsmittelButton->setText(item_tr(aufbau.knopftext));
    if (aufbau.knopftooltip) fbetriebsmittelButton->setToolTip(item_tr(aufbau.knopftooltip));
    // A name without a matching child is skipped. A field hidden here can come back later, when
    // the view in setze_fehlerort lists it as visible.
    for (const QString& name : aufbau.verborgen)
        if (QWidget* w = findChild<QWidget*>(name)) w->hide();
    if (aufbau.farbige_abschlusslinie)
        setze_hintergrundfarbe(abschlussline, palette().color(backgroundRole()).darker(130));
    fhtextLabel->setText(gib_dauer_format_text());

    // The four lists share one slot, which tells them apart by the pointer it receives.
    for (CPopupAuswahl* p : {ffehlerortAuswahl, ffehlerortAuswahlEDFS, fausfallartAuswahl, fursacheAuswahl})
        connect(p, &CPopupAuswahl::auswahl_geandert_signal, this, &CFehlerorteItemB::auswahl_geaendert);
    // The text is taken over on every change and once more when editing ends. textChanged also
    // fires when code sets the text, which is why filling the field needs blocked signals.
    connect(fbetriebsmittelEdit, &QLineEdit::textChanged, this, &CFehlerorteItemB::pruefe_betriebsmittelEdit);
    connect(fbetriebsmittelEdit, &QLineEdit::editingFinished, this, &CFehlerorteItemB::pruefe_betriebsmittelEdit);
    connect(ftextlineEdit, &QLineEdit::textChanged, this, &CFehlerorteItemB::betriebsmittelkennung_slot);
    connect(ftextlineEdit, &QLineEdit::editingFinished, this, &CFehlerorteItemB::betriebsmittelkennung_slot);
    connect(fausdauerEdit, &CLineEdit::text_changed_signal, this, &CFehlerorteItemB::ausdauerChanged_slot);
    connect(fschadenerfassungButton, &QPushButton::clicked, this, &CFehlerorteItemB::schadenerfassung_slot);
    connect(fgbetriebsmittelButton, &QPushButton::clicked, this, &CFehlerorteItemB::gBetriebsmittelButtonSlot);
    connect(buttonEDBerechnen, &QPushButton::clicked, this, &CFehlerorteItemB::AusdauerBerechnenSlot);
    connect(fdeleteButton, &QPushButton::clicked, this, &CFehlerorteItemB::entferne_item);
    // activated is emitted for a choice by the user and not for setCurrentIndex, so showing a
    // stored value does not run schadenChangedSlot.
    connect(fschaedencheckBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItemB::schadenChangedSlot);
    connect(fltgtypEdit, &QLineEdit::textChanged, this, &CFehlerorteItemB::ltgtypTextSlot);
    connect(fstklaengelEdit, &QLineEdit::textChanged, this, &CFehlerorteItemB::ltglaengeTextSlot);
    // The button gets the station picker only in layouts that ask for it; in the others this class
    // connects nothing to it.
    if (aufbau.stationsauswahl)
        connect(fbetriebsmittelButton, &QPushButton::clicked, this, &CFehlerorteItemB::morbrinbetriebsmittel_slot);
    // gBetriebsmittelButtonSlot asks through this stored function, so the way of choosing can be
    // exchanged without touching the slot. By default it opens the modal table.
    fwaehle_betriebsmittel = [this](const Betriebsmittelzeilen& zeilen, const CQString& aktuell, CQString& gewaehlt) {
        return waehle_betriebsmittel_im_dialog(zeilen, aktuell, gewaehlt);
    };
    setze_ladevorgang(false);
}

CFehlerorteItemB::~CFehlerorteItemB() = default;

// Each widget gets this item as its parent, so Qt deletes it with the item. Fields of all customer
// versions are created together, and the unused ones are hidden afterwards, so the member pointers
// are valid in every version.
void CFehlerorteItemB::baue_form()
{
    setObjectName(QStringLiteral("CFehlerorteItemB"));
    setWindowTitle(QStringLiteral("CFehlerorteItemB"));
    resize(845, 264);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // Outer grid: column 0 holds number and delete button, column 1 the vertical line, column 2
    // the fields, column 3 spare width. The closing line runs below across all four columns.
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);

    fnrLabel = label(this, "fnrLabel", tr("Nr"));
    fnrLabel->setMinimumWidth(16);
    fdeleteButton = knopf(this, "fdeleteButton", QString());
    fdeleteButton->setToolTip(tr("Löschen des Fehlerortes"));
    fdeleteButton->setFixedSize(16, 16);
    line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setFrameShape(QFrame::VLine);
    line2->setFrameShadow(QFrame::Plain);
    line2->setMinimumSize(2, 50);
    abschlussline = new QFrame(this);
    abschlussline->setObjectName(QStringLiteral("abschlussline"));
    abschlussline->setFrameShape(QFrame::HLine);
    abschlussline->setFrameShadow(QFrame::Plain);

    // Created without a parent; addLayout further down hands it to the outer grid, which then owns
    // it.
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    fgbetriebsmittelButton = knopf(this, "fgbetriebsmittelButton", tr("Gestörtes Betriebsmittel"));
    fgbetriebsmittelEdit = eingabe(this, "fgbetriebsmittelEdit");
    fgbetriebsmittelEdit->setMinimumWidth(250);
    fgbetriebsmittelEdit->setMaximumWidth(300);
    fehlerorttextLabel = label(this, "fehlerorttextLabel", tr("Fehlerort E"));
    ffehlerortAuswahl = pickliste(this, "ffehlerortAuswahl");
    ffehlerortAuswahl->setFocusPolicy(Qt::WheelFocus);
    fausdauertextLabel = label(this, "fausdauertextLabel", tr("Aus-Dauer ED"));
    fausdauerEdit = new CZeitLineEdit(this, CQString("fausdauerEdit"));
    fausdauerEdit->setObjectName(QStringLiteral("fausdauerEdit"));
    fausdauerEdit->setFixedWidth(80);
    // Placeholder only: the constructor replaces it with the duration format in use.
    fhtextLabel = label(this, "fhtextLabel", QStringLiteral("[h:mm]"));
    fehlerorttextLabelEDFS = label(this, "fehlerorttextLabelEDFS", tr("Fehlerort EDFS"));
    ffehlerortAuswahlEDFS = pickliste(this, "ffehlerortAuswahlEDFS");
    fausfallarttextLabel = label(this, "fausfallarttextLabel", tr("Ausfallart RAB"));
    fausfallartAuswahl = pickliste(this, "fausfallartAuswahl");
    buttonEDBerechnen = knopf(this, "buttonEDBerechnen", tr("Aus-Dauer Berechnen"));
    fursachetextLabel = label(this, "fursachetextLabel", tr("Fehlerursache"));
    fursachetextLabel->setToolTip(tr("Kein FNN Datenfeld"));
    fursacheAuswahl = pickliste(this, "fursacheAuswahl");
    fschaedentextLabel = label(this, "fschaedentextLabel", tr("Schäden EI"));
    fschaedencheckBox = new CComboBox(this, CQString("fschaedencheckBox"));
    fschaedencheckBox->setObjectName(QStringLiteral("fschaedencheckBox"));
    fbetriebsmittelButton = knopf(this, "fbetriebsmittelButton", tr("Schlüssel/Klartext"));
    fbetriebsmittelButton->setToolTip(tr("Auswahl der Komponente"));
    fbetriebsmittelEdit = eingabe(this, "fbetriebsmittelEdit");
    fbetriebsmittelEdit->setToolTip(tr("Betriebsmittel-ID"));
    fbetriebsmittelEdit->setMinimumWidth(80);
    fbetriebsmittelEdit->setMaximumWidth(100);
    ftextlineEdit = eingabe(this, "ftextlineEdit");
    ftextlineEdit->setToolTip(tr("Betriebsmittelname"));
    ltgtypLabel = label(this, "ltgtypLabel", tr("Leitungstyp"));
    fltgtypEdit = eingabe(this, "fltgtypEdit");
    fltgtypEdit->setMinimumWidth(180);
    stklaengeLabel = label(this, "stklaengeLabel", tr("Länge [km]"));
    fstklaengelEdit = eingabe(this, "fstklaengelEdit");
    fstklaengelEdit->setMinimumWidth(180);
    fschadenerfassungButton = knopf(this, "fschadenerfassungButton", tr("Schadenerfassung"));
    fschadentextLabel = label(this, "fschadentextLabel", tr("Schaden"));
    fschadentextLabel->setFrameShape(QFrame::NoFrame);
    kabeltypLabel = label(this, "kabeltypLabel", tr("Kabeltyp"));
    fkabeltypCB = new CComboBox(this, CQString("fkabeltypCB"));
    fkabeltypCB->setObjectName(QStringLiteral("fkabeltypCB"));

    // Hidden widgets take no room in a QGridLayout, so a row whose fields are all hidden closes
    // up. That is how one grid serves the different versions.
    gridLayout->addWidget(fgbetriebsmittelButton, 0, 0, 1, 2);
    gridLayout->addWidget(fgbetriebsmittelEdit, 0, 2, 1, 3);
    gridLayout->addWidget(fehlerorttextLabel, 1, 0);
    gridLayout->addWidget(ffehlerortAuswahl, 1, 1, 1, 4);
    gridLayout->addWidget(fausdauertextLabel, 1, 5);
    gridLayout->addWidget(fausdauerEdit, 1, 6);
    gridLayout->addWidget(fhtextLabel, 1, 7);
    gridLayout->addWidget(fehlerorttextLabelEDFS, 2, 0);
    gridLayout->addWidget(ffehlerortAuswahlEDFS, 2, 1, 1, 4);
    gridLayout->addWidget(fausfallarttextLabel, 3, 0);
    gridLayout->addWidget(fausfallartAuswahl, 3, 1, 1, 4);
    gridLayout->addWidget(buttonEDBerechnen, 3, 5, 1, 2);
    gridLayout->addWidget(fursachetextLabel, 4, 0);
    gridLayout->addWidget(fursacheAuswahl, 4, 1, 1, 4);
    gridLayout->addWidget(fschaedentextLabel, 4, 5);
    gridLayout->addWidget(fschaedencheckBox, 4, 6);
    gridLayout->addWidget(fbetriebsmittelButton, 5, 0);
    gridLayout->addWidget(fbetriebsmittelEdit, 5, 1);
    gridLayout->addWidget(ftextlineEdit, 5, 2, 1, 6);
    gridLayout->addWidget(ltgtypLabel, 6, 0);
    gridLayout->addWidget(fltgtypEdit, 6, 1, 1, 2);
    gridLayout->addWidget(stklaengeLabel, 6, 3);
    gridLayout->addWidget(fstklaengelEdit, 6, 4, 1, 2);
    gridLayout->addWidget(fschadenerfassungButton, 7, 0);
    gridLayout->addWidget(fschadentextLabel, 7, 1, 1, 7);
    gridLayout->addWidget(kabeltypLabel, 8, 0);
    gridLayout->addWidget(fkabeltypCB, 8, 1, 1, 4);

    gridLayout_2->addWidget(fnrLabel, 0, 0);
    gridLayout_2->addWidget(fdeleteButton, 1, 0);
    // Takes up the spare height in the first column, so number and delete button stay at the top
    // when the fields need more rows.
    gridLayout_2->addItem(new QSpacerItem(16, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    gridLayout_2->addWidget(line2, 0, 1, 3, 1);
    gridLayout_2->addLayout(gridLayout, 0, 2, 3, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout_2->addWidget(abschlussline, 3, 0, 1, 4);
}

// Switches the loading state, in which the fields may be set without writing the record. It is a
// plain switch and not a counter: a nested pair would end the outer loading at the inner false.
// The remaining pick lists and the cable type box are not blocked here; for them the flag, tested
// in darf_schreiben, stops the write.
void CFehlerorteItemB::setze_ladevorgang(bool an)
{
    fladen = an;
    // Signals of the item itself are held back too, so nothing emitted by it during loading
    // reaches its owner.
    blockSignals(an);
    for (QWidget* w : std::initializer_list<QWidget*>{fausdauerEdit, fursacheAuswahl, fschaedencheckBox,
                                                      fbetriebsmittelEdit, ftextlineEdit, fltgtypEdit,
                                                      fstklaengelEdit})
        w->blockSignals(an);
}

// Null without a record, and also when the record belongs to no fault, so callers test the result
// before using it.
CStoerung* CFehlerorteItemB::gib_stoerung() const
{
    return ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
}

// Gate for the writing slots: it needs a bound record, no loading, an editable item, a fault that
// is not write-protected and no global write lock. A record without a fault passes the test of the
// fault and depends on the other conditions.
bool CFehlerorteItemB::darf_schreiben() const
{
    if (!ffehlerort || fladen || !fbearbeitbar) return false;
    const CStoerung* st = gib_stoerung();
    return !(st && st->ist_schreibgeschuetzt()) && !ist_stoerung_schreibschutz_global();
}

void CFehlerorteItemB::closeEvent(QCloseEvent* event)
{
    // The record can outlive this window, so it must give up its pointers to the lists before the
    // window closes.
    loese_eingaben();
    CWidget::closeEvent(event);
}

// Sets those input pointers in the record to null that lead to lists of this item. Pointers to the
// lists of another editor stay, because each one is compared first.
void CFehlerorteItemB::loese_eingaben()
{
    if (!ffehlerort) return;
    // Five pointers are checked against three lists, because two lists serve two purposes each:
    // depending on the kind of fault, fursacheAuswahl stands behind the cause or behind the
    // Betriebsstelle. The addresses of the members are needed so that the loop can change the
    // record itself.
    for (CEingabeInterface** eingabe :
         {&ffehlerort->feingabe_fehlerort, &ffehlerort->feingabe_ausfallart, &ffehlerort->feingabe_fehlerursache,
          &ffehlerort->feingabe_ereignisursache, &ffehlerort->feingabe_betriebsstelle})
        for (CPopupAuswahl* p : {ffehlerortAuswahl, fausfallartAuswahl, fursacheAuswahl})
            if (*eingabe == p->gib_eingabeinterface()) *eingabe = nullptr;
}

void CFehlerorteItemB::verberge_nummer()
{
    fnrLabel->hide();
}

void CFehlerorteItemB::verberge_schaden_und_dauer()
{
    zeige({fschaedentextLabel, fschaedencheckBox, fausdauertextLabel, fausdauerEdit, buttonEDBerechnen,
           fhtextLabel},
          false);
    // Remembered for lade_werte, which then leaves the duration field unfilled.
    fschaden_dauer_verborgen = true;
}

// Binds the item to a record and can be called again for another one. With null it releases the
// old record, logs the call and returns; the fields keep their last content, but nothing more is
// written because ffehlerort is null.
void CFehlerorteItemB::setze_fehlerort(CVDNFehlerort* fehlerort, CErfassungsform* erfassung,
                                       CFehlerortKundenitem* kundenitem)
{
    // Has to come before ffehlerort is replaced, since it works on the record bound so far.
    loese_eingaben();
    ferfassung = erfassung;
    fkundenitem = kundenitem;
    ffehlerort = fehlerort;
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    setze_ladevorgang(true);
    CStoerung* st = gib_stoerung();
    const bool sv = st && st->ist_schaltversager();
    SFehlerortLage lage;
    if (st) {
        lage = gib_fehlerort_lage(*st);
    } else {
        // Without a fault only the two customer versions are known; the other members of lage keep
        // their initial values.
        lage.kundenversion = gib_ovmisc_kundenversion();
        lage.katalog_kundenversion = gib_kundenversion();
    }
    const SFehlerortAnsicht ansicht = gib_fehlerort_ansicht(lage);
    for (const auto& feld : ansicht.sichtbar)
        if (QWidget* w = findChild<QWidget*>(feld.first)) w->setVisible(feld.second);
    if (ansicht.ursache_nicht_vdn) fursacheAuswahl->faerbe_nichtVDN();
    if (ansicht.fehlerort_katalog_a) {
        ffehlerortAuswahl->setze_infobasis(finde_infobasis(CQString("Fehlerort_A")));
        ffehlerort->feingabe_fehlerort = ffehlerortAuswahl->gib_eingabeinterface();
    }
    if (ansicht.kabeltyp) {
        // setze_fehlerort may run several times on one item. Without UniqueConnection each run
        // would add one more call of kabeltyp_slot per change.
        connect(fkabeltypCB, &QComboBox::editTextChanged, this, &CFehlerorteItemB::kabeltyp_slot,
                Qt::UniqueConnection);
        connect(fkabeltypCB, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItemB::kabeltyp_slot,
                Qt::UniqueConnection);
    }
    if (ansicht.station_leitung) {
        fbetriebsmittelButton->setText(QStringLiteral("Station/Leitung"));
        fbetriebsmittelEdit->setFixedSize(220, 28);
    }
    if (ansicht.edfs) {
        ffehlerortAuswahlEDFS->setze_infobasis(finde_infobasis(CQString("Fehlerort EDFS")));
        ffehlerortAuswahlEDFS->setze_text(aus_latin1(ffehlerort->gib_edfs_code()));
        // Starts as false, so if the record throws while being asked, the EDFS row is hidden and
        // loading goes on.
        bool braucht = false;
        try {
            braucht = ffehlerort->braucht_edfs_code();
        } catch (CFehlerBasis& fehler) {
            fang_element(fehler, "CFehlerorteItemB", __LINE__);
        }
        zeige({fehlerorttextLabelEDFS, ffehlerortAuswahlEDFS}, braucht);
    }
    fschadentextLabel->setText(gib_schadenstext());
    setze_schadensrahmen();
    for (CLineEdit* e : {fbetriebsmittelEdit, ftextlineEdit}) {
        e->setze_farbe(gib_sv_farbe_nichtvdn().gib_qcolor());
        e->setze_normalfarbe(gib_sv_farbe_nichtvdn().gib_qcolor());
    }
    // For a Schaltversager the two lower lists change their meaning: fausfallartAuswahl offers the
    // Ereignisursache and fursacheAuswahl the Betriebsstelle, with labels to match. lade_werte and
    // auswahl_geaendert make the same distinction and have to be changed together with this
    // branch. The fault location cannot be deleted in this case.
    if (sv) {
        fausfallartAuswahl->setze_infobasis(finde_infobasis(CQString("Ereignisursache")));
        fursacheAuswahl->setze_infobasis(finde_infobasis(CQString("Betriebsstelle")));
        ffehlerort->feingabe_ereignisursache = fausfallartAuswahl->gib_eingabeinterface();
        ffehlerort->feingabe_betriebsstelle = fursacheAuswahl->gib_eingabeinterface();
        fdeleteButton->setIcon(gib_icon_minicrossdisabled());
        fdeleteButton->setEnabled(false);
        fausfallarttextLabel->setText(tr("Ereignisursache"));
        fursachetextLabel->setText(tr("Zuständige Betriebsstelle"));
    } else {
        // The catalogue comes from the record, less the entries that are ruled out for this
        // situation.
        const QStringList ohne = gib_fehlerort_ausschluesse(lage);
        ffehlerortAuswahl->setze_infobasis_ohne(ffehlerort->gib_fehlerort_katalog(),
                                                std::set<CQString>(ohne.begin(), ohne.end()));
        ffehlerort->feingabe_fehlerort = ffehlerortAuswahl->gib_eingabeinterface();
        fausfallartAuswahl->setze_infobasis(finde_infobasis(CQString("Ausfallart")));
        fursacheAuswahl->setze_infobasis(finde_infobasis(CQString("Fehlerursache")));
        ffehlerort->feingabe_ausfallart = fausfallartAuswahl->gib_eingabeinterface();
        ffehlerort->feingabe_fehlerursache = fursacheAuswahl->gib_eingabeinterface();
    }
    // Comes last, when catalogues, visibility and input pointers are in place, and still inside
    // the loading state, so that the values shown are not written back.
    lade_werte();
    setze_ladevorgang(false);
}

// Expects a bound record and the loading state to be on. The three codes are read before a text
// field is touched, so if reading one of them throws, the text fields keep what they had and the
// error is handled below.
void CFehlerorteItemB::lade_werte()
{
    CStoerung* st = gib_stoerung();
    const bool sv = st && st->ist_schaltversager();
    const unsigned kv = gib_ovmisc_kundenversion();
    // Turns the stored damage value into the index of the box: 0 gives 1 (no), 1 gives 2 (yes),
    // and any other value gives 0, the open entry. schadenChangedSlot goes the other way.
    const auto schadenindex = [this] {
        const unsigned s = ffehlerort->gib_schaden();
        return s == 0 ? 1 : s == 1 ? 2 : 0;
    };
    // Set ahead of the try block, so the box is right even when a code below cannot be read.
    fschaedencheckBox->setCurrentIndex(schadenindex());
    try {
        CQString a, b, c;
        if (sv) {
            a = ffehlerort->gib_betriebsmittel();
            b = ffehlerort->gib_ereignisursache();
            c = ffehlerort->gib_betriebsstelle();
        } else {
            a = aus_latin1(ffehlerort->gib_vdn_code());
            b = aus_latin1(ffehlerort->gib_ausfallart_code());
            c = aus_latin1(ffehlerort->gib_ursache_code());
        }
        ftextlineEdit->setze_text(ffehlerort->gib_betriebsmittelname());
        // Puts the cursor at the front, so that a long name shows its beginning and not its end.
        ftextlineEdit->setCursorPosition(0);
        if (kv == 5) ftextlineEdit->setToolTip(ffehlerort->gib_betriebsmittelkenn());
        // The value in a depends on the branch above: free text for a Schaltversager, a catalogue
        // code otherwise. It therefore goes to different fields.
        if (sv)
            fgbetriebsmittelEdit->setze_text(a);
        else
            ffehlerortAuswahl->setze_text(a);
        fausfallartAuswahl->setze_text(b);
        fursacheAuswahl->setze_text(c);
        if (!fschaden_dauer_verborgen) {
            fausdauerEdit->setze_stunden(ffehlerort->gib_ausdauer());
            fschaedencheckBox->setCurrentIndex(schadenindex());
        }
        fbetriebsmittelEdit->setze_text(ffehlerort->gib_betriebsmittelkenn());
        fbetriebsmittelEdit->setToolTip(QStringLiteral("Betriebsmittel-ID: %1").arg(ffehlerort->gib_betriebsmittelkenn()));
        fbetriebsmittelEdit->setCursorPosition(0);
        if (kv == 1) {
            fltgtypEdit->setze_text(ffehlerort->gib_ltgtyp());
            fstklaengelEdit->setze_text(ffehlerort->gib_ltglaenge());
        } else if (kv == 43) {
            // With false the list is only shown; auswahl_geaendert passes true when the user has
            // chosen a new code.
            aktualisiere_kabeltyp(a, false);
        }
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItemB", __LINE__);
    }
}

// Needs a bound record, which is passed on by reference. The level is HS for a high-voltage fault
// and MS in every other case, also when there is no fault.
void CFehlerorteItemB::aktualisiere_kabeltyp(const CQString& code, bool schreiben)
{
    const CStoerung* st = gib_stoerung();
    const CQString ebene(st && st->ist_hochspannung() ? "HS" : "MS");
    aktualisiere_kabeltypen(kabeltypLabel, fkabeltypCB, *ffehlerort, ebene, code, schreiben);
}

// The damage text gets a sunken frame only if the record has damages and the fault's
// pruefe_anlass_kategorie does not apply.
void CFehlerorteItemB::setze_schadensrahmen()
{
    const CStoerung* st = gib_stoerung();
    const bool ohne = !ffehlerort || !ffehlerort->hat_schaeden() || (st && st->pruefe_anlass_kategorie());
    fschadentextLabel->setFrameShape(ohne ? QFrame::NoFrame : QFrame::Panel);
    fschadentextLabel->setFrameShadow(ohne ? QFrame::Plain : QFrame::Sunken);
}

void CFehlerorteItemB::setze_nummer(int nr)
{
    fnummer = nr;
    fnrLabel->setText(QString::number(nr));
}

void CFehlerorteItemB::setze_loeschen_gesperrt(bool gesperrt)
{
    const CStoerung* st = gib_stoerung();
    // For a Schaltversager the button stays as setze_fehlerort left it, whatever the caller asks
    // for.
    if (st && st->ist_schaltversager()) return;
    if (fdeleteButton->isEnabled() == !gesperrt) return;
    fdeleteButton->setEnabled(!gesperrt);
    fdeleteButton->setIcon(gesperrt ? gib_icon_minicrossdisabled() : gib_icon_minicross());
}

void CFehlerorteItemB::setze_bearbeitbar(bool bearbeitbar)
{
    // Kept besides disabling the widgets, because darf_schreiben reads it: a slot that is reached
    // in another way does not write either.
    fbearbeitbar = bearbeitbar;
    for (QWidget* w : std::initializer_list<QWidget*>{
             fdeleteButton, fgbetriebsmittelButton, fgbetriebsmittelEdit, ffehlerortAuswahl, fausdauerEdit,
             ffehlerortAuswahlEDFS, fausfallartAuswahl, buttonEDBerechnen, fursacheAuswahl, fschaedencheckBox,
             fbetriebsmittelButton, fbetriebsmittelEdit, ftextlineEdit, fltgtypEdit, fstklaengelEdit,
             fschadenerfassungButton, fkabeltypCB})
        w->setEnabled(bearbeitbar);
    // The loop has just enabled the delete button along with the rest, so it is switched off again
    // for a Schaltversager.
    if (bearbeitbar) {
        const CStoerung* st = gib_stoerung();
        if (st && st->ist_schaltversager()) fdeleteButton->setEnabled(false);
    }
}

// Only reports the wish: the item deletes neither itself nor the record here, that is left to
// whoever receives the signal. The conditions are tested again, so the call does not rely on the
// button being disabled.
void CFehlerorteItemB::entferne_item()
{
    if (!fbearbeitbar) return;
    const CStoerung* st = gib_stoerung();
    if (st && (st->ist_schaltversager() || st->ist_schreibgeschuetzt())) return;
    emit entferne_item_signal(this);
}

// Runs the fault's check with limited depth. The messages are dropped here; a false result is
// logged as recursion that went too deep.
void CFehlerorteItemB::pruefe_begrenzt()
{
    CStoerung* st = gib_stoerung();
    if (!st) return;
    CQString meldungen;
    if (!st->pruefe_plausibilitaet_begrenzt(meldungen))
        CQCat::gib_instanz()->warn(CQString("Rekursion bei Plausi zu tief"));
}

// Takes over a choice from one of the four lists: the text goes into the entry of the record that
// belongs to the sending list, then the fields that depend on it are updated. An exception while
// writing brings the list back to the stored value through zeige_gespeichert.
void CFehlerorteItemB::auswahl_geaendert(CPopupAuswahl* aauswahl)
{
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!darf_schreiben() || !aauswahl) return;
    CStoerung* st = gib_stoerung();
    const bool sv = st && st->ist_schaltversager();
    const unsigned kv = gib_ovmisc_kundenversion();
    // The steps below set texts in other lists, which could call this slot again. With the flag
    // on, darf_schreiben turns such a call away; an example is the EDFS text that follows a new
    // fault location.
    setze_ladevorgang(true);
    const CQString k = aauswahl->gib_text();
    try {
        if (aauswahl == ffehlerortAuswahl) {
            ffehlerort->setze_vdn_code(als_latin1(k), false);
            if (ferfassung) {
                ferfassung->aktualisiere_eintritt();
                ferfassung->aktualisiere_hoehere_gewalt();
            }
            if (kv == 24) {
                if (fkundenitem) fkundenitem->aktualisiere();
            } else if (kv == 43) {
                aktualisiere_kabeltyp(k, true);
            } else if (kv == 33) {
                // The EDFS row is hidden first. If the new code leads to a key, that key is
                // entered and the row stays hidden; if the key is empty, the row appears so the
                // user can choose. In both cases the text the list then holds is stored.
                zeige({fehlerorttextLabelEDFS, ffehlerortAuswahlEDFS}, false);
                const std::string schluessel = CFe_base::gib_edfs_schluessel(als_latin1(k));
                if (!schluessel.empty())
                    ffehlerortAuswahlEDFS->setze_text(aus_latin1(schluessel));
                else
                    zeige({fehlerorttextLabelEDFS, ffehlerortAuswahlEDFS}, true);
                ffehlerort->setze_edfs_code(ffehlerortAuswahlEDFS->gib_text());
            }
        } else if (aauswahl == ffehlerortAuswahlEDFS) {
            ffehlerort->setze_edfs_code(ffehlerortAuswahlEDFS->gib_text());
        } else if (aauswahl == fausfallartAuswahl) {
            if (sv)
                ffehlerort->setze_ereignisursache(k);
            else
                ffehlerort->setze_ausfallart_code(als_latin1(k), false);
        } else if (aauswahl == fursacheAuswahl) {
            if (sv) {
                ffehlerort->setze_betriebsstelle(k);
            } else {
                // An emptied cause is not set (the code table would keep
                // a marker of its own).
                if (k.isEmpty())
                    ffehlerort->setze_ursache(99999999);
                else
                    ffehlerort->setze_ursache_code(als_latin1(k));
                // The cause is already in the record when the customer item is asked for its
                // strategy default.
                if (kv == 2 && fkundenitem) fkundenitem->setze_strategie_vorgabe();
            }
        }
    } catch (CFehlerBasis& fehler) {
        // The field shows what the record kept, not an empty text that
        // would look like a cleared value.
        fang_element(fehler, "CFehlerorteItemB", __LINE__, [this, aauswahl] { zeige_gespeichert(aauswahl); });
    }
    // Also runs after a failed write, and before loading ends, so that a field refreshed by the
    // check is not taken for input.
    pruefe_begrenzt();
    setze_ladevorgang(false);
}

void CFehlerorteItemB::zeige_gespeichert(CPopupAuswahl* aauswahl)
{
    CQString text;
    try {
        if (aauswahl == ffehlerortAuswahl)
            text = aus_latin1(ffehlerort->gib_vdn_code());
        else if (aauswahl == ffehlerortAuswahlEDFS)
            text = aus_latin1(ffehlerort->gib_edfs_code());
        else if (aauswahl == fausfallartAuswahl)
            text = aus_latin1(ffehlerort->gib_ausfallart_code());
        else if (aauswahl == fursacheAuswahl)
            text = aus_latin1(ffehlerort->gib_ursache_code());
    } catch (CFehlerBasis& fehler) {
        // If reading back fails as well, the list is left empty.
        fang_element(fehler, "CFehlerorteItemB", __LINE__);
        text = CQString();
    }
    // The caller still has the loading state on, so this text is not written to the record again.
    aauswahl->setze_text(text);
}

void CFehlerorteItemB::pruefe_betriebsmittelEdit()
{
    // Tested before the record, so that filling the form does not produce log entries about an
    // unbound item.
    if (fladen) return;
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!fbetriebsmittelEdit->isEnabled() || !darf_schreiben()) return;
    const CQString t = fbetriebsmittelEdit->gib_text();
    if (gib_ovmisc_kundenversion() == 1) {
        bool zahl = false;
        // An ID in version 1 must be a decimal integer or empty. "4711" is stored; "47a" fails,
        // and so does a number beyond 64 bits, and the field returns to the stored ID.
        if (!t.isEmpty()) t.toLongLong(&zahl, 10);
        if (!t.isEmpty() && !zahl) {
            // Setting the text would otherwise trigger textChanged and enter this slot a second
            // time.
            const QSignalBlocker sperre(fbetriebsmittelEdit);
            fbetriebsmittelEdit->setze_text(ffehlerort->gib_betriebsmittelkenn());
            return;
        }
        ffehlerort->setze_betriebsmittelkenn(t);
        return;
    }
    ffehlerort->setze_betriebsmittelkenn(t);
    fbetriebsmittelEdit->setToolTip(QStringLiteral("Betriebsmittel-ID: %1").arg(t));
}

void CFehlerorteItemB::betriebsmittelkennung_slot()
{
    if (fladen) return;
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!ftextlineEdit->isEnabled() || !darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelname(ftextlineEdit->gib_text());
    const unsigned kv = gib_ovmisc_kundenversion();
    // In these versions the ID does not outlast a name entered by hand: writing the name empties
    // the ID in the field, in the record and in the tooltip.
    if (kv == 2 || kv == 5) {
        {
            // Keeps the emptied field from running pruefe_betriebsmittelEdit; the record is
            // cleared explicitly below.
            const QSignalBlocker sperre(fbetriebsmittelEdit);
            fbetriebsmittelEdit->setze_text(CQString());
        }
        ffehlerort->setze_betriebsmittelkenn(CQString());
        ftextlineEdit->setToolTip(QString());
    }
}

void CFehlerorteItemB::morbrinbetriebsmittel_slot()
{
    if (!darf_schreiben()) return;
    const FStationsauswahl& auswahl = gib_fehlerort_stationsauswahl();
    if (!auswahl) {
        QMessageBox::information(this, gib_programmname(), tr("noch nicht implementiert"));
        return;
    }
    // The picker works on the record itself. False means that there is nothing new to show.
    if (!auswahl(ffehlerort, this)) return;
    // The item may have been unbound or locked while the dialog ran.
    if (!ffehlerort) return;
    // Needed for more than saving work: in versions 2 and 5 a signal from the name field would run
    // betriebsmittelkennung_slot, which would delete the ID just chosen.
    setze_ladevorgang(true);
    const CQString kenn = ffehlerort->gib_betriebsmittelkenn();
    fbetriebsmittelEdit->setze_text(kenn);
    if (!kenn.isEmpty()) fbetriebsmittelEdit->setToolTip(kenn);
    ftextlineEdit->setze_text(ffehlerort->gib_betriebsmittelname());
    ftextlineEdit->setToolTip(kenn);
    setze_ladevorgang(false);
}

// Offers the rows as key and name, comparing each key with the current text as it is added. On
// cancel it returns false and leaves gewaehlt untouched; otherwise gewaehlt receives the key, not
// the name.
bool CFehlerorteItemB::waehle_betriebsmittel_im_dialog(const Betriebsmittelzeilen& zeilen, const CQString& aktuell,
                                                       CQString& gewaehlt)
{
    CAuswahlTabelle dialog(2, this);
    dialog.setWindowTitle(tr("Gestörtes Betriebsmittel"));
    dialog.setze_eintrag(0, CQString(tr("Kennung")), -1);
    dialog.setze_eintrag(1, CQString(tr("Name")), -1);
    for (const auto& zeile : zeilen)
        dialog.fuege_zeile_an(QVector<QVariant>{QString(zeile.first), QString(zeile.second)}, zeile.first == aktuell);
    dialog.passe_tabelle_an();
    if (!dialog.zeige_modal()) return false;
    gewaehlt = dialog.gib_spalte(0);
    return true;
}

void CFehlerorteItemB::gBetriebsmittelButtonSlot()
{
    if (!darf_schreiben()) return;
    Betriebsmittelzeilen zeilen;
    for (const QString& eintrag : gib_gestoerte_betriebsmittel()) {
        // Each entry is key, tab, name. "K1\tKabel 1" has its tab at position 2 and gives "K1" and
        // "Kabel 1"; an entry without a tab is used whole as the key, with an empty name.
        const int tab = eintrag.indexOf(QLatin1Char('\t'));
        zeilen.emplace_back(CQString(tab < 0 ? eintrag : eintrag.left(tab)),
                            CQString(tab < 0 ? QString() : eintrag.mid(tab + 1)));
    }
    CQString wert;
    // The text now in the field serves as the current key. Without a function, or after a cancel,
    // record and field stay as they are.
    if (!fwaehle_betriebsmittel || !fwaehle_betriebsmittel(zeilen, fgbetriebsmittelEdit->gib_text(), wert)) return;
    ffehlerort->setze_betriebsmittel(wert);
    // The record already has the value, so showing it must not be reported as a new input.
    const QSignalBlocker sperre(this);
    const QSignalBlocker sperre_edit(fgbetriebsmittelEdit);
    fgbetriebsmittelEdit->setze_text(wert);
}

void CFehlerorteItemB::ausdauerChanged_slot(bool avalid)
{
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!darf_schreiben()) return;
    // Input that is no valid duration does not leave the last valid one in the record: 99999999.0
    // is written in its place.
    ffehlerort->setze_ausdauer(avalid ? fausdauerEdit->gib_stunden() : 99999999.0, false);
}

void CFehlerorteItemB::AusdauerBerechnenSlot()
{
    if (!darf_schreiben()) return;
    // The dialog has this item as its parent, but the unique_ptr deletes it at the end of the
    // slot; otherwise each call would leave a dialog behind until the item goes.
    auto dialog = std::make_unique<CFEDauerBerechnen>(this, CQString(tr("Dauer Berechnen")));
    dialog->setze_fehlerort(ffehlerort);
    dialog->exec();
    // The dialog works on the record, so the field is read from there afterwards, whatever way the
    // dialog ended. The blocked signal keeps the value from being written once more as if typed.
    const QSignalBlocker sperre(fausdauerEdit);
    fausdauerEdit->setze_stunden(ffehlerort->gib_ausdauer());
}

void CFehlerorteItemB::schadenChangedSlot()
{
    if (!darf_schreiben()) return;
    const int index = fschaedencheckBox->currentIndex();
    // Index 1 (no) becomes "0", index 2 (yes) becomes "1", and the open entry becomes "2".
    const std::string v = index == 1 ? "0" : index == 2 ? "1" : "2";
    if (gib_ovmisc_kundenversion() == 1) {
        ffehlerort->setze_schadenkennung_code(v, true);
        if (CStoerung* st = gib_stoerung()) {
            CQString meldungen;
            st->pruefe_plausibilitaet(meldungen, false);
        }
    } else {
        ffehlerort->setze_schadenkennung_code(v, false);
    }
}

// Lets the user edit the list of damages and then brings text, frame, damage box and damage code
// into line with what the record holds.
void CFehlerorteItemB::schadenerfassung_slot()
{
    if (!darf_schreiben()) return;
    const SFehlerortItems& items = gib_fehlerort_items();
    if (!items.zeige_schadensliste) {
        QMessageBox::information(this, gib_programmname(), tr("noch nicht implementiert"));
        return;
    }
    items.zeige_schadensliste(ffehlerort, this);
    fschadentextLabel->setText(gib_schadenstext());
    CStoerung* st = gib_stoerung();
    const bool kategorie = st && st->pruefe_anlass_kategorie();
    // Recorded damages answer the question with yes. setCurrentIndex does not emit activated, so
    // the code has to be written here by hand; the same goes for the no further down.
    if (ffehlerort->hat_schaeden() && !kategorie) {
        fschaedencheckBox->setCurrentIndex(2);
        ffehlerort->setze_schadenkennung_code("1", true);
        fschadentextLabel->setFrameShape(QFrame::Panel);
        fschadentextLabel->setFrameShadow(QFrame::Sunken);
        setze_basisfarbe(fschaedencheckBox, Qt::white);
    } else if (ffehlerort->hat_schaeden() || ffehlerort->hat_schadenanzahl() || kategorie) {
        fschadentextLabel->setFrameShape(QFrame::NoFrame);
        fschadentextLabel->setFrameShadow(QFrame::Plain);
    } else {
        fschaedencheckBox->setCurrentIndex(1);
        ffehlerort->setze_schadenkennung_code("0", true);
        fschadentextLabel->setFrameShape(QFrame::Panel);
        fschadentextLabel->setFrameShadow(QFrame::Sunken);
    }
    // Comes after the damage code is stored, so the check sees the new state. Its messages are not
    // shown here.
    if (st) {
        CQString meldungen;
        st->pruefe_plausibilitaet(meldungen, false);
    }
}

void CFehlerorteItemB::gBetriebsmittelTextSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_betriebsmittel(fgbetriebsmittelEdit->gib_text());
}

void CFehlerorteItemB::ltgtypTextSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_ltgtyp(fltgtypEdit->gib_text());
}

void CFehlerorteItemB::ltglaengeTextSlot()
{
    if (!darf_schreiben()) return;
    // The length is handed over as text, just as typed, and lade_werte shows it again as text.
    ffehlerort->setze_ltglaenge(fstklaengelEdit->gib_text());
}

// Serves typing as well as choosing from the list, as both signals lead here and currentText
// covers both. The cable type goes into the record's netzgrp entry.
void CFehlerorteItemB::kabeltyp_slot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(fkabeltypCB->currentText()));
}

// Joins the texts of the recorded damages with "; ", in the order of their numbers in the record.
// Without a record or without damages the result is empty.
CQString CFehlerorteItemB::gib_schadenstext() const
{
    if (!ffehlerort) return CQString();
    const CStoerung* st = gib_stoerung();
    const SFehlerortItems& items = gib_fehlerort_items();
    // Under scheme C a damage names the place of its fault location (from 1).
    const bool schema_c = st && items.ist_erfassungsschema_c && items.ist_erfassungsschema_c() && items.finde_schaden;
    // Position of this record among the fault locations, counted from 1: the third one lies 2
    // behind the start and gets 3. If the record is not in the list, 1 remains.
    unsigned platz = 1;
    if (schema_c) {
        const std::vector<CVDNFehlerort*>& orte = st->gib_fehlerorte();
        const auto it = std::find(orte.begin(), orte.end(), ffehlerort);
        if (it != orte.end()) platz = static_cast<unsigned>(it - orte.begin()) + 1;
    }
    QStringList teile;
    for (const QString& nr : ffehlerort->gib_schaedennr()) {
        if (nr.isEmpty()) continue;
        CQString text;
        // A number that cannot be resolved still appears in the text, as a note with that number,
        // so the user sees that the record refers to it. This also happens without a fault or
        // without the hook.
        if (!st || !items.gib_schadenort_text || !items.gib_schadenort_text(*st, CQString(nr), text)) {
            teile << tr("Schaden '%1' nicht vorhanden").arg(nr);
            continue;
        }
        if (schema_c) {
            // A damage that names another place is marked: with fo_nummer 1 on the second fault
            // location, platz is 2 and the warning is added. If the lookup finds no damage, the
            // text stays unmarked.
            const std::optional<SFehlerortItems::SSchaden> schaden = items.finde_schaden(*st, CQString(nr));
            if (schaden && schaden->fo_nummer != platz)
                text = CQString(QString(text) + QStringLiteral("(Achtung:FO Nr. falsch)"));
        }
        teile << text;
    }
    return CQString(teile.join(QStringLiteral("; ")));
}
