// The event page's loading from the record and its two address groups:
// plain fields, the street-directory cascades, the place table of customer
// version 1 and the address take-over between the groups.
#include "gas/meldung/gasereignis_widget.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "users/rechte/cmitarbeiter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using gasstoerungsformular::einstellung_bool;

namespace {

// For an editable box currentText is the content of its edit line, so typed text that is not in
// the list counts as well.
CQString text_von(const QComboBox* box) { return CQString(box->currentText()); }

// The length is tested apart from the conversion so that a leading zero survives: "01234" converts
// to 1234 and still passes with five characters, "1234" fails on the length and "12a45" on the
// conversion.
bool ist_fuenfstellige_zahl(const QString& plz)
{
    bool ok = false;
    plz.toInt(&ok, 10);
    return plz.size() == 5 && ok;
}

}  // namespace

// Bundles the widgets and record columns of the caller so that one set of cascade steps can serve
// both address groups. The values are positional: their order must match the members of SGruppe
// and the list in stoerungsort(). The last one is the flag by which plz_geaendert and
// uebernahmeDatenSlot tell the groups apart.
GasEreignis_widget::SGruppe GasEreignis_widget::anrufer() const
{
    return {form.fMName,    form.fMStrasse,       form.fMHausnummer,       form.fMFirma,         form.fMPLZ,
            form.fMOrt,     form.fMOrtsteil,      form.fMPLZCombo,         form.fMOrtCombo,      form.fMOrtsteilCombo,
            form.fMStrasseCombo, e_gs_s_meld_name, e_gs_s_meld_strasse,    e_gs_s_meld_hausnr,   e_gs_s_meld_firma,
            e_gs_s_meld_plz, e_gs_s_meld_ort,     e_gs_s_meld_ortsteil,    true};
}

GasEreignis_widget::SGruppe GasEreignis_widget::stoerungsort() const
{
    return {form.fSName,    form.fSStrasse,       form.fSHausnummer,       form.fSFirma,         form.fSPLZ,
            form.fSOrt,     form.fSOrtsteil,      form.fSPLZCombo,         form.fSOrtCombo,      form.fSOrtsteilCombo,
            form.fSStrasseCombo, e_gs_s_stoer_name, e_gs_s_stoer_strasse,  e_gs_s_stoer_hausnr,  e_gs_s_stoer_firma,
            e_gs_s_stoer_plz, e_gs_s_stoer_ort,   e_gs_s_stoer_ortsteil,   false};
}

// The cascade steps use the directory without a null test, so adressslot asks here before it runs
// one of them.
bool GasEreignis_widget::mit_verzeichnis() const { return (kunde == 24 || kunde == 27) && verzeichnis; }

void GasEreignis_widget::fuelle_box(CComboBox* box, const std::set<CQString>& werte, const CQString& aktuell)
{
    fuelle_combobox(box, werte, aktuell, true, true);
}

// ---- loading

void GasEreignis_widget::setze_stoerung(CGasStoerung* astoerung)
{
    // A null record is stored as well, but loading ends there and the fields keep what they showed
    // before.
    stoerung = astoerung;
    if (!stoerung) return;
    // Filling the widgets must not run the slots that write to the record. The lock is held down
    // to the last line, so an early return added in between would leave the page locked.
    sperre_signale(true);
    CZeitVDN zeit = stoerung->gib_zeit(e_gs_v_meld_zeit);
    const CQString jahr_text(QString::number(stoerung->gib_schluessel().gib_jahr()));
    // A record without a valid message time gets the current time, and it is written to the record
    // on loading, not just shown. The Austrian variant stores the same time in e_gs_v_ta too.
    if (zeit.ist_ungueltig()) {
        zeit.setze_jetzt();
        stoerung->setze_zeit(e_gs_v_meld_zeit, zeit);
        if (ist_oesterreich_variante()) stoerung->setze_zeit(e_gs_v_ta, zeit);
    }
    // For customer 24 a value starting with G marks a record without a caller: further down the
    // caller group is hidden, and the time field shows e_gs_v_ta in place of the message time.
    const bool ohne_anrufer = kunde == 24 && stoerung->gib_string(e_gs_s_a).startsWith(QLatin1Char('G'));
    if (kunde == 24) {
        form.fplatzhaltergB->show();
        // The entry page is built once and kept for later records. If no factory is registered, or
        // it returns null, the frame stays empty and the next load tries again.
        if (!eintrittHuvanto_widget) {
            if (const FGasStoerungsseite& fabrik = gib_gas_stoerungsseite(EGasStoerungsseite::kunden_eintritt)) {
                eintrittHuvanto_seite = fabrik(this, erfassungswidget.data(), stoerung);
                if (eintrittHuvanto_seite) {
                    eintrittHuvanto_widget = eintrittHuvanto_seite->gib_widget();
                    eintrittHuvanto_widget->setObjectName(QStringLiteral("CEintrittHuvanto_widget"));
                    form.gridLayout_13->setContentsMargins(0, 0, 0, 0);
                    form.gridLayout_13->addWidget(eintrittHuvanto_widget, 0, 0);
                }
            }
        }
        form.LMeldungszeitpunkt2->setText(ohne_anrufer ? tr("Störungsbeginn") : tr("Meldungseingang"));
        if (ohne_anrufer) zeit = stoerung->gib_zeit(e_gs_v_ta);
        telefonQuelleCombo->clear();
        QStringList telefone = gib_telefonliste();
        const CQString telefon = stoerung->gib_string(e_gs_s_meld_telefon);
        // The stored number may be missing from the list; it is appended so that the box can
        // select it.
        if (!telefone.contains(telefon)) telefone << telefon;
        telefonQuelleCombo->addItems(telefone);
        telefonQuelleCombo->setze_aktuellen_text(telefon);
    }
    form.fMeldungszeitpunkt2->setze_jahr_text(jahr_text);
    form.fMeldungszeitpunkt2->setze_jahrpruefung(true, false);
    form.fMeldungszeitpunkt2->setze_wert(zeit.gib_qdatetime());

    if (kunde == 1) {
        const CQString stufe = stoerung->gib_string(e_gs_s_meld_alarmstufe);
        // A level the catalogue does not know is not passed to the selection widget. The content
        // of the message below is treated alike.
        if (gib_gaskatalog_alarmplan().ist_text1_vorhanden(stufe)) form.falarmAuswahl->setze_text(stufe);
    }
    const CQString inhalt = stoerung->gib_string(e_gs_s_meld_inhalt);
    if (gib_gaskatalog_meldungsinhalt().ist_text1_vorhanden(inhalt)) form.fminhaltAuswahl->setze_text(inhalt);
    form.LkritMeldung->setVisible(stoerung->ist_meldeinhalt_12389());

    CQString erfasser = stoerung->gib_string(e_gs_s_meld_erfasser);
    // Without a recorded call-taker the creator of the record steps in, and is written back so
    // that field and record agree.
    if (erfasser.isEmpty()) {
        erfasser = stoerung->gib_string(e_gs_s_ersteller);
        schreibe(e_gs_s_meld_erfasser, erfasser);
    }
    form.fMErfasser->setze_text(erfasser);
    form.fMName->setze_text(stoerung->gib_string(e_gs_s_meld_name));
    // With the cursor at the start a long name shows its beginning, not its end.
    form.fMName->setCursorPosition(0);
    // This field can be null, and MTelefon_slot makes the same test.
    if (form.fMTelefon) form.fMTelefon->setze_text(stoerung->gib_string(e_gs_s_meld_telefon));
    const SGruppe m = anrufer();
    const SGruppe s = stoerungsort();
    // Only street and house number load the same way for both groups. PLZ, place and district of
    // the fault location depend on the customer and follow in the branches below.
    for (const SGruppe* g : {&m, &s}) {
        g->strasse_feld->setze_text(stoerung->gib_string(g->sp_strasse));
        g->hausnr->setze_text(stoerung->gib_string(g->sp_hausnr));
    }
    m.plz_feld->setze_text(stoerung->gib_string(e_gs_s_meld_plz));
    m.ort_feld->setze_text(stoerung->gib_string(e_gs_s_meld_ort));
    m.ortsteil_feld->setze_text(stoerung->gib_string(e_gs_s_meld_ortsteil));
    if (kunde == 25) {
        form.fMFirma->setze_text(stoerung->gib_string(e_gs_s_meld_firma));
        form.fSTelefon->setze_text(stoerung->gib_string(e_gs_s_stoer_telefon));
        form.fSFirma->setze_text(stoerung->gib_string(e_gs_s_stoer_firma));
    }
    lade_netzbetreiber();

    if (kunde == 1) {
        const CQString plz = stoerung->gib_string(e_gs_s_stoer_plz);
        // Set before the table is read, because fuelle_ortsauswahl takes the box's present text as
        // the value to keep when several PLZ are on offer.
        form.fSPLZCombo->setze_aktuellen_text(plz);
        if (const FGasOrtsliste& liste = gib_gas_ortsliste()) {
            std::vector<SGasPlzEintrag> zeilen;
            // A complete PLZ is looked up first; if it is malformed or has no rows, the table is
            // asked again with an empty key so that the boxes still get something to offer.
            if (ist_fuenfstellige_zahl(plz)) zeilen = liste(plz, 0);
            if (zeilen.empty()) zeilen = liste(CQString(), 0);
            // A column with a single match is also written to the record in here, so place and
            // district are read from the record only after this call.
            fuelle_ortsauswahl(zeilen);
        }
        markiere(form.fSPLZCombo, plz.size() != 5);
        const CQString ort = stoerung->gib_string(e_gs_s_stoer_ort);
        form.fSOrtCombo->setze_aktuellen_text(ort);
        markiere(form.fSOrtCombo, ort.isEmpty());
        form.fSOrtsteilCombo->setze_aktuellen_text(stoerung->gib_string(e_gs_s_stoer_ortsteil));
        CQString kc = stoerung->gib_string(e_gs_s_KC);
        std::vector<CQString> codes;
        if (const FGasNcListe& nc = gib_gas_nc_liste()) codes = nc(stoerung->gib_string(e_gs_s_evunummer));
        // A missing code is filled in only when the operator has exactly one; with two or more the
        // choice stays with the user.
        if (kc.isEmpty() && codes.size() == 1) {
            kc = codes.front();
            schreibe(e_gs_s_KC, kc);
        }
        form.fKCCombo->clear();
        for (const CQString& c : codes) form.fKCCombo->addItem(c);
        // A stored code outside the list is added, and so is an empty one. With codes A and B and
        // nothing stored, the box holds A, B and a blank entry, and shows the blank instead of
        // suggesting A.
        if (!form.fKCCombo->enthaelt_text(kc)) form.fKCCombo->addItem(kc);
        form.fKCCombo->setze_aktuellen_text(kc);
    } else if (kunde == 24 || kunde == 27) {
        if (kunde == 24) {
            // Both branches of visibility are set on each load, since the page may have shown a
            // record of the other kind before.
            form.gBAnrufer->setVisible(!ohne_anrufer);
            form.fuebernehmenAnruferpB->setVisible(!ohne_anrufer);
            form.LSName->setText(ohne_anrufer ? tr("Anlage") : tr("Name/Firma"));
            if (!ohne_anrufer) form.gBAnrufer->setTitle(tr("Meldung"));
            form.LMTelefon->setText(tr("Telefon/Quelle"));
            zeige_bestaetigung();
            form.faendernBestaetigungpB->setVisible(!stoerung->gib_string(e_gs_s_quittmassnameuser).isEmpty());
            const CQString mail = stoerung->gib_string(e_gs_s_email_beginn);
            if (!mail.isEmpty()) form.textBeginngesendet->setText(mail);
            form.fan1->setze_text(stoerung->gib_string(e_gs_s_wl_an1));
            form.fan1->setCursorPosition(0);
            form.fum1->setze_wert(stoerung->gib_zeit(e_gs_v_wl_um1).gib_qdatetime());
            // For customer 24 the phone field of the location shows the two Anlage columns, joined
            // by a space, when the first is filled.
            const CQString anlage = stoerung->gib_string(e_gs_s_Anlage1);
            if (!anlage.isEmpty())
                form.fSTelefon->setze_text(CQString(anlage + QLatin1Char(' ') + stoerung->gib_string(e_gs_s_Anlage2)));
        }
        // The fault location is loaded before the caller group; both calls only read the record
        // and fill the boxes.
        lade_gruppe(s, stoerung->gib_string(e_gs_s_stoer_plz), stoerung->gib_string(e_gs_s_stoer_ort),
                    stoerung->gib_string(e_gs_s_stoer_ortsteil), stoerung->gib_string(e_gs_s_stoer_strasse), nullptr);
        lade_gruppe(m, stoerung->gib_string(e_gs_s_meld_plz), stoerung->gib_string(e_gs_s_meld_ort),
                    stoerung->gib_string(e_gs_s_meld_ortsteil), stoerung->gib_string(e_gs_s_meld_strasse), &s);
    } else {
        // The remaining customers show line edits for the location, so neither directory nor place
        // table is asked.
        form.fSPLZ->setze_text(stoerung->gib_string(e_gs_s_stoer_plz));
        form.fSOrt->setze_text(stoerung->gib_string(e_gs_s_stoer_ort));
        form.fSOrtsteil->setze_text(stoerung->gib_string(e_gs_s_stoer_ortsteil));
        form.fGebiet->setze_text(stoerung->gib_string(e_gs_s_KC));
    }
    form.fSName->setze_text(stoerung->gib_string(e_gs_s_stoer_name));
    form.fSName->setCursorPosition(0);
    form.fMeldungstext->setPlainText(stoerung->gib_meldetext());
    // The embedded page is filled last but still under the lock, and only if both its interface
    // and its widget exist.
    if (eintrittHuvanto_seite && eintrittHuvanto_widget) eintrittHuvanto_seite->fuelle(stoerung);
    sperre_signale(false);
}

// Fills the four boxes of a group from stored values without changing the record. Each list is
// narrowed by the fields above it: places by PLZ, districts by PLZ and place, streets by all
// three. Without a directory each box is emptied and just shows its stored text.
void GasEreignis_widget::lade_gruppe(const SGruppe& g, CQString plz, const CQString& ort, const CQString& ortsteil,
                                     const CQString& strasse, const SGruppe* vorbild)
{
    (void)vorbild;
    // Customer 24 also accepts PLZ of four characters. For customer 27 a stored "1234" is
    // therefore not used as a filter, yet the box goes on showing it.
    const bool gueltig = kunde == 24 ? (plz.size() == 4 || plz.size() == 5) : plz.size() == 5;
    // Keeps the stored text for display and marking, because plz may be emptied in the next line.
    const CQString eigene_plz = plz;
    if (!gueltig) plz = CQString();
    if (!verzeichnis) {
        for (CComboBox* b : {g.plz, g.ort, g.ortsteil, g.strasse}) b->clear();
        g.plz->setze_aktuellen_text(eigene_plz);
        g.ort->setze_aktuellen_text(ort);
        g.ortsteil->setze_aktuellen_text(ortsteil);
        g.strasse->setze_aktuellen_text(strasse);
    } else {
        fuelle_box(g.plz, verzeichnis->gib_plz(), eigene_plz);
        fuelle_box(g.ort, verzeichnis->gib_orte(plz), ort);
        // With neither PLZ nor place the query would have no filter, so the list stays empty until
        // one of them is known. Streets follow the same rule, with the district as a third filter.
        fuelle_box(g.ortsteil, plz.isEmpty() && ort.isEmpty() ? std::set<CQString>() : verzeichnis->gib_ortteile(plz, ort),
                   ortsteil);
        fuelle_box(g.strasse,
                   plz.isEmpty() && ort.isEmpty() && ortsteil.isEmpty()
                       ? std::set<CQString>()
                       : verzeichnis->gib_strassen(plz, ort, ortsteil),
                   strasse);
    }
    // The mark goes by the stored text, so a PLZ that was rejected as a filter does not count as
    // missing.
    markiere(g.plz, eigene_plz.isEmpty());
    markiere(g.ort, ort.isEmpty());
    markiere(g.ortsteil, ortsteil.isEmpty());
    markiere(g.strasse, strasse.isEmpty());
}

// ---- plain fields

void GasEreignis_widget::MName_slot()
{
    // The slots of the plain fields each start with this permission test and then write one
    // column. Names, house numbers and the caller's phone line edit also call pruefe, after the
    // write; the phone box, the location's phone and the company fields do not.
    if (!darf_schreiben()) return;
    schreibe(e_gs_s_meld_name, form.fMName->gib_text());
    pruefe();
}

void GasEreignis_widget::SName_slot()
{
    if (!darf_schreiben()) return;
    schreibe(e_gs_s_stoer_name, form.fSName->gib_text());
    pruefe();
}

void GasEreignis_widget::MHausnummer_slot()
{
    if (!darf_schreiben()) return;
    schreibe(e_gs_s_meld_hausnr, form.fMHausnummer->gib_text());
    pruefe();
}

void GasEreignis_widget::SHausnummer_slot()
{
    if (!darf_schreiben()) return;
    schreibe(e_gs_s_stoer_hausnr, form.fSHausnummer->gib_text());
    pruefe();
}

void GasEreignis_widget::MTelefon_slot()
{
    if (!darf_schreiben() || !form.fMTelefon) return;
    schreibe(e_gs_s_meld_telefon, form.fMTelefon->gib_text());
    pruefe();
}

// Counterpart of MTelefon_slot for the phone box: it writes the same column from another widget.
void GasEreignis_widget::cbTelefonQuelleSlot()
{
    if (darf_schreiben()) schreibe(e_gs_s_meld_telefon, text_von(telefonQuelleCombo));
}

void GasEreignis_widget::STelefon_slot()
{
    if (darf_schreiben()) schreibe(e_gs_s_stoer_telefon, form.fSTelefon->gib_text());
}

void GasEreignis_widget::MFirma_slot()
{
    if (darf_schreiben()) schreibe(e_gs_s_meld_firma, form.fMFirma->gib_text());
}

void GasEreignis_widget::SFirma_slot()
{
    if (darf_schreiben()) schreibe(e_gs_s_stoer_firma, form.fSFirma->gib_text());
}

// ---- address slots

void GasEreignis_widget::adressslot(void (GasEreignis_widget::*schritt)(const SGruppe&), const SGruppe& g,
                                    CLineEdit* feld, int spalte, bool mit_pruefung)
{
    // Common path of the address slots. Without a directory just the changed field is stored; with
    // one, the given step runs the cascade under the lock, because it refills boxes whose own
    // slots would otherwise start further cascades.
    if (!darf_schreiben()) return;
    if (!mit_verzeichnis()) {
        // Free text: the visible widget of the pair.
        const bool box_sichtbar = kunde == 24 || kunde == 27;
        // The column picks the box of the pair; a column that is not PLZ, place or district counts
        // as the street.
        CComboBox* box = spalte == g.sp_plz ? g.plz : spalte == g.sp_ort ? g.ort : spalte == g.sp_ortsteil ? g.ortsteil : g.strasse;
        schreibe(spalte, box_sichtbar ? text_von(box) : feld->gib_text());
    } else {
        sperre_signale(true);
        (this->*schritt)(g);
        sperre_signale(false);
    }
    // Runs after the lock is released. The two district slots pass false and skip it.
    if (mit_pruefung) pruefe();
}

void GasEreignis_widget::MStrasse_slot()
{
    const SGruppe g = anrufer();
    adressslot(&GasEreignis_widget::strasse_geaendert, g, g.strasse_feld, g.sp_strasse, true);
}

void GasEreignis_widget::SStrasse_slot()
{
    const SGruppe g = stoerungsort();
    adressslot(&GasEreignis_widget::strasse_geaendert, g, g.strasse_feld, g.sp_strasse, true);
}

void GasEreignis_widget::MOrt_slot()
{
    const SGruppe g = anrufer();
    adressslot(&GasEreignis_widget::ort_geaendert, g, g.ort_feld, g.sp_ort, true);
}

void GasEreignis_widget::SOrt_slot()
{
    // Customer 1 takes the fault location from the place table: mode 0 is the PLZ, 1 the place, 2
    // the district. Its caller group keeps the common path, where mit_verzeichnis() is false and
    // the line edit is stored.
    if (kunde == 1) return ort_aus_liste(1);
    const SGruppe g = stoerungsort();
    adressslot(&GasEreignis_widget::ort_geaendert, g, g.ort_feld, g.sp_ort, true);
}

void GasEreignis_widget::MOrtsteil_slot()
{
    const SGruppe g = anrufer();
    adressslot(&GasEreignis_widget::ortsteil_geaendert, g, g.ortsteil_feld, g.sp_ortsteil, false);
}

void GasEreignis_widget::SOrtsteil_slot()
{
    if (kunde == 1) return ort_aus_liste(2);
    const SGruppe g = stoerungsort();
    adressslot(&GasEreignis_widget::ortsteil_geaendert, g, g.ortsteil_feld, g.sp_ortsteil, false);
}

void GasEreignis_widget::MPLZ_slot()
{
    const SGruppe g = anrufer();
    adressslot(&GasEreignis_widget::plz_geaendert, g, g.plz_feld, g.sp_plz, true);
}

void GasEreignis_widget::SPLZ_slot()
{
    if (kunde == 1) return ort_aus_liste(0);
    const SGruppe g = stoerungsort();
    adressslot(&GasEreignis_widget::plz_geaendert, g, g.plz_feld, g.sp_plz, true);
}

// An empty lookup result changes neither record nor box, so a PLZ the user typed is not wiped by a
// failed search. The caller's local value is empty all the same, and its later filters and marks
// go by that.
void GasEreignis_widget::uebernimm_plz(const SGruppe& g, const CQString& plz)
{
    if (plz.isEmpty()) return;
    schreibe(g.sp_plz, plz);
    g.plz->setze_aktuellen_text(plz);
}

// The street fills in a PLZ only where none was entered and does not replace one. Place and
// district are not derived here, only marked if empty.
void GasEreignis_widget::strasse_geaendert(const SGruppe& g)
{
    CQString plz = text_von(g.plz);
    const CQString strasse = text_von(g.strasse);
    schreibe(g.sp_strasse, strasse);
    if (plz.isEmpty()) {
        plz = verzeichnis->gib_plz_aus_strasse(strasse);
        uebernimm_plz(g, plz);
    }
    markiere(g.plz, plz.isEmpty());
    markiere(g.ort, text_von(g.ort).isEmpty());
    markiere(g.ortsteil, text_von(g.ortsteil).isEmpty());
    markiere(g.strasse, strasse.isEmpty());
}

// Works in both directions from the place: up to a matching PLZ, then down to the lists of
// districts and streets. The PLZ must be settled first because both lists are filtered by it.
void GasEreignis_widget::ort_geaendert(const SGruppe& g)
{
    CQString plz = text_von(g.plz);
    const CQString ort = text_von(g.ort);
    schreibe(g.sp_ort, ort);
    // An entered PLZ stays if the directory confirms it for this place; otherwise the one found
    // for the place replaces it.
    if (plz.isEmpty() || !verzeichnis->pruefe_plz_aus_ort(ort, plz)) {
        plz = verzeichnis->gib_plz_aus_ort(ort);
        uebernimm_plz(g, plz);
    }
    const std::set<CQString> teile = verzeichnis->gib_ortteile(plz, ort);
    CQString ortsteil = text_von(g.ortsteil);
    // A single district is chosen for the user, and if the place gave no PLZ the district is used
    // to find one. With several districts the text already in the box stays.
    if (teile.size() == 1) {
        ortsteil = *teile.begin();
        if (plz.isEmpty()) {
            plz = verzeichnis->gib_plz_aus_ortsteil(ortsteil);
            uebernimm_plz(g, plz);
        }
    }
    fuelle_box(g.ortsteil, teile, ortsteil);
    schreibe(g.sp_ortsteil, ortsteil);
    fuelle_box(g.strasse, verzeichnis->gib_strassen(plz, ort, ortsteil), text_von(g.strasse));
    // Both groups store the street their box goes on showing.
    schreibe(g.sp_strasse, text_von(g.strasse));
    markiere(g.plz, plz.isEmpty());
    markiere(g.ort, ort.isEmpty());
    markiere(g.ortsteil, ortsteil.isEmpty());
    // Marked even when the box has text, since that text was not checked against the new place.
    markiere(g.strasse, true);
}

// The district fills the fields above it: an empty place is looked up, while a place already
// entered is kept. The PLZ is replaced when it is empty or does not fit the district. Only then
// can the street list be filtered by all three.
void GasEreignis_widget::ortsteil_geaendert(const SGruppe& g)
{
    CQString plz = text_von(g.plz);
    CQString ort = text_von(g.ort);
    const CQString ortsteil = text_von(g.ortsteil);
    schreibe(g.sp_ortsteil, ortsteil);
    if (ort.isEmpty()) {
        ort = verzeichnis->gib_ort_aus_ortsteil(ortsteil);
        if (!ort.isEmpty()) {
            schreibe(g.sp_ort, ort);
            g.ort->setze_aktuellen_text(ort);
        }
    }
    if (plz.isEmpty() || !verzeichnis->pruefe_plz_aus_ortsteil(ortsteil, plz)) {
        plz = verzeichnis->gib_plz_aus_ortsteil(ortsteil);
        uebernimm_plz(g, plz);
    }
    fuelle_box(g.strasse, verzeichnis->gib_strassen(plz, ort, ortsteil), text_von(g.strasse));
    schreibe(g.sp_strasse, text_von(g.strasse));
    markiere(g.plz, plz.isEmpty());
    markiere(g.ort, ort.isEmpty());
    markiere(g.ortsteil, ortsteil.isEmpty());
    markiere(g.strasse, true);
}

// The PLZ is the top of the cascade, so the fields below it are rebuilt: a place or district is
// taken over only if it is the only one, otherwise it is cleared for the user to choose.
void GasEreignis_widget::plz_geaendert(const SGruppe& g)
{
    const CQString plz = text_von(g.plz);
    schreibe(g.sp_plz, plz);
    // A caller may live outside the directory's area. Place, district and street then stay as
    // entered, whereas the fault location goes on and loses them.
    if (g.anrufer && !verzeichnis->hat_orte_zu_plz(plz)) return;
    const std::set<CQString> orte = verzeichnis->gib_orte(plz);
    // With places {A, B} the box offers both, shows nothing, and an empty place is stored; with
    // {A} alone, A is shown and stored.
    const CQString ort = orte.size() == 1 ? *orte.begin() : CQString();
    fuelle_box(g.ort, orte, ort);
    schreibe(g.sp_ort, ort);
    const std::set<CQString> teile = verzeichnis->gib_ortteile(plz, ort);
    const CQString ortsteil = teile.size() == 1 ? *teile.begin() : CQString();
    fuelle_box(g.ortsteil, teile, ortsteil);
    schreibe(g.sp_ortsteil, ortsteil);
    // The old street belonged to the previous PLZ, so it is cleared in the record as well as in
    // the box.
    schreibe(g.sp_strasse, CQString());
    // The district is left out of the filter even if one was just chosen, so the list covers the
    // streets of the whole place.
    fuelle_box(g.strasse, verzeichnis->gib_strassen(plz, ort, CQString()), CQString());
    markiere(g.plz, plz.isEmpty());
    markiere(g.ort, ort.isEmpty());
    markiere(g.ortsteil, ortsteil.isEmpty());
    markiere(g.strasse, true);
}

// ---- place table (customer version 1)

void GasEreignis_widget::ort_aus_liste(int modus)
{
    // Stores the entered value first, so it is kept even if the table does not know it, then looks
    // it up and narrows the other boxes to the matching rows.
    if (!darf_schreiben()) return;
    CComboBox* box = modus == 0 ? form.fSPLZCombo : modus == 1 ? form.fSOrtCombo : form.fSOrtsteilCombo;
    const int spalte = modus == 0 ? e_gs_s_stoer_plz : modus == 1 ? e_gs_s_stoer_ort : e_gs_s_stoer_ortsteil;
    const CQString wert = text_von(box);
    schreibe(spalte, wert);
    const FGasOrtsliste& liste = gib_gas_ortsliste();
    // Without a registered table the field behaves like free text.
    if (!liste) {
        if (modus != 2) pruefe();
        return;
    }
    sperre_signale(true);
    std::vector<SGasPlzEintrag> zeilen;
    bool gefunden = true;
    // An incomplete PLZ is not looked up: "4711" counts as not found, the rows for an empty key
    // are offered instead, and both PLZ and place get marked.
    if (modus == 0 && !ist_fuenfstellige_zahl(wert)) {
        gefunden = false;
    } else {
        zeilen = liste(wert, modus);
        gefunden = !zeilen.empty();
    }
    if (zeilen.empty()) zeilen = liste(CQString(), modus);
    fuelle_ortsauswahl(zeilen);
    // A change of the district leaves the marks alone, and below it also skips the tree and
    // pruefe.
    if (modus != 2) {
        markiere(form.fSPLZCombo, !gefunden);
        markiere(form.fSOrtCombo, !gefunden);
    }
    sperre_signale(false);
    // A hit can have changed the operator in the record's key, so the tree is refreshed, once the
    // lock is off.
    if (modus != 2 && gefunden) aktualisiere_baum(true);
    if (modus != 2) pruefe();
}

// Reduces the rows to permitted operators and collects the distinct values of each column. One
// value is selected and stored, several are offered. With none the box keeps its content, except
// the operator box, which is emptied in each case.
void GasEreignis_widget::fuelle_ortsauswahl(const std::vector<SGasPlzEintrag>& liste)
{
    if (!stoerung) return;
    // The boxes it fills must not run their own slots.
    const bool vorher = signale_gesperrt;
    // Both callers already hold the lock and still need it after this call, so it is released at
    // the end only if it was taken here.
    if (!vorher) sperre_signale(true);
    // Only operators with a net of the year whose faults the user may write.
    std::set<CQString> erlaubt;
    for (const CGasNetz* n : CGasNetze::gib_netze_jahr(static_cast<int>(stoerung->gib_schluessel().gib_jahr())))
        if (n && n->hat_stoerung_schreibrecht()) erlaubt.insert(n->gib_schluessel().gib_evunummer());
    // Sets drop duplicates, so ten rows of one place with different districts still count as a
    // single place.
    std::set<CQString> plz, evu, nc, orte, teile;
    for (const SGasPlzEintrag& e : liste) {
        if (!erlaubt.count(e.evunummer)) continue;
        plz.insert(e.plz);
        evu.insert(e.evunummer);
        nc.insert(e.nc);
        orte.insert(e.ort);
        teile.insert(e.ortsteil);
    }
    if (plz.size() == 1) {
        fuelle_box(form.fSPLZCombo, plz, *plz.begin());
        schreibe(e_gs_s_stoer_plz, *plz.begin());
    } else if (plz.size() > 1) {
        const CQString alt = text_von(form.fSPLZCombo);
        form.fSPLZCombo->clear();
        // The shown PLZ stays selected even if it is not among the matches; it is then put in
        // front of them. The record is not written in this case.
        if (!plz.count(alt)) form.fSPLZCombo->addItem(alt);
        for (const CQString& p : plz) form.fSPLZCombo->addItem(p);
        form.fSPLZCombo->setze_aktuellen_text(alt);
    }
    form.fnbCombo->clear();
    // Runs parallel to the entries of the operator box when there are several, entry i belonging
    // to number i. With a single operator it stays empty.
    netzbetreiber_nummern.clear();
    if (evu.size() == 1) {
        const CQString nummer = *evu.begin();
        form.fnbCombo->addItem(nummer + QLatin1Char(' ') + CGasNetzBetreiberData::gib_netzbetreibername(nummer));
        // The operator is part of the record's key, so a single match changes the key along with
        // the column.
        CGasSchluessel k = stoerung->gib_schluessel();
        k.setze_evunummer(nummer);
        stoerung->setze_schluessel(k);
        schreibe(e_gs_s_evunummer, nummer);
    } else if (evu.size() > 1) {
        for (const CQString& n : evu) {
            netzbetreiber_nummern << n;
            form.fnbCombo->addItem(n + QLatin1Char(' ') + CGasNetzBetreiberData::gib_netzbetreibername(n));
        }
        // The set is sorted, so entry 0 of the box and *evu.begin() are the same operator and box
        // and column agree.
        form.fnbCombo->setCurrentIndex(0);
        schreibe(e_gs_s_evunummer, *evu.begin());
    }
    // With several values a blank entry comes first and is selected, so the user has to choose.
    // The column is not written then and keeps its earlier value.
    const auto waehle = [this](CComboBox* box, const std::set<CQString>& werte, int spalte) {
        if (werte.size() == 1) {
            fuelle_box(box, werte, *werte.begin());
            schreibe(spalte, *werte.begin());
        } else if (werte.size() > 1) {
            box->clear();
            box->addItem(QString());
            for (const CQString& w : werte) box->addItem(w);
            box->setCurrentIndex(0);
        }
    };
    waehle(form.fKCCombo, nc, e_gs_s_KC);
    waehle(form.fSOrtCombo, orte, e_gs_s_stoer_ort);
    waehle(form.fSOrtsteilCombo, teile, e_gs_s_stoer_ortsteil);
    if (!vorher) sperre_signale(false);
}

// ---- address take-over

void GasEreignis_widget::uebernahmeDatenSlot()
{
    if (!darf_schreiben()) return;
    // The setting gives the direction; by default the location is copied to the caller. From here
    // on q is the source and z the target.
    const bool vom_anrufer = einstellung_bool("/Orvesta/Gas/Datenuebername_vom_Anrufer", false);
    const SGruppe q = vom_anrufer ? anrufer() : stoerungsort();
    const SGruppe z = vom_anrufer ? stoerungsort() : anrufer();
    // Without the lock, setting the target's PLZ could start its cascade, which clears place and
    // street while they are being copied.
    sperre_signale(true);
    const bool verzeichnis_form = kunde == 24 || kunde == 27;
    struct SFeld {
        CLineEdit* quelle;
        CLineEdit* ziel;
        int spalte;
    };
    // Customers 24 and 27 enter the street in a box, so it is left out here and copied with the
    // other boxes below.
    std::vector<SFeld> felder = {{q.name, z.name, z.sp_name}};
    if (!verzeichnis_form) felder.push_back({q.strasse_feld, z.strasse_feld, z.sp_strasse});
    felder.push_back({q.hausnr, z.hausnr, z.sp_hausnr});
    felder.push_back({q.firma, z.firma, z.sp_firma});
    for (const SFeld& f : felder) {
        // These fields only fill gaps: a name already in the target stays. PLZ, place and district
        // below are overwritten regardless.
        if (!f.ziel->gib_text().isEmpty()) continue;
        schreibe(f.spalte, f.quelle->gib_text());
        f.ziel->setze_text(f.quelle->gib_text());
    }
    const auto in_box = [this](CComboBox* box, int spalte, const CQString& wert, bool weiss) {
        schreibe(spalte, wert);
        box->setze_aktuellen_text(wert);
        if (weiss) markiere(box, false);
    };
    if (kunde == 1) {
        // For customer 1 the location uses boxes and the caller line edits, so the direction
        // decides which kind of widget is read and which is set.
        if (vom_anrufer) {
            in_box(z.plz, z.sp_plz, q.plz_feld->gib_text(), true);
            in_box(z.ort, z.sp_ort, q.ort_feld->gib_text(), true);
            in_box(z.ortsteil, z.sp_ortsteil, q.ortsteil_feld->gib_text(), true);
        } else {
            for (const auto& p : {std::make_pair(q.plz, std::make_pair(z.plz_feld, z.sp_plz)),
                                  std::make_pair(q.ort, std::make_pair(z.ort_feld, z.sp_ort)),
                                  std::make_pair(q.ortsteil, std::make_pair(z.ortsteil_feld, z.sp_ortsteil))}) {
                schreibe(p.second.second, text_von(p.first));
                p.second.first->setze_text(text_von(p.first));
            }
        }
    } else if (verzeichnis_form) {
        // Customer 27 keeps a street already entered in the target, while customer 24 has it
        // replaced below.
        if (kunde == 27) {
            if (text_von(z.strasse).isEmpty()) in_box(z.strasse, z.sp_strasse, text_von(q.strasse), true);
        }
        in_box(z.plz, z.sp_plz, text_von(q.plz), true);
        in_box(z.ort, z.sp_ort, text_von(q.ort), true);
        in_box(z.ortsteil, z.sp_ortsteil, text_von(q.ortsteil), true);
        // The street's mark is cleared only when the fault location is the target.
        if (kunde == 24) in_box(z.strasse, z.sp_strasse, text_von(q.strasse), !z.anrufer);
    } else {
        for (const auto& p : {std::make_pair(q.plz_feld, std::make_pair(z.plz_feld, z.sp_plz)),
                              std::make_pair(q.ort_feld, std::make_pair(z.ort_feld, z.sp_ort)),
                              std::make_pair(q.ortsteil_feld, std::make_pair(z.ortsteil_feld, z.sp_ortsteil))}) {
            schreibe(p.second.second, p.first->gib_text());
            p.second.first->setze_text(p.first->gib_text());
        }
    }
    pruefe();
    sperre_signale(false);
}
