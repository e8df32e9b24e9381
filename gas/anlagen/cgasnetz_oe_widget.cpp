/*
 * Builds a table of line edits for a gas net and keeps it in step with one CGasNetz. The
 * constructor lays out the form, gives the table fields their validators and ties each to its own
 * slot; setze_netz then takes the net and fills the fields from it. An edit travels from
 * textChanged through the field's slot to schreibe, which passes it to the net at once. The lists
 * ffelder and feldslots and the numbers in the slots share one order, so they have to be changed
 * together. The flag fblockiert keeps filling from being taken for typing.
 */
#include "gas/anlagen/cgasnetz_oe_widget.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <climits>

namespace {

// Looks the text up in the translation context "gasnetz_oe". Without a translation Qt returns the
// text itself, so the literals in this code are both key and fallback.
QString tr_oe(const char* text) { return QCoreApplication::translate("gasnetz_oe", text); }

// Tested by the constructor and by setze_netz alike, so that the mail row is visible, connected
// and filled under the same condition.
constexpr unsigned kMailKunde = 24;

QLabel* oe_label(QWidget* eltern, const char* name, const QString& text, bool fett)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    if (fett) {
        // Changes a copy of the label's own font, so family and size stay as they were.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The two-line group heading of the table.
QLabel* oe_kopf(QWidget* eltern, const char* name, const QString& zeile1, const QString& zeile2)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::RichText);
    // The texts are escaped because the label is rich text: a "<" or "&" in a translation would
    // otherwise be read as markup.
    l->setText(QStringLiteral("<b style=\"font-size:8pt\">%1<br>%2</b>")
                   .arg(zeile1.toHtmlEscaped(), zeile2.toHtmlEscaped()));
    return l;
}

}  // namespace

// The form has to be built first: the validators and connections are set by running over ffelder,
// which baue_formular fills at its end.
CGasNetz_OE_widget::CGasNetz_OE_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    blockiere_signale(true);
    baue_formular();
    // One validator of each kind serves many fields. They are children of the page because
    // setValidator does not take ownership.
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);
    fdoubleValidator = new QDoubleValidator(this);
    fdoubleValidator->setBottom(0.0);
    fdoubleValidator->setDecimals(2);
    // Fields marked as floating point accept two decimals, the others whole numbers from 0. The
    // cast gives both branches of the conditional the common type QValidator*.
    for (const SGasFeld& f : ffelder)
        f.feld->setValidator(f.gleitkomma ? static_cast<QValidator*>(fdoubleValidator) : fganzzahlValidator);
    const bool mail = gib_ovmisc_kundenversion() == kMailKunde;
    // The mail row is built for every customer version and only hidden here, so both pointers are
    // valid in any case.
    if (!mail) {
        mailLabel->hide();
        fmailEdit->hide();
    }
    // Entry i must be the slot of the field in ffelder[i]. For example, entry 6 is L1PE_slot,
    // which calls schreibe(6), and ffelder[6] is fL1PE. A field inserted in the middle shifts this
    // list, ffelder and the numbers in all later slots.
    static void (CGasNetz_OE_widget::*const feldslots[])() = {
        &CGasNetz_OE_widget::H1Stahl_slot, &CGasNetz_OE_widget::H2Stahl_slot, &CGasNetz_OE_widget::L1Stahl_slot,
        &CGasNetz_OE_widget::L2Stahl_slot, &CGasNetz_OE_widget::H1PE_slot,    &CGasNetz_OE_widget::H2PE_slot,
        &CGasNetz_OE_widget::L1PE_slot,    &CGasNetz_OE_widget::L2PE_slot,    &CGasNetz_OE_widget::H1GGG_slot,
        &CGasNetz_OE_widget::H2GGG_slot,   &CGasNetz_OE_widget::L1GGG_slot,   &CGasNetz_OE_widget::L2GGG_slot,
        &CGasNetz_OE_widget::H1GG_slot,    &CGasNetz_OE_widget::L1GG_slot,    &CGasNetz_OE_widget::L2GG_slot,
        &CGasNetz_OE_widget::H1PVC_slot,   &CGasNetz_OE_widget::L1PVC_slot,   &CGasNetz_OE_widget::L2PVC_slot,
        &CGasNetz_OE_widget::H1Mat_slot,   &CGasNetz_OE_widget::L1Mat_slot,   &CGasNetz_OE_widget::H1Sonst_slot,
        &CGasNetz_OE_widget::H2Sonst_slot, &CGasNetz_OE_widget::L1Sonst_slot, &CGasNetz_OE_widget::L2Sonst_slot,
        &CGasNetz_OE_widget::H1RM_slot,    &CGasNetz_OE_widget::H2RM_slot,    &CGasNetz_OE_widget::L1RM_slot,
        &CGasNetz_OE_widget::L2RM_slot,
    };
    // textChanged also fires when the program sets a text, not just on typing, which is why
    // schreibe has to check fblockiert. The slots take no argument and fetch the text from the
    // field.
    for (size_t i = 0; i < ffelder.size(); ++i)
        connect(ffelder[i].feld, &QLineEdit::textChanged, this, feldslots[i]);
    if (mail)
        connect(fmailEdit, &QLineEdit::textChanged, this, &CGasNetz_OE_widget::mail_slot);
    blockiere_signale(false);
}

// The child widgets and validators are deleted by Qt along with the page; the net is not deleted
// here.
CGasNetz_OE_widget::~CGasNetz_OE_widget() = default;

// Creates the widgets and, once the field pointers are set, the list ffelder that binds them to
// the net's columns. Called once, from the constructor.
void CGasNetz_OE_widget::baue_formular()
{
    setObjectName(QStringLiteral("gasnetz_oe"));
    setWindowTitle(tr_oe("ui_gasnetz_oe"));

    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout_3"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    auto* innen = new QGridLayout();
    innen->setObjectName(QStringLiteral("gridLayout_2"));
    innen->setSpacing(6);
    auto* tabelle = new QGridLayout();
    tabelle->setObjectName(QStringLiteral("gridLayout"));
    tabelle->setSpacing(6);

    tabelle->addWidget(oe_kopf(this, "label", tr_oe("Hausanschlussleitungen bis"), tr_oe("zur Hauptabsperreinrichtung")),
                       0, 1, 1, 2);
    tabelle->addWidget(oe_kopf(this, "label_2", tr_oe("Leitungsanlagen ohne"), tr_oe("Hausanschlussleitungen")), 0, 3,
                       1, 2);
    tabelle->addWidget(oe_label(this, "fHLeitungenLabel", tr_oe("HAL <= 6 bar"), true), 1, 1);
    tabelle->addWidget(oe_label(this, "Leistung", tr_oe("HAL > 6 bar"), true), 1, 2);
    tabelle->addWidget(oe_label(this, "fHLeitungenLabel_2", tr_oe("<= 6 bar (MOP)"), true), 1, 3);
    tabelle->addWidget(oe_label(this, "Leistung_2", tr_oe("> 6 bar (MOP)"), true), 1, 4);

    // Creates a field as a child of the page and puts it in the given cell of the table. The
    // object name is set here because it does not follow from the member variable.
    auto feld = [this, tabelle](const char* name, int zeile, int spalte) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QLatin1String(name));
        tabelle->addWidget(f, zeile, spalte);
        return f;
    };
    // One table row. felder holds the addresses of the member pointers, so that the loop can store
    // the new fields in them; a null entry leaves the cell empty.
    struct SZeile {
        const char* label;
        const char* text;
        QLineEdit** felder[4];
        const char* namen[4];
    };
    // The label column is an object name and does not always match the text shown: "PVCLabel" is
    // the row of grey cast iron and "GussLabel" the PVC row. Go by the text and the field
    // pointers.
    const SZeile zeilen[] = {
        {"StahlLabel", "Stahl-Leitungen:", {&fH1Stahl, &fH2Stahl, &fL1Stahl, &fL2Stahl},
         {"fH1Stahl", "fH2Stahl", "fL1Stahl", "fL2Stahl"}},
        {"PELabel", "PE-Leitungen", {&fH1PE, &fH2PE, &fL1PE, &fL2PE}, {"fH1PE", "fH2PE", "fL1PE", "fL2PE"}},
        {"GraugussLabel", "Duktile Gussleitungen", {&fH1GGG, &fH2GGG, &fL1GGG, &fL2GGG},
         {"fH1GGG", "fH2GGG", "fL1GGG", "fL2GGG"}},
        {"PVCLabel", "Graugussleitungen", {&fH1GG, nullptr, &fL1GG, &fL2GG}, {"fH1GG", nullptr, "fL1GG", "fL2GG"}},
        {"GussLabel", "PVC-Leitungen", {&fH1PVC, nullptr, &fL1PVC, &fL2PVC}, {"fH1PVC", nullptr, "fL1PVC", "fL2PVC"}},
        {"DN100Label", "mit nicht selbsttr. Mat. ausgekleidete Ltg.", {&fH1Mat, nullptr, &fL1Mat, nullptr},
         {"fH1Mat", nullptr, "fL1Mat", nullptr}},
        {"_00DN200Label", "Leitungen aus sonst. Materialien", {&fH1Sonst, &fH2Sonst, &fL1Sonst, &fL2Sonst},
         {"fH1Sonst", "fH2Sonst", "fL1Sonst", "fL2Sonst"}},
    };
    // Rows 0 and 1 hold the headings. The seven materials take rows 2 to 8, and the rows below are
    // numbered by hand from 9, so another material means moving those too.
    int zeile = 2;
    for (const SZeile& z : zeilen) {
        QLabel* l = oe_label(this, z.label, tr_oe(z.text), false);
        tabelle->addWidget(l, zeile, 0);
        // Compared by object name, not by the visible text, so a translation does not change which
        // row gets the special treatment.
        if (qstrcmp(z.label, "DN100Label") == 0) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Wide enough for one line; it wraps only in a narrower tab.
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) + 4);
        } else if (qstrcmp(z.label, "PVCLabel") == 0) {
            l->setAlignment(Qt::AlignVCenter);
        }
        // Column 0 is the row label, hence s + 1: the third entry of the PE row, fL1PE, lands in
        // row 3, column 3.
        for (int s = 0; s < 4; ++s)
            if (z.felder[s])
                *z.felder[s] = feld(z.namen[s], zeile, s + 1);
        ++zeile;
    }
    tabelle->addWidget(oe_label(this, "fEinheit1Label_3", tr_oe("(Angaben in km)"), false), 9, 3);
    tabelle->addWidget(oe_label(this, "DB200Label", tr_oe("Regel- und Messanlagen"), false), 10, 0);
    // These four fields are counts and stand outside the loop because they share one row label but
    // go to four different columns of the net.
    fH1RM = feld("fH1RM", 10, 1);
    fH2RM = feld("fH2RM", 10, 2);
    fL1RM = feld("fL1RM", 10, 3);
    fL2RM = feld("fL2RM", 10, 4);
    tabelle->addWidget(oe_label(this, "fEinheit1Label_2", tr_oe("(Angaben in Stück)"), false), 11, 1, 1, 2);
    tabelle->addWidget(oe_label(this, "fEinheit1Label", tr_oe("(Angaben in Stück)"), false), 11, 3, 1, 2);

    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("line"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    mailLabel = oe_label(this, "mailLabel", tr_oe("Mail/Verteiler"), true);
    mailLabel->setToolTip(tr_oe("Für den SMTP Mailversand Störungsgebinn/-ende"));
    fmailEdit = new QLineEdit(this);
    fmailEdit->setObjectName(QStringLiteral("fmailEdit"));

    innen->addLayout(tabelle, 0, 0, 1, 2);
    innen->addWidget(linie, 1, 0, 1, 2);
    innen->addWidget(mailLabel, 2, 0);
    innen->addWidget(fmailEdit, 2, 1);
    aussen->addLayout(innen, 0, 0);
    // The two spacers take up the spare width and height, so the table stays at the top left when
    // the page grows.
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Each call puts a field directly behind its predecessor, so Tab goes across a row before
    // moving down: fH1Stahl, fH2Stahl, fH1PE, fH2PE.
    QWidget* reihe[] = {fH1Stahl, fH2Stahl, fH1PE,    fH2PE,    fH1GGG, fH2GGG,
                        fH1GG,    fH1Mat,   fH1Sonst, fH2Sonst, fH1RM,  fH2RM};
    for (size_t i = 1; i < std::size(reihe); ++i)
        setTabOrder(reihe[i - 1], reihe[i]);

    // Has to come after the fields are created, because the entries copy the pointers. The
    // trailing true marks a length with decimals; entries without it are whole numbers. Names of
    // field and column can differ: fL1Mat is kept in e_gn_d_v_stahl5 and fL1Sonst in
    // e_gn_d_v_stahl3.
    ffelder = {
        {fH1Stahl, e_gn_i_a_stahl1},          {fH2Stahl, e_gn_i_a_stahl2},
        {fL1Stahl, e_gn_d_v_stahl1, true},    {fL2Stahl, e_gn_d_v_stahl2, true},
        {fH1PE, e_gn_i_a_pe1},                {fH2PE, e_gn_i_a_pe2},
        {fL1PE, e_gn_d_v_pe1, true},          {fL2PE, e_gn_d_v_pe2, true},
        {fH1GGG, e_gn_i_a_GGG1},              {fH2GGG, e_gn_i_a_GGG2},
        {fL1GGG, e_gn_d_v_guss1, true},       {fL2GGG, e_gn_d_v_guss2, true},
        {fH1GG, e_gn_i_a_GG},                 {fL1GG, e_gn_d_v_grauguss1, true},
        {fL2GG, e_gn_d_v_grauguss2, true},    {fH1PVC, e_gn_i_a_pvc},
        {fL1PVC, e_gn_d_v_pvc1, true},        {fL2PVC, e_gn_d_v_pvc2, true},
        {fH1Mat, e_gn_i_a_nselbst},           {fL1Mat, e_gn_d_v_stahl5, true},
        {fH1Sonst, e_gn_i_a_sonst1},          {fH2Sonst, e_gn_i_a_sonst2},
        {fL1Sonst, e_gn_d_v_stahl3, true},    {fL2Sonst, e_gn_d_v_stahl4, true},
        {fH1RM, e_gn_i_zdruck},               {fH2RM, e_gn_i_hdruck},
        {fL1RM, e_gn_i_regelanlage},          {fL2RM, e_gn_i_messanlage},
    };
}

// blockSignals covers only signals sent by the page itself; the line edits go on sending
// textChanged. It is fblockiert that stops the slots from writing.
void CGasNetz_OE_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// The page keeps the pointer and writes through it later, so the net must outlive its use here or
// be replaced by another call. With null the fields keep their last text, and edits go nowhere.
void CGasNetz_OE_widget::setze_netz(CGasNetz* anetz)
{
    fnetz = anetz;
    if (!fnetz)
        return;
    // Filling writes nothing back: a length of more than six digits stays
    // as stored although it is shown rounded.
    fblockiert = true;
    for (const SGasFeld& f : ffelder)
        zeige_gas_feld(f, *fnetz);
    // The mail field is plain text and not part of ffelder, so it is filled separately.
    if (gib_ovmisc_kundenversion() == kMailKunde)
        fmailEdit->setText(fnetz->gib_string(e_gn_s_mailverteiler));
    fblockiert = false;
}

// Shared end of the field slots. index is a position in ffelder, 0 to 27, and is not checked.
void CGasNetz_OE_widget::schreibe(int index)
{
    if (!fnetz || fblockiert)
        return;
    schreibe_gas_feld(ffelder[static_cast<size_t>(index)], *fnetz);
}

// The numbers follow ffelder, not the grid. Where a material lacks a field there is no gap: grey
// cast iron has no fH2GG, so H1GG is 12 and L1GG already 13.
void CGasNetz_OE_widget::H1Stahl_slot() { schreibe(0); }
void CGasNetz_OE_widget::H2Stahl_slot() { schreibe(1); }
void CGasNetz_OE_widget::L1Stahl_slot() { schreibe(2); }
void CGasNetz_OE_widget::L2Stahl_slot() { schreibe(3); }
void CGasNetz_OE_widget::H1PE_slot() { schreibe(4); }
void CGasNetz_OE_widget::H2PE_slot() { schreibe(5); }
void CGasNetz_OE_widget::L1PE_slot() { schreibe(6); }
void CGasNetz_OE_widget::L2PE_slot() { schreibe(7); }
void CGasNetz_OE_widget::H1GGG_slot() { schreibe(8); }
void CGasNetz_OE_widget::H2GGG_slot() { schreibe(9); }
void CGasNetz_OE_widget::L1GGG_slot() { schreibe(10); }
void CGasNetz_OE_widget::L2GGG_slot() { schreibe(11); }
void CGasNetz_OE_widget::H1GG_slot() { schreibe(12); }
void CGasNetz_OE_widget::L1GG_slot() { schreibe(13); }
void CGasNetz_OE_widget::L2GG_slot() { schreibe(14); }
void CGasNetz_OE_widget::H1PVC_slot() { schreibe(15); }
void CGasNetz_OE_widget::L1PVC_slot() { schreibe(16); }
void CGasNetz_OE_widget::L2PVC_slot() { schreibe(17); }
void CGasNetz_OE_widget::H1Mat_slot() { schreibe(18); }
void CGasNetz_OE_widget::L1Mat_slot() { schreibe(19); }
void CGasNetz_OE_widget::H1Sonst_slot() { schreibe(20); }
void CGasNetz_OE_widget::H2Sonst_slot() { schreibe(21); }
void CGasNetz_OE_widget::L1Sonst_slot() { schreibe(22); }
void CGasNetz_OE_widget::L2Sonst_slot() { schreibe(23); }
void CGasNetz_OE_widget::H1RM_slot() { schreibe(24); }
void CGasNetz_OE_widget::H2RM_slot() { schreibe(25); }
void CGasNetz_OE_widget::L1RM_slot() { schreibe(26); }
void CGasNetz_OE_widget::L2RM_slot() { schreibe(27); }

// Does for the mail field what schreibe does for the table, with the same two conditions.
// Connected only for the customer version that shows the row.
void CGasNetz_OE_widget::mail_slot()
{
    if (!fnetz || fblockiert)
        return;
    fnetz->setze_string(e_gn_s_mailverteiler, CQString(fmailEdit->text()));
}
