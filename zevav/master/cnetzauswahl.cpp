/*
 * Lets the user narrow down to one network by year, operator, voltage group and number, and keeps
 * the network found in fnetz. A change of year, group or operator refills the number list through
 * lade_netznummern, which then looks up the first entry by calling netznr_slot. Both build their
 * search key from the current inputs with gib_schluessel, so an input has to be stored before
 * either of them runs. The Ok button leads to check, which tests the connection, the right to
 * create networks and the inputs before it closes the dialog.
 */
#include "zevav/master/cnetzauswahl.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/shell/camisc.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_netzauswahl", text); }

QLabel* fett(const QString& text, const char* name, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

// Compares the four parts that gib_schluessel fills in, so a key built from the inputs can be
// matched against that of a stored network.
bool gleicher_schluessel(const CSchluessel& a, const CSchluessel& b)
{
    return a.jahr == b.jahr && a.evunummer == b.evunummer && a.spgruppe == b.spgruppe && a.netz_nr == b.netz_nr;
}

// A warning with the one button "&Ok".
void warne(QWidget* eltern, const char* titel, const char* text)
{
    QMessageBox box(QMessageBox::Warning, tr_form(titel), tr_form(text), QMessageBox::NoButton, eltern);
    box.addButton(tr_form("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

bool darf_netz_lesen(const CGGDatensatzBasis& netz)
{
    const CSessionVars& sitzung = CSessionVars::gib_instanz();
    // Without server and client mode there are no rights to ask for, so the database id is not
    // looked at.
    if (!sitzung.ist_server_modus() && !sitzung.ist_client_modus()) return true;
    return CAclRight::bdarf_lesen(netz.fiddatenbank);
}

CNetzauswahl::CNetzauswahl(QWidget* eltern, int spannungsklasse, const CQString& evunummer)
    : CDialog(eltern, CQString()), fspannungsklasse(spannungsklasse), fevunummer(evunummer)
{
    setObjectName(QStringLiteral("ui_netzauswahl"));
    setWindowTitle(tr_form("Netzauswahl"));
    auto* raster = new QGridLayout(this);

    LJahr = fett(tr_form("Berichtsjahr:"), "LJahr", this);
    raster->addWidget(LJahr, 0, 0);
    vjahr = new QSpinBox(this);
    vjahr->setObjectName(QStringLiteral("vjahr"));
    // One below the range shows as empty: no year yet.
    vjahr->setRange(1950, 2050);
    // Qt shows the special text in place of the minimum, so 1950 appears as a blank and serves as
    // the state without a year.
    vjahr->setSpecialValueText(QStringLiteral(" "));
    vjahr->setMinimumWidth(80);
    raster->addWidget(vjahr, 0, 1, Qt::AlignLeft);

    LNB = fett(tr_form("Netzbetreiber:"), "LNB", this);
    raster->addWidget(LNB, 1, 0);
    LNBAuswahl = new QLabel(tr_form("ausgewählter NB"), this);
    LNBAuswahl->setObjectName(QStringLiteral("LNBAuswahl"));
    raster->addWidget(LNBAuswahl, 1, 1);
    bAuswahlNB = new QToolButton(this);
    bAuswahlNB->setObjectName(QStringLiteral("bAuswahlNB"));
    bAuswahlNB->setText(tr_form("Auswahl NB"));
    raster->addWidget(bAuswahlNB, 1, 2);

    LspgGruppe = fett(tr_form("Spannungsgruppe:"), "LspgGruppe", this);
    raster->addWidget(LspgGruppe, 2, 0);
    cspgauswahl = new CPopupAuswahl(this, CQString());
    cspgauswahl->setObjectName(QStringLiteral("cspgauswahl"));
    cspgauswahl->setMinimumWidth(400);
    raster->addWidget(cspgauswahl, 2, 1, 1, 2);

    lNNnetzid = fett(tr_form("Netz:"), "lNNnetzid", this);
    raster->addWidget(lNNnetzid, 3, 0);
    eNetznr = new CComboBox(true, this, CQString("eNetznr"));
    eNetznr->setObjectName(QStringLiteral("eNetznr"));
    eNetznr->setDuplicatesEnabled(false);
    raster->addWidget(eNetznr, 3, 1);
    LNetzname = new QLabel(tr_form("Netzname"), this);
    LNetzname->setObjectName(QStringLiteral("LNetzname"));
    raster->addWidget(LNetzname, 3, 2);
    raster->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    bOk = new QPushButton(tr_form("&Ok"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setMinimumSize(80, 25);
    bOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bOk->setDefault(true);
    bAbbruch = new QPushButton(tr_form("&Abbrechen"), this);
    bAbbruch->setObjectName(QStringLiteral("bAbbruch"));
    bAbbruch->setMinimumSize(80, 25);
    bAbbruch->setShortcut(QKeySequence(tr_form("Alt+A")));
    knoepfe->addWidget(bOk);
    knoepfe->addWidget(bAbbruch);
    raster->addLayout(knoepfe, 5, 0, 1, 3);
    setTabOrder(vjahr, cspgauswahl);
    setTabOrder(cspgauswahl, bOk);
    setTabOrder(bOk, bAbbruch);

    // 1. Operator.
    fevuname = CQString();
    LNBAuswahl->clear();
    if (fevunummer.isEmpty()) {
        fevunummer = CQString(gib_evu_zuletzt_verwendet());
    } else {
        // The name comes from gib_vdnmisc_text first and from the operator table second. If
        // neither knows the number, the name stays empty and the label shows the number alone.
        fevuname = gib_vdnmisc_text(fevunummer, false);
        if (fevuname.isEmpty()) {
            const auto& namen = CNetzBetreiberData::namen();
            const auto it = namen.find(fevunummer);
            if (it != namen.end()) fevuname = it->second;
        }
        zeige_betreiber();
    }
    // 2./3. Voltage groups of the class.
    if (fspannungsklasse == 0)
        ferlaubt = {CQString("0")};
    else if (fspannungsklasse == 1)
        ferlaubt = {CQString("1"), CQString("2"), CQString("3"), CQString("4")};
    else
        ferlaubt = {CQString("5"), CQString("6"), CQString("7")};
    cspgauswahl->setze_infobasis(finde_infobasis(CQString("Spannungsgruppe")));
    cspgauswahl->setToolTip(tr_form("Auswahl Spannungsgruppe"));
    cspgauswahl->setze_eingabemodus(false);
    // The same set limits the popup here and is tested again in gib_spannungscode, so the choice
    // offered and the choice accepted cannot drift apart.
    cspgauswahl->schraenke_ein(ferlaubt, true);

    // 4. Slots.
    connect(bOk, &QPushButton::clicked, this, &CNetzauswahl::check);
    connect(bAuswahlNB, &QToolButton::clicked, this, &CNetzauswahl::auswahlNB_slot);
    connect(bAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(vjahr, &QSpinBox::textChanged, this, &CNetzauswahl::jahr_slot);
    connect(cspgauswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &CNetzauswahl::spannung_slot);
    // The activated signal comes from a choice by the user, not from clear or addItem, which is
    // why lade_netznummern calls netznr_slot itself.
    connect(eNetznr, QOverload<int>::of(&QComboBox::activated), this, &CNetzauswahl::netznr_slot);

    // 5. Years with networks, ending on the latest.
    vjahr->setValue(vjahr->minimum());
    // The slots are connected by now, so a change of value runs jahr_slot and reloads the numbers.
    // The last year delivered stays selected: 2021 followed by 2023 ends on 2023. Without any year
    // the box remains at its blank minimum.
    for (uint32_t jahr : gib_jahre()) vjahr->setValue(static_cast<int>(jahr));
}

CNetzauswahl::~CNetzauswahl() = default;

void CNetzauswahl::zeige_betreiber()
{
    LNBAuswahl->setText(QString(fevunummer) + QLatin1Char(' ') + QString(fevuname));
}

CQString CNetzauswahl::gib_spannungscode() const
{
    const CQString code = cspgauswahl->gib_text();
    // A text outside the allowed set counts as no choice, which check then reports as a missing
    // voltage group.
    return ferlaubt.count(code) ? code : CQString();
}

CSchluessel CNetzauswahl::gib_schluessel(const CQString& netz_nr) const
{
    CSchluessel k;
    k.jahr = static_cast<uint32_t>(vjahr->value());
    k.evunummer = fevunummer;
    k.spgruppe = gib_vdn_spannungsgruppe(gib_spannungscode().toStdString());
    k.netz_nr = netz_nr;
    return k;
}

void CNetzauswahl::lade_netznummern()
{
    eNetznr->clear();
    // The pattern has an empty network number because the loop compares just year, operator and
    // voltage group. With 2023 selected, a network of 2022 is skipped even if the other two parts
    // match.
    const CSchluessel muster = gib_schluessel(CQString());
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || netz->ist_virtuell()) continue;
        const CSchluessel& k = netz->gib_schluessel_wert();
        if (k.jahr != muster.jahr || k.evunummer != muster.evunummer || k.spgruppe != muster.spgruppe) continue;
        // Networks the user may not read are left out here, so their numbers do not show up in the
        // list.
        if (!darf_netz_lesen(*netz)) continue;
        eNetznr->addItem(QString(k.netz_nr));
    }
    // Looks up the first entry at once, so that fnetz and the label follow the refilled list
    // without a click by the user.
    if (eNetznr->count() > 0) netznr_slot(0);
}

void CNetzauswahl::jahr_slot(const QString& text)
{
    bool ok = false;
    const int jahr = text.trimmed().toInt(&ok);
    // The blank shown at 1950 fails the conversion and a year such as 1985 lies below the limit;
    // both leave the number list as it is. The upper limit of 2100 lies beyond the 2050 that the
    // spin box allows.
    if (!ok || jahr < 1990 || jahr > 2100) return;
    lade_netznummern();
}

void CNetzauswahl::spannung_slot(CPopupAuswahl*) { lade_netznummern(); }

bool CNetzauswahl::waehle_netzbetreiber(CQString& nummer, CQString& name)
{
    CAuswahl_mitFilter auswahl(this, CQString("auswahlNB"));
    auswahl.setObjectName(QStringLiteral("auswahlNB"));
    auswahl.zeige_filter(false);
    auswahl.zeige_spalte(1);
    auswahl.setze_ueberschrift(CQString("Nummer"), 0, 100);
    auswahl.setze_ueberschrift(CQString("Netzbetreibername"), 1, 400);
    CAuswahl_mitFilter::CTextMap eintraege;
    for (const auto& paar : CNetzBetreiberData::namen()) eintraege[paar.first] = paar.second;
    auswahl.setze_daten(eintraege);
    auswahl.zeige_tabelle();
    // Both tests must pass before nummer and name are written, so a cancelled choice leaves the
    // caller's strings untouched.
    if (auswahl.exec() != QDialog::Accepted || auswahl.ist_abgebrochen()) return false;
    nummer = auswahl.gib_schluessel();
    name = auswahl.gib_text();
    return true;
}

void CNetzauswahl::auswahlNB_slot()
{
    CQString nummer;
    CQString name;
    // An empty number is treated like a cancelled choice, and the previous operator stays in
    // place.
    if (!waehle_netzbetreiber(nummer, name) || nummer.isEmpty()) return;
    // The members must be set before the two calls below: zeige_betreiber prints them, and
    // lade_netznummern filters by fevunummer.
    fevunummer = nummer;
    fevuname = name;
    zeige_betreiber();
    lade_netznummern();
}

void CNetzauswahl::netznr_slot(int index)
{
    // An index outside the list, such as -1, falls back to the text in the box.
    const CQString nr(index >= 0 && index < eNetznr->count() ? eNetznr->itemText(index) : eNetznr->currentText());
    const CSchluessel k = gib_schluessel(nr);
    CNetzZeiger gefunden;
    // In client mode the network is requested by its key; otherwise the network list is searched,
    // passing over virtual networks and stopping at the first match.
    if (CSessionVars::gib_instanz().ist_client_modus()) {
        gefunden = gib_netzdaten_zu_schluessel(k);
    } else {
        for (const CNetzZeiger& netz : gib_netzliste())
            if (netz && !netz->ist_virtuell() && gleicher_schluessel(netz->gib_schluessel_wert(), k)) {
                gefunden = netz;
                break;
            }
    }
    // This test covers both ways of finding the network. One that may not be read is treated as
    // not found: fnetz becomes null and the label stays empty.
    if (gefunden && !darf_netz_lesen(*gefunden)) gefunden.reset();
    fnetz = gefunden;
    LNetzname->clear();
    if (fnetz) LNetzname->setText(QString(fnetz->gib_schluessel_wert().netz_nr));
}

// A missing connection, a missing right or a missing operator ends the check at once. The two
// tests after that only note the gap, so a user who left out both the voltage group and the number
// gets both warnings in one go, and the dialog stays open.
void CNetzauswahl::check()
{
    if (!pruefe_db_verbunden(true)) return;
    if (!CUserMan::gib_b_grant()) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr_form("Sie haben keine Berechtigung zum Anlegen von Netzen !")));
        return;
    }
    if (fevunummer.isEmpty()) {
        warne(this, "Netzbetreiber", "Wählen Sie einen Netzbetreiber (NB) aus!");
        return;
    }
    bool fehlt = false;
    if (gib_spannungscode().isEmpty()) {
        warne(this, "Spannungsgruppe", "Bitte Spannungsgruppe auswählen !");
        fehlt = true;
    }
    // Text made up of spaces counts as empty. The test looks at the text in the box and not at
    // fnetz.
    if (eNetznr->currentText().trimmed().isEmpty()) {
        warne(this, "Netznummer", "Bitte geben Sie eine Netznummer ein !");
        fehlt = true;
    }
    if (!fehlt) accept();
}
