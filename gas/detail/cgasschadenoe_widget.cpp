/*
 * Shows and edits the first damage location of a gas fault and, when fhuvanto is set, some fields
 * of the fault itself. setze_stoerung picks the damage, or creates one, and zeige_schaden ties the
 * selections to it and fills the fields; the slots then write changes back. The slots reach the
 * damage through schaden(), which yields null once the fault no longer holds it. While fblockiert
 * is set, the text and selection slots ignore changes made by the page itself. The links are
 * withdrawn by melde_eingaben_ab before another fault is taken over and when the page is
 * destroyed.
 */
#include "gas/detail/cgasschadenoe_widget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasstoerungsmeldung_hilfen.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/seiten/ceintritthuvanto_widget.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

#include <algorithm>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("GasSchadenOE", text); }

// Builds rich text for a label of several lines: each string is translated on its own and becomes
// a bold paragraph without margins. {"Schadens-/", "Störungsart"} thus gives two lines directly
// below each other.
QString absaetze(std::initializer_list<const char*> zeilen)
{
    QString html = QStringLiteral("<html><head/><body>");
    for (const char* z : zeilen)
        html += QStringLiteral("<p style=\"margin:0px;\"><span style=\" font-size:8pt; font-weight:600;\">%1</span></p>")
                    .arg(tr_form(z));
    return html + QStringLiteral("</body></html>");
}

// The grid has no parent yet. The caller must add it to another layout, which then owns it, as
// baue_formular does at its end.
QGridLayout* gitter(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QLatin1String(name));
    g->setSpacing(6);
    return g;
}

void leere_eingabe(CGasStoerung* stoerung, int spalte, CPopupAuswahl* auswahl)
{
    // Withdraws the link only if it still points to this selection. If another input has been
    // registered for the column in the meantime, it stays in place.
    if (stoerung && stoerung->gib_eingabe(spalte) == auswahl->gib_eingabeinterface())
        stoerung->setze_eingabe(spalte, nullptr);
}

}  // namespace

CGasSchadenOE_widget::CGasSchadenOE_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    // The widgets must exist before anything below, since the connects and blockiere_signale use
    // them.
    baue_formular();
    // Must be set before the first call of blockiere_signale, which reads it to decide whether the
    // inputs of version 24 are blocked too.
    fhuvanto = gib_ovmisc_kundenversion() == 24;
    blockiere_signale(true);
    using W = CGasSchadenOE_widget;
    connect(GasaustrittcB, &QCheckBox::toggled, this, &W::Gasaustritt_slot);
    connect(BereitschaftsdienstcB, &QCheckBox::toggled, this, &W::Bereitschaftsdienst_slot);
    connect(BaggerschadencB, &QCheckBox::toggled, this, &W::Baggerschaden_slot);
    for (CPopupAuswahl* a : {fursacheHUVANTOAuswahl, fgrundAuswahl, fwerkstoffAuswahl, fdruckstufeAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fMeldungstext, &QTextEdit::textChanged, this, &W::Meldungstext_slot);
    connect(fMessgeraet, &QTextEdit::textChanged, this, &W::Messgeraet_slot);
    // Gives a selection its catalogue and its prompt. Old menu entries are cleared first.
    auto katalog = [this](CPopupAuswahl* a, CGasInfoBasis& k, const char* text) {
        a->leere_menue();
        a->setze_infobasis(&k);
        a->setze_beschreibung(CQString(tr(text)));
    };
    katalog(fgrundAuswahl, gib_gaskatalog_grund_oe(), "- Bitte Auswahl Grund -");
    katalog(fursacheHUVANTOAuswahl, gib_gaskatalog_fehlerursache_huvanto(), "- Bitte Auswahl Fehlerursache -");
    if (fhuvanto) {
        // In version 24 the error cause replaces the reason, and the excavator damage is derived
        // from the fault's cause in zeige_schaden, so there is nothing to tick by hand.
        for (QWidget* w : std::initializer_list<QWidget*>{fgrundLabel, fgrundAuswahl, BaggerschadencB}) w->hide();
        connect(fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        // activated is emitted only when the user picks an entry, not when the box is filled by
        // code, so grund_changed_slot needs no look at fblockiert.
        connect(comboBoxGrund, QOverload<int>::of(&QComboBox::activated), this, &W::grund_changed_slot);
        connect(pBKontierung, &QPushButton::clicked, this, &W::kontierung_slot);
        connect(lineEditHGE, &QLineEdit::textChanged, this, &W::HGEtext_slot);
        katalog(fanlassAuswahl, gib_gaskatalog_stoerungsanlass_huvanto(), "- Bitte Auswahl Störungsanlass -");
    } else {
        // Outside version 24 these inputs are hidden and, apart from the error cause, not
        // connected. They still exist, so code that touches them needs no null check.
        for (QWidget* w : std::initializer_list<QWidget*>{fursacheHUVANTOLabel, fursacheHUVANTOAuswahl, fstoerklassLabel,
                                                          fanlassAuswahl, fgrundLabel_2, comboBoxGrund, fHGEtextLabel,
                                                          lineEditHGE, pBKontierung, LKostenstelle, LAbrechnungsnr,
                                                          LBeschreibung})
            w->hide();
    }
    katalog(fwerkstoffAuswahl, gib_gaskatalog_werkstoff_oe(), "- Bitte Auswahl Werkstoff/Anlage -");
    katalog(fdruckstufeAuswahl, gib_gaskatalog_druckstufe_oe(), "- Bitte Auswahl Druckstufe -");
    // Each call places the second widget after the first, so the pairs must form a chain in this
    // order. Tab skips links that are hidden, such as the reason in version 24.
    setTabOrder(GasaustrittcB, BereitschaftsdienstcB);
    setTabOrder(BereitschaftsdienstcB, BaggerschadencB);
    setTabOrder(BaggerschadencB, fgrundAuswahl);
    setTabOrder(fgrundAuswahl, fdruckstufeAuswahl);
    setTabOrder(fdruckstufeAuswahl, fwerkstoffAuswahl);
    setTabOrder(fwerkstoffAuswahl, fMeldungstext);
    setTabOrder(fMeldungstext, fMessgeraet);
    blockiere_signale(false);
}

// The fault set last must still exist here, because it is asked for its damage locations. The
// selections are still alive too: child widgets are deleted only later, in the base class.
CGasSchadenOE_widget::~CGasSchadenOE_widget() { melde_eingaben_ab(); }

CGasSchaden* CGasSchadenOE_widget::schaden() const
{
    if (!fstoerung || !fschaden) return nullptr;
    const std::vector<CGasSchaden*>& alle = fstoerung->gib_schaeden();
    // Only compares addresses and does not look into fschaden, so the search is valid even when
    // the damage has already been deleted. Callers treat null as nothing to write to.
    return std::find(alle.begin(), alle.end(), fschaden) != alle.end() ? fschaden : nullptr;
}

// Counterpart to the links set in setze_stoerung and zeige_schaden. It works on the current
// fstoerung and fschaden, so it must run before they are replaced.
void CGasSchadenOE_widget::melde_eingaben_ab()
{
    if (CGasSchaden* ort = schaden()) {
        ort->setze_eingabe_schadensort(nullptr);
        ort->setze_eingabe_schadensursache(nullptr);
        ort->setze_eingabe_code2(nullptr);
        ort->setze_eingabe_druck(nullptr);
    }
    // The cause is a column of the fault and not of the damage, so it is withdrawn separately and
    // even if the damage is gone.
    leere_eingabe(fstoerung, e_gs_s_a, fanlassAuswahl);
}

void CGasSchadenOE_widget::baue_formular()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("GasSchadenOE"));
    resize(800, 493);
    setMaximumWidth(860);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setWindowTitle(tr_form("CGasEreignis"));
    auto label = [this](const char* name, const QString& text) { return gib_gas_fettes_label(this, name, text); };
    auto box = [this](const char* name, const char* text) {
        auto* b = new QCheckBox(tr_form(text), this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(150);
        return b;
    };
    // A width of 0 means that no minimum is set; feld below treats its width the same way.
    auto auswahl = [this](const char* name, int breite) {
        auto* a = new CPopupAuswahl(this);
        a->setObjectName(QLatin1String(name));
        a->setFocusPolicy(Qt::StrongFocus);
        a->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        if (breite) a->setMinimumWidth(breite);
        return a;
    };
    auto feld = [this](const char* name, const char* text, int breite) {
        auto* l = new QLabel(tr_form(text), this);
        l->setObjectName(QLatin1String(name));
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Sunken);
        if (breite) l->setMinimumWidth(breite);
        return l;
    };

    // g5 belongs to the page and holds g4, which stacks three grids: check boxes on top, then the
    // fields of version 24, then the damage fields. A widget's place on the page follows from
    // these grids, not from the order of creation.
    auto* g5 = new QGridLayout(this);
    g5->setObjectName(QStringLiteral("gridLayout_5"));
    g5->setSpacing(6);
    g5->setContentsMargins(11, 11, 11, 11);
    QGridLayout* g4 = gitter("gridLayout_4");
    QGridLayout* g1 = gitter("gridLayout");
    QGridLayout* g2 = gitter("gridLayout_2");
    QGridLayout* g3 = gitter("gridLayout_3");

    GasaustrittcB = box("GasaustrittcB", "  Gasaustritt");
    BereitschaftsdienstcB = box("BereitschaftsdienstcB", "  Störfalldienst");
    BaggerschadencB = box("BaggerschadencB", "  Baggerschaden");
    g1->addWidget(GasaustrittcB, 0, 0);
    g1->addWidget(BereitschaftsdienstcB, 0, 1);
    g1->addWidget(BaggerschadencB, 0, 2);
    g1->addItem(new QSpacerItem(260, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);

    fstoerklassLabel = label("fstoerklassLabel", tr_form("Anlass A"));
    fstoerklassLabel->setMinimumWidth(100);
    fanlassAuswahl = auswahl("fanlassAuswahl", 0);
    fgrundLabel_2 = label("fgrundLabel_2", tr_form("Grund"));
    fgrundLabel_2->setMinimumWidth(100);
    comboBoxGrund = new CComboBox(this);
    comboBoxGrund->setObjectName(QStringLiteral("comboBoxGrund"));
    comboBoxGrund->setEditable(false);
    comboBoxGrund->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pBKontierung = new QPushButton(tr_form("Kontierung"), this);
    pBKontierung->setObjectName(QStringLiteral("pBKontierung"));
    pBKontierung->setMinimumWidth(100);
    // The texts of these three labels are placeholders until zeige_kontierung replaces them with
    // the fault's account assignment.
    LKostenstelle = feld("LKostenstelle", "LKostenstelle", 75);
    LAbrechnungsnr = feld("LAbrechnungsnr", "LAbrechnungsnr", 0);
    LBeschreibung = feld("LBeschreibung", "LBeschreibung", 0);
    fHGEtextLabel = label("fHGEtextLabel", tr_form("Regional außerg. Ereignis"));
    fHGEtextLabel->setMinimumWidth(150);
    lineEditHGE = new CLineEdit(this);
    lineEditHGE->setObjectName(QStringLiteral("lineEditHGE"));
    lineEditHGE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    g2->addWidget(fstoerklassLabel, 0, 0);
    g2->addWidget(fanlassAuswahl, 0, 1, 1, 3);
    g2->addWidget(fgrundLabel_2, 1, 0);
    g2->addWidget(comboBoxGrund, 1, 1, 1, 3);
    g2->addWidget(pBKontierung, 2, 0);
    g2->addWidget(LKostenstelle, 2, 1);
    g2->addWidget(LAbrechnungsnr, 2, 2);
    g2->addWidget(LBeschreibung, 2, 3);
    g2->addWidget(fHGEtextLabel, 3, 0, 1, 2);
    g2->addWidget(lineEditHGE, 3, 2, 1, 2);

    fursacheHUVANTOLabel = label("fursacheHUVANTOLabel", tr_form("Fehlerursache"));
    fursacheHUVANTOAuswahl = auswahl("fursacheHUVANTOAuswahl", 400);
    fgrundLabel = label("fgrundLabel", tr_form("Grund"));
    fgrundAuswahl = auswahl("fgrundAuswahl", 400);
    falarmklassLabel_2 = label("falarmklassLabel_2", tr_form("Druckstufe"));
    fdruckstufeAuswahl = auswahl("fdruckstufeAuswahl", 400);
    fminhaltklassLabel_2 = label("fminhaltklassLabel_2", tr_form("Werkstoff / Anlage"));
    fwerkstoffAuswahl = auswahl("fwerkstoffAuswahl", 400);
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("abschlussline"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    LMeldungstext = label("LMeldungstext", absaetze({"Schadens-/", "Störungsart"}));
    fMeldungstext = new QTextEdit(this);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    fMeldungstext->setMinimumWidth(40);
    fMeldungstext->setMaximumHeight(60);
    LMeldungstext_2 =
        label("LMeldungstext_2", absaetze({"Gaskonzentrations-", "meßgerät", "(Bezeichnung,", "Gerätenummer)"}));
    fMessgeraet = new QTextEdit(this);
    fMessgeraet->setObjectName(QStringLiteral("fMessgeraet"));
    fMessgeraet->setMinimumWidth(40);
    fMessgeraet->setMaximumHeight(60);
    g3->addWidget(fursacheHUVANTOLabel, 0, 0);
    g3->addWidget(fursacheHUVANTOAuswahl, 0, 1);
    g3->addWidget(fgrundLabel, 1, 0);
    g3->addWidget(fgrundAuswahl, 1, 1);
    g3->addWidget(falarmklassLabel_2, 2, 0);
    g3->addWidget(fdruckstufeAuswahl, 2, 1);
    g3->addWidget(fminhaltklassLabel_2, 3, 0);
    g3->addWidget(fwerkstoffAuswahl, 3, 1);
    g3->addWidget(linie, 4, 0, 1, 2);
    g3->addWidget(LMeldungstext, 5, 0);
    g3->addWidget(fMeldungstext, 5, 1);
    g3->addWidget(LMeldungstext_2, 6, 0);
    g3->addWidget(fMessgeraet, 6, 1);

    g4->addLayout(g1, 0, 0);
    g4->addLayout(g2, 1, 0);
    g4->addLayout(g3, 2, 0);
    g5->addLayout(g4, 0, 0);
    // Takes up spare height below the fields, so that they stay together at the top.
    g5->addItem(new QSpacerItem(695, 59, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
}

// Sets fblockiert and blocks the signals of some inputs. The check boxes, both text fields and the
// error cause are not in the lists and go on emitting; the slots of the texts and of the error
// cause test fblockiert instead. It is a switch and not a counter, so one call with false ends the
// block.
void CGasSchadenOE_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (QWidget* w : std::initializer_list<QWidget*>{fgrundAuswahl, fdruckstufeAuswahl, fwerkstoffAuswahl})
        w->blockSignals(ablockSignals);
    if (fhuvanto)
        for (QWidget* w : std::initializer_list<QWidget*>{fanlassAuswahl, comboBoxGrund, pBKontierung, lineEditHGE})
            w->blockSignals(ablockSignals);
}

void CGasSchadenOE_widget::setze_stoerung(CGasStoerung* stoerung)
{
    // Null is ignored: the page keeps the previous fault and its links.
    if (!stoerung) return;
    // The old links must go while fstoerung and fschaden still name the old fault. When the same
    // fault is set again they stay and are simply set anew.
    if (fstoerung != stoerung) melde_eingaben_ab();
    fstoerung = stoerung;
    fschaden = fstoerung->gib_ersten_schaden();
    // A fault without a damage location gets one here, so merely showing the page can add a damage
    // to the record.
    if (!fschaden) fschaden = fstoerung->neuer_schaden(false);
    if (fhuvanto) {
        blockiere_signale(true);
        fstoerung->setze_eingabe(e_gs_s_a, fanlassAuswahl->gib_eingabeinterface());
        CGasStoerung::setze_schreibschalter(true);
        zeige_gas_katalogcode(fanlassAuswahl, &gib_gaskatalog_stoerungsanlass_huvanto(), fstoerung->gib_string(e_gs_s_a));
        fuelle_auftragsgrund();
        // A missing account description is looked up from the three account fields and stored in
        // the fault. One that is already there is kept, and without the service the field stays
        // empty.
        if (fstoerung->gib_string(e_gs_s_kontierung_bez).isEmpty()) {
            const auto& beschreibung = gib_gas_meldungsseiten_dienste().gib_abrechnungsbeschreibung;
            if (beschreibung)
                fstoerung->setze_string(e_gs_s_kontierung_bez,
                                        beschreibung(fstoerung->gib_string(e_gs_s_kontierung_kokrs),
                                                     fstoerung->gib_string(e_gs_s_kontierung_typ),
                                                     fstoerung->gib_string(e_gs_s_kontierung_nr)));
        }
        zeige_kontierung();
        lineEditHGE->setze_text(fstoerung->gib_string(e_gs_s_hge));
        // Released before zeige_schaden, which blocks and releases for itself; a block held across
        // that call would end inside it.
        blockiere_signale(false);
    }
    zeige_schaden();
}

// Reads from the fault without testing for null, so a fault must be set before the call.
void CGasSchadenOE_widget::zeige_kontierung()
{
    LKostenstelle->setText(fstoerung->gib_string(e_gs_s_kontierung_typ));
    LAbrechnungsnr->setText(fstoerung->gib_string(e_gs_s_kontierung_nr));
    LBeschreibung->setText(fstoerung->gib_string(e_gs_s_kontierung_bez));
}

void CGasSchadenOE_widget::zeige_schaden()
{
    // After this test fschaden can be used directly. If the damage is gone, the page is left as it
    // is.
    if (!schaden()) return;
    blockiere_signale(true);
    fschaden->setze_eingabe_schadensort(fwerkstoffAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabe_schadensursache(fgrundAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabe_code2(fursacheHUVANTOAuswahl->gib_eingabeinterface());
    fschaden->setze_eingabe_druck(fdruckstufeAuswahl->gib_eingabeinterface());
    // Has to come before the boxes are set: in version 24 the stored flag is overwritten from the
    // fault's cause on each display, and the box below reads the result.
    if (fhuvanto) fschaden->setze_bool(e_go_b_baggerschaden, fstoerung->ist_anlass_24());
    // The boxes are not blocked, so one that flips here calls its slot, which writes the value
    // just read back to the damage.
    GasaustrittcB->setChecked(fschaden->gib_bool(e_go_b_gasaustritt));
    BereitschaftsdienstcB->setChecked(fschaden->gib_bool(e_go_b_bereitschaft));
    BaggerschadencB->setChecked(fschaden->gib_bool(e_go_b_baggerschaden));
    auto zeige = [](CPopupAuswahl* a, const CQString& katalogname, const CQString& code) {
        // The catalogue is looked up by the name the damage gives. If it is not found, the
        // selection keeps its previous display.
        if (CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalogname)) zeige_gas_katalogcode(a, k, code);
    };
    zeige(fwerkstoffAuswahl, fschaden->gib_katalog_schadensort(), fschaden->gib_string(e_go_s_so));
    // Only the field visible in this version is filled: the error cause from e_go_s_code2 or the
    // reason from e_go_s_su.
    if (fhuvanto)
        zeige_gas_katalogcode(fursacheHUVANTOAuswahl, &gib_gaskatalog_fehlerursache_huvanto(),
                              fschaden->gib_string(e_go_s_code2));
    else
        zeige(fgrundAuswahl, fschaden->gib_katalog_schadensursache(), fschaden->gib_string(e_go_s_su));
    zeige_gas_katalogcode(fdruckstufeAuswahl, &gib_gaskatalog_druckstufe_oe(), fschaden->gib_string(e_go_s_druck));
    // Both text fields still emit textChanged here; their slots return because fblockiert is set,
    // so showing a text neither writes it nor starts a check.
    fMeldungstext->setPlainText(fschaden->gib_string(e_go_s_kommentar));
    fMessgeraet->setPlainText(fschaden->gib_string(e_go_s_messgeraet));
    blockiere_signale(false);
}

// Offers the order reasons that suit the fault's cause. It reads the cause from the fault and not
// from the selection, so a new cause must be stored before the call.
void CGasSchadenOE_widget::fuelle_auftragsgrund()
{
    if (!fstoerung) return;
    CQString aktuell = fstoerung->gib_string(e_gs_s_auftragsgrund);
    const CQString anlass = fstoerung->gib_string(e_gs_s_a);
    // The cause selects the list: G9 gives 2, an empty cause 0, and any other code, such as 99,
    // gives 1.
    const int modus = anlass.startsWith(QLatin1Char('G')) ? 2 : anlass.isEmpty() ? 0 : 1;
    const auto& lese = gib_gas_meldungsseiten_dienste().lese_auftragsgruende;
    const std::list<CQString> liste = lese ? lese(modus) : std::list<CQString>();
    // In mode 1 the first entry replaces the stored reason and goes into the fault at once, even
    // if the page is only being shown. In modes 0 and 2, or with an empty list, the stored reason
    // stays.
    if (modus == 1 && !liste.empty()) {
        aktuell = liste.front();
        fstoerung->setze_string(e_gs_s_auftragsgrund, aktuell);
    }
    // An empty reason is not added a second time.
    fuelle_combobox(comboBoxGrund, liste, aktuell, !aktuell.isEmpty(), true);
}

void CGasSchadenOE_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    CGasSchaden* ort = schaden();
    // The error cause is not covered by blockiere_signale, so the test of fblockiert is what keeps
    // its filling from being written back.
    if (!ort || fblockiert) return;
    blockiere_signale(true);
    const CQString code = aauswahl ? aauswahl->gib_text() : CQString();
    try {
        if (aauswahl == fgrundAuswahl) {
            ort->setze_string(e_go_s_su, code);
            // The reason must be stored first, because ist_schadensursache_9 asks the damage and
            // not the selection.
            if (ferfassungswidget) ferfassungswidget->setze_statistik_relevant(ort->ist_schadensursache_9());
        } else if (aauswahl == fwerkstoffAuswahl) {
            ort->setze_string(e_go_s_so, code);
        } else if (aauswahl == fdruckstufeAuswahl) {
            ort->setze_string(e_go_s_druck, code);
        } else if (aauswahl == fursacheHUVANTOAuswahl) {
            ort->setze_string(e_go_s_code2, code);
        } else if (aauswahl == fanlassAuswahl) {
            // Unlike the four cases above, the cause belongs to the fault. The dependent fields
            // are set after it, so their values here are the ones that last.
            fstoerung->setze_anlass(code, true);
            // Some causes settle further fields. G9 empties e_gs_s_b and sets e_gs_s_us and
            // e_gs_s_re to 0; another G code, such as G1, differs only in e_gs_s_re, which becomes
            // 1. Code 99 gives the same values as G9, and other codes leave the three fields
            // untouched here.
            if (code.startsWith(QLatin1Char('G'))) {
                fstoerung->setze_string(e_gs_s_b, CQString());
                fstoerung->setze_string(e_gs_s_us, CQString("0"));
                fstoerung->setze_string(e_gs_s_re, CQString(code == QLatin1String("G9") ? "0" : "1"));
            } else if (code == QLatin1String("99")) {
                fstoerung->setze_string(e_gs_s_b, CQString());
                fstoerung->setze_string(e_gs_s_re, CQString("0"));
                fstoerung->setze_string(e_gs_s_us, CQString("0"));
            }
            // Comes last, so that the form is refreshed only when the cause and the fields that
            // follow from it are stored.
            if (ferfassungswidget) ferfassungswidget->aktualisiere_schadensseite_oe();
        }
    } catch (CFehlerBasis& fehler) {
        // Reports the failed write together with the selection and the code that was tried.
        // Control then goes on to the check below, as after a successful write.
        melde_gas_auswahlfehler(aauswahl, code, "CGasSchadenOE_widget", __LINE__, fehler);
        blockiere_signale(false);
    }
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}

// Runs with each edit and writes the whole text. The test of fblockiert is essential, since the
// text field's own signals are not blocked while zeige_schaden fills it.
void CGasSchadenOE_widget::Meldungstext_slot()
{
    CGasSchaden* ort = schaden();
    if (!ort || fblockiert) return;
    ort->setze_string(e_go_s_kommentar, CQString(fMeldungstext->toPlainText()));
    pruefe_gas_stoerung(fstoerung);
}

void CGasSchadenOE_widget::Messgeraet_slot()
{
    CGasSchaden* ort = schaden();
    if (!ort || fblockiert) return;
    ort->setze_string(e_go_s_messgeraet, CQString(fMessgeraet->toPlainText()));
    pruefe_gas_stoerung(fstoerung);
}

// Does not test fblockiert, so it also runs when zeige_schaden flips the box. The same holds for
// the two slots that follow.
void CGasSchadenOE_widget::Gasaustritt_slot(bool wert)
{
    if (CGasSchaden* ort = schaden()) ort->setze_bool(e_go_b_gasaustritt, wert);
}

void CGasSchadenOE_widget::Bereitschaftsdienst_slot(bool wert)
{
    if (CGasSchaden* ort = schaden()) ort->setze_bool(e_go_b_bereitschaft, wert);
}

// In version 24 the box is hidden, so this is reached only through zeige_schaden, with the value
// derived from the cause.
void CGasSchadenOE_widget::Baggerschaden_slot(bool wert)
{
    if (CGasSchaden* ort = schaden()) ort->setze_bool(e_go_b_baggerschaden, wert);
}

void CGasSchadenOE_widget::HGEtext_slot()
{
    // The text belongs to the fault, so the fault is tested and not the damage. Only version 24
    // connects this slot.
    if (!fstoerung || fblockiert) return;
    fstoerung->setze_string(e_gs_s_hge, lineEditHGE->gib_text());
}

void CGasSchadenOE_widget::grund_changed_slot()
{
    // Stores the text shown in the box, not its index, so the stored reason does not depend on the
    // order of the list.
    if (fstoerung) fstoerung->setze_string(e_gs_s_auftragsgrund, CQString(comboBoxGrund->currentText()));
}

void CGasSchadenOE_widget::kontierung_slot()
{
    if (!fstoerung) return;
    const auto& kontierung = gib_gas_kontierungsdialog();
    if (!kontierung) {
        melde_nicht_verfuegbar(tr("Kontierung"));
        return;
    }
    // False from the dialogue leaves the labels as they are. Otherwise they are read afresh from
    // the fault that was handed to it.
    if (!kontierung(this, fstoerung)) return;
    zeige_kontierung();
}
