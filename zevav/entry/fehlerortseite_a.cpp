/*
 * Shows one fault location of a disturbance for editing and writes each accepted change straight
 * into the bound record. Binding runs through setze_fehlerort, which fills the widgets with fladen
 * set, so that the change signals this sets off cannot write back. After that the slots ask
 * darf_schreiben before they touch the record. The customer version number decides which widgets
 * are visible, which signals are connected and which fields are filled, so constructor and binding
 * must agree on it. The page reaches the program through a factory hook that is chained in front
 * of the one already installed.
 */
#include "zevav/entry/fehlerortseite_a.h"

#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/fehlerort_codeauswahl.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <initializer_list>

namespace {

CQCat& seitenlog()
{
    static CQCat kategorie("Orvesta.CFehlerorteA");
    return kategorie;
}

// Reports a missing record with the caller's line, so a call with 12 ends in " line:12". It only
// logs; the callers return on their own afterwards.
void kein_fehlerort(int zeile)
{
    seitenlog().fatal(
        CQString(CFehlerorteA::tr("Kein Fehlerort uebergeben!") + QStringLiteral(" line:%1").arg(zeile)));
}

// The width stays between 105 and 120 pixels and the height is fixed. Only the horizontal policy
// differs between callers.
QPushButton* knopf(QWidget* seite, const char* name, QSizePolicy::Policy horizontal)
{
    auto* b = new QPushButton(seite);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(105);
    b->setMaximumWidth(120);
    b->setSizePolicy(horizontal, QSizePolicy::Fixed);
    return b;
}

CLineEdit* eingabe(QWidget* seite, const char* name)
{
    auto* e = new CLineEdit(seite, CQString(name));
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QLabel* beschriftung(QWidget* seite, const char* name)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    return l;
}

}  // namespace

// ---- form ----

void CFehlerorteAForm::setupUi(QWidget* seite)
{
    // A name the caller has already given the widget is kept.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("CFehlerorteA"));
    seite->resize(516, 141);
    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    textLabel1 = beschriftung(seite, "textLabel1");
    QFont schrift = textLabel1->font();
    schrift.setBold(true);
    schrift.setWeight(75);
    textLabel1->setFont(schrift);
    gridLayout->addWidget(textLabel1, 0, 0);

    fehlerortAuswahl = new CPopupAuswahl(seite, CQString());
    fehlerortAuswahl->setObjectName(QStringLiteral("fehlerortAuswahl"));
    fehlerortAuswahl->setFixedWidth(400);
    fehlerortAuswahl->setSizePolicy(fehlerortAuswahl->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    gridLayout->addWidget(fehlerortAuswahl, 0, 1, 1, 2);
    // This spacer expands in column 3, which no widget uses, so spare width goes there and not
    // into the selection.
    gridLayout->addItem(new QSpacerItem(280, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    fbetriebsmittelButton = knopf(seite, "fbetriebsmittelButton", QSizePolicy::Preferred);
    hboxLayout->addWidget(fbetriebsmittelButton);
    fbetriebsmittelEdit = eingabe(seite, "fbetriebsmittelEdit");
    fbetriebsmittelEdit->setFixedWidth(80);
    hboxLayout->addWidget(fbetriebsmittelEdit);
    ftextlineEdit = eingabe(seite, "ftextlineEdit");
    hboxLayout->addWidget(ftextlineEdit);
    gridLayout->addLayout(hboxLayout, 1, 0, 1, 3);

    hboxLayout1 = new QHBoxLayout();
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout1->setSpacing(6);
    fschadenerfassungButton = knopf(seite, "fschadenerfassungButton", QSizePolicy::Maximum);
    hboxLayout1->addWidget(fschadenerfassungButton);
    fschadentextLabel = beschriftung(seite, "fschadentextLabel");
    fschadentextLabel->setMinimumWidth(340);
    fschadentextLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hboxLayout1->addWidget(fschadentextLabel);
    gridLayout->addLayout(hboxLayout1, 2, 0, 1, 3);

    kabeltypLabel = beschriftung(seite, "kabeltypLabel");
    gridLayout->addWidget(kabeltypLabel, 3, 0);
    fkabeltypCB = new CComboBox(seite, CQString("fkabeltypCB"));
    fkabeltypCB->setObjectName(QStringLiteral("fkabeltypCB"));
    fkabeltypCB->setEditable(false);
    gridLayout->addWidget(fkabeltypCB, 3, 1, 1, 2);
    // Row 4 holds nothing but this expanding spacer, which takes up spare height and keeps the
    // rows above together.
    gridLayout->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 2);
    // Has to come last, because it dereferences the widgets created above.
    retranslateUi(seite);
}

// Sets the version-neutral texts. The page's constructor overrides some of them for versions 5 and
// 29 after setupUi, so a later call would bring the neutral texts back.
void CFehlerorteAForm::retranslateUi(QWidget* seite)
{
    // The context is the page's class name, so these texts share one translation context with the
    // tr calls of CFehlerorteA.
    auto tr = [](const char* text) { return QCoreApplication::translate("CFehlerorteA", text); };
    seite->setWindowTitle(tr("CFehlerorteA"));
    textLabel1->setText(tr("Fehlerort E"));
    fbetriebsmittelButton->setText(tr("Betriebsmittel"));
    fbetriebsmittelButton->setToolTip(tr("Auswahl der Komponente"));
    fbetriebsmittelEdit->setToolTip(tr("Betriebsmittel-ID"));
    ftextlineEdit->setToolTip(tr("Betriebsmittelname"));
    fschadenerfassungButton->setText(tr("Schadenserfassung"));
    fschadentextLabel->setText(tr("Schaden"));
    kabeltypLabel->setText(tr("Kabeltyp"));
}

// ---- page ----


CFehlerorteA::CFehlerorteA(QWidget* parent, const CQString& name) : CWidget(parent, name)
{
    fform.setupUi(this);
    const unsigned kv = gib_ovmisc_kundenversion();
    // Widgets that neither show nor take anything under a version stay
    // hidden (the equipment button of 29, the equipment row of 43).
    const bool betriebsmittel = kv == 29 || kv == 5;
    // Version 5 gets the button and the name field, version 29 the two text fields without the
    // button, and any other version none of the three.
    fform.fbetriebsmittelButton->setVisible(kv == 5);
    fform.fbetriebsmittelEdit->setVisible(kv == 29);
    fform.ftextlineEdit->setVisible(betriebsmittel);
    // The cable type starts hidden under every version. Label and box are later handed to
    // aktualisiere_kabeltypen, under version 43 only.
    fform.kabeltypLabel->setVisible(false);
    fform.fkabeltypCB->setVisible(false);
    if (kv == 29) {
        fform.fbetriebsmittelButton->setToolTip(tr("Button ohne Funktion"));
        // textChanged also fires when the program sets the text, not just when the user types. The
        // slots therefore rely on fladen to stay quiet during binding.
        connect(fform.fbetriebsmittelEdit, &QLineEdit::textChanged, this, &CFehlerorteA::betriebsmittel_id_slot);
        connect(fform.ftextlineEdit, &QLineEdit::textChanged, this, &CFehlerorteA::betriebsmittel_slot);
    } else if (kv == 5) {
        fform.fbetriebsmittelButton->setText(tr("Fehlerortauswahl"));
        fform.fbetriebsmittelButton->setToolTip(tr("Auswahl des Fehlerortes"));
        // Under version 5 the name comes from the selection dialog alone, so the field takes no
        // typing.
        fform.ftextlineEdit->setReadOnly(true);
        connect(fform.fbetriebsmittelButton, &QPushButton::clicked, this, &CFehlerorteA::morbrinbetriebsmittel_slot);
    } else if (kv == 43) {
        // activated fires on a user's choice only, so refilling the box from code does not reach
        // kabeltyp_slot.
        connect(fform.fkabeltypCB, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteA::kabeltyp_slot);
    }
    connect(fform.fschadenerfassungButton, &QPushButton::clicked, this, &CFehlerorteA::schadenerfassung_slot);
    connect(fform.fehlerortAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CFehlerorteA::auswahl_geandert);
}

CFehlerorteA::~CFehlerorteA() = default;

CStoerung* CFehlerorteA::gib_stoerung() const
{
    return ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
}

// The common gate for writes: a record must be bound, no binding may be running, the page must be
// editable, and neither the disturbance nor the global switch may forbid writing. A record without
// a disturbance is not refused for that reason.
bool CFehlerorteA::darf_schreiben() const
{
    if (!ffehlerort || fladen || !feditierbar) return false;
    const CStoerung* st = gib_stoerung();
    return !(st && st->ist_schreibgeschuetzt()) && !ist_stoerung_schreibschutz_global();
}

// Binds the first fault location and keeps the current entry form. With a null disturbance, or one
// without a fault location, the previous binding stays in place.
void CFehlerorteA::zeige_stoerung(CStoerung* astoerung)
{
    if (!astoerung) return;
    CVDNFehlerort* erster = astoerung->gib_erster_fehlerort();
    if (!erster) {
        kein_fehlerort(__LINE__);
        return;
    }
    setze_fehlerort(erster, ferfassung);
}

// Keeps the flag as well as the enable states, because darf_schreiben reads the flag and so also
// stops changes that do not come from user input.
void CFehlerorteA::setze_editierbar(bool aeditierbar)
{
    feditierbar = aeditierbar;
    for (QWidget* w : std::initializer_list<QWidget*>{fform.fehlerortAuswahl, fform.fbetriebsmittelButton,
                                                      fform.fbetriebsmittelEdit, fform.ftextlineEdit,
                                                      fform.fschadenerfassungButton, fform.fkabeltypCB})
        w->setEnabled(aeditierbar);
}

void CFehlerorteA::setze_rahmen(bool gerahmt)
{
    fform.fschadentextLabel->setFrameShape(gerahmt ? QFrame::Panel : QFrame::NoFrame);
    fform.fschadentextLabel->setFrameShadow(gerahmt ? QFrame::Sunken : QFrame::Plain);
}

void CFehlerorteA::closeEvent(QCloseEvent* event)
{
    // The record can outlive the page's use of it, so the pointer to this page's input interface
    // is withdrawn before closing.
    loese_eingabe();
    CWidget::closeEvent(event);
}

// Clears the record's input pointer only if it is still this page's own. If another input has
// registered itself since, that registration survives.
void CFehlerorteA::loese_eingabe()
{
    if (ffehlerort && ffehlerort->feingabe_fehlerort == fform.fehlerortAuswahl->gib_eingabeinterface())
        ffehlerort->feingabe_fehlerort = nullptr;
}

// Binds a record, or unbinds on null, in which case the widgets keep their old contents. The order
// matters: release the old record, switch, block writing, fill, then allow writing again.
void CFehlerorteA::setze_fehlerort(CVDNFehlerort* fehlerort, CErfassungsform* form)
{
    // Must run before ffehlerort is replaced, as it works on the record bound so far.
    loese_eingabe();
    ffehlerort = fehlerort;
    ferfassung = form;
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    // From here until the flag is cleared, darf_schreiben answers false, so signals raised by the
    // filling change nothing in the record.
    fladen = true;
    CStoerung* st = gib_stoerung();
    const QStringList ohne = st ? gib_ausgeschlossene_fehlerortpraefixe(*st) : QStringList();
    CInfoBasis* katalog = ffehlerort->gib_fehlerort_katalog();
    // The catalogue without the prefixes excluded for this disturbance; with no disturbance
    // nothing is excluded. It is set before the text, so the code is applied to the list that
    // belongs to this record.
    fform.fehlerortAuswahl->setze_infobasis_ohne(katalog, std::set<CQString>(ohne.begin(), ohne.end()));
    ffehlerort->feingabe_fehlerort = fform.fehlerortAuswahl->gib_eingabeinterface();

    const unsigned kv = gib_ovmisc_kundenversion();
    try {
        // Without a catalogue the stored code is not put into the selection. The record holds
        // codes as Latin-1, hence the conversion here and the reverse one when writing.
        if (katalog) fform.fehlerortAuswahl->setze_text(aus_latin1(ffehlerort->gib_vdn_code()));
        if (kv == 29) {
            fform.fbetriebsmittelEdit->setze_text(ffehlerort->gib_betriebsmittelkenn());
            fform.fbetriebsmittelEdit->setToolTip(
                QStringLiteral("Betriebsmittel-ID: %1").arg(ffehlerort->gib_betriebsmittelkenn()));
            fform.ftextlineEdit->setze_text(ffehlerort->gib_betriebsmittelname());
        } else if (kv == 5) {
            fform.ftextlineEdit->setze_text(ffehlerort->gib_betriebsmittelname());
        } else if (kv == 43) {
            // Binding leaves the record's cable type as it is.
            aktualisiere_kabeltypen(fform.kabeltypLabel, fform.fkabeltypCB, *ffehlerort, CQString("NS"),
                                    aus_latin1(ffehlerort->gib_vdn_code()), false);
        }
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteA", __LINE__);
    }
    // Stands after the try block, so the damage text is refreshed even if filling the fields threw
    // a CFehlerBasis.
    fform.fschadentextLabel->setText(gib_schadenstext());
    // The frame marks recorded damages, but not when the disturbance's cause category check holds.
    setze_rahmen(ffehlerort->hat_schaeden() && !(st && st->pruefe_anlass_kategorie()));
    fladen = false;
}

// Joins one text per damage number with "; ". A number the hook cannot resolve, or one met without
// disturbance or hook, gives a placeholder: if 3 resolves to "Riss" and 7 does not, the result is
// "Riss; Schaden '7' nicht vorhanden".
CQString CFehlerorteA::gib_schadenstext() const
{
    if (!ffehlerort) return CQString();
    const CStoerung* st = gib_stoerung();
    const SFehlerortItems& hooks = gib_fehlerort_items();
    QStringList teile;
    for (const QString& nr : ffehlerort->gib_schaedennr()) {
        CQString text;
        if (st && hooks.gib_schadenort_text && hooks.gib_schadenort_text(*st, CQString(nr), text))
            teile << text;
        else
            teile << tr("Schaden '%1' nicht vorhanden").arg(nr);
    }
    return CQString(teile.join(QStringLiteral("; ")));
}

void CFehlerorteA::auswahl_geandert(CPopupAuswahl* aauswahl)
{
    if (!ffehlerort) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CFehlerorteA::auswahl_geandert ffehlerort == 0 line:%1").arg(__LINE__)));
        return;
    }
    // During binding the selection changes too; the write check drops that signal, and the pointer
    // comparison drops any other sender.
    if (!darf_schreiben() || aauswahl != fform.fehlerortAuswahl) return;
    const CQString code = aauswahl->gib_text();
    try {
        ffehlerort->setze_vdn_code(als_latin1(code), false);
        // Runs after the code has been stored, and is skipped if storing throws.
        if (ferfassung) ferfassung->aktualisiere_hoehere_gewalt();
    } catch (CFehlerBasis& fehler) {
        // The handler receives a callback that empties the selection, so a rejected code need not
        // stay on display.
        fang_element(fehler, "CFehlerorteA", __LINE__, [aauswahl] { aauswahl->setze_text(CQString()); });
    }
    // The last argument is true here and false in setze_fehlerort, where binding must leave the
    // stored cable type alone.
    if (gib_ovmisc_kundenversion() == 43)
        aktualisiere_kabeltypen(fform.kabeltypLabel, fform.fkabeltypCB, *ffehlerort, CQString("NS"), code, true);
}

void CFehlerorteA::schadenerfassung_slot()
{
    if (!darf_schreiben()) return;
    auto* dialog = new CFOSchadensliste(ffehlerort, this, CQString(tr("FoSchadensliste")));
    dialog->exec();
    // The dialog works on the same record, so the text is rebuilt once exec returns.
    fform.fschadentextLabel->setText(gib_schadenstext());
    const CStoerung* st = gib_stoerung();
    const bool kategorie = st && st->pruefe_anlass_kategorie();
    // Damages without the cause category set the code to "1". The next branch leaves the code
    // untouched: with damages and the category both present, the first test fails and the second
    // holds. Only with no damages, no damage count and no category is "0" written.
    if (ffehlerort->hat_schaeden() && !kategorie) {
        ffehlerort->setze_schadenkennung_code("1", true);
        setze_rahmen(true);
    } else if (ffehlerort->hat_schaeden() || ffehlerort->hat_schadenanzahl() || kategorie) {
        setze_rahmen(false);
    } else {
        ffehlerort->setze_schadenkennung_code("0", true);
        setze_rahmen(true);
    }
}

void CFehlerorteA::betriebsmittel_id_slot()
{
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    // A disabled field is ignored even if its text is changed from code.
    if (!fform.fbetriebsmittelEdit->isEnabled() || !darf_schreiben()) return;
    const CQString text = fform.fbetriebsmittelEdit->gib_text();
    ffehlerort->setze_betriebsmittelkenn(text);
    fform.fbetriebsmittelEdit->setToolTip(QStringLiteral("Betriebsmittel-ID: %1").arg(text));
}

void CFehlerorteA::betriebsmittel_slot()
{
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!fform.ftextlineEdit->isEnabled() || !darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelname(fform.ftextlineEdit->gib_text());
}

// Lets the installed station selection change the record, then copies identifier and name back
// into the fields. Connected under version 5 only.
void CFehlerorteA::morbrinbetriebsmittel_slot()
{
    if (!ffehlerort) {
        kein_fehlerort(__LINE__);
        return;
    }
    if (!darf_schreiben()) return;
    const FStationsauswahl& auswahl = gib_fehlerort_stationsauswahl();
    // The selection is an installable function and may be empty; calling an empty one would throw,
    // so the user gets a warning instead.
    if (!auswahl) {
        melde_warnung(this, gib_programmname(),
                      CQString(tr("Die Stationsauswahl des Versorgungsunterbrechungs-Generators ist nicht "
                                  "verfügbar.")),
                      KNOPF_OK, KNOPF_OK);
        return;
    }
    // A false result leaves the fields as they are. The record pointer is tested again because it
    // is dereferenced below.
    if (!auswahl(ffehlerort, this) || !ffehlerort) return;
    const QSignalBlocker sperre(this);
    const CQString kennung = ffehlerort->gib_betriebsmittelkenn();
    fform.fbetriebsmittelEdit->setze_text(kennung);
    if (!kennung.isEmpty()) fform.fbetriebsmittelEdit->setToolTip(kennung);
    fform.ftextlineEdit->setze_text(ffehlerort->gib_betriebsmittelname());
    // The identifier field is hidden under version 5, so the name field's tooltip is where the
    // identifier can be seen.
    fform.ftextlineEdit->setToolTip(kennung);
}

void CFehlerorteA::kabeltyp_slot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(fform.fkabeltypCB->currentText()));
}

// Puts this page's factory in front of the existing one. Requests for SeiteA are answered here,
// other kinds go to the earlier factory, or yield nullptr if there was none.
void registriere_fehlerortseite_a()
{
    SErfassungsseiten& seiten = gib_erfassungsseiten();
    // Copied before the assignment below; the lambda holds this copy, since reading the hook at
    // call time would make it call itself.
    auto vorher = seiten.erzeuge_fehlerortseite;
    seiten.erzeuge_fehlerortseite = [vorher](QWidget* eltern, EFehlerortseite art,
                                            CErfassungsform* form) -> CFehlerortseite* {
        if (art != EFehlerortseite::SeiteA) return vorher ? vorher(eltern, art, form) : nullptr;
        auto* seite = new CFehlerorteA(eltern, CQString("CFehlerorteA"));
        seite->setze_erfassungsform(form);
        return seite;
    };
}
