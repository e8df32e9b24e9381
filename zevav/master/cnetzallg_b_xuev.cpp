/*
 * Builds and runs the general data page for networks that pass ist_schema_2_oder_3; for others,
 * showing and taking over values does nothing. setze_netz or setze_virtuelles_netz sets the
 * displayed record and the network whose key is edited, and has to precede zeige_netzdaten. That
 * method decides whether the page is active, fills the fields and ends the loading state, after
 * which auswahl_geandert_slot writes selections straight into the key. The other input reaches the
 * caller only through uebernehme_netzdaten. The customer count can also come from the network's
 * own data, and its box is then locked.
 */
#include "zevav/master/cnetzallg_b_xuev.h"

#include "zevav/master/netzseiten_hilfen.h"
#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QSpinBox>

#include <algorithm>

using namespace xuev_seiten;

namespace {

// There are two translation contexts: ui_text serves the texts set while the form is built,
// seiten_text those set or shown later. A text moved from one to the other would miss its
// translation.
QString ui_text(const char* text) { return QCoreApplication::translate("ui_netzallg_b_xuev", text); }
QString seiten_text(const char* text) { return QCoreApplication::translate("Cnetzallg_b_xuev", text); }

const char* const MAIL_TIP = "Für den SMTP Mailversand Störungsgebinn/-ende";

}  // namespace

// baue_form has to run first because it creates the fields; the selections are connected last, so
// the set-up triggers no slot.
Cnetzallg_b_xuev::Cnetzallg_b_xuev(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    baue_form();
    fladen = true;
    vNAUn->setze_validator(new CDoubleValidator(0, 999, 3, vNAUn));
    vNAUn->setze_pflicht(true);
    vNAUn->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNAEn->setze_validator(new CDoubleValidator(0, 99999, 6, vNAEn));
    if (gib_ovmisc_kundenversion() == 24) {
        ::setze_hintergrundfarbe(fmail, gib_sv_farbe_nichtvdn().gib_qcolor());
        ::setze_hintergrundfarbe(extfmail, gib_sv_farbe_nichtvdn().gib_qcolor());
    } else {
        // Hidden, not left out: stored addresses still pass through these fields from
        // zeige_netzdaten to uebernehme_netzdaten and are not lost in other versions.
        for (QWidget* w : std::initializer_list<QWidget*>{mailLabel, fmail, extmailLabel, extfmail}) w->hide();
    }
    if (vNANk->maximum() > 99999998) vNANk->setMaximum(99999998);
    for (CPopupAuswahl* feld : {wNANa, wNASp, wNAEf})
        connect(feld, &CPopupAuswahl::auswahl_geandert_signal, this, &Cnetzallg_b_xuev::auswahl_geandert_slot);
}

Cnetzallg_b_xuev::~Cnetzallg_b_xuev() = default;

// Widgets get the page as parent and are deleted with it. The inner grid has no parent until
// addLayout hands it to the outer one.
void Cnetzallg_b_xuev::baue_form()
{
    setObjectName(QStringLiteral("ui_netzallg_b_xuev"));
    setWindowTitle(QStringLiteral("ui_netzallg_b_xuev"));
    resize(763, 504);
    setMinimumSize(700, 380);
    setMaximumHeight(600);

    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout_2"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    auto* g = new QGridLayout();
    g->setObjectName(QStringLiteral("gridLayout"));
    g->setSpacing(6);
    aussen->addLayout(g, 0, 0);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    // Places one row in columns 0 to 2. vorjahr may be null, as in the mail rows, and column 1
    // then stays empty.
    const auto zeile = [this, g](int nr, QLabel* caption, QLabel* vorjahr, QWidget* eingabe) {
        caption->setMinimumSize(170, std::max(20, caption->minimumHeight()));
        g->addWidget(caption, nr, 0);
        if (vorjahr) g->addWidget(vorjahr, nr, 1);
        g->addWidget(eingabe, nr, 2);
        (void)this;
    };
    anz_vorjahr = neue_beschriftung(this, "anz_vorjahr", ui_text("Vorjahr"));
    g->addWidget(anz_vorjahr, 0, 1);

    Nennspannung = neue_beschriftung(this, "Nennspannung", ui_text("Nennspannung:"));
    aNAUn = neues_vorjahrlabel(this, "aNAUn");
    vNAUn = new CLineEdit(this);
    vNAUn->setObjectName(QStringLiteral("vNAUn"));
    zeile(1, Nennspannung, aNAUn, vNAUn);
    EinheitU = new QLabel(ui_text("[kV]"), this);
    EinheitU->setObjectName(QStringLiteral("EinheitU"));
    EinheitU->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(EinheitU, 1, 3);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);

    Netzart = neue_beschriftung(this, "Netzart", ui_text("Netzart:"));
    aNANa = neues_vorjahrlabel(this, "aNANa");
    wNANa = neue_auswahl(this, "wNANa", "Netzart");
    zeile(2, Netzart, aNANa, wNANa);
    Sternpunkt = neue_beschriftung(this, "Sternpunkt", ui_text("Sternpunktbehandlung:"));
    aNASp = neues_vorjahrlabel(this, "aNASp");
    wNASp = neue_auswahl(this, "wNASp", "Sternpunktbehandlung");
    zeile(3, Sternpunkt, aNASp, wNASp);
    Erdschluss = neue_beschriftung(this, "Erdschluss", ui_text("Erfassung selbsterl. Erdschlüsse:"));
    aNAEf = neues_vorjahrlabel(this, "aNAEf");
    wNAEf = neue_auswahl(this, "wNAEf", "Erfassung selbsterloeschender Erdschluesse");
    zeile(4, Erdschluss, aNAEf, wNAEf);
    for (CPopupAuswahl* feld : {wNANa, wNASp, wNAEf}) feld->setFixedWidth(400);

    const QString uw_tip = ui_text("Anzahl Umspannwerke/Schaltstationen");
    AnzahlStat = neue_beschriftung(this, "AnzahlStat",
                                   ui_text("Summe Umspannwerke/") + QLatin1Char('\n') + QString(13, QLatin1Char(' ')) +
                                       ui_text("Schaltanlagen:"));
    AnzahlStat->setToolTip(uw_tip);
    // The caption has two lines, so its height comes from the size hint. zeile keeps it, because
    // it raises a smaller minimum to 20 but does not lower a larger one: max(20, 38) = 38.
    AnzahlStat->setMinimumHeight(AnzahlStat->sizeHint().height() + 4);
    aNAuW = neues_vorjahrlabel(this, "aNAuW");
    vNAuW = neue_spinbox(this, "vNAuW", 9999999);
    vNAuW->setToolTip(uw_tip);
    zeile(5, AnzahlStat, aNAuW, vNAuW);
    AnzahlOrtsnetz = neue_beschriftung(this, "AnzahlOrtsnetz", ui_text("Summe Stationen:"));
    aNASta = neues_vorjahrlabel(this, "aNASta");
    vNASta = neue_spinbox(this, "vNASta", 9999999);
    zeile(6, AnzahlOrtsnetz, aNASta, vNASta);
    AnzahlOrtsnetz_2 = neue_beschriftung(this, "AnzahlOrtsnetz_2", ui_text("Kundenstationen:"));
    aNAKu = neues_vorjahrlabel(this, "aNAKu");
    vNAKu = neue_spinbox(this, "vNAKu", 9999999);
    zeile(7, AnzahlOrtsnetz_2, aNAKu, vNAKu);
    // Locked from the start; setze_schreibberechtigung locks them again, whatever permission it is
    // given.
    for (QSpinBox* s : {vNAuW, vNASta, vNAKu}) s->setEnabled(false);
    AnzahlNetze = neue_beschriftung(this, "AnzahlNetze", ui_text("Anzahl galv. getrennter Netze:"));
    aNANa1 = neues_vorjahrlabel(this, "aNANa1");
    vNANa = neue_spinbox(this, "vNANa", 9999999);
    zeile(8, AnzahlNetze, aNANa1, vNANa);
    AnzahlKunden = neue_beschriftung(this, "AnzahlKunden", ui_text("Anzahl Netzkunden (MS+NS):"));
    aNANk = neues_vorjahrlabel(this, "aNANk");
    vNANk = neue_spinbox(this, "vNANk", 99999998);
    zeile(9, AnzahlKunden, aNANk, vNANk);
    Energie = neue_beschriftung(this, "Energie", ui_text("Gesamtenergieabgabe:"));
    aNAEn = neues_vorjahrlabel(this, "aNAEn");
    vNAEn = new CLineEdit(this);
    vNAEn->setObjectName(QStringLiteral("vNAEn"));
    zeile(10, Energie, aNAEn, vNAEn);
    EinheitEnergie = new QLabel(ui_text("[GWh]"), this);
    EinheitEnergie->setObjectName(QStringLiteral("EinheitEnergie"));
    g->addWidget(EinheitEnergie, 10, 3);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 10, 4);

    mailLabel = neue_beschriftung(this, "mailLabel", ui_text("Mail/Verteiler intern"));
    mailLabel->setToolTip(ui_text(MAIL_TIP));
    fmail = new CLineEdit(this);
    fmail->setObjectName(QStringLiteral("fmail"));
    zeile(11, mailLabel, nullptr, fmail);
    extmailLabel = neue_beschriftung(this, "extmailLabel", ui_text("Mail/Verteiler extern"));
    extmailLabel->setToolTip(ui_text(MAIL_TIP));
    extfmail = new CLineEdit(this);
    extfmail->setObjectName(QStringLiteral("extfmail"));
    zeile(12, extmailLabel, nullptr, extfmail);

    QWidget* folge[] = {vNAUn, wNANa, wNASp, wNAEf, vNAuW, vNASta, vNANa, vNANk, vNAEn};
    // Links each field to its neighbour: nine entries let i run from 0 to 7, and the last call
    // joins folge[7] and folge[8]. Testing i + 1 keeps the second index inside the array.
    for (size_t i = 0; i + 1 < sizeof(folge) / sizeof(folge[0]); ++i) setTabOrder(folge[i], folge[i + 1]);
}

void Cnetzallg_b_xuev::setze_netz(CNetzZeiger netz, bool /*nur_aktualisieren*/)
{
    fnetz = netz;
    fdatensatz = netz;
    // An empty handle is stored in both members and skips the colouring, which marks the count as
    // mandatory at medium voltage.
    if (fnetz && fnetz->ist_mittelspannung())
        ::setze_hintergrundfarbe(vNANk, gib_sv_farbe_pflichteintrag().gib_qcolor());
}

void Cnetzallg_b_xuev::setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool /*nur_aktualisieren*/)
{
    if (!netz) return;
    // The virtual record answers for schema and display, while the parent network supplies the key
    // and the customer count.
    fdatensatz = netz;
    fnetz = netz->gib_mutternetz();
}

void Cnetzallg_b_xuev::setze_schreibberechtigung(bool erlaubt)
{
    if (!ist_schema_2_oder_3(fdatensatz.get())) return;
    for (QSpinBox* s : {vNAuW, vNASta, vNAKu}) s->setEnabled(false);
    if (!erlaubt || !fnetz || fnetz->ist_hoechstspannung()) return;
    // Before 2015 the count can be typed only while gib_kunden reports none: for 2014 a result of
    // 0 enables the box and 120 locks it. A record that is no CGGDatensatz cannot be asked and
    // leaves the box open. From 2015 this method locks it in either case.
    if (fnetz->gib_schluessel_wert().jahr < 2015) {
        const auto* netz = dynamic_cast<const CGGDatensatz*>(fnetz.get());
        vNANk->setEnabled(!netz || netz->gib_kunden(0, {}) <= 0);
    } else {
        vNANk->setEnabled(false);
    }
}

void Cnetzallg_b_xuev::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte)
{
    // Set before the return because uebernehme_netzdaten and zeige_vorjahr depend on it; a stored
    // mode of 2 switches the page off.
    finaktiv = gespeicherter_modus(schluessel) == 2;
    if (finaktiv || !ist_schema_2_oder_3(fdatensatz.get())) return;
    const int gruppe = static_cast<int>(schluessel.spgruppe);
    if (!nur_werte) {
        vNAUn->setFocus();
        // Groups 1 to 3 keep the captions from baue_form; another group, such as 0 or 4, gets
        // different wording for two of them.
        if (gruppe < 1 || gruppe > 3) {
            AnzahlKunden->setText(seiten_text("Anzahl Netzkunden:"));
            AnzahlOrtsnetz->setText(seiten_text("Summe Kundenstationen:"));
        }
    }
    vNAUn->setze_text(werte.fnennspannung);
    vNANa->setValue(spinbox_wert(werte.fanzahl_netze));
    vNANk->setValue(spinbox_wert(werte.fkunden));
    vNAEn->setze_text(werte.fenergie);
    setze_kennziffer(wNANa, CQString(QString::fromStdString(schluessel.gib_netzart_text())));
    // Caught here so that the earth-fault field, the mail fields and the release of fladen still
    // follow.
    try {
        setze_kennziffer(wNASp, CQString(QString::fromStdString(schluessel.gib_vdn_sternpunkt_text())));
    } catch (CFehlerBasis&) {
        // a star point without code shows nothing
    }
    setze_kennziffer(wNAEf, CQString(QString::fromStdString(schluessel.gib_vdn_erdschluss_text())));
    // Both texts are taken from one stored string, which uebernehme_netzdaten joins with #.
    fmail->setze_text(mail_intern(werte.fbetriebsstuetzpunkt));
    extfmail->setze_text(mail_extern(werte.fbetriebsstuetzpunkt));
    // From here on a selection is written to the key; before this, auswahl_geandert_slot ignores
    // it.
    fladen = false;
}

// Members not assigned here keep the caller's content. If the schema check on fnetz fails or the
// page is inactive, werte stays unchanged.
void Cnetzallg_b_xuev::uebernehme_netzdaten(CNetzWerte& werte)
{
    if (!ist_schema_2_oder_3(fnetz.get()) || finaktiv) return;
    werte.fnennspannung = vNAUn->gib_text();
    werte.fnetzart = static_cast<int>(gib_vdn_netzart(wNANa->gib_text().toStdString()));
    werte.fsternpunkt = static_cast<int>(gib_vdn_sternpunkt(wNASp->gib_text().toStdString()));
    werte.ferdschluss = static_cast<int>(gib_vdn_erdschluss(wNAEf->gib_text().toStdString()));
    werte.fanzahl_netze = vNANa->value();
    werte.fkunden = vNANk->value();
    werte.fenergie = vNAEn->gib_text();
    // Both totals go back as 0, not as the numbers in the locked boxes.
    werte.fstationen_summe = 0;
    werte.fanlagen_summe = 0;
    // Joins the two addresses with #: a and b give a#b, a alone gives a#, and two empty fields
    // still give #.
    werte.fbetriebsstuetzpunkt = CQString(fmail->gib_text() + QLatin1Char('#') + extfmail->gib_text());
}

// Needs finaktiv from zeige_netzdaten, so that call has to come first for the key in question.
void Cnetzallg_b_xuev::zeige_vorjahr(CNetzWerte werte)
{
    if (!ist_schema_2_oder_3(fdatensatz.get()) || finaktiv) return;
    aNAUn->setText(werte.fnennspannung);
    aNAEn->setText(werte.fenergie);
    aNANa->setText(ganzzahl_text(werte.fnetzart));
    aNASp->setText(ganzzahl_text(werte.fsternpunkt));
    aNAEf->setText(ganzzahl_text(werte.ferdschluss));
    aNASta->setText(ganzzahl_text(werte.fstationen_summe));
    aNAuW->setText(ganzzahl_text(werte.fanlagen_summe));
    aNANa1->setText(ganzzahl_text(werte.fanzahl_netze));
    aNANk->setText(ganzzahl_text(werte.fkunden));
    aNAKu->setText(ganzzahl_text(werte.fstationen20));
}

void Cnetzallg_b_xuev::setze_vorjahresfarbe()
{
    // Under the Windows theme the labels are disabled as well, which greys their text.
    for (QLabel* l : {aNAUn, aNANa, aNASp, aNAEf, aNASta, aNAuW, aNANa1, aNAEn, aNANk, aNAKu}) {
        setze_standardhintergrund(l, QPalette::Button);
        if (ist_windows_theme()) l->setEnabled(false);
    }
}

// Brings vNANk in line with the customer count in the network's record. The result tells whether
// the displayed record is write-protected, not whether something changed. In a writable record, a
// count of 350 is shown and locks the box, while 0 leaves the entry as it is and allows typing.
bool Cnetzallg_b_xuev::komponentendaten_geaendert()
{
    const auto* netz = dynamic_cast<const CGGDatensatz*>(fnetz.get());
    const double roh = netz ? netz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN) : 0.0;
    // NICHT_GESETZT marks a missing number and must not reach the box, so it becomes 0; the cast
    // drops decimals.
    const int wert = roh == static_cast<double>(NICHT_GESETZT) ? 0 : static_cast<int>(roh);
    if (wert > 0) vNANk->setValue(wert);
    const bool geschuetzt = !fdatensatz || fdatensatz->ist_schreibgeschuetzt();
    if (!geschuetzt) vNANk->setEnabled(wert <= 0);
    return geschuetzt;
}

// Writes the chosen code into the key of fnetz at once. A choice made while loading, without a
// network or on a protected network does not reach the key.
void Cnetzallg_b_xuev::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (fladen || !fnetz || fnetz->ist_schreibgeschuetzt()) return;
    const QSignalBlocker sperre(this);
    const CQString text = aauswahl ? aauswahl->gib_text() : CQString();
    CSchluessel* schluessel = fnetz->gib_schluessel();
    try {
        if (aauswahl == wNANa) {
            schluessel->setze_vdn_netzart(text.toStdString());
        } else if (aauswahl == wNASp) {
            // Throws when the present star point has no code.
            const std::string alt = schluessel->gib_vdn_sternpunkt_text();
            schluessel->setze_vdn_sternpunkt(text.toStdString());
            // The hook runs only when the code really differs from the one read before the setter,
            // and only if it is set, since calling an empty std::function throws.
            const std::function<void()>& aktualisierung = netzseiten::erfassungsvorlage_aktualisierung();
            if (schluessel->gib_vdn_sternpunkt_text() != alt && aktualisierung) aktualisierung();
        } else if (aauswahl == wNAEf) {
            schluessel->setze_vdn_erdschluss(text.toStdString());
        } else {
            CQCat::gib_instanz()->error(CQString(QStringLiteral("CNetzDat::auswahl_geandert_slot line: %1").arg(146)));
        }
    } catch (CFehlerBasis& fehler) {
        // No standard button is given, so the translated Ok is the only one. The field is emptied
        // after exec returns, which keeps the rejected text in place while the message is open.
        QMessageBox box(QMessageBox::Warning, seiten_text("Fehler in Auswahl"),
                        seiten_text("%1 ist keine gültige Kennziffer!").arg(text), QMessageBox::NoButton, aauswahl);
        box.addButton(seiten_text("Ok"), QMessageBox::AcceptRole);
        box.exec();
        aauswahl->setze_text(CQString());
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CNetzDat::auswahl_geandert_slot. line:%1").arg(153)));
        fehler.melde(false);
    }
}
