/*
 * Runs the modal dialog that collects the key of a new or copied network, or the region and site
 * of an existing one, depending on the mode given to the constructor. The constructor builds one
 * form for both modes, then hides what its mode does not need and connects the slots. Year,
 * voltage group and operator feed bilde_schluessel(), from which make_netznummer() proposes a
 * number; region and site go in front of that number through bilde_netznummer(). The members
 * fevunummer, fregion and fstandort carry the choice between the slots, and the operator has to be
 * set before regions, sites or numbers are looked up. check() guards the Ok button, and after
 * acceptance the caller fetches the result with gib_schluessel() and gib_standort().
 */
#include "zevav/master/cneuesnetz.h"

#include "foundation/core/cfehler.h"

#include "zevav/app/czevaveinstellungen.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "users/anmeldung/cuserman.h"
#include "users/db/sperrejahre.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netznummern.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Translates under the fixed context "ui_NeuesNetz"; a text without a translation comes back
// unchanged, so the German literals serve as keys and as fallback at once.
QString t(const char* text) { return QCoreApplication::translate("ui_NeuesNetz", text); }

// Cast to ESpannungsgruppe, this value marks a key without a voltage group: the two preset methods
// then leave the group box alone, and check() asks for a group.
constexpr int NICHT_GESETZT = 99999999;

// exec() blocks until the box is closed, so check() can show several warnings one after the other
// and still go on testing.
void warnung(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(t("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void kritisch(QWidget* eltern, const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(t("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Changes a copy of the label's own font so that family and size stay, and returns the same label
// so that the call can wrap the creation.
QLabel* fett(QLabel* label)
{
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

// Goes from the displayed name to the key and from the key to the region. A name without a key
// gives nullptr, which callers treat as no region chosen. The pointer is borrowed; this dialog
// does not delete it.
CRegion* region_zu_name(const CQString& evunummer, const QString& name)
{
    const CQString kennung = CRegionen::gib_kennung_zu_name(evunummer, CQString(name));
    return kennung.isEmpty() ? nullptr : CRegionen::gib_region(evunummer, kennung);
}

// Sites are looked up either under a region or directly under an operator. Callers in this dialog
// pass an empty operator number when they have a region, and the operator number when region is
// null. An empty name means no site.
CStandort* standort_zu_name(const CRegion* region, const CQString& evunummer, const QString& name)
{
    if (name.isEmpty()) return nullptr;
    const CQString kennung = CStandorte::gib_kennung_zu_name(region, evunummer, CQString(name));
    return kennung.isEmpty() ? nullptr : CStandorte::gib_standort(region, evunummer, kennung);
}

// Lets bilde_netznummer() ask for the key before it knows whether a site is chosen; null gives an
// empty text.
CQString kennung(const CStandort* s) { return s ? s->gib_kennung() : CQString(); }

}  // namespace

// The year only decides on which side the 60 kV group falls: 2005 and the yearless 0 set the flag,
// 2006 clears it. Callers pass 0 where the year must not influence the answer.
int gib_spannungsebene_im_jahr(int gruppe, unsigned jahr)
{
    // From 2006 on the 60 kV group counts as medium voltage.
    const bool hs_ab_60kv = jahr == 0 || jahr <= 2005;
    return gib_spannungsebene(static_cast<ESpannungsgruppe>(gruppe), hs_ab_60kv);
}

// The form has to exist before either set-up runs, because both hide and connect its widgets. A
// mode other than 1 is treated as mode 0.
CNeuesNetz::CNeuesNetz(QWidget* eltern, int modus) : QDialog(eltern), fmodus(modus)
{
    baue_form();
    if (fmodus == 1)
        richte_modus1_ein();
    else
        richte_modus0_ein();
}

CNeuesNetz::~CNeuesNetz() = default;

// Creates the widgets of both modes; the set-up methods hide the surplus afterwards. The dialog is
// the parent of the widgets and so deletes them.
void CNeuesNetz::baue_form()
{
    setObjectName(QStringLiteral("ui_NeuesNetz"));
    setWindowTitle(t("Neues Netz"));
    resize(585, 226);
    setSizeGripEnabled(true);

    lAnwender = fett(new QLabel(t("Bearbeiter"), this));
    lAnwender->setObjectName(QStringLiteral("lAnwender"));
    eAnwender = new CComboBox(true, this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setDuplicatesEnabled(false);
    eAnwender->setToolTip(t("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    lNNjahr = fett(new QLabel(t("Berichtsjahr:"), this));
    lNNjahr->setObjectName(QStringLiteral("lNNjahr"));
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    // The spin box keeps preset years within these limits too: setValue() with 1940 would give
    // 1951.
    vNNjahr->setRange(1951, 2050);
    vNNjahr->setFixedWidth(80);
    lNNevu = fett(new QLabel(t("Netzbetreiber:"), this));
    lNNevu->setObjectName(QStringLiteral("lNNevu"));
    cNNevu = new QLabel(t("ausgewählter NB"), this);
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    bNNAuswahlNB = new QToolButton(this);
    bNNAuswahlNB->setObjectName(QStringLiteral("bNNAuswahlNB"));
    bNNAuswahlNB->setText(t("Auswahl NB"));
    lRegion = fett(new QLabel(t("Region"), this));
    lRegion->setObjectName(QStringLiteral("lRegion"));
    eRegion = new CComboBox(this, CQString("eRegion"));
    eRegion->setObjectName(QStringLiteral("eRegion"));
    lStandort = fett(new QLabel(t("    Standort"), this));
    lStandort->setObjectName(QStringLiteral("lStandort"));
    eStandort = new CComboBox(this, CQString("eStandort"));
    eStandort->setObjectName(QStringLiteral("eStandort"));
    lNNspg = fett(new QLabel(t("Spannungsgruppe:"), this));
    lNNspg->setObjectName(QStringLiteral("lNNspg"));
    cNetzauswahl1 = new CPopupAuswahl(this, CQString("cNetzauswahl1"));
    cNetzauswahl1->setObjectName(QStringLiteral("cNetzauswahl1"));
    cNetzauswahl1->setMinimumWidth(400);
    cNetzauswahl1->setFocusPolicy(Qt::StrongFocus);
    lNNnetzid = fett(new QLabel(t("Netznummer:"), this));
    lNNnetzid->setObjectName(QStringLiteral("lNNnetzid"));
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    vNNnetzid->setMaximumWidth(80);
    vNNnetzid->setEnabled(false);
    LneuerNetzname = new QLabel(QStringLiteral("0"), this);
    LneuerNetzname->setObjectName(QStringLiteral("LneuerNetzname"));
    LneuerNetzname->setMinimumWidth(100);
    textzuletzt = fett(new QLabel(t("Zuletzt verwendet"), this));
    textzuletzt->setObjectName(QStringLiteral("textzuletzt"));
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    bNNOk = new QPushButton(t("&Ok"), this);
    bNNOk->setObjectName(QStringLiteral("bNNOk"));
    // Makes the Enter key press Ok, so check() has to cope with a form that is only half filled.
    bNNOk->setDefault(true);
    bNNOk->setMinimumSize(80, 25);
    bNNCancel = new QPushButton(t("&Abbrechen"), this);
    bNNCancel->setObjectName(QStringLiteral("bNNCancel"));
    bNNCancel->setMinimumSize(80, 25);

    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 3);
    gitter->addWidget(lNNjahr, 1, 0);
    gitter->addWidget(vNNjahr, 1, 1);
    gitter->addWidget(lNNevu, 2, 0);
    gitter->addWidget(cNNevu, 2, 1, 1, 2);
    gitter->addWidget(bNNAuswahlNB, 2, 3);
    auto* ort = new QHBoxLayout;
    ort->addWidget(eRegion);
    ort->addWidget(lStandort);
    ort->addWidget(eStandort);
    gitter->addWidget(lRegion, 3, 0);
    gitter->addLayout(ort, 3, 1, 1, 3);
    gitter->addWidget(lNNspg, 4, 0);
    gitter->addWidget(cNetzauswahl1, 4, 1, 1, 3);
    gitter->addWidget(lNNnetzid, 5, 0);
    gitter->addWidget(vNNnetzid, 5, 1);
    gitter->addWidget(LneuerNetzname, 5, 2);
    auto* zuletzt = new QHBoxLayout;
    zuletzt->addWidget(textzuletzt);
    zuletzt->addWidget(fzuletztVerwendetText);
    gitter->addLayout(zuletzt, 5, 3);
    // Row 6 stays empty and takes up surplus height, which keeps the fields together at the top
    // and the buttons in row 7 at the bottom edge.
    gitter->setRowStretch(6, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    gitter->addLayout(knoepfe, 7, 0, 1, 4);

    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNetzauswahl1);
    setTabOrder(cNetzauswahl1, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

// Presets the form for a new network and connects the signals last, so that filling the boxes here
// does not run the slots. No number is proposed yet; that happens in setze_schluessel() or when
// the user changes year, group or operator.
void CNeuesNetz::richte_modus0_ein()
{
    lRegion->hide();
    eRegion->hide();
    lStandort->hide();
    eStandort->hide();
    LneuerNetzname->hide();
    fevunummer = CQString();
    fevuname = CQString();
    fstandort = nullptr;
    fregion = nullptr;

    fuelle_benutzer_combobox(1, eAnwender, true, false, CQString());
    // Without user management the name may be typed freely, and check() then insists on one; with
    // it the user can only pick from the list.
    eAnwender->setEditable(!mit_benutzerverwaltung());

    // Has to come before waehle_betreiberstandorte() below, which fills the boxes for the operator
    // in fevunummer.
    fevunummer = CQString(gib_evu_zuletzt_verwendet());
    if (!fevunummer.isEmpty()) fevuname = gib_vdnmisc_text(fevunummer, false);

    const bool zobrel = gib_ovmisc_kundenversion() == 25;
    const unsigned modus = gib_erfassungsmodus();
    // The DE catalogue needs both customer version 25 and entry mode 0, 1 or 4. Version 25 in mode
    // 2 gets the plain catalogue, and so does another version in mode 0.
    const char* katalog = zobrel && (modus == 0 || modus == 1 || modus == 4) ? "Spannungsgruppe_DE" : "Spannungsgruppe";
    cNetzauswahl1->setze_infobasis(finde_infobasis(CQString(katalog)));
    cNetzauswahl1->setToolTip(t("Auswahl Spannungsgruppe"));
    cNetzauswahl1->setze_eingabemodus(false);

    // Regions take precedence: where they are in use, sites are shown beneath them, otherwise
    // sites may be used alone. Both cases also show the label with the composed number, as the
    // typed number is then only its last part.
    if (verwendet_region()) {
        lRegion->show();
        eRegion->show();
        lStandort->show();
        eStandort->show();
        LneuerNetzname->show();
        waehle_betreiberstandorte();
    } else if (verwendet_standort()) {
        lStandort->show();
        eStandort->show();
        LneuerNetzname->show();
        waehle_betreiberstandorte();
    }

    vNNnetzid->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    static const bool nur_latin1 = true;
    static const bool apostroph_erlaubt = true;
    // The line edit is the validator's parent, so the validator is deleted together with it.
    vNNnetzid->setze_validator(new CStringValidator(false, false, vNNnetzid, nur_latin1, CQString(), apostroph_erlaubt));

    connect(bNNOk, &QPushButton::clicked, this, &CNeuesNetz::check);
    connect(bNNAuswahlNB, &QToolButton::clicked, this, &CNeuesNetz::auswahlNB_slot);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(vNNjahr, QOverload<const QString&>::of(&QSpinBox::valueChanged), this, &CNeuesNetz::jahrgewaehlt_slot);
    connect(cNetzauswahl1, &CPopupAuswahl::auswahl_geandert_signal, this, &CNeuesNetz::spannung_geandert_slot);
    // activated fires on a choice by the user and not when code fills a box, so fuelle_standorte()
    // and its callers can refill the boxes without re-entering these slots.
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, &CNeuesNetz::bearbeiter_slot);
    connect(eRegion, QOverload<int>::of(&QComboBox::activated), this, &CNeuesNetz::region_slot);
    connect(eStandort, QOverload<int>::of(&QComboBox::activated), this, &CNeuesNetz::standort_slot);
    // Without regions and sites the typed number is already the final one, so there is nothing to
    // preview.
    if (verwendet_region() || verwendet_standort())
        connect(vNNnetzid, &QLineEdit::textChanged, this, &CNeuesNetz::vwtg_netznummer_slot);
}

// Reduces the form to site, buttons and, where used, region. The year, operator and number fields
// are hidden and stay unfilled, so the useful result of this mode is gib_standort().
void CNeuesNetz::richte_modus1_ein()
{
    fkopieren = false;
    fevunummer = CQString();
    fevuname = CQString();
    fnetz.reset();
    fstandort = nullptr;
    fregion = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{lAnwender, eAnwender, lNNjahr, vNNjahr, lNNevu, cNNevu,
                                                      bNNAuswahlNB, lNNspg, cNetzauswahl1, lNNnetzid, vNNnetzid,
                                                      textzuletzt, fzuletztVerwendetText, LneuerNetzname})
        w->hide();
    if (!verwendet_region()) {
        lRegion->hide();
        eRegion->hide();
    }
    connect(bNNOk, &QPushButton::clicked, this, &CNeuesNetz::check);
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(eRegion, QOverload<int>::of(&QComboBox::activated), this, &CNeuesNetz::region_slot);
    connect(eStandort, QOverload<int>::of(&QComboBox::activated), this, &CNeuesNetz::standort_slot);
}

// Drops the old region and site first, since they belong to the previous operator. Where regions
// are in use and the region box stays empty, the site box is emptied and both pointers remain
// null, so bilde_netznummer() returns the number without a prefix.
void CNeuesNetz::waehle_betreiberstandorte()
{
    fregion = nullptr;
    fstandort = nullptr;
    if (verwendet_region()) {
        CRegionen::fuelle_auswahl(eRegion, fevunummer, CQString());
        eStandort->clear();
        if (eRegion->currentText().isEmpty()) return;
        fregion = region_zu_name(fevunummer, eRegion->currentText());
        if (fregion) fuelle_standorte(fregion, CQString());
    } else {
        fuelle_standorte(nullptr, CQString());
    }
}

// Fills the site box and then reads the site back from the text the box shows, so fstandort agrees
// with the display; an empty box gives null. With a region the operator number is passed empty,
// the same convention as in standort_slot().
void CNeuesNetz::fuelle_standorte(const CRegion* region, const CQString& aktuell)
{
    CStandorte::fuelle_auswahl(eStandort, region, region ? CQString() : fevunummer, aktuell);
    fstandort = standort_zu_name(region, region ? CQString() : fevunummer, eStandort->currentText());
}

// Presets the dialog from a key. Mode 1 searches the existing network and shows its region and
// site; mode 0 fills in year, operator text and group and proposes a number.
void CNeuesNetz::setze_schluessel(CSchluessel schluessel)
{
    if (fmodus == 1) {
        fevunummer = schluessel.evunummer;
        fnetz.reset();
        // The list may contain null entries. Year, operator and number identify the network; the
        // voltage group is not compared, and the search ends at the first match.
        for (const CNetzZeiger& netz : gib_netzliste()) {
            if (!netz) continue;
            const CSchluessel& s = netz->gib_schluessel_wert();
            if (s.jahr == schluessel.jahr && s.evunummer == schluessel.evunummer && s.netz_nr == schluessel.netz_nr) {
                fnetz = netz;
                break;
            }
        }
        // Without a match the boxes are not filled and no site is taken over.
        if (!fnetz) return;
        fstandort = fnetz->gib_standort();
        if (fstandort) {
            if (verwendet_region()) {
                // The region is derived from the site, so region box and site box are preselected
                // consistently.
                fregion = fstandort->gib_region();
                CRegionen::fuelle_auswahl(eRegion, fevunummer, fregion ? fregion->gib_name() : CQString());
                CStandorte::fuelle_auswahl(eStandort, fregion, fregion ? CQString() : CQString(), fstandort->gib_name());
            } else {
                CStandorte::fuelle_auswahl(eStandort, nullptr, fevunummer, fstandort->gib_name());
            }
        } else if (verwendet_region()) {
            // A network without a site but with regions in use starts from the region the box
            // shows after filling, and that region's sites are offered.
            CRegionen::fuelle_auswahl(eRegion, fevunummer, CQString());
            fregion = region_zu_name(fevunummer, eRegion->currentText());
            if (fregion) fuelle_standorte(fregion, CQString());
        } else {
            CStandorte::fuelle_auswahl(eStandort, nullptr, fevunummer, CQString());
        }
        return;
    }
    // A plain key ends copying, so check() asks the schema A question instead of comparing voltage
    // levels. setze_kopiervorlage() therefore has to be called after this method, not before it.
    fkopieren = false;
    vNNjahr->setValue(static_cast<int>(schluessel.jahr));
    if (schluessel.evunummer.isEmpty())
        cNNevu->setText(QString());
    else
        cNNevu->setText(schluessel.evunummer + QStringLiteral(" ") + gib_vdnmisc_text(schluessel.evunummer, false));
    // The code is set only if the key has a group and the box has a catalogue.
    if (static_cast<int>(schluessel.spgruppe) != NICHT_GESETZT)
        if (cNetzauswahl1->gib_infobasis()) cNetzauswahl1->setze_text(CQString(gib_vdn_spannungsgruppe_code(schluessel.spgruppe)));
    // A changed year may already have proposed a number through its slot, but before the group was
    // set. This last call makes the proposal fit the complete form.
    make_netznummer();
}

// Turns the dialog into a copy dialog and presets year and group from the template. The template
// is kept in fnetz because ist_kopie_erlaubt() later compares its voltage level with the chosen
// one. Null leaves the dialog as it was.
void CNeuesNetz::setze_kopiervorlage(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) return;
    fnetz = netz;
    setWindowTitle(t("Kopiere Netz"));
    fkopieren = true;
    const CSchluessel& s = netz->gib_schluessel_wert();
    vNNjahr->setValue(static_cast<int>(s.jahr));
    if (static_cast<int>(s.spgruppe) != NICHT_GESETZT)
        if (cNetzauswahl1->gib_infobasis()) cNetzauswahl1->setze_text(CQString(gib_vdn_spannungsgruppe_code(s.spgruppe)));
    cNNevu->setText(s.evunummer + QStringLiteral(" ") + gib_vdnmisc_text(s.evunummer, false));
}

namespace {

// The voltage group of a typed or chosen code; a code that is no voltage
// group is none (the check then asks for one), never an error out of a slot.
ESpannungsgruppe spannungsgruppe_aus_text(const CQString& code)
{
    if (code.isEmpty()) return static_cast<ESpannungsgruppe>(NICHT_GESETZT);
    // An unknown code is reported by a CFehlerBasis, which is turned into "not set" here; other
    // exceptions pass through.
    try {
        return gib_vdn_spannungsgruppe(code.toStdString());
    } catch (const CFehlerBasis&) {
        return static_cast<ESpannungsgruppe>(NICHT_GESETZT);
    }
}

}  // namespace

// A snapshot of the form without the network number. The proposal, the uniqueness test and the
// voltage checks all start from it, so they judge the same year, operator and group.
CSchluessel CNeuesNetz::bilde_schluessel() const
{
    CSchluessel s;
    s.jahr = static_cast<uint32_t>(vNNjahr->value());
    s.evunummer = fevunummer;
    s.spgruppe = static_cast<ESpannungsgruppe>(NICHT_GESETZT);
    s.spgruppe = spannungsgruppe_aus_text(cNetzauswahl1->gib_text());
    return s;
}

// Replaces the content of the number field, including a number the user has typed, because a
// proposal belongs to one combination of year, operator and group. The caption for the last used
// number is hidden when there is none.
void CNeuesNetz::make_netznummer()
{
    const CSchluessel s = bilde_schluessel();
    const CQString letzte = gib_letzte_netznummer(s);
    textzuletzt->setVisible(!letzte.isEmpty());
    fzuletztVerwendetText->setText(letzte);
    vNNnetzid->setze_text(gib_neue_netznummer(s));
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

// Puts the keys in front of the number, joined by underscores. With site A1 and no region, 17
// becomes A1_17; with region N as well it becomes N_A1_17. Composing is repeatable, which matters
// because check() and gib_schluessel() both do it from the typed text.
CQString CNeuesNetz::bilde_netznummer(const CQString& nummer) const
{
    const CQString S = kennung(fstandort);
    const QString trenner = QStringLiteral("_");
    if (!fregion) {
        if (!fstandort) return nummer;
        const int erster = nummer.indexOf(trenner);
        if (erster < 0) return CQString(S + trenner + nummer);
        // A prefix that is the key of a known site stays, even if another site is chosen. An
        // unknown prefix is replaced: with site A1, xx_17 becomes A1_17.
        if (CStandorte::gib_standort(nullptr, fevunummer, CQString(nummer.left(erster)))) return nummer;
        return CQString(S + trenner + nummer.mid(erster + 1));
    }
    // A region alone gives no prefix; it takes region and site together.
    if (!fstandort) return nummer;
    const CQString R = fregion->gib_kennung();
    const int erster = nummer.indexOf(trenner);
    // With a region two separators are needed for a composed number. A single one counts as part
    // of the number: x_17 becomes N_A1_x_17.
    const int zweiter = erster < 0 ? -1 : nummer.indexOf(trenner, erster + 1);
    if (zweiter < 0) return CQString(R + trenner + S + trenner + nummer);
    // The site key lies between the two separators. In N_A1_17 they are at 1 and 4, so two
    // characters from position 2 are taken, giving A1. Only this middle part is tested, not the
    // region in front.
    const CQString mitte(nummer.mid(erster + 1, zweiter - erster - 1));
    if (CStandorte::gib_standort(fregion, CQString(), mitte)) return nummer;
    return CQString(R + trenner + S + trenner + nummer.mid(zweiter + 1));
}

// A copy has to stay on the voltage level of its template: 10 for low, 11 for medium, 13 for
// highest voltage, and 12 for the rest. The year counts for 11 and 12 alone, since the 60 kV group
// moves between them; a medium voltage template may thus be copied to 60 kV for 2006 but not for
// 2005. Without a template the answer is no.
bool CNeuesNetz::ist_kopie_erlaubt() const
{
    if (!fnetz) return false;
    const int ziel = static_cast<int>(bilde_schluessel().spgruppe);
    const unsigned jahr = static_cast<unsigned>(vNNjahr->value());
    if (fnetz->ist_niederspannung()) return gib_spannungsebene_im_jahr(ziel, 0) == 10;
    if (fnetz->ist_mittelspannung()) return gib_spannungsebene_im_jahr(ziel, jahr) == 11;
    if (fnetz->ist_hoechstspannung()) return gib_spannungsebene_im_jahr(ziel, 0) == 13;
    return gib_spannungsebene_im_jahr(ziel, jahr) == 12;
}

bool CNeuesNetz::frage_schema_a()
{
    const QString text = QStringLiteral("<html>\n") + QStringLiteral("<p>") +
                         t("Unzulässige Spannungsebene für Erfassungsschema A (FNN) !") + QStringLiteral("</p>\n") +
                         QStringLiteral("<p><b>") + t("Soll das Netz trotzdem angelegt werden ?") +
                         QStringLiteral("</b></p>\n") + QStringLiteral("<p>") +
                         t("Wenn 'Ja' werden dieses Netz und die zugehörigen Störungen nur an die BNetzA gemeldet,") +
                         QStringLiteral("\n") + QStringLiteral("<font color=\"#ff0000\"><b>") +
                         t("nicht jedoch an den FNN !") + QStringLiteral("</b></font></p>\n");
    // exec() runs its own event loop, in which the box may be destroyed along with its parent. The
    // QPointer then becomes null and deleteLater() is skipped.
    QPointer<CCMessageBox> box = new CCMessageBox(this, CQString(t("Netz anlegen")), CQString("Netz anlegen"));
    box->setze_dateityp(CQString("HTML-Datei (*.html)"), CQString("html"));
    box->haenge_text_an(CQString(text));
    box->setze_icon(4);
    box->neue_titelzeile(CQString(t("Netz anlegen ?")));
    box->setze_knoepfe(CQString(t("Ja")), CQString(t("Nein")), CQString(), 2, 2);
    box->bewege_cursor(QTextCursor::End, false);
    box->resize(450, 200);
    const int antwort = box->exec();
    if (box) box->deleteLater();
    // Only the first button, Ja, counts as consent; any other result keeps the network from being
    // created.
    return antwort == 1;
}

// Validates the form when Ok is pressed. A missing connection, right, editor or operator ends the
// check at once; from the voltage group on, errors are gathered in ok so that the user sees them
// in one pass. In mode 0 the return value is 0 even on success; success shows in accept(), and
// mode 1 accepts without any test.
int CNeuesNetz::check()
{
    if (fmodus == 1) {
        accept();
        return 1;
    }
    if (!pruefe_db_verbunden(true)) return 0;
    if (!CUserMan::gib_b_grant()) {
        QMessageBox::information(this, gib_programmname(), t("Sie haben keine Berechtigung zum Anlegen von Netzen !"),
                                 QMessageBox::Ok);
        return 0;
    }
    if (!mit_benutzerverwaltung()) {
        const CQString anwender(eAnwender->currentText().trimmed());
        if (anwender.isEmpty()) {
            warnung(this, t("Anwender/Bearbeiter"), t("Angabe für Anwender/Bearbeiter fehlt !"));
            return 0;
        }
        // The name is stored before the remaining tests, so it is kept even if one of them fails.
        CZevavEinstellungen::setze_anwender(anwender, true);
    }
    if (fevunummer.isEmpty()) {
        warnung(this, t("Netzbetreiber"), t("Wählen Sie einen Netzbetreiber (NB) aus!"));
        return 0;
    }
    bool ok = true;
    const CQString code = cNetzauswahl1->gib_text();
    // Text that is not a known voltage group is treated like an empty field.
    if (code.isEmpty() || spannungsgruppe_aus_text(code) == static_cast<ESpannungsgruppe>(NICHT_GESETZT)) {
        warnung(this, t("Spannungsgruppe"), t("Bitte Spannungsgruppe auswählen !"));
        ok = false;
    }
    CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung(this, t("Netznummer"), t("Bitte geben Sie eine Netznummer ein !"));
        ok = false;
    }
    // The number must be composed before the uniqueness test, because the composed form is the one
    // gib_schluessel() hands out.
    if (verwendet_region() || verwendet_standort()) nummer = bilde_netznummer(nummer);
    const CSchluessel s = bilde_schluessel();
    if (!nummer.isEmpty() && !ist_netznummer_frei(nummer, s, CNetzZeiger())) {
        warnung(this, t("Netznummer"), t("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !"));
        ok = false;
    }
    // Locked years are observed in customer version 2 only.
    if (gib_ovmisc_kundenversion() == 2 && ist_jahr_gesperrt(s.jahr)) {
        warnung(this, t("Eingabesperre"),
                t("Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den Orvesta-Administrator !").arg(s.jahr));
        ok = false;
    }
    if (fkopieren) {
        // Copies are held to the template's level and skip the schema A question, which is meant
        // for newly entered networks.
        if (!ist_kopie_erlaubt()) {
            kritisch(this, t("Netz kopieren"), t("Unzulässige Ziel-Spannungsebene !"));
            ok = false;
        }
    } else if (!code.isEmpty() && gib_erfassungsmodus() == 0) {
        const int gruppe = static_cast<int>(s.spgruppe);
        // High voltage is judged with the year and highest voltage without it. A 60 kV network for
        // 2006 counts as medium voltage and so raises no question.
        if ((gib_spannungsebene_im_jahr(gruppe, s.jahr) == 12 || gib_spannungsebene_im_jahr(gruppe, 0) == 13) &&
            !frage_schema_a())
            ok = false;
    }
    // On any error the dialog stays open with its entries, so the user can correct them and press
    // Ok again.
    if (ok) accept();
    return 0;
}

// Meant to be called after acceptance, while the dialog still exists, because it reads the widgets
// again. It also changes the entry year and the remembered operator and number, so a call after
// cancelling would overwrite those settings. Key fields other than year, operator, group and
// number keep the caller's values.
void CNeuesNetz::gib_schluessel(CSchluessel& schluessel)
{
    schluessel.jahr = static_cast<uint32_t>(vNNjahr->value());
    schluessel.evunummer = fevunummer;
    schluessel.spgruppe = bilde_schluessel().spgruppe;
    // The number as it was checked.
    schluessel.netz_nr = CQString(vNNnetzid->gib_text().trimmed());
    if (verwendet_region() || verwendet_standort()) schluessel.netz_nr = bilde_netznummer(schluessel.netz_nr);
    setze_erfassungsjahr(schluessel.jahr);
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", schluessel.evunummer);
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", schluessel.netz_nr);
}

void CNeuesNetz::jahrgewaehlt_slot(const QString& as)
{
    if (as.isEmpty()) return;
    bool ok = false;
    const int jahr = as.toInt(&ok);
    // Years from 1951 to 1989 can be set in the spin box but trigger no new proposal; the number
    // field then keeps its content.
    if (ok && jahr >= 1990 && jahr <= 2100) make_netznummer();
}

void CNeuesNetz::spannung_geandert_slot(CPopupAuswahl* aauswahl)
{
    (void)aauswahl;
    // The new group is read from the box by bilde_schluessel(), so the argument is not needed.
    make_netznummer();
}

void CNeuesNetz::bearbeiter_slot()
{
    const CQString name(eAnwender->currentText().trimmed());
    if (name.isEmpty()) {
        QMessageBox::critical(this, gib_programmname(), t("Angabe für Anwender fehlt !"), QMessageBox::Ok);
        return;
    }
    // Stored as soon as a name is chosen, so it outlasts a cancelled dialog. A name that was typed
    // without this signal is picked up by check().
    CZevavEinstellungen::setze_anwender(name, false);
}

// Sites depend on the region, so a new region refills the site box. If the region cannot be found,
// box and site are cleared, as the old site would belong to another region. An empty region text
// changes nothing.
void CNeuesNetz::region_slot()
{
    if (eRegion->currentText().isEmpty()) return;
    fregion = region_zu_name(fevunummer, eRegion->currentText());
    if (fregion)
        fuelle_standorte(fregion, CQString());
    else {
        eStandort->clear();
        fstandort = nullptr;
    }
}

void CNeuesNetz::standort_slot()
{
    if (eStandort->currentText().isEmpty()) return;
    fstandort = standort_zu_name(fregion, fregion ? CQString() : fevunummer, eStandort->currentText());
}

void CNeuesNetz::auswahlNB_slot()
{
    CAuswahl_mitFilter dialog(this, CQString("auswahlNB"), false);
    dialog.zeige_filter(false);
    dialog.zeige_spalte(1);
    dialog.setze_ueberschrift(CQString(t("Nummer")), 0, 100);
    dialog.setze_ueberschrift(CQString(t("Netzbetreibername")), 1, 400);
    CAuswahl_mitFilter::CTextMap betreiber;
    for (const auto& [nummer, name] : CNetzBetreiberData::aktive_namen()) betreiber[nummer] = name;
    dialog.setze_daten(betreiber);
    dialog.exec();
    // Cancelling or choosing nothing keeps the present operator with its region, site and number.
    if (dialog.ist_abgebrochen() || dialog.gib_schluessel().isEmpty()) return;
    fevunummer = dialog.gib_schluessel();
    fevuname = dialog.gib_text();
    cNNevu->setText(fevunummer + QStringLiteral(" ") + fevuname);
    // fevunummer must already hold the new operator here: the regions and sites are read for it,
    // and the number proposal depends on it as well.
    waehle_betreiberstandorte();
    make_netznummer();
}

// Previews the composed number in the label and leaves the typed text alone, so the prefix does
// not pile up while typing.
void CNeuesNetz::vwtg_netznummer_slot() { LneuerNetzname->setText(bilde_netznummer(vNNnetzid->gib_text())); }
