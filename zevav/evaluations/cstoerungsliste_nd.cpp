// Making a fault from a record of the list of not documented faults. The
// write right of the network is checked first; a client has the server
// create the record, which checks the right again. One record makes at
// most one fault while that fault exists.
#include "zevav/evaluations/cstoerungsliste.h"

#include "zevav/evaluations/stoerungsliste_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <map>

namespace {

// STNDID -> number of the fault made from the record in this process.
std::map<uint32_t, CQString>& gemachte_stoerungen()
{
    // Built on the first call and kept until the program ends, so all list windows of the process
    // share it. Nothing here locks it, and erstelle_stoerung alone writes to it.
    static std::map<uint32_t, CQString> nummern;
    return nummern;
}

void warne(const CQString& text)
{
    // The text goes to the log in either case. A warning hook in the bindings then replaces the
    // message box, so no modal dialog waits for the user.
    CQCat::gib_instanz()->warn(text);
    if (const auto& warnung = gib_stoerungsliste_anbindung().warnung) {
        warnung(gib_programmname(), text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(CStoerungsliste::tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Whether a fault of the network with the number exists: in memory, else
// (client) at the server.
bool ist_stoerungsnummer_vorhanden(const CQString& nummer, const CSchluessel& k, const CGGDatensatzBasis* netz)
{
    // A record from which no fault was made yet has an empty number and counts as not present,
    // without a search.
    if (nummer.isEmpty()) return false;
    if (finde_stoerung(k.netz_nr, k.evunummer, k.jahr, nummer)) return true;
    return finde_stoerung_mit_nummer(nummer, netz, nullptr) != nullptr;
}

}  // namespace

CSchluessel gib_nd_schluessel(const CStoerungND& satz)
{
    CSchluessel k;
    k.jahr = satz.fjahr;
    k.evunummer = satz.fevunummer;
    k.netz_nr = satz.fnetz_nr;
    try {
        k.setze_vdn_spannungsgruppe(QString(satz.fxu).toStdString());
    } catch (CFehlerBasis&) {
        // An unknown code leaves the group unset: no network matches.
    }
    return k;
}

CQString gib_nd_stoerungsnummer(const CStoerungND& satz)
{
    // find instead of operator[], because a mere question must not enter an empty number for the
    // record.
    const auto it = gemachte_stoerungen().find(satz.fstndid);
    return it == gemachte_stoerungen().end() ? CQString() : it->second;
}

void CStoerungsliste::SlotErstellenND()
{
    // The walk follows the rows of the source model, not the sorted order on screen. It ends at
    // the first selected record that yields a fault or a refusal, so one call makes at most one
    // fault even with many rows selected.
    QItemSelectionModel* auswahl = fform.tableView->selectionModel();
    if (!auswahl || fnd_saetze.empty()) return;
    int fehlende_netze = 0;
    for (int z = 0; z < fquelle->rowCount(); ++z) {
        CStoerungND* satz = nullptr;
        for (int s = 0; s < fquelle->columnCount() && !satz; ++s) {
            const QModelIndex quelle = fquelle->index(z, s);
            // The view selects in the sorted proxy model, so each source cell has to be mapped
            // before it can be compared with the selection.
            const QModelIndex p = fproxy->mapFromSource(quelle);
            if (!p.isValid() || !auswahl->isSelected(p)) continue;
            // The keys of fnd_saetze are the decimal text of STNDID, which aktualisiere_nd also
            // puts into the first cell of the row.
            const auto it = fnd_saetze.find(CQString(quelle.data(Qt::DisplayRole).toString()));
            // Points into the map, so the number that erstelle_stoerung writes stays in the stored
            // record.
            if (it != fnd_saetze.end()) satz = &it->second;
        }
        if (!satz) continue;
        if (erstelle_stoerung(*satz, fehlende_netze)) return;
        // Records without a network do not end the walk, but each one raises a warning. After the
        // tenth the walk stops, which bounds the number of message boxes.
        if (fehlende_netze >= 10) return;
    }
}

// True when the walk ends here (a fault made or refused).
bool CStoerungsliste::erstelle_stoerung(CStoerungND& satz, int& fehlende_netze)
{
    const CSchluessel k = gib_nd_schluessel(satz);
    const CNetzZeiger netz = gib_netzdaten_zu_schluessel(k);
    if (!netz) {
        warne(CQString(tr("Netz :%1 %2 %3 %4 für Störung %5 ist NICHT vorhanden !")
                           .arg(k.jahr)
                           .arg(QString(k.evunummer), QString(k.netz_nr))
                           .arg(static_cast<int>(k.spgruppe))
                           .arg(QString(satz.fstoerungsnummer))));
        ++fehlende_netze;
        return false;
    }
    // Looked up again because the fault may have been made since the list was loaded, for instance
    // from another window.
    satz.fstoerungsnummer = gib_nd_stoerungsnummer(satz);
    // A remembered number alone does not block the record: the fault must still be found. If it is
    // gone, a new one is made and its number replaces the old entry.
    if (ist_stoerungsnummer_vorhanden(satz.fstoerungsnummer, netz->schluessel, netz.get())) {
        warne(CQString(tr("Störung %1 ist bereits in Datenbank vorhanden !").arg(QString(satz.fstoerungsnummer))));
        return true;
    }
    // Checked before anything is allocated or a number is drawn, so a refusal leaves no trace.
    if (!netz->ist_sschreibrechte() || ist_programm_schreibgeschuetzt()) {
        warne(CQString(tr("Keine Schreibberechtigung für Störungen im Netz %1 !").arg(QString(netz->schluessel.netz_nr))));
        return true;
    }

    const ESpannungsgruppe gruppe = gib_vdn_spannungsgruppe(netz->schluessel.gib_vdn_spannungsgruppe_text());
    // Owned by this function until it joins the faults in memory below; an exit before that has to
    // delete it.
    auto* st = new CStoerung(static_cast<int>(netz->gib_schema()), static_cast<int>(gruppe));
    st->setze_schluessel(netz->schluessel);
    st->setze_gg(netz);
    st->setze_o(gib_naechste_nummer(netz.get(), CQString()));
    st->setze_iddatenbank(-1);
    const CQString anwender = gib_anwender();
    st->setze_userersteaenderung(anwender);
    st->setze_userletzteaenderung(anwender);
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Rebuilt from hour, minute and second to drop the milliseconds. Both change times get this
    // same value.
    const CZeitVDN zeit(QDateTime(jetzt.date(), QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second())));
    st->setze_zeitersteaenderung(zeit);
    st->setze_zeitletzteaenderung(zeit);
    st->setze_schreibschutz(false);
    st->setze_ta(satz.fta);
    st->setze_te(satz.fte);
    st->setze_morbrinkeyleitung(satz.fkeyabzweig);
    st->setze_morbrinleitung(satz.fabzweig);
    st->setze_suldrakkeyuw(satz.fkeyuw);
    st->setze_suldrakuw(satz.fuw);
    st->setze_vadroideinsatz(static_cast<int>(satz.fg3e_fid_uw));
    st->setze_vadroidegebiet(static_cast<int>(satz.fg3e_fid_ab));
    st->setze_bemerkung(satz.fkomment);

    // A client's fault is created by the server (which checks the right
    // again) before it joins the faults in memory.
    if (mit_datenbank() && CImport::gib_zugriffsweg() == CImport::EZugriffsweg::client) {
        // An empty answer means that the server created the record; any other text is the reason
        // shown to the user.
        const CQString fehler = CImport::o2_client_neueStoerung(*st);
        if (!fehler.isEmpty()) {
            // The text is composed before the delete because it reads the key from the fault.
            const CQString text(tr("Störung %1 kann NICHT in Datenbank angelegt werden: %2")
                                    .arg(QString(st->gib_schluessel_text()), QString(fehler)));
            delete st;
            warne(text);
            return true;
        }
    }
    // From here on other code can reach the fault through the collection, so it must not be
    // deleted on a later exit.
    gib_alle_stoerungen().push_back(st);
    // Read from the fault only after the server call, so the map holds the number the fault has at
    // the end.
    gemachte_stoerungen()[satz.fstndid] = st->gib_o();
    satz.fstoerungsnummer = st->gib_o();

    const SStoerungslisteAnbindung& a = gib_stoerungsliste_anbindung();
    // Both hooks are optional. The fault is already in the collection when they run, so they can
    // find it there.
    if (a.oeffne_stoerungsmaske) a.oeffne_stoerungsmaske(st, true, true);
    if (a.fuege_stoerung_in_baum_ein) a.fuege_stoerung_in_baum_ein(st);
    return true;
}
