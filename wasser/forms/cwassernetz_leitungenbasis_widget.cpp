/*
 * Shows and edits the inventory of one pipe material, or of one generation of it, in four rows of
 * six columns. The code given to setze_netz selects an entry of kArten, which says where the
 * values live: column 1 is a length in the network record, columns 2 to 6 are counts in the DVGW
 * statistics or an options record. Edits go through speichere, which for a generation also passes
 * on the id of the material's total. While a material is split by generation its own fields are
 * locked, and opt_check_slot reports a change of that flag to the page through
 * opt_geandert_signal.
 */
#include "wasser/forms/cwassernetz_leitungenbasis_widget.h"

#include "wasser/forms/wasser_leitungsformbau.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetzopt.h"

#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqstring.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

// Marks a value that is not set and is shown as an empty field. It is a whole number that double
// and uint32_t both hold exactly, so the comparisons with == are reliable.
constexpr double kUnbelegt = 99999999.0;
// The split flag of material 1 to 4 has the id 256 + code, that is 257 to 260.
constexpr int kFlaggenbasis = 256;

// Where a grid kind's values live: the length ids of rows 1-4 (network
// record), the first id of columns 2-6, the record of those (0 DVGW
// statistics, 1 or 2 the options record) and the material of the totals.
struct SArt {
    // Codes 1 to 8 are whole materials with material 0. Two-digit codes are generations whose
    // first digit is the material their totals belong to.
    int code;
    int laengen[4];
    int basis;
    int satz;
    int material;
};

// The length ids follow no formula and are listed row by row. Columns 2 to 6 need only their first
// id, as they take 20 consecutive ones: code 12 uses 721 to 740. A generation entry must name a
// material that is itself in the table, because speichere relies on finding it.
const SArt kArten[] = {
    {1, {41, 42, 43, 82}, 402, 0, 0},      {2, {44, 45, 46, 83}, 422, 0, 0},
    {3, {47, 48, 49, 84}, 442, 0, 0},      {4, {50, 51, 52, 85}, 462, 0, 0},
    {5, {53, 54, 55, 86}, 486, 0, 0},      {6, {56, 57, 58, 87}, 506, 0, 0},
    {7, {88, 89, 90, 91}, 526, 0, 0},      {8, {59, 60, 61, 256}, 546, 0, 0},
    {11, {201, 202, 203, 204}, 701, 1, 1}, {12, {205, 206, 207, 208}, 721, 1, 1},
    {13, {209, 210, 211, 212}, 741, 1, 1}, {21, {213, 214, 215, 216}, 761, 1, 2},
    {22, {217, 218, 219, 220}, 781, 1, 2}, {23, {221, 222, 223, 224}, 801, 1, 2},
    {31, {225, 226, 227, 228}, 901, 2, 3}, {32, {229, 230, 231, 232}, 921, 2, 3},
    {33, {233, 234, 235, 236}, 941, 2, 3}, {34, {237, 238, 239, 240}, 961, 2, 3},
    {41, {241, 242, 243, 244}, 821, 1, 4}, {42, {245, 246, 247, 248}, 841, 1, 4},
    {43, {261, 262, 263, 264}, 861, 1, 4},
};

const SArt* gib_art(int code)
{
    for (const SArt& a : kArten)
        if (a.code == code)
            return &a;
    return nullptr;
}

// Column 2-6 id of row 1-4: B + 4 * (column - 2) + (row - 1).
int gib_uint_id(const SArt& art, int zeile, int spalte)
{
    // Ids run down the rows first, then across the columns. Code 12, row 3, column 4 gives 721 + 4
    // * 2 + 2 = 731.
    return art.basis + 4 * (spalte - 2) + (zeile - 1);
}

// Returns null for codes without a generation text, which makes setze_netz leave the heading
// hidden.
const char* gib_generationstext(int code)
{
    switch (code) {
    case 11:
        return "<b>Graugussrohre 1. Generation</b> - Sandgussrohre (wenn nicht bekannt, GG vor 1930)";
    case 12:
        return "<b>Graugussrohre 2. Generation</b> - Schleudergussrohre (wenn nicht bekannt, GG von 1930 bis 1960)";
    case 13:
        return "<b>Graugussrohre mit nachträglicher Zementmörtelauskleidung</b> (wenn nicht bekannt, ab Dez 1981 "
               "nach DVGW W 343 (A))";
    case 21:
        return "<b>Duktiler Guss 1. Generation</b> - mit einfachem Korrosionsschutz z.B. aus Bitumen (wenn nicht "
               "bekannt, GGG von 1960-1970 (alte BL) und bis 1990 (neue BL))";
    case 22:
        return "<b>Duktiler Guss 2. Generation</b> - mit hochwertigem Korrosionsschutz aus PE/ZM-Umhüllung (wenn "
               "nicht bekannt, GGG von 1970 (alte BL) und ab 1990 (neue BL))";
    case 23:
        return "<b>Duktiler Guss mit nachträglicher Zementmörtelauskleidung</b>, ab Dez. 1981 nach DVGW W 343 (A)";
    case 31:
        return "<b>Stahl 1. Generation</b> - mit einfachem Korrosionsschutz, z.B. aus Bitumen (wenn nicht bekannt, "
               "Stahlrohre bis 1940) - mit einfachem Korrosionsschutz, z.B. aus Bitumen (wenn nicht bekannt, "
               "Stahlrohre bis 1940)";
    case 32:
        return "<b>Stahl 2. Generation</b> - mit besserem Korrosionsschutz - ohne PE/ZM-Umhüllung (wenn nicht "
               "bekannt, Stahlrohre von 1940-1980 (alte BL) / bis 1990 (neue Bundesländer))";
    case 33:
        return "<b>Stahl 3. Generation</b> - mit besserem Korrosionsschutz - mit PE/ZM-Umhüllung (wenn nicht "
               "bekannt, Stahlrohre ab 1980 (alte BL) / ab 1990 (neue Bundesländer))";
    case 34:
        return "<b>Stahl mit nachträglicher Zementmörtelauskleidung</b>, ab Dez. 1981 nach DVGW W 343 (A)";
    case 41:
        return "<b>PE LD, PE HD und PE 63</b> bis 1980 (alte BL) bzw. bis 1990 (neue BL)";
    case 42:
        return "<b>PE 80, PE 100</b> ab 1980 (alte BL) bzw. ab 1990 (neue BL)";
    case 43:
        return "<b>PE weitere Werkstoffe</b> und Werkstoffkombinationen nach 1990";
    default:
        return nullptr;
    }
}

// Null for satz 0, whose values are not in an options record, and for a network that does not have
// the record yet; callers have to test the result.
CWasserNetzOpt* gib_opt(const CWasserNetz* netz, int satz)
{
    if (netz == nullptr)
        return nullptr;
    if (satz == 1)
        return netz->gib_opt1();
    if (satz == 2)
        return netz->gib_opt2();
    return nullptr;
}

}  // namespace

CWasserNetz_leitungenbasis_widget::CWasserNetz_leitungenbasis_widget(QWidget* parent, const char* /*name*/,
                                                                     bool /*modal*/, Qt::WindowFlags /*f*/)
    : CWasserNetz_raster6_widget(parent)
{
    setupUi(this);
    blockiere_signale(true);
    // One validator serves all fields. It keeps negative and non-numeric text from being typed,
    // but not from being set by setText, so speichere still checks what it reads.
    auto* validator = new QIntValidator(this);
    validator->setBottom(0);
    for (QLineEdit* feld : findChildren<QLineEdit*>(QString(), Qt::FindChildrenRecursively))
        feld->setValidator(validator);
    connect(opt_check, &QCheckBox::stateChanged, this, &CWasserNetz_leitungenbasis_widget::opt_check_slot);
    using W = CWasserNetz_leitungenbasis_widget;
    void (W::*const ziele[4][6])() = {
        {&W::f11_slot, &W::f12_slot, &W::f13_slot, &W::f14_slot, &W::f15_slot, &W::f16_slot},
        {&W::f21_slot, &W::f22_slot, &W::f23_slot, &W::f24_slot, &W::f25_slot, &W::f26_slot},
        {&W::f31_slot, &W::f32_slot, &W::f33_slot, &W::f34_slot, &W::f35_slot, &W::f36_slot},
        {&W::f41_slot, &W::f42_slot, &W::f43_slot, &W::f44_slot, &W::f45_slot, &W::f46_slot},
    };
    for (int z = 1; z <= 4; ++z)
        for (int s = 1; s <= 6; ++s)
            connect(gib_feld(z, s), &QLineEdit::textChanged, this, ziele[z - 1][s - 1]);
    blockiere_signale(false);
    passe_wasser_leitungsgrid_an(this, main_label);
    // A seven-digit value shows whole.
    passe_wasser_felder_an(this, QStringLiteral("9999999"));
}

CWasserNetz_leitungenbasis_widget::~CWasserNetz_leitungenbasis_widget() = default;

void CWasserNetz_leitungenbasis_widget::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
}

void CWasserNetz_leitungenbasis_widget::setze_netz(CWasserNetz* netz, int werkstoff)
{
    fnetz = netz;
    fdvgw = netz != nullptr ? netz->gib_dvgw() : nullptr;
    fwerkstoff = werkstoff;
    // Code 8 has three diameter classes with limits of its own, so the labels are replaced and row
    // 4 is hidden. Nothing here undoes this for another code; a grid bound to 8 is expected to
    // keep that code, as it does on the page.
    if (fwerkstoff == 8) {
        VDN100Label->setText(QStringLiteral("<p align=\"left\">DN &#60;= 500</p>"));
        V_00DN200Label->setText(QStringLiteral("<p align=\"left\">DN > 500 &#60;= 1000</p>"));
        VDB200Label->setText(QStringLiteral("<p align=\"left\">DN > 1000</p>"));
        VDB200Label_2->hide();
        for (int s = 1; s <= 6; ++s)
            gib_feld(4, s)->hide();
    }
    passe_wasser_leitungsgrid_an(this, main_label);
    // Needs fnetz and fwerkstoff from above, since the split flag and the write protection are
    // looked up through them.
    aktualisiere_freigabe();
    main_label->hide();
    if (const char* text = gib_generationstext(fwerkstoff)) {
        main_label->setText(QString::fromUtf8(text));
        main_label->show();
    }
    zeige_werte();
}

// The split is decided by the main network: a network that is not the main one follows the flag of
// its group's main network, found through gib_dvgw_summe.
CWasserNetz* CWasserNetz_leitungenbasis_widget::gib_flaggennetz()
{
    if (fnetz == nullptr || fnetz->ist_hauptnetz())
        return fnetz;
    // A group without a first network: the network's own flag.
    CWasserNetz* erstes = gib_hauptnetz(fnetz->gib_dvgw_summe());
    return erstes != nullptr ? erstes : fnetz;
}

// Only codes 1 to 4 can be split. A generation grid therefore answers false and stays editable
// while its material is locked.
bool CWasserNetz_leitungenbasis_widget::ist_detailliert()
{
    if (fwerkstoff < 1 || fwerkstoff > 4)
        return false;
    const CWasserNetz* netz = gib_flaggennetz();
    return netz != nullptr && netz->gib_bool(kFlaggenbasis + fwerkstoff);
}

void CWasserNetz_leitungenbasis_widget::aktualisiere_freigabe()
{
    // setChecked would otherwise emit stateChanged and run opt_check_slot, which writes the flag,
    // calls this method again and reports a change nobody made.
    const bool vorher = opt_check->blockSignals(true);
    const bool detailliert = ist_detailliert();
    if (fwerkstoff >= 1 && fwerkstoff <= 4) {
        opt_check->show();
        opt_check->setChecked(detailliert);
    } else {
        opt_check->hide();
    }
    // The flag is read from the main network but opt_check_slot writes it to fnetz, so the box may
    // only be operated where the two are the same.
    if (fnetz != nullptr && !fnetz->ist_hauptnetz())
        opt_check->setEnabled(false);
    opt_check->blockSignals(vorher);
    // A split material takes its values from the generation grids, so direct entry is locked
    // there, as it is without a network or under write protection.
    const bool frei = !detailliert && fnetz != nullptr && !fnetz->ist_schreibgeschuetzt();
    for (int z = 1; z <= 4; ++z)
        for (int s = 1; s <= 6; ++s)
            gib_feld(z, s)->setEnabled(frei);
}

// The argument is not used: the state comes from the network and the split flag, so granting write
// access does not open the fields of a split material.
void CWasserNetz_leitungenbasis_widget::setze_schreibberechtigung(bool /*berechtigung*/)
{
    aktualisiere_freigabe();
}

// Fills the 24 fields with storing suspended. Without that, the rounded text set by zeige_double
// would be written back and replace the exact length. A code missing from kArten leaves the fields
// untouched.
void CWasserNetz_leitungenbasis_widget::zeige_werte()
{
    const SArt* art = gib_art(fwerkstoff);
    if (art == nullptr)
        return;
    const bool vorher = fsignale_blockiert;
    blockiere_signale(true);
    for (int z = 1; z <= 4; ++z) {
        zeige_double(gib_feld(z, 1), art->laengen[z - 1]);
        for (int s = 2; s <= 6; ++s)
            zeige_uint(gib_feld(z, s), gib_uint_id(*art, z, s));
    }
    blockiere_signale(vorher);
}

// Shows a length as a whole number, though the record may hold decimals; runde_int affects the
// display only.
void CWasserNetz_leitungenbasis_widget::zeige_double(QLineEdit* feld, int id)
{
    const double wert = fnetz != nullptr ? fnetz->gib_double(id, true) : kUnbelegt;
    if (wert == kUnbelegt)
        feld->setText(QString());
    else
        feld->setText(QStringLiteral("%1").arg(runde_int(wert)));
}

// Takes the value from the statistics for satz 0, otherwise from the options record. If the record
// is missing, the unset value stays and the field is empty.
void CWasserNetz_leitungenbasis_widget::zeige_uint(QLineEdit* feld, int id)
{
    const SArt* art = gib_art(fwerkstoff);
    std::uint32_t wert = static_cast<std::uint32_t>(kUnbelegt);
    if (art != nullptr && art->satz == 0 && fdvgw != nullptr)
        wert = fdvgw->gib_uint(id, true);
    else if (art != nullptr && art->satz != 0)
        if (const CWasserNetzOpt* opt = gib_opt(fnetz, art->satz))
            wert = opt->gib_uint(id, true);
    if (wert == static_cast<std::uint32_t>(kUnbelegt))
        feld->setText(QString());
    else
        feld->setText(QStringLiteral("%1").arg(wert));
}

// The flag is stored first because both the field locking and the page's handling of the signal
// read it back through ist_detailliert. Any state other than unchecked counts as set.
void CWasserNetz_leitungenbasis_widget::opt_check_slot(int zustand)
{
    if (fnetz == nullptr || fsignale_blockiert)
        return;
    if (fwerkstoff >= 1 && fwerkstoff <= 4)
        fnetz->setze_bool(kFlaggenbasis + fwerkstoff, zustand != 0);
    aktualisiere_freigabe();
    emit opt_geandert_signal(this);
}

void CWasserNetz_leitungenbasis_widget::speichere(int zeile, int spalte)
{
    const SArt* art = gib_art(fwerkstoff);
    if (art == nullptr || fsignale_blockiert)
        return;
    const QString text = gib_feld(zeile, spalte)->text();
    if (spalte == 1) {
        if (fnetz == nullptr)
            return;
        bool ok = false;
        double wert = CQString(text).toDouble(&ok);
        if (!ok)
            wert = kUnbelegt;
        // For a generation the id of the material's total in the same row goes along. Code 32, row
        // 2 stores to 230 and names 48, the row 2 length of code 3. Whole materials pass 0, as
        // they have no total above them.
        const SArt* material = art->material != 0 ? gib_art(art->material) : nullptr;
        const int summe = material != nullptr ? material->laengen[zeile - 1] : 0;
        fnetz->setze_laenge(art->laengen[zeile - 1], wert, summe);
        return;
    }
    if (fdvgw == nullptr)
        return;
    bool ok = false;
    // Empty text, a negative number or one beyond the int range is stored as unset, so clearing a
    // field removes its value instead of leaving 0.
    const int zahl = text.toInt(&ok, 10);
    const std::uint32_t wert = ok && zahl >= 0 ? static_cast<std::uint32_t>(zahl)
                                               : static_cast<std::uint32_t>(kUnbelegt);
    const int id = gib_uint_id(*art, zeile, spalte);
    if (art->satz == 0) {
        fdvgw->setze_uint(id, wert);
        return;
    }
    CWasserNetzOpt* opt = gib_opt(fnetz, art->satz);
    if (opt == nullptr)
        return;
    // Not tested for null because each entry of kArten with satz 1 or 2 names a material from 1 to
    // 4, and these are in the table.
    const SArt* material = gib_art(art->material);
    // Both blocks have the same layout, so the distance from the start carries over. Code 32, row
    // 2, column 3 has id 926, five past 921, and its total is 442 + 5 = 447.
    opt->setze_uint(id, wert, material->basis + (id - art->basis));
}

