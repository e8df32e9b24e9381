/*
 * Builds a form page for the general data of one network and moves values between its widgets and
 * a CNetzWerte record. A network is attached first with setze_netz or setze_virtuelles_netz;
 * zeige_netzdaten then decides from the key whether the page is active and fills the inputs.
 * zeige_vorjahr and uebernehme_netzdaten do nothing on an inactive page, so they depend on that
 * earlier call. fdatensatz is the attached record and fnetz the network that edits go to, and the
 * two differ for a virtual network. The network type and the feeding network are written to fnetz
 * as soon as they are chosen, without waiting for uebernehme_netzdaten.
 */
#include "zevav/master/cnetzallg_a_xuev.h"

#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace xuev_seiten;

namespace {

// Qt looks up translations by context as well as by source text. A string moved from ui_text to
// seiten_text, or back, needs its translation under the other context too, otherwise the German
// source text appears.
QString ui_text(const char* text) { return QCoreApplication::translate("ui_netzallg_a_xuev", text); }
QString seiten_text(const char* text) { return QCoreApplication::translate("Cnetzallg_a_xuev", text); }

// Stays the untranslated source text and goes through ui_text at each use, so the lookup happens
// while the form is being built and not during static initialisation.
const char* const MAIL_TIP = "Für den SMTP Mailversand Störungsgebinn/-ende";

// The parent widget owns the new field and deletes it, so callers keep a plain pointer.
CLineEdit* neues_edit(QWidget* eltern, const char* name)
{
    auto* edit = new CLineEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Translates the text itself, so callers pass the raw source string. Callers of neue_beschriftung
// translate before the call.
QLabel* neue_einheit(QWidget* eltern, const char* name, const char* text)
{
    auto* label = new QLabel(ui_text(text), eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Display text of the network the key names; empty for an unset key.
CQString netztext(const CSchluessel& schluessel)
{
    // A key counts as unset when its network number is empty, whatever its other parts hold.
    if (schluessel.netz_nr.isEmpty()) return CQString();
    const std::shared_ptr<CGGDatensatz> netz = gib_netz_zu_schluessel(schluessel);
    // If no record is found for the key, the text is still built from the key, with an empty
    // description.
    return gib_netztext(schluessel, netz ? netz->gib_beschreibung() : CQString(), 4, true);
}

// The line edit writes a decimal comma; read it whatever the system locale.
double als_zahl(const CQString& text)
{
    bool ok = false;
    // Works on a copy, so the caller's text keeps its comma: "12,5" is parsed as "12.5" and gives
    // 12.5. If that fails, as with "1.234,5", which turns into "1.234.5", the unchanged text is
    // tried instead.
    const double wert = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? wert : text.toDouble();
}

}  // namespace

Cnetzallg_a_xuev::Cnetzallg_a_xuev(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    fvor_erster_anzeige = true;
    // Has to come first, because the lines below use widget pointers that are null until baue_form
    // has created them.
    baue_form();
    vNAUn->setze_validator(new CDoubleValidator(0, 999, 3, vNAUn));
    vNAUn->setze_pflicht(true);
    vNAUn->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNAFlL->setze_validator(new CDoubleValidator(0, 999999, 3, vNAFlL));
    vNAKaL->setze_validator(new CDoubleValidator(0, 999999, 3, vNAKaL));
    vNAEn->setze_validator(new CDoubleValidator(0, 99999, 6, vNAEn));
    // Customer version 24 gets the two mail fields in a colour of their own; for other versions
    // they are hidden. Hidden or not, they are still filled by zeige_netzdaten and read by
    // uebernehme_netzdaten.
    if (gib_ovmisc_kundenversion() == 24) {
        ::setze_hintergrundfarbe(fmail, gib_sv_farbe_nichtvdn().gib_qcolor());
        ::setze_hintergrundfarbe(extfmail, gib_sv_farbe_nichtvdn().gib_qcolor());
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{mailLabel, fmail, extmailLabel, extfmail}) w->hide();
    }
    // Only lowers the limit, so a smaller maximum chosen in baue_form would be kept.
    if (vNANk->maximum() > 99999998) vNANk->setMaximum(99999998);
    // Both selections share one slot, which tells them apart by the pointer it receives.
    for (CPopupAuswahl* feld : {wNANa, wNAKo})
        connect(feld, &CPopupAuswahl::auswahl_geandert_signal, this, &Cnetzallg_a_xuev::auswahl_geandert_slot);
}

Cnetzallg_a_xuev::~Cnetzallg_a_xuev() = default;

// Lays out a grid with the caption in column 0, the previous year in column 2, the input from
// column 3 and the unit in column 4. The row numbers are fixed, so inserting a row means
// renumbering those below it, including row 14, which setze_netz uses again.
void Cnetzallg_a_xuev::baue_form()
{
    setObjectName(QStringLiteral("ui_netzallg_a_xuev"));
    setWindowTitle(QStringLiteral("ui_netzallg_a_xuev"));
    resize(754, 553);
    setMinimumHeight(300);

    auto* aussen = new QGridLayout(this);
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    finnen = new QGridLayout();
    aussen->addLayout(finnen, 0, 0);
    // The two expanding spacers take up the spare room to the right and below, which keeps the
    // form in the top left corner when the window grows.
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    aussen->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    QGridLayout* g = finnen;

    // breite is the number of columns the input covers, starting at column 3. A row with a unit
    // needs 1, because a width of 3 covers columns 3 to 5 and would lie over the unit in column 4.
    // Null widgets leave their cell empty.
    const auto zeile = [g](int nr, QLabel* caption, QLabel* vorjahr, QWidget* eingabe, int breite, QLabel* einheit) {
        g->addWidget(caption, nr, 0);
        if (vorjahr) g->addWidget(vorjahr, nr, 2);
        if (eingabe) g->addWidget(eingabe, nr, 3, 1, breite);
        if (einheit) g->addWidget(einheit, nr, 4);
    };
    anz_vorjahr = neue_beschriftung(this, "anz_vorjahr", ui_text("Vorjahr"));
    g->addWidget(anz_vorjahr, 0, 2);

    Nennspannung = neue_beschriftung(this, "Nennspannung", ui_text("Nennspannung:"));
    aNAUn = neues_vorjahrlabel(this, "aNAUn");
    vNAUn = neues_edit(this, "vNAUn");
    EinheitU = neue_einheit(this, "EinheitU", "[kV]");
    zeile(1, Nennspannung, aNAUn, vNAUn, 1, EinheitU);
    Netzart = neue_beschriftung(this, "Netzart", ui_text("Netzart:"));
    aNANa = neues_vorjahrlabel(this, "aNANa");
    wNANa = neue_auswahl(this, "wNANa", "Netzart");
    zeile(2, Netzart, aNANa, wNANa, 3, nullptr);
    Konfiguration = neue_beschriftung(this, "Konfiguration", ui_text("Konfiguration"));
    aNAKo = neues_vorjahrlabel(this, "aNAKo");
    aNAKo->clear();
    wNAKo = neue_auswahl(this, "wNAKo", nullptr);
    zeile(3, Konfiguration, aNAKo, wNAKo, 3, nullptr);
    lNSaF_EL = neue_beschriftung(this, "lNSaF_EL", ui_text("Stromkreislänge Freileitungen:"));
    aNAFlL = neues_vorjahrlabel(this, "aNAFlL");
    vNAFlL = neues_edit(this, "vNAFlL");
    EinheitL = neue_einheit(this, "EinheitL", "[km]");
    zeile(4, lNSaF_EL, aNAFlL, vNAFlL, 1, EinheitL);
    Kabel = neue_beschriftung(this, "Kabel", ui_text("Stromkreislänge Kabel:"));
    aNAKaL = neues_vorjahrlabel(this, "aNAKaL");
    vNAKaL = neues_edit(this, "vNAKaL");
    EinheitL_2 = neue_einheit(this, "EinheitL_2", "[km]");
    zeile(5, Kabel, aNAKaL, vNAKaL, 1, EinheitL_2);

    const QString uw_tip = ui_text("Anzahl Umspannwerke/Schaltstationen");
    AnzahlStat = neue_beschriftung(this, "AnzahlStat",
                                   ui_text("Anzahl Umspannwerke/") + QLatin1Char('\n') + QString(12, QLatin1Char(' ')) +
                                       ui_text("Schaltanlagen:"));
    AnzahlStat->setToolTip(uw_tip);
    // The hint is measured after the two-line text has been set, so the row is high enough for
    // both lines. Changing the caption later does not update this minimum.
    AnzahlStat->setMinimumHeight(AnzahlStat->sizeHint().height() + 4);
    aNAuW = neues_vorjahrlabel(this, "aNAuW");
    vNAuW = neue_spinbox(this, "vNAuW", 9999999);
    vNAuW->setToolTip(uw_tip);
    zeile(6, AnzahlStat, aNAuW, vNAuW, 1, nullptr);
    AnzahlOrtsnetz = neue_beschriftung(this, "AnzahlOrtsnetz", ui_text("Anzahl Ortsnetzstationen:"));
    aNASta = neues_vorjahrlabel(this, "aNASta");
    vNASta = neue_spinbox(this, "vNASta", 9999999);
    zeile(7, AnzahlOrtsnetz, aNASta, vNASta, 1, nullptr);
    AnzahlKunden = neue_beschriftung(this, "AnzahlKunden", ui_text("Anzahl Netzkunden (MS+NS):"));
    aNANk = neues_vorjahrlabel(this, "aNANk");
    vNANk = neue_spinbox(this, "vNANk", 99999998);
    zeile(8, AnzahlKunden, aNANk, vNANk, 1, nullptr);
    AnzahlHaus = neue_beschriftung(this, "AnzahlHaus", ui_text("Anzahl Hausanschlüsse:"));
    aNAHa = neues_vorjahrlabel(this, "aNAHa");
    vNAHa = neue_spinbox(this, "vNAHa", 9999999);
    zeile(9, AnzahlHaus, aNAHa, vNAHa, 1, nullptr);
    const QString nv_tip = ui_text("Anzahl NS-Verteiler<BR>Ohne Niederspannungsverteilungen von Ortsnetzstatione");
    AnzahlNSVert = neue_beschriftung(this, "AnzahlNSVert", ui_text("Anzahl NS-Verteiler:"));
    AnzahlNSVert->setToolTip(nv_tip);
    aNANv = neues_vorjahrlabel(this, "aNANv");
    vNANv = neue_spinbox(this, "vNANv", 99999999);
    vNANv->setToolTip(nv_tip);
    zeile(10, AnzahlNSVert, aNANv, vNANv, 1, nullptr);
    Energie = neue_beschriftung(this, "Energie", ui_text("Gesamtenergieabgabe:"));
    aNAEn = neues_vorjahrlabel(this, "aNAEn");
    vNAEn = neues_edit(this, "vNAEn");
    EinheitEnergie = neue_einheit(this, "EinheitEnergie", "[GWh]");
    zeile(11, Energie, aNAEn, vNAEn, 1, EinheitEnergie);

    mailLabel = neue_beschriftung(this, "mailLabel", ui_text("Mail/Verteiler intern"));
    mailLabel->setToolTip(ui_text(MAIL_TIP));
    fmail = neues_edit(this, "fmail");
    zeile(12, mailLabel, nullptr, fmail, 2, nullptr);
    extmailLabel = neue_beschriftung(this, "extmailLabel", ui_text("Mail/Verteiler extern"));
    extmailLabel->setToolTip(ui_text(MAIL_TIP));
    extfmail = neues_edit(this, "extfmail");
    zeile(13, extmailLabel, nullptr, extfmail, 2, nullptr);
    einspeiserLabel = neue_beschriftung(this, "einspeiserLabel", ui_text("Einspeisendes Netz"));
    einspeiserLabel->setToolTip(ui_text(MAIL_TIP));
    g->addWidget(einspeiserLabel, 14, 0);
    einspeiseNetz = neues_edit(this, "einspeiseNetz");
    einspeiseNetz->setText(ui_text("keine Angabe"));
    einspeiseNetz->setReadOnly(true);
    // Covers columns 2 to 5 and so leaves columns 0 and 1 free for the button that setze_netz puts
    // in place of the label.
    g->addWidget(einspeiseNetz, 14, 2, 1, 4);

    buttonGroupNSBezVerwendung = new QGroupBox(ui_text("Verwendung NS-Bezugsnetz"), this);
    buttonGroupNSBezVerwendung->setObjectName(QStringLiteral("buttonGroupNSBezVerwendung"));
    auto* box_layout = new QVBoxLayout(buttonGroupNSBezVerwendung);
    checkBoxNSBezVerwendung = new QCheckBox(
        ui_text("Verwendung NS-Bezugsnetz (Es werden keine oder nicht alle Niederspannungsnetze erfasst)"),
        buttonGroupNSBezVerwendung);
    checkBoxNSBezVerwendung->setObjectName(QStringLiteral("checkBoxNSBezVerwendung"));
    box_layout->addWidget(checkBoxNSBezVerwendung);
    g->addWidget(buttonGroupNSBezVerwendung, 16, 0, 1, 6);
    netzStatus = new QLabel(QStringLiteral("textLabel1"), this);
    netzStatus->setObjectName(QStringLiteral("netzStatus"));
    QFont fett = netzStatus->font();
    fett.setBold(true);
    netzStatus->setFont(fett);
    // Qt picks the colour group by window state. Without the Inactive entry the red would be lost
    // as soon as another window becomes active.
    QPalette palette = netzStatus->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    netzStatus->setPalette(palette);
    netzStatus->setWordWrap(true);
    g->addWidget(netzStatus, 17, 0, 1, 6);

    // Chains neighbours pairwise, so eight fields give seven calls. The pairs have to run from
    // front to back, since each call places the second widget directly after the first. Fields
    // left out of the list keep the position Qt gave them on creation.
    QWidget* folge[] = {vNAUn, wNANa, vNAFlL, vNAKaL, vNAuW, vNASta, vNANk, vNAEn};
    for (size_t i = 0; i + 1 < sizeof(folge) / sizeof(folge[0]); ++i) setTabOrder(folge[i], folge[i + 1]);
}

CGGDatensatz* Cnetzallg_a_xuev::gib_netzdatensatz() const { return fnetz.get(); }

// Attaches a record and prepares the feeding network row. The cast leaves fnetz null when the
// record is not a CGGDatensatz, while fdatensatz keeps the handle in any case; later code
// therefore tests fnetz before using it.
void Cnetzallg_a_xuev::setze_netz(CNetzZeiger netz, bool /*nur_aktualisieren*/)
{
    fnetz = std::dynamic_pointer_cast<CGGDatensatz>(netz);
    fdatensatz = netz;
    // Hidden up front because the early returns below leave the method for networks without a
    // feeding network row.
    netzStatus->hide();
    einspeiserLabel->hide();
    einspeiseNetz->hide();
    if (!ist_schema_2_oder_3(fdatensatz.get())) return;
    if (!fdatensatz->ist_niederspannung() || fdatensatz->ist_xuev_ns_netz()) return;
    // The button is created the first time a low-voltage network needs it and is reused
    // afterwards. It takes over the text and grid place of einspeiserLabel, which leaves the
    // layout but lives on as a hidden child of the page.
    if (!fnbbutton) {
        const QString text = einspeiserLabel->text();
        finnen->removeWidget(einspeiserLabel);
        fnbbutton = new CComboButton(this, CQString(QStringLiteral("nbbutton")), 0, this);
        fnbbutton->setObjectName(QStringLiteral("nbbutton"));
        fnbbutton->setze_text(text);
        fnbbutton->show();
        fnbbutton->setToolTip(
            seiten_text("Zum Entfernen eines Eintrags Menü aufschalten (mit rechter Maustaste klicken)"));
        connect(fnbbutton, &CComboButton::rightButtonPressed, this, &Cnetzallg_a_xuev::rm_NBbuttonSlot);
        finnen->addWidget(fnbbutton, 14, 0, 1, 2);
    }
    einspeiseNetz->show();
    einspeiseNetz->setText(fnetz ? netztext(fnetz->gib_keyeinspeisenetz()) : CQString());
}

// Display checks then look at the virtual network, while edits reach its parent network through
// fnetz. A null handle leaves the previous record attached.
void Cnetzallg_a_xuev::setze_virtuelles_netz(std::shared_ptr<CGGDatensatzVirtuell> netz, bool /*nur_aktualisieren*/)
{
    if (!netz) return;
    fvirtuelles_netz = netz;
    fdatensatz = netz;
    fnetz = netz->gib_mutternetz();
}

// Shows a record on the page. With nur_werte set, the visibility and caption part is skipped and
// just the values are refreshed.
void Cnetzallg_a_xuev::zeige_netzdaten(const CSchluessel& schluessel, const CNetzWerte& werte, bool nur_werte)
{
    // Set before the schema test, because other methods read this flag to decide whether the page
    // takes part. Mode 2 makes it active.
    fseite_aktiv = gespeicherter_modus(schluessel) == 2;
    if (!fseite_aktiv || !ist_schema_2_oder_3(fdatensatz.get())) return;
    const int gruppe = static_cast<int>(schluessel.spgruppe);
    if (!nur_werte) {
        // For the low-voltage reference network the technical fields disappear, which leaves
        // mainly the customer count, the energy and the usage box.
        if (fdatensatz->ist_xuev_ns_netz()) {
            for (QWidget* w : std::initializer_list<QWidget*>{
                     Nennspannung, aNAUn, vNAUn, EinheitU, Netzart, aNANa, wNANa, lNSaF_EL, aNAFlL, vNAFlL, EinheitL,
                     Kabel, aNAKaL, vNAKaL, EinheitL_2, AnzahlStat, aNAuW, vNAuW, AnzahlOrtsnetz, aNASta, vNASta,
                     Konfiguration, aNAKo, wNAKo})
                w->hide();
            // Report year 2014 still offers the check box, while 2015 replaces it with the red
            // notice.
            if (schluessel.jahr > 2014) {
                buttonGroupNSBezVerwendung->hide();
                netzStatus->setText(seiten_text("Ab Berichtsjahr 2015 wird das 'Niederspannungs Bezugsnetz' nicht mehr "
                                                "verwendet und sollte daher gelöscht werden!"));
                netzStatus->show();
            }
        } else {
            buttonGroupNSBezVerwendung->hide();
        }
        vNAUn->setFocus();
        // Voltage groups 1 to 3 keep the caption with "(MS+NS)" from baue_form; the others get the
        // shorter one.
        if (gruppe < 1 || gruppe > 3) AnzahlKunden->setText(seiten_text("Anzahl Netzkunden:"));
        // Hides these fields for every group first, and the group 0 branch brings them back. Group
        // 0 thus shows house connections and distributors but no substations, while group 2 shows
        // substations and local stations.
        for (QWidget* w : std::initializer_list<QWidget*>{AnzahlHaus, aNAHa, vNAHa, AnzahlNSVert, aNANv, vNANv})
            w->hide();
        if (gruppe == 0) {
            for (QWidget* w : std::initializer_list<QWidget*>{AnzahlStat, vNAuW, aNAuW}) w->hide();
            for (QWidget* w : std::initializer_list<QWidget*>{AnzahlHaus, aNAHa, vNAHa, AnzahlNSVert, aNANv, vNANv})
                w->show();
        } else if (gruppe > 3) {
            AnzahlOrtsnetz->hide();
            vNASta->hide();
        }
    }
    vNAUn->setze_text(werte.fnennspannung);
    setze_kennziffer(wNANa, CQString(QString::fromStdString(schluessel.gib_netzart_text())));
    // Held as a number in the record and therefore formatted here, with 3 passed for the decimals.
    // The cable length below is already text and is shown unchanged.
    vNAFlL->setText(dezimal_text(werte.ffreileitung0, 3));
    vNAKaL->setText(werte.fnetzwert3);
    vNAuW->setValue(spinbox_wert(werte.fanlagen_summe));
    vNASta->setValue(spinbox_wert(werte.fstationen_summe));
    vNANk->setValue(spinbox_wert(werte.fkunden));
    // fnetzwert4 carries the house connections and fnetzwert5 the distributors.
    // uebernehme_netzdaten has to use the same assignment.
    vNAHa->setValue(spinbox_wert(werte.fnetzwert4));
    vNANv->setValue(spinbox_wert(werte.fnetzwert5));
    vNAEn->setze_text(werte.fenergie);
    // A network count of 0 ticks the box; a count of 3 leaves it clear.
    checkBoxNSBezVerwendung->setChecked(werte.fanzahl_netze == 0);
    // Both mail entries come from the one stored text that uebernehme_netzdaten joins with '#'.
    fmail->setze_text(mail_intern(werte.fbetriebsstuetzpunkt));
    extfmail->setze_text(mail_extern(werte.fbetriebsstuetzpunkt));
    // Cleared after the fields are filled, so that selection signals raised while the page is
    // first being filled are not taken for user input.
    fvor_erster_anzeige = false;
}

// Writes the inputs back into the caller's record. If the page is inactive or the network has
// another schema, the record stays as it was.
void Cnetzallg_a_xuev::uebernehme_netzdaten(CNetzWerte& werte)
{
    if (!ist_schema_2_oder_3(fnetz.get()) || !fseite_aktiv) return;
    werte.fnennspannung = vNAUn->gib_text();
    werte.fnetzart = static_cast<int>(gib_vdn_netzart(wNANa->gib_text().toStdString()));
    const CQString freileitung = vNAFlL->gib_text();
    // An empty field is stored as zero without being parsed. Any other entry goes through
    // als_zahl, so "12,5" is stored as 12.5.
    if (freileitung.isEmpty() || freileitung == QLatin1String("0") || freileitung == QLatin1String("0."))
        werte.ffreileitung0 = 0.0;
    else
        werte.ffreileitung0 = als_zahl(freileitung);
    werte.fnetzwert3 = vNAKaL->gib_text();
    werte.fanlagen_summe = vNAuW->value();
    // Counts that do not belong to the voltage group are stored as 0, even if the hidden spin box
    // still holds a number. Group 5 stores 0 for house connections, distributors and local
    // stations; group 0 stores all three.
    const int gruppe = werte.fspgruppe;
    werte.fnetzwert4 = gruppe == 0 ? vNAHa->value() : 0;
    werte.fnetzwert5 = gruppe == 0 ? vNANv->value() : 0;
    werte.fstationen_summe = gruppe >= 0 && gruppe <= 3 ? vNASta->value() : 0;
    // The separator is written even when both fields are empty, which gives "#". With one entry in
    // each field the result has the form "intern#extern".
    werte.fbetriebsstuetzpunkt = CQString(fmail->gib_text() + QLatin1Char('#') + extfmail->gib_text());
    werte.fkunden = vNANk->value();
    werte.fenergie = vNAEn->gib_text();
}

// Needs the active flag from zeige_netzdaten, so it has to be called after it. The configuration
// has no previous value here and its label is emptied.
void Cnetzallg_a_xuev::zeige_vorjahr(CNetzWerte werte)
{
    if (!ist_schema_2_oder_3(fdatensatz.get()) || !fseite_aktiv) return;
    aNAUn->setText(werte.fnennspannung);
    aNANa->setText(ganzzahl_text(werte.fnetzart));
    aNAKo->clear();
    aNAFlL->setText(dezimal_text(werte.ffreileitung0, 3));
    aNAKaL->setText(werte.fnetzwert3);
    aNASta->setText(ganzzahl_text(werte.fstationen_summe));
    aNAuW->setText(ganzzahl_text(werte.fanlagen_summe));
    aNANk->setText(ganzzahl_text(werte.fkunden));
    aNAEn->setText(werte.fenergie);
    aNANv->setText(ganzzahl_text(werte.fnetzwert5));
    aNAHa->setText(ganzzahl_text(werte.fnetzwert4));
}

void Cnetzallg_a_xuev::setze_vorjahresfarbe()
{
    for (QLabel* l : {aNAUn, aNANa, aNAKo, aNAFlL, aNAKaL, aNASta, aNAuW, aNAEn, aNANk}) {
        setze_standardhintergrund(l, QPalette::Button);
        // Under the Windows theme the labels are disabled as well, so Qt draws them greyed; aNAKo
        // stays enabled.
        if (l != aNAKo && ist_windows_theme()) l->setEnabled(false);
    }
}

// Adjusts the fields whose state depends on more than the permission. Without permission only the
// feeding network button changes here.
void Cnetzallg_a_xuev::setze_schreibberechtigung(bool erlaubt)
{
    if (!ist_schema_2_oder_3(fdatensatz.get())) return;
    if (erlaubt) {
        if (fnetz && !fnetz->ist_hoechstspannung()) {
            // Up to 2014 the customer count can be typed as long as the network reports none: 0
            // customers unlock the field, 120 lock it. From 2015 on it stays locked.
            if (fnetz->gib_schluessel_wert().jahr <= 2014)
                vNANk->setEnabled(fnetz->gib_kunden(0, {}) < 1);
            else
                vNANk->setEnabled(false);
        }
        // Locked even with write permission, because the feeding network is chosen through the
        // button and not typed.
        einspeiseNetz->setEnabled(false);
    }
    // The button exists only once setze_netz has met a low-voltage network that needs it.
    if (fnbbutton) fnbbutton->setEnabled(erlaubt);
}

// Brings the customer count up to date from the network record. A stored 35 is shown and locks the
// field; a stored 0 leaves the displayed number alone and unlocks the field, provided the record
// is not write-protected.
void Cnetzallg_a_xuev::komponentendaten_geaendert()
{
    if (!fnetz) return;
    const double roh = fnetz->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN);
    // A missing value 2 counts as no stored count.
    const int wert = roh == static_cast<double>(NICHT_GESETZT) ? 0 : static_cast<int>(roh);
    if (wert > 0) vNANk->setValue(wert);
    if (fdatensatz && !fdatensatz->ist_schreibgeschuetzt()) vNANk->setEnabled(wert < 1);
}

// Lets the user choose the feeding network through the registered selection function. With no
// function registered, or no network returned, text and record keep their old values. The chosen
// key goes straight into the record.
void Cnetzallg_a_xuev::button_betaetigt(int /*kennung*/)
{
    if (!fnetz || fnetz->ist_schreibgeschuetzt()) return;
    const SEinspeisenetzWahl& wahl = gib_einspeisenetz_wahl();
    if (!wahl) return;
    const std::shared_ptr<CGGDatensatz> gewaehlt = wahl(fnetz);
    if (!gewaehlt) return;
    einspeiseNetz->setText(gewaehlt->gib_text(4, true));
    fnetz->setze_keyeinspeisenetz(gewaehlt->gib_schluessel_wert());
}

void Cnetzallg_a_xuev::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // Before the first display a change comes from setting up the page, and it must not be written
    // to the network.
    if (fvor_erster_anzeige) return;
    if (fnetz && fnetz->ist_schreibgeschuetzt()) return;
    // Holds back signals emitted by the page itself until the slot returns; signals of the
    // selection widget are not affected.
    const QSignalBlocker sperre(this);
    const CQString text = aauswahl ? aauswahl->gib_text() : CQString();
    try {
        // Only the network type is written from here. A change in the other selection, or one
        // without an attached network, ends in the error log.
        if (aauswahl == wNANa && fnetz) {
            fnetz->gib_schluessel()->setze_vdn_netzart(text.toStdString());
        } else {
            CQCat::gib_instanz()->error(CQString(QStringLiteral("CNetzDat::auswahl_geandert_slot line: %1").arg(174)));
        }
    } catch (CFehlerBasis& fehler) {
        QMessageBox box(QMessageBox::Warning, seiten_text("Fehler in Auswahl"),
                        seiten_text("%1 ist keine gültige Kennziffer!").arg(text), QMessageBox::NoButton, aauswahl);
        box.addButton(seiten_text("Ok"), QMessageBox::AcceptRole);
        box.exec();
        aauswahl->setze_text(CQString());
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CNetzDat::auswahl_geandert_slot. line:%1").arg(182)));
        fehler.melde(false);
    }
}

// Offers the deletion of the feeding network as a context menu on the button.
void Cnetzallg_a_xuev::rm_NBbuttonSlot(CComboButton* aobj)
{
    if (!fnetz || fnetz->ist_schreibgeschuetzt() || !aobj) return;
    auto* menue = new CQMenu(aobj);
    // popup returns at once, so the menu has to live on the heap and delete itself when closed.
    // The action is its child and goes with it.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    auto* loeschen = new CAction(gib_steuer_gui_dienste().gib_icon_minicross(),
                                 QCoreApplication::translate("QObject", "Löschen"), menue);
    const QString tip = QCoreApplication::translate("QObject", "Löscht die Angabe zum einspeisenden Netz");
    loeschen->setStatusTip(tip);
    loeschen->setToolTip(tip);
    connect(loeschen, &QAction::triggered, this, &Cnetzallg_a_xuev::deleteNBSlot);
    menue->addAction(loeschen);
    menue->popup(aobj->gib_kontextposition());
}

void Cnetzallg_a_xuev::deleteNBSlot()
{
    // Tested again because the menu does not block, and the attached record may have changed since
    // it was opened.
    if (!fnetz || fnetz->ist_schreibgeschuetzt()) return;
    einspeiseNetz->setText(QString());
    // The record holds the feeding network both as a key and as an id, so both are reset, the key
    // to an empty one and the id to -1.
    fnetz->setze_keyeinspeisenetz(CSchluessel());
    fnetz->setze_ideinspeisenetz(-1);
}
