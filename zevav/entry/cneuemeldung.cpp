/*
 * Lets the user pick year, operator and network and, in mode 0, creates a fault and adds it to the
 * list of all faults. The choice runs down a chain: jahrgewaehlt_slot fills the operators,
 * netzbetreiber_slot the networks, and aktualisiere_nummer proposes a fault number. The combo
 * boxes hold only text; the data sits at the same index in fbetreiber and fnetze, so a box and its
 * list have to be refilled together. On Ok, check validates the choice and accepts the dialog only
 * if nothing failed; the caller then reads the result through the getters or results.
 */
#include "zevav/entry/cneuemeldung.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/einstellungen_allgemein.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/stoerungsnummern.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/anmeldung/cuserman.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <set>

namespace {

const char* const EVU_ZULETZT = "/Orvesta/evu_zuletzt_verwendet";
const char* const NETZ_ZULETZT = "/Orvesta/netz_zuletzt_verwendet";

// Exactly one entry locks the box, as there is nothing to choose. With none or several it is
// enabled, so a box locked for one year opens again after a refill.
void sperre_bei_einem_eintrag(QComboBox* box) { box->setEnabled(box->count() != 1); }

}  // namespace

CNeueMeldung::CNeueMeldung(QWidget* eltern, const char*, bool, Qt::WindowFlags flags) : QDialog(eltern, flags)
{
    setupUi(this);
    // Qt emits activated for a choice by the user, not for setCurrentIndex. Code that presets a
    // box therefore has to call the matching slot itself, as done below and in setze_stoerung.
    connect(fjahrCombo, QOverload<const QString&>::of(&QComboBox::activated), this,
            [this](const QString& jahr) { jahrgewaehlt_slot(jahr); });
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueMeldung::netzbetreiber_slot);
    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CNeueMeldung::netz_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this]() { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);

    fsignale_blockiert = true;
    blockSignals(true);

    std::set<unsigned> jahre;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahre.insert(netz->gib_schluessel_wert().jahr);
    unsigned jahr = gib_sv_privat_erfassungsjahr().gib_wert();
    // The year stored by the last check or results is the default. It gives way to the newest
    // network year if the setting asks for that or if no network exists for the stored year.
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || !jahre.count(jahr)) jahr = gib_juengstes_netzjahr();
    for (unsigned j : jahre) fjahrCombo->addItem(QString::number(j));
    if (jahre.empty()) return;

    // The preset must be one of the listed years. Otherwise the highest one is taken: with 2022
    // and 2024 in the set, 2024. The set cannot be empty here, so rbegin is valid.
    if (!jahre.count(jahr)) jahr = *jahre.rbegin();
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    sperre_bei_einem_eintrag(fjahrCombo);

    fstoerungsnr->setze_pflicht(true);
    fuelle_benutzer_combobox(1, eAnwender, true, false, CQString());

    blockSignals(false);
    fsignale_blockiert = false;
    // Without a later setze_stoerung these boxes stay hidden but still count: check takes the
    // operator that jahrgewaehlt_slot has preselected.
    for (QWidget* w : {static_cast<QWidget*>(fnetzCombo), static_cast<QWidget*>(lNNevu),
                       static_cast<QWidget*>(fnbCombo), static_cast<QWidget*>(fnetzbetreiberLabel)})
        w->hide();
}

CNeueMeldung::~CNeueMeldung() = default;

// Sets fault and mode and shows the operator and network boxes that the constructor hid. Only mode
// 2 with a fault goes on to preset the boxes from the fault's key; the order year, operator,
// network matters because each step refills the lists of the next.
void CNeueMeldung::setze_stoerung(CStoerung* astoerung, int amodus)
{
    fstoerung = astoerung;
    fmodus = amodus;
    setWindowTitle(amodus == 0 ? tr("Neue Störung") : tr("Netz zuordnen"));
    for (QWidget* w : {static_cast<QWidget*>(fnetzCombo), static_cast<QWidget*>(lNNevu),
                       static_cast<QWidget*>(fnbCombo), static_cast<QWidget*>(fnetzbetreiberLabel)})
        w->show();
    if (amodus != 2 || !astoerung) return;

    const CSchluessel schluessel = astoerung->gib_schluessel();
    const QString jahr = QString::number(schluessel.jahr);
    const int jahr_index = fjahrCombo->findText(jahr);
    if (jahr_index >= 0) fjahrCombo->setCurrentIndex(jahr_index);
    jahrgewaehlt_slot(jahr);
    for (QWidget* w : {static_cast<QWidget*>(lNNnetzid), static_cast<QWidget*>(fstoerungsnr),
                       static_cast<QWidget*>(textzuletzt), static_cast<QWidget*>(fzuletztVerwendetText)})
        w->hide();

    // An operator missing in that year gives an index equal to the list size. netzbetreiber_slot
    // rejects it, and the lists stay as jahrgewaehlt_slot left them.
    const auto it = std::find(fbetreiber.begin(), fbetreiber.end(), schluessel.evunummer);
    const int index = static_cast<int>(it - fbetreiber.begin());
    if (it != fbetreiber.end()) fnbCombo->setCurrentIndex(index);
    netzbetreiber_slot(index);

    // The first entry containing the key's voltage and neutral point text wins. Without a match
    // the selection made by netzbetreiber_slot stays.
    const QString suche = schluessel.gib_spannung_sternpunkt_text();
    for (int i = 0; i < fnetzCombo->count(); ++i)
        if (fnetzCombo->itemText(i).contains(suche, Qt::CaseSensitive)) {
            fnetzCombo->setCurrentIndex(i);
            break;
        }
}

// Rebuilds the operator list for the year and passes on to netzbetreiber_slot. That slot reads the
// year from fjahrCombo and not from ajahr, so the box must already show the year. A given
// aevunrvorgabe limits the list to that one operator.
void CNeueMeldung::jahrgewaehlt_slot(const QString& ajahr, const CQString& aevunrvorgabe)
{
    if (ajahr.isEmpty()) return;
    const unsigned jahr = ajahr.toUInt();
    // The set reduces an operator with several networks to one entry and puts the numbers in
    // order.
    std::set<CQString> nummern;
    for (const CNetzZeiger& netz : gib_netze_im_jahr(jahr))
        if (netz) nummern.insert(netz->gib_schluessel_wert().evunummer);
    const CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    const auto name_von = [&namen](const CQString& nummer) {
        const auto it = namen.find(nummer);
        return it == namen.end() ? QString() : QString(it->second);
    };

    fbetreiber.clear();
    fnbCombo->clear();
    const CQString zuletzt = gib_text_einstellung(EVU_ZULETZT);
    int auswahl = 0;
    for (const CQString& nummer : nummern) {
        if (!aevunrvorgabe.isEmpty() && nummer != aevunrvorgabe) continue;
        // The index is the position the operator is about to get in fbetreiber. If the last used
        // operator is not listed, entry 0 stays selected.
        if (aevunrvorgabe.isEmpty() && nummer == zuletzt) auswahl = static_cast<int>(fbetreiber.size());
        fbetreiber.push_back(nummer);
        fnbCombo->addItem(QString(nummer) + QLatin1Char(' ') + name_von(nummer));
    }
    if (!fbetreiber.empty()) {
        fnbCombo->setCurrentIndex(auswahl);
        netzbetreiber_slot(auswahl);
    }
    sperre_bei_einem_eintrag(fnbCombo);
}

// Rebuilds the network list for the operator at this position in fbetreiber; an index outside the
// list changes nothing.
void CNeueMeldung::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fbetreiber.size())) return;
    fnetzCombo->clear();
    fnetze.clear();
    const unsigned jahr = gib_jahr();
    const CQString& betreiber = fbetreiber[static_cast<size_t>(aidx)];

    // The key is the voltage group's number followed by the display text, so the map sorts by
    // group first and then by text. Group 3 with a text starting "17 (" gives a key starting "317
    // (", and mid(1) below takes the 3 off again. Sorting is by characters, so network 10 comes
    // before network 9. Of two networks with the same key only the first is kept.
    std::map<QString, CNetzZeiger> sortiert;
    for (const CNetzZeiger& netz : gib_netze_jahr_betreiber(jahr, betreiber)) {
        if (!netz) continue;
        const CSchluessel& k = netz->gib_schluessel_wert();
        if (k.jahr != jahr || k.evunummer != betreiber) continue;
        QString text = QString(k.netz_nr) + QStringLiteral(" (") + QString(gib_spannung_text(k.spgruppe)).trimmed() +
                       QStringLiteral(" kV");
        const QString stern = gib_sternpunkt_kurztext(k.sternpunkt);
        if (!stern.isEmpty()) text += QLatin1Char(' ') + stern;
        text += QStringLiteral(") ") + QString(netz->gib_beschreibung());
        sortiert.emplace(QString::number(static_cast<int>(k.spgruppe)) + text, netz);
    }
    const CQString zuletzt = gib_text_einstellung(NETZ_ZULETZT);
    // Text and pointer are appended in the same pass, which keeps box and fnetze aligned for
    // gib_gewaehltes_netz.
    for (const auto& eintrag : sortiert) {
        fnetzCombo->addItem(eintrag.first.mid(1));
        fnetze.push_back(eintrag.second);
        if (eintrag.second->gib_schluessel_wert().netz_nr == zuletzt) fnetzCombo->setCurrentIndex(fnetzCombo->count() - 1);
    }
    if (!fnetze.empty()) {
        aktualisiere_nummer();
        bNNOk->setEnabled(true);
        fstoerungsnr->setze_aktiv(true);
    }
    sperre_bei_einem_eintrag(fnetzCombo);
    aktualisiere_nummer();
}

void CNeueMeldung::netz_slot(int) { aktualisiere_nummer(); }

void CNeueMeldung::bearbeiter_slot()
{
    if (fsignale_blockiert) return;
    CAllgSsetting::cb_anwender_combo(eAnwender);
}

// Ignores the key and only puts the dialog back into mode 0 with a fresh number proposal.
void CNeueMeldung::settings(CSchluessel*)
{
    fmodus = 0;
    aktualisiere_nummer();
}

// Copies the choice into the caller's key; a null key leaves astoerungsnr untouched as well. The
// year is also remembered as the default for the next dialog. The key's neutral point is not set
// here.
void CNeueMeldung::results(CSchluessel* m_key, CQString& astoerungsnr)
{
    if (!m_key) return;
    m_key->jahr = gib_jahr();
    gib_sv_privat_erfassungsjahr().setze_wert(m_key->jahr);
    m_key->evunummer = gib_gewaehlten_betreiber();
    const CNetzZeiger netz = gib_gewaehltes_netz();
    m_key->netz_nr = netz ? netz->gib_schluessel_wert().netz_nr : CQString();
    const auto gefunden = gib_netz_jahr_betreiber_nummer(m_key->jahr, m_key->evunummer, m_key->netz_nr);
    m_key->spgruppe = gefunden ? gefunden->gib_schluessel_wert().spgruppe : ESpannungsgruppe(20);
    astoerungsnr = fstoerungsnr->gib_text();
}

CStoerung* CNeueMeldung::gib_stoerung() { return fstoerung; }

// Validates the input and, in mode 0, creates the fault. The return value is 0 on every path;
// success shows only in accept, while a failed check leaves the dialog open.
int CNeueMeldung::check()
{
    if (!pruefe_db_verbunden(true)) return 0;
    if (!CUserMan::gib_b_grant()) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Sie haben keine Berechtigung zum Anlegen von Ereignissen !")));
        return 0;
    }
    bool ok = true;
    const CQString bearbeiter(eAnwender->currentText().trimmed());
    CSchluessel schluessel;
    schluessel.evunummer = gib_gewaehlten_betreiber();
    if (schluessel.evunummer.isEmpty()) {
        warnung("Netzbetreiber", "Bitte wählen Sie einen Netzbetreiber aus !");
        ok = false;
    }
    // Only mode 1 demands a network. In the other modes netz_nr stays empty for the lookup below.
    if (fmodus == 1) {
        const CNetzZeiger netz = gib_gewaehltes_netz();
        schluessel.netz_nr = netz ? netz->gib_schluessel_wert().netz_nr : CQString();
        if (schluessel.netz_nr.isEmpty()) {
            warnung("Netznummer", "Bitte geben Sie eine Netznummer ein !");
            ok = false;
        }
        if (ok && gib_ovmisc_kundenversion() != 1) {
            setze_einstellung_wert(EVU_ZULETZT, schluessel.evunummer);
            setze_einstellung_wert(NETZ_ZULETZT, schluessel.netz_nr);
        }
    }
    schluessel.jahr = gib_jahr();
    gib_sv_privat_erfassungsjahr().setze_wert(schluessel.jahr);
    const CQString nummer = fstoerungsnr->gib_text();

    const auto netz = gib_netz_jahr_betreiber_nummer(schluessel.jahr, schluessel.evunummer, schluessel.netz_nr);
    if (netz) {
        schluessel.spgruppe = netz->gib_schluessel_wert().spgruppe;
    } else {
        // No network found: the key gets a fixed word in place of the network number, so the
        // report can exist before it is assigned to a network.
        schluessel.netz_nr = CQString(tr("Meldung"));
        schluessel.spgruppe = ESpannungsgruppe(20);
        schluessel.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    }

    // An empty number cannot be stored; a failed query is not a taken number.
    if (QString(nummer).trimmed().isEmpty()) {
        warnung("Störungsnummer", "Bitte geben Sie eine Störungsnummer ein !");
        ok = false;
    } else {
        // Set by the query when it really ran. It has to be tested before frei, whose value means
        // nothing after a failed query.
        bool abgefragt = false;
        const bool frei = CImport::ist_stoerungsnummer_eindeutig(nummer, static_cast<int>(schluessel.jahr),
                                                                 schluessel.evunummer, abgefragt);
        if (!abgefragt) {
            warnung("Störungsnummer", "Die Störungsnummer konnte nicht geprüft werden !");
            ok = false;
        } else if (!frei) {
            warnung("Störungsnummer", "Störungsnummer bereits vorhanden (Jahr) !");
            ok = false;
        }
    }
    // Failures are collected up to here, so the user may see several warnings in a row and nothing
    // has been created yet.
    if (!ok) return 0;

    if (fmodus == 0) {
        auto* stoerung = new CStoerung(-1, static_cast<int>(schluessel.spgruppe));
        stoerung->setze_schluessel(schluessel);
        if (netz) stoerung->setze_netz(netz);
        stoerung->setze_o(nummer);
        stoerung->setze_userersteaenderung(bearbeiter);
        stoerung->setze_userletzteaenderung(bearbeiter);
        // One time stamp serves first change, last change and ta, so the three are equal in a new
        // fault.
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        stoerung->setze_zeitersteaenderung(jetzt);
        stoerung->setze_zeitletzteaenderung(jetzt);
        stoerung->setze_ta(jetzt);
        // The list keeps the raw pointer and the dialog does not delete it, so the fault outlives
        // the dialog.
        gib_alle_stoerungen().push_back(stoerung);
        fstoerung = stoerung;
    }
    accept();
    return 0;
}

// Gives the operator only if fnetze holds a network of it; otherwise the result is empty and check
// warns. The pointers need no null test, since netzbetreiber_slot skips empty ones.
CQString CNeueMeldung::gib_gewaehlten_betreiber() const
{
    const int index = fnbCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(fbetreiber.size())) return CQString();
    const CQString& nummer = fbetreiber[static_cast<size_t>(index)];
    for (const CNetzZeiger& netz : fnetze)
        if (netz->gib_schluessel_wert().evunummer == nummer) return nummer;
    return CQString();
}

// An empty box has index -1 and gives an empty pointer, which callers must test.
CNetzZeiger CNeueMeldung::gib_gewaehltes_netz() const
{
    const int index = fnetzCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(fnetze.size())) return CNetzZeiger();
    return fnetze[static_cast<size_t>(index)];
}

// Replaces the number field with a new proposal for the year. Since every operator or network
// choice ends here, a number typed before such a choice is overwritten.
void CNeueMeldung::aktualisiere_nummer()
{
    const unsigned jahr = gib_jahr();
    CQString vorschlag;
    const CQString letzte = CImport::gib_neue_stoerungsnummer(static_cast<int>(jahr), CQString(), vorschlag);
    textzuletzt->setVisible(!letzte.isEmpty());
    if (!letzte.isEmpty()) fzuletztVerwendetText->setText(letzte);
    fstoerungsnr->setze_text(vorschlag);
}

// An empty box or text that is no number gives 0.
unsigned CNeueMeldung::gib_jahr() const { return fjahrCombo->currentText().toUInt(); }

void CNeueMeldung::warnung(const char* titel, const char* text)
{
    QMessageBox box(QMessageBox::Warning, tr(titel), tr(text), QMessageBox::NoButton, this);
    box.addButton(CQString("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// The handler runs the dialog without setze_stoerung, thus in mode 0. The fault pointer is fetched
// before the dialog on the stack is destroyed; after a cancel, wahl goes back as constructed.
void registriere_neue_meldung_dialog()
{
    gib_datenbefehl_anbindung().neue_meldung = [](QWidget* eltern) {
        SNeueStoerungWahl wahl;
        CNeueMeldung dialog(eltern, "NeueMeldung", true);
        dialog.setObjectName(QStringLiteral("NeueMeldung"));
        if (dialog.exec() == QDialog::Accepted) {
            wahl.ergebnis = 1;
            wahl.stoerung = dialog.gib_stoerung();
        }
        return wahl;
    };
}
