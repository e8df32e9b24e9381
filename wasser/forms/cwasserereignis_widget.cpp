// The water event page: which widgets each setting and customer version
// shows, showing a fault, the items written at once, the report time and
// the address take-over between caller and fault site.
#include "wasser/forms/cwasserereignis_widget.h"

#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/wasser_bezeichner.h"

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

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QString qobject_tr(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

// Builds the page in a fixed order: create the widgets, block the signals, hand the base class the
// columns and widgets, hide everything that depends on the version, show what this version needs,
// connect, and unblock at the end.
CWasserEreignis_widget::CWasserEreignis_widget(QWidget* parent, const char*, Qt::WindowFlags fl)
    : CSektorEreignisseite(parent, fl)
{
    form.setupUi(this);
    // The columns are assigned by position: name, street, house number, postcode, town, district.
    // Both groups must keep this order, or edits would be written to the wrong column.
    const SSektorAdressspalten m{e_ws_s_meld_name, e_ws_s_meld_strasse, e_ws_s_meld_hausnr,
                                 e_ws_s_meld_plz,  e_ws_s_meld_ort,     e_ws_s_meld_ortsteil};
    const SSektorAdressspalten s{e_ws_s_stoer_name, e_ws_s_stoer_strasse, e_ws_s_stoer_hausnr,
                                 e_ws_s_stoer_plz,  e_ws_s_stoer_ort,     e_ws_s_stoer_ortsteil};
    blockiere_signale(true);
    richte_ein(meldung_aus(form, e_ws_v_meld_zeit, e_ws_s_meld_telefon, e_ws_s_meld_inhalt),
               anrufer_mit_listen(form, m), stoerungsort_mit_listen(form, s));

    auto verstecke = [this](QWidget* w, bool aus_grid = true) {
        w->hide();
        if (aus_grid)
            form.gridLayout_12->removeWidget(w);
    };
    auto zeige = [](QWidget* w) { w->show(); };
    // The address lists of caller and fault site; they stand in for the line edits of the same
    // parts in versions 27 and 40.
    CComboBox* boxen[] = {form.fMPLZCombo, form.fMOrtCombo, form.fMOrtsteilCombo, form.fMStrasseCombo,
                          form.fSPLZCombo, form.fSOrtCombo, form.fSOrtsteilCombo, form.fSStrasseCombo};
    // Starts from the state of a version without extras. A version not named below therefore keeps
    // the plain line edits and shows neither lists nor installation buttons.
    verstecke(form.eMErfasser);
    verstecke(form.LServicezeit, false);
    verstecke(form.fcBServicezeit, false);
    for (QWidget* w : {static_cast<QWidget*>(form.fAnlagepB), static_cast<QWidget*>(form.LAnlage),
                       static_cast<QWidget*>(form.fMAnlagepB), static_cast<QWidget*>(form.fSAnlagepB)})
        verstecke(w);
    for (CComboBox* box : boxen)
        verstecke(box);

    const unsigned version = gib_ovmisc_kundenversion();
    const bool meldungen = sind_meldungen_aktiv();
    if (meldungen) {
        // The button text has to agree with uebernahmeDatenSlot, which reads the same setting for
        // the direction of the copy.
        if (!ist_wasser_datenuebernahme_vom_anrufer())
            form.fuebernehmenAnruferpB->setText(qobject_tr("Daten vom Störungsort übernehmen"));
        // Recorder and address parts change from line edits to lists together, because
        // mit_verzeichnis() decides for both where an edit is read from.
        if (version == 27 || version == 40) {
            zeige(form.eMErfasser);
            verstecke(form.fMErfasser);
            for (CComboBox* box : boxen)
                zeige(box);
            for (CLineEdit* feld : {form.fMPLZ, form.fMOrt, form.fMOrtsteil, form.fMStrasse, form.fSPLZ, form.fSOrt,
                                    form.fSOrtsteil, form.fSStrasse})
                verstecke(feld);
        }
        if (version == 40)
            for (QWidget* w : {static_cast<QWidget*>(form.LServicezeit), static_cast<QWidget*>(form.fcBServicezeit),
                               static_cast<QWidget*>(form.fAnlagepB), static_cast<QWidget*>(form.LAnlage)})
                zeige(w);
        // In this version the installation is stored in the name column by anlage_uebernehmen,
        // hence the double label.
        if (version == 27) {
            form.LMName->setText(QStringLiteral("Name/Anlage"));
            form.LSName->setText(QStringLiteral("Name/Anlage"));
            zeige(form.fMAnlagepB);
            zeige(form.fSAnlagepB);
        }
    } else {
        // Only the report time and the two lines stay.
        QWidget* aus[] = {form.LMeldungserfasser, form.fMErfasser,       form.gBAnrufer,
                          form.gBStoerungsort,    form.fuebernehmenAnruferpB, form.fminhaltklassLabel,
                          form.eInhaltMeldung,    form.LMeldungstext,    form.fMeldungstext};
        for (QWidget* w : aus)
            verstecke(w);
    }

    using W = CWasserEreignis_widget;
    // Two signals are needed: editTextChanged reports typed text, activated also reports choosing
    // the entry already shown, where the text does not change. Choosing a different entry can
    // raise both, so a slot must bear running twice for one action.
    auto verbinde_box = [this](CComboBox* box, void (W::*slot)()) {
        connect(box, &QComboBox::editTextChanged, this, slot);
        connect(box, QOverload<int>::of(&QComboBox::activated), this, slot);
    };
    verbinde_box(form.eMErfasser, &W::Meldungserfasser_slot);
    // Has to name the same versions as mit_verzeichnis(): adresse_geaendert uses that test to
    // choose between the chain handlers and the line edit.
    if (version == 27 || version == 40) {
        const std::pair<CComboBox*, void (W::*)()> ketten[] = {
            {form.fMPLZCombo, &W::MPLZ_slot},         {form.fMOrtCombo, &W::MOrt_slot},
            {form.fMOrtsteilCombo, &W::MOrtsteil_slot}, {form.fMStrasseCombo, &W::MStrasse_slot},
            {form.fSPLZCombo, &W::SPLZ_slot},         {form.fSOrtCombo, &W::SOrt_slot},
            {form.fSOrtsteilCombo, &W::SOrtsteil_slot}, {form.fSStrasseCombo, &W::SStrasse_slot}};
        for (const auto& [box, slot] : ketten)
            verbinde_box(box, slot);
    }
    if (version == 40) {
        connect(form.fAnlagepB, &QPushButton::clicked, this, &W::Anlage_slot);
        connect(form.fcBServicezeit, QOverload<int>::of(&QComboBox::activated), this, &W::Servicezeit_slot);
        // Servicezeit_slot stores the text displayed, so these translated entries are also the
        // values that end up in the fault.
        form.fcBServicezeit->fuege_eintrag_ein(CQString(qobject_tr("innerhalb")));
        form.fcBServicezeit->fuege_eintrag_ein(CQString(qobject_tr("außerhalb")));
    }
    if (version == 27) {
        connect(form.fMAnlagepB, &QPushButton::clicked, this, &W::MAnlage_slot);
        connect(form.fSAnlagepB, &QPushButton::clicked, this, &W::SAnlage_slot);
    }
    blockiere_signale(false);
}

CWasserEreignis_widget::~CWasserEreignis_widget() = default;

// True when the lists replace the line edits. The constructor and setze_stoerung compare the
// version numbers themselves, so a further version with lists has to be added there as well.
bool CWasserEreignis_widget::mit_verzeichnis()
{
    const unsigned version = gib_ovmisc_kundenversion();
    return version == 27 || version == 40;
}

// Sets the page's own flag and blocks the page and its input widgets. QObject::blockSignals keeps
// no count: one call with false releases the block however many calls with true came before, so
// blocked stretches must not be nested. A new input widget belongs in the list below, or filling
// it would count as an edit.
void CWasserEreignis_widget::blockiere_signale(bool ablockSignals)
{
    setze_blockiert(ablockSignals);
    blockSignals(ablockSignals);
    form.fMeldungszeitpunkt2->blockiere_signale(ablockSignals);
    QObject* widgets[] = {form.fAnlagepB,       form.fcBServicezeit,  form.eInhaltMeldung,  form.eMErfasser,
                          form.fMErfasser,      form.fMName,          form.fMTelefon,       form.fMStrasse,
                          form.fMHausnummer,    form.fMPLZ,           form.fMOrt,           form.fMOrtsteil,
                          form.fMAnlagepB,      form.fMPLZCombo,      form.fMOrtCombo,      form.fMOrtsteilCombo,
                          form.fMStrasseCombo,  form.fSName,          form.fSStrasse,       form.fSHausnummer,
                          form.fSAnlagepB,      form.fSPLZ,           form.fSOrt,           form.fSOrtsteil,
                          form.fMeldungstext,   form.fSPLZCombo,      form.fSOrtCombo,      form.fSOrtsteilCombo,
                          form.fSStrasseCombo};
    for (QObject* w : widgets)
        w->blockSignals(ablockSignals);
}

void CWasserEreignis_widget::setze_anlage_aktiv(bool aktiv) { form.fAnlagepB->setEnabled(aktiv); }

// Makes the fault the target of all later edits and shows it. The base class gets the same record,
// so both pointers change together; with null both are cleared and the method returns before
// filling anything.
void CWasserEreignis_widget::setze_stoerung(CWasserStoerung* astoerung)
{
    fstoerung = astoerung;
    setze_datensatz(astoerung);
    if (!fstoerung)
        return;
    // Filling the widgets must not run the slots, which would write the displayed values straight
    // back into the fault.
    blockiere_signale(true);
    const unsigned version = gib_ovmisc_kundenversion();
    zeige_meldezeit();

    CQString erfasser = fstoerung->gib_string(e_ws_s_meld_erfasser);
    if (version == 27 || version == 40) {
        // Showing a fault can change it: without a recorder the creator's name is written into the
        // recorder column, not just displayed. A fault with an empty recorder and creator "Muster"
        // holds "Muster" in both columns afterwards.
        if (erfasser.isEmpty()) {
            erfasser = fstoerung->gib_string(e_ws_s_ersteller);
            fstoerung->setze_string(e_ws_s_meld_erfasser, erfasser);
        }
        fuelle_combobox(form.eMErfasser, gib_mitarbeiterliste(3), erfasser, true, true);
    } else {
        form.fMErfasser->setze_text(erfasser);
    }

    zeige_adressen();
    form.fMeldungstext->setPlainText(fstoerung->gib_meldungstext());

    if (version == 40) {
        const CQString service = fstoerung->gib_string(e_ws_s_servicezeit);
        // The replacement texts for an empty service time and a missing installation are for
        // display; the columns stay empty.
        form.fcBServicezeit->setze_aktuellen_text(service.isEmpty() ? CQString(qobject_tr("fehlt")) : service);
        const CQString anlage = fstoerung->gib_string(e_ws_s_anlage);
        form.LAnlage->setText(anlage.isEmpty() ? qobject_tr("nicht zugewiesen") : QString(anlage));
        // This only disables the button for a fault without a branch; enabling it again goes
        // through setze_anlage_aktiv.
        if (fstoerung->gib_uint(e_ws_i_sparte) == 0)
            form.fAnlagepB->setEnabled(false);
    }
    if (version == 27 || version == 40) {
        // Both chains are filled from the columns of the fault, not from the widgets, so each list
        // starts from the stored value.
        for (const SSektorAdressgruppe& s : {stoerungsort(), anrufer()})
            kette_fuellen(s, fstoerung->gib_string(s.plz_spalte), fstoerung->gib_string(s.ort_spalte),
                          fstoerung->gib_string(s.ortsteil_spalte), fstoerung->gib_string(s.strasse_spalte));
    }
    blockiere_signale(false);
}

// Runs the fault's own check after an edit. The message it returns is not displayed here. A fault
// must be set.
void CWasserEreignis_widget::pruefe()
{
    CQString meldung;
    fstoerung->pruefe(meldung);
}

// Needs a fault to be set; there is no fallback year.
int CWasserEreignis_widget::gib_berichtsjahr() const { return static_cast<int>(fstoerung->gib_jahr()); }

void CWasserEreignis_widget::schreibe_meldungstext(const CQString& text) { fstoerung->setze_meldungstext(text); }

// Stores the time first, so that the check already sees it, and remembers it as the default date.
// The row in the fault list is told last and only for a valid time; a fault without a row is
// skipped.
void CWasserEreignis_widget::Meldungszeitpunkt_slot(bool aisvalid)
{
    if (!fstoerung)
        return;
    // Also a time outside the accepted years is stored; the field shows it
    // in the warning colour.
    const CZeitVDN zeit = form.fMeldungszeitpunkt2->gib_zeit();
    fstoerung->setze_zeit(e_ws_v_meld_zeit, zeit);
    merke_vorgabedatum(zeit);
    pruefe();
    if (aisvalid && fstoerung->gib_listviewitem())
        fstoerung->gib_listviewitem()->daten_geaendert();
}

// Reads the recorder from the widget this version shows, the list or the line edit.
void CWasserEreignis_widget::Meldungserfasser_slot()
{
    if (!ist_aktiv())
        return;
    fstoerung->setze_string(e_ws_s_meld_erfasser,
                            mit_verzeichnis() ? CQString(form.eMErfasser->currentText()) : form.fMErfasser->gib_text());
}

// Takes in one edited address part. With the street directory the chain handler for that part
// works on the lists and the fault, and feld and spalte are not used; otherwise the text of the
// line edit goes into the given column.
void CWasserEreignis_widget::adresse_geaendert(const SSektorAdressgruppe& g, Adressteil teil, CLineEdit* feld,
                                               int spalte, bool pruefen)
{
    if (!ist_aktiv())
        return;
    using W = CWasserEreignis_widget;
    // Indexed by Adressteil, so the entries must follow the order of its values: street, postcode,
    // town, district. A changed order would run the handler of another part.
    void (W::*const kette[])(const SSektorAdressgruppe&) = {&W::strasse_geaendert, &W::plz_geaendert,
                                                            &W::ort_geaendert, &W::ortsteil_geaendert};
    // A chain handler may change other lists; with the signals open each of those changes would
    // enter this method again.
    blockiere_signale(true);
    if (mit_verzeichnis())
        (this->*kette[teil])(g);
    else
        fstoerung->setze_string(spalte, feld->gib_text());
    blockiere_signale(false);
    // The check comes after the block is released and only where the caller asks for it.
    if (pruefen)
        pruefe();
}

void CWasserEreignis_widget::Servicezeit_slot()
{
    if (ist_aktiv())
        fstoerung->setze_string(e_ws_s_servicezeit, CQString(form.fcBServicezeit->currentText()));
}

// Copies the address between caller and fault site in the direction of the setting. Name, house
// number and street go only into empty target fields, while postcode, town and district replace
// what is there. With source 54321 and target 12345 the target becomes 54321, but a street already
// entered at the target stays.
void CWasserEreignis_widget::uebernahmeDatenSlot()
{
    if (!ist_aktiv())
        return;
    blockiere_signale(true);
    const bool vom_anrufer = ist_wasser_datenuebernahme_vom_anrufer();
    const SSektorAdressgruppe quelle = vom_anrufer ? anrufer() : stoerungsort();
    const SSektorAdressgruppe ziel = vom_anrufer ? stoerungsort() : anrufer();
    const bool listen = mit_verzeichnis();

    // Name and house number are line edits in every version.
    const std::pair<CLineEdit*, CLineEdit*> felder[] = {{quelle.name, ziel.name}, {quelle.hausnr, ziel.hausnr}};
    // Same order as felder above: index 0 is the name, index 1 the house number.
    const int feldspalten[] = {ziel.name_spalte, ziel.hausnr_spalte};
    for (size_t i = 0; i < 2; ++i) {
        const CQString wert = felder[i].first->gib_text();
        if (wert.isEmpty() || !felder[i].second->gib_text().isEmpty())
            continue;
        fstoerung->setze_string(feldspalten[i], wert);
        felder[i].second->setze_text(wert);
    }
    // One address part with both kinds of widget on each side; listen decides which pair is read
    // and written.
    struct STeil {
        CLineEdit* quellfeld;
        CComboBox* quellbox;
        CLineEdit* zielfeld;
        CComboBox* zielbox;
        int spalte;
        bool nur_in_leeres;
    };
    const STeil teile[] = {
        {quelle.strasse, quelle.strasse_box, ziel.strasse, ziel.strasse_box, ziel.strasse_spalte, true},
        {quelle.plz, quelle.plz_box, ziel.plz, ziel.plz_box, ziel.plz_spalte, false},
        {quelle.ort, quelle.ort_box, ziel.ort, ziel.ort_box, ziel.ort_spalte, false},
        {quelle.ortsteil, quelle.ortsteil_box, ziel.ortsteil, ziel.ortsteil_box, ziel.ortsteil_spalte, false}};
    for (const STeil& t : teile) {
        // Source and target are read from the kind of widget this version shows.
        const CQString wert = listen ? CQString(t.quellbox->currentText()) : t.quellfeld->gib_text();
        const CQString vorher = listen ? CQString(t.zielbox->currentText()) : t.zielfeld->gib_text();
        // Only filled values are taken over: an empty source never clears
        // what the target holds.
        if (wert.isEmpty() || (t.nur_in_leeres && !vorher.isEmpty()))
            continue;
        // Signals are blocked, so the slots do not store the value; column and widget have to be
        // set together here.
        fstoerung->setze_string(t.spalte, wert);
        if (listen) {
            t.zielbox->setze_aktuellen_text(wert);
            faerbe(t.zielbox, wert);
        } else {
            t.zielfeld->setze_text(wert);
        }
    }
    blockiere_signale(false);
    // One check after all parts are copied, so it never sees a half-copied address.
    pruefe();
}
