// The sewage event page: showing a fault, the items written at once, the
// report time and, in customer version 27, the address cascade through the
// street directory and the installations.
#include "abwasser/forms/cawereignis_widget.h"

#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "evaluations/cfunktionenkastuv.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <set>

namespace {

// Gives null when there is no sewage database. The callers here pass the result on without a test
// of their own.
CCDataBase* verbindung()
{
    CAWDataBase* db = gib_aw_datenbank();
    return db ? db->gib_verbindung() : nullptr;
}

// Takes the text in the edit line, so a typed value counts as much as one picked from the list.
CQString text_von(const QComboBox* box) { return CQString(box->currentText()); }

// Tells the direction of copying: 1 means from the caller to the fault site, any other value the
// reverse. The setting is read afresh with each call.
bool vom_anrufer() { return gib_sv_abwasser_datenuebername_vom_anrufer().gib_wert() == 1; }

}  // namespace

// The steps depend on each other: build the form, block signals, hand the widgets to the base
// page, take out the customer widgets, put them back for version 27, connect, and release the
// signals at the end.
CAWEreignis_widget::CAWEreignis_widget(QWidget* parent, const char*, Qt::WindowFlags fl)
    : CSektorEreignisseite(parent, fl)
{
    form.setupUi(this);
    // Filled by position: name, street, house number, postcode, place, district. A swapped pair
    // would compile and write to the wrong column.
    const SSektorAdressspalten m{e_as_s_meld_name, e_as_s_meld_strasse, e_as_s_meld_hausnr,
                                 e_as_s_meld_plz,  e_as_s_meld_ort,     e_as_s_meld_ortsteil};
    const SSektorAdressspalten s{e_as_s_stoer_name, e_as_s_stoer_strasse, e_as_s_stoer_hausnr,
                                 e_as_s_stoer_plz,  e_as_s_stoer_ort,     e_as_s_stoer_ortsteil};
    blockiere_signale(true);
    richte_ein(meldung_aus(form, e_as_v_meld_zeit, e_as_s_meld_telefon, e_as_s_meld_inhalt),
               anrufer_mit_listen(form, m), stoerungsort_mit_listen(form, s));

    QWidget* kundenfelder[] = {form.fMAnlagepB,   form.fSAnlagepB,      form.fMStrasseCombo,  form.fSStrasseCombo,
                               form.fMPLZCombo,   form.fSPLZCombo,      form.fMOrtCombo,      form.fSOrtCombo,
                               form.fSOrtsteilCombo, form.fMOrtsteilCombo};
    // Collected after setupUi and including the nested grids, so a widget's own grid is among
    // them.
    const QList<QGridLayout*> raster = findChildren<QGridLayout*>();
    // A grid that does not hold the widget ignores removeWidget, so nobody has to know which one
    // does. Hiding is needed as well: a widget taken out of its layout would stay visible at its
    // old place. It still belongs to its parent and is not deleted.
    auto nimm_heraus = [&raster](QWidget* w) {
        w->hide();
        for (QGridLayout* g : raster)
            g->removeWidget(w);
    };
    for (QWidget* w : kundenfelder)
        nimm_heraus(w);
    // Decided once per page; showing, editing and copying all follow this flag later.
    fkunde27 = gib_ovmisc_kundenversion() == 27;
    if (fkunde27) {
        form.LMName->setText(tr("Name/Anlage"));
        form.LSName->setText(tr("Name/Anlage"));
        // Back into their cells of the form.
        form.gridLayout_7->addWidget(form.fMAnlagepB, 0, 2);
        form.gridLayout_8->addWidget(form.fSAnlagepB, 0, 2);
        form.gridLayout_5->addWidget(form.fMStrasseCombo, 0, 2);
        form.gridLayout_9->addWidget(form.fSStrasseCombo, 0, 2);
        form.gridLayout->addWidget(form.fMPLZCombo, 0, 3);
        form.gridLayout_2->addWidget(form.fSPLZCombo, 0, 3);
        form.gridLayout->addWidget(form.fMOrtCombo, 0, 4);
        form.gridLayout_2->addWidget(form.fSOrtCombo, 0, 4);
        form.gridLayout_10->addWidget(form.fSOrtsteilCombo, 0, 2);
        form.gridLayout_6->addWidget(form.fMOrtsteilCombo, 0, 2);
        // hide() was called on them explicitly, so they would not appear with the page by
        // themselves.
        for (QWidget* w : kundenfelder)
            w->show();
        // The plain inputs give way to the boxes. Name, house number and telephone have no box in
        // either group and stay.
        for (QWidget* w : {form.fMPLZ, form.fMOrt, form.fMOrtsteil, form.fMStrasse, form.fSPLZ, form.fSOrt,
                           form.fSOrtsteil, form.fSStrasse})
            nimm_heraus(w);
    }

    using W = CAWEreignis_widget;
    if (fkunde27) {
        connect(form.fMAnlagepB, &QPushButton::clicked, this, &W::MAnlage_slot);
        connect(form.fSAnlagepB, &QPushButton::clicked, this, &W::SAnlage_slot);
        const std::pair<CComboBox*, void (W::*)()> boxen[] = {
            {form.fMPLZCombo, &W::MPLZ_slot},         {form.fMOrtCombo, &W::MOrt_slot},
            {form.fMOrtsteilCombo, &W::MOrtsteil_slot}, {form.fMStrasseCombo, &W::MStrasse_slot},
            {form.fSPLZCombo, &W::SPLZ_slot},         {form.fSOrtCombo, &W::SOrt_slot},
            {form.fSOrtsteilCombo, &W::SOrtsteil_slot}, {form.fSStrasseCombo, &W::SStrasse_slot}};
        // Typing reports through editTextChanged, a pick from the list through activated, even
        // when the same entry is picked again. A pick that changes the text can send both, so a
        // slot may run twice and must stand that.
        for (const auto& [b, slot] : boxen) {
            connect(b, &QComboBox::editTextChanged, this, slot);
            connect(b, QOverload<int>::of(&QComboBox::activated), this, slot);
        }
    }
    // The reverse direction needs a text of its own; otherwise the one from setupUi stays.
    if (!vom_anrufer())
        form.fuebernehmenAnruferpB->setText(tr("Daten vom Störungsort übernehmen"));
    blockiere_signale(false);
}

CAWEreignis_widget::~CAWEreignis_widget() = default;

// Silences the page, its date field and the inputs while the program fills them. blockSignals is a
// switch and not a counter: in nested use the first call with false opens the signals again, so
// helpers that run inside a blocked stretch must not call this themselves.
void CAWEreignis_widget::blockiere_signale(bool ablockSignals)
{
    setze_blockiert(ablockSignals);
    blockSignals(ablockSignals);
    form.fMeldungszeitpunkt2->blockiere_signale(ablockSignals);
    QObject* widgets[] = {form.eInhaltMeldung, form.fMErfasser,     form.fMName,         form.fMTelefon,
                          form.fMStrasse,      form.fMHausnummer,   form.fMPLZ,          form.fMOrt,
                          form.fMOrtsteil,     form.fSName,         form.fSStrasse,      form.fSHausnummer,
                          form.fSPLZ,          form.fSOrt,          form.fSOrtsteil,     form.fMeldungstext,
                          form.fMAnlagepB,     form.fSAnlagepB,     form.fMPLZCombo,     form.fMOrtCombo,
                          form.fMOrtsteilCombo, form.fMStrasseCombo, form.fSPLZCombo,    form.fSOrtCombo,
                          form.fSOrtsteilCombo, form.fSStrasseCombo};
    for (QObject* w : widgets)
        w->blockSignals(ablockSignals);
}

// The text of the finding is dropped here. Needs a fault to be set.
void CAWEreignis_widget::pruefe()
{
    CQString befund;
    fstoerung->pruefe(befund);
}

// Writes straight to the record without a null test; the methods here that use it check for an
// active fault first or run after one was set.
void CAWEreignis_widget::schreibe(int spalte, const CQString& wert) { fstoerung->setze_string(spalte, wert); }

int CAWEreignis_widget::gib_berichtsjahr() const { return static_cast<int>(fstoerung->gib_jahr()); }

void CAWEreignis_widget::schreibe_meldungstext(const CQString& text) { fstoerung->setze_meldungstext(text); }

// Shows a fault, or detaches the page when given null: the base page learns of the null too, and
// the fields are then left as they are.
void CAWEreignis_widget::setze_stoerung(CAWStoerung* astoerung)
{
    fstoerung = astoerung;
    setze_datensatz(astoerung);
    if (!fstoerung)
        return;
    // Without this, filling a field would run its slot and write the value just read back to the
    // record.
    blockiere_signale(true);
    zeige_meldezeit();

    CQString erfasser = fstoerung->gib_string(e_as_s_meld_erfasser);
    const unsigned kunde = gib_ovmisc_kundenversion();
    // In versions 27 and 40 an empty reporter is replaced by the record's creator and stored at
    // once, so merely showing such a fault changes it. In other versions the field stays empty.
    if (erfasser.isEmpty() && (kunde == 27 || kunde == 40)) {
        erfasser = fstoerung->gib_string(e_as_s_ersteller);
        schreibe(e_as_s_meld_erfasser, erfasser);
    }
    form.fMErfasser->setze_text(erfasser);

    zeige_adressen();
    form.fMeldungstext->setText(fstoerung->gib_meldungstext());

    // The boxes of both groups are filled from the record's postcode, place, district and street,
    // first for the fault site and then for the caller.
    if (fkunde27)
        for (const SSektorAdressgruppe& g : {stoerungsort(), anrufer()})
            fuelle_gruppe(g, fstoerung->gib_string(g.plz_spalte), fstoerung->gib_string(g.ort_spalte),
                          fstoerung->gib_string(g.ortsteil_spalte), fstoerung->gib_string(g.strasse_spalte));
    blockiere_signale(false);
}

// Stores a changed report time, then keeps it as the default date and checks the fault. The tree
// entry comes last so that its columns are built from the new state; a fault without an entry
// skips that.
void CAWEreignis_widget::Meldungszeitpunkt_slot(bool aisvalid)
{
    if (!ist_aktiv())
        return;
    // A time the field rejects is not written: the record keeps its last
    // valid report time.
    if (!aisvalid)
        return;
    const CZeitVDN zeit = form.fMeldungszeitpunkt2->gib_zeit();
    fstoerung->setze_zeit(e_as_v_meld_zeit, zeit);
    merke_vorgabedatum(zeit);
    pruefe();
    if (fstoerung->baumeintrag)
        fstoerung->baumeintrag->aktualisiere_spalten();
}

// The false leaves out the check, as the reporter is stored without one.
void CAWEreignis_widget::Meldungserfasser_slot() { schreibe(form.fMErfasser, e_as_s_meld_erfasser, false); }

// Splits by customer version. In version 27 the field, column and check arguments are not used,
// since the cascade works on the boxes of the group.
void CAWEreignis_widget::adresse_geaendert(const SSektorAdressgruppe& g, Adressteil teil, CLineEdit* feld,
                                           int spalte, bool pruefen)
{
    // A simple item, or in customer version 27 the group's cascade.
    if (!fkunde27)
        return schreibe(feld, spalte, pruefen);
    if (!ist_aktiv())
        return;
    using W = CAWEreignis_widget;
    // Indexed by Adressteil, so the entries must stand in the order of its values: 0 street, 1
    // postcode, 2 place, 3 district. The index is not checked.
    void (W::*const kaskade[])(const SSektorAdressgruppe&) = {&W::strasse_geaendert, &W::plz_geaendert,
                                                              &W::ort_geaendert, &W::ortsteil_geaendert};
    (this->*kaskade[teil])(g);
}

void CAWEreignis_widget::faerbe(CComboBox* box, const CQString& wert) { faerbe_sektor_adressliste(box, wert); }

// Does not block signals itself; setze_stoerung and anlage_gewaehlt both hold them while they call
// it.
void CAWEreignis_widget::fuelle_gruppe(const SSektorAdressgruppe& g, CQString plz, const CQString& ort,
                                       const CQString& ortsteil, const CQString& strasse)
{
    fuelle_sektor_adresslisten(verbindung(), g.listen(), plz, ort, ortsteil, strasse);
}

// The shared step may change the group's other boxes. With signals open, their editTextChanged
// would start the cascade again from inside, so they are blocked until it is done.
void CAWEreignis_widget::plz_geaendert(const SSektorAdressgruppe& g)
{
    blockiere_signale(true);
    // Only the caller's postcode must be known to fill the rest.
    sektor_adress_plz_geaendert(verbindung(), *fstoerung, g.listen(), g.anrufer);
    blockiere_signale(false);
    pruefe();
}

void CAWEreignis_widget::ort_geaendert(const SSektorAdressgruppe& g)
{
    blockiere_signale(true);
    // The fixed false treats both groups alike, whereas the postcode step passes on whether it is
    // the caller's group.
    sektor_adress_ort_geaendert(verbindung(), *fstoerung, g.listen(), false);
    blockiere_signale(false);
    pruefe();
}

void CAWEreignis_widget::ortsteil_geaendert(const SSektorAdressgruppe& g)
{
    blockiere_signale(true);
    sektor_adress_ortsteil_geaendert(verbindung(), *fstoerung, g.listen());
    blockiere_signale(false);
}

void CAWEreignis_widget::strasse_geaendert(const SSektorAdressgruppe& g)
{
    blockiere_signale(true);
    sektor_adress_strasse_geaendert(verbindung(), *fstoerung, g.listen());
    blockiere_signale(false);
    pruefe();
}

// Lets the user choose an installation and takes over its name and address. Record and widgets are
// both set by hand here, because blocked signals keep the slots from doing it.
void CAWEreignis_widget::anlage_gewaehlt(const SSektorAdressgruppe& g)
{
    CCDataBase* db = verbindung();
    const CQString anlage =
        waehle_sektor_anlage(this, db, CQString("AW"), tr("Auswahl Technische Anlage"), tr("Technische Anlage"));
    // An empty name means nothing was chosen, so record and fields stay untouched.
    if (anlage.isEmpty())
        return;
    blockiere_signale(true);
    schreibe(g.name_spalte, anlage);
    g.name->setze_text(anlage);
    const CAnlageInfo info = CFunktionenKastuv::gib_info_anlage(db, anlage);
    // The old address is overwritten without a test, also where the installation has an empty
    // value.
    schreibe(g.plz_spalte, info.fplz);
    schreibe(g.ort_spalte, info.fgemeinde);
    schreibe(g.ortsteil_spalte, info.fortsteil);
    schreibe(g.strasse_spalte, info.fstrasse);
    schreibe(g.hausnr_spalte, info.fhausnr);
    g.hausnr->setze_text(info.fhausnr);
    fuelle_gruppe(g, info.fplz, info.fgemeinde, info.fortsteil, info.fstrasse);
    blockiere_signale(false);
}

void CAWEreignis_widget::MAnlage_slot()
{
    if (ist_aktiv())
        anlage_gewaehlt(anrufer());
}

void CAWEreignis_widget::SAnlage_slot()
{
    if (ist_aktiv())
        anlage_gewaehlt(stoerungsort());
}

// Copies one group's address to the other in the direction of the setting. The name goes over only
// into an empty field, but postcode, place and district are replaced even if filled: a target with
// name "A" and postcode 11111 keeps "A" and takes the source's postcode, also when that is empty.
void CAWEreignis_widget::uebernahmeDatenSlot()
{
    if (!ist_aktiv())
        return;
    blockiere_signale(true);
    const bool vom = vom_anrufer();
    const SSektorAdressgruppe quelle = vom ? anrufer() : stoerungsort();
    const SSektorAdressgruppe ziel = vom ? stoerungsort() : anrufer();
    // Tests the target's line edit but reads the source from the record, and then sets record and
    // field together.
    auto wenn_leer = [this](CLineEdit* zielfeld, int zielspalte, int quellspalte) {
        if (!zielfeld->gib_text().isEmpty())
            return;
        const CQString wert = fstoerung->gib_string(quellspalte);
        schreibe(zielspalte, wert);
        zielfeld->setze_text(wert);
    };
    wenn_leer(ziel.name, ziel.name_spalte, quelle.name_spalte);
    wenn_leer(ziel.strasse, ziel.strasse_spalte, quelle.strasse_spalte);
    wenn_leer(ziel.hausnr, ziel.hausnr_spalte, quelle.hausnr_spalte);
    if (fkunde27) {
        // In version 27 the visible street is in the box, so the box is tested and copied as well.
        if (text_von(ziel.strasse_box).isEmpty()) {
            const CQString strasse = text_von(quelle.strasse_box);
            schreibe(ziel.strasse_spalte, strasse);
            ziel.strasse_box->setze_aktuellen_text(strasse);
            faerbe(ziel.strasse_box, strasse);
        }
        const std::pair<CComboBox*, CComboBox*> boxen[] = {
            {quelle.plz_box, ziel.plz_box}, {quelle.ort_box, ziel.ort_box}, {quelle.ortsteil_box, ziel.ortsteil_box}};
        const int spalten[] = {ziel.plz_spalte, ziel.ort_spalte, ziel.ortsteil_spalte};
        // Both arrays run in parallel: index 0 is the postcode, 1 the place, 2 the district. A new
        // item must go into both, and the limit of 3 must grow with them.
        for (size_t i = 0; i < 3; ++i) {
            const CQString wert = text_von(boxen[i].first);
            schreibe(spalten[i], wert);
            boxen[i].second->setze_aktuellen_text(wert);
            faerbe(boxen[i].second, wert);
        }
    } else {
        const std::pair<CLineEdit*, CLineEdit*> felder[] = {
            {quelle.plz, ziel.plz}, {quelle.ort, ziel.ort}, {quelle.ortsteil, ziel.ortsteil}};
        const int spalten[] = {ziel.plz_spalte, ziel.ort_spalte, ziel.ortsteil_spalte};
        for (size_t i = 0; i < 3; ++i) {
            // Read from the source's field and not from the record, unlike in wenn_leer.
            const CQString wert = felder[i].first->gib_text();
            schreibe(spalten[i], wert);
            felder[i].second->setze_text(wert);
        }
    }
    blockiere_signale(false);
    // One check after the whole copy, so no half-copied address is checked.
    pruefe();
}
