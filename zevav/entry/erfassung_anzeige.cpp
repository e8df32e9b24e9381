// Showing a fault in the entry form: the pages that fit it, the header
// adjustments of the customer versions, the window title and the write
// state.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include "users/anmeldung/anwenderabfragen.h"
#include "users/rechte/caclgroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

using erfassung::hebe_hervor;
using erfassung::tr_form;
using erfassung::zeige;

// Editor slots of the fault's key: the form's four pick lists.
constexpr int EINGABE_SPANNUNGSGRUPPE = 0;
constexpr int EINGABE_NETZART = 1;
constexpr int EINGABE_STERNPUNKT = 2;
constexpr int EINGABE_ERDSCHLUSS = 3;

// An empty text leaves the field as it is, so clearing a field needs a setText() of its own.
void fuelle_wenn(QLineEdit* edit, const CQString& text)
{
    if (!text.isEmpty()) edit->setText(text);
}

// The reporting-office rule: the value first (an empty one as empty item),
// then the list, the value appended when the list lacks it; the value is
// selected.
void fuelle_meldestelle(CComboBox* box, const CQString& wert, const QStringList& liste)
{
    // Nothing is cleared here, so a caller refilling the box has to clear it first. With the list
    // A, C the value B gives A, C, B; the value A gives A, C; an empty value gives an empty item,
    // then A, C.
    bool gefunden = false;
    if (wert.isEmpty()) {
        box->addItem(QString());
        gefunden = true;
    }
    for (const QString& eintrag : liste) {
        box->addItem(eintrag);
        if (eintrag == wert) gefunden = true;
    }
    if (!gefunden && !wert.isEmpty()) box->addItem(wert);
    box->setze_aktuellen_text(wert);
}

// What decides the pages and captions of a fault.
struct SArt {
    // The customer version, which the switches below compare with literal numbers.
    unsigned kv;
    // False when gib_netz() is null. Such a fault is titled "Meldung" and gets no entry,
    // fault-location or interruption page.
    bool hat_netz;
    int modus;
    bool normal;  // capture mode 0 or 2
    // Overlaps with normal: mode 2 sets both flags, so they are not alternatives and the order in
    // which they are tested matters.
    bool oe;      // 2 or 3
    bool vik;     // 4
    bool ns, ms, hs;
    bool schaltversager;
    bool seite_a_erlaubt;
};

// Takes a snapshot of the fault. zeige_stoerung(), baue_seiten() and zeige_stationsfelder() each
// take their own, so a snapshot does not follow changes made to the fault after it was taken.
SArt gib_art(const CStoerung& s)
{
    SArt fall{};
    fall.kv = gib_ovmisc_kundenversion();
    fall.hat_netz = s.gib_netz() != nullptr;
    fall.modus = s.gib_erfassungsmodus();
    fall.normal = s.ist_erfassungsmodus_normal();
    fall.oe = s.ist_erfassungsmodus_2_oder_3();
    fall.vik = fall.modus == 4;
    fall.ns = s.ist_niederspannung();
    fall.ms = s.ist_mittelspannung();
    fall.hs = s.ist_hochspannung();
    fall.schaltversager = s.ist_schaltversager();
    const unsigned kv = fall.kv;
    // Decides between entry pages A and B. Version 1 in mode 0 gets page A for the year 2020 and
    // page B for 2021; mode 1 never gets page A. gib_regel_eintrittsseite() repeats the version
    // and year conditions to find the page again. If the two drift apart, it returns the pointer
    // of a page that was not built, and the force majeure state is silently not updated.
    fall.seite_a_erlaubt = fall.normal && kv != 2 && kv != 17 && kv != 20 && kv != 36 &&
                           !(kv == 1 && s.gib_jahr() > 2020);
    return fall;
}

}  // namespace

// removeTab() only takes a page out of the tab widget and does not destroy it, hence the delete. A
// page that is no longer in a tab (index -1) is deleted as well. The pointer is passed by value,
// so the caller has to null its own members.
void CStoerungserfassungWidgetImpl::entferne_seite(QWidget* seite)
{
    if (!seite) return;
    const int index = ftabWidget->indexOf(seite);
    if (index >= 0) ftabWidget->removeTab(index);
    delete seite;
}

// Deletes the pages built for the previous fault and nulls their members, so that baue_seiten()
// starts from nothing and gib_seiten() returns no dead page. Members that point into a page have
// to be cleared together with it.
void CStoerungserfassungWidgetImpl::entferne_seiten()
{
    // Only the widget is deleted; the page interface gets no delete of its own. gib_widget() has
    // to be called before the member is nulled.
    const auto weg = [this](auto*& seite) {
        if (seite) entferne_seite(seite->gib_widget());
        seite = nullptr;
    };
    // feintrittseite is the widget of whichever entry page A, B or C was built. It is deleted once
    // through this pointer, and the three page pointers are cleared with it.
    if (feintrittseite) {
        entferne_seite(feintrittseite);
        feintrittseite = nullptr;
        feintritta = feintrittb = feintrittc = nullptr;
    }
    weg(ffehlerortcontainer);
    weg(fauftragcontainer);
    weg(ffehlerortea);
    if (fvuseite) {
        // The list and its layout go with the page.
        fvucontainer = nullptr;
        fvulayout = nullptr;
        entferne_seite(fvuseite);
        fvuseite = nullptr;
    }
    // fleitsystemedit is the edit inside this tab and dies with it, so it has to be nulled too;
    // later code tests it before writing.
    if (fleitsystemtab) {
        entferne_seite(fleitsystemtab);
        fleitsystemtab = nullptr;
        fleitsystemedit = nullptr;
    }
    weg(fzusatzseite);
    weg(fereignisseite);
    weg(fweiterleitungsseite);
    weg(ferdschlussseite);
    weg(fhistorieseite);
    weg(fschutzcontainer);
    weg(feinbruchcontainer);
    weg(fmailseite);
    weg(fsmartmeterseite);
    if (ftexttab2) {
        entferne_seite(ftexttab2);
        ftexttab2 = nullptr;
        ftexttab2edit = nullptr;
    }
}

// Takes this form out of a fault it stops showing: as the fault's editor form and as the owner of
// the key's editor slots. Only references that still lead to this form are cleared, so another
// form that has taken over the fault keeps its own. Without this the old fault would keep pointers
// to pick lists that now serve a different fault.
void CStoerungserfassungWidgetImpl::loese_kopfverweise(CStoerung* astoerung)
{
    if (!astoerung) return;
    if (astoerung->gib_bearbeiterform() == this) astoerung->setze_bearbeiterform(nullptr);
    CSchluessel& schluessel = astoerung->schluessel();
    // Each slot is compared with each of the four lists instead of relying on fixed slot numbers,
    // because slots 2 and 3 are not registered in the normal capture modes.
    for (CPopupAuswahl* a : {fspgsgrpAuswahl, netzartAuswahl, fsternpktAuswahl, feserfAuswahl})
        for (int i = 0; i < CSchluessel::ANZAHL_EINGABEN; ++i)
            if (schluessel.gib_eingabe(i) == a->gib_eingabeinterface()) schluessel.setze_eingabe(i, nullptr);
}

// Returns null when the hook is not set or delivers no page; the member then stays null and
// callers have to test it. fstoerung must already be set, since the new page is shown the fault at
// once.
CErfassungsseite* CStoerungserfassungWidgetImpl::fuege_seite_ein(const SErfassungsseiten::FSeite& hook,
                                                                  int index, const QString& titel,
                                                                  const QString& tip)
{
    if (!hook) return nullptr;
    CErfassungsseite* seite = hook(this, this);
    if (!seite) return nullptr;
    // insertTab() appends when the index is out of range and returns the real position. With three
    // tabs, index 5 yields position 3, so the tooltip has to use the returned value and not the
    // requested one.
    const int position = ftabWidget->insertTab(index, seite->gib_widget(), titel);
    if (!tip.isEmpty()) ftabWidget->setTabToolTip(position, tip);
    seite->zeige_stoerung(fstoerung);
    return seite;
}

// Switches the form to a fault: the old pages and references go first, then the header is
// adjusted, the pages are built, and finally the values and the write state are set. The same
// fault may be passed again to rebuild the form. A null fault is logged and leaves the present
// display untouched.
void CStoerungserfassungWidgetImpl::zeige_stoerung(CStoerung* astoerung, const bool* ohne_meldung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CStoerungserfassungWidgetImpl: astoerung == NULL \t\tline:%1").arg(1379)));
        return;
    }
    // Has to be read before fstoerung is cleared below. On the first display there are no pages to
    // remove and no earlier fault to detach.
    ferstanzeige = fstoerung == nullptr;
    if (!ferstanzeige) {
        // The current tab is remembered before the switch to tab 0 and the removal of pages, since
        // both change the index.
        fletzterreiter = ftabWidget->currentIndex();
        ftabWidget->setCurrentIndex(0);
        entferne_seiten();
        // When the same fault is shown again its references can stay, because they lead to this
        // form and its pick lists anyway.
        if (fstoerung != astoerung) loese_kopfverweise(fstoerung);
        fstoerung = nullptr;
    }
    feintrittseite = nullptr;
    ffehlerortcontainer = nullptr;
    fauftragcontainer = nullptr;
    fvucontainer = nullptr;
    setze_stoerung(astoerung);
    setze_wartecursor(true);
    zeige_statusmeldung(CQString(tr_form("Störung anzeigen")), 99999999);

    // Stays set while the header, pages and write state are filled and is reset near the end. A
    // return added in between would leave it set and the wait cursor switched on.
    fladen = true;
    fstoerung = astoerung;
    fspgruppe = static_cast<unsigned>(fstoerung->schluessel().spgruppe);
    // Records whether the fault already has supply stages, before a page is built for it.
    fstoerung->setze_start_mit_VU(!fstoerung->gib_versorgungsstufen().empty());
    fstoerung->gib_historie().clear();
    const SArt fall = gib_art(*fstoerung);

    CSchluessel& schluessel = fstoerung->schluessel();

    // Neutral point and earth fault belong to the key only outside the normal modes. Modes 0 and 2
    // hide both lists and do not register them; in the other modes the key gets them as slots 2
    // and 3.
    if (fall.normal) {
        zeige({fsternpkttxtLabel, feserftxtLabel, fsternpktAuswahl, feserfAuswahl}, false);
    } else {
        schluessel.setze_eingabe(EINGABE_STERNPUNKT, fsternpktAuswahl->gib_eingabeinterface());
        schluessel.setze_eingabe(EINGABE_ERDSCHLUSS, feserfAuswahl->gib_eingabeinterface());
    }

    // Header adjustments per customer version. They run before baue_seiten(), which relies on
    // them: version 20 gets its network areas here and the selection there, and version 3 gets its
    // captions here and the matching values there.
    switch (fall.kv) {
    case 20:
        fnetzbereichCombo->clear();
        if (fall.ns)
            fnetzbereichCombo->addItems({tr_form("Allgemein/RUSKEL"), tr_form("Straßenbeleuchtung"), tr_form("Kunden")});
        else
            fnetzbereichCombo->addItems({tr_form("Allgemein/RUSKEL"), tr_form("Kunden")});
        break;
    case 36: {
        CPLONDREK_FUNKTIONEN::fuelle_combobox(fnetzbereichCombo, CPLONDREK_FUNKTIONEN::gib_liste(3),
                                              fstoerung->gib_netzbereich(), true, true);
        CPLONDREK_FUNKTIONEN::fuelle_combobox(fmeldestelleCombo, CPLONDREK_FUNKTIONEN::gib_liste(2),
                                              fstoerung->gib_murvask_meldestelle(), true, true);
        if (!fstoerung->pruefe_anlass_kategorie()) zeige({fabschaltformularButton, fabschaltformularButton_2}, false);
        break;
    }
    case 2:
        zeige({fabschaltformularButton, fabschaltformularButton_2}, false);
        // The form owns this copy, so the one of the previous fault is deleted first; on the first
        // display that is a delete of null, which does nothing. The copy is taken after the
        // history was emptied but before the pages get to work on the fault.
        delete fstoerungkopie;
        fstoerungkopie = new CStoerung(*fstoerung);
        break;
    case 1:
        fnetzleitstelleLabel->setText(tr_form("BRUNVEK/NL-Störungsnr."));
        fnetzleitstelleLabel->show();
        textNetzleitstelle->setText(fstoerung->gib_mostatus());
        textNetzleitstelle->show();
        break;
    case 3:
        // One stored value is shown in different places: low voltage uses the line edit, while
        // medium and high voltage use the reporting-office combo under another caption.
        // baue_seiten() fills in the value with the same distinction.
        if (fall.ns) {
            fbetriebsstelleLabel->setText(tr_form("Ort"));
            zeige({fbetriebsstelleLabel, lineEditBetriebsstelle}, true);
            zeige({fabschaltformularButton, fabschaltformularButton_2, fmeldestelleLabel, fmeldestelleCombo}, false);
        } else if (fall.ms) {
            fmeldestelleLabel->setText(tr_form("Umspannanlage"));
        } else if (fall.hs) {
            fmeldestelleLabel->setText(tr_form("Leitungsgruppe"));
        }
        break;
    default:
        break;
    }

    const std::initializer_list<QWidget*> netzfelder = {
        fpruefLed,      fpruefstatustxtLabel, fpruefButton,     fspgsgpetxtLabel,     fspgsgrpAuswahl,
        fnetztxtLabel,  fnetznmrLabel,        fnetznameLabel,   netzarttxtLabel,      netzartAuswahl,
        fvdnrelevanttxtLabel, fvdnrelevantCheck};
    // Shows or hides the network fields as one group. It has to run before the lines that hide
    // single members of the group again, such as the LED below or the relevance box of some
    // versions in baue_seiten(); run later, it would bring them back.
    zeige(netzfelder, fall.hat_netz);
    if (fall.hat_netz) {
        // The form is reused, so an earlier fault without a network or in a normal mode may have
        // hidden these fields; here they have to be shown explicitly.
        if (!fall.normal) zeige({fsternpkttxtLabel, feserftxtLabel, fsternpktAuswahl, feserfAuswahl}, true);
        if (fall.kv == 27) {
            ferzStoeButton->hide();
            layout_led->removeWidget(ferzStoeButton);
        }
    } else {
        zeige({fsternpkttxtLabel, feserftxtLabel, fsternpktAuswahl, feserfAuswahl}, false);
    }
    // Slots 0 and 1 are registered in every mode, even when the lists are hidden for lack of a
    // network.
    schluessel.setze_eingabe(EINGABE_SPANNUNGSGRUPPE, fspgsgrpAuswahl->gib_eingabeinterface());
    schluessel.setze_eingabe(EINGABE_NETZART, netzartAuswahl->gib_eingabeinterface());
    // The LED belongs to the group above and has just been shown if there is a network, so this
    // has to follow.
    fpruefLed->hide();

    // The OE test comes first because mode 2 is a normal mode too. Mode 2 or 3 gives "OE", mode 4
    // "VIK" and the others "FNN", except that mode 0 with high voltage gives "BNetzA" and drops
    // the network type.
    if (fall.oe) {
        fpruefstatustxtLabel->setText(tr_form("OE Prüfstatus"));
    } else if (fall.vik) {
        fpruefstatustxtLabel->setText(tr_form("VIK Prüfstatus"));
    } else {
        fpruefstatustxtLabel->setText(tr_form("FNN Prüfstatus"));
        if (fall.modus == 0 && fall.hs) {
            fpruefstatustxtLabel->setText(tr_form("BNetzA Prüfstatus"));
            fvdnrelevanttxtLabel->setText(tr_form("BNetzA-relevant"));
            zeige({netzarttxtLabel, netzartAuswahl}, false);
        }
    }

    // Needs fstoerung and fspgruppe to be set. The updates further down depend on it in turn: they
    // work on the fvucontainer, feintrittseite and ffehlerortcontainer created here.
    baue_seiten();

    fvdnrelevantCheck->setChecked(fstoerung->ist_vdnrelevant(true));
    fredauswahllisteCheck->setChecked(fstoerung->ist_reduzierte_auswahlliste());
    fbemerkungedit->setPlainText(fstoerung->gib_bemerkung());

    const CQString schluesseltext = fstoerung->gib_schluessel_text();
    // The network is tested first, so a fault without one is titled "Meldung" even if it is a
    // Schaltversager.
    if (fall.hat_netz)
        setWindowTitle((fall.schaltversager ? tr_form("Schaltversager %1") : tr_form("Störung %1")).arg(schluesseltext));
    else
        setWindowTitle(tr_form("Meldung %1").arg(schluesseltext));

    // Counterpart of loese_kopfverweise(), which takes this reference back when the form moves on
    // to another fault.
    fstoerung->setze_bearbeiterform(this);
    {
        // While the save state is set, the check box emits no signals, so a change made by the
        // program is not taken for a click of the user. The block ends with the enclosing braces.
        const QSignalBlocker sperre(fschreibberCheck);
        fspeicherlabel->setze_speichern_aktiv(!fstoerung->ist_schreibgeschuetzt());
    }

    fspgsgrpAuswahl->setze_infobasis(finde_infobasis(CQString("Spannungsgruppe")));
    for (CPopupAuswahl* a : {fspgsgrpAuswahl, netzartAuswahl, fsternpktAuswahl, feserfAuswahl}) {
        a->setze_eingabemodus(false);
        a->fixiere_eingabemodus(true);
    }
    zeige_kopfdaten();
    gib_pruefbericht();

    if (fall.hat_netz) {
        if (fvucontainer) fvucontainer->fuelle_liste();
        aktualisiere_eintritt();
        aktualisiere_hoehere_gewalt();
    }

    // A null pointer counts as false.
    bool ohne = ohne_meldung ? *ohne_meldung : false;
    setze_schreibmodus(!fstoerung->ist_schreibgeschuetzt(), ohne);

    // Runs after fredauswahllisteCheck got its value from the fault, and while fladen is still
    // set.
    if ((fall.kv == 10 || fall.kv == 20) && !fall.normal) SlotRedAuswahll();

    fladen = false;
    if (fdokumente) {
        fdokumente->zeige_stoerung(fstoerung);
        // With the database id -1 the documents tab is taken out but its page is not deleted, so
        // fdokumente stays valid and remains in the list of gib_seiten().
        if (fstoerung->gib_iddatenbank() == -1) {
            const int index = ftabWidget->indexOf(fdokumente->gib_widget());
            if (index >= 0) ftabWidget->removeTab(index);
        }
    }
    setze_wartecursor(false);
    zeige_statusmeldung(CQString(), 99999999);
}

// Builds the pages in a fixed order, because the insert positions count the tabs already present.
// Entry goes to 0, fault locations to 1 and interruptions to 2; pages inserted later at the front
// push them back. In version 24 the mail page at 0 and the orders at 1 move entry to 2, locations
// to 3 and interruptions to 4, if each hook delivers its page.
void CStoerungserfassungWidgetImpl::baue_seiten()
{
    const SArt fall = gib_art(*fstoerung);
    const SErfassungsseiten& hooks = gib_erfassungsseiten();

    // Also stores the widget in feintrittseite, which the update methods use to see whether an
    // entry page exists. Without a hook or page it stays null and those methods return early.
    const auto eintritt = [&](EEintrittsseite art, const QString& titel) -> CEintrittsseite* {
        if (!hooks.erzeuge_eintrittsseite) return nullptr;
        CEintrittsseite* seite = hooks.erzeuge_eintrittsseite(ftabWidget, art, this);
        if (!seite) return nullptr;
        seite->gib_widget()->setObjectName(QStringLiteral("fviewStoereintritt"));
        ftabWidget->insertTab(0, seite->gib_widget(), titel);
        seite->zeige_stoerung(fstoerung);
        feintrittseite = seite->gib_widget();
        return seite;
    };
    const auto fehlerorte = [&](EFehlerortseite art, const QString& titel) -> CFehlerortseite* {
        if (!hooks.erzeuge_fehlerortseite) return nullptr;
        CFehlerortseite* seite = hooks.erzeuge_fehlerortseite(this, art, this);
        if (!seite) return nullptr;
        seite->gib_widget()->setObjectName(art == EFehlerortseite::SeiteA ? QStringLiteral("CFehlerortea")
                                                                          : QStringLiteral("CFehlerortContainerWidget"));
        ftabWidget->insertTab(1, seite->gib_widget(), titel);
        seite->zeige_stoerung(fstoerung);
        return seite;
    };

    // Behind the entry and fault-location pages. It drops to 1 for the page A case that has no
    // fault-location page, mode 0 with high voltage.
    int vu_index = 2;
    if (fall.schaltversager && fall.hat_netz) {
        feintrittc = eintritt(EEintrittsseite::C, tr_form("Ereigniseintritt"));
        ffehlerortcontainer = fehlerorte(EFehlerortseite::Container, tr_form("Ereignisort"));
        // These fields may just have been shown by zeige_stoerung() along with the network fields,
        // so they have to be hidden here, after that step.
        zeige({fpruefstatustxtLabel, fpruefLed, exstatusBox, fpruefButton, fabschaltformularButton,
               fabschaltformularButton_2, fstoerberichtButton, mailButton, fvdnrelevanttxtLabel, fvdnrelevantCheck},
              false);
        const int dummy = ftabWidget->indexOf(dummyPage);
        if (dummy >= 0) ftabWidget->removeTab(dummy);
    } else if (fall.seite_a_erlaubt && fall.hat_netz) {
        feintritta = eintritt(EEintrittsseite::A, tr_form("Störungseintritt"));
        // Beside page A, versions 1 and 24 get the container of fault locations, whereas the
        // others get the single page.
        if (fall.kv == 1 || fall.kv == 24) {
            ffehlerortcontainer = fehlerorte(EFehlerortseite::Container, tr_form("Fehlerorte und Störungsverlauf"));
        } else if (!(fall.modus == 0 && fall.hs)) {
            // The single page is given a fault that has at least one location; if there is none,
            // one is created in the fault itself before the page is built.
            if (!fstoerung->gib_erster_fehlerort()) fstoerung->neuer_fehlerort(false);
            ffehlerortea = fehlerorte(EFehlerortseite::SeiteA, tr_form("Fehlerorte und Störungsverlauf"));
        } else {
            vu_index = 1;
        }
    } else if (fall.hat_netz) {
        // Reached when page A is not allowed: in modes 1, 3 and 4, for the versions excluded in
        // gib_art(), and for version 1 after 2020.
        if (fall.kv == 23) zeige({fvdnrelevantCheck, fvdnrelevanttxtLabel}, false);
        feintrittb = eintritt(EEintrittsseite::B, tr_form("Störungseintritt"));
        ffehlerortcontainer = fehlerorte(EFehlerortseite::Container, tr_form("Fehlerorte und Störungsverlauf"));
    }

    if (fall.hat_netz) {
        fvuseite = new QWidget(ftabWidget);
        fvulayout = new QGridLayout(fvuseite);
        fvulayout->setObjectName(QStringLiteral("unterbrLayout"));
        fvulayout->setSpacing(1);
        fvulayout->setContentsMargins(1, 1, 1, 1);
        // Row 0 keeps its natural height and row 1 takes the spare space.
        fvulayout->setRowStretch(0, 0);
        fvulayout->setRowStretch(1, 1);
        QString titel = tr_form("Versorgungsunterbrechungen") + QLatin1Char(' ');
        // The title already ends in a blank, so the voltage level can be appended directly when
        // the setting asks for it.
        if (gib_ebool_einstellung("/Privat/Zevav/Stoerungsmaske/Zeige_SpgEbene_in_VUTab") == E_JA)
            titel += gib_spannung_text_kv(static_cast<ESpannungsgruppe>(fspgruppe));
        if (hooks.erzeuge_unterbrechungen) {
            // OE wins over the voltage: a low-voltage fault in mode 2 gets OE, not NS. HS is also
            // what remains when neither low nor medium voltage applies.
            const EUnterbrechungsmodus art = fall.oe   ? EUnterbrechungsmodus::OE
                                             : fall.ns ? EUnterbrechungsmodus::NS
                                             : fall.ms ? EUnterbrechungsmodus::MS
                                                  : EUnterbrechungsmodus::HS;
            fvucontainer = hooks.erzeuge_unterbrechungen(fvuseite, fvulayout, art, this);
            if (fvucontainer) {
                fvucontainer->gib_widget()->setObjectName(QStringLiteral("CUnterbrechcontainerwidget"));
                fvucontainer->zeige_stoerung(fstoerung);
            }
        }
        ftabWidget->insertTab(vu_index, fvuseite, titel);
        // For a Schaltversager the page is built but shown in no tab. It still exists, so
        // fvucontainer can be filled by zeige_stoerung(), and entferne_seiten() deletes it later
        // although it has no tab index. The remarks tab is likewise only taken out, not deleted.
        if (fall.schaltversager) {
            ftabWidget->removeTab(ftabWidget->indexOf(fvuseite));
            const int bemerkung = ftabWidget->indexOf(fbemerkungtab);
            if (bemerkung >= 0) ftabWidget->removeTab(bemerkung);
        }
    }

    const auto texttab = [&](const char* name) {
        auto* tab = new CTabTextEdit(ftabWidget, gib_layout_abstand(), static_cast<unsigned>(gib_layout_rand()),
                                     &gib_sv_farbe_nichtvdn());
        tab->setObjectName(QString::fromLatin1(name));
        return tab;
    };
    // Only the tab is made here; its text comes later and from different fields. Version 2 is
    // filled further down, versions 5, 6 and 10 in zeige_stationsfelder().
    if (fall.kv == 2 || fall.kv == 5 || fall.kv == 6 || fall.kv == 10) {
        ftexttab2 = texttab("TabPage2");
        ftexttab2edit = ftexttab2->fedit;
        QString titel, tip;
        switch (fall.kv) {
        case 5: titel = tr_form("Beschreibung"); tip = tr_form("verbale Störungsbeschreibung"); break;
        case 6: titel = tr_form("Bemerkung 2"); tip = tr_form("Bemerkung 2"); break;
        case 10: titel = tr_form("MAXIMO-Bemerkung"); tip = tr_form("Langtext für Aufrag aus MAXIMO"); break;
        default: titel = tr_form("Sonstiges"); tip = tr_form("Langtext"); break;
        }
        const int index = ftabWidget->insertTab(4, ftexttab2, titel);
        ftabWidget->setTabToolTip(index, tip);
    }
    if (fall.kv == 1 || fall.kv == 3 || fall.kv == 5 || fall.kv == 17) {
        fleitsystemtab = texttab("TabLeit");
        fleitsystemedit = fleitsystemtab->fedit;
        QString titel = tr_form("Leitsystem");
        QString tip = tr_form("Meldetext aus Leitsystem");
        if (fall.kv == 5) {
            titel = tip = tr_form("Ereignisliste");
        } else if (fall.kv == 17) {
            titel = tr_form("NLSt");
            tip = tr_form("Schaltbericht aus dem NLSt-Rechner");
        }
        const QString label = gib_settings_wert(CQString("Zevav/TabLeitsystem/Label")).toString();
        const QString tip_wert = gib_settings_wert(CQString("Zevav/TabLeitsystem/Tip")).toString();
        // A configured label or tooltip wins over the version's own, each independently. For
        // version 17 with only a label set, the tab shows that label and keeps the built-in
        // tooltip.
        if (!label.isEmpty()) titel = label;
        if (!tip_wert.isEmpty()) tip = tip_wert;
        const int index = ftabWidget->insertTab(fall.kv == 5 ? 5 : 4, fleitsystemtab, titel);
        ftabWidget->setTabToolTip(index, tip);
        const QString familie = gib_settings_wert(CQString("Zevav/TabLeitsystem/Font/Family")).toString();
        // The configured size counts only together with a family; a missing size or one of 0 or
        // less becomes 9 points.
        if (!familie.isEmpty()) {
            const int groesse = gib_settings_wert(CQString("Zevav/TabLeitsystem/Font/Size")).toInt();
            QFont schrift = fleitsystemedit->font();
            schrift.setFamily(familie);
            schrift.setPointSize(groesse > 0 ? groesse : 9);
            fleitsystemedit->setFont(schrift);
        }
        // Version 5 is left out because its tab holds gib_bemerkung3(), which
        // zeige_stationsfelder() fills in.
        if (fall.kv != 5) fleitsystemedit->setPlainText(fstoerung->gib_leitsystem());
    }
    // Version 2 has no control-system tab, so that text goes into its second text tab. For a
    // Schaltversager the tab stays empty.
    if (fall.kv == 2 && !fall.schaltversager && ftexttab2edit) ftexttab2edit->setPlainText(fstoerung->gib_leitsystem());

    if (fall.kv == 1) {
        fzusatzseite = fuege_seite_ein(hooks.erzeuge_zusatzseite, 0, tr_form("YOLT"), tr_form("V.ADRO Erweiterungen"));
        // The tab's earth-fault area reaches the fault-location items.
        QWidget* zusatz = fzusatzseite ? fzusatzseite->gib_widget() : nullptr;
        // The page is known here only as a general widget, so its signal is looked up by name at
        // run time. Without the test, the string-based connect would fail with a runtime warning
        // for a page that lacks the signal.
        if (zusatz && zusatz->metaObject()->indexOfSignal("egebiet_geaendert_signal()") >= 0)
            connect(zusatz, SIGNAL(egebiet_geaendert_signal()), this, SLOT(egebiet_geaendert_Slot()));
        ftabWidget->setTabToolTip(ftabWidget->indexOf(fbemerkungtab), tr_form("Beschreibung / Ereignis / Mitteilung"));
    }
    if (fall.kv == 27 && mit_datenbank()) {
        fereignisseite = fuege_seite_ein(hooks.erzeuge_ereignisseite, 0, tr_form("Ereignis"), tr_form("Weiterleitung"));
        if (fereignisseite) fereignisseite->gib_widget()->setObjectName(QStringLiteral("ereignisWidget"));
        fweiterleitungsseite =
            fuege_seite_ein(hooks.erzeuge_weiterleitungsseite, 1, tr_form("Weiterleitung"), tr_form("Weiterleitung"));
        if (fweiterleitungsseite) fweiterleitungsseite->gib_widget()->setObjectName(QStringLiteral("weiterleitungWidget"));
    }
    if (fall.kv == 2) {
        fletzteAenderungtxtLabel->setText(tr_form("Letzterfasser"));
        // fuelle_meldestelle() only appends, so the items of the previous fault have to go first.
        fmeldestelleCombo->clear();
        fuelle_meldestelle(fmeldestelleCombo, fstoerung->gib_murvask_meldestelle(), gib_abteilungsliste());
        if (!fall.schaltversager && fstoerung->schluessel().spgruppe == 5)
            ferdschlussseite = fuege_seite_ein(hooks.erzeuge_erdschlussseite, 3, tr_form("Erdschlusserfassung"),
                                               tr_form("Murvask Erweiterungen"));
        fhistorieseite = fuege_seite_ein(hooks.erzeuge_historie, 5, QStringLiteral("Historie"), tr_form("Historie"));
    }
    if (fall.kv == 20) {
        fletzteAenderungtxtLabel->setText(tr_form("Letzterfasser"));
        QStringList gruppen;
        for (const CQString& name : gib_gruppennamen()) gruppen << name;
        fmeldestelleCombo->clear();
        fuelle_meldestelle(fmeldestelleCombo, fstoerung->gib_murvask_meldestelle(), gruppen);
        // An empty network area is replaced in the fault itself, not just on screen. The default
        // is one of the items zeige_stoerung() loaded, so the selection below finds it.
        if (fstoerung->gib_netzbereich().isEmpty()) fstoerung->setze_netzbereich(CQString(tr_form("Allgemein/RUSKEL")));
        fnetzbereichCombo->setze_aktuellen_text(fstoerung->gib_netzbereich());
    }
    if (fall.kv == 3) {
        const CQString stelle = fstoerung->gib_droenmel_betriebsstelle();
        if (fall.ns) {
            lineEditBetriebsstelle->setText(stelle);
        } else if (fall.ms) {
            // For medium voltage the first three characters are cut off: "ABCNord" is shown as
            // "Nord", and a value of three characters or fewer as empty. The other voltage levels
            // show the whole value.
            fmeldestelleCombo->setze_aktuellen_text(CQString(stelle.mid(3)));
        } else if (fall.hs) {
            fmeldestelleCombo->setze_aktuellen_text(stelle);
        }
    }
    if (fall.kv == 24) {
        fmailseite = fuege_seite_ein(hooks.erzeuge_mailseite, 0, QStringLiteral("Mail Benachrichtigung"),
                                     tr_form("HUVANTO Erweiterungen"));
        if (fmailseite) fmailseite->gib_widget()->setObjectName(QStringLiteral("TabHUVANTO"));
        fauftragcontainer = fuege_seite_ein(hooks.erzeuge_auftraege, 1, tr_form("Aufträge"), QString());
        if (fauftragcontainer) fauftragcontainer->gib_widget()->setObjectName(QStringLiteral("CAuftragContainerWidget"));
        fsmartmeterseite =
            fuege_seite_ein(hooks.erzeuge_smartmeterseite, 5, QStringLiteral("Smart Meter VU"), tr_form("Smart Meter VU"));
    }
    if (fall.kv == 33) {
        fmeldestelleCombo->setze_aktuellen_text(fstoerung->gib_kokrs_nr());
        fschutzcontainer =
            fuege_seite_ein(hooks.erzeuge_schutzzeiten, 3, tr_form("Schalt- und Schutzzeiten"), QString());
        if (fschutzcontainer) fschutzcontainer->gib_widget()->setObjectName(QStringLiteral("CSchutzContainerWidget"));
    }
    // Depends on the capture mode and not on the version, so it can add to a version's own pages;
    // position 3 counts the tabs inserted above.
    if (fall.modus == 4) {
        feinbruchcontainer =
            fuege_seite_ein(hooks.erzeuge_spannungseinbrueche, 3, tr_form("Spannungseinbrüche"), QString());
        if (feinbruchcontainer) feinbruchcontainer->gib_widget()->setObjectName(QStringLiteral("CEinbruchContainerWidget"));
    }
    if (fall.oe) fvdnrelevanttxtLabel->setText(tr_form("OE-relevant"));
    if (fall.kv == 4) zeige({fvdnrelevanttxtLabel, fvdnrelevantCheck}, false);

    // Has to come last, since it fills the text tabs created above and, for version 5, may remove
    // one again.
    zeige_stationsfelder();
}

// Sets up the station and line fields of the header for the versions that use them: captions,
// visibility, values and the slots behind buttons and edits. Which slots apply depends on the
// voltage level, so they are chosen anew for each fault.
void CStoerungserfassungWidgetImpl::zeige_stationsfelder()
{
    const SArt fall = gib_art(*fstoerung);
    const CQString keyuw = fstoerung->gib_suldrakkeyuw();
    const CQString uw = fstoerung->gib_suldrakuw();
    const CQString keyleitung = fstoerung->gib_morbrinkeyleitung();
    const CQString leitung = fstoerung->gib_morbrinleitung();
    // The slot of a button can change from one fault to the next, for example from line to feeder
    // selection. The old connections to this form are dropped first; otherwise one click would run
    // both slots.
    const auto verbinde_knopf = [this](QPushButton* knopf, void (CStoerungserfassungWidgetImpl::*slot)()) {
        knopf->disconnect(this);
        connect(knopf, &QPushButton::clicked, this, slot);
    };
    // The form shows many faults in its life; the unique connection keeps a slot from running
    // twice per change after the same edit has been connected again.
    const auto verbinde_edit = [this](QLineEdit* edit, void (CStoerungserfassungWidgetImpl::*slot)()) {
        connect(edit, &QLineEdit::textChanged, this, slot, Qt::UniqueConnection);
    };
    const auto fuelle_alle = [&]() {
        fuelle_wenn(lineEditkeyUW, keyuw);
        fuelle_wenn(lineEditUW, uw);
        fuelle_wenn(lineEditkeyleitung, keyleitung);
        fuelle_wenn(lineEditleitung, leitung);
    };
    const auto leitung_aktiv = [this](bool aktiv) {
        for (QWidget* w : {static_cast<QWidget*>(fleitungButton), static_cast<QWidget*>(lineEditkeyleitung),
                           static_cast<QWidget*>(lineEditleitung)})
            w->setEnabled(aktiv);
    };

    switch (fall.kv) {
    case 5:
        blockiere_signale(true);
        lineEditleitung->setText(leitung);
        lineEditleitung->setToolTip(keyleitung);
        lineEditkeyleitung->setText(keyleitung);
        if (ftexttab2edit) ftexttab2edit->setPlainText(fstoerung->gib_bemerkung2());
        if (fleitsystemedit) fleitsystemedit->setPlainText(fstoerung->gib_bemerkung3());
        blockiere_signale(false);
        // For low voltage the tab just filled is removed again. Both pointers have to be nulled,
        // or entferne_seiten() would delete the tab a second time.
        if (fall.ns) {
            if (fleitsystemtab) {
                entferne_seite(fleitsystemtab);
                fleitsystemtab = nullptr;
                fleitsystemedit = nullptr;
            }
            fleitungButton->setText(tr_form("Netzstation"));
        }
        break;
    case 6:
        lineEditAuftragsnummer->setText(fstoerung->gib_kokrs_nr());
        if (ftexttab2edit) ftexttab2edit->setPlainText(fstoerung->gib_bemerkung2());
        for (QWidget* w : {lineEditkeyleitung, lineEditleitung, lineEditkeyUW, lineEditUW}) hebe_hervor(w);
        // textChanged also fires on setText(). These connections are made before the fields are
        // filled below, so filling them runs the slots as well.
        verbinde_edit(lineEditleitung, &CStoerungserfassungWidgetImpl::Slotsuldrakleitungtext);
        verbinde_edit(lineEditUW, &CStoerungserfassungWidgetImpl::SlotsuldrakUWtext);
        verbinde_edit(lineEditkeyUW, &CStoerungserfassungWidgetImpl::SlotsuldrakkeyUWtext);
        fUWButton->setText(tr_form(fall.ns ? "Trafostation" : "Umspannwerk"));
        if (fall.hs) {
            verbinde_knopf(fleitungButton, &CStoerungserfassungWidgetImpl::suldrakleitung_slot);
            verbinde_edit(lineEditkeyleitung, &CStoerungserfassungWidgetImpl::Slotsuldrakkeyleitungtext);
            verbinde_knopf(fUWButton, &CStoerungserfassungWidgetImpl::suldrakUW_slot);
            zeige({fUWButton, lineEditUW, fleitungButton, lineEditkeyleitung, lineEditleitung}, true);
            lineEditkeyUW->hide();
            fleitungButton->setText(tr_form("Leitung"));
            fuelle_alle();
        } else if (fall.ms) {
            verbinde_knopf(fleitungButton, &CStoerungserfassungWidgetImpl::suldrakabzweig_slot);
            verbinde_knopf(fUWButton, &CStoerungserfassungWidgetImpl::suldrakUWabzw_slot);
            zeige({fUWButton, lineEditUW, fleitungButton, lineEditleitung}, true);
            zeige({lineEditkeyUW, lineEditkeyleitung}, false);
            fleitungButton->setText(tr_form("Abzweig"));
            // Without a station key the line button and its fields are disabled. Otherwise the key
            // goes into its field although that is hidden here. The line key is not filled in for
            // medium voltage.
            if (keyuw.isEmpty())
                leitung_aktiv(false);
            else
                lineEditkeyUW->setText(keyuw);
            fuelle_wenn(lineEditUW, uw);
            fuelle_wenn(lineEditleitung, leitung);
        } else {
            verbinde_edit(lineEditkeyleitung, &CStoerungserfassungWidgetImpl::Slotsuldrakkeyleitungtext);
            verbinde_knopf(fUWButton, &CStoerungserfassungWidgetImpl::suldraktrafostation_slot);
            fleitungButton->setText(tr_form("Abzweig"));
            fleitungButton->setFlat(true);
            zeige({fUWButton, lineEditkeyUW, lineEditUW, fleitungButton, lineEditkeyleitung, lineEditleitung}, true);
            if (keyuw.isEmpty()) leitung_aktiv(false);
            fuelle_alle();
        }
        break;
    case 24:
        fUWButton->setText(tr_form(fall.ns ? "Einbauort" : "Umspannwerk"));
        fleitungButton->setText(tr_form("Abzweig"));
        zeige({fUWButton, lineEditkeyUW, lineEditUW, fleitungButton, lineEditkeyleitung, lineEditleitung}, true);
        // Here the fields are filled before the edits are connected, so on the first display the
        // fill does not run the text slots.
        fuelle_alle();
        for (QWidget* w : {lineEditkeyleitung, lineEditleitung, lineEditkeyUW, lineEditUW}) hebe_hervor(w);
        if (keyuw.isEmpty()) leitung_aktiv(false);
        verbinde_edit(lineEditkeyUW, &CStoerungserfassungWidgetImpl::SlothuvantoUWtext);
        verbinde_edit(lineEditkeyleitung, &CStoerungserfassungWidgetImpl::SlothuvantoLeitungtext);
        verbinde_knopf(fUWButton, fall.ns ? &CStoerungserfassungWidgetImpl::huvantoeinbauort_slot
                                     : &CStoerungserfassungWidgetImpl::huvantoUW_slot);
        verbinde_knopf(fleitungButton, &CStoerungserfassungWidgetImpl::huvantoabzweig_slot);
        break;
    case 10:
        if (ftexttab2edit) ftexttab2edit->setPlainText(fstoerung->gib_leitsystem());
        if (ftexttab2) hebe_hervor(ftexttab2);
        break;
    case 29:
        // Other voltage levels keep the header as it is.
        if (!fall.ms && !fall.hs) break;
        fleitungButton->setText(tr_form(fall.ms ? "Abzweig" : "Leitung"));
        zeige({fUWButton, lineEditUW, fleitungButton, lineEditleitung}, true);
        fuelle_wenn(lineEditUW, uw);
        fuelle_wenn(lineEditleitung, leitung);
        hebe_hervor(lineEditUW);
        hebe_hervor(lineEditleitung);
        verbinde_knopf(fUWButton, &CStoerungserfassungWidgetImpl::equessa_uw_slot);
        verbinde_knopf(fleitungButton, &CStoerungserfassungWidgetImpl::equessa_abzweig_slot);
        break;
    default:
        break;
    }
}
