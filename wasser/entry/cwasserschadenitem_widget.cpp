/*
 * Runs one damage row: it picks the catalogue of damage locations that fits the fault and its
 * network, shows the stored location and cause, and writes each new choice back to the damage.
 * setze_schaden does the set-up and auswahl_geandert_slot the writing, after which the form is
 * told that the fault is DVGW-relevant. The delete button only emits a signal; the container
 * removes the row and the damage. While a damage is shown it holds pointers to the input
 * interfaces of both pick lists, so they must be reset before the row or the damage goes away.
 */
#include "wasser/entry/cwasserschadenitem_widget.h"

#include "wasser/entry/cwasserschadencontainerwidget.h"
#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>
#include <set>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_wasserschadenitem", text); }
QString tr_zeile(const char* text) { return QCoreApplication::translate("CWasserSchadenitem_widget", text); }

CWasserInfoBasis* katalog(const char* name) { return CWasserInfoBasis::finde_katalog(CQString(name)); }

// Clears the field's menu in any case, so that entries of an earlier catalogue do not remain when
// the new name is not found.
void haenge_katalog_an(CPopupAuswahl* feld, const char* name)
{
    feld->leere_menue();
    if (CWasserInfoBasis* k = katalog(name))
        feld->setze_infobasis(k);
}

// False for an empty code and for a missing catalogue too, so callers can use it as the single
// test before they put a stored code into a field.
bool katalog_enthaelt(const char* name, const CQString& code)
{
    CWasserInfoBasis* k = katalog(name);
    return k && !code.isEmpty() && k->existiert_code(code, false);
}

void melde_ausnahme(int zeile)
{
    CQCat::gib_instanz()->debug(QStringLiteral("Exception in CWasserSchadenitem_widget. line:%1").arg(zeile).toStdString());
}

// The group a code of "Schadensort" belongs to: 0 to 3 for grey cast iron,
// ductile cast iron, steel and PE; old codes (1xx) give alt true.
int materialgruppe(const QString& code, bool& alt)
{
    // -1 means "no material group", and filtere_wasser_schadensorte keeps such codes whatever the
    // options are.
    if (code.size() != 3)
        return -1;
    const QChar familie = code.at(0);
    const QChar zehner = code.at(1);
    const QChar einer = code.at(2);
    if (zehner < QLatin1Char('0') || zehner > QLatin1Char('3'))
        return -1;
    // The middle digit is the group: "412" gives '1' - '0' = 1, ductile cast iron.
    const int gruppe = zehner.unicode() - '0';
    if (familie == QLatin1Char('1')) {
        // Old codes end in 0 to 3 only: "123" is group 2, while "12X" is in no group. The flag is
        // set even then, but the caller looks at the group first.
        alt = true;
        return einer >= QLatin1Char('0') && einer <= QLatin1Char('3') ? gruppe : -1;
    }
    alt = false;
    // New codes may also end in X, so "43X" is group 3.
    const bool einer_ok = (einer >= QLatin1Char('0') && einer <= QLatin1Char('3')) || einer == QLatin1Char('X');
    if (!einer_ok)
        return -1;
    if (familie == QLatin1Char('4') || familie == QLatin1Char('5') || familie == QLatin1Char('6'))
        return gruppe;
    // 72x only for steel.
    if (familie == QLatin1Char('7') && gruppe == 2)
        return gruppe;
    return -1;
}

}  // namespace

// For each material either the old or the new codes remain, never both: a set option drops the old
// ones, an unset option the new ones. With only steel set, "120" is dropped and "42X" kept, while
// for ductile cast iron "110" is kept and "41X" dropped. Codes without a group, such as "900",
// pass through, and the order of the input is kept.
QStringList filtere_wasser_schadensorte(const QStringList& codes, bool grauguss, bool guss, bool stahl, bool pe)
{
    const bool gesetzt[4] = {grauguss, guss, stahl, pe};
    QStringList ergebnis;
    for (const QString& code : codes) {
        bool alt = false;
        const int gruppe = materialgruppe(code, alt);
        if (gruppe >= 0 && (alt == gesetzt[gruppe]))
            continue;
        ergebnis.append(code);
    }
    return ergebnis;
}

CWasserNetz* gib_wasser_optionsnetz(CWasserNetz* netz)
{
    // Null comes back as null, and a main network counts for itself without a look at the
    // reporting unit.
    if (!netz || netz->ist_hauptnetz())
        return netz;
    CWasserNetz* haupt = gib_hauptnetz(netz->gib_oder_baue_dvgw_summe());
    return haupt ? haupt : netz;
}

void ui_wasserschadenitem::setupUi(QWidget* formular)
{
    // A name given by the caller is kept; the fixed name is only the fallback.
    if (formular->objectName().isEmpty())
        formular->setObjectName(QStringLiteral("ui_wasserschadenitem"));
    formular->resize(640, 89);
    formular->setMinimumSize(0, 0);
    gridLayout = new QGridLayout(formular);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    fnrLabel = new QLabel(formular);
    fnrLabel->setObjectName(QStringLiteral("fnrLabel"));
    fnrLabel->setFixedWidth(16);
    gridLayout->addWidget(fnrLabel, 0, 1);
    line2 = new QFrame(formular);
    line2->setObjectName(QStringLiteral("line2"));
    line2->setFrameShape(QFrame::VLine);
    line2->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(line2, 0, 2, 2, 1);
    // Made without a parent: addLayout below hands this inner grid to the outer one. It lines up
    // the two labels with their pick lists, beside the number and the vertical line.
    gridLayout1 = new QGridLayout;
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    LSO = new QLabel(formular);
    LSO->setObjectName(QStringLiteral("LSO"));
    gridLayout1->addWidget(LSO, 0, 0);
    fSOAuswahl = new CPopupAuswahl(formular, CQString());
    fSOAuswahl->setObjectName(QStringLiteral("fSOAuswahl"));
    LSU = new QLabel(formular);
    LSU->setObjectName(QStringLiteral("LSU"));
    LSU->setMaximumWidth(100);
    gridLayout1->addWidget(LSU, 1, 0);
    fSUAuswahl = new CPopupAuswahl(formular, CQString());
    fSUAuswahl->setObjectName(QStringLiteral("fSUAuswahl"));
    for (CPopupAuswahl* a : {fSOAuswahl, fSUAuswahl}) {
        a->setFixedWidth(400);
        a->setMinimumHeight(24);
    }
    gridLayout1->addWidget(fSOAuswahl, 0, 1);
    gridLayout1->addWidget(fSUAuswahl, 1, 1);
    gridLayout->addLayout(gridLayout1, 0, 3, 2, 1);
    gridLayout->addItem(new QSpacerItem(52, 14, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    fdeleteButton = new QPushButton(formular);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    gridLayout->addWidget(fdeleteButton, 1, 0);
    abschlussline = new QFrame(formular);
    abschlussline->setObjectName(QStringLiteral("abschlussline"));
    abschlussline->setFrameShape(QFrame::HLine);
    abschlussline->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(abschlussline, 2, 0, 1, 4);
    // Tab moves from location to cause and then to the delete button, whatever the order of
    // creation.
    QWidget::setTabOrder(fSOAuswahl, fSUAuswahl);
    QWidget::setTabOrder(fSUAuswahl, fdeleteButton);
    retranslateUi(formular);
}

void ui_wasserschadenitem::retranslateUi(QWidget* formular)
{
    formular->setWindowTitle(tr_form("ui_wasserschadenitem"));
    fnrLabel->setText(tr_form("Nr"));
    LSO->setText(tr_form("Schadensort SO"));
    LSU->setText(tr_form("Schadensursache SU"));
    fdeleteButton->setToolTip(tr_form("Löschen des Fehlerortes"));
}

CWasserSchadenitem_widget::CWasserSchadenitem_widget(QWidget* parent, const CQString& name,
                                                     CWasserSchadenContainerWidget* container)
    : CWidget(parent, name), fcontainer(container)
{
    setupUi(this);
    // Only the cause catalogue is fixed. The one for locations depends on the fault and its
    // network, so setze_schaden attaches it.
    haenge_katalog_an(fSUAuswahl, "Schadensursache");
    fSUAuswahl->setze_beschreibung(CQString(tr_zeile("- Bitte Auswahl Schadensursache -")));
    fdeleteButton->setIcon(gib_icon_minicross());
    // Both lists report to the same slot, which tells them apart by the pointer they pass.
    connect(fSOAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CWasserSchadenitem_widget::auswahl_geandert_slot);
    connect(fSUAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CWasserSchadenitem_widget::auswahl_geandert_slot);
    connect(fdeleteButton, &QPushButton::clicked, this, &CWasserSchadenitem_widget::entferne_item);
}

CWasserSchadenitem_widget::~CWasserSchadenitem_widget()
{
    // A row removed by the container has already let go of its damage here. That matters because
    // deleteLater runs this destructor after the damage was taken out of the fault, when the
    // pointer could no longer be used.
    if (fschaden) {
        fschaden->setze_so_interface(nullptr);
        fschaden->setze_su_interface(nullptr);
    }
}

void CWasserSchadenitem_widget::setze_schaden(CWasserSchaden* aschaden)
{
    // The damage shown so far must not keep pointers to fields that are about to serve another
    // one. Setting the same damage again skips this.
    if (fschaden && fschaden != aschaden) {
        fschaden->setze_so_interface(nullptr);
        fschaden->setze_su_interface(nullptr);
    }
    fschaden = aschaden;
    if (!fschaden)
        return;
    CWasserStoerung* stoerung = fschaden->gib_stoerung();
    CWasserNetz* netz = stoerung ? stoerung->gib_netz() : nullptr;
    // Without a network there are no material options to read. The row gets a fixed location
    // catalogue and stops: the damage receives no interfaces and its stored codes are not shown.
    if (!netz) {
        haenge_katalog_an(fSOAuswahl, "Schadensort_13");
        return;
    }
    CWasserNetz* optionen = gib_wasser_optionsnetz(netz);
    const bool grauguss = optionen->gib_bool(e_wn_b_optgrauguss);
    const bool guss = optionen->gib_bool(e_wn_b_optguss);
    const bool stahl = optionen->gib_bool(e_wn_b_optstahl);
    const bool pe = optionen->gib_bool(e_wn_b_optpe);
    const bool schema_b = stoerung->ist_dvgw_w402_b();
    // The scheme comes first: W 402 B uses "Schadensort_13" whatever the materials are, W 402 A
    // depends on the options, and for other faults a system setting decides between
    // "Schadensort_B" and "Schadensort_A".
    if (schema_b) {
        haenge_katalog_an(fSOAuswahl, "Schadensort_13");
    } else if (stoerung->ist_dvgw_w402_a()) {
        if (!grauguss && !guss && !stahl && !pe) {
            haenge_katalog_an(fSOAuswahl, "Schadensort_A");
        } else {
            QStringList codes;
            // The first part of each pair is the code. All of them are collected, filtered by
            // material, and the field attached to the whole catalogue is then narrowed to the
            // rest.
            if (CWasserInfoBasis* k = katalog("Schadensort"))
                for (const CInfoPaar& paar : k->gib_liste(true))
                    codes.append(paar.first);
            haenge_katalog_an(fSOAuswahl, "Schadensort");
            std::set<CQString> menge;
            for (const QString& code : filtere_wasser_schadensorte(codes, grauguss, guss, stahl, pe))
                menge.insert(CQString(code));
            fSOAuswahl->schraenke_ein(menge, false);
        }
    } else {
        haenge_katalog_an(fSOAuswahl,
                          gib_sv_wasser_mitgenerationwerkstoffgruppen().gib_wert() == E_JA ? "Schadensort_B" : "Schadensort_A");
    }
    fSOAuswahl->setze_beschreibung(CQString(tr_zeile("- Bitte Auswahl Schadensort -")));
    // From here on the damage points into this row's fields; the destructor or the next
    // setze_schaden with another damage takes the pointers back.
    fschaden->setze_so_interface(fSOAuswahl->gib_eingabeinterface());
    fschaden->setze_su_interface(fSUAuswahl->gib_eingabeinterface());
    try {
        const CQString ort = fschaden->gib_schadensort();
        // Outside scheme B the check uses "Schadensort" itself, even if the field got "_A", "_B"
        // or a narrowed set. A stored code that the material filter left out is therefore still
        // handed to the field; a code unknown to the catalogue is not.
        if (katalog_enthaelt(schema_b ? "Schadensort_13" : "Schadensort", ort))
            fSOAuswahl->setze_text(ort);
        const CQString ursache = fschaden->gib_string(e_wo_s_su);
        if (katalog_enthaelt("Schadensursache", ursache))
            fSUAuswahl->setze_text(ursache);
    } catch (CFehlerBasis& fehler) {
        melde_ausnahme(153);
        fehler.melde(false);
    }
}

void CWasserSchadenitem_widget::setze_nummer(int n)
{
    fnummer = n;
    fnrLabel->setText(QStringLiteral("%1").arg(n));
}

void CWasserSchadenitem_widget::sperre_loeschen(bool gesperrt)
{
    if (fdeleteButton->isEnabled() == !gesperrt)
        return;
    fdeleteButton->setEnabled(!gesperrt);
    fdeleteButton->setIcon(gesperrt ? gib_icon_minicrossdisabled() : gib_icon_minicross());
}

void CWasserSchadenitem_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // Holds back signals of this row, not those of its pick lists. The early return and the normal
    // end both restore the former state.
    const bool vorher = blockSignals(true);
    if (!fschaden) {
        std::unique_ptr<CQCat> log(CQCat::erzeuge("Orvesta.CWasserSchadenitem_widget"));
        log->fatal(CQString(tr_zeile("Kein Schaden uebergeben!") + QStringLiteral(" line:%1").arg(185)));
        blockSignals(vorher);
        return;
    }
    try {
        bool gewaehlt = false;
        // A field that is neither of the two changes nothing and does not touch the DVGW mark.
        if (aauswahl == fSOAuswahl) {
            fschaden->setze_schadensort(fSOAuswahl->gib_text(), false);
            gewaehlt = true;
        } else if (aauswahl == fSUAuswahl) {
            fschaden->setze_schadensursache(fSUAuswahl->gib_text(), false);
            gewaehlt = true;
        }
        // Reached only if the damage accepted the value, since an exception above skips it.
        // Container and form may both be missing; the choice is stored all the same.
        if (gewaehlt && fcontainer && fcontainer->gib_erfassungswidget())
            fcontainer->gib_erfassungswidget()->setze_dvgwrelevant(true);
    } catch (CFehlerBasis& fehler) {
        // The damage did not take the value, so the field is emptied rather than left showing a
        // code that was not stored.
        if (aauswahl)
            aauswahl->setze_text(CQString());
        melde_ausnahme(210);
        fehler.melde(false);
    }
    blockSignals(vorher);
}

void CWasserSchadenitem_widget::entferne_item() { emit entferne_item_signal(this); }
