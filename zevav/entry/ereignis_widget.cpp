/*
 * Shows and edits the report record of one fault. Loading fills the inputs while the flag fladend
 * and blocked signals keep the slots from writing back; afterwards an input's slot tests that the
 * page may write and puts the text into a numbered column of the record. The two addresses share
 * one set of steps: a slot picks a block of four boxes and columns, and the step looks up matching
 * values in the street directory, refills dependent boxes and marks empty ones. The network
 * operator is different: it changes the key of the fault itself, and its box needs a list of
 * numbers kept in step with its items.
 */
#include "zevav/entry/ereignis_widget.h"

#include "zevav/entry/cstoerungserfassungwidget.h"

#include "evaluations/cfunktionenkastuv.h"
#include "users/rechte/cmitarbeiter.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>

#include <set>

namespace {

// Columns of the report record.
enum : unsigned int {
    // These values go unchanged as column numbers to the record's read and write calls, so they
    // must match its layout. The two address groups are not parallel: the street goes from 718 to
    // 725, but the place from 720 to 728 and the postcode from 721 to 727. One group can't be
    // derived from the other by a fixed offset.
    e_ss_s_meld_text = 713,
    e_ss_s_meld_erfasser = 714,
    e_ss_v_meld_zeit = 715,
    e_ss_s_meld_inhalt = 716,
    e_ss_s_meld_name = 717,
    e_ss_s_meld_strasse = 718,
    e_ss_s_meld_hausnr = 719,
    e_ss_s_meld_ort = 720,
    e_ss_s_meld_plz = 721,
    e_ss_s_meld_ortsteil = 722,
    e_ss_s_meld_telefon = 723,
    e_ss_s_stoer_name = 724,
    e_ss_s_stoer_strasse = 725,
    e_ss_s_stoer_hausnr = 726,
    e_ss_s_stoer_plz = 727,
    e_ss_s_stoer_ort = 728,
    e_ss_s_stoer_ortsteil = 729,
};

// Qt looks a text up by this context and the source text together, so changing either one loses
// the translation and the source text is shown instead.
QString tr_seite(const char* text) { return QCoreApplication::translate("CEreignis_widget", text); }

QColor pflichtfarbe() { return gib_sv_farbe_pflichteintrag().gib_qcolor(); }

CCDataBase* verbindung()
{
    // The result is null without a database; callers hand it on to the directory functions as it
    // is.
    CIDataBase* db = gib_zevav_datenbank();
    return db ? db->gib_verbindung() : nullptr;
}

void fuelle(CComboBox* box, const QStringList& eintraege, const CQString& aktuell)
{
    // The address boxes are all filled through here, so they share the same two flags.
    fuelle_combobox(box, eintraege, aktuell, true, true);
}

// The directory's set in its order.
QStringList liste(const std::set<CQString>& werte)
{
    // A set holds no duplicates, so a list of size 1 means exactly one distinct value.
    // ort_geaendert and plz_geaendert rely on that when they take over a single hit.
    QStringList ergebnis;
    for (const CQString& w : werte) ergebnis << w;
    return ergebnis;
}

// For an editable box this is the typed text, which need not be one of the entries; otherwise it
// is the selected entry.
CQString text_von(const CComboBox* box) { return CQString(box->currentText()); }

}  // namespace

CEreignis_widget::CEreignis_widget(QWidget* parent, const CQString& name) : CWidget(parent, name, Qt::WindowFlags())
{
    form.setupUi(this);
    // Must follow setupUi, because the call already touches the inputs of the form. The loading
    // state lasts until the end of the constructor, so nothing set here reaches a slot.
    blockiere_signale(true);
    const QIcon uhr = gib_icon(CQString("common_uhr"), true);
    // This is the Qt property of QComboBox. It lets streets be typed that the list lacks, and it
    // decides in uebernimm whether a value needs an entry of its own.
    form.fMStrasseCombo->setProperty("editable", true);
    form.fSStrasseCombo->setProperty("editable", true);
    form.fMeldungszeitpunkt2->setze_pflichtfarbe(pflichtfarbe());
    form.fMeldungszeitpunkt2->setze_pflicht(true);
    form.fMeldungszeitpunkt2pB->setText(QString());
    form.fMeldungszeitpunkt2pB->setIcon(uhr);
    // The caption follows the direction of the copy. It is set once here, while
    // uebernahmeDatenSlot reads the setting again at each click.
    if (!ist_datenuebernahme_vom_anrufer())
        form.fuebernehmenAnruferpB->setText(tr_seite("Daten vom Störungsort übernehmen"));

    connect(form.fMeldungszeitpunkt2, &CDatumLineEdit2::date_changed_signal, this,
            &CEreignis_widget::Meldungszeitpunkt_slot);
    connect(form.fMeldungszeitpunkt2pB, &QPushButton::clicked, this,
            &CEreignis_widget::uebernahmeMeldungszeitpunktSlot);
    // Typing arrives through editTextChanged, which only an editable box sends, and picking an
    // entry through activated. A pick in an editable box can send both, so a slot may run twice
    // for one choice and has to give the same result when repeated.
    const auto verbinde_box = [this](CComboBox* box, void (CEreignis_widget::*slot)()) {
        connect(box, &QComboBox::editTextChanged, this, slot);
        connect(box, QOverload<int>::of(&QComboBox::activated), this, slot);
    };
    verbinde_box(form.fMPLZCombo, &CEreignis_widget::MPLZ_slot);
    verbinde_box(form.fMOrtCombo, &CEreignis_widget::MOrt_slot);
    verbinde_box(form.fMOrtsteilCombo, &CEreignis_widget::MOrtsteil_slot);
    verbinde_box(form.fMStrasseCombo, &CEreignis_widget::MStrasse_slot);
    verbinde_box(form.fSPLZCombo, &CEreignis_widget::SPLZ_slot);
    verbinde_box(form.fSOrtCombo, &CEreignis_widget::SOrt_slot);
    verbinde_box(form.fSOrtsteilCombo, &CEreignis_widget::SOrtsteil_slot);
    verbinde_box(form.fSStrasseCombo, &CEreignis_widget::SStrasse_slot);
    verbinde_box(form.eInhaltMeldung, &CEreignis_widget::InhaltMeldung_slot);
    // textChanged is also sent when the program sets the text, not just for typing. That is why
    // loading and the data take-over must block these fields.
    connect(form.fMErfasser, &QLineEdit::textChanged, this, &CEreignis_widget::Meldungserfasser_slot);
    connect(form.fMName, &QLineEdit::textChanged, this, &CEreignis_widget::MName_slot);
    connect(form.fMTelefon, &QLineEdit::textChanged, this, &CEreignis_widget::MTelefon_slot);
    connect(form.fMHausnummer, &QLineEdit::textChanged, this, &CEreignis_widget::MHausnummer_slot);
    connect(form.fSName, &QLineEdit::textChanged, this, &CEreignis_widget::SName_slot);
    connect(form.fSHausnummer, &QLineEdit::textChanged, this, &CEreignis_widget::SHausnummer_slot);
    connect(form.fMeldungstext, &QTextEdit::textChanged, this, &CEreignis_widget::Meldungstext_slot);
    connect(form.fuebernehmenAnruferpB, &QPushButton::clicked, this, &CEreignis_widget::uebernahmeDatenSlot);
    // activated comes from a user's choice and not from addItem or setCurrentIndex, so filling
    // this box needs no block. It also comes when the entry already shown is picked again.
    connect(form.fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CEreignis_widget::netzbetreiber_slot);
    blockiere_signale(false);
}

CEreignis_widget::~CEreignis_widget() = default;

void CEreignis_widget::blockiere_signale(bool on)
{
    // A plain flag, not a counter: the first call with false ends the loading state, even inside
    // an outer block. Sections that use it must not be nested.
    fladend = on;
    // This silences what the page itself sends. Signals of its child widgets would still arrive,
    // so each input is blocked separately below.
    blockSignals(on);
    form.fMeldungszeitpunkt2->blockiere_signale(on);
    // The operator box and the buttons are left out, since filling or labelling them sends none of
    // the signals connected here. A new input whose signal also follows from setting its value has
    // to be added to this list.
    QWidget* eingaben[] = {form.eInhaltMeldung,  form.fMErfasser,      form.fMName,     form.fMTelefon,
                           form.fMStrasseCombo,  form.fMHausnummer,    form.fMPLZCombo, form.fMOrtCombo,
                           form.fMOrtsteilCombo, form.fSName,          form.fSStrasseCombo, form.fSHausnummer,
                           form.fSPLZCombo,      form.fSOrtCombo,      form.fSOrtsteilCombo, form.fMeldungstext};
    for (QWidget* w : eingaben) w->blockSignals(on);
}

void CEreignis_widget::setze_editierbar(bool aeditierbar)
{
    // Only the wish of the caller is kept; a lock on the fault can still override it in
    // ist_editierbar.
    feditierbar = aeditierbar;
    aktualisiere_eingaben();
}

bool CEreignis_widget::ist_editierbar() const
{
    // Both conditions must hold: with feditierbar true and a write-protected fault the result is
    // false. Without a fault feditierbar alone decides, so writers must test for a fault as well,
    // as darf_schreiben does.
    return feditierbar && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

void CEreignis_widget::aktualisiere_eingaben()
{
    // The state is computed once and applied to all inputs. It does not follow the fault's lock by
    // itself: after the lock changes, setze_editierbar or setze_stoerung has to run again.
    const bool aktiv = ist_editierbar();
    QWidget* eingaben[] = {form.fMeldungszeitpunkt2, form.fMeldungszeitpunkt2pB, form.fMErfasser,
                           form.fMTelefon,           form.fMName,                 form.fMStrasseCombo,
                           form.fMHausnummer,        form.fMPLZCombo,             form.fMOrtCombo,
                           form.fMOrtsteilCombo,     form.fuebernehmenAnruferpB,  form.fSName,
                           form.fSStrasseCombo,      form.fSHausnummer,           form.fSPLZCombo,
                           form.fSOrtCombo,          form.fSOrtsteilCombo,        form.fnbCombo,
                           form.eInhaltMeldung,      form.fMeldungstext};
    for (QWidget* w : eingaben) w->setEnabled(aktiv);
}

// Null has two causes, no fault or a fault without a report record; callers treat both alike.
CMeldung* CEreignis_widget::meldung() const { return fstoerung ? fstoerung->gib_meldung() : nullptr; }

// Once this is true, a slot may use fstoerung and meldung() without testing them again. It is
// false during loading, so it has to be asked before blockiere_signale(true).
bool CEreignis_widget::darf_schreiben() const { return fstoerung && meldung() && !fladend && ist_editierbar(); }

void CEreignis_widget::schreibe(unsigned int spalte, const CQString& text)
{
    // Tests only for a record, not for the loading state or the write permission. Loading and the
    // address steps must be able to write while fladend is set, so the permission is the caller's
    // duty.
    if (CMeldung* m = meldung()) m->gib_daten().setze_string(spalte, text);
}

CQString CEreignis_widget::lies(unsigned int spalte) const
{
    const CMeldung* m = meldung();
    // A missing record reads as empty text, the same as an empty column.
    return m ? m->gib_daten().gib_string(spalte) : CQString();
}

CStoerungserfassungWidget* CEreignis_widget::gib_erfassungswidget() { return ferfassungswidget; }

void CEreignis_widget::setze_erfassungswidget(CStoerungserfassungWidget* aerfassungswidget)
{
    ferfassungswidget = aerfassungswidget;
}

CEreignis_widget::SBlock CEreignis_widget::anrufer() const
{
    // The values fill SBlock by position: four boxes, four columns in the same order, then the
    // flag. The columns share one type, so the compiler would not notice two of them swapped.
    return {form.fMPLZCombo,  form.fMOrtCombo,      form.fMOrtsteilCombo,      form.fMStrasseCombo,
            e_ss_s_meld_plz,  e_ss_s_meld_ort,      e_ss_s_meld_ortsteil,      e_ss_s_meld_strasse,
            true};
}

CEreignis_widget::SBlock CEreignis_widget::stoerungsort() const
{
    // The flag false matters in plz_geaendert: an emptied postcode refills this block from the
    // directory, while the caller's block is left alone.
    return {form.fSPLZCombo,  form.fSOrtCombo,      form.fSOrtsteilCombo,      form.fSStrasseCombo,
            e_ss_s_stoer_plz, e_ss_s_stoer_ort,     e_ss_s_stoer_ortsteil,     e_ss_s_stoer_strasse,
            false};
}

// ---- loading ----

void CEreignis_widget::setze_stoerung(CStoerung* astoerung)
{
    // Set before aktualisiere_eingaben, which reads the lock of this fault. With null, or a fault
    // without a report, the inputs keep their earlier contents and darf_schreiben turns their
    // edits away.
    fstoerung = astoerung;
    blockiere_signale(true);
    try {
        aktualisiere_eingaben();
        CMeldung* m = meldung();
        if (fstoerung && m) {
            const bool schreibbar = ist_editierbar();
            const CDBDaten& d = m->gib_daten();
            CZeitVDN zeit = d.gib_zeit(e_ss_v_meld_zeit);
            const int jahr = static_cast<int>(fstoerung->gib_jahr());
            const CQString jahr_text(QStringLiteral("%1").arg(jahr));
            // The default date is only shown. The record keeps its invalid time until the user
            // edits the field or presses the clock button.
            if (zeit.ist_ungueltig()) zeit = gib_vorgabedatum(jahr);
            form.fMeldungszeitpunkt2->setze_jahr_text(jahr_text);
            form.fMeldungszeitpunkt2->setze_jahrpruefung(true, false);
            form.fMeldungszeitpunkt2->setze_wert(zeit.gib_qdatetime());

            fuelle_combobox(form.eInhaltMeldung, gib_meldungsinhalte(), lies(e_ss_s_meld_inhalt), true, true);

            CQString erfasser = lies(e_ss_s_meld_erfasser);
            // Only for customer version 27 is an empty name filled in. It is written with
            // schreibe, because schreibe_eingabe would drop it in the loading state.
            if (gib_ovmisc_kundenversion() == 27 && erfasser.isEmpty()) {
                erfasser = fstoerung->gib_userersteaenderung();
                // A read-only fault shows the name without taking it.
                if (schreibbar) schreibe(e_ss_s_meld_erfasser, erfasser);
            }

            CCDataBase* db = verbindung();
            lade_block(stoerungsort(), db, lies(e_ss_s_stoer_plz), lies(e_ss_s_stoer_ort),
                       lies(e_ss_s_stoer_ortsteil), lies(e_ss_s_stoer_strasse));
            lade_block(anrufer(), db, lies(e_ss_s_meld_plz), lies(e_ss_s_meld_ort), lies(e_ss_s_meld_ortsteil),
                       lies(e_ss_s_meld_strasse));

            // The local value is used instead of a new read, since for a read-only fault the
            // record doesn't hold the name filled in above.
            form.fMErfasser->setze_text(erfasser);
            form.fMName->setze_text(lies(e_ss_s_meld_name));
            form.fMTelefon->setze_text(lies(e_ss_s_meld_telefon));
            form.fMHausnummer->setze_text(lies(e_ss_s_meld_hausnr));
            form.fSName->setze_text(lies(e_ss_s_stoer_name));
            form.fSHausnummer->setze_text(lies(e_ss_s_stoer_hausnr));
            form.fMeldungstext->setText(lies(e_ss_s_meld_text));

            lade_netzbetreiber();
        }
    } catch (CFehlerBasis& fehler) {
        // The page stays as far as it was filled.
        fehler.melde(true);
    } catch (...) {
    }
    // Reached after an exception too, because both handlers swallow it. Otherwise fladend would
    // stay set and darf_schreiben would refuse every later edit.
    blockiere_signale(false);
}

void CEreignis_widget::lade_block(const SBlock& b, CCDataBase* db, CQString plz, const CQString& ort,
                                  const CQString& ortsteil, const CQString& strasse)
{
    // A postcode that isn't five characters long counts as missing: "1234" is passed on as empty
    // to the boxes, the queries and the marking. The parameter is a copy, and the record keeps its
    // value.
    if (plz.size() != 5) plz = CQString();
    fuelle(b.plz, liste(CFunktionenKastuv::gib_plz(db)), plz);
    fuelle(b.ort, liste(CFunktionenKastuv::gib_orte(db, plz)), ort);
    // With neither postcode nor place there is nothing to narrow the districts by, so the
    // directory is not asked and only the stored district is passed on.
    if (!plz.isEmpty() || !ort.isEmpty())
        fuelle(b.ortsteil, liste(CFunktionenKastuv::gib_ortteile(db, plz, ort)), ortsteil);
    else
        fuelle(b.ortsteil, QStringList(), ortsteil);
    // For streets a district alone is enough to ask the directory, so the condition is wider than
    // the one above.
    if (!plz.isEmpty() || !ort.isEmpty() || !ortsteil.isEmpty())
        fuelle(b.strasse, liste(CFunktionenKastuv::gib_strassen(db, plz, ort, ortsteil)), strasse);
    else
        fuelle(b.strasse, QStringList(), strasse);
    markiere_block(b, plz, ort, ortsteil, strasse);
}

void CEreignis_widget::lade_netzbetreiber()
{
    // Needs a fault, which setze_stoerung has tested. The key is a copy, so a change counts only
    // after setze_schluessel.
    CSchluessel k = fstoerung->gib_schluessel();
    CQString nummer = k.evunummer;
    // A fault without an operator gets the one last used. It goes into the key only if the page
    // may write; otherwise it is merely used for the display.
    if (nummer.isEmpty()) {
        nummer = CQString(gib_evu_zuletzt_verwendet());
        if (ist_editierbar()) {
            k.evunummer = nummer;
            fstoerung->setze_schluessel(k);
        }
    }
    // Box and number list are cleared and filled together: item i of the box belongs to number i
    // of the list, and netzbetreiber_slot finds the operator by that index alone.
    form.fnbCombo->clear();
    fbetreibernummern.clear();
    if (!fstoerung->gib_gg()) {
        // Only operators with a network of the year in which the user may
        // write faults.
        std::set<QString> nummern;
        // The set reduces several networks of one operator to a single entry and puts the numbers
        // in order.
        for (const auto& netz : gib_netze_des_jahres(fstoerung->gib_jahr()))
            if (netz && netz->ist_sschreibrechte()) nummern.insert(netz->gib_schluessel_wert().evunummer);
        const CNetzbetreiberMap namen = CNetzBetreiberData::namen();
        // Stays 0 when the fault's number is not in the list. The first operator is then selected,
        // but the key changes only when the user picks an entry.
        int aktuell = 0;
        for (const QString& n : nummern) {
            const auto it = namen.find(CQString(n));
            const QString name = it == namen.end() ? QString() : QString(it->second);
            // Must come before the append, when the size still equals the index of the new entry:
            // for the third number the size is 2, which is its index.
            if (n == QString(nummer)) aktuell = fbetreibernummern.size();
            fbetreibernummern.append(CQString(n));
            form.fnbCombo->addItem(n + QLatin1Char(' ') + name);
        }
        if (!fbetreibernummern.isEmpty()) form.fnbCombo->setCurrentIndex(aktuell);
    } else {
        // A fault with a network offers just its own operator. Picking it finds the same number in
        // the key, so the key stays as it is.
        fbetreibernummern.append(nummer);
        form.fnbCombo->addItem(QString(nummer) + QLatin1Char(' ') + QString(gib_katalogtext(nummer)));
    }
}

// ---- marking and taking values ----

void CEreignis_widget::markiere(CComboBox* box, bool leer)
{
    // White takes back an earlier marking. The colour is only a hint: an empty value is stored all
    // the same.
    setze_basisfarbe(box, leer ? pflichtfarbe() : QColor(Qt::white));
}

void CEreignis_widget::markiere_block(const SBlock& b, const CQString& plz, const CQString& ort,
                                      const CQString& ortsteil, const CQString& strasse)
{
    // The values come as arguments rather than from the boxes, because callers may treat a
    // postcode as empty although the stored or shown one is not.
    markiere(b.plz, plz.isEmpty());
    markiere(b.ort, ort.isEmpty());
    markiere(b.ortsteil, ortsteil.isEmpty());
    markiere(b.strasse, strasse.isEmpty());
}

void CEreignis_widget::uebernimm(CComboBox* box, unsigned int spalte, const CQString& wert)
{
    // Written to the record directly, because with signals blocked the change of the box would
    // start no slot to do it.
    schreibe(spalte, wert);
    // A box that is not editable gets the value as an entry of its own
    // rather than renaming the entry it shows.
    if (!box->isEditable() && !box->enthaelt_text(wert)) box->addItem(wert);
    box->setze_aktuellen_text(wert);
}

// ---- text fields ----

void CEreignis_widget::schreibe_eingabe(unsigned int spalte, const CQString& text)
{
    // An emptied input stores the empty text, so deleting a value in the page deletes it in the
    // record as well.
    if (darf_schreiben()) schreibe(spalte, text);
}

void CEreignis_widget::Meldungserfasser_slot() { schreibe_eingabe(e_ss_s_meld_erfasser, form.fMErfasser->gib_text()); }
void CEreignis_widget::MName_slot() { schreibe_eingabe(e_ss_s_meld_name, form.fMName->gib_text()); }
void CEreignis_widget::SName_slot() { schreibe_eingabe(e_ss_s_stoer_name, form.fSName->gib_text()); }
void CEreignis_widget::MHausnummer_slot() { schreibe_eingabe(e_ss_s_meld_hausnr, form.fMHausnummer->gib_text()); }
void CEreignis_widget::SHausnummer_slot() { schreibe_eingabe(e_ss_s_stoer_hausnr, form.fSHausnummer->gib_text()); }
void CEreignis_widget::MTelefon_slot() { schreibe_eingabe(e_ss_s_meld_telefon, form.fMTelefon->gib_text()); }

void CEreignis_widget::Meldungstext_slot()
{
    schreibe_eingabe(e_ss_s_meld_text, CQString(form.fMeldungstext->toPlainText()));
}

void CEreignis_widget::InhaltMeldung_slot() { schreibe_eingabe(e_ss_s_meld_inhalt, text_von(form.eInhaltMeldung)); }

// ---- report time ----

void CEreignis_widget::Meldungszeitpunkt_slot(bool aisvalid)
{
    if (!darf_schreiben()) return;
    const CZeitVDN zeit = form.fMeldungszeitpunkt2->gib_zeit();
    // A time the field does not accept is not stored.
    if (!aisvalid || zeit.ist_ungueltig()) return;
    // Record, fault and default date all get the time exactly as the field gives it. The clock
    // button differs here: it gives the fault and the default date the unrounded current time.
    meldung()->gib_daten().setze_zeit(e_ss_v_meld_zeit, zeit);
    fstoerung->setze_ta(zeit);
    merke_vorgabedatum(zeit);
}

void CEreignis_widget::uebernahmeMeldungszeitpunktSlot()
{
    if (!darf_schreiben()) return;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // If the field reports this change, Meldungszeitpunkt_slot runs at once and sets the fault's
    // time from the field. The assignment of jetzt to the fault therefore has to come afterwards.
    form.fMeldungszeitpunkt2->setze_wert(jetzt.gib_qdatetime());
    // The field decides whether the current time is acceptable. If it refuses, the lines below
    // store nothing.
    if (!form.fMeldungszeitpunkt2->ist_gueltig()) return;
    // The report time as the field shows it, the begin to the second.
    meldung()->gib_daten().setze_zeit(e_ss_v_meld_zeit, form.fMeldungszeitpunkt2->gib_zeit());
    fstoerung->setze_ta(jetzt);
    merke_vorgabedatum(jetzt);
}

// ---- data take-over ----

void CEreignis_widget::uebernahmeDatenSlot()
{
    if (!darf_schreiben()) return;
    // Without the block, setting a postcode or place would start the address steps, which replace
    // the other boxes of the target while it is being filled. The permission had to be tested
    // first, since darf_schreiben is false from here on.
    blockiere_signale(true);
    const bool vom_anrufer = ist_datenuebernahme_vom_anrufer();
    const SBlock q = vom_anrufer ? anrufer() : stoerungsort();
    const SBlock z = vom_anrufer ? stoerungsort() : anrufer();
    const auto setze = [this](CComboBox* ziel, unsigned int spalte, const CQString& wert) {
        uebernimm(ziel, spalte, wert);
        markiere(ziel, false);
    };
    // Only values that are there are taken: an empty source erases nothing.
    const CQString strasse = text_von(q.strasse);
    // The street is taken only into an empty target, whereas postcode, place and district below
    // replace what is there. With source 11111, street A and target 22222, street B, the target
    // ends as 11111 with street B.
    if (text_von(z.strasse).isEmpty() && !strasse.isEmpty()) setze(z.strasse, z.spalte_strasse, strasse);
    for (const auto& paar : {std::make_pair(q.plz, z.plz), std::make_pair(q.ort, z.ort),
                             std::make_pair(q.ortsteil, z.ortsteil)}) {
        const CQString wert = text_von(paar.first);
        if (wert.isEmpty()) continue;
        // The column is found by comparing the target box, and whatever is neither postcode nor
        // place counts as district. A further pair in the loop would need its own case here.
        const unsigned int spalte = paar.second == z.plz ? z.spalte_plz
                                    : paar.second == z.ort ? z.spalte_ort
                                                           : z.spalte_ortsteil;
        setze(paar.second, spalte, wert);
    }
    // Name and house number are not part of SBlock, so the same direction flag picks their fields.
    // The columns below belong to the target: the fault location's when copying from the caller.
    CLineEdit* qname = vom_anrufer ? form.fMName : form.fSName;
    CLineEdit* zname = vom_anrufer ? form.fSName : form.fMName;
    CLineEdit* qnr = vom_anrufer ? form.fMHausnummer : form.fSHausnummer;
    CLineEdit* znr = vom_anrufer ? form.fSHausnummer : form.fMHausnummer;
    const unsigned int name_spalte = vom_anrufer ? e_ss_s_stoer_name : e_ss_s_meld_name;
    const unsigned int nr_spalte = vom_anrufer ? e_ss_s_stoer_hausnr : e_ss_s_meld_hausnr;
    // Like the street, name and house number only fill a gap. The record is written here because
    // the field's own slot is blocked.
    if (zname->gib_text().isEmpty() && !qname->gib_text().isEmpty()) {
        schreibe(name_spalte, qname->gib_text());
        zname->setze_text(qname->gib_text());
    }
    if (znr->gib_text().isEmpty() && !qnr->gib_text().isEmpty()) {
        schreibe(nr_spalte, qnr->gib_text());
        znr->setze_text(qnr->gib_text());
    }
    blockiere_signale(false);
}

// ---- network operator ----

void CEreignis_widget::netzbetreiber_slot(int aidx)
{
    (void)aidx;
    // No report record is required, unlike in the other slots, because the operator is part of the
    // fault's key.
    if (!fstoerung || fladend || !ist_editierbar()) return;
    const int index = form.fnbCombo->currentIndex();
    // An empty box has the index -1. The upper limit protects the access to the number list.
    if (index < 0 || index >= fbetreibernummern.size()) return;
    const CQString nummer = fbetreibernummern.at(index);
    CSchluessel k = fstoerung->gib_schluessel();
    // With an unchanged operator only the key is left alone; the setting is still stored and the
    // data tree still refreshed.
    if (k.evunummer != nummer) {
        // The whole key follows the operator: a network of the new operator
        // with the fault's network number gives its key parts; without one
        // the fault becomes a report of that operator.
        k.evunummer = nummer;
        // Holding the pointer keeps the found network alive after the loop, when its key parts are
        // copied.
        std::shared_ptr<CGGDatensatz> netz;
        // The first network with both the new operator and the same number is taken. A fault in
        // network 12 stays in network 12 if the new operator has one.
        for (const auto& n : gib_netze_des_jahres(k.jahr))
            if (n && n->gib_schluessel_wert().evunummer == nummer && n->gib_schluessel_wert().netz_nr == k.netz_nr) {
                netz = n;
                break;
            }
        if (netz) {
            const CSchluessel& nk = netz->gib_schluessel_wert();
            k.spgruppe = nk.spgruppe;
            k.sternpunkt = nk.sternpunkt;
            k.netzart = nk.netzart;
            k.erdschluss = nk.erdschluss;
            k.erdseil = nk.erdseil;
        } else {
            // The former number is lost with this: switching back to the first operator then
            // searches for "Meldung", not for 12. The remaining key parts stay as they were.
            k.netz_nr = CQString("Meldung");
        }
        fstoerung->setze_schluessel(k);
    }
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", nummer);
    // Key and setting are already stored, so a failed refresh of the tree is ignored and undoes
    // nothing.
    try {
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->aktualisiere_datenbaum();
    } catch (...) {
    }
}

// ---- address boxes ----

void CEreignis_widget::adressslot(void (CEreignis_widget::*schritt)(const SBlock&), bool anrufer_block)
{
    // The guard has to stand before the block, because the loading state makes darf_schreiben
    // false. For the same reason the steps write with schreibe and not with schreibe_eingabe.
    if (!darf_schreiben()) return;
    // The fault location's place, district and postcode change the boxes in
    // the loading state; the caller's with signals open.
    const bool laden = !anrufer_block && schritt != &CEreignis_widget::strasse_geaendert;
    // Blocked, a box that the step changes can't start its own slot. With signals open, an
    // editable box whose text changes runs its slot inside the running step.
    if (laden) blockiere_signale(true);
    (this->*schritt)(anrufer_block ? anrufer() : stoerungsort());
    if (laden) blockiere_signale(false);
}

// In an editable box these slots run at each keystroke, so the directory is asked with unfinished
// words too.
void CEreignis_widget::MStrasse_slot() { adressslot(&CEreignis_widget::strasse_geaendert, true); }
void CEreignis_widget::SStrasse_slot() { adressslot(&CEreignis_widget::strasse_geaendert, false); }
void CEreignis_widget::MOrt_slot() { adressslot(&CEreignis_widget::ort_geaendert, true); }
void CEreignis_widget::SOrt_slot() { adressslot(&CEreignis_widget::ort_geaendert, false); }
void CEreignis_widget::MOrtsteil_slot() { adressslot(&CEreignis_widget::ortsteil_geaendert, true); }
void CEreignis_widget::SOrtsteil_slot() { adressslot(&CEreignis_widget::ortsteil_geaendert, false); }
void CEreignis_widget::MPLZ_slot() { adressslot(&CEreignis_widget::plz_geaendert, true); }
void CEreignis_widget::SPLZ_slot() { adressslot(&CEreignis_widget::plz_geaendert, false); }

void CEreignis_widget::strasse_geaendert(const SBlock& b)
{
    CCDataBase* db = verbindung();
    CQString plz = text_von(b.plz);
    const CQString ort = text_von(b.ort);
    const CQString ortsteil = text_von(b.ortsteil);
    const CQString strasse = text_von(b.strasse);
    schreibe(b.spalte_strasse, strasse);
    // The street supplies a postcode only if none is there; an existing one is neither checked nor
    // replaced. The found value also goes into plz, so that the marking sees it.
    if (plz.isEmpty()) {
        const CQString gefunden = CFunktionenKastuv::gib_plz_aus_strasse(db, strasse);
        if (!gefunden.isEmpty()) {
            uebernimm(b.plz, b.spalte_plz, gefunden);
            plz = gefunden;
        }
    }
    markiere_block(b, plz, ort, ortsteil, strasse);
}

void CEreignis_widget::ort_geaendert(const SBlock& b)
{
    CCDataBase* db = verbindung();
    CQString plz = text_von(b.plz);
    const CQString ort = text_von(b.ort);
    CQString ortsteil = text_von(b.ortsteil);
    schreibe(b.spalte_ort, ort);
    // A postcode that fits the place is kept. Otherwise one is looked up, and if none is found the
    // box keeps its text while plz becomes empty: the queries below then go by the place alone and
    // the box is marked.
    if (plz.isEmpty() || !CFunktionenKastuv::pruefe_plz_aus_ort(db, ort, plz)) {
        const CQString gefunden = CFunktionenKastuv::gib_plz_aus_ort(db, ort);
        if (!gefunden.isEmpty()) uebernimm(b.plz, b.spalte_plz, gefunden);
        plz = gefunden;
    }
    const QStringList teile = liste(CFunktionenKastuv::gib_ortteile(db, plz, ort));
    // A single district is taken without asking, and may in turn supply a postcode still missing.
    // With several or none, the district shown so far stays.
    if (teile.size() == 1) {
        ortsteil = CQString(teile.first());
        if (plz.isEmpty()) {
            const CQString gefunden = CFunktionenKastuv::gib_plz_aus_ortsteil(db, ortsteil);
            if (!gefunden.isEmpty()) {
                uebernimm(b.plz, b.spalte_plz, gefunden);
                plz = gefunden;
            }
        }
    }
    fuelle(b.ortsteil, teile, ortsteil);
    schreibe(b.spalte_ortsteil, ortsteil);
    // The shown street is read before the box is refilled, so the user's entry survives the new
    // list.
    fuelle(b.strasse, liste(CFunktionenKastuv::gib_strassen(db, plz, ort, ortsteil)), text_von(b.strasse));
    // Both blocks store the street their box goes on showing.
    schreibe(b.spalte_strasse, text_von(b.strasse));
    markiere(b.plz, plz.isEmpty());
    markiere(b.ort, ort.isEmpty());
    markiere(b.ortsteil, ortsteil.isEmpty());
    // Marked even if it holds text, because the kept street was not checked against the new place.
    // The next change of the street marks it by its content again.
    markiere(b.strasse, true);
}

void CEreignis_widget::ortsteil_geaendert(const SBlock& b)
{
    CCDataBase* db = verbindung();
    CQString plz = text_von(b.plz);
    CQString ort = text_von(b.ort);
    const CQString ortsteil = text_von(b.ortsteil);
    schreibe(b.spalte_ortsteil, ortsteil);
    // A place already entered stays, even if it doesn't belong to the district; only a missing one
    // is looked up.
    if (ort.isEmpty()) {
        const CQString gefunden = CFunktionenKastuv::gib_ort_aus_ortsteil(db, ortsteil);
        if (!gefunden.isEmpty()) {
            uebernimm(b.ort, b.spalte_ort, gefunden);
            ort = gefunden;
        }
    }
    // Same rule as for the place: a fitting postcode stays, a wrong or missing one is looked up by
    // the district, and without a hit the street query runs without a postcode.
    if (plz.isEmpty() || !CFunktionenKastuv::pruefe_plz_aus_ortsteil(db, ortsteil, plz)) {
        const CQString gefunden = CFunktionenKastuv::gib_plz_aus_ortsteil(db, ortsteil);
        if (!gefunden.isEmpty()) uebernimm(b.plz, b.spalte_plz, gefunden);
        plz = gefunden;
    }
    fuelle(b.strasse, liste(CFunktionenKastuv::gib_strassen(db, plz, ort, ortsteil)), text_von(b.strasse));
    schreibe(b.spalte_strasse, text_von(b.strasse));
    markiere(b.plz, plz.isEmpty());
    markiere(b.ort, ort.isEmpty());
    markiere(b.ortsteil, ortsteil.isEmpty());
    markiere(b.strasse, true);
}

void CEreignis_widget::plz_geaendert(const SBlock& b)
{
    CCDataBase* db = verbindung();
    const CQString plz = text_von(b.plz);
    // Stored before the check, so a half-typed postcode such as "123" is already in the record
    // when the step stops below.
    schreibe(b.spalte_plz, plz);
    // A postcode the directory lacks changes nothing else: the other boxes
    // keep what they show. The empty postcode offers the whole directory.
    if (!plz.isEmpty() && !CFunktionenKastuv::pruefe_plz(db, plz)) return;
    if (b.anrufer && plz.isEmpty()) return;
    const QStringList orte = liste(CFunktionenKastuv::gib_orte(db, plz));
    // Only a unique place is taken. If a postcode has two places, the place is emptied in box and
    // record and the user must choose; the district follows the same rule.
    const CQString ort = orte.size() == 1 ? CQString(orte.first()) : CQString();
    fuelle(b.ort, orte, ort);
    schreibe(b.spalte_ort, ort);
    const QStringList teile = liste(CFunktionenKastuv::gib_ortteile(db, plz, ort));
    const CQString ortsteil = teile.size() == 1 ? CQString(teile.first()) : CQString();
    fuelle(b.ortsteil, teile, ortsteil);
    schreibe(b.spalte_ortsteil, ortsteil);
    // Asked without a district, so the list covers all streets of the postcode and place, even if
    // a single district was just taken.
    const QStringList strassen = liste(CFunktionenKastuv::gib_strassen(db, plz, ort, CQString()));
    // Unlike after a change of place or district, the street is not kept: a new postcode empties
    // it in record and box.
    schreibe(b.spalte_strasse, CQString());
    fuelle(b.strasse, strassen, CQString());
    markiere(b.plz, plz.isEmpty());
    markiere(b.ort, ort.isEmpty());
    markiere(b.ortsteil, ortsteil.isEmpty());
    markiere(b.strasse, true);
}

void registriere_ereignisseite()
{
    // Only a factory is stored, so a page comes into being when the form calls it. This function
    // must therefore run before the form builds its pages.
    gib_erfassungsseiten().erzeuge_ereignisseite = [](QWidget* eltern, CErfassungsform* aform) -> CErfassungsseite* {
        auto* seite = new CEreignis_widget(eltern, CQString("ereignisWidget"));
        // The cast gives null for another kind of form. The page only stores and returns this
        // pointer, so it works without it.
        seite->setze_erfassungswidget(dynamic_cast<CStoerungserfassungWidget*>(aform));
        return seite;
    };
}
