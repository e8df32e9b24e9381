/*
 * Builds the page for a technical gas installation: a frame for a sub-form that fits the place of
 * the fault, and below it the cause, a free text and two material boxes. setze_stoerung loads the
 * record and calls zeige_anlage, which picks the sub-form by the place code, creates it on first
 * use, shows it and hands it the same record. The page's own slots write straight into the record,
 * and changes of cause or free text also start the rule checks. Sub-forms are kept and reused when
 * the place changes.
 */
#include "gas/detail/cgastechnanlage_widget.h"

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/detail/cgashausregelgeraet_widget.h"
#include "gas/detail/cgasspeicher_widget.h"
#include "gas/detail/cgastankstelle_widget.h"
#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

namespace {

// Translation context for the page's texts, and also the object name when the caller gives none.
constexpr const char* kKontext = "ui_gastechn_anlage";

QString tr_gta(const char* text) { return QCoreApplication::translate(kKontext, text); }

QString tr_klasse(const char* text) { return QCoreApplication::translate("CGastechnAnlage_widget", text); }

// Adds to the shared bold label a fixed height and no word wrap, so spare height goes to other
// rows.
QLabel* fettes_label(QWidget* eltern, const char* name, const QString& text)
{
    QLabel* l = gib_gas_fettes_label(eltern, name, text);
    l->setWordWrap(false);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

}  // namespace

// Builds the widgets before connecting them and sets up the pick list with signals blocked. No
// sub-form exists yet; zeige_anlage creates them on demand.
CGastechnAnlage_widget::CGastechnAnlage_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    baue_formular();
    blockiere_signale(true);
    using W = CGastechnAnlage_widget;
    connect(fEreignisursacheAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(ftextursacheE, &QLineEdit::textChanged, this, &W::ursachetext_slot);
    connect(erdgascB, &QCheckBox::toggled, this, &W::erdgas_slot);
    connect(entzuendungcB, &QCheckBox::toggled, this, &W::entzuendung_slot);
    richte_gas_auswahl_ein(fEreignisursacheAuswahl, CQString("Ereignisursache"),
                           tr_klasse("- Bitte Auswahl Ereignisursache -"));
    blockiere_signale(false);
}

CGastechnAnlage_widget::~CGastechnAnlage_widget() = default;

// Nests the grids: heading, frame, line and cause block one below the other, with spacers at the
// right and bottom that take up the spare room.
void CGastechnAnlage_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kKontext));
    resize(735, 254);
    setBaseSize(100, 100);
    setWindowTitle(tr_gta("Gastechn. Anlage"));
    gridLayout_5 = gib_gas_detailgitter(this, "gridLayout_5");
    gridLayout_4 = gib_gas_detailgitter(nullptr, "gridLayout_4");
    // The heading text is only a filler; zeige_anlage hides the label or gives it the name of the
    // place.
    ueberschrift = fettes_label(this, "ueberschrift", tr_gta("Überschrift"));
    ueberschrift->setMinimumHeight(20);
    fplatzhaltergB = new QGroupBox(tr_gta("Platzhalter"), this);
    fplatzhaltergB->setObjectName(QStringLiteral("fplatzhaltergB"));
    // Grid inside the frame; the sub-forms share its single cell.
    gridLayout_2 = gib_gas_detailgitter(fplatzhaltergB, "gridLayout_2");
    line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    line2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    gridLayout_3 = gib_gas_detailgitter(nullptr, "gridLayout_3");
    LEreignisursache = fettes_label(this, "LEreignisursache", tr_gta("Ereignisursache"));
    fEreignisursacheAuswahl = gib_gas_auswahl(this, "fEreignisursacheAuswahl", 300);
    // Only a first limit: richte_gas_auswahl_ein raises minimum and maximum together if the
    // caption needs more than 300.
    fEreignisursacheAuswahl->setMaximumWidth(300);
    Lursachen2 = fettes_label(this, "Lursachen2", tr_gta("Ursachen"));
    ftextursacheE = new CLineEdit(this, CQString());
    ftextursacheE->setObjectName(QStringLiteral("ftextursacheE"));
    ftextursacheE->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ftextursacheE->setMinimumWidth(450);
    gridLayout = gib_gas_detailgitter(nullptr, "gridLayout");
    Lmaterialien = fettes_label(this, "Lmaterialien", tr_gta("betr. Materialien\nund Substanzen"));
    // Room for the two lines of the caption plus 2 pixels.
    Lmaterialien->setMinimumHeight(2 * Lmaterialien->fontMetrics().lineSpacing() + 2);
    erdgascB = new QCheckBox(tr_gta("Austritt von Erdgas"), this);
    erdgascB->setObjectName(QStringLiteral("erdgascB"));
    entzuendungcB = new QCheckBox(
        tr_gta("unkontollierte Entzündung von entflammbaren Substanzen (kein Erdgas) oder anderer Materialien"), this);
    entzuendungcB->setObjectName(QStringLiteral("entzuendungcB"));
    // The label spans rows 0 to 2, while the boxes stand in rows 1 and 2, so they start below the
    // top edge of the caption.
    gridLayout->addWidget(Lmaterialien, 0, 0, 3, 1);
    gridLayout->addWidget(erdgascB, 1, 1);
    gridLayout->addWidget(entzuendungcB, 2, 1);

    gridLayout_3->addWidget(LEreignisursache, 0, 0);
    gridLayout_3->addWidget(fEreignisursacheAuswahl, 0, 1);
    gridLayout_3->addItem(new QSpacerItem(198, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout_3->addWidget(Lursachen2, 1, 0);
    // Spans columns 1 and 2, so the free text also uses the width that the spacer fills in the row
    // above.
    gridLayout_3->addWidget(ftextursacheE, 1, 1, 1, 2);
    gridLayout_3->addLayout(gridLayout, 2, 0, 1, 3);

    gridLayout_4->addWidget(ueberschrift, 0, 0);
    gridLayout_4->addWidget(fplatzhaltergB, 1, 0);
    gridLayout_4->addWidget(line2, 2, 0);
    gridLayout_4->addLayout(gridLayout_3, 3, 0);
    gridLayout_5->addLayout(gridLayout_4, 0, 0);
    gridLayout_5->addItem(new QSpacerItem(28, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_5->addItem(new QSpacerItem(324, 99, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
}

// Covers the page's own widgets only. Blocking a Qt object does not block its children, so the
// sub-forms have to silence their own fields while they load.
void CGastechnAnlage_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    fEreignisursacheAuswahl->blockSignals(ablockSignals);
    ftextursacheE->blockSignals(ablockSignals);
    erdgascB->blockSignals(ablockSignals);
    entzuendungcB->blockSignals(ablockSignals);
}

// Takes over the record and fills the page, including the fitting sub-form. With null it only
// forgets the record and leaves the display unchanged.
void CGastechnAnlage_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    // The setters below would otherwise fire the slots and write half-loaded values back or start
    // the rule checks too early.
    blockiere_signale(true);
    fstoerung->setze_eingabe(e_gs_s_eursache, fEreignisursacheAuswahl->gib_eingabeinterface());
    // The form turns the switch off once it has filled its pages.
    CGasStoerung::setze_schreibschalter(true);
    // An empty code means the place that is stored in the record.
    zeige_anlage(CQString());
    erdgascB->setChecked(fstoerung->gib_bool(e_gs_b_austritt_erdgas));
    entzuendungcB->setChecked(fstoerung->gib_bool(e_gs_b_entzuendung));
    zeige_gas_code(fEreignisursacheAuswahl, *fstoerung, e_gs_s_eursache, CQString("Ereignisursache"));
    // The free text becomes mandatory when the record's cause is the one that
    // ist_ereignisursache_99 recognises.
    ftextursacheE->setze_pflicht(fstoerung->ist_ereignisursache_99());
    ftextursacheE->setze_text(fstoerung->gib_string(e_gs_s_eursache_anm));
    blockiere_signale(false);
}

// Needs a record; zeige_anlage makes sure of that before it calls. Stages 4 and 5 have titles of
// their own, and every other value gets the one for up to 5 bar.
QString CGastechnAnlage_widget::gib_druckregel_titel() const
{
    const int stufe = fstoerung->gib_schluessel().gib_druckstufe();
    if (stufe == 4)
        return QStringLiteral("Eingangsdruckstufe MOP > 5 bar - 16 bar");
    if (stufe == 5)
        return QStringLiteral("Eingangsdruckstufe MOP > 16 bar");
    return QStringLiteral("Eingangsdruckstufe MOP <= 5 bar");
}

// Makes the given sub-form the visible one and sets the frame's title. With null all known
// sub-forms are hidden and the frame stays with its title alone.
void CGastechnAnlage_widget::zeige_unterformular(QWidget* formular, const QString& titel)
{
    for (QWidget* w : funterformulare)
        if (w != formular)
            w->hide();
    // A sub-form enters the list and the grid only the first time it is shown. As all lie in cell
    // 0,0 on top of each other, the loop above must hide the others.
    if (formular && std::find(funterformulare.begin(), funterformulare.end(), formular) == funterformulare.end()) {
        funterformulare.push_back(formular);
        gridLayout_2->addWidget(formular, 0, 0);
    }
    fplatzhaltergB->setTitle(titel);
    if (formular)
        formular->show();
}

// Shows what belongs to a place code. A code passed in takes precedence over the stored one, so a
// place can be shown before the record holds it. Without a record, or with no code from either
// source, the display stays as it is.
void CGastechnAnlage_widget::zeige_anlage(const CQString& acode)
{
    if (!fstoerung)
        return;
    const CQString code = acode.isEmpty() ? fstoerung->gib_string(e_gs_s_stoerort) : acode;
    if (code.isEmpty())
        return;
    ueberschrift->hide();
    fplatzhaltergB->show();
    bool mit_ueberschrift = false;
    EGasAnlagendetail art = EGasAnlagendetail::anzahl;
    // Safe to read because an empty code has already returned.
    const QChar erstes = code.at(0);
    // Codes starting with 1 have no sub-form: the frame disappears and only the heading with the
    // name of the place remains.
    if (erstes == QLatin1Char('1')) {
        for (QWidget* w : funterformulare)
            w->hide();
        fplatzhaltergB->hide();
        mit_ueberschrift = true;
    } else if (gib_gas_anlagendetail_art(code, art)) {
        // A reference to the slot in the array, so a newly created detail is kept there and reused
        // next time. The test that sets art comes before the checks for 3, 4, 6 and 8, so a code
        // it accepts does not reach those branches.
        CGasAnlagendetail*& detail = fdetails[static_cast<size_t>(art)];
        const FGasAnlagendetail& fabrik = gib_gas_anlagendetail(art);
        // If there is no factory the entry stays null and the frame shows just its title; the next
        // call tries again.
        if (!detail && fabrik)
            detail = fabrik(fplatzhaltergB);
        const QString titel = art == EGasAnlagendetail::druckregel ? gib_druckregel_titel()
                              : art == EGasAnlagendetail::biogas
                                  ? QStringLiteral("Biogas- Konditionierungs- und Einspeiseanlage")
                                  : QStringLiteral("Verdichteranlage");
        zeige_unterformular(detail ? detail->gib_widget() : nullptr, titel);
        if (detail)
            detail->setze_stoerung(fstoerung);
        // Of the kinds handled in this branch only druckregel also gets the heading above the
        // frame.
        mit_ueberschrift = art == EGasAnlagendetail::druckregel;
    } else if (erstes == QLatin1Char('3') || erstes == QLatin1Char('4')) {
        // Places starting with 3 and 4 share one widget and differ only in the title: "3" gives
        // "Armaturengruppe" and "4" gives "Molchstation".
        if (!fhausregel)
            fhausregel = new CGasHausregelgeraet_widget(fplatzhaltergB);
        zeige_unterformular(fhausregel, erstes == QLatin1Char('3') ? QStringLiteral("Armaturengruppe")
                                                                  : QStringLiteral("Molchstation"));
        // Passed on at every call, because a reused sub-form may still hold an earlier record.
        fhausregel->setze_stoerung(fstoerung);
    } else if (erstes == QLatin1Char('6')) {
        // Created once as a child of the frame, which deletes it in the end.
        if (!ftankstelle)
            ftankstelle = new CGastankstelle_widget(fplatzhaltergB);
        zeige_unterformular(ftankstelle, QStringLiteral("Erdgastankstelle"));
        ftankstelle->setze_stoerung(fstoerung);
    } else if (erstes == QLatin1Char('8')) {
        if (!fspeicher)
            fspeicher = new CGasSpeicher_widget(fplatzhaltergB);
        zeige_unterformular(fspeicher, QStringLiteral("Erdgasspeicher"));
        fspeicher->setze_stoerung(fstoerung);
    }
    if (mit_ueberschrift) {
        const CGasInfoBasis* orte = CGasInfoBasis::finde_katalog(CQString("Stoerungsort"));
        // Looks up the name of the place by its code; without the catalogue the heading is shown
        // empty.
        ueberschrift->setText(orte ? QString(orte->gib_text2_zu_text1(code)) : QString());
        ueberschrift->show();
    }
}

// Stores a new cause and adapts the free text to it, then has the record checked. The signals stay
// blocked so that clearing the text does not call ursachetext_slot.
void CGastechnAnlage_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung)
        return;
    blockiere_signale(true);
    if (aauswahl == fEreignisursacheAuswahl) {
        schreibe_gas_auswahl(
            aauswahl,
            [this, aauswahl] {
                const CQString code = aauswahl->gib_text();
                // Comes first: if the record refuses the code with an exception, the steps below
                // are skipped and the free text stays untouched.
                fstoerung->setze_string(e_gs_s_eursache, code);
                const bool freitext = fstoerung->ist_ereignisursache_99(code);
                ftextursacheE->setze_aktiv(freitext);
                ftextursacheE->setze_pflicht(freitext);
                // A cause without free text must not leave an old one behind. The record is
                // cleared explicitly because the blocked field does not report its own clearing.
                if (!freitext) {
                    ftextursacheE->setze_text(CQString());
                    fstoerung->setze_string(e_gs_s_eursache_anm, CQString());
                }
            },
            "CGastechnAnlage_widget", __LINE__, [this] { blockiere_signale(false); });
    }
    // Placed after the write so that the checks judge the new cause and the cleared text together.
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}

// Stores the text and checks the record at every change, so with each typed character. While the
// page is loading the flag holds both back.
void CGastechnAnlage_widget::ursachetext_slot()
{
    if (!fstoerung || fblockiert)
        return;
    fstoerung->setze_string(e_gs_s_eursache_anm, ftextursacheE->gib_text());
    pruefe_gas_stoerung(fstoerung);
}

// Does not test fblockiert; during loading the blocked check box keeps this slot from being
// called.
void CGastechnAnlage_widget::erdgas_slot(bool wert)
{
    if (fstoerung)
        fstoerung->setze_bool(e_gs_b_austritt_erdgas, wert);
}

void CGastechnAnlage_widget::entzuendung_slot(bool wert)
{
    if (fstoerung)
        fstoerung->setze_bool(e_gs_b_entzuendung, wert);
}
