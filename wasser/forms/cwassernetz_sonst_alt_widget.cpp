// The page "Bauteile" of the water network form before 2013.
#include "wasser/forms/cwassernetz_sonst_alt_widget.h"
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/wasser_bezeichner.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// Shows 20 numbers of one network's row and stores edits back into it. The constructor builds the
// grids, gives the fields one validator and connects them to their slots; fuelle then binds a
// network and copies its values into the fields. A text change runs through the field's slot to
// schreibe, which parses the text and sets the column in the network object. The list in fuelle
// and the slots must name the same column for a field, or a value read from one column is stored
// in another.
const char* const kKontext = "ui_wassernetz_sonst";

// Headings get a bold font and a minimum height, row labels a minimum width instead. Wrapping is
// off, so a long text widens its column rather than breaking.
QLabel* neues_label(QWidget* eltern, const char* name, bool fett)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    if (fett) {
        QFont schrift = label->font();
        schrift.setBold(true);
        schrift.setWeight(75);
        label->setFont(schrift);
        label->setMinimumHeight(40);
    } else {
        label->setMinimumWidth(120);
    }
    label->setWordWrap(false);
    return label;
}

// Equal minimum and maximum height pin the field to 20 pixels, whatever the grid row offers.
QLineEdit* neues_feld(QWidget* eltern, const char* name)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    setze_wasser_feldbreite(feld, 50);
    feld->setMinimumHeight(20);
    feld->setMaximumHeight(20);
    return feld;
}

}  // namespace

// The connection table copies the field pointers, which are null until baue_formular has run, so
// that call has to come first.
CWasserNetz_sonst_alt_widget::CWasserNetz_sonst_alt_widget(QWidget* parent) : QWidget(parent)
{
    baue_formular();
    sperre_signale(true);
    // One validator, owned by the page, serves all 20 fields. Typing is limited to whole numbers
    // from 0, but an empty text passes as an intermediate state, so the slots also run for an
    // emptied field. setText is not checked by it.
    fvalidator = new QIntValidator(this);
    fvalidator->setBottom(0);
    const std::pair<QLineEdit*, void (CWasserNetz_sonst_alt_widget::*)()> verbindungen[] = {
        {fSchieberE, &CWasserNetz_sonst_alt_widget::Schieber_slot},
        {fKlappenE, &CWasserNetz_sonst_alt_widget::Klappen_slot},
        {fOberflurhydrantenE, &CWasserNetz_sonst_alt_widget::Oberflurhydranten_slot},
        {fUnterflurhydrantenE, &CWasserNetz_sonst_alt_widget::Unterflurhydranten_slot},
        {fAnbohrarmaturenE, &CWasserNetz_sonst_alt_widget::Anbohrarmaturen_slot},
        {fPE_HDE, &CWasserNetz_sonst_alt_widget::PE_HD_slot},
        {fPE_LDE, &CWasserNetz_sonst_alt_widget::PE_LD_slot},
        {fPE_XE, &CWasserNetz_sonst_alt_widget::PE_X_slot},
        {fPVCE, &CWasserNetz_sonst_alt_widget::PVC_slot},
        {fStahlE, &CWasserNetz_sonst_alt_widget::Stahl_slot},
        {fGGGE, &CWasserNetz_sonst_alt_widget::GGG_slot},
        {fGGE, &CWasserNetz_sonst_alt_widget::GG_slot},
        {fBleiE, &CWasserNetz_sonst_alt_widget::Blei_slot},
        {fSonstigeE, &CWasserNetz_sonst_alt_widget::Sonstige_slot},
        {fRegelarmaturenE, &CWasserNetz_sonst_alt_widget::Regelarmaturen_slot},
        {fLuefterE, &CWasserNetz_sonst_alt_widget::Luefter_slot},
        {fDME, &CWasserNetz_sonst_alt_widget::DM_slot},
        {fBleimantelkabelE, &CWasserNetz_sonst_alt_widget::Bleimantelkabel_slot},
        {fKunststoffmantelkabelE, &CWasserNetz_sonst_alt_widget::Kunststoffmantelkabel_slot},
        {fASonstigeE, &CWasserNetz_sonst_alt_widget::ASonstige_slot},
    };
    for (const auto& [feld, slot] : verbindungen) {
        feld->setValidator(fvalidator);
        // textChanged also fires when setText changes the text, so filling the page runs the slots
        // too. They take no argument and read the text from the field.
        connect(feld, &QLineEdit::textChanged, this, slot);
    }
    sperre_signale(false);
}

CWasserNetz_sonst_alt_widget::~CWasserNetz_sonst_alt_widget() = default;

void CWasserNetz_sonst_alt_widget::baue_formular()
{
    // Sets gridLayout_2 and gridLayout, which are null until here and used right below.
    // gridLayout1 is made by hand and joins gridLayout_2 further down.
    baue_wasser_seitengitter(this, kKontext, gridLayout_2, gridLayout);
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);

    Kopf1Label = neues_label(this, "Kopf1Label", true);
    gridLayout->addWidget(Kopf1Label, 0, 0);
    // Holds the addresses of the member pointers, not their values: the members are still null
    // when the table is built, and the loop assigns them through these addresses.
    struct Zeile {
        QLabel** label;
        const char* labelname;
        QLineEdit** feld;
        const char* feldname;
    };
    // Creation order gives the tab order after the form's own first five.
    const Zeile links[] = {
        {&SchieberL, "SchieberL", &fSchieberE, "fSchieberE"},
        {&KlappenL, "KlappenL", &fKlappenE, "fKlappenE"},
        {&RegelarmaturenL, "RegelarmaturenL", &fRegelarmaturenE, "fRegelarmaturenE"},
        {&AnbohrarmaturenL, "AnbohrarmaturenL", &fAnbohrarmaturenE, "fAnbohrarmaturenE"},
        {&LuefterL, "LuefterL", &fLuefterE, "fLuefterE"},
        {&DML, "DML", &fDME, "fDME"},
        {&OberflurhydrantenL, "OberflurhydrantenL", &fOberflurhydrantenE, "fOberflurhydrantenE"},
        {&UnterflurhydrantenL, "UnterflurhydrantenL", &fUnterflurhydrantenE, "fUnterflurhydrantenE"},
        {&ASonstigeL, "ASonstigeL", &fASonstigeE, "fASonstigeE"},
    };
    // Row 0 holds the heading, so the nine entries fill rows 1 to 9. A tenth would collide with
    // the heading fixed in row 10, and the cables start at the fixed row 11.
    int zeile = 1;
    for (const Zeile& z : links) {
        *z.label = neues_label(this, z.labelname, false);
        *z.feld = neues_feld(this, z.feldname);
        gridLayout->addWidget(*z.label, zeile, 0);
        gridLayout->addWidget(*z.feld, zeile, 1);
        ++zeile;
    }
    Kopf1Label_3 = neues_label(this, "Kopf1Label_3", true);
    gridLayout->addWidget(Kopf1Label_3, 10, 0, 1, 2);
    const Zeile kabel[] = {
        {&BleimantelkabelL, "BleimantelkabelL", &fBleimantelkabelE, "fBleimantelkabelE"},
        {&KunststoffmantelkabelL, "KunststoffmantelkabelL", &fKunststoffmantelkabelE, "fKunststoffmantelkabelE"},
    };
    zeile = 11;
    for (const Zeile& z : kabel) {
        *z.label = neues_label(this, z.labelname, false);
        *z.feld = neues_feld(this, z.feldname);
        gridLayout->addWidget(*z.label, zeile, 0);
        gridLayout->addWidget(*z.feld, zeile, 1);
        ++zeile;
    }
    fUnterflurhydrantenE->setMinimumHeight(0);

    Kopf1Label_2 = neues_label(this, "Kopf1Label_2", true);
    gridLayout1->addWidget(Kopf1Label_2, 0, 0, 1, 2);
    const std::pair<QLabel**, const char*> rechte_labels[] = {
        {&PE_HDL, "PE_HDL"}, {&PE_LDL, "PE_LDL"}, {&PE_XL, "PE_XL"}, {&PVCL, "PVCL"},    {&StahlL, "StahlL"},
        {&GGGL, "GGGL"},     {&GGL, "GGL"},       {&BleiL, "BleiL"}, {&SonstigeL, "SonstigeL"},
    };
    zeile = 1;
    for (const auto& [label, name] : rechte_labels) {
        *label = neues_label(this, name, false);
        gridLayout1->addWidget(*label, zeile++, 0);
    }
    // Created in another order than their labels, which shapes the focus chain: after the cables,
    // Tab goes to fPE_LDE, fGGGE and then fPE_HDE, not down the column.
    const std::pair<QLineEdit**, const char*> rechte_felder[] = {
        {&fPE_LDE, "fPE_LDE"}, {&fGGGE, "fGGGE"}, {&fPE_HDE, "fPE_HDE"}, {&fSonstigeE, "fSonstigeE"}, {&fPVCE, "fPVCE"},
        {&fPE_XE, "fPE_XE"},   {&fGGE, "fGGE"},   {&fStahlE, "fStahlE"}, {&fBleiE, "fBleiE"},
    };
    for (const auto& [feld, name] : rechte_felder)
        *feld = neues_feld(this, name);
    // Puts the fields into the rows of their labels, whatever the creation order. The list must
    // stay parallel to rechte_labels: GGG is sixth in both, so label and field meet in row 6.
    const QLineEdit* const reihenfolge[] = {fPE_HDE, fPE_LDE, fPE_XE, fPVCE, fStahlE, fGGGE, fGGE, fBleiE, fSonstigeE};
    zeile = 1;
    for (const QLineEdit* feld : reihenfolge)
        gridLayout1->addWidget(const_cast<QLineEdit*>(feld), zeile++, 1);
    AnbohrarmaturenL->setMinimumWidth(0);
    PE_XL->setMinimumWidth(0);
    for (QLabel* label : {OberflurhydrantenL, PVCL})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The left grid spans rows 0 and 1; the right one takes row 0 with a stretching spacer beneath
    // it, so its shorter column stays at the top.
    gridLayout_2->addLayout(gridLayout, 0, 0, 2, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addLayout(gridLayout1, 0, 2);
    gridLayout_2->addItem(new QSpacerItem(50, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 2);
    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    // Each call moves the second field directly behind the first. Regelarmaturen, created third,
    // thereby slips behind Unterflurhydranten, followed by Luefter, DM and ASonstige in their
    // created order.
    QWidget::setTabOrder(fSchieberE, fKlappenE);
    QWidget::setTabOrder(fKlappenE, fAnbohrarmaturenE);
    QWidget::setTabOrder(fAnbohrarmaturenE, fOberflurhydrantenE);
    QWidget::setTabOrder(fOberflurhydrantenE, fUnterflurhydrantenE);
    uebersetze_formular();
}

// The German texts are the lookup keys under kKontext: a text changed here without its translation
// entry is shown as written.
void CWasserNetz_sonst_alt_widget::uebersetze_formular()
{
    const auto tr_f = [](const char* text) { return QCoreApplication::translate(kKontext, text); };
    setWindowTitle(tr_f("ui_wassernetz_sonst"));
    Kopf1Label->setText(tr_f("Anzahl Bauteile"));
    Kopf1Label_2->setText(tr_f("Anzahl Anschlußleitungen"));
    Kopf1Label_3->setText(tr_f("Fern- und Zubringerleitungen [km]"));
    SchieberL->setText(tr_f("Schieber"));
    KlappenL->setText(tr_f("Klappen"));
    RegelarmaturenL->setText(tr_f("Regelarmaturen"));
    AnbohrarmaturenL->setText(tr_f("Anbohrarmaturen"));
    LuefterL->setText(tr_f("Be- und Entlüfter"));
    DML->setText(tr_f("DM-Armaturen"));
    OberflurhydrantenL->setText(tr_f("Überflurhydranten"));
    UnterflurhydrantenL->setText(tr_f("Unterflurhydranten"));
    // Same text as SonstigeL, but this row counts other components, while SonstigeL belongs to the
    // connection lines.
    ASonstigeL->setText(tr_f("Sonstige"));
    BleimantelkabelL->setText(tr_f("Bleimantel-Kabel"));
    KunststoffmantelkabelL->setText(tr_f("Kuststoffmantel-Kabel"));
    PE_HDL->setText(tr_f("PE-HD incl. PE 80/100"));
    PE_LDL->setText(tr_f("PE-LD"));
    PE_XL->setText(tr_f("PE-X"));
    PVCL->setText(tr_f("PVC"));
    StahlL->setText(tr_f("Stahl"));
    GGGL->setText(tr_f("Duktiler Guss"));
    GGL->setText(tr_f("Grauguss"));
    BleiL->setText(tr_f("Blei"));
    SonstigeL->setText(tr_f("Sonstige"));
    halte_wasser_labels_ganz(this);
}

// blockSignals silences signals of the page itself, while the line edits go on emitting; what
// stops their slots from storing is the flag tested in schreibe. Calls do not nest: a single false
// unlocks.
void CWasserNetz_sonst_alt_widget::sperre_signale(bool asperren)
{
    fsignale_gesperrt = asperren;
    blockSignals(asperren);
}

// Null unbinds the page: the fields keep their text, but schreibe stores nothing. fnetz is set
// before the fields because setText triggers the slots; set afterwards, the new network's values
// would go into the previous one.
void CWasserNetz_sonst_alt_widget::fuelle(CWasserNetz* anetz)
{
    fnetz = anetz;
    if (!fnetz)
        return;
    // Nothing here shows the group again, and its hidden fields are still filled below.
    if (fnetz->ist_schema_a()) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Kopf1Label_2, PE_HDL, fPE_HDE, PE_LDL, fPE_LDE, PE_XL, fPE_XE, PVCL, fPVCE, StahlL, fStahlE, GGGL,
                 fGGGE, GGL, fGGE, BleiL, fBleiE, SonstigeL, fSonstigeE})
            w->hide();
    }
    const std::pair<int, QLineEdit*> werte[] = {
        {e_wn_i_schieber, fSchieberE},
        {e_wn_i_klappen, fKlappenE},
        {e_wn_i_anbohrarma, fAnbohrarmaturenE},
        {e_wn_i_oberflurhyd, fOberflurhydrantenE},
        {e_wn_i_unterflurhyd, fUnterflurhydrantenE},
        {e_wn_i_anschl_pe_hd, fPE_HDE},
        {e_wn_i_anschl_pe_ld, fPE_LDE},
        {e_wn_i_anschl_pe_X, fPE_XE},
        {e_wn_i_anschl_pvc, fPVCE},
        {e_wn_i_anschl_stahl, fStahlE},
        {e_wn_i_anschl_ggg, fGGGE},
        {e_wn_i_anschl_gg, fGGE},
        {e_wn_i_anschl_blei, fBleiE},
        {e_wn_i_anschl_sonst, fSonstigeE},
        {e_wn_i_regelarma, fRegelarmaturenE},
        {e_wn_i_beentluefter, fLuefterE},
        {e_wn_i_dm_arma, fDME},
        {e_wn_i_bleikabel, fBleimantelkabelE},
        {e_wn_i_kunststoffkabel, fKunststoffmantelkabelE},
        {e_wn_i_sonstige, fASonstigeE},
    };
    for (const auto& [spalte, feld] : werte)
        feld->setText(gib_wasser_zahltext(fnetz->gib_uint(spalte, true)));
}

// Common end of the slots. Without a network or while locked the edit is dropped; otherwise the
// number reaches the network at once, so saving needs no step that collects the fields.
void CWasserNetz_sonst_alt_widget::schreibe(int aspalte, const QLineEdit* afeld)
{
    if (!fnetz || fsignale_gesperrt)
        return;
    fnetz->setze_uint(aspalte, lies_wasser_zahl(afeld->text()));
}

// The slots differ just in their pair of column and field, which has to match the pair in fuelle.
void CWasserNetz_sonst_alt_widget::Schieber_slot() { schreibe(e_wn_i_schieber, fSchieberE); }
void CWasserNetz_sonst_alt_widget::Klappen_slot() { schreibe(e_wn_i_klappen, fKlappenE); }
void CWasserNetz_sonst_alt_widget::Oberflurhydranten_slot() { schreibe(e_wn_i_oberflurhyd, fOberflurhydrantenE); }
void CWasserNetz_sonst_alt_widget::Unterflurhydranten_slot() { schreibe(e_wn_i_unterflurhyd, fUnterflurhydrantenE); }
void CWasserNetz_sonst_alt_widget::Anbohrarmaturen_slot() { schreibe(e_wn_i_anbohrarma, fAnbohrarmaturenE); }
void CWasserNetz_sonst_alt_widget::PE_HD_slot() { schreibe(e_wn_i_anschl_pe_hd, fPE_HDE); }
void CWasserNetz_sonst_alt_widget::PE_LD_slot() { schreibe(e_wn_i_anschl_pe_ld, fPE_LDE); }
void CWasserNetz_sonst_alt_widget::PE_X_slot() { schreibe(e_wn_i_anschl_pe_X, fPE_XE); }
void CWasserNetz_sonst_alt_widget::PVC_slot() { schreibe(e_wn_i_anschl_pvc, fPVCE); }
void CWasserNetz_sonst_alt_widget::Stahl_slot() { schreibe(e_wn_i_anschl_stahl, fStahlE); }
void CWasserNetz_sonst_alt_widget::GGG_slot() { schreibe(e_wn_i_anschl_ggg, fGGGE); }
void CWasserNetz_sonst_alt_widget::GG_slot() { schreibe(e_wn_i_anschl_gg, fGGE); }
void CWasserNetz_sonst_alt_widget::Blei_slot() { schreibe(e_wn_i_anschl_blei, fBleiE); }
void CWasserNetz_sonst_alt_widget::Sonstige_slot() { schreibe(e_wn_i_anschl_sonst, fSonstigeE); }
void CWasserNetz_sonst_alt_widget::Regelarmaturen_slot() { schreibe(e_wn_i_regelarma, fRegelarmaturenE); }
void CWasserNetz_sonst_alt_widget::Luefter_slot() { schreibe(e_wn_i_beentluefter, fLuefterE); }
void CWasserNetz_sonst_alt_widget::DM_slot() { schreibe(e_wn_i_dm_arma, fDME); }
void CWasserNetz_sonst_alt_widget::Bleimantelkabel_slot() { schreibe(e_wn_i_bleikabel, fBleimantelkabelE); }
void CWasserNetz_sonst_alt_widget::Kunststoffmantelkabel_slot()
{
    schreibe(e_wn_i_kunststoffkabel, fKunststoffmantelkabelE);
}
void CWasserNetz_sonst_alt_widget::ASonstige_slot() { schreibe(e_wn_i_sonstige, fASonstigeE); }
