/*
 * Fills occurrence page A from a fault and carries each edit back into it. setze_stoerung sets
 * what is visible, coloured and compulsory from the fault's mode and year and the customer
 * version, then fills the widgets and locks them if needed. The edit slots go the other way and
 * store a value only while ist_editierbar holds. Signal blocks separate the two directions, and
 * the one on HR_NBL outlasts single calls because it follows whether the operator line may be
 * edited. A change of the cause also refreshes the force majeure text, causer and network
 * operator, which depend on it.
 */
#include "zevav/entry/cstoerungseintritta.h"

#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/eintritt_logik.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/plausi_vdn.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using namespace eintritt_logik;

namespace {

QString tr_a(const char* text) { return QCoreApplication::translate("CStoerungseintrittA", text); }

QColor farbe_pflicht() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }
QColor farbe_nichtvdn() { return gib_sv_farbe_nichtvdn().gib_qcolor(); }

// Created on the first call and kept until the program ends, so later calls return the same
// object.
CQCat& kategorie()
{
    static std::unique_ptr<CQCat> kat(CQCat::erzeuge("Orvesta.CStoerungseintrittA"));
    return *kat;
}

void zeige(std::initializer_list<QWidget*> widgets, bool sichtbar)
{
    // Null entries are skipped, so callers may pass fnbbutton, which exists only if the form has
    // its grid layout.
    for (QWidget* w : widgets)
        if (w) w->setVisible(sichtbar);
}

}  // namespace

CStoerungseintrittA::CStoerungseintrittA(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);

    form.fstoeranlassAuswahl->setze_infobasis(finde_infobasis(CQString("Stoerungsanlass_B")));
    form.frueckwirkAuswahl->setze_infobasis(finde_infobasis(CQString("Rueckwirkung aus nicht betrachtetem Netz")));
    form.fHGAuswahl->setze_infobasis(finde_infobasis(CQString("Hoehere Gewalt")));
    form.fstoerauswirkBAuswahl->setze_infobasis(finde_infobasis(CQString("Stoerungsauswirkung")));

    // These widgets start hidden. The customer branch below brings some of them back, and
    // setze_stoerung shows the force majeure selection and its text once the fault's mode and year
    // are known.
    zeige({form.fstoereintrittLabel2, form.ftimeEdit2, form.fstoerauswirkLabel, form.fstoerauswirkBAuswahl,
           form.fHGtextLabel, form.fHGAuswahl, form.fHGtextEdit, form.fanzMALabel, form.fanzMAspinBox,
           form.ftaetigkeitLabel, form.ftaetigkeitcomboBox, form.faggregatcB, form.fHGVerwendetcB},
          false);

    // The network-operator label gives way to a button that opens the
    // operator selection.
    if (form.gridLayout) {
        // Row 3, column 0 applies if the label is not in the layout. Otherwise its real cell is
        // read, which has to happen before removeWidget, as the index is no longer valid
        // afterwards.
        int zeile = 3, spalte = 0, zeilen = 1, spalten = 1;
        const int index = form.gridLayout->indexOf(form.fNBNrLabel);
        if (index >= 0) form.gridLayout->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
        const QString text = form.fNBNrLabel->text();
        form.fNBNrLabel->hide();
        form.gridLayout->removeWidget(form.fNBNrLabel);
        fnbbutton = new CComboButton(this, CQString("nbbutton"), 0, this);
        fnbbutton->setze_text(text);
        fnbbutton->show();
        form.gridLayout->addWidget(fnbbutton, zeile, spalte, zeilen, spalten);
        connect(fnbbutton, &CComboButton::rightButtonPressed, this, &CStoerungseintrittA::rm_NBbuttonSlot);
    }

    const unsigned kv = gib_ovmisc_kundenversion();
    // The cast gives null for a layout that is not a grid; a customer page is then still created
    // but not placed in a cell.
    auto* aussen = qobject_cast<QGridLayout*>(form.fstoerklassLabel->parentWidget()->layout());
    // At most one customer branch applies: 10 and 11 each add a page of their own, 1 shows extra
    // widgets of this form, and other versions add nothing.
    if (kv == 10) {
        ftrasvel = new CStoerungseintritt_Trasvel(this, CQString("CStoerungseintritt_Trasvel"));
        if (aussen) aussen->addWidget(ftrasvel, 1, 0);
    } else if (kv == 1) {
        lade_taetigkeitBox();
        zeige({form.fstoereintrittLabel2, form.ftimeEdit2, form.ftaetigkeitLabel, form.ftaetigkeitcomboBox,
               form.faggregatcB},
              true);
    } else if (kv == 11) {
        fsaltrevin = new CStoerungseintritt_Saltrevin(this, CQString("CStoerungseintritt_Saltrevin"));
        if (aussen) aussen->addWidget(fsaltrevin, 1, 0);
    }

    setze_hintergrundfarbe(form.lineEditNaturkat, farbe_nichtvdn());

    connect(form.lineEditNaturkat, &QLineEdit::textChanged, this, &CStoerungseintrittA::naturkat_changed_slot);
    connect(form.lineEditAnmerkung, &QLineEdit::textChanged, this, &CStoerungseintrittA::anmerkung_changed_slot);
    connect(form.HR_NBL, &QLineEdit::textChanged, this, &CStoerungseintrittA::HR_NBL_changed_slot);
    // The operator line starts with its signals blocked. aktualisiere_netzbetreiber_hr and
    // setze_editierbar lift the block once the line may be edited, so until then no text change
    // reaches HR_NBL_changed_slot.
    form.HR_NBL->blockSignals(true);
    connect(form.fanzMAspinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CStoerungseintrittA::mitarbeiterbedarfSlot);
    for (CPopupAuswahl* a : {form.fstoeranlassAuswahl, form.frueckwirkAuswahl, form.fHGAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &CStoerungseintrittA::auswahl_geandert_slot);
    connect(form.fkatastropheCheck, &QCheckBox::toggled, this, &CStoerungseintrittA::hoehereGewaltChanged_slot);
    connect(form.faggregatcB, &QCheckBox::toggled, this, &CStoerungseintrittA::aggregatChanged_slot);
    // activated comes only from a choice by the user, not from code that sets the current entry.
    connect(form.ftaetigkeitcomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &CStoerungseintrittA::taetigkeitSlot);
    connect(form.fHGtextEdit, &QTextEdit::textChanged, this, &CStoerungseintrittA::HGtext_slot);
    connect(form.fHGVerwendetcB, &QCheckBox::toggled, this, &CStoerungseintrittA::HGVerwendetChanged_slot);
    connect(form.lineEditVerursacher, &QLineEdit::textChanged, this, &CStoerungseintrittA::verursacher_slot);
    // Qt calls slots in the order they were connected, so the text is trimmed before it is
    // counted. The other way round the counter would keep the length before trimming, since the
    // trimming itself runs with signals blocked and triggers no second count.
    connect(form.fKommentarTextEdit, &QTextEdit::textChanged, this, [this] { begrenze_kommentar(); });
    connect(form.fKommentarTextEdit, &QTextEdit::textChanged, this, [this] { zeige_kommentarzaehler(); });
}

bool CStoerungseintrittA::ist_editierbar() const
{
    // True also means that fstoerung is set, which is why the slots use the pointer without a
    // further test once this check has passed.
    return fstoerung && feditierbar && !fstoerung->ist_schreibgeschuetzt();
}

void CStoerungseintrittA::zeige_stoerung(CStoerung* astoerung)
{
    // If the form is of another class the cast gives null; the page still shows the fault, and
    // pruefe_vdn_relevanz then does nothing.
    setze_stoerung(astoerung, dynamic_cast<CStoerungserfassungWidgetImpl*>(ferfassungsform));
}

void CStoerungseintrittA::setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform)
{
    // A null fault returns before anything changes, so the previous fault stays shown and keeps
    // receiving edits.
    if (!astoerung) return;
    fstoerung = astoerung;
    fform = aform;
    const unsigned jahr = fstoerung->gib_jahr();
    const bool modus23 = fstoerung->ist_erfassungsmodus_2_oder_3();
    const int modus = fstoerung->gib_erfassungsmodus();

    // Low voltage has no feedback selection on this page. aktualisiere_netzbetreiber_hr returns
    // early for such faults so that it does not show the selection again.
    if (fstoerung->ist_niederspannung()) zeige({form.frueckwirktextLabel, form.frueckwirkAuswahl}, false);
    zeige({fnbbutton, form.HR_NBL}, false);

    // The catalogue of causes depends on the fault, so the old choice is dropped before the new
    // catalogue is set; the stored cause is filled in further down.
    form.fstoeranlassAuswahl->leere_auswahl();
    form.fstoeranlassAuswahl->setze_infobasis(fstoerung->gib_anlasskatalog());

    form.lineEditNaturkat->setze_fehlerfarbe(farbe_pflicht());
    // Chooses how force majeure is entered: an optional line without the box, a code selection
    // with a larger text field, a compulsory line, or nothing at all.
    switch (bestimme_hg_anzeige(modus23, jahr, fstoerung->gilt_modusregel(true))) {
    case EHgAnzeige::Rae:
        form.fkatastropheCheck->hide();
        form.lineEditNaturkat->setze_pflicht(false);
        form.lineEditNaturkat->setze_normalfarbe(farbe_nichtvdn());
        break;
    case EHgAnzeige::Auswahl:
        zeige({form.fnaturkattextLabel, form.lineEditNaturkat, form.fkatastropheCheck}, false);
        zeige({form.fHGtextLabel, form.fHGAuswahl, form.fHGtextEdit}, true);
        break;
    case EHgAnzeige::TextPflicht:
        form.lineEditNaturkat->setze_normalfarbe(Qt::white);
        form.lineEditNaturkat->setze_pflicht(true);
        break;
    case EHgAnzeige::Keine:
        zeige({form.fnaturkattextLabel, form.lineEditNaturkat, form.fkatastropheCheck}, false);
        break;
    }

    // Set anew with each fault shown, so these members hold the interfaces of this page's
    // selections.
    fstoerung->feingabe_anlass = form.fstoeranlassAuswahl->gib_eingabeinterface();
    fstoerung->feingabe_auswirkung = form.fstoerauswirkBAuswahl->gib_eingabeinterface();
    fstoerung->feingabe_rueckwirkung = form.frueckwirkAuswahl->gib_eingabeinterface();
    fstoerung->feingabe_hoehere_gewalt = form.fHGAuswahl->gib_eingabeinterface();

    // Modes 2 and 3 use the same line under another label and keep the remark line; in other modes
    // the remark is hidden, and anmerkung_changed_slot stores nothing there.
    if (modus23) {
        form.fnaturkattextLabel->setText(tr_a("Regional außergewöhnliches Ereignis"));
        form.fnaturkattextLabel->setToolTip(tr_a("Regional außergewöhnliches Ereignis (RAE)"));
        setze_hintergrundfarbe(form.lineEditAnmerkung, farbe_nichtvdn());
    } else {
        form.fnaturkattextLabel->setText(tr_a("Höhere Gewalt HG"));
        zeige({form.lineEditAnmerkung, form.fanmerkungtextLabel}, false);
    }

    // Passing true marks this as loading, so a stored feedback code is kept even where an edit
    // would clear it.
    aktualisiere_netzbetreiber_hr(true);

    const bool hr_pflicht = ist_hr_nb_pflicht(modus, jahr);
    form.HR_NBL->setze_pflicht(hr_pflicht);
    if (hr_pflicht)
        form.HR_NBL->setze_fehlerfarbe(farbe_pflicht());
    else
        form.HR_NBL->setze_normalfarbe(farbe_nichtvdn());

    // Every widget is filled with its signals blocked: showing the fault
    // writes nothing back into it.
    try {
        // A CFehlerBasis thrown from here on ends the filling at that point. The visibility of the
        // comment and the final lock come after the catch and still run.
        form.fstoeranlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
        form.fstoerauswirkBAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_auswirkung_code())));
        form.frueckwirkAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_hr_code())));
        form.fHGAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_hg_code())));

        if (modus23) {
            const QSignalBlocker sperre(form.lineEditAnmerkung);
            form.lineEditAnmerkung->setText(fstoerung->gib_leitsystem());
        } else {
            const QSignalBlocker sperre(form.fkatastropheCheck);
            form.fkatastropheCheck->setChecked(fstoerung->ist_hoehere_gewalt());
        }

        {
            const QSignalBlocker sperre(form.fKommentarTextEdit);
            form.fKommentarTextEdit->setPlainText(fstoerung->gib_kommentar_ko());
        }
        // The comment was filled with signals blocked, so the counter has to be refreshed by hand.
        zeige_kommentarzaehler();

        aktualisiere_hg_text(fstoerung->ist_hoehere_gewalt_zulaessig(), fstoerung->ist_hoehere_gewalt(), true);

        const unsigned kv = gib_ovmisc_kundenversion();
        if (kv == 10 && ftrasvel) {
            ftrasvel->setze_stoerung(fstoerung);
        } else if (kv == 11 && fsaltrevin) {
            fsaltrevin->setze_stoerung(fstoerung);
        } else if (kv == 1) {
            {
                const QSignalBlocker sperre(form.ftaetigkeitcomboBox);
                form.ftaetigkeitcomboBox->setze_aktuellen_text(fstoerung->gib_bemerkung2());
            }
            {
                const QSignalBlocker sperre(form.faggregatcB);
                form.faggregatcB->setChecked(fstoerung->ist_aggregateinsatz());
            }
            if (fstoerung->gilt_modusregel(true)) form.fHGVerwendetcB->show();
            const QSignalBlocker sperre(form.fHGVerwendetcB);
            form.fHGVerwendetcB->setChecked(fstoerung->ist_hg_verwendet());
        }

        zeige_verursacher();
    } catch (CFehlerBasis&) {
    }

    if (!ist_kommentar_sichtbar(jahr))
        zeige({form.fKommentarEingabeZaehlerLabel, form.fKommentarLabel, form.fKommentarTextEdit}, false);

    // Has to come last, because steps above such as aktualisiere_hg_text and
    // aktualisiere_netzbetreiber_hr may switch single inputs on again.
    sperre_wenn_schreibgeschuetzt();
}

void CStoerungseintrittA::sperre_wenn_schreibgeschuetzt()
{
    // This method only takes inputs away. For a writable page it returns and leaves every widget
    // as the other methods set it.
    if (ist_editierbar()) return;
    setze_eingaben_aktiv(this, false);
    form.lineEditNaturkat->setze_aktiv(false);
    form.HR_NBL->setze_aktiv(false);
    form.HR_NBL->blockSignals(true);
    if (fnbbutton) fnbbutton->setEnabled(false);
}

void CStoerungseintrittA::zeige_verursacher()
{
    // The causer is shown only for causes of category e. For other causes the two widgets are
    // merely hidden, and the causer stored in the fault is left alone.
    if (fstoerung->ist_anlass_kategorie_e()) {
        zeige({form.fVerursacherLabel, form.lineEditVerursacher}, true);
        form.lineEditVerursacher->setze_pflicht(false);
        form.lineEditVerursacher->setze_normalfarbe(farbe_nichtvdn());
        const QSignalBlocker sperre(form.lineEditVerursacher);
        form.lineEditVerursacher->setze_text(fstoerung->gib_verursacher());
    } else {
        zeige({form.fVerursacherLabel, form.lineEditVerursacher}, false);
    }
}

void CStoerungseintrittA::aktualisiere_hg_text(bool aerstes, bool azweites, bool abeim_laden)
{
    // bestimme_hg_eintrag turns the two flags, the mode and the loading state into one set of
    // instructions, and the rest of this method carries them out. The single-line and the
    // multi-line input both show the same stored text, so they are updated together and with
    // signals blocked, otherwise each would write the text back through its own slot.
    const SHgEintrag e =
        bestimme_hg_eintrag(aerstes, azweites, fstoerung->ist_erfassungsmodus_2_oder_3(), abeim_laden);
    if (e.box_abwaehlen) {
        const QSignalBlocker sperre(form.fkatastropheCheck);
        form.fkatastropheCheck->setChecked(false);
    }
    form.lineEditNaturkat->setze_aktiv(e.texte_aktiv);
    form.lineEditNaturkat->setze_pflicht(e.zeile_pflicht);
    form.fHGtextEdit->setEnabled(e.texte_aktiv);

    if (e.text_zeigen) {
        // The prefix goes in on an edit only, never when a fault is shown.
        if (!abeim_laden && gilt_plz_praefix(gib_ovmisc_kundenversion(), fstoerung->gib_jahr(),
                                             fstoerung->gib_erster_fehlerort() != nullptr)) {
            CQString plz, ort;
            gib_plz_und_ort(*fstoerung, plz, ort);
            const CQString alt = fstoerung->gib_naturkatastrophe();
            const CQString neu = setze_plz_praefix(alt, plz, ort);
            // Written only if the prefix really alters the text, so an unchanged text causes no
            // write to the fault.
            if (neu != alt) fstoerung->setze_naturkatastrophe(neu);
        }
        const CQString text = fstoerung->gib_naturkatastrophe();
        {
            const QSignalBlocker sperre(form.lineEditNaturkat);
            form.lineEditNaturkat->setze_text(text);
        }
        const QSignalBlocker sperre(form.fHGtextEdit);
        // setPlainText moves the cursor to the start and drops the undo history, so an equal text
        // is not set again.
        if (form.fHGtextEdit->toPlainText() != text) form.fHGtextEdit->setPlainText(text);
        return;
    }

    {
        const QSignalBlocker sperre(form.lineEditNaturkat);
        form.lineEditNaturkat->loesche_text();
    }
    {
        const QSignalBlocker sperre(form.fHGtextEdit);
        form.fHGtextEdit->clear();
    }
    // Clearing the inputs above happens with signals blocked and does not touch the fault. Its
    // text is emptied only where the entry asks for it.
    if (e.stoerung_text_leeren) fstoerung->setze_naturkatastrophe(CQString());
}

bool CStoerungseintrittA::setze_hr_knopftext()
{
    // The result tells whether the fault needs a network operator at all: the cause must be of
    // category r, a first fault location must exist, and its gib_ltg value must yield a button
    // text. On false the button keeps its old text, and the caller hides it together with the
    // line.
    if (!fstoerung->ist_anlass_kategorie_r()) return false;
    const CVDNFehlerort* fe = fstoerung->gib_fehlerort_nr(1);
    if (!fe) return false;
    const QString text = gib_hr_knopftext_a(fe->gib_ltg(), fstoerung->ist_erfassungsmodus_2_oder_3());
    if (text.isEmpty()) return false;
    // translate expects UTF-8 bytes; the temporary byte array lives until the whole call has
    // ended.
    if (fnbbutton) fnbbutton->setze_text(tr_a(text.toUtf8().constData()));
    return true;
}

bool CStoerungseintrittA::ist_netzbetreiber_hr_editierbar() const
{
    const CVDNFehlerort* fe = fstoerung ? fstoerung->gib_fehlerort_nr(1) : nullptr;
    // Without a fault the call passes mode 0, no location and 0 for gib_ltg, with the first
    // argument true because the page is not editable.
    return ist_hr_nb_editierbar_a(!ist_editierbar(), fstoerung ? fstoerung->gib_erfassungsmodus() : 0,
                                  fe != nullptr, fe ? fe->gib_ltg() : 0);
}

void CStoerungseintrittA::aktualisiere_netzbetreiber_hr(bool abeim_laden)
{
    if (!setze_hr_knopftext()) {
        zeige({fnbbutton, form.HR_NBL}, false);
        return;
    }
    zeige({fnbbutton, form.HR_NBL}, true);
    const bool editierbar = ist_netzbetreiber_hr_editierbar();
    form.HR_NBL->setze_aktiv(editierbar);
    // Blocked while the text is set, so that showing the operator is not stored as an edit. Two
    // lines on, the block is lifted only for an editable line: editierbar true gives
    // blockSignals(false), editierbar false keeps it in place.
    form.HR_NBL->blockSignals(true);
    form.HR_NBL->setze_text(fstoerung->gib_hr_nb_text());
    form.HR_NBL->blockSignals(!editierbar);

    // For low voltage the feedback selection was hidden by setze_stoerung and must not be shown
    // again below.
    if (fstoerung->ist_niederspannung()) return;
    const CVDNFehlerort* fe = fstoerung->gib_fehlerort_nr(1);
    if (fe && fe->gib_ltg() == 28) {
        // A power plant has no feedback code; cleared by an edit only.
        if (!abeim_laden && ist_editierbar()) fstoerung->setze_hr_code(std::string(), true);
        zeige({form.frueckwirktextLabel, form.frueckwirkAuswahl}, false);
    } else {
        zeige({form.frueckwirktextLabel, form.frueckwirkAuswahl}, true);
    }
}

void CStoerungseintrittA::pruefe_vdn_relevanz()
{
    // This method only ever switches the relevance off. If the user later picks another cause,
    // nothing here switches it on again.
    if (!fstoerung || !schaltet_vdn_relevanz_ab(gib_ovmisc_kundenversion(), fstoerung->ist_anlass_90())) return;
    CErfassungsform* f = fform ? static_cast<CErfassungsform*>(fform) : nullptr;
    if (!f) return;
    bool relevant = false;
    f->setze_vdnrelevant(relevant);
}

void CStoerungseintrittA::pruefe_vdn()
{
    // Needs a fault, as the pointer is used untested; both callers check ist_editierbar first.
    if (fstoerung->ist_erfassungsmodus_2_oder_3()) return;
    CQString meldungen;
    plausi_vdn(*fstoerung, meldungen, false);
}

void CStoerungseintrittA::setze_editierbar(bool aeditierbar)
{
    // Stored first, because ist_netzbetreiber_hr_editierbar and the lock at the end read this flag
    // through ist_editierbar.
    feditierbar = aeditierbar;
    if (fnbbutton) fnbbutton->setEnabled(aeditierbar);
    if (!darf_hg_verwendet_aendern()) form.fHGVerwendetcB->setEnabled(false);
    if (aeditierbar && fstoerung) {
        const bool hr = ist_netzbetreiber_hr_editierbar();
        form.HR_NBL->setze_aktiv(hr);
        form.HR_NBL->blockSignals(!hr);
    } else {
        // Also taken while no fault is shown, even if the form allows editing: there is nothing
        // yet to write to.
        form.lineEditNaturkat->setze_aktiv(false);
        form.fHGtextEdit->setEnabled(false);
        form.HR_NBL->blockSignals(true);
    }
    // Write protection of the fault outranks the form. With aeditierbar true and a protected
    // fault, the button is enabled above and disabled again here.
    if (fstoerung) sperre_wenn_schreibgeschuetzt();
}

void CStoerungseintrittA::setze_hoehere_gewalt(bool edit_aktiv, bool box_aktiv, bool leeren)
{
    if (!ist_editierbar()) return;
    if (leeren) {
        // Only the shown line is emptied. With its signals blocked naturkat_changed_slot does not
        // run, so the text in the fault remains.
        const QSignalBlocker sperre(form.lineEditNaturkat);
        form.lineEditNaturkat->loesche_text();
    }
    form.lineEditNaturkat->setze_aktiv(edit_aktiv);
    form.fkatastropheCheck->setEnabled(box_aktiv);
}

void CStoerungseintrittA::setze_beginn(const CZeitVDN& azeit)
{
    {
        const QSignalBlocker sperre(form.ftimeEdit2);
        form.ftimeEdit2->setze_wert(azeit.gib_qdatetime());
    }
    // The customer page reads its values from the fault again, so the fault must already hold the
    // new begin when this is called.
    if (fsaltrevin && fstoerung) fsaltrevin->setze_stoerung(fstoerung);
}

void CStoerungseintrittA::setze_ende_text(const CQString& atext)
{
    (void)atext;
    // The new end likewise reaches the customer page through the fault, not through the text
    // passed in.
    if (fsaltrevin && fstoerung) fsaltrevin->setze_stoerung(fstoerung);
}

void CStoerungseintrittA::tab_gewaehlt()
{
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return;
    // Button text and operator line depend on the first fault location, which is not edited on
    // this page, so they are read again whenever the tab is chosen. Passing true keeps this from
    // clearing the feedback code.
    aktualisiere_netzbetreiber_hr(true);
}

void CStoerungseintrittA::button_betaetigt(int kennung)
{
    (void)kennung;
    if (!ist_editierbar()) return;
    const SNetzbetreiberAuswahl auswahl = gib_netzbetreiber_auswahl(
        fstoerung->gib_hr_NB(), fstoerung->gib_schluessel().evunummer, CNetzBetreiberData::namen());

    CAuswahl_mitFilter dialog(this, CQString("Netzbetreiberauswahl"), true);
    dialog.zeige_spalte(1);
    dialog.zeige_filter(false);
    dialog.setze_ueberschrift(CQString(tr_a("Nummer")), 0, 100);
    dialog.setze_ueberschrift(CQString(tr_a("Netzbetreibername")), 1, 400);
    dialog.setze_vorauswahl(auswahl.vorauswahl);
    dialog.setze_daten(auswahl.eintraege);
    dialog.exec();
    const CQString nummer = dialog.gib_schluessel();
    // exec runs its own event loop, so the page may have become read-only while the dialog was
    // open; hence the second check. An empty key means that nothing was chosen, and the stored
    // operator stays.
    if (nummer.isEmpty() || !ist_editierbar()) return;
    fstoerung->setze_hr_nb(nummer, false);
    // The fault already has the number. The line then shows the fault's own text for it, and the
    // block keeps HR_NBL_changed_slot from storing that text in turn.
    const QSignalBlocker sperre(form.HR_NBL);
    form.HR_NBL->setze_text(fstoerung->gib_hr_nb_text());
}

void CStoerungseintrittA::rm_NBbuttonSlot(CComboButton* aobj)
{
    if (!aobj || !ist_editierbar()) return;
    auto* menue = new CQMenu(aobj);
    // popup returns at once, so the menu has to outlive this method. It deletes itself on closing
    // and takes its child, the delete action, with it.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* loeschen = new CAction(tr_a("Löschen"), menue);
    const QString hinweis = QCoreApplication::translate("QObject", "Lösche ausgewählten Netzbetreiber");
    loeschen->setStatusTip(hinweis);
    loeschen->setToolTip(hinweis);
    loeschen->setIcon(gib_icon_minicross());
    menue->addAction(loeschen);
    connect(loeschen, &QAction::triggered, this, &CStoerungseintrittA::deleteNBSlot);
    menue->popup(aobj->gib_kontextposition());
}

void CStoerungseintrittA::deleteNBSlot()
{
    // The menu may have been open for a while, so the right to write is checked again when the
    // action is triggered.
    if (!ist_editierbar()) return;
    {
        const QSignalBlocker sperre(form.HR_NBL);
        form.HR_NBL->setze_text(CQString());
    }
    fstoerung->setze_hr_nb(CQString(), false);
}

void CStoerungseintrittA::HR_NBL_changed_slot()
{
    // A switched-off line takes no input from the user, so a text change in it is not stored even
    // on an editable page.
    if (!ist_editierbar() || !form.HR_NBL->isEnabled()) return;
    fstoerung->setze_hr_nb(form.HR_NBL->gib_text(), false);
}

void CStoerungseintrittA::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!aauswahl || !ist_editierbar()) return;
    // This silences only signals sent by the page itself. Child widgets go on emitting, so the
    // methods called below set their own blockers.
    blockSignals(true);
    // Read before the try block, so that the error handling still has the code that was attempted.
    const CQString code = aauswahl->gib_text();
    const std::string text = code.toUtf8().toStdString();
    try {
        if (aauswahl == form.fstoeranlassAuswahl) {
            // The cause is stored first, because force majeure, the relevance check and the causer
            // all read it back from the fault.
            fstoerung->setze_anlass(text, false);
            aktualisiere_hg_text(fstoerung->ist_hoehere_gewalt(), fstoerung->ist_hoehere_gewalt_zulaessig(), false);
            pruefe_vdn_relevanz();
            zeige_verursacher();
        } else if (aauswahl == form.frueckwirkAuswahl) {
            fstoerung->setze_hr_code(text, false);
        } else if (aauswahl == form.fHGAuswahl) {
            fstoerung->setze_hg_code(text, false);
            fstoerung->setze_texthg_mod(true);
            aktualisiere_hg_text(fstoerung->ist_hoehere_gewalt(), true, false);
        } else {
            kategorie().error(CQString(QStringLiteral("CStoerungseintrittA.auswahl_geandert_slot line: %1").arg(215)));
        }
        // Passing false marks a real edit: if the first fault location has 28 as its gib_ltg
        // value, the feedback code is now cleared and its selection hidden.
        aktualisiere_netzbetreiber_hr(false);
    } catch (CFehlerBasis& fehler) {
        // Hands over the attempted code and a callback that empties the selection concerned.
        fang_auswahl(
            fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CStoerungseintrittA", 225,
            FANG_DEBUG);
    }
    blockSignals(false);
}

void CStoerungseintrittA::naturkat_changed_slot()
{
    if (!ist_editierbar()) return;
    fstoerung->setze_naturkatastrophe(form.lineEditNaturkat->gib_text());
    pruefe_vdn();
}

void CStoerungseintrittA::anmerkung_changed_slot()
{
    // The remark is kept in the fault as gib_leitsystem, the value setze_stoerung reads for this
    // line, and applies in modes 2 and 3 only.
    if (!ist_editierbar() || !fstoerung->ist_erfassungsmodus_2_oder_3()) return;
    fstoerung->setze_leitsystem(CQString(form.lineEditAnmerkung->text()));
}

void CStoerungseintrittA::hoehereGewaltChanged_slot(bool avalid)
{
    // Switching off needs no admissibility. A tick where force majeure is not admissible gives v
    // true, so the box returns to the stored flag and the fault is not written.
    const bool v = avalid && form.fkatastropheCheck->isChecked();
    // Force majeure goes on only where it is admissible, whatever switched
    // the box.
    if (!ist_editierbar() || (v && !fstoerung->ist_hoehere_gewalt_zulaessig())) {
        const QSignalBlocker sperre(form.fkatastropheCheck);
        // fstoerung may be null here, since a missing fault also makes the page not editable; the
        // box is then unticked.
        form.fkatastropheCheck->setChecked(fstoerung && fstoerung->ist_hoehere_gewalt());
        return;
    }
    fstoerung->setze_hoehere_gewalt_mod(v);
    // Follows the storing of the flag, so that the text inputs are opened or emptied for the new
    // state.
    aktualisiere_hg_text(v, true, false);
    CQString meldungen;
    plausi_vdn(*fstoerung, meldungen, false);
}

void CStoerungseintrittA::aggregatChanged_slot(bool avalid)
{
    if (!ist_editierbar()) return;
    fstoerung->setze_aggregateinsatz(avalid && form.faggregatcB->isChecked());
}

void CStoerungseintrittA::HGVerwendetChanged_slot(bool avalid)
{
    // setze_editierbar disables the box as well, but only at the time it is called; this test
    // applies to each toggle.
    if (!ist_editierbar() || !darf_hg_verwendet_aendern()) {
        // The box shows the stored flag again.
        const QSignalBlocker sperre(form.fHGVerwendetcB);
        form.fHGVerwendetcB->setChecked(fstoerung && fstoerung->ist_hg_verwendet());
        return;
    }
    fstoerung->setze_hg_verwendet(avalid && form.fHGVerwendetcB->isChecked());
}

void CStoerungseintrittA::lade_taetigkeitBox()
{
    // Emptied first, so that a repeated call does not list the activities twice.
    form.ftaetigkeitcomboBox->clear();
    for (const QString& t : gib_taetigkeitsliste_ns()) form.ftaetigkeitcomboBox->fuege_eintrag_ein(CQString(t), -1);
}

void CStoerungseintrittA::taetigkeitSlot()
{
    if (!ist_editierbar()) return;
    // The activity is kept as the fault's second remark, and setze_stoerung selects the entry from
    // that same text.
    fstoerung->setze_bemerkung2(CQString(form.ftaetigkeitcomboBox->currentText()));
}

void CStoerungseintrittA::mitarbeiterbedarfSlot()
{
    // The fault keeps no staff need; the spin box is hidden in every
    // customer version.
}

void CStoerungseintrittA::HGtext_slot()
{
    if (!ist_editierbar()) return;
    // Stores into the same text as naturkat_changed_slot; the two inputs are alternative views of
    // one value.
    fstoerung->setze_naturkatastrophe(CQString(form.fHGtextEdit->toPlainText()));
    pruefe_vdn();
}

void CStoerungseintrittA::verursacher_slot()
{
    if (!ist_editierbar()) return;
    fstoerung->setze_verursacher(form.lineEditVerursacher->gib_text());
}

void CStoerungseintrittA::begrenze_kommentar()
{
    // Trims the comment to the permitted length and stores the result. Trimming applies to the
    // shown text even on a page that may not write; only the storing depends on ist_editierbar.
    const QString text = form.fKommentarTextEdit->toPlainText();
    // The namespace is needed, because the bare name would find this method itself and not the
    // free function.
    const QString begrenzt = eintritt_logik::begrenze_kommentar(text);
    if (begrenzt != text) {
        const QSignalBlocker sperre(form.fKommentarTextEdit);
        form.fKommentarTextEdit->setPlainText(begrenzt);
        // setPlainText leaves the cursor at the start; moving it to the end lets the user go on
        // typing where the text was cut.
        form.fKommentarTextEdit->moveCursor(QTextCursor::End);
    }
    if (ist_editierbar()) fstoerung->setze_kommentar_ko(begrenzt);
}

void CStoerungseintrittA::zeige_kommentarzaehler()
{
    // Counts what the input holds, so it has to run after any trimming.
    form.fKommentarEingabeZaehlerLabel->setText(
        gib_kommentarzaehler(form.fKommentarTextEdit->toPlainText().length()));
}

void registriere_eintrittsseite_a()
{
    registriere_eintrittsseite(EEintrittsseite::A, [](QWidget* eltern, CErfassungsform* aform) -> CEintrittsseite* {
        auto* seite = new CStoerungseintrittA(eltern, CQString("fviewStoereintritt"));
        // Has to be set before the form calls zeige_stoerung, which casts this pointer to obtain
        // the form for the relevance check. The member is private and is reached here through the
        // friend declaration.
        seite->ferfassungsform = aform;
        return seite;
    });
}
