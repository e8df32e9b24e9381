// The rows of the fault-list window: the recent faults and the switching
// failures from the faults in memory, and the records of the table of not
// documented faults.
#include "zevav/evaluations/cstoerungsliste.h"

#include "zevav/evaluations/stoerungsliste_anbindung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Marks a damage code or a duration that is not set. As a duration it is a large number and would
// pass a minimum check, so it needs its own test.
constexpr unsigned kUnbestimmt = 99999999u;

// Returns the time as a QDateTime and not as formatted text, which keeps the order chronological
// when the column is sorted. An invalid time becomes an empty text.
QVariant zeitzelle(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QVariant(QString());
    const QDateTime t = zeit.gib_qdatetime();
    return t.isValid() ? QVariant(t) : QVariant(QString());
}

// Gives an empty text when the catalogue is not found, the code is empty or the catalogue lacks
// it. The raw code is never shown in its place.
QString katalogtext(const char* katalog, const std::string& code)
{
    const CQString c(QString::fromStdString(code));
    CInfoBasis* k = finde_infobasis(CQString(katalog));
    if (!k || c.isEmpty() || !k->existiert_code(c, false)) return QString();
    return k->gib_kurztext(c);
}

QString katalogtext(const char* katalog, const QString& code) { return katalogtext(katalog, code.toStdString()); }

// Works like katalogtext, but the fault itself supplies the catalogue, so it cannot be looked up
// by a fixed name.
QString anlasstext(const CStoerung& st)
{
    CInfoBasis* k = st.gib_anlasskatalog();
    const CQString code(QString::fromStdString(st.gib_anlass_text()));
    if (!k || code.isEmpty() || !k->existiert_code(code, false)) return QString();
    return k->gib_kurztext(code);
}

QString fehlerorttext(const CStoerung& st)
{
    // Only the first location of the fault is shown; further ones do not appear in the list. The
    // location supplies its own catalogue.
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (!fe) return QString();
    CInfoBasis* k = fe->gib_fehlerort_katalog();
    const CQString code(QString::fromStdString(fe->gib_vdn_code()));
    if (!k || code.isEmpty() || !k->existiert_code(code, false)) return QString();
    return k->gib_kurztext(code);
}

QString jn(bool ja) { return QStringLiteral("    ") + CStoerungsliste::tr(ja ? "J" : "N"); }

QString vu_jn(const CStoerung& st)
{
    return jn(st.ist_erfassungsmodus_normal() || st.gib_unterbrechung_code() == "1");
}

QString netzname(const CStoerung& st)
{
    const auto netz = st.gib_netz();
    if (!netz) return QString();
    const QString beschreibung = netz->gib_beschreibung();
    // A network without a description is shown by its number, so the cell is empty only when the
    // fault has no network.
    return beschreibung.isEmpty() ? QString(netz->schluessel.netz_nr) : beschreibung;
}

QString spannung(const CStoerung& st)
{
    return QString(gib_spannung_text(st.gib_schluessel().spgruppe)) + QLatin1Char(' ') + CStoerungsliste::tr("kV");
}

QString status(const CStoerung& st)
{
    // The values 2 and 0 decide on their own. For any other value an open fault reads "formal ok"
    // while a database is in use; once closed, or without a database, it reads "ok".
    const int pruefung = st.gib_pruefstatus_vdn();
    if (pruefung == 2) return CStoerungsliste::tr("Fehler");
    if (pruefung == 0) return CStoerungsliste::tr("ungeprüft");
    if (mit_datenbank() && !st.ist_geschlossen()) return CStoerungsliste::tr("formal ok");
    return CStoerungsliste::tr("ok");
}

// The damage codes 1 to 5 of the location as catalogue texts.
QString schaeden(const CVDNFehlerort& fe)
{
    QString liste;
    bool irgendeiner = false;
    for (int slot = 1; slot <= 5; ++slot) {
        const int32_t art = fe.gib_schadenart(slot);
        // The code is signed but the marker is unsigned, hence the cast. Unset slots are skipped,
        // and five unset slots give an empty text, which zeile_modus0 takes as no cell at all.
        if (static_cast<unsigned>(art) == kUnbestimmt) continue;
        irgendeiner = true;
        if (slot > 1) liste += QStringLiteral("| ");
        liste += fe.gib_schaden_text(slot, true);
    }
    return irgendeiner ? liste : QString();
}

}  // namespace

QDateTime CStoerungsliste::gib_stichtag(const QDateTime& jetzt, unsigned monate)
{
    // Example: 15 months back from 31 May 2024. One whole year goes first, giving 2023 with 3
    // months left; May minus 3 is February, and day 31 is cut to 28, so the result is 28 February
    // 2023.
    if (monate == 0) monate = 1;
    int jahr = jetzt.date().year();
    if (monate > 12) {
        jahr -= static_cast<int>(monate / 12);
        monate %= 12;
    }
    int monat = jetzt.date().month() - static_cast<int>(monate);
    // Exactly 12 months are not reduced above and come through here: May minus 12 is -7, plus 12
    // is May again, one year earlier.
    if (monat < 1) {
        monat += 12;
        --jahr;
    }
    // The length of the month is asked of its first day, which exists in every month; a date with
    // the original day could be invalid.
    const int tag = std::min(jetzt.date().day(), QDate(jahr, monat, 1).daysInMonth());
    const QTime zeit = jetzt.time();
    return QDateTime(QDate(jahr, monat, tag), QTime(zeit.hour(), zeit.minute(), zeit.second()));
}

std::vector<CStoerung*> CStoerungsliste::suche() const
{
    std::vector<CStoerung*> treffer;
    const QString text = fform.SuchenLE->text();
    // An empty search text would be contained in every remark. Returning here makes an empty
    // search find nothing instead of everything.
    if (text.isEmpty()) return treffer;
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_bemerkung().size() >= text.size() &&
            st->gib_bemerkung().contains(text, Qt::CaseSensitive))
            treffer.push_back(st);
    return treffer;
}

QList<QVariant> CStoerungsliste::zeile_modus0(CStoerung& st) const
{
    // The cells are positional, and their order and number depend on the customer version and the
    // recording mode. A cell added or left out shifts all cells after it, so the column headings
    // must follow the same conditions.
    const unsigned version = gib_ovmisc_kundenversion();
    const unsigned erfassung = gib_erfassungsmodus();
    const bool auswirkung = erfassung != 0 && erfassung != 2;
    const CSchluessel k = st.gib_schluessel();
    const CVDNFehlerort* fe = st.gib_erster_fehlerort();
    QList<QVariant> z;
    if (version == 24) {
        z << QVariant(st.gib_iddatenbank()) << zeitzelle(st.gib_ta()) << zeitzelle(st.gib_te()) << netzname(st)
          << QString(st.gib_o()) << QString(st.gib_suldrakuw()) << QString(st.gib_morbrinleitung()) << anlasstext(st);
        if (auswirkung) z << katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code());
        z << QString(st.gib_verantwortlicher_bez()) << QString(st.gib_bemerkung());
        // Tests only for mode 2, unlike the cell for the effect above. Mode 0 therefore still has
        // the fault type: the row has 16 cells in mode 1, 15 in mode 0 and 14 in mode 2.
        if (erfassung != 2) z << katalogtext("Fehlerart", st.gib_fehlerart_code());
        z << fehlerorttext(st) << QString(st.gib_userersteaenderung()) << vu_jn(st) << jn(st.ist_vdnrelevant(false));
        return z;
    }
    if (version == 25) {
        z << QVariant(k.jahr) << zeitzelle(st.gib_ta()) << spannung(st) << QString(st.gib_o()) << anlasstext(st);
        if (auswirkung) z << katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code());
        z << vu_jn(st) << status(st) << QString(st.gib_userersteaenderung()) << netzname(st)
          << jn(st.ist_vdnrelevant(false));
        if (auswirkung) z << katalogtext("Fehlerart", st.gib_fehlerart_code());
        z << fehlerorttext(st);
        return z;
    }
    z << QVariant(k.jahr) << QString(st.gib_o()) << status(st) << spannung(st) << netzname(st)
      << QString(st.gib_userersteaenderung());
    // The seventh cell depends on the version. Versions 20 and 36 use it for the place or the
    // network area, and so carry the VDN relevance as their last cell.
    if (version == 20)
        z << (fe ? QString(st.ist_niederspannung() ? fe->gib_uwsw() : fe->gib_ort()) : QString());
    else if (version == 36)
        z << QString(st.gib_netzbereich());
    else
        z << jn(st.ist_vdnrelevant(false));
    z << zeitzelle(st.gib_ta()) << fehlerorttext(st) << anlasstext(st);
    if (auswirkung)
        z << katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code())
          << katalogtext("Fehlerart", st.gib_fehlerart_code());
    z << vu_jn(st);
    if (version == 6) {
        // Without a location or a set damage code the row simply ends one cell earlier. This is
        // harmless to the other columns because the damage text comes last.
        if (fe) {
            const QString liste = schaeden(*fe);
            if (!liste.isEmpty()) z << liste;
        }
    } else if (version == 10) {
        z << QString(st.gib_moart()) << QString(st.gib_mostatus()) << QString(st.gib_motext());
    } else if (version == 20 || version == 36) {
        // Here a fault without a location gets an empty cell, because another cell follows and
        // would otherwise move to the left.
        z << (fe ? jn(fe->gib_schaden() == 1) : QString()) << jn(st.ist_vdnrelevant(false));
    }
    return z;
}

QList<QVariant> CStoerungsliste::zeile_modus1(CStoerung& st) const
{
    const CSchluessel k = st.gib_schluessel();
    QList<QVariant> z;
    z << QString::number(k.jahr) << QString(st.gib_o()) << spannung(st) << netzname(st)
      << QString(st.gib_userersteaenderung()) << zeitzelle(st.gib_ta()) << katalogtext("Ereignisart", st.gib_ereignisart())
      << katalogtext("Einsatz", st.gib_einsatz());
    // The first eight cells come from the fault itself, the next seven from its first location.
    // Without a location the row ends after the eighth.
    if (const CVDNFehlerort* fe = st.gib_erster_fehlerort()) {
        z << QString(fe->gib_betriebsmittel()) << katalogtext("Ereignisursache", QString(fe->gib_ereignisursache()))
          << katalogtext("Betriebsstelle", QString(fe->gib_betriebsstelle())) << QString(fe->gib_uwsw())
          << QString(fe->gib_netzgrp()) << QString(fe->gib_stkabk()) << QString(fe->gib_stknam());
    }
    return z;
}

void CStoerungsliste::aktualisiere()
{
    if (fmodus == 3) return;
    registriere_anwendung_einstellungen();
    // Emptied together with the rows, since its keys are row numbers of the source model and would
    // point to the wrong faults after a refill.
    fzeilenstoerungen.clear();
    entferne_alle_zeilen();
    // Remembered before the refill and applied again by zeige_zeilen, so the user's sorting
    // survives a refresh.
    const int sortierspalte = fproxy->sortColumn();
    const Qt::SortOrder reihenfolge = fproxy->sortOrder();

    // The search only replaces the starting set. The cut-off date and the filters of the mode
    // still apply to its hits, so an old fault with a matching remark stays hidden.
    const std::vector<CStoerung*> kandidaten = fform.fsuchen->isChecked() ? suche() : gib_alle_stoerungen();
    const bool dauerfilter = fform.VUgt3checkBox->isChecked();
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDateTime stichtag =
        gib_stichtag(QDateTime(jetzt.date(), QTime(jetzt.time().hour(), jetzt.time().minute(), jetzt.time().second())),
                     gib_uint_einstellung("/Privat/Monate_fuer_Stoerungsliste"));
    int zeile = 0;
    for (CStoerung* st : kandidaten) {
        if (!st) continue;
        const CZeitVDN& beginn = st->gib_ta();
        const QDateTime b = beginn.ist_ungueltig() ? QDateTime() : beginn.gib_qdatetime();
        // Faults without a valid beginning are left out. One that begins exactly at the cut-off is
        // kept.
        if (!b.isValid() || b < stichtag) continue;
        QList<QVariant> werte;
        if (fmodus == 1) {
            // This mode asks neither for a network nor for the minimum duration; both conditions
            // belong to the other branch.
            if (!st->ist_schaltversager()) continue;
            werte = zeile_modus1(*st);
        } else {
            if (st->ist_schaltversager() || !st->gib_netz()) continue;
            if (dauerfilter) {
                const unsigned dauer = st->gib_vu_gesamtdauer(0, 0);
                // A duration of 180 is dropped and 181 is kept. An undefined duration is dropped
                // too.
                if (dauer == kUnbestimmt || dauer < 181) continue;
            }
            werte = zeile_modus0(*st);
        }
        // The counter rises only for accepted faults, in step with the rows appended, so the key
        // is the row in the source model and not the sorted row on screen.
        fzeilenstoerungen[zeile++] = st;
        haenge_zeile_an(werte, false);
    }
    zeige_zeilen(sortierspalte, reihenfolge);
}

void CStoerungsliste::aktualisiere_nd()
{
    // Frees the stored records, so no pointer into the map may be kept across a refresh.
    fnd_saetze.clear();
    entferne_alle_zeilen();
    const int sortierspalte = fproxy->sortColumn();
    const Qt::SortOrder reihenfolge = fproxy->sortOrder();

    bool ok = false;
    // A choice that is not a number, such as a text entry, leaves ok false, and the year is then
    // passed as 0.
    const unsigned jahr = fform.SuchenInCB->currentText().toUInt(&ok, 10);
    // Takes the first word of the entry, so "12 Nord" gives "12". Leading blanks are skipped.
    const QString netz_nr = fform.NetzCB->currentText().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const bool mehr_als_einer = fform.NBgt1checkBox->isChecked();
    const auto& lies = gib_stoerungsliste_anbindung().lies_stoerungen_nd;
    // Without a reading hook the list stays empty and the refresh still runs to its end.
    const std::vector<CStoerungND> saetze =
        lies ? lies(ok ? jahr : 0u, CQString(netz_nr), mehr_als_einer) : std::vector<CStoerungND>();
    const bool dauerfilter = fform.VUgt3checkBox->isChecked();
    for (CStoerungND satz : saetze) {
        // Only records with both times can be dropped: 10:00:00 to 10:03:00 is 180 seconds and
        // goes, one second more stays. A record lacking a time is kept because its duration is
        // unknown.
        if (dauerfilter && !satz.fta.ist_ungueltig() && !satz.fte.ist_ungueltig() &&
            satz.fta.gib_qdatetime().secsTo(satz.fte.gib_qdatetime()) <= 180)
            continue;
        satz.fstoerungsnummer = gib_nd_stoerungsnummer(satz);
        const CQString schluessel(QString::number(satz.fstndid));
        // Stored before the network is looked up, so the map can hold records that have no row. A
        // second record with the same STNDID replaces the first one here.
        fnd_saetze[schluessel] = satz;
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(gib_nd_schluessel(satz));
        if (!netz) continue;
        QList<QVariant> z;
        // STNDID has to stay among the cells with its plain decimal text, because SlotErstellenND
        // finds the record of a selected row by it.
        z << QVariant(satz.fstndid) << QVariant(satz.fnetzid) << QVariant(satz.fjahr)
          << QString(netz->gib_beschreibung()) << zeitzelle(satz.fta) << zeitzelle(satz.fte) << QString(satz.fdauer)
          << QVariant(satz.fkunden) << QVariant(satz.fkundenminuten) << QVariant(satz.fg3e_fid_uw)
          << QString(satz.fkeyuw) << QString(satz.fuw) << QVariant(satz.fg3e_fid_ab) << QString(satz.fkeyabzweig)
          << QString(satz.fabzweig) << QString(satz.fkomment);
        haenge_zeile_an(z, false);
    }
    zeige_zeilen(sortierspalte, reihenfolge);
}

void CStoerungsliste::zeige_zeilen(int sortierspalte, Qt::SortOrder reihenfolge)
{
    QTableView* ansicht = fform.tableView;
    ansicht->show();
    for (int z = 0; z < fproxy->rowCount(); ++z) ansicht->setRowHeight(z, 20);
    // Sorting comes before the selection is restored, since it changes the proxy rows. A sort
    // column of -1 returns the rows to source order.
    fproxy->sort(sortierspalte, reihenfolge);
    if (fgemerkte_zeile < 0) return;
    // The remembered position refers to the source model. If the refilled list is shorter, the
    // index is invalid and nothing is selected.
    const QModelIndex quelle = fquelle->index(fgemerkte_zeile, fgemerkte_spalte);
    if (!quelle.isValid()) return;
    const QModelIndex p = fproxy->mapFromSource(quelle);
    if (!p.isValid()) return;
    const QModelIndex letzte = fproxy->index(p.row(), fproxy->columnCount() - 1);
    // Selects from the remembered column to the last one in that row and clears any earlier
    // selection, then scrolls the row into view.
    ansicht->selectionModel()->select(QItemSelection(p, letzte), QItemSelectionModel::ClearAndSelect);
    ansicht->scrollTo(p);
}
