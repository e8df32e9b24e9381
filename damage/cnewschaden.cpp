// The new-damage dialog: the chain year -> operator -> network over the
// loaded network records, the number proposal and the creation (or copy)
// of the damage record on acceptance.
#include "damage/cnewschaden.h"
#include "ui_newschaden.h"

#include "damage/csettingschaden.h"
#include "damage/schaden_sammlung.h"

#include "evaluations/documents/cdocupload.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/db/schadennummern.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QPushButton>

#include <map>
#include <set>

// Gives for example "12 (20 kV) Nord", with the neutral-point text after "kV" if there is one. The
// network box is filled with this text and vorbelege_aus_fehlerort selects by it, so both must
// keep using this function.
CQString gib_netz_anzeigetext(const CGGDatensatzBasis& netz)
{
    const CSchluessel& s = netz.gib_schluessel_wert();
    QString text = s.netz_nr + QStringLiteral(" (") + QString(gib_spannung_text(s.spgruppe)).trimmed() +
                   QLatin1Char(' ') + CNewSchaden::tr("kV");
    const QString sternpunkt = gib_sternpunkt_text(s.sternpunkt);
    if (!sternpunkt.isEmpty()) text += QLatin1Char(' ') + sternpunkt;
    text += QStringLiteral(") ") + netz.gib_beschreibung();
    if (netz.ist_virtuell()) text += QStringLiteral(" (") + CNewSchaden::tr("virtuell") + QLatin1Char(')');
    return CQString(text);
}

CNewSchaden::CNewSchaden(QWidget* parent, const CQString& name)
    : CDialog(parent, name), fui(new Ui::ui_NewSchaden)
{
    fui->setupUi(this);
    setObjectName(name);
    initialisiere();
}

// The generated form class is no QObject child of the dialog, so it is deleted here.
CNewSchaden::~CNewSchaden() { delete fui; }

// Fills the year box and starts the chain year, operator, network once by hand, because the boxes
// are connected only at the end.
void CNewSchaden::initialisiere()
{
    blockSignals(true);
    fschaden = nullptr;
    fquelle = nullptr;
    fschluessel.nummer = CQString();

    // The set drops repeated years and sorts them ascending, so the last element is the latest
    // year.
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : ::gib_netzliste())
        if (netz) jahre.insert(netz->gib_schluessel_wert().jahr);
    for (uint32_t jahr : jahre) fui->fjahrCombo->addItem(QString::number(jahr));
    // Without any network the dialog has nothing to offer: Abbruch closes
    // it, Ok stays without effect.
    if (jahre.empty()) {
        fui->textzuletzt->hide();
        blockSignals(false);
        connect(fui->bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
        fui->bNNOk->setEnabled(false);
        return;
    }

    const QString hoechstes = QString::number(*jahre.rbegin());
    fui->fjahrCombo->setze_aktuellen_text(CQString(hoechstes));
    // Called directly, this fills the operators, which in turn fills the networks and proposes a
    // number.
    jahrgewaehlt_slot(hoechstes);
    // A box with a single entry leaves nothing to choose and is disabled; the operator and network
    // boxes follow the same rule.
    fui->fjahrCombo->setEnabled(fui->fjahrCombo->count() != 1);

    fui->fschadensnr->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fui->fschadensnr->setze_pflicht(true);

    CSettingSchaden::fuelle_anwender_combobox(1, fui->eAnwender);
    // With user administration the editor can only be picked from the list; free text is allowed
    // without it, and only then does check() read this field.
    if (mit_benutzerverwaltung()) {
        fui->eAnwender->setEditable(false);
        fui->eAnwender->setEnabled(true);
    } else {
        fui->eAnwender->setEditable(true);
    }

    blockSignals(false);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
    // slots can preselect entries and call the next slot themselves without running it twice.
    connect(fui->fjahrCombo, SIGNAL(activated(QString)), this, SLOT(jahrgewaehlt_slot(QString)));
    connect(fui->fnbCombo, SIGNAL(activated(int)), this, SLOT(netzbetreiber_slot(int)));
    connect(fui->fnetzCombo, SIGNAL(activated(int)), this, SLOT(netz_slot(int)));
    connect(fui->bNNOk, SIGNAL(clicked()), this, SLOT(check()));
    connect(fui->bNNCancel, SIGNAL(clicked()), this, SLOT(reject()));
}

// Collects the operators of the year's networks. The map lists each operator once, ordered by
// number, however many networks it has.
void CNewSchaden::jahrgewaehlt_slot(QString as)
{
    if (as.isEmpty()) return;
    const uint32_t jahr = as.toUInt();
    const CNetzbetreiberMap& namen = CNetzBetreiberData::aktive_namen();
    std::map<CQString, CQString> betreiber;
    for (const CNetzZeiger& netz : ::gib_netzliste()) {
        if (!netz || netz->gib_schluessel_wert().jahr != jahr) continue;
        const CQString& evu = netz->gib_schluessel_wert().evunummer;
        const auto it = namen.find(evu);
        // An operator without an active name is still listed, with its number alone.
        betreiber[evu] = it != namen.end() ? it->second : CQString();
    }
    // The operator chosen before stays chosen when the year has it; the
    // entries' texts carry the name, so the number is compared.
    const int vorher_index = fui->fnbCombo->currentIndex();
    // Copied before the box and fbetreiber are cleared below; afterwards the old index would have
    // nothing to point to.
    const CQString vorher = vorher_index >= 0 && vorher_index < static_cast<int>(fbetreiber.size())
                                ? fbetreiber[static_cast<std::size_t>(vorher_index)]
                                : CQString();
    fui->fnbCombo->clear();
    fbetreiber.clear();
    int index = 0;
    for (const auto& [nummer, name] : betreiber) {
        if (!vorher.isEmpty() && nummer == vorher) index = static_cast<int>(fbetreiber.size());
        // fbetreiber grows in step with the box, so a box index is also the index of the operator
        // number; netzbetreiber_slot relies on this.
        fbetreiber.push_back(nummer);
        fui->fnbCombo->addItem(nummer + QLatin1Char(' ') + name);
    }
    if (!betreiber.empty()) {
        fui->fnbCombo->setCurrentIndex(index);
        netzbetreiber_slot(index);
    }
    fui->fnbCombo->setEnabled(fui->fnbCombo->count() != 1);
}

// Lists the networks of one operator in the year currently shown. An index outside fbetreiber is
// ignored and leaves the lists as they are.
void CNewSchaden::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fbetreiber.size())) return;
    fui->fnetzCombo->clear();
    fnetze.clear();
    const uint32_t jahr = fui->fjahrCombo->currentText().toUInt();
    const CQString& evu = fbetreiber[static_cast<std::size_t>(aidx)];
    const bool oesterreich = ist_oesterreich_variante();

    // Keyed by display text, which sorts the box; of two networks with the same text, emplace
    // keeps the first and the other is not offered.
    std::map<CQString, CNetzZeiger> nach_text;
    for (const CNetzZeiger& netz : ::gib_netzliste()) {
        if (!netz) continue;
        const CSchluessel& s = netz->gib_schluessel_wert();
        if (s.jahr != jahr || s.evunummer != evu) continue;
        if (oesterreich && netz->ist_xuev_ns_netz()) continue;
        nach_text.emplace(gib_netz_anzeigetext(*netz), netz);
    }
    const CQString zuletzt = gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet");
    int index = 0;
    for (const auto& [text, netz] : nach_text) {
        // The network used last is preselected if it is in the list; otherwise index stays 0 and
        // the first one is taken. fnetze has the same order as the box.
        if (netz->gib_schluessel_wert().netz_nr == zuletzt) index = static_cast<int>(fnetze.size());
        fnetze.push_back(netz);
        fui->fnetzCombo->addItem(text);
    }
    if (!fnetze.empty()) {
        fui->fnetzCombo->setCurrentIndex(index);
        netz_slot(index);
        fui->bNNOk->setEnabled(true);
    }
    fui->fnetzCombo->setEnabled(fui->fnetzCombo->count() != 1);
}

// Takes the key of the chosen network with an empty damage number and proposes a number without a
// prefix. A choice by the user therefore replaces an earlier proposal made from a fault or a
// source damage by one of the "S" form.
void CNewSchaden::netz_slot(int aidx)
{
    if (aidx < 0 || aidx >= static_cast<int>(fnetze.size())) return;
    CSchadenSchluessel schluessel;
    schluessel.schluessel = fnetze[static_cast<std::size_t>(aidx)]->gib_schluessel_wert();
    schlage_schadennr_vor(schluessel, CQString());
    fschluessel = schluessel;
}

void CNewSchaden::schlage_schadennr_vor(const CSchadenSchluessel& schluessel, const CQString& prefix)
{
    const CQString zuletzt = gib_letzte_schadennr(&schluessel, true);
    // The last number used is only a hint for the user; its caption is hidden when there is none.
    fui->textzuletzt->setVisible(!zuletzt.isEmpty());
    fui->fzuletztVerwendetText->setText(zuletzt);

    QString stamm;
    if (!prefix.isEmpty()) {
        stamm = prefix + QLatin1Char('-');
    } else {
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel.schluessel);
        // If no loaded record matches the key, the network number in the key itself is used.
        const QString netz_nr = netz ? QString(netz->gib_schluessel_wert().netz_nr) : QString(schluessel.schluessel.netz_nr);
        stamm = QStringLiteral("S") + netz_nr.right(2);
    }
    // Runs until a number is free, with no upper limit. Network number "0012" gives "S1201",
    // "S1202" and, from ten on, "S1210"; prefix "17" gives "17-1", "17-2" without the leading
    // zero. The key should carry no damage number, so that candidates are tested against the whole
    // network.
    for (int n = 1;; ++n) {
        const QString kandidat = stamm + (prefix.isEmpty() && n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
        if (ist_schadennr_frei(CQString(kandidat), &schluessel)) {
            fui->fschadensnr->setze_text(CQString(kandidat));
            break;
        }
    }
}

// Does nothing if the location is null or has no fault, or if the fault has no network. Otherwise
// the boxes are set and locked, since the damage has to belong to the network of its fault.
void CNewSchaden::vorbelege_aus_fehlerort(CVDNFehlerort* fehlerort)
{
    CStoerung* st = fehlerort ? fehlerort->gib_stoerung() : nullptr;
    const CNetzZeiger netz = st ? st->gib_gg() : CNetzZeiger();
    if (!netz) return;
    const CSchluessel& s = netz->gib_schluessel_wert();
    const QSignalBlocker sperre(this);
    fui->fjahrCombo->setze_aktuellen_text(CQString(QString::number(st->schluessel().jahr)));
    fui->fjahrCombo->setEnabled(false);
    const CNetzbetreiberMap& namen = CNetzBetreiberData::aktive_namen();
    const auto it = namen.find(s.evunummer);
    // The box entry consists of number and name, so without an active name there is no text to
    // select and the box stays open.
    if (it != namen.end()) {
        fui->fnbCombo->setze_aktuellen_text(CQString(s.evunummer + QLatin1Char(' ') + it->second));
        fui->fnbCombo->setEnabled(false);
    }
    fui->fnetzCombo->setze_aktuellen_text(gib_netz_anzeigetext(*netz));
    fui->fnetzCombo->setEnabled(false);

    CSchadenSchluessel schluessel;
    schluessel.schluessel = s;
    schlage_schadennr_vor(schluessel, st->gib_o());
    // Set straight from the fault's network, so the key does not depend on the lists behind the
    // boxes. check() builds the record from it.
    fschluessel = schluessel;
}

// Switches to copy mode: a set fquelle makes check() copy the source instead of creating an empty
// record. The source's number serves as prefix, so a copy of "S1201" is first proposed as
// "S1201-1".
void CNewSchaden::setze_vorlage(CSchaden* quelle)
{
    if (!quelle) return;
    {
        const QSignalBlocker sperre(this);
        setWindowTitle(tr("Kopiere Schaden"));
        fschaden = quelle;
        fquelle = quelle;
    }
    // Candidates are tested against every loaded damage of the source's
    // network, not only those carrying the source's number.
    CSchadenSchluessel netzschluessel;
    netzschluessel.schluessel = quelle->gib_schluessel().schluessel;
    schlage_schadennr_vor(netzschluessel, quelle->gib_nummer());
}

// Tests the editor, the number and its uniqueness before anything is created; each failed test
// returns with the dialog still open, so the user can correct the entry.
void CNewSchaden::check()
{
    if (!mit_benutzerverwaltung()) {
        const CQString anwender(fui->eAnwender->currentText().trimmed());
        if (anwender.isEmpty()) {
            CQMessageBox::warning(this, CQString(tr("Anwender/Bearbeiter")),
                                  CQString(tr("Angabe für Anwender/Bearbeiter fehlt !")), QMessageBox::Ok);
            return;
        }
        CZevavEinstellungen::setze_anwender(anwender, true);
    }
    const CQString nummer = fui->fschadensnr->gib_text();
    const CQString getrimmt(nummer.trimmed());
    if (getrimmt.isEmpty()) {
        CQMessageBox::warning(this, CQString(tr("Schadennr.")), CQString(tr("Bitte geben Sie eine Schadennr. an!!")),
                              QMessageBox::Ok);
        return;
    }
    fschluessel.nummer = nummer;
    // The number is cleared in a copy of the key, so the test covers the network's damages while
    // fschluessel keeps the number for the new record.
    CSchadenSchluessel netzschluessel = fschluessel;
    netzschluessel.nummer = CQString();
    if (!ist_schadennr_frei(getrimmt, &netzschluessel)) {
        CQMessageBox::warning(this, CQString(tr("Schadennr.")),
                              CQString(tr("Schadennr. existiert bereits beim angegebenen Netz!")), QMessageBox::Ok);
        return;
    }

    const CNetzZeiger netz = gib_netzdaten_zu_schluessel(fschluessel.schluessel);
    CSchaden* schaden = nullptr;
    if (!fquelle) {
        schaden = new CSchaden(fschluessel);
        schaden->setze_uint(e_d_i_jahr, fschluessel.schluessel.jahr);
        if (netz) schaden->setze_netz(netz);
    } else {
        // The copy takes over the source's data first, so key and network have to be set
        // afterwards, as do the creator and times further down.
        schaden = new CSchaden(*fquelle);
        schaden->setze_schluessel(fschluessel);
        if (netz) schaden->setze_netz(netz);
        // Becomes true only when the new number was also written to the fault's location without
        // error.
        bool verknuepft = false;
        if (CStoerung* st = schaden->gib_stoerung()) {
            for (CVDNFehlerort* fe : st->gib_fehlerorte()) {
                // Only a location that carries the source's number is extended; the first such
                // location decides and ends the loop, whether or not the write succeeds.
                if (!fe || !fe->hat_schadennr(fquelle->gib_nummer())) continue;
                // The link is written into the fault's location: only under
                // the right to write that fault.
                if (!st->ist_schreibrechte()) {
                    CQCat::gib_instanz()->error(CQString(tr("Fehler beim Ergänzen der Verknüpfung von Schaden %1 mit der "
                                                            "Störung %2")
                                                             .arg(schaden->gib_bezeichnung(), st->gib_schluessel_text())));
                    zeige_protokollfenster();
                    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                           CQString(tr("Keine Schreibberechtigung für Störung %1").arg(st->gib_o())),
                                           QMessageBox::Ok);
                    break;
                }
                fe->fuege_schadennr_hinzu(schaden->gib_nummer());
                // An empty text means success. On an error the text is shown, but the damage is
                // still created.
                const CQString fehler = CImport::ergaenze_schadennr(*fe, schaden->gib_nummer());
                verknuepft = fehler.isEmpty();
                if (!verknuepft) {
                    CQCat::gib_instanz()->error(CQString(tr("Fehler beim Ergänzen der Verknüpfung von Schaden %1 mit der "
                                                            "Störung %2")
                                                             .arg(schaden->gib_bezeichnung(), st->gib_schluessel_text())));
                    zeige_protokollfenster();
                    CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), fehler, QMessageBox::Ok);
                }
                break;
            }
            // Without a stored link the copy must not keep the fault number inherited from the
            // source, or it would name a fault that does not refer to it.
            if (!verknuepft) schaden->setze_string(e_d_s_stoerungsnr, CQString());
        }
        // Passes the source's and the copy's designations, each with an underscore added; a
        // failure is only logged and does not stop the creation.
        const CQString fehler =
            kopiere_dokumente(gib_schaden_dokumentordner(), fquelle->gib_bezeichnung_unterstrich() + CQString("_"),
                              schaden->gib_bezeichnung_unterstrich() + CQString("_"), CQString());
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
    }
    // From here gib_schaden returns the new record; in copy mode it returned the source until now.
    fschaden = schaden;

    const CQString anwender = gib_anwender();
    schaden->setze_ersteller(anwender);
    schaden->setze_aktuellanwender(anwender);
    // One time value serves for creation and change, so both are equal in a new record.
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    schaden->setze_erstellzeit(jetzt);
    schaden->setze_aenderungszeit(jetzt);
    // Entered in the loaded list before accept(), so the record is already there when the caller
    // continues.
    CSchaeden::fuege_schaden_hinzu(schaden);
    accept();
}
