// The district-heating event page: showing a fault, the items written at
// once, the report time and the address take-over between caller and fault
// site.
#include "fernwaerme/forms/cfwereignis_widget.h"

#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QIcon>
#include <QPushButton>

// Sets the form up, tells the base class which widgets and columns make up the report, the caller
// and the fault site, and does so with blocking on, so that none of the widgets listed in
// blockiere_signale emits anything meanwhile. The name parameter is left unnamed because nothing
// here reads it.
CFWEreignis_widget::CFWEreignis_widget(QWidget* parent, const char*, Qt::WindowFlags fl)
    : CSektorEreignisseite(parent, fl)
{
    form.setupUi(this);
    // Both structures list the columns in the same order, name, street, house number, postcode,
    // place and district. m goes with the caller's group and s with the fault site's.
    const SSektorAdressspalten m{e_fs_s_meld_name, e_fs_s_meld_strasse, e_fs_s_meld_hausnr,
                                 e_fs_s_meld_plz,  e_fs_s_meld_ort,     e_fs_s_meld_ortsteil};
    const SSektorAdressspalten s{e_fs_s_stoer_name, e_fs_s_stoer_strasse, e_fs_s_stoer_hausnr,
                                 e_fs_s_stoer_plz,  e_fs_s_stoer_ort,     e_fs_s_stoer_ortsteil};
    blockiere_signale(true);
    // Without the clock picture the button stays empty.
    richte_ein(meldung_aus(form, e_fs_v_meld_zeit, e_fs_s_meld_telefon, e_fs_s_meld_inhalt), anrufer_aus(form, m),
               stoerungsort_aus(form, s), false);
    // The button text has to match the direction that uebernahmeDatenSlot takes from the same
    // setting: here the fault site is the source and the caller the target.
    if (!CFWStoerung::datenuebernahme_vom_anrufer())
        form.fuebernehmenAnruferpB->setText(tr("Daten vom Störungsort übernehmen"));

    blockiere_signale(false);
}

CFWEreignis_widget::~CFWEreignis_widget() = default;

// Blocking is neither counted nor restored to an earlier state: the first call with false ends it,
// however many calls with true came before. Callers must therefore not nest it.
void CFWEreignis_widget::blockiere_signale(bool ablockSignals)
{
    setze_blockiert(ablockSignals);
    blockSignals(ablockSignals);
    form.fMeldungszeitpunkt2->blockiere_signale(ablockSignals);
    // QObject::blockSignals reaches just the object it is called on, not its children, so each
    // input widget has to be blocked by itself.
    QObject* widgets[] = {form.eInhaltMeldung, form.fMErfasser, form.fMName,  form.fMStrasse, form.fMHausnummer,
                          form.fMPLZ,          form.fMOrt,      form.fMOrtsteil, form.fMTelefon, form.fSName,
                          form.fSStrasse,      form.fSHausnummer, form.fSPLZ,  form.fSOrt,     form.fSOrtsteil,
                          form.fMeldungstext};
    for (QObject* w : widgets)
        w->blockSignals(ablockSignals);
}

// Null detaches the page: the own pointer and the base class's record are both cleared, and the
// fields keep the texts they show. The page does not delete the fault.
void CFWEreignis_widget::setze_stoerung(CFWStoerung* astoerung)
{
    fstoerung = astoerung;
    setze_datensatz(astoerung);
    if (!fstoerung)
        return;
    // Filling the fields must not look like user input, or the slots would write the values back
    // into the fault.
    blockiere_signale(true);
    zeige_meldezeit();

    CQString erfasser = fstoerung->gib_string(e_fs_s_meld_erfasser);
    // For this customer version an empty recorder is replaced by the creator. The value also goes
    // into the fault, not just into the field, so showing such a fault changes it.
    if (erfasser.isEmpty() && gib_ovmisc_kundenversion() == 27) {
        erfasser = fstoerung->gib_string(e_fs_s_ersteller);
        fstoerung->setze_string(e_fs_s_meld_erfasser, erfasser);
    }
    form.fMErfasser->setze_text(erfasser);

    zeige_adressen();
    form.fMeldungstext->setPlainText(fstoerung->gib_meldungstext());
    blockiere_signale(false);
}

// Findings and message are dropped here; the call is made for the check status that the fault
// keeps. A fault must be set.
void CFWEreignis_widget::pruefe()
{
    CFWStoerung::Pruefergebnisse ergebnisse;
    CQString meldung;
    fstoerung->aktualisiere_pruefstatus(ergebnisse, meldung);
}

int CFWEreignis_widget::gib_berichtsjahr() const { return static_cast<int>(fstoerung->gib_jahr()); }

void CFWEreignis_widget::schreibe_meldungstext(const CQString& text) { fstoerung->setze_meldungstext(text); }

// The check comes after the signals are released, so that it does not run under the page's
// blocking.
void CFWEreignis_widget::schreibe_angehalten(CLineEdit* feld, int spalte, bool pruefen)
{
    if (!ist_aktiv())
        return;
    blockiere_signale(true);
    fstoerung->setze_string(spalte, feld->gib_text());
    blockiere_signale(false);
    if (pruefen)
        pruefe();
}

void CFWEreignis_widget::Meldungszeitpunkt_slot(bool aisvalid)
{
    if (!ist_aktiv())
        return;
    // Also a time outside the accepted years is stored; the field shows it
    // in the warning colour.
    const CZeitVDN zeit = form.fMeldungszeitpunkt2->gib_zeit();
    fstoerung->setze_zeit(e_fs_v_meld_zeit, zeit);
    merke_vorgabedatum(zeit);
    pruefe();
    // The list entry is refreshed only for a valid time, and only if the fault has an entry. The
    // time is stored in either case.
    if (aisvalid && fstoerung->gib_listviewitem())
        fstoerung->gib_listviewitem()->aktualisiere();
}

void CFWEreignis_widget::Meldungserfasser_slot() { schreibe(form.fMErfasser, e_fs_s_meld_erfasser, false); }

void CFWEreignis_widget::adresse_geaendert(const SSektorAdressgruppe& g, Adressteil teil, CLineEdit* feld,
                                           int spalte, bool pruefen)
{
    // The fault site's postcode, place and district are written with the
    // page's signals blocked.
    if (!g.anrufer && teil != STRASSE)
        schreibe_angehalten(feld, spalte, pruefen);
    else
        schreibe(feld, spalte, pruefen);
}

// Copies the address in one of two directions and checks the fault once at the end, not after each
// field.
void CFWEreignis_widget::uebernahmeDatenSlot()
{
    if (!ist_aktiv())
        return;
    struct SPaar {
        CLineEdit* anrufer;
        int anrufer_spalte;
        CLineEdit* ort;
        int ort_spalte;
        bool nur_in_leeres;
    };
    // The last value decides about filled targets. Name, street and house number go only into
    // empty fields; postcode, place and district replace what is there. With the caller as source,
    // a filled fault-site street stays, while its postcode gives way to a filled caller postcode.
    const SPaar paare[] = {{form.fMName, e_fs_s_meld_name, form.fSName, e_fs_s_stoer_name, true},
                           {form.fMStrasse, e_fs_s_meld_strasse, form.fSStrasse, e_fs_s_stoer_strasse, true},
                           {form.fMHausnummer, e_fs_s_meld_hausnr, form.fSHausnummer, e_fs_s_stoer_hausnr, true},
                           {form.fMPLZ, e_fs_s_meld_plz, form.fSPLZ, e_fs_s_stoer_plz, false},
                           {form.fMOrt, e_fs_s_meld_ort, form.fSOrt, e_fs_s_stoer_ort, false},
                           {form.fMOrtsteil, e_fs_s_meld_ortsteil, form.fSOrtsteil, e_fs_s_stoer_ortsteil, false}};
    const bool vom_anrufer = CFWStoerung::datenuebernahme_vom_anrufer();
    for (const SPaar& p : paare) {
        CLineEdit* quelle = vom_anrufer ? p.anrufer : p.ort;
        CLineEdit* ziel = vom_anrufer ? p.ort : p.anrufer;
        const int zielspalte = vom_anrufer ? p.ort_spalte : p.anrufer_spalte;
        const CQString wert = quelle->gib_text();
        // Only filled values are taken over: an empty source never clears
        // what the target holds.
        if (wert.isEmpty() || (p.nur_in_leeres && !ziel->gib_text().isEmpty()))
            continue;
        // The column is set directly and the field afterwards, so that fault and display hold the
        // same value.
        fstoerung->setze_string(zielspalte, wert);
        ziel->setze_text(wert);
    }
    pruefe();
}
