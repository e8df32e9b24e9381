/*
 * Edits the cause, measures, costs and dates of one damage on a form page and writes each change
 * straight into the record. The constructor prepares the selections and fields and connects them
 * to slots. setze_schaden then binds a damage, derives keys from its linked fault, adds defaults
 * and only afterwards fills the fields from the record. From then on each slot copies one field
 * into its column and emits pruefe_daten_signal so that listeners can check the data again. The
 * slots share fschaden, which is null while no damage is bound, and fblockiert, which keeps the
 * filling of text and date fields from being written back as user input.
 */
#include "damage/cschadenwidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_schaden.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schadensorte.h"

#include <QDoubleValidator>
#include <QIntValidator>

#include <limits>

using namespace schadenseite;

namespace {
// Each restriction is set under the id of its source. leite_schluessel_ab uses one id per key
// column, so both branches that restrict the damage occasion pass the same one.
constexpr uint32_t QUELLE_ANLASS = 10000;
constexpr uint32_t QUELLE_MASSNAHME = 10001;
constexpr uint32_t QUELLE_URSACHE = 10002;
constexpr uint32_t QUELLE_ZEIT = 10003;

// Damage cause of a fault location's cause (0 to 16); "" derives none.
CQString ursache_zum_fehlerort(int32_t ursache)
{
    // Several causes can share one key: 7 and 8 both give "02". Causes 12 and 13 also end in the
    // default, because leite_schluessel_ab offers a list of keys for them instead of a single one.
    switch (ursache) {
    case 0: return "15";
    case 1:
    case 2: return "10";
    case 4: return "05";
    case 5: return "09";
    case 6: return "04";
    case 7:
    case 8: return "02";
    case 9: return "03";
    case 10: return "12";
    case 11: return "11";
    case 14: return "06";
    default: return CQString();
    }
}

// Shown in the general number format with six significant digits.
QString betrag_text(double wert)
{
    // KEIN_WERT marks a column without a value and becomes an empty field rather than a number.
    // Other amounts are rounded for display only: 1234.567 appears as 1234.57. The record keeps
    // its full value until the field is edited, because setze_schaden fills the fields with
    // fblockiert set.
    if (wert == static_cast<double>(KEIN_WERT)) return QString();
    return QString::number(wert, 'g', 6);
}
}  // namespace

CSchadenWidget::CSchadenWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_schaden>())
{
    // Registration lets the pointer type be carried as a signal argument in queued connections.
    qRegisterMetaType<CPopupAuswahl*>("CPopupAuswahl*");
    form->setupUi(this);
    gib_umbrochenen_labels_platz(this, 300);
    blockiere_signale(true);
    Ui::ui_schaden& f = *form;
    // One validator serves both cost fields and the height field; as a child of the page it is
    // deleted with it. It accepts amounts from 0 with up to two decimals, and standard notation
    // rules out typed exponents.
    auto* betrag = new QDoubleValidator(0.0, std::numeric_limits<double>::max(), 2, this);
    betrag->setNotation(QDoubleValidator::StandardNotation);
    f.fmassnahmenkostenLineEdit->setValidator(betrag);
    f.ffolgekostenLineEdit->setValidator(betrag);
    f.fhoeheFLlineEdit->setValidator(betrag);
    f.fanzahlfelderlineEdit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), this));
    f.fletztemassnahmeDateEdit->setDisplayFormat("dd.MM.yyyy");
    f.fnaechstemassnahmedateEdit->setDisplayFormat("dd.MM.yyyy");

    bereite_vor(f.fanlassAuswahl, EVdnKatalog::Schadensanlass, CQString(),
                tr("- Bitte Auswahl Anlass der Schadenmeldung -"));
    bereite_vor(f.fmassnahmeAuswahl, EVdnKatalog::Erforderliche_Massnahme, CQString(),
                tr("- Bitte Auswahl Erforderliche Maßnahme -"));
    bereite_vor(f.fursacheAuswahl, EVdnKatalog::SchadensursacheALT, CQString(),
                tr("- Bitte Auswahl Schadenursache -"));
    bereite_vor(f.fpotentialAuswahl, EVdnKatalog::Schadenspotential, CQString(),
                tr("- Bitte Auswahl Schadenpotenzial -"));
    bereite_vor(f.fletztemassnahmeAuswahl, EVdnKatalog::letzte_Massnahme, CQString(),
                tr("- Bitte Auswahl Letzte Maßnahme -"));
    bereite_vor(f.fnaechstemassnahmeAuswahl, EVdnKatalog::naechste_Massnahme, CQString(),
                tr("- Bitte Auswahl Nächste Maßnahme -"));
    bereite_vor(f.fzeitstoerungAuswahl, EVdnKatalog::Schadensschaetzzeit, CQString(),
                tr("- Bitte Auswahl Geschätzte Zeit -"));

    // All seven selections share one slot, which finds the column by comparing pointers. A further
    // selection needs an entry here, in rollen(), in that slot and in setze_schaden.
    for (CPopupAuswahl* a : {f.fanlassAuswahl, f.fmassnahmeAuswahl, f.fursacheAuswahl, f.fpotentialAuswahl,
                             f.fletztemassnahmeAuswahl, f.fnaechstemassnahmeAuswahl, f.fzeitstoerungAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &CSchadenWidget::auswahl_geandert_slot);
    // textChanged also fires when setText changes the content from code, so the connected slots
    // have to check fblockiert themselves.
    connect(f.ffolgeereignisLineEdit, &QLineEdit::textChanged, this, &CSchadenWidget::folgeereignistext_slot);
    connect(f.fanzahlfelderlineEdit, &QLineEdit::textChanged, this, &CSchadenWidget::anzahlfeldertext_slot);
    connect(f.fmassnahmenkostenLineEdit, &QLineEdit::textChanged, this,
            &CSchadenWidget::massnahmenkostentext_slot);
    connect(f.ffolgekostenLineEdit, &QLineEdit::textChanged, this, &CSchadenWidget::folgekostentext_slot);
    connect(f.fhoeheFLlineEdit, &QLineEdit::textChanged, this, &CSchadenWidget::hoeheFLtext_slot);
    connect(f.fletztemassnahmeDateEdit, &QDateEdit::dateChanged, this, &CSchadenWidget::letztemassnahmedate_slot);
    connect(f.fletztemassnahmeC, &QPushButton::clicked, this, &CSchadenWidget::clearlmdSlot);
    connect(f.fnaechstemassnahmedateEdit, &QDateEdit::dateChanged, this,
            &CSchadenWidget::naechstemassnahmedate_slot);
    connect(f.fnaechstemassnahmeC, &QPushButton::clicked, this, &CSchadenWidget::clearnmdSlot);
    blockiere_signale(false);
}

// The selections are taken back from the damage in the destructor body, while the form and its
// child widgets still exist and the pointers from rollen() are valid.
CSchadenWidget::~CSchadenWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

// Pairs each key column with the selection that edits it. Handing over and taking back both use
// this list, so the two stay in step.
CSchnittstellenRollen CSchadenWidget::rollen() const
{
    const Ui::ui_schaden& f = *form;
    return {{e_d_s_sanlass, f.fanlassAuswahl},
            {e_d_s_massn, f.fmassnahmeAuswahl},
            {e_d_s_ursache, f.fursacheAuswahl},
            {e_d_s_potential, f.fpotentialAuswahl},
            {e_d_s_letztemassn, f.fletztemassnahmeAuswahl},
            {e_d_s_naechstemassn, f.fnaechstemassnahmeAuswahl},
            {e_d_s_geschaetztezeit, f.fzeitstoerungAuswahl}};
}

// Two blocks are needed: blockSignals silences only the signals this page emits itself, while
// signals of the child fields still arrive. fblockiert makes the text and date slots ignore those.
void CSchadenWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
}

// Binds the page to a damage; null unbinds it. The order matters: keys are derived and defaults
// set in the record first, then the fields are read from it, so the page shows the final values.
void CSchadenWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    blockiere_signale(true);
    if (!fschaden) {
        // The early return has to lift the block itself, otherwise the page would stay silent.
        blockiere_signale(false);
        return;
    }
    Ui::ui_schaden& f = *form;
    const bool schema_c = ist_erfassungsschema_c();
    const int nummer = fschaden->gib_anlagennummer();
    const bool fl = ist_freileitung(nummer, schema_c);
    const bool uw = ist_umspannwerk(nummer, schema_c);
    // The height is shown for overhead lines only and the number of fields for substations only.
    zeige({f.LhoeheFL, f.fhoeheFLlineEdit}, fl);
    zeige({f.Lanzahlfelder, f.fanzahlfelderlineEdit}, uw);
    // The selections are handed over before leite_schluessel_ab, which asks the damage for its
    // cause interface.
    uebergib_schnittstellen(*fschaden, rollen());

    {
        // The inner scope ends the life of this object before the fields are filled.
        CEinschraenkung rahmen;
        rahmen.hebe_halt_auf();
        leite_schluessel_ab();
        // Only customer version 3 gets default measures, chosen by the kind of installation; the
        // first match wins, and without a match both stay empty.
        if (gib_ovmisc_kundenversion() == 3) {
            CQString letzte;
            CQString naechste;
            if (ist_kabelanlage(nummer, schema_c)) {
                letzte = "2";
                naechste = "5";
            } else if (fl) {
                letzte = "7";
                naechste = "6";
            } else if (ist_netzstation(nummer, schema_c) || uw) {
                letzte = "3";
                naechste = "2";
            }
            // A default fills only an empty column. A cable installation without a last measure
            // gets "2", but one that already holds "3" keeps it.
            if (!letzte.isEmpty() && fschaden->gib_string(e_d_s_letztemassn).isEmpty())
                fschaden->setze_string(e_d_s_letztemassn, letzte);
            if (!naechste.isEmpty() && fschaden->gib_string(e_d_s_naechstemassn).isEmpty())
                fschaden->setze_string(e_d_s_naechstemassn, naechste);
        }
    }

    zeige_schluessel(f.fanlassAuswahl, EVdnKatalog::Schadensanlass, fschaden->gib_string(e_d_s_sanlass), false);
    zeige_schluessel(f.fmassnahmeAuswahl, EVdnKatalog::Erforderliche_Massnahme, fschaden->gib_string(e_d_s_massn),
                     false);
    zeige_schluessel(f.fursacheAuswahl, EVdnKatalog::Schadensursache, fschaden->gib_string(e_d_s_ursache), false);
    zeige_schluessel(f.fpotentialAuswahl, EVdnKatalog::Schadenspotential, fschaden->gib_string(e_d_s_potential),
                     false);
    zeige_schluessel(f.fletztemassnahmeAuswahl, EVdnKatalog::letzte_Massnahme,
                     fschaden->gib_string(e_d_s_letztemassn), false);
    zeige_schluessel(f.fnaechstemassnahmeAuswahl, EVdnKatalog::naechste_Massnahme,
                     fschaden->gib_string(e_d_s_naechstemassn), false);
    zeige_schluessel(f.fzeitstoerungAuswahl, EVdnKatalog::Schadensschaetzzeit,
                     fschaden->gib_string(e_d_s_geschaetztezeit), false);
    f.ffolgeereignisLineEdit->setText(fschaden->gib_string(e_d_s_folgeereignis));
    f.fanzahlfelderlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_anzfeld)));
    f.fmassnahmenkostenLineEdit->setText(betrag_text(fschaden->gib_double(e_d_d_massnkosten)));
    f.ffolgekostenLineEdit->setText(betrag_text(fschaden->gib_double(e_d_d_folgekosten)));
    f.fhoeheFLlineEdit->setText(betrag_text(fschaden->gib_double(e_d_d_hoehefl)));
    const QDate letzte = fschaden->gib_zeit(e_d_v_zeitletztemassn).gib_qdatetime().date();
    if (letzte.isValid()) f.fletztemassnahmeDateEdit->setDate(letzte);
    const QDate naechste = fschaden->gib_zeit(e_d_v_zeitnaechstemassn).gib_qdatetime().date();
    if (naechste.isValid()) f.fnaechstemassnahmedateEdit->setDate(naechste);
    blockiere_signale(false);
}

// Derives keys from the fault behind the damage's fault location. Expects fschaden to be set, and
// does nothing when ist_fehlerort_frei is false or no fault is linked. Keys it derives replace
// those already in the record.
void CSchadenWidget::leite_schluessel_ab()
{
    if (!fschaden->ist_fehlerort_frei()) return;
    const CFe_base* fehlerort = fschaden->gib_fehlerort();
    const CStoerung* stoerung = fehlerort ? fehlerort->gib_stoerung() : nullptr;
    if (!stoerung) return;

    const bool vdnrelevant = stoerung->ist_vdnrelevant(false);
    // A fault that is not VDN-relevant leaves "01" as the only measure, so it is both the sole
    // choice and the stored key.
    if (!vdnrelevant) {
        CEinschraenkung::beschraenke(*fschaden, e_d_s_massn, QUELLE_MASSNAHME, {"01"});
        fschaden->setze_string(e_d_s_massn, "01");
    }

    CQString anlass;
    if (vdnrelevant) {
        const int nr = stoerung->gib_anlass_nr();
        const int fehlerart = stoerung->gib_fehlerart();
        // The occasion number and category take precedence over the fault type: number 24 with
        // fault type 4 gives "03", number 10 outside category M with type 4 gives "01". With type
        // 12 instead, three keys stay on offer and none is set.
        if (nr == 24 || nr == 25 || stoerung->ist_anlass_kategorie_m())
            anlass = "03";
        else if (fehlerart >= 0 && fehlerart <= 9)
            anlass = "01";
        else
            CEinschraenkung::beschraenke(*fschaden, e_d_s_sanlass, QUELLE_ANLASS, {"03", "06", "08"});
    } else {
        CEinschraenkung::beschraenke(*fschaden, e_d_s_sanlass, QUELLE_ANLASS, {"04", "05", "07"});
    }
    // A single derived key is made the only choice and then stored. An empty anlass means that one
    // of the lists above applies and the stored key stays as it is.
    if (!anlass.isEmpty()) {
        CEinschraenkung::beschraenke(*fschaden, e_d_s_sanlass, QUELLE_ANLASS, {anlass});
        fschaden->setze_string(e_d_s_sanlass, anlass);
    }

    CEingabeInterface* ursache_schnittstelle = fschaden->gib_ursache_schnittstelle();
    const int32_t fo_ursache = fehlerort->gib_ursache();
    const CQString ursache = ursache_zum_fehlerort(fo_ursache);
    CEingabeAuswahl ursachen;
    // Cause 5 allows only "09", cause 12 the seven keys "8a" to "8g" and cause 13 the five keys
    // "7a" to "7e". Cause 3 yields an empty list and therefore sets no restriction.
    if (!ursache.isEmpty())
        ursachen = {ursache};
    else if (fo_ursache == 12)
        ursachen = {"8a", "8b", "8c", "8d", "8e", "8f", "8g"};
    else if (fo_ursache == 13)
        ursachen = {"7a", "7b", "7c", "7d", "7e"};
    // The interface can be null, in which case the restriction is skipped; a single derived key is
    // still stored below.
    if (!ursachen.empty() && ursache_schnittstelle)
        ursache_schnittstelle->setze_auswahlbeschraenkung(QUELLE_URSACHE, ursachen);
    if (!ursache.isEmpty()) fschaden->setze_string(e_d_s_ursache, ursache);

    // Every damage with a linked fault gets the estimated time "0", whether or not the fault is
    // VDN-relevant.
    CEinschraenkung::beschraenke(*fschaden, e_d_s_geschaetztezeit, QUELLE_ZEIT, {"0"});
    fschaden->setze_string(e_d_s_geschaetztezeit, "0");
}

// The text and date slots follow one pattern: leave when no damage is bound or the page is filling
// itself, store the value, then signal. Signalling last lets listeners find the new value in the
// record.
void CSchadenWidget::folgeereignistext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_folgeereignis, form->ffolgeereignisLineEdit->text());
    emit pruefe_daten_signal();
}

// Runs on every change of the text, so half-typed and emptied input also passes through lies_uint
// into the record.
void CSchadenWidget::anzahlfeldertext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_anzfeld, lies_uint(form->fanzahlfelderlineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchadenWidget::massnahmenkostentext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_massnkosten, lies_double(form->fmassnahmenkostenLineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchadenWidget::folgekostentext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_folgekosten, lies_double(form->ffolgekostenLineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchadenWidget::hoeheFLtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_hoehefl, lies_double(form->fhoeheFLlineEdit->text()));
    emit pruefe_daten_signal();
}

void CSchadenWidget::letztemassnahmedate_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_zeit(e_d_v_zeitletztemassn, CZeitVDN(form->fletztemassnahmeDateEdit->date()));
    emit pruefe_daten_signal();
}

void CSchadenWidget::naechstemassnahmedate_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_zeit(e_d_v_zeitnaechstemassn, CZeitVDN(form->fnaechstemassnahmedateEdit->date()));
    emit pruefe_daten_signal();
}

// Stores the key of whichever selection changed.
void CSchadenWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fschaden || !aauswahl) return;
    // The page's own signals are held back while the key is stored. They must be released before
    // the emit at the end, since a signal emitted by a blocked object is lost.
    blockSignals(true);
    const Ui::ui_schaden& f = *form;
    unsigned spalte = 0;
    if (aauswahl == f.fanlassAuswahl)
        spalte = e_d_s_sanlass;
    else if (aauswahl == f.fmassnahmeAuswahl)
        spalte = e_d_s_massn;
    else if (aauswahl == f.fursacheAuswahl)
        spalte = e_d_s_ursache;
    else if (aauswahl == f.fpotentialAuswahl)
        spalte = e_d_s_potential;
    else if (aauswahl == f.fletztemassnahmeAuswahl)
        spalte = e_d_s_letztemassn;
    else if (aauswahl == f.fnaechstemassnahmeAuswahl)
        spalte = e_d_s_naechstemassn;
    else if (aauswahl == f.fzeitstoerungAuswahl)
        spalte = e_d_s_geschaetztezeit;
    // spalte remains 0 for a selection that is not one of the seven, and nothing is stored then;
    // the check signal still follows.
    if (spalte) uebernimm_schluessel(aauswahl, fschaden, spalte, "CSchadenWidget", 537);
    blockSignals(false);
    emit pruefe_daten_signal();
}

// Clears the date of the last measure by storing the replacement value directly in the record,
// without going through the date field.
void CSchadenWidget::clearlmdSlot()
{
    if (fblockiert || !fschaden) return;
    blockiere_signale(true);
    CZeitVDN leer;
    leer.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    fschaden->setze_zeit(e_d_v_zeitletztemassn, leer);
    // The block has to end before the emit, or pruefe_daten_signal would reach nobody.
    blockiere_signale(false);
    emit pruefe_daten_signal();
}

// Works like clearlmdSlot, but on the column for the next measure, leaving the last measure's date
// untouched.
void CSchadenWidget::clearnmdSlot()
{
    if (fblockiert || !fschaden) return;
    blockiere_signale(true);
    CZeitVDN leer;
    leer.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    fschaden->setze_zeit(e_d_v_zeitnaechstemassn, leer);
    blockiere_signale(false);
    emit pruefe_daten_signal();
}
