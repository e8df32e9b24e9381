/*
 * Shows and edits the lengths of one pipe material in a grid of eight rows by two columns, backed
 * by one of two records of the network. setze_netz picks the record from the code, shows the rows
 * that apply and fills them through zeige_werte. Each text change goes through a field slot to
 * speichere, which writes the value to the record at once. Both directions find the column id with
 * gib_spalte, so a field is read from and written to the same place. fsignale_blockiert keeps a
 * refill from being stored as if it were an edit.
 */
#include "wasser/forms/cwassernetz_leitungenbasis_13_widget.h"

#include "wasser/forms/wasser_leitungsfelder.h"

#include "wasser/forms/wasser_leitungsformbau.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"

#include "foundation/steuer/cqstring.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double kUnbelegt = 99999999.0;

// Shared by both categories: codes 1 and 11 use the first entry, 10 and 20 the last.
const char* const kUeberschriften[10] = {
    "Grauguss",
    "Duktiler Guss mit hochwertigem passivem Korrossionsschutz",
    "Duktiler Guss ohne hochwertigem passivem Korrossionsschutz",
    "Stahl mit hochwertigem passivem Korrossionsschutz",
    "Stahl ohne hochwertigem passivem Korrossionsschutz",
    "PE bis 1980",
    "PE ab 1981",
    "PVC",
    "Faserzement",
    "Sonstige",
};

// Offset of a grid row's length column in a block; -1: not bound. Main and
// supply lines use rows 1-4 and 8, feeder lines rows 1-3 and 5-8.
constexpr int kVersorgung[8] = {0, 2, 4, 6, -1, -1, -1, 8};
// The offsets advance by 2 because each bound row takes two ids, length and rehabilitated length.
// Five bound rows give blocks of 10 ids, seven give blocks of 14.
constexpr int kZubringer[8] = {0, 2, 4, -1, 6, 8, 10, 12};

bool ist_versorgung(int code)
{
    return code >= 1 && code <= 10;
}

bool ist_zubringer(int code)
{
    return code >= 11 && code <= 20;
}

}  // namespace

// Adds the start of the code's block, the row's offset and the column. Code 2, row 3, column 2
// gives 1018 + 10 + 4 + 1 = 1033; code 12, row 5, column 1 gives 1118 + 14 + 6 = 1138. The ids of
// code 10 end at 1117, directly before those of code 11.
int CWasserNetz_leitungenbasis_13_widget::gib_spalte(int code, int zeile, int spalte)
{
    if (zeile < 1 || zeile > 8 || spalte < 1 || spalte > 2)
        return 0;
    int versatz = -1;
    int basis = 0;
    if (ist_versorgung(code)) {
        versatz = kVersorgung[zeile - 1];
        basis = 1018 + 10 * (code - 1);
    } else if (ist_zubringer(code)) {
        versatz = kZubringer[zeile - 1];
        basis = 1118 + 14 * (code - 11);
    }
    return versatz < 0 ? 0 : basis + versatz + (spalte - 1);
}

QString CWasserNetz_leitungenbasis_13_widget::gib_ueberschrift(int code)
{
    if (ist_versorgung(code))
        return QString::fromUtf8(kUeberschriften[code - 1]);
    if (ist_zubringer(code))
        return QString::fromUtf8(kUeberschriften[code - 11]);
    return QString();
}

CWasserNetz_leitungenbasis_13_widget::CWasserNetz_leitungenbasis_13_widget(QWidget* parent, const char* /*name*/,
                                                                           bool /*modal*/, Qt::WindowFlags /*f*/)
    : CWasserNetz_raster2_widget(parent)
{
    setupUi(this);
    blockiere_signale(true);
    // One validator, bottom 0 and two decimals, on every field; the fields
    // wide enough for a seven-digit length.
    richte_wasser_laengenfelder_ein(this);
    using W = CWasserNetz_leitungenbasis_13_widget;
    void (W::*const ziele[8][2])() = {
        {&W::f11_slot, &W::f12_slot}, {&W::f21_slot, &W::f22_slot}, {&W::f31_slot, &W::f32_slot},
        {&W::f41_slot, &W::f42_slot}, {&W::f51_slot, &W::f52_slot}, {&W::f61_slot, &W::f62_slot},
        {&W::f71_slot, &W::f72_slot}, {&W::f81_slot, &W::f82_slot},
    };
    for (int z = 1; z <= 8; ++z)
        for (int s = 1; s <= 2; ++s)
            connect(gib_feld(z, s), &QLineEdit::textChanged, this, ziele[z - 1][s - 1]);
    blockiere_signale(false);
    passe_wasser_leitungsgrid_an(this, main_label);
}

CWasserNetz_leitungenbasis_13_widget::~CWasserNetz_leitungenbasis_13_widget() = default;

void CWasserNetz_leitungenbasis_13_widget::blockiere_signale(bool blockieren)
{
    fsignale_blockiert = blockieren;
    blockSignals(blockieren);
}

void CWasserNetz_leitungenbasis_13_widget::setze_netz(CWasserNetz& netz, int code)
{
    fnetz = &netz;
    fcode = code;
    if (code <= 10)
        fdvgw_13 = netz.gib_dvgw_13so();
    else
        fdvgw_13 = netz.gib_dvgw_13fz();
    // A later binding of the other category shows its rows again.
    const bool zubringer = code > 10;
    // Row 4 belongs to codes up to 10 and rows 5 to 7 to the higher ones, matching the -1 entries
    // of the offset tables. Rows 1 to 3 and 8 are bound in both categories and stay as they are.
    for (int z = 4; z <= 7; ++z) {
        const bool sichtbar = z == 4 ? !zubringer : zubringer;
        gib_zeilenlabel(z)->setVisible(sichtbar);
        gib_feld(z, 1)->setVisible(sichtbar);
        gib_feld(z, 2)->setVisible(sichtbar);
    }
    const QString ueberschrift = gib_ueberschrift(code);
    main_label->setText(ueberschrift.isEmpty() ? QString() : QStringLiteral("<b>%1</b>").arg(ueberschrift));
    main_label->show();
    passe_wasser_leitungsgrid_an(this, main_label);
    zeige_werte();
}

// The fields emit textChanged themselves, so it is the flag, not the blocked signals of this
// widget, that stops speichere. The earlier state is put back so that a caller's own suspension
// survives.
void CWasserNetz_leitungenbasis_13_widget::zeige_werte()
{
    const bool vorher = fsignale_blockiert;
    blockiere_signale(true);
    for (int z = 1; z <= 8; ++z)
        for (int s = 1; s <= 2; ++s)
            if (const int id = gib_spalte(fcode, z, s))
                zeige_wert(gib_feld(z, s), id);
    blockiere_signale(vorher);
}

void CWasserNetz_leitungenbasis_13_widget::zeige_wert(QLineEdit* feld, int id)
{
    // A network without the record of the category shows empty fields.
    const double wert = fdvgw_13 != nullptr ? fdvgw_13->gib_double(id, true) : kUnbelegt;
    // All digits (C notation), so that an edit of one digit keeps the rest.
    feld->setText(gib_wasser_laengentext(wert));
}

// Runs at every text change, not only when editing ends. Text that does not parse as a number is
// stored as kUnbelegt, the same value that stands for a missing record in zeige_wert. Fields
// without an id store nothing.
void CWasserNetz_leitungenbasis_13_widget::speichere(int zeile, int spalte)
{
    if (fdvgw_13 == nullptr || fsignale_blockiert)
        return;
    bool ok = false;
    double wert = CQString(gib_feld(zeile, spalte)->text()).toDouble(&ok);
    if (!ok)
        wert = kUnbelegt;
    const int id = gib_spalte(fcode, zeile, spalte);
    if (id == 0)
        return;
    fdvgw_13->setze_double(id, wert);
}

void CWasserNetz_leitungenbasis_13_widget::f81_slot() { speichere(8, 1); }
void CWasserNetz_leitungenbasis_13_widget::f82_slot() { speichere(8, 2); }
