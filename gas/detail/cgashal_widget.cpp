/*
 * Builds the form for a pipeline or house connection fault and copies data both ways between its
 * inputs and the fault record. The constructor lays out the widgets, then fills fauswahlen, the
 * table that ties each catalogue popup to its record column and catalogue; loading, linking,
 * blocking and saving of the popups run over that table. setze_stoerung links the popups to a
 * fault and shows its values, after which the slots write each change straight back. While values
 * are shown, blockiere_signale keeps the slots from writing them back. Until a fault has been set,
 * the slots do nothing.
 */
#include "gas/detail/cgashal_widget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/detail/gasstoerungsmeldung_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// Looks captions up in the context "ui_gasHAL", whereas tr() in the constructor uses the class
// context. A text moved from one to the other needs its translation there too; without one Qt
// returns the German source text.
QString tr_hal(const char* text) { return QCoreApplication::translate("ui_gasHAL", text); }

// The grid has no parent yet; it gets its owner when baue_formular adds it to the outer layout
// with addLayout.
QGridLayout* hal_gitter(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QLatin1String(name));
    g->setSpacing(3);
    return g;
}

}  // namespace

CGasHAL_widget::CGasHAL_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl) : CWidget(parent, name, fl)
{
    // Has to come first: the table below copies the popup pointers, and blockiere_signale
    // dereferences ftextursacheE.
    baue_formular();
    ferfassungswidget = nullptr;
    // fauswahlen is still empty here, so this sets the flag and blocks only the page itself and
    // ftextursacheE. Popup changes during the setup end in auswahl_geandert_slot, which returns
    // while fstoerung is null.
    blockiere_signale(true);
    using W = CGasHAL_widget;
    // One row per popup. A new catalogue popup needs a row here and, at the same index, a caption
    // in themen; loading, linking, blocking and saving then follow from the row.
    fauswahlen = {{fMOPAuswahl, e_gs_s_mop, &gib_gaskatalog_mop()},
                  {fDNAuswahl, e_gs_s_dn, &gib_gaskatalog_nominaldurchmesser()},
                  {fMaterialAuswahl, e_gs_s_material, &gib_gaskatalog_material()},
                  {fbjahrAuswahl, e_gs_s_bjahr, &gib_gaskatalog_baujahr()},
                  {fEreignisursacheAuswahl, e_gs_s_eursache, &gib_gaskatalog_ereignisursache()},
                  {fErstmeldungAuswahl, e_gs_s_erstmeldung, &gib_gaskatalog_erstmeldung()},
                  {fLeckagegroesseAuswahl, e_gs_s_leckage, &gib_gaskatalog_leckagegroesse()},
                  {fBauteilAuswahl, e_gs_s_bauteil, &gib_gaskatalog_bauteil()}};
    for (const SAuswahl& a : fauswahlen)
        connect(a.auswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fMOPE, &QLineEdit::textChanged, this, &W::MOPtext_slot);
    connect(fDNE, &QLineEdit::textChanged, this, &W::DNtext_slot);
    connect(fMaterialE, &QLineEdit::textChanged, this, &W::Materialtext_slot);
    connect(fbjahrE, &QLineEdit::textChanged, this, &W::bjahrtext_slot);
    connect(fdruckE, &QLineEdit::textChanged, this, &W::drucktext_slot);
    connect(ftextursacheE, &QLineEdit::textChanged, this, &W::ursachetext_slot);
    // Paired with fauswahlen by index only, so both lists must keep the same order and length.
    // Index 1, for example, is fDNAuswahl and gives the untranslated prompt "- Bitte Auswahl
    // Nominaldurchmesser -".
    const char* const themen[] = {"MOP",           "Nominaldurchmesser", "Material", "Baujahr", "Ereignisursache",
                                  "Erstmeldung",   "Leckagegröße",       "Bauteil"};
    for (size_t i = 0; i < fauswahlen.size(); ++i) {
        CPopupAuswahl* a = fauswahlen[i].auswahl;
        a->leere_menue();
        a->setze_infobasis(fauswahlen[i].katalog);
        a->setze_beschreibung(CQString(tr("- Bitte Auswahl ") + tr(themen[i]) + tr(" -")));
    }
    blockiere_signale(false);
}

// The popups are child widgets and are deleted only later, by the QWidget destructor, so their
// input interfaces still exist here. The fault must also still exist if one was set, because
// fstoerung is a plain pointer that is dereferenced.
CGasHAL_widget::~CGasHAL_widget() { melde_eingaben_ab(); }

// Counterpart of the setze_eingabe loop in setze_stoerung: takes the same column and interface
// pairs out of the fault that fstoerung points to at the time of the call.
void CGasHAL_widget::melde_eingaben_ab()
{
    if (!fstoerung) return;
    for (const SAuswahl& a : fauswahlen) fstoerung->entferne_eingabe(a.spalte, a.auswahl->gib_eingabeinterface());
}

// Columns of the upper grid are caption, catalogue range, a narrow gap and the optional exact
// value. The children get this page as parent, so Qt deletes them with it.
void CGasHAL_widget::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_gasHAL"));
    resize(790, 373);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setBaseSize(100, 100);
    setWindowTitle(tr_hal("Leitungen u. Hausanschlüsse"));
    auto* oben = new QGridLayout(this);
    oben->setObjectName(QStringLiteral("gridLayout_3"));
    oben->setSpacing(3);
    oben->setContentsMargins(3, 3, 3, 3);

    auto label = [this](const char* name, const char* text, QSizePolicy::Policy h) {
        QLabel* l = gib_gas_fettes_label(this, name, tr_hal(text));
        l->setSizePolicy(h, QSizePolicy::Fixed);
        l->setMinimumHeight(20);
        return l;
    };
    auto auswahl = [this](const char* name) {
        auto* a = new CPopupAuswahl(this);
        a->setObjectName(QLatin1String(name));
        a->setFocusPolicy(Qt::StrongFocus);
        return a;
    };
    auto wert = [this](const char* name, int breite) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        e->setMinimumSize(breite, 20);
        e->setMaximumWidth(breite);
        return e;
    };

    QGridLayout* attribute = hal_gitter("gridLayout");
    LUeber1 = label("LUeber1", "Leitungsattribute", QSizePolicy::Fixed);
    LUeber2 = label("LUeber2", "Wertebereich", QSizePolicy::Fixed);
    LUeber3 = label("LUeber3", "exakter Wert (optional)", QSizePolicy::Fixed);
    LMOP = label("LMOP", "MOP [bar]", QSizePolicy::Fixed);
    LDN = label("LDN", "Nominaldurchmesser [mm]", QSizePolicy::Fixed);
    Lmaterial = label("Lmaterial", "Material", QSizePolicy::Fixed);
    Lbaujahr = label("Lbaujahr", "Baujahr", QSizePolicy::Fixed);
    Ldruck = label("Ldruck", "Betriebsdruck [bar]", QSizePolicy::Fixed);
    fMOPAuswahl = auswahl("fMOPAuswahl");
    fMOPAuswahl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fDNAuswahl = auswahl("fDNAuswahl");
    fMaterialAuswahl = auswahl("fMaterialAuswahl");
    fbjahrAuswahl = auswahl("fbjahrAuswahl");
    // 300 wide at least; wider where the caption needs it.
    for (CPopupAuswahl* a : {fMOPAuswahl, fDNAuswahl, fMaterialAuswahl, fbjahrAuswahl}) {
        // The MOP popup keeps the policy set above; the other three get a fixed width and a
        // flexible height.
        if (a != fMOPAuswahl) a->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        a->setMinimumWidth(300);
    }
    fMOPE = wert("fMOPE", 80);
    fDNE = wert("fDNE", 80);
    fMaterialE = wert("fMaterialE", 250);
    fbjahrE = wert("fbjahrE", 80);
    fdruckE = wert("fdruckE", 80);
    attribute->addWidget(LUeber1, 0, 0);
    attribute->addWidget(LUeber2, 0, 1);
    attribute->addWidget(LUeber3, 0, 3);
    attribute->addWidget(LMOP, 1, 0);
    attribute->addWidget(fMOPAuswahl, 1, 1);
    attribute->addWidget(fMOPE, 1, 3);
    attribute->addWidget(LDN, 2, 0);
    attribute->addWidget(fDNAuswahl, 2, 1);
    attribute->addItem(new QSpacerItem(17, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 2);
    attribute->addWidget(fDNE, 2, 3);
    attribute->addWidget(Lmaterial, 3, 0);
    attribute->addWidget(fMaterialAuswahl, 3, 1);
    attribute->addWidget(fMaterialE, 3, 3);
    attribute->addWidget(Lbaujahr, 4, 0);
    attribute->addWidget(fbjahrAuswahl, 4, 1);
    attribute->addWidget(fbjahrE, 4, 3);
    // The operating pressure has no catalogue, so column 1 stays empty in this row and only the
    // exact value can be entered.
    attribute->addWidget(Ldruck, 5, 0);
    attribute->addWidget(fdruckE, 5, 3);

    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("line2"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    linie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QGridLayout* ereignis = hal_gitter("gridLayout_2");
    LEreignisursache = label("LEreignisursache", "Ereignisursache", QSizePolicy::Preferred);
    Lursachen2 = label("Lursachen2", "Ursachen", QSizePolicy::Preferred);
    LErstmeldung = label("LErstmeldung", "Erstmeldung", QSizePolicy::Preferred);
    LLeckagegroesse = label("LLeckagegroesse", "Leckagegröße", QSizePolicy::Preferred);
    LBauteil = label("LBauteil", "Bauteil", QSizePolicy::Preferred);
    fEreignisursacheAuswahl = auswahl("fEreignisursacheAuswahl");
    fEreignisursacheAuswahl->setMinimumWidth(420);
    fEreignisursacheAuswahl->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    ftextursacheE = new CLineEdit(this);
    ftextursacheE->setObjectName(QStringLiteral("ftextursacheE"));
    ftextursacheE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fErstmeldungAuswahl = auswahl("fErstmeldungAuswahl");
    fLeckagegroesseAuswahl = auswahl("fLeckagegroesseAuswahl");
    fBauteilAuswahl = auswahl("fBauteilAuswahl");
    for (CPopupAuswahl* a : {fErstmeldungAuswahl, fLeckagegroesseAuswahl, fBauteilAuswahl}) {
        a->setMinimumWidth(300);
        a->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    ereignis->addWidget(LEreignisursache, 0, 0);
    ereignis->addWidget(fEreignisursacheAuswahl, 0, 1);
    ereignis->addWidget(Lursachen2, 1, 0);
    ereignis->addWidget(ftextursacheE, 1, 1, 1, 2);
    // Spans rows 2 and 3, while its caption sits in row 3 only.
    ereignis->addWidget(fErstmeldungAuswahl, 2, 1, 2, 1);
    ereignis->addWidget(LErstmeldung, 3, 0);
    ereignis->addWidget(LLeckagegroesse, 4, 0);
    ereignis->addWidget(fLeckagegroesseAuswahl, 4, 1);
    ereignis->addItem(new QSpacerItem(180, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 2);
    ereignis->addWidget(LBauteil, 5, 0);
    ereignis->addWidget(fBauteilAuswahl, 5, 1);

    oben->addLayout(attribute, 0, 0);
    // Takes the spare width beside all three rows, and the spacer in row 3 takes the spare height,
    // so the form stays at the top left when the page grows.
    oben->addItem(new QSpacerItem(183, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 3, 1);
    oben->addWidget(linie, 1, 0);
    oben->addLayout(ereignis, 2, 0);
    oben->addItem(new QSpacerItem(738, 53, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
}

// The five plain line edits are not blocked here and go on emitting textChanged; their slots test
// fblockiert instead. The state is a flag and not a counter, so calls do not nest: the first call
// with false lifts the block, however many calls with true came before.
void CGasHAL_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (const SAuswahl& a : fauswahlen) a.auswahl->blockSignals(ablockSignals);
    ftextursacheE->blockSignals(ablockSignals);
}

// A null fault is ignored, and the page then keeps the fault it had. Setting the same fault again
// skips the withdrawal but links and shows everything anew.
void CGasHAL_widget::setze_stoerung(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    // Must run before fstoerung is replaced, since melde_eingaben_ab works on the old pointer;
    // otherwise the old fault would keep links to popups that now show another one.
    if (fstoerung && fstoerung != stoerung) melde_eingaben_ab();
    fstoerung = stoerung;
    blockiere_signale(true);
    // The construction year is hidden only when ist_stoerort_1_8() holds and the year in the key
    // is before 2018: 2017 hides the row, 2018 shows it. zeige_baujahr can still overrule this for
    // customer version 1.
    const bool verbergen =
        fstoerung->ist_stoerort_1_8() && static_cast<unsigned>(fstoerung->gib_schluessel().gib_jahr()) < 2018u;
    zeige_baujahr(!verbergen);
    for (const SAuswahl& a : fauswahlen) fstoerung->setze_eingabe(a.spalte, a.auswahl->gib_eingabeinterface());
    for (const SAuswahl& a : fauswahlen) {
        zeige_gas_katalogcode(a.auswahl, a.katalog, fstoerung->gib_string(a.spalte));
        // Whether the cause text is mandatory depends on the stored cause, so it is set again with
        // each load.
        if (a.spalte == e_gs_s_eursache) ftextursacheE->setze_pflicht(fstoerung->ist_ereignisursache_99());
    }
    // A stored 0 is a value and shows as 0; only the unset value is empty.
    for (const SGasFeld& f : {SGasFeld{fMOPE, e_gs_d_mop, true}, SGasFeld{fdruckE, e_gs_d_druck, true},
                              SGasFeld{fDNE, e_gs_i_dn, false}, SGasFeld{fbjahrE, e_gs_i_ubj, false}})
        zeige_gas_feld(f, *fstoerung);
    // setText emits textChanged when the text differs, and this edit is not blocked; fblockiert is
    // what stops Materialtext_slot from writing back.
    fMaterialE->setText(fstoerung->gib_string(e_gs_s_material_e));
    ftextursacheE->setze_text(fstoerung->gib_string(e_gs_s_eursache_anm));
    blockiere_signale(false);
}

// Caption, popup and exact value are switched together. In customer version 1 the argument has no
// effect: even zeigen == false leaves the row visible.
void CGasHAL_widget::zeige_baujahr(bool zeigen)
{
    const bool sichtbar = zeigen || gib_ovmisc_kundenversion() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Lbaujahr, fbjahrAuswahl, fbjahrE}) w->setVisible(sichtbar);
}

// Finds the sender in fauswahlen and writes its code to that row's column. A null or unknown
// sender matches no row, so nothing is written, but the check at the end still runs.
void CGasHAL_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung) return;
    blockSignals(true);
    blockiere_signale(true);
    // Read before the try block so that the error report can name the code that was refused.
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    try {
        for (const SAuswahl& a : fauswahlen) {
            if (a.auswahl != aauswahl) continue;
            fstoerung->setze_string(a.spalte, code);
            if (a.spalte != e_gs_s_eursache) break;
            // Decided from the code just chosen. If it counts as cause 99, the free text becomes
            // active and mandatory; for other causes it is disabled and emptied.
            const bool andere = fstoerung->ist_ereignisursache_99(code);
            ftextursacheE->setze_aktiv(andere);
            ftextursacheE->setze_pflicht(andere);
            if (!andere) {
                ftextursacheE->setze_text(CQString());
                // The text field is blocked at this point, so emptying it does not reach
                // ursachetext_slot; the record has to be cleared here or it would keep the old
                // text.
                fstoerung->setze_string(e_gs_s_eursache_anm, CQString());
            }
            break;
        }
    } catch (CFehlerBasis& fehler) {
        // A failed write does not end the slot: after the report the fault is still checked below,
        // with what it holds by then.
        melde_gas_auswahlfehler(aauswahl, code, "CGasHAL_widget", __LINE__, fehler);
        blockiere_signale(false);
    }
    pruefe_gas_stoerung(fstoerung);
    blockSignals(false);
    blockiere_signale(false);
}

// Runs on each text change, not just when editing ends. Column and flag must match the entry for
// fMOPE in setze_stoerung, which shows the value; the same goes for the pressure, diameter and
// year slots.
void CGasHAL_widget::MOPtext_slot()
{
    if (fstoerung && !fblockiert) schreibe_gas_feld({fMOPE, e_gs_d_mop, true}, *fstoerung);
}

void CGasHAL_widget::drucktext_slot()
{
    if (fstoerung && !fblockiert) schreibe_gas_feld({fdruckE, e_gs_d_druck, true}, *fstoerung);
}

void CGasHAL_widget::DNtext_slot()
{
    if (fstoerung && !fblockiert) schreibe_gas_feld({fDNE, e_gs_i_dn, false}, *fstoerung);
}

void CGasHAL_widget::bjahrtext_slot()
{
    if (fstoerung && !fblockiert) schreibe_gas_feld({fbjahrE, e_gs_i_ubj, false}, *fstoerung);
}

// Stored as plain text through setze_string, without the field helper that the other exact values
// use.
void CGasHAL_widget::Materialtext_slot()
{
    if (fstoerung && !fblockiert) fstoerung->setze_string(e_gs_s_material_e, CQString(fMaterialE->text()));
}

// Unlike the slots for the exact values, this one also checks the fault after each change, as the
// text can be mandatory.
void CGasHAL_widget::ursachetext_slot()
{
    if (!fstoerung || fblockiert) return;
    fstoerung->setze_string(e_gs_s_eursache_anm, ftextursacheE->gib_text());
    pruefe_gas_stoerung(fstoerung);
}
