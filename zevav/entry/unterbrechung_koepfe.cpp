#include "zevav/entry/unterbrechung_koepfe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/zeittexte.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr int STANDARD = -1;

// The common frame of a head: grid, leading spacer and line.
QGridLayout* baue_rahmen(QWidget* kopf, QFrame*& linie, bool linie_minimum)
{
    auto* grid = new QGridLayout(kopf);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    linie = new QFrame(kopf);
    linie->setObjectName(QStringLiteral("line5"));
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    if (linie_minimum) linie->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    grid->addWidget(linie, 0, 1);
    return grid;
}

// A title at its column; breite 0 is the natural size.
QLabel* titel(QWidget* kopf, QGridLayout* grid, int spalte, const char* name, int breite, int hpol = STANDARD,
              int vpol = STANDARD)
{
    auto* label = new QLabel(kopf);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    if (breite > 0) {
        label->setMinimumSize(breite, 0);
        label->setMaximumSize(breite, 32767);
    }
    if (hpol != STANDARD)
        label->setSizePolicy(static_cast<QSizePolicy::Policy>(hpol), static_cast<QSizePolicy::Policy>(vpol));
    grid->addWidget(label, 0, spalte);
    return label;
}

void schliesse_ab(QGridLayout* grid, int spalte, int breite)
{
    grid->addItem(new QSpacerItem(breite, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, spalte);
}

void setze_dauer_tip(QLabel* label, const QString& format)
{
    label->setToolTip(format + QLatin1Char(' ') + gib_dauer_format_text());
}

// The head's minimum height, at least what its titles need.
void halte_hoehe(QWidget* kopf, QGridLayout* grid, int hoehe)
{
    // Every line of a title at the font's full height.
    for (QLabel* l : kopf->findChildren<QLabel*>()) {
        const int zeilen = l->text().count(QLatin1Char('\n')) + 1;
        l->setMinimumHeight(std::max(l->minimumHeight(), l->fontMetrics().height() * zeilen));
    }
    grid->invalidate();
    kopf->setMinimumSize(1, std::max(hoehe, grid->sizeHint().height()));
}

constexpr int FIX = QSizePolicy::Fixed;
constexpr int PREF = QSizePolicy::Preferred;
constexpr int EXP = QSizePolicy::Expanding;

}  // namespace

void unterbrechung_kopf::entferne(QLabel* label)
{
    if (!label) return;
    label->hide();
    if (QWidget* kopf = label->parentWidget())
        if (QLayout* grid = kopf->layout()) grid->removeWidget(label);
}

using unterbrechung_kopf::entferne;

// ---- medium voltage ----

CUnterbrMSHead::CUnterbrMSHead(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CUnterbrMSHead"));
    resize(1128, 50);
    setMinimumSize(1, 50);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    gridLayout = baue_rahmen(this, line5, true);
    nrtextLabel = titel(this, gridLayout, 2, "nrtextLabel", 20, FIX, PREF);
    vdnreltextLabel = titel(this, gridLayout, 3, "vdnreltextLabel", 30, FIX, PREF);
    begintextLabel = titel(this, gridLayout, 4, "begintextLabel", 145, PREF, PREF);
    endtextLabel = titel(this, gridLayout, 5, "endtextLabel", 145, PREF, PREF);
    untnktextLabel = titel(this, gridLayout, 6, "untnktextLabel", 60, FIX, PREF);
    untrkmintextLabe = titel(this, gridLayout, 7, "untrkmintextLabe", 60, FIX, PREF);
    untrsrtextLabel = titel(this, gridLayout, 8, "untrsrtextLabel", 80, FIX, PREF);
    untmvatextLabel = titel(this, gridLayout, 9, "untmvatextLabel", 80, FIX, PREF);
    untrstattextLabel = titel(this, gridLayout, 10, "untrstattextLabel", 60, FIX, PREF);
    untrstatmintextLabel = titel(this, gridLayout, 11, "untrstatmintextLabel", 60, FIX, PREF);
    vudauertextLabel = titel(this, gridLayout, 12, "vudauertextLabel", 55, FIX, PREF);
    vuartLabel = titel(this, gridLayout, 13, "vuartLabel", 110);
    fstattextLabel = titel(this, gridLayout, 14, "fstattextLabel", 0);
    Label_service = titel(this, gridLayout, 15, "Label_service", 0);
    schliesse_ab(gridLayout, 16, 20);

    setWindowTitle(tr("CUnterbrMSHead"));
    nrtextLabel->setText(tr("Nr."));
    vdnreltextLabel->setText(tr("FNN-\nrelev."));
    begintextLabel->setText(tr("Beginn"));
    endtextLabel->setText(tr("Ende"));
    untnktextLabel->setText(tr("Unterbr.\nNK"));
    untrkmintextLabe->setText(tr("Unterbr.\nK.Min."));
    untrsrtextLabel->setText(tr("Unterbr.\nSr [MVA]"));
    untmvatextLabel->setText(tr("Unterbr.\nMVAmin."));
    untrstattextLabel->setText(tr("Unterbr.\nStat."));
    untrstatmintextLabel->setText(tr("Unterbr.\nStatMin."));
    vudauertextLabel->setText(tr("Unterbr.-\nDauer"));
    vuartLabel->setText(tr("Unterbr.\nTyp"));
    fstattextLabel->setText(tr("Station"));
    Label_service->setText(tr("Service"));
    halte_hoehe(this, gridLayout, 50);
}

void CUnterbrMSHead::setze_unterbrechung(CVersorgungsstufen* aunterbrechung, bool aleistungsbezogen, bool akundengeau)
{
    setze_dauer_tip(vudauertextLabel, tr("Format"));
    fleistungsbezogen = aleistungsbezogen;
    fkundengenau = akundengeau;
    fstufe = aunterbrechung;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (aleistungsbezogen) {
        untrstattextLabel->hide();
        const CStoerung* st = aunterbrechung ? aunterbrechung->gib_stoerung() : nullptr;
        if (kv == 2 && st && !st->ist_gemeindeschluessel_angegeben()) {
            untrstattextLabel->setText(tr("Anzahl unterbr.") + QLatin1Char('\n') + tr("Umsp.-Stat."));
            untrstattextLabel->show();
        }
        untrstatmintextLabel->hide();
    } else {
        entferne(untrsrtextLabel);
        entferne(untmvatextLabel);
    }
    if (!akundengeau) {
        entferne(untnktextLabel);
        entferne(untrkmintextLabe);
    }
    vudauertextLabel->hide();
    Label_service->hide();
    if (kv == 2) {
        entferne(fstattextLabel);
        vudauertextLabel->show();
    } else if (kv != 41) {
        entferne(fstattextLabel);
    }
    if (kv == 23) Label_service->show();
    halte_hoehe(this, gridLayout, 50);
}

// ---- low voltage ----

CUnterbrNSHead::CUnterbrNSHead(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CUnterbrNSHead"));
    resize(1121, 50);
    setMinimumSize(1, 50);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    gridLayout = baue_rahmen(this, line5, true);
    schaltauftragtextLabel = titel(this, gridLayout, 2, "schaltauftragtextLabel", 110);
    nrtextLabel = titel(this, gridLayout, 3, "nrtextLabel", 20);
    vdnreltextLabel = titel(this, gridLayout, 4, "vdnreltextLabel", 30);
    begintextLabel = titel(this, gridLayout, 5, "begintextLabel", 145);
    endtextLabel = titel(this, gridLayout, 6, "endtextLabel", 145);
    untnktextLabel = titel(this, gridLayout, 7, "untnktextLabel", 60, FIX, PREF);
    untrkmintextLabe = titel(this, gridLayout, 8, "untrkmintextLabe", 60, FIX, PREF);
    vudauertextLabel = titel(this, gridLayout, 9, "vudauertextLabel", 55);
    vuartLabel = titel(this, gridLayout, 10, "vuartLabel", 95);
    fstattextLabel = titel(this, gridLayout, 11, "fstattextLabel", 0);
    fthnumtextLabel = titel(this, gridLayout, 12, "fthnumtextLabel", 0);
    schliesse_ab(gridLayout, 13, 20);

    setWindowTitle(tr("CUnterbrNSHead"));
    schaltauftragtextLabel->setText(tr("Nummer\nSchaltauftrag"));
    nrtextLabel->setText(tr("Nr."));
    vdnreltextLabel->setText(tr("FNN-\nrelev."));
    begintextLabel->setText(tr("Beginn"));
    endtextLabel->setText(tr("Ende"));
    untnktextLabel->setText(tr("Unterbr.\nNK"));
    untrkmintextLabe->setText(tr("Unterbr.\nK.Min."));
    vudauertextLabel->setText(tr("Unterbr.-\nDauer"));
    vuartLabel->setText(tr("LV oder\nWeiterverteiler"));
    fstattextLabel->setText(tr("Station"));
    fthnumtextLabel->setText(tr("TS-Nummer"));
    halte_hoehe(this, gridLayout, 50);
}

void CUnterbrNSHead::setze_stoerung(CStoerung* astoerung)
{
    setze_dauer_tip(vudauertextLabel, tr("Format"));
    if (!astoerung) return;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (astoerung->ist_schema_i()) {
        untnktextLabel->setText(tr("Anzahl"));
        untrkmintextLabe->setText(tr("Unterbr.\nMin"));
        vuartLabel->setText(tr("Typ der Unter-\nbrechung"));
    } else if (astoerung->gib_jahr() > 2005 && !astoerung->ist_erfassungsmodus_2_oder_3()) {
        untnktextLabel->setText(tr("Unterbr.\nLV"));
        untrkmintextLabe->setText(tr("Unterbr.\nLVMin"));
    }
    if (kv != 1) entferne(fthnumtextLabel);
    switch (kv) {
    case 2:
    case 6:
    case 24:
    case 28:
    case 43: entferne(fstattextLabel); break;
    case 41: entferne(vudauertextLabel); break;
    default:
        entferne(fstattextLabel);
        entferne(vudauertextLabel);
        break;
    }
    schaltauftragtextLabel->hide();
    if (kv == 24 && astoerung->pruefe_anlass_kategorie()) schaltauftragtextLabel->show();
    vuartLabel->setVisible(astoerung->gilt_modusregel(false) || astoerung->ist_schema_i());
    halte_hoehe(this, gridLayout, 50);
}

// ---- high voltage ----

CUnterbrHSHead::CUnterbrHSHead(CStoerung* astoerung, QWidget* eltern, const CQString& name)
    : CWidget(eltern, name), fstoerung(astoerung)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CUnterbrHSHead"));
    resize(1110, 54);
    gridLayout = baue_rahmen(this, line5, false);
    nrtextLabel = titel(this, gridLayout, 2, "nrtextLabel", 20);
    vdnreltextLabel = titel(this, gridLayout, 3, "vdnreltextLabel", 30);
    begintextLabel = titel(this, gridLayout, 4, "begintextLabel", 145);
    endtextLabel = titel(this, gridLayout, 5, "endtextLabel", 145);
    untnktextLabel = titel(this, gridLayout, 6, "untnktextLabel", 120);
    untrkmintextLabe = titel(this, gridLayout, 7, "untrkmintextLabe", 120);
    vudauertextLabel = titel(this, gridLayout, 8, "vudauertextLabel", 60);
    vuartLabel = titel(this, gridLayout, 9, "vuartLabel", 110);
    fstattextLabel = titel(this, gridLayout, 10, "fstattextLabel", 0);
    schliesse_ab(gridLayout, 11, 30);

    setWindowTitle(tr("CUnterbrHSHead"));
    nrtextLabel->setText(tr("Nr."));
    vdnreltextLabel->setText(tr("FNN-\nrelev."));
    begintextLabel->setText(tr("Beginn"));
    endtextLabel->setText(tr("Ende"));
    untnktextLabel->setText(tr("Unterbr. Wirkleistung\n[MW]"));
    untnktextLabel->setToolTip(tr("Datenfeld RN1"));
    untrkmintextLabe->setText(tr("Unterbr. MWMinuten"));
    vudauertextLabel->setText(tr("Unterbr.-\nDauer"));
    vuartLabel->setText(tr("Trafo oder\nWeiterverteiler"));
    fstattextLabel->setText(tr("Station"));

    if (fstoerung && fstoerung->ist_schema_i()) untrkmintextLabe->setText(tr("Werkslast [MW]\nvor der Störung"));
    setze_dauer_tip(vudauertextLabel, tr("Format"));
    switch (gib_ovmisc_kundenversion()) {
    case 2:
    case 28: entferne(fstattextLabel); break;
    case 33:
        entferne(vudauertextLabel);
        fstattextLabel->setText(tr("Station/Leitung/Trafo"));
        break;
    default: entferne(vudauertextLabel); break;
    }
    halte_hoehe(this, gridLayout, 0);
    setMinimumWidth(0);
}

// ---- Austrian scheme ----

CUnterbrOEHead::CUnterbrOEHead(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CUnterbrOEHead"));
    resize(1065, 60);
    setMinimumSize(1, 60);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    gridLayout = baue_rahmen(this, line5, true);
    gridLayout->setSizeConstraint(QLayout::SetFixedSize);
    schaltauftragtextLabel = titel(this, gridLayout, 2, "schaltauftragtextLabel", 110);
    nrtextLabel = titel(this, gridLayout, 3, "nrtextLabel", 20);
    vdnreltextLabel = titel(this, gridLayout, 4, "vdnreltextLabel", 30);
    begintextLabel = titel(this, gridLayout, 5, "begintextLabel", 145);
    endtextLabel = titel(this, gridLayout, 6, "endtextLabel", 145);
    vudauertextLabel = titel(this, gridLayout, 7, "vudauertextLabel", 60);
    vudauertextLabel->setMinimumHeight(45);
    untnktextLabel = titel(this, gridLayout, 8, "untnktextLabel", 60, FIX, PREF);
    funtrNKEingLabel = titel(this, gridLayout, 9, "funtrNKEingLabel", 0);
    funtrSrMWtextLabel = titel(this, gridLayout, 10, "funtrSrMWtextLabel", 60, EXP, PREF);
    funtrEnergietextLabel = titel(this, gridLayout, 11, "funtrEnergietextLabel", 60, EXP, PREF);
    untrstattextLabel = titel(this, gridLayout, 12, "untrstattextLabel", 60);
    mmstrafotextLabel = titel(this, gridLayout, 13, "mmstrafotextLabel", 38);
    fstattextLabel = titel(this, gridLayout, 14, "fstattextLabel", 0);
    schliesse_ab(gridLayout, 15, 73);

    setWindowTitle(tr("CUnterbrOEHead"));
    schaltauftragtextLabel->setText(tr("Nummer\nSchaltauftrag"));
    nrtextLabel->setText(tr("Nr."));
    vdnreltextLabel->setText(tr("OE-\nrelev."));
    begintextLabel->setText(tr("Beginn"));
    endtextLabel->setText(tr("Ende"));
    vudauertextLabel->setText(tr("Unterbr.-\nDauer"));
    untnktextLabel->setText(tr("Unterbr.\nNetz-\nbenutzer"));
    funtrNKEingLabel->setText(tr("Be-\nrech.\nNB"));
    funtrSrMWtextLabel->setText(tr("Unterbr.\nSr [MVA]"));
    funtrEnergietextLabel->setText(tr("Nicht gel.\nEnergie\n[MWh]"));
    untrstattextLabel->setText(tr("Unterbr.\nUmspann-\nstationen"));
    mmstrafotextLabel->setText(tr("MS-MS\nTrafo"));
    fstattextLabel->setText(tr("Station"));
    halte_hoehe(this, gridLayout, 60);
}

void CUnterbrOEHead::setze_unterbrechung(CVersorgungsstufen* astufe, CStoerung* astoerung)
{
    setze_dauer_tip(vudauertextLabel, tr("Format"));
    fstufe = astufe;
    if (!astoerung) return;
    if (astoerung->ist_niederspannung()) {
        funtrSrMWtextLabel->hide();
        untrstattextLabel->hide();
    } else if (astoerung->ist_mittelspannung()) {
        funtrSrMWtextLabel->setText(tr("Unterbr.\nSr [MVA]"));
    } else {
        funtrSrMWtextLabel->setText(tr("Unterbr.\nWirkleistung\n[MW]"));
    }
    fstattextLabel->hide();
    schaltauftragtextLabel->hide();
    if (!astoerung->ist_mittelspannung()) mmstrafotextLabel->hide();
    if (gib_ovmisc_kundenversion() == 24 && astoerung->pruefe_anlass_kategorie()) schaltauftragtextLabel->show();
    bool weg = astoerung->ist_niederspannung() || astoerung->gib_jahr() > 2014;
    if (!weg && fstufe) {
        weg = !fstufe->ist_anz_unterbr_kunden_berechnet();
    } else if (!weg) {
        for (const CVersorgungsstufen* s : astoerung->gib_versorgungsstufen())
            if (s && !s->ist_anz_unterbr_kunden_berechnet()) weg = true;
    }
    if (weg) funtrNKEingLabel->hide();
    halte_hoehe(this, gridLayout, 60);
}
