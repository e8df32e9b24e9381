/*
 * Carries the logic that onset pages share: building form rows, showing a record in them and
 * writing changes back. CGasEintrittsseite works mostly on fields passed in, while
 * CGasEintrittsseiteTA owns a fixed set of header rows and their slots. A change runs from a slot
 * into the record, usually followed by the plausibility check. fbusy keeps texts set by the
 * program from being written back as entries. The methods that apply rules read fstoerung without
 * a null test, so a record has to be attached first.
 */
#include "gas/seiten/gasstoerungseintritt_basis.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// The caption of the note depends on the cause code: "30" and "G6" have their own texts, and codes
// starting with 9 ask for a short name. So "91" does, while "99" falls back to "Anmerkung AE", as
// does an empty code. kontext selects the translations of the calling page.
QString gib_gas_ae_beschriftung(const CQString& anlass, const char* kontext)
{
    const char* text = "Anmerkung AE";
    if (anlass == QLatin1String("30")) text = "Erläuterung zu Anlass Sonstiges";
    else if (anlass == QLatin1String("G6")) text = "Hinweis, ob Gruppenbildung zwecks Sammelmeldung";
    else if (anlass.startsWith(QLatin1Char('9')) && anlass != QLatin1String("99")) text = "Kurzname des vorgelagerten NB";
    return QCoreApplication::translate(kontext, text);
}

// An unknown catalogue name leaves the emptied menu without a new info base; the caption is set
// all the same.
void bereite_gas_auswahl_vor(CPopupAuswahl* auswahl, const CQString& katalog, const QString& beschriftung)
{
    auswahl->leere_menue();
    if (CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog)) auswahl->setze_infobasis(basis);
    auswahl->setze_beschreibung(CQString(beschriftung));
    // The caption is read in full.
    if (QWidget* knopf = auswahl->gib_knopf()) knopf->setMinimumWidth(knopf->sizeHint().width());
}

// The flag is held twice under one column, as a bool and as "1" or "0". Both are written here so
// that they do not drift apart.
void setze_gas_hg(CGasStoerung* stoerung, bool an)
{
    stoerung->setze_bool(e_gs_s_hg, an);
    stoerung->setze_string(e_gs_s_hg, CQString(an ? "1" : "0"));
}

void entferne_gas_eingaben(CGasStoerung* stoerung, std::initializer_list<int> spalten,
                           std::initializer_list<CPopupAuswahl*> felder)
{
    // A record that left the list of loaded faults may be gone already.
    if (!stoerung || !CGasStoerung::ist_geladen(stoerung)) return;
    for (int spalte : spalten)
        for (CPopupAuswahl* feld : felder)
            if (feld) stoerung->entferne_eingabe(spalte, feld->gib_eingabeinterface());
}

CGasEintrittsseite::CGasEintrittsseite(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
}

QLabel* CGasEintrittsseite::fuege_label_ein(QGridLayout* gitter, int zeile, int spalte, const char* name,
                                            const QString& text, int spalten)
{
    QLabel* l = gib_gas_fettes_label(this, name, text);
    l->setWordWrap(false);
    gitter->addWidget(l, zeile, spalte, 1, spalten);
    return l;
}

CPopupAuswahl* CGasEintrittsseite::neue_auswahl(const char* name, int mindestbreite)
{
    auto* a = new CPopupAuswahl(this, CQString(name));
    a->setObjectName(QLatin1String(name));
    a->setFocusPolicy(Qt::StrongFocus);
    if (mindestbreite > 0) a->setMinimumWidth(mindestbreite);
    return a;
}

// Brings fields and record in line with a newly stored cause. Unlike zeige_anlassfelder it also
// changes the record: where the cause does not permit a field, the field is locked and its stored
// value is erased. Where it does, the field is only unlocked and stored text stays. hr may be null
// for pages without that selection.
void CGasEintrittsseite::wende_anlassregeln_an(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge,
                                               CPopupAuswahl* hr, const char* kontext)
{
    CGasStoerung* s = fstoerung;
    if (s->ist_anlass_30_g6_9x()) {
        ae->setEnabled(true);
    } else {
        ae->setEnabled(false);
        ae->clear();
        s->setze_string(e_gs_s_ae, CQString());
    }
    aelabel->setText(gib_gas_ae_beschriftung(s->gib_string(e_gs_s_a), kontext));
    if (s->ist_anlass_20_30_80_9x()) {
        hg->setEnabled(true);
        hge->setze_aktiv(true);
    } else {
        hg->setChecked(false);
        hg->setEnabled(false);
        hge->setze_aktiv(false);
        hge->setze_text(CQString());
        s->setze_string(e_gs_s_hge, CQString());
        // Clearing the check box is not enough: under behandle_auswahl its signal is blocked and
        // HG_slot is not reached, so the flag is written directly.
        setze_gas_hg(s, false);
    }
    if (!hr) return;
    if (s->ist_anlass_9x_ohne_99()) {
        hr->setze_aktiv(true);
    } else {
        hr->setze_aktiv(false);
        s->setze_string(e_gs_s_hr, CQString());
    }
}

// Shows what the record holds for the current cause and writes nothing to it. It is meant to run
// with signals blocked, otherwise the texts set here would come back through the slots.
void CGasEintrittsseite::zeige_anlassfelder(QLineEdit* ae, QLabel* aelabel, QCheckBox* hg, CLineEdit* hge,
                                            CPopupAuswahl* hr, const char* kontext)
{
    CGasStoerung* s = fstoerung;
    if (s->ist_anlass_30_g6_9x()) {
        ae->setText(s->gib_string(e_gs_s_ae));
        aelabel->setText(gib_gas_ae_beschriftung(s->gib_string(e_gs_s_a), kontext));
    } else {
        ae->setEnabled(false);
    }
    if (hr) {
        // This test admits "99".
        if (s->ist_anlass_9x()) zeige_gas_katalogcode(hr, CQString("Druckstufe"), s->gib_string(e_gs_s_hr));
        else hr->setze_aktiv(false);
    }
    if (s->ist_anlass_20_30_80_9x()) {
        if (s->ist_hoehere_gewalt()) {
            hg->setChecked(true);
            hge->setze_text(s->gib_string(e_gs_s_hge));
        } else {
            hg->setChecked(false);
        }
    }
}

// Nests two grids: the inner one takes the rows, the outer one leaves cells to its right and below
// for the spacers of schliesse_layout_ab. It must run before anything uses gridLayout.
void CGasEintrittsseite::baue_gitter()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(3);
    gridLayout_2->setContentsMargins(3, 3, 3, 3);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    gridLayout_2->addLayout(gridLayout, 0, 0);
}

// Frame for a user's choice: block, run the branch, handle a CFehlerBasis, check, release. The
// branch can therefore set the page's fields without starting other slots.
void CGasEintrittsseite::behandle_auswahl(CPopupAuswahl* sender, const char* klasse, int zeile,
                                          const std::function<void()>& zweig)
{
    blockiere_signale(true);
    // Taken before the branch runs, because the branch may change the sender's text, as a refused
    // fault location does; the error handling gets the code the user chose.
    const CQString code = sender->gib_text();
    try {
        zweig();
    } catch (CFehlerBasis& fehler) {
        fang_auswahl(fehler, sender, code, [sender] { sender->setze_text(CQString()); }, klasse, zeile, FANG_ERROR,
                     [this] { blockiere_signale(false); });
    }
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}

// Does nothing without a record or while fbusy is set, so text put in by the program is not taken
// for an entry. The note texts ask for the check, the causer text does not.
void CGasEintrittsseite::schreibe_text(int spalte, const CQString& text, bool pruefen)
{
    if (!fstoerung || fbusy) return;
    fstoerung->setze_string(spalte, text);
    if (pruefen) pruefe_gas_stoerung(fstoerung);
}

// Presets the values that follow from a planned fault or cause 99. A planned fault gets "1" for
// the supply interruption, an unplanned one with cause 99 gets "0". The strings are written
// directly and not through schreibe_re and schreibe_us, so the form's report flags are not raised
// here.
void CGasEintrittsseite::wende_anlass_g_99_an(bool mit_unfallseite)
{
    CGasStoerung* s = fstoerung;
    if (!s->ist_geplant() && !s->ist_anlass_99()) return;
    s->setze_string(e_gs_s_b, CQString());
    s->setze_string(e_gs_s_re, CQString(s->ist_geplant() ? "1" : "0"));
    s->setze_string(e_gs_s_us, CQString("0"));
    if (mit_unfallseite && funfallseite) funfallseite->leere_unfalldaten();
}

// The form's flag is raised only at the first entry, so the old value must be read before the new
// one is written. Empty to "1" raises it; "0" to "1" does not.
void CGasEintrittsseite::schreibe_re(const CQString& k)
{
    if (fformular && k == QLatin1String("1") && fstoerung->gib_string(e_gs_s_re).isEmpty())
        fformular->setze_bna_relevant(true);
    fstoerung->setze_string(e_gs_s_re, k);
}

// Same order as in schreibe_re, but any code other than "0" counts: empty to "2" raises the flag,
// while empty to "0" or "1" to "2" does not.
void CGasEintrittsseite::schreibe_us(const CQString& k)
{
    if (fformular && k != QLatin1String("0") && fstoerung->gib_string(e_gs_s_us).isEmpty())
        fformular->setze_dvgw_relevant(true);
    fstoerung->setze_string(e_gs_s_us, k);
}

void CGasEintrittsseite::schalte_hg(QCheckBox* hg, CLineEdit* hge, bool wert, bool nur_dvgw)
{
    if (!fstoerung || fbusy) return;
    // When the check box itself sent the signal, it already has this value and emits nothing, so
    // the slot does not call itself.
    hg->setChecked(wert);
    hge->setze_aktiv(wert);
    setze_gas_hg(fstoerung, wert);
    if (nur_dvgw) pruefe_gas_stoerung_dvgw(fstoerung);
    else pruefe_gas_stoerung(fstoerung);
}

void CGasEintrittsseite::aktualisiere_unfallseite()
{
    if (!funfallseite) return;
    // The inputs are locked in both cases; only the data differs, taken over for a DVGW relevant
    // fault and cleared for any other.
    if (QWidget* w = funfallseite->gib_widget()) setze_eingaben_aktiv(w, false);
    if (fstoerung->ist_dvgw_relevant()) funfallseite->uebernimm_unfalldaten();
    else funfallseite->leere_unfalldaten();
}

#include "gas/forms/gas_baumeintrag.h"
#include "gas/model/cgasschaden.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/gui/sted_delegates.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QFrame>
#include <QSpacerItem>

CGasEintrittsseiteTA::CGasEintrittsseiteTA(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CGasEintrittsseite(parent, name, fl)
{
}

// Creates rows 0 to 9 with labels in column 0, the check box in column 1 and the other fields from
// column 2. spalten is the span of the wide fields, and the separator adds the two columns before
// them, so 2 gives it a span of 4. The other methods of this class use these widgets, so a page
// calls this first.
void CGasEintrittsseiteTA::baue_kopfzeilen(const char* formkontext, int spalten)
{
    auto tr_form = [formkontext](const char* text) { return QCoreApplication::translate(formkontext, text); };
    baue_gitter();

    fstoereintrittLabel2 = fuege_label_ein(gridLayout, 0, 0, "fstoereintrittLabel2", tr_form("Störungsbeginn TA"));
    ftimeEdit2 = new CDatumLineEdit2(this, CQString("ftimeEdit2"));
    ftimeEdit2->setObjectName(QStringLiteral("ftimeEdit2"));
    ftimeEdit2->setFixedWidth(140);
    gridLayout->addWidget(ftimeEdit2, 0, 2);
    LSU = fuege_label_ein(gridLayout, 1, 0, "LSU", tr_form("Schadensursache SU"));
    fSUAuswahl = neue_auswahl("fSUAuswahl", 400);
    gridLayout->addWidget(fSUAuswahl, 1, 2, 1, spalten);
    LVerursacher = fuege_label_ein(gridLayout, 2, 0, "LVerursacher", tr_form("Verursacher"));
    lineEditVerursacher = new QLineEdit(this);
    lineEditVerursacher->setObjectName(QStringLiteral("lineEditVerursacher"));
    gridLayout->addWidget(lineEditVerursacher, 2, 2, 1, spalten);
    LURM = fuege_label_ein(gridLayout, 3, 0, "LURM", tr_form("Rohrmaterial URM"));
    fURMAuswahl = neue_auswahl("fURMAuswahl", 400);
    gridLayout->addWidget(fURMAuswahl, 3, 2, 1, spalten);
    LUNW = fuege_label_ein(gridLayout, 4, 0, "LUNW", tr_form("Nennweite UNW"));
    fUNWAuswahl = neue_auswahl("fUNWAuswahl", 400);
    gridLayout->addWidget(fUNWAuswahl, 4, 2, 1, spalten);
    fULabel_VADRO = fuege_label_ein(gridLayout, 5, 0, "fULabel_VADRO", tr_form("Unfall/Schäden US"));
    fUAuswahl_VADRO = neue_auswahl("fUAuswahl_VADRO", 0);
    gridLayout->addWidget(fUAuswahl_VADRO, 5, 2);
    line_VADRO = new QFrame(this);
    line_VADRO->setObjectName(QStringLiteral("line_VADRO"));
    line_VADRO->setFrameShape(QFrame::HLine);
    line_VADRO->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line_VADRO, 6, 0, 1, 2 + spalten);
    fstoerklassLabel = fuege_label_ein(gridLayout, 7, 0, "fstoerklassLabel", tr_form("Störungsanlass A"));
    fanlassAuswahl = neue_auswahl("fanlassAuswahl", 400);
    gridLayout->addWidget(fanlassAuswahl, 7, 2, 1, spalten);
    fAEtextLabel = fuege_label_ein(gridLayout, 8, 0, "fAEtextLabel", tr_form("Anmerkung AE"));
    lineEditAE = new QLineEdit(this);
    lineEditAE->setObjectName(QStringLiteral("lineEditAE"));
    gridLayout->addWidget(lineEditAE, 8, 2, 1, spalten);
    fHGEtextLabel = fuege_label_ein(gridLayout, 9, 0, "fHGEtextLabel", tr_form("Höhere Gewalt HG"));
    fHGEtextLabel->setFixedWidth(150);
    fHGcheckBox = new QCheckBox(this);
    fHGcheckBox->setObjectName(QStringLiteral("fHGcheckBox"));
    fHGcheckBox->setMaximumWidth(30);
    gridLayout->addWidget(fHGcheckBox, 9, 1);
    lineEditHGE = new CLineEdit(this, CQString("lineEditHGE"));
    lineEditHGE->setObjectName(QStringLiteral("lineEditHGE"));
    gridLayout->addWidget(lineEditHGE, 9, 2, 1, spalten);

    ftimeEdit2->setze_pflichtfarbe(gib_pflichtfarbe());
    ftimeEdit2->setze_pflicht(true);
}

void CGasEintrittsseiteTA::schliesse_layout_ab(int breite, int hoehe)
{
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 1, 0);
    // The larger value wins in each direction: 680 by 421 with a minimum hint of 700 by 400 gives
    // 700 by 421.
    resize(QSize(breite, hoehe).expandedTo(minimumSizeHint()));
}

void CGasEintrittsseiteTA::setze_ae_beschriftung()
{
    if (!fstoerung) return;
    fAEtextLabel->setText(gib_gas_ae_beschriftung(fstoerung->gib_string(e_gs_s_a), gib_klassenname()));
}

// An invalid time is replaced by a default for the year of the fault's key and stored at once, so
// merely showing a fault can change its record.
void CGasEintrittsseiteTA::zeige_eintrittszeit()
{
    CZeitVDN ta = fstoerung->gib_zeit(e_gs_v_ta);
    if (ta.ist_ungueltig()) {
        ta = gib_vorgabedatum(fstoerung->gib_schluessel().gib_jahr());
        fstoerung->setze_zeit(e_gs_v_ta, ta);
    }
    ftimeEdit2->setze_jahr_text(CQString(QString::number(fstoerung->gib_schluessel().gib_jahr())));
    ftimeEdit2->setze_jahrpruefung(true, false);
    ftimeEdit2->setze_wert(ta.gib_qdatetime());
}

// Other versions hide these fields and skip their catalogues. The widgets still exist, so code
// that touches them, such as the signal blocking, needs no version test.
void CGasEintrittsseiteTA::bereite_version1_felder_vor(bool version1)
{
    auto tr_seite = [this](const char* text) { return QCoreApplication::translate(gib_klassenname(), text); };
    if (!version1) {
        for (QWidget* w : std::initializer_list<QWidget*>{LSU, fSUAuswahl, LVerursacher, lineEditVerursacher, LURM,
                                                           fURMAuswahl, LUNW, fUNWAuswahl, fULabel_VADRO,
                                                           fUAuswahl_VADRO})
            w->hide();
        return;
    }
    bereite_gas_auswahl_vor(fUAuswahl_VADRO, CQString("Unfall/Schaden"), tr_seite("- Bitte Auswahl Unfall/Schäden -"));
    line_VADRO->show();
    bereite_gas_auswahl_vor(fURMAuswahl, CQString("Rohrmaterial"), tr_seite("- Bitte Auswahl Rohrmaterial -"));
    bereite_gas_auswahl_vor(fUNWAuswahl, CQString("Nennweite"), tr_seite("- Bitte Auswahl Nennweite -"));
    bereite_gas_auswahl_vor(fSUAuswahl, CQString("Schadensursache"), tr_seite("- Bitte Auswahl Schadensursache -"));
    fHGcheckBox->hide();
}

// A field or column added here must also go into the lists a page passes to entferne_gas_eingaben,
// or the record keeps the interface of a destroyed widget.
void CGasEintrittsseiteTA::registriere_version1_eingaben()
{
    fstoerung->setze_eingabe(e_gs_s_us, fUAuswahl_VADRO->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_urm, fURMAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_unw, fUNWAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_go_s_su, fSUAuswahl->gib_eingabeinterface());
}

void CGasEintrittsseiteTA::zeige_version1_felder()
{
    CGasStoerung* s = fstoerung;
    zeige_gas_katalogcode(fUAuswahl_VADRO, CQString("Unfall/Schaden"), s->gib_string(e_gs_s_us));
    // The damage cause is kept in the first damage and not in the fault, so a fault without any
    // damage gets one here before the values are read.
    if (!s->gib_ersten_schaden()) s->neuer_schaden(false);
    zeige_gas_katalogcode(fURMAuswahl, CQString("Rohrmaterial"), s->gib_string(e_gs_s_urm));
    zeige_gas_katalogcode(fUNWAuswahl, CQString("Nennweite"), s->gib_string(e_gs_s_unw));
    if (const CGasSchaden* schaden = s->gib_ersten_schaden())
        zeige_gas_katalogcode(fSUAuswahl, CQString("Schadensursache"), schaden->gib_string(e_go_s_su));
}

// Returns false, with the record unchanged, for any selection but these three. The damage cause
// goes to the first damage, which zeige_version1_felder creates if needed.
bool CGasEintrittsseiteTA::behandle_version1_auswahl(CPopupAuswahl* aauswahl, const CQString& k)
{
    if (aauswahl == fURMAuswahl) {
        fstoerung->setze_rohrmaterial(k, false);
    } else if (aauswahl == fUNWAuswahl) {
        fstoerung->setze_nennweite(k, false);
    } else if (aauswahl == fSUAuswahl) {
        if (CGasSchaden* schaden = fstoerung->gib_ersten_schaden()) schaden->setze_schadensursache(k, false);
    } else {
        return false;
    }
    return true;
}

void CGasEintrittsseiteTA::datetime_changed_slot(bool aisvalid)
{
    if (!fstoerung) return;
    // A time the validator rejects (outside the report year and the next)
    // is neither stored nor remembered; the edit shows it as missing.
    if (!aisvalid) return;
    const CZeitVDN ta = ftimeEdit2->gib_zeit();
    // The time is stored first, since the check and the tree entry are given only the record.
    fstoerung->setze_zeit(e_gs_v_ta, ta);
    merke_vorgabedatum(ta);
    pruefe_gas_stoerung(fstoerung);
    aktualisiere_gas_baumeintrag(fstoerung, false);
}

void CGasEintrittsseiteTA::HG_slot(bool wert) { schalte_hg(fHGcheckBox, lineEditHGE, wert, false); }

void CGasEintrittsseiteTA::AEtext_slot() { schreibe_text(e_gs_s_ae, CQString(lineEditAE->text()), true); }
void CGasEintrittsseiteTA::HGEtext_slot() { schreibe_text(e_gs_s_hge, lineEditHGE->gib_text(), true); }
void CGasEintrittsseiteTA::Verursachertext_slot()
{
    schreibe_text(e_gs_s_verursacher, CQString(lineEditVerursacher->text()), false);
}
