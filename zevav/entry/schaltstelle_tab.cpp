/*
 * Ties the widgets of the tab to one fault. setze_stoerung copies the fault into the widgets;
 * afterwards the slots write each user edit straight back, as long as darf_schreiben allows it.
 * The lists build on one another: the customer centre decides which area services are offered, and
 * the selected service decides the staff names. Widgets are filled between blockiere_signale(true)
 * and blockiere_signale(false), because the slots would otherwise take filled-in values for user
 * input. registriere_schaltstellenseite offers the tab to the entry form.
 */
#include "zevav/entry/schaltstelle_tab.h"

#include "zevav/entry/schaltstelle_listen.h"

#include "zevav/db/servicegruppen.h"
#include "zevav/model/cstoerung.h"

#include "users/anmeldung/cuserman.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <set>

namespace {

// Stands in the fault for "no failure in MW given". It lies above the validator's limit of
// 999999.999, so no permitted input can be mistaken for it, and a double holds it exactly, which
// makes the comparison with == reliable.
constexpr double NICHT_GESETZT = 99999999.0;
// Separates centre and switching centre in the entries administrators see; the two leading blanks
// belong to it. kc_text and setze_stoerung write it and zerlege_kc_eintrag searches for it, so the
// format has to change in all of them together.
const QString SL = QStringLiteral("  (SL:");

// Check box, its flag's getter and setter.
struct SFlagge {
    // Pointers to members instead of to objects, so that one constant table serves any instance of
    // the tab, as in form.*f.box.
    QCheckBox* ui_VADRO_OBREKT::*box;
    bool (CStoerung::*gib)() const;
    void (CStoerung::*setze)(const bool&);
};

// Drives the loading, blocking and enabling of the flags. User edits are written by the slots
// instead, so a further flag needs a row here, a pair in kaesten and a slot.
const SFlagge FLAGGEN[] = {
    {&ui_VADRO_OBREKT::checkL1, &CStoerung::ist_vadrol1, &CStoerung::setze_vadrol1},
    {&ui_VADRO_OBREKT::checkL2, &CStoerung::ist_vadrol2, &CStoerung::setze_vadrol2},
    {&ui_VADRO_OBREKT::checkL3, &CStoerung::ist_vadrol3, &CStoerung::setze_vadrol3},
    {&ui_VADRO_OBREKT::checkM, &CStoerung::ist_vadrom, &CStoerung::setze_vadrom},
    {&ui_VADRO_OBREKT::checkAUS, &CStoerung::ist_vadroaus, &CStoerung::setze_vadroaus},
    {&ui_VADRO_OBREKT::checkTT1, &CStoerung::ist_vadrot1, &CStoerung::setze_vadrot1},
    {&ui_VADRO_OBREKT::checkZwang, &CStoerung::ist_vadrozwang, &CStoerung::setze_vadrozwang},
    {&ui_VADRO_OBREKT::checkUeber, &CStoerung::ist_vadroueber, &CStoerung::setze_vadroueber},
    {&ui_VADRO_OBREKT::checkUSAusl, &CStoerung::ist_vadrousausl, &CStoerung::setze_vadrousausl},
    {&ui_VADRO_OBREKT::checkErflProbesch, &CStoerung::ist_vadroerflprobesch, &CStoerung::setze_vadroerflprobesch},
    {&ui_VADRO_OBREKT::checkKUTstung, &CStoerung::ist_vadrokutastung, &CStoerung::setze_vadrokutastung},
    {&ui_VADRO_OBREKT::checkDiffSchutz, &CStoerung::ist_vadrodiffschutz, &CStoerung::setze_vadrodiffschutz},
    {&ui_VADRO_OBREKT::checkBuchholz, &CStoerung::ist_vadrobuchholz, &CStoerung::setze_vadrobuchholz},
    {&ui_VADRO_OBREKT::checkSS_Schutz, &CStoerung::ist_vadrossschutz, &CStoerung::setze_vadrossschutz},
    {&ui_VADRO_OBREKT::checkUeberstrTrafo, &CStoerung::ist_vadroueberstrtrafo, &CStoerung::setze_vadroueberstrtrafo},
};

// For centre "Nord" and switching centre "West" an administrator gets "Nord  (SL:West)", other
// users get "Nord".
CQString kc_text(const CServiceGruppen& g, bool admin)
{
    return admin ? CQString(QString(g.gib_kc()) + SL + QString(g.gib_schaltleitung()) + QLatin1Char(')')) : g.gib_kc();
}

}  // namespace

// setupUi has to come first: initialisiere uses widgets that are null before it.
CTabVADRO_OBREKT::CTabVADRO_OBREKT(QWidget* eltern) : CWidget(eltern, CQString())
{
    form.setupUi(this);
    initialisiere();
}

// Meant to run once: a second run would connect the slots twice and append the centres again.
void CTabVADRO_OBREKT::initialisiere()
{
    blockiere_signale(true);
    connect(form.cegebiet, QOverload<int>::of(&QComboBox::activated), this, &CTabVADRO_OBREKT::SlotEgebiet);
    connect(form.ceinsatz, QOverload<int>::of(&QComboBox::activated), this, &CTabVADRO_OBREKT::SlotService);
    connect(form.cgebietsservice, QOverload<int>::of(&QComboBox::activated), this,
            &CTabVADRO_OBREKT::SlotGebietsservice);
    connect(form.cmitarbeiter, QOverload<int>::of(&QComboBox::activated), this, &CTabVADRO_OBREKT::SlotMitarbeiter);
    // The staff box can be typed into, so picking an item and typing are both connected. If a pick
    // raises both signals, the slot merely stores the same text twice.
    connect(form.cmitarbeiter, &QComboBox::editTextChanged, this, &CTabVADRO_OBREKT::SlotMitarbeiter);
    connect(form.vfomess, &QLineEdit::textChanged, this, &CTabVADRO_OBREKT::SlotFOmess);
    connect(form.vueber, &QLineEdit::textChanged, this, &CTabVADRO_OBREKT::SlotUebergriff);
    connect(form.vausfall, &QLineEdit::textChanged, this, &CTabVADRO_OBREKT::SlotAusfall);
    const std::pair<QCheckBox*, void (CTabVADRO_OBREKT::*)()> kaesten[] = {
        {form.checkL1, &CTabVADRO_OBREKT::SlotL1},
        {form.checkL2, &CTabVADRO_OBREKT::SlotL2},
        {form.checkL3, &CTabVADRO_OBREKT::SlotL3},
        {form.checkM, &CTabVADRO_OBREKT::SlotM},
        {form.checkAUS, &CTabVADRO_OBREKT::SlotAus},
        {form.checkTT1, &CTabVADRO_OBREKT::SlotT1},
        {form.checkZwang, &CTabVADRO_OBREKT::SlotZwang},
        {form.checkUeber, &CTabVADRO_OBREKT::SlotUeber},
        {form.checkUSAusl, &CTabVADRO_OBREKT::SlotUSAusl},
        {form.checkErflProbesch, &CTabVADRO_OBREKT::SlotErflProbesch},
        {form.checkKUTstung, &CTabVADRO_OBREKT::SlotKUTastung},
        {form.checkDiffSchutz, &CTabVADRO_OBREKT::SlotDiffSchutz},
        {form.checkBuchholz, &CTabVADRO_OBREKT::SlotBuchholz},
        {form.checkSS_Schutz, &CTabVADRO_OBREKT::SlotSSSchutz},
        {form.checkUeberstrTrafo, &CTabVADRO_OBREKT::SlotUeberstrTrafo},
    };
    // released comes from user action and not from setChecked. The box already has its new state
    // by then, so the slots can read isChecked.
    for (const auto& [box, slot] : kaesten) connect(box, &QAbstractButton::released, this, slot);

    // The blank entry lets the user take the centre back: SlotService stores -1 for it.
    form.ceinsatz->addItem(QString());
    const bool admin = ist_benutzer_admin();
    const int gruppe = CUserMan::gib_meine_gruppenid();
    // Administrators are offered the centres of all groups, other users those of their own group.
    // Without a list only the blank entry remains.
    if (const auto liste = gib_servicegruppenliste())
        for (const auto& g : *liste)
            if (g && (admin || g->gib_gruppen_id() == gruppe)) form.ceinsatz->addItem(kc_text(*g, admin));
    form.ceinsatz->setze_aktuellen_text(CQString(""));
    form.vausfall->setze_validator(new CDoubleValidator(0, 999999.999, 3, form.vausfall));
    blockiere_signale(false);
}

// Blocking does not nest: a single call with false releases everything. The fuelle_ methods
// therefore leave blocking to their callers.
void CTabVADRO_OBREKT::blockiere_signale(bool ablockieren)
{
    fsignale_blockiert = ablockieren;
    for (const SFlagge& f : FLAGGEN) (form.*f.box)->blockSignals(ablockieren);
    for (QWidget* w : std::initializer_list<QWidget*>{form.cegebiet, form.ceinsatz, form.cgebietsservice,
                                                      form.cmitarbeiter, form.vfomess, form.vueber, form.vausfall})
        w->blockSignals(ablockieren);
}

// Null is ignored and the previous fault stays in place. The tab keeps only the pointer and never
// deletes the fault, so the fault has to outlive its display here.
void CTabVADRO_OBREKT::setze_stoerung(CStoerung* astoerung)
{
    if (!astoerung) return;
    fstoerung = astoerung;
    fschreibbar = !astoerung->ist_schreibgeschuetzt();
    blockiere_signale(true);
    CStoerung& s = *astoerung;
    // The voltage level decides what is hidden: the "Übergriff" group unless the fault is high
    // voltage, and for low voltage also the protection data, the failure in MW and the earth-fault
    // area.
    if (!s.ist_hochspannung()) form.groupBoxUebergriff->hide();
    if (s.ist_niederspannung())
        for (QWidget* w : std::initializer_list<QWidget*>{form.groupBoxSchutzdaten, form.fausfallLabel, form.vausfall,
                                                          form.fegebietLabel, form.cegebiet})
            w->hide();
    // Both display fields come from the same user name; gib_gruppe turns it into the group shown
    // as switching centre.
    form.vschaltl->setze_text(gib_gruppe(s.gib_userersteaenderung()));
    form.vbearbeiter->setze_text(s.gib_userersteaenderung());
    const double ausfall = s.gib_vadroausfall();
    form.vausfall->setze_text(ausfall == NICHT_GESETZT ? CQString("") : CQString(QString::number(ausfall, 'g')));
    form.vfomess->setze_text(s.gib_vadrofomess());
    for (const SFlagge& f : FLAGGEN) (form.*f.box)->setChecked((s.*f.gib)());
    if (!s.gib_vadrouebergriff().isEmpty())
        form.vueber->setze_text(s.gib_vadrouebergriff());
    else
        form.vueber->loesche_text();
    if (s.gib_vadroideinsatz() != -1) {
        QString text = gib_schluesseltext(s.gib_vadroideinsatz());
        // Has to give the same text as kc_text, so that it equals an entry of the list.
        if (ist_benutzer_admin()) text += SL + QString(gib_schaltleitung(s.gib_vadroideinsatz())) + QLatin1Char(')');
        form.ceinsatz->setze_aktuellen_text(CQString(text));
    }
    // Services before staff, since fuelle_mitarbeiter reads the service selected here.
    fuelle_gebietsservice();
    fuelle_mitarbeiter();
    fuelle_egebiete();
    blockiere_signale(false);
    // Only the locked case is applied here; for a writable fault the widgets keep their enabled
    // state until setze_schreibmodus is called.
    if (!fschreibbar) setze_schreibmodus(false);
}

void CTabVADRO_OBREKT::setze_schreibmodus(bool aschreibbar)
{
    fschreibbar = aschreibbar;
    form.vschaltl->setze_aktiv(false);
    form.vbearbeiter->setze_aktiv(false);
    for (const SFlagge& f : FLAGGEN) (form.*f.box)->setEnabled(aschreibbar);
    for (QWidget* w : std::initializer_list<QWidget*>{form.cegebiet, form.ceinsatz, form.cgebietsservice,
                                                      form.cmitarbeiter, form.vfomess, form.vueber, form.vausfall})
        w->setEnabled(aschreibbar);
    if (!aschreibbar) return;
    // Narrows the loop above, which has enabled vueber along with the rest: the text is open only
    // while checkUeber is ticked. The result depends on the tick at this moment, so the flags
    // should be loaded before.
    const bool ueber = form.checkUeber->isChecked();
    form.vueber->setze_aktiv(ueber);
    if (form.vueber->gib_text().isEmpty()) form.vueber->setze_pflicht(ueber);
}

// Reverses kc_text. For an administrator "Nord  (SL:West)" has the separator at 4; the six
// characters of SL end at 10, the rest "West)" loses its bracket and names the group to look up,
// and the first 4 characters give "Nord". Other users' entries have no suffix, so their own group
// id is taken.
std::pair<int, CQString> CTabVADRO_OBREKT::zerlege_kc_eintrag(const CQString& atext) const
{
    if (!ist_benutzer_admin()) return {CUserMan::gib_meine_gruppenid(), atext};
    const int pos = atext.indexOf(SL);
    if (pos < 0) return {CAclGroup::suche_gruppenid(CQString()), atext};
    QString gruppe = atext.mid(pos + SL.size());
    gruppe.chop(1);
    return {CAclGroup::suche_gruppenid(CQString(gruppe)), CQString(atext.left(pos))};
}

void CTabVADRO_OBREKT::SlotService()
{
    if (!darf_schreiben()) return;
    const CQString text(form.ceinsatz->currentText());
    // Stays -1, meaning no centre, for a blank entry, for "keine Angabe" and when no service group
    // matches.
    int id = -1;
    if (!text.isEmpty() && text != CQString("keine Angabe")) {
        // Name and group are both compared, so that equal centre names in different groups stay
        // apart.
        const auto [gruppe, name] = zerlege_kc_eintrag(text);
        if (const auto liste = gib_servicegruppenliste())
            for (const auto& g : *liste)
                if (g && g->gib_kc() == name && g->gib_gruppen_id() == gruppe) {
                    id = g->gib_id();
                    break;
                }
    }
    // Stored before the refill, because fuelle_gebietsservice takes the centre from the fault and
    // not from the box.
    fstoerung->setze_vadroideinsatz(id);
    blockiere_signale(true);
    fuelle_gebietsservice();
    blockiere_signale(false);
}

// Offers the services of the fault's centre and selects the stored one. Of equal names the first
// is selected.
void CTabVADRO_OBREKT::fuelle_gebietsservice()
{
    const CQString kc = gib_schluesseltext(fstoerung->gib_vadroideinsatz());
    const CQString gservice = gib_gservicetext(fstoerung->gib_vadroidgservice());
    form.cgebietsservice->clear();
    bool gefunden = false;
    if (!kc.isEmpty())
        for (const QString& name : gib_gservice(kc)) {
            form.cgebietsservice->addItem(name);
            if (!gefunden && name == gservice) {
                form.cgebietsservice->setCurrentIndex(form.cgebietsservice->count() - 1);
                gefunden = true;
            }
        }
    // A stored name that the centre does not offer is added at the end and selected. Otherwise the
    // box would show some other service than the fault holds. With no service stored, this adds a
    // blank entry.
    if (!gefunden) {
        form.cgebietsservice->addItem(gservice);
        form.cgebietsservice->setCurrentIndex(form.cgebietsservice->count() - 1);
    }
}

void CTabVADRO_OBREKT::SlotGebietsservice()
{
    if (!darf_schreiben()) return;
    // The centre's text may be passed with its "(SL:" part, since gib_gservice_id compares only
    // the start. No match stores -1.
    fstoerung->setze_vadroidgservice(
        gib_gservice_id(CQString(form.ceinsatz->currentText()), CQString(form.cgebietsservice->currentText())));
    blockiere_signale(true);
    fuelle_mitarbeiter();
    blockiere_signale(false);
}

// Needs blocked signals: clear() also empties the edit text, and SlotMitarbeiter would write that
// into the fault. The stored name is read first and selected again, or added if the service does
// not list it.
void CTabVADRO_OBREKT::fuelle_mitarbeiter()
{
    const CQString gservice(form.cgebietsservice->currentText());
    const CQString mitarbeiter = fstoerung->gib_vadromitarbeiter();
    form.cmitarbeiter->clear();
    bool gefunden = false;
    if (!gservice.isEmpty())
        for (const QString& name : gib_mitarbeiter(gservice)) {
            form.cmitarbeiter->addItem(name);
            if (!gefunden && name == mitarbeiter) {
                form.cmitarbeiter->setCurrentIndex(form.cmitarbeiter->count() - 1);
                gefunden = true;
            }
        }
    if (!gefunden) {
        form.cmitarbeiter->addItem(mitarbeiter);
        form.cmitarbeiter->setCurrentIndex(form.cmitarbeiter->count() - 1);
    }
}

void CTabVADRO_OBREKT::SlotMitarbeiter()
{
    if (!darf_schreiben()) return;
    fstoerung->setze_vadromitarbeiter(CQString(form.cmitarbeiter->currentText()));
}

// Fills cegebiet and fegebiet_werte in step: entry i shows number and designation, and value i is
// the designation kept in the fault. Index 0 is blank in both. SlotEgebiet relies on equal
// positions, so neither may be changed alone.
void CTabVADRO_OBREKT::fuelle_egebiete()
{
    fegebiet_werte.clear();
    fegebiet_werte << QString();
    form.cegebiet->clear();
    form.cegebiet->addItem(QString());
    const CSchluessel& k = fstoerung->schluessel();
    std::vector<std::pair<QString, QString>> gebiete;
    std::set<QString> gesehen;
    for (const SErdschlussgebiet& g : gib_egebiete(static_cast<int>(k.jahr), k.netz_nr)) {
        const QString text = QString(g.nummer) + QLatin1Char(' ') + QString(g.bezeichnung);
        // Rows with the same number and designation appear once.
        if (gesehen.insert(text).second) gebiete.emplace_back(text, g.bezeichnung);
    }
    // Sorts as text and not by number: "10 Nord" comes before "2 Ost".
    std::stable_sort(gebiete.begin(), gebiete.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [text, bezeichnung] : gebiete) {
        form.cegebiet->addItem(text);
        fegebiet_werte << bezeichnung;
    }
    const CQString stelle = fstoerung->gib_droenmel_betriebsstelle();
    // The fault holds only the designation, so among areas sharing one the first is selected. A
    // designation without an entry is passed to the box as text instead.
    const int index = stelle.isEmpty() ? -1 : fegebiet_werte.indexOf(stelle);
    if (index >= 0)
        form.cegebiet->setCurrentIndex(index);
    else
        form.cegebiet->setze_aktuellen_text(stelle);
}

void CTabVADRO_OBREKT::SlotEgebiet()
{
    if (!darf_schreiben()) return;
    // Cleared first, so an index outside the list leaves no old area behind; that case ends
    // without check or signal. The blank entry also stores an empty text, but does run both.
    fstoerung->setze_droenmel_betriebsstelle(CQString(""));
    const int index = form.cegebiet->currentIndex();
    if (index < 0 || index >= fegebiet_werte.size()) return;
    fstoerung->setze_droenmel_betriebsstelle(CQString(fegebiet_werte.at(index)));
    // Check and signal come after the new value is stored, so that receivers already find it in
    // the fault.
    pruefe();
    emit egebiet_geaendert_signal();
}

// The messages end with the local string; nothing is handed back to the calling slot.
void CTabVADRO_OBREKT::pruefe()
{
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

// Generates the slots that do no more than copy a box into its flag. SlotUeber is written out
// below because it also steers a text field.
#define ORV_FLAGGENSLOT(SLOT, BOX, SETZE)                              \
    void CTabVADRO_OBREKT::SLOT()                                      \
    {                                                                  \
        if (darf_schreiben()) fstoerung->SETZE(form.BOX->isChecked()); \
    }
ORV_FLAGGENSLOT(SlotL1, checkL1, setze_vadrol1)
ORV_FLAGGENSLOT(SlotL2, checkL2, setze_vadrol2)
ORV_FLAGGENSLOT(SlotL3, checkL3, setze_vadrol3)
ORV_FLAGGENSLOT(SlotM, checkM, setze_vadrom)
ORV_FLAGGENSLOT(SlotAus, checkAUS, setze_vadroaus)
ORV_FLAGGENSLOT(SlotT1, checkTT1, setze_vadrot1)
ORV_FLAGGENSLOT(SlotZwang, checkZwang, setze_vadrozwang)
ORV_FLAGGENSLOT(SlotUSAusl, checkUSAusl, setze_vadrousausl)
ORV_FLAGGENSLOT(SlotErflProbesch, checkErflProbesch, setze_vadroerflprobesch)
ORV_FLAGGENSLOT(SlotKUTastung, checkKUTstung, setze_vadrokutastung)
ORV_FLAGGENSLOT(SlotDiffSchutz, checkDiffSchutz, setze_vadrodiffschutz)
ORV_FLAGGENSLOT(SlotBuchholz, checkBuchholz, setze_vadrobuchholz)
ORV_FLAGGENSLOT(SlotSSSchutz, checkSS_Schutz, setze_vadrossschutz)
ORV_FLAGGENSLOT(SlotUeberstrTrafo, checkUeberstrTrafo, setze_vadroueberstrtrafo)
#undef ORV_FLAGGENSLOT

void CTabVADRO_OBREKT::SlotUeber()
{
    if (!darf_schreiben()) return;
    const bool an = form.checkUeber->isChecked();
    fstoerung->setze_vadroueber(an);
    // The text can be edited only while the box is ticked, and ticking makes it a required entry.
    // The text already stored in the fault is not touched here.
    form.vueber->setze_aktiv(an);
    if (an) form.vueber->setze_pflicht(true);
}

// An emptied text clears the member: the value can be taken back.
void CTabVADRO_OBREKT::SlotUebergriff()
{
    if (darf_schreiben()) fstoerung->setze_vadrouebergriff(form.vueber->gib_text());
}

void CTabVADRO_OBREKT::SlotFOmess()
{
    // textChanged comes with each keystroke, so the fault holds the text as typed so far.
    if (darf_schreiben()) fstoerung->setze_vadrofomess(form.vfomess->gib_text());
}

// "12,5" fails the first conversion, which expects a point, and is read as 12.5 after the
// replacement. Empty text, or text such as "1.234,5" that becomes "1.234.5" and still fails,
// stores NICHT_GESETZT.
void CTabVADRO_OBREKT::SlotAusfall()
{
    if (!darf_schreiben()) return;
    double wert = NICHT_GESETZT;
    const CQString text = form.vausfall->gib_text();
    if (!text.isEmpty()) {
        // The edit shows the decimal comma: both separators are taken.
        bool ok = false;
        double zahl = text.toDouble(&ok);
        if (!ok) zahl = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) wert = zahl;
    }
    fstoerung->setze_vadroausfall(wert);
    pruefe();
}

// Sets the hook to a function that creates a new tab for each call, with eltern as its Qt parent.
// The entry form's own pointer is not needed, since the tab gets its data through zeige_stoerung.
void registriere_schaltstellenseite()
{
    gib_erfassungsseiten().erzeuge_zusatzseite = [](QWidget* eltern, CErfassungsform*) -> CErfassungsseite* {
        return new CTabVADRO_OBREKT(eltern);
    };
}
