/*
 * Converts the networks and faults of one combination into two XML files that belong together,
 * with the dialog object as both input and result. CBThread::run is a thin shell that turns
 * exceptions into log entries; schreibe_bna_dateien does the work in the calling thread. It checks
 * the names and data, opens both temporary files, marks the status as stale, writes the faults
 * while summing them up and finishes the network file with the totals. After that the files are
 * put in place and the status is written a second time. A failure before the first status write
 * leaves the earlier pair alone.
 */
#include "zevav/bna/cbthread.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/cxmlzieldatei.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_transaktionsdateien.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/bna/cbnauebertragung.h"
#include "zevav/bna/cprinterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QFile>

#include <exception>
#include <memory>
#include <optional>

namespace {

QString tr_bt(const char* text) { return QCoreApplication::translate("CBThread", text); }

// One line of the run: the text alone, to every log.
void zeile(CCBaseLog* log, int typ, const QString& text)
{
    if (!log) return;
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString("ExportBNA"), CQString(text));
}

void info(CCBaseLog* log, const QString& text) { zeile(log, E_INFO, text); }

// Besides writing the line it marks the log itself as failed. The error counter of the dialog is
// separate and has to be raised by the caller where the error should count.
void fehler(CCBaseLog* log, const QString& text, int typ = E_SYNTAXFEHLER)
{
    if (!log) return;
    zeile(log, typ, text);
    log->setze_fehler();
}

// The run is to stop: a cancel of the calling worker thread or of the log.
bool ist_abgebrochen(const CCBaseLog* log)
{
    if (log && log->ist_abgebrochen()) return true;
    // The cast gives null when the caller is not a CCThread, so a run started directly from
    // another thread can only be cancelled through the log.
    const auto* thread = dynamic_cast<const CCThread*>(CDThread::gib_aktuellen_thread());
    return thread && thread->ist_abgebrochen();
}

// Sets the previous decimal separator back at every end of the run.
class CDezimalzeichenZurueck {
public:
    explicit CDezimalzeichenZurueck(QChar neu) : fvorher(setze_dezimalzeichen(neu)) {}
    ~CDezimalzeichenZurueck() { zuruecksetzen(); }
    void zuruecksetzen()
    {
        // Makes the reset a one-time step: after an explicit call the destructor does nothing and
        // cannot overwrite a separator that was set in the meantime.
        if (!faktiv) return;
        faktiv = false;
        setze_dezimalzeichen(fvorher);
    }

private:
    QChar fvorher;
    bool faktiv = true;
};

// An unset value goes out as 99999999 and so stays distinguishable from a real 0. gib_summen uses
// the same number for the customer count.
double wert_oder_leer(const CBNANetz& netz, CBNANetz::EWert art, double wert)
{
    return netz.ist_gesetzt(art) ? wert : 99999999.0;
}

CBNANetzsummen gib_summen(const CBNANetz& netz)
{
    CBNANetzsummen s;
    s.anzahl_letztverbraucher = netz.ist_gesetzt(CBNANetz::KUNDEN) ? static_cast<long long>(netz.fkunden) : 99999999LL;
    s.leistung_ont = wert_oder_leer(netz, CBNANetz::WERT_MS_1, netz.fwert_ms_1);
    s.leistung_lvt = wert_oder_leer(netz, CBNANetz::WERT_MS_2, netz.fwert_ms_2);
    s.leistung_ont_hs = wert_oder_leer(netz, CBNANetz::WERT_HS_1, netz.fwert_hs_1);
    s.leistung_lvt_hs = wert_oder_leer(netz, CBNANetz::WERT_HS_2, netz.fwert_hs_2);
    s.leistung_ont_hoes = wert_oder_leer(netz, CBNANetz::WERT_HOES_1, netz.fwert_hoes_1);
    s.leistung_lvt_hoes = wert_oder_leer(netz, CBNANetz::WERT_HOES_2, netz.fwert_hoes_2);
    return s;
}

// A text above its limit is cut (an error); without a configured limit the
// text stays whole.
CQString begrenze(CBNAUebertragung& dialog, CCBaseLog* log, const CQString& text, const std::optional<int>& grenze,
                  const char* meldung)
{
    // A negative limit counts as 0 and empties the text. With a limit of 500, a text of 620
    // characters keeps its first 500 and the message names 620 and 500. The raised error counter
    // does not stop the files from being put in place, but it leaves fanzahl_unt_gesamt empty at
    // the end.
    if (!grenze || text.length() <= std::max(0, *grenze)) return text;
    const int max = std::max(0, *grenze);
    ++dialog.fanzahl_fehler;
    fehler(log, tr_bt(meldung).arg(text.length()).arg(max));
    return CQString(text.left(max));
}

}  // namespace

CBThread::CBThread(CCBaseLog* log, CPRInterface* handle) : flog(log), fhandle(handle) {}

CBThread::~CBThread() = default;

void CBThread::run()
{
    // A missing handle gives a null dialog, for which schreibe_bna_dateien returns at once.
    CBNAUebertragung* dialog = fhandle ? fhandle->fowner : nullptr;
    try {
        schreibe_bna_dateien(dialog, flog);
    } catch (CFehlerBasis& f) {
        CQCat::gib_instanz()->error(CQString(tr_bt("Fehler beim Export")));
        f.melde(true);
    } catch (const std::exception& f) {
        CQCat::gib_instanz()->error(CQString(tr_bt("Fehler beim Export")));
        fehler(flog, tr_bt("Fehler beim Export") + QStringLiteral(": ") + QString::fromLocal8Bit(f.what()));
    } catch (...) {
        CQCat::gib_instanz()->error(CQString(tr_bt("Fehler beim Export")));
        fehler(flog, tr_bt("Fehler beim Export"));
    }
}

void schreibe_bna_dateien(CBNAUebertragung* dialog, CCBaseLog* log)
{
    if (!dialog) return;
    CDezimalzeichenZurueck dezimalzeichen(QLatin1Char('.'));
    if (log) log->setze_offen_halten();

    const int n = gib_bna_kommastellen();
    info(log, tr_bt("Jahr:") + dialog->fjahr);
    info(log, tr_bt("Betriebsnummer:") + dialog->fbetriebsnummer);
    info(log, tr_bt("Netzbereich:") + dialog->fnetzbereich);
    info(log, tr_bt("ACHTUNG: Gemäß Anweisung BNetzA werden alle Gleitkommazahlen auf %1 Kommastellen gerundet!")
                  .arg(n));

    // The two names differ only in their ending, so the reason from the first call serves for
    // both.
    CQString grund;
    const auto datei = [&](const char* endung, CQString* fehler) {
        return gib_bna_kombinationsdatei(gib_bna_ausgabeordner(), dialog->fjahr, dialog->fbetriebsnummer,
                                         dialog->fnetzbereich, CQString(endung), fehler);
    };
    const CQString netzziel = datei("_netz.xml", &grund);
    const CQString stoerziel = datei("_stoerungen.xml", nullptr);
    if (netzziel.isEmpty() || stoerziel.isEmpty()) {
        fehler(log, grund);
        return;
    }
    CBNANetz* netz = dialog->fbna_netz.get();
    if (!netz) {
        fehler(log, tr_bt("Es sind keine Netzdaten geladen"));
        return;
    }

    const QString nicht_offen = tr_bt("Datei '%1' kann nicht zum Schreiben geöffnet werden");
    CXmlZieldatei netzdatei(netzziel);
    // Both temporary files are opened before the status is touched. A target that cannot be
    // written therefore ends the run while the earlier files and their status file still match.
    if (!netzdatei.oeffne(true)) {
        fehler(log, nicht_offen.arg(netzziel), E_FATALER_FEHLER);
        return;
    }
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    schreibe_bna_netzkopf(netzdatei.xml());
    CXmlZieldatei stoerdatei(stoerziel);
    if (!stoerdatei.oeffne(true)) {
        fehler(log, nicht_offen.arg(stoerziel), E_FATALER_FEHLER);
        return;
    }
    schreibe_bna_unterbrechungskopf(stoerdatei.xml());

    // The status file marks the earlier pair stale before it is replaced
    // (without that mark the earlier count would cover the new files); from
    // here on a run that does not complete removes that pair.
    dialog->fanzahl_unt_gesamt.clear();
    // If the mark cannot be written, the run ends before alte_dateien exists, so the earlier pair
    // stays in place.
    if (!dialog->schreibe_statusdatei()) {
        fehler(log, tr_bt("Die Statusdatei zu '%1' kann nicht geschrieben werden").arg(netzziel));
        return;
    }
    bool vollstaendig = false;
    // Cleans up on every way out from here, exceptions included. It holds a reference to
    // vollstaendig, not a copy, so the destructor sees the value at the end of the run. This also
    // covers a half-finished takeover: if the first file was put in place and the second was not,
    // both targets are removed and no mixed pair remains.
    struct CAlteDateien {
        const CQString& netz;
        const CQString& stoer;
        const bool& vollstaendig;
        ~CAlteDateien()
        {
            if (vollstaendig) return;
            entferne_einfache_datei(netz);
            entferne_einfache_datei(stoer);
        }
    } alte_dateien{netzziel, stoerziel, vollstaendig};

    dialog->fanzahl_konvertiert = 0;
    dialog->fanzahl_fehler = 0;
    dialog->fanzahl_drei = 0;
    // The total for the progress display starts with the number of networks and grows by their
    // faults below. Three networks with 4, 0 and 6 faults give 13; the record loop then advances
    // by one per converted fault, and the last line of the function moves the display to the full
    // 13.
    unsigned gesamt = static_cast<unsigned>(netz->fnetze.size());
    if (log) log->setze_gesamtschritte(gesamt);
    const CBNANetzsummen summen = gib_summen(*netz);
    CBNADisqual disqual;

    bool satzfehler = false;
    // A CFehlerBasis is caught here so that the run can still close its files, count the error and
    // write the final status. Any other exception leaves the function; alte_dateien then removes
    // the pair and the status file keeps its stale mark.
    try {
        for (const auto& datensatz : netz->fnetze) {
            if (!datensatz) continue;
            const unsigned anzahl = static_cast<unsigned>(datensatz->gib_stoerungen(CGGDatensatz::ALLE_URSACHEN).size());
            const CSchluessel schluessel = datensatz->gib_schluessel_wert();
            info(log, tr_bt("Netz %1 %2 %3 %4 kV - Störungen %5")
                          .arg(dialog->fjahr, schluessel.evunummer, schluessel.netz_nr,
                               gib_spannung_text(schluessel.spgruppe).trimmed())
                          .arg(anzahl));
            gesamt += anzahl;
        }
        if (log) log->setze_gesamtschritte(gesamt);

        netz->loesche_stoerungen();
        std::vector<CBNAStoe*> saetze;
        netz->lese_stoerungen(saetze, true, false);
        for (CBNAStoe* satz : saetze) {
            // Checked before each record, so a cancel takes effect between two faults. Records
            // already written stay in the temporary file, which satzfehler keeps from being put in
            // place.
            if (ist_abgebrochen(log)) {
                satzfehler = true;
                ++dialog->fanzahl_fehler;
                fehler(log, tr_bt("Abbruch durch den Anwender"));
                break;
            }
            if (!satz) continue;
            // Raised before writing because the counter is also the running number of the record:
            // the first fault gets 1, and skipped null entries leave no gap.
            ++dialog->fanzahl_konvertiert;
            schreibe_bna_unterbrechung(stoerdatei.xml(), *satz, dialog->fanzahl_konvertiert, n);
            // Adds the fault to the sums from which qu_ns and qu_ms are computed after the loop.
            // This is why the end of the network file can only be written once all faults are
            // through.
            disqual.addiere(*satz);
            if (log) log->setze_fortschritt(static_cast<unsigned>(dialog->fanzahl_konvertiert));
        }
    } catch (CFehlerBasis& f) {
        satzfehler = true;
        ++dialog->fanzahl_fehler;
        fehler(log, tr_bt("Fehler beim Export"));
        f.melde(true);
    }

    info(log, tr_bt("Konvertierte VU: %1").arg(dialog->fanzahl_konvertiert));
    // Runs after a cancel or a record error too, so both documents are finished before they are
    // closed; satzfehler then decides that they are not used.
    schreibe_bna_netzsummen(netzdatei.xml(), summen, n);
    const CQString kommentar = begrenze(*dialog, log, dialog->fzusatzdaten.Kommentar,
                                        CBNAZusatzdaten::gib_max_kommentar(),
                                        "Feld Kommentar: Zu viele Zeichen (%1). Es sind maximal %2 erlaubt!");
    const CQString massnahmen = begrenze(*dialog, log, dialog->fzusatzdaten.Massnahmen,
                                         CBNAZusatzdaten::gib_max_massnahmen(),
                                         "Feld Massnahmen: Zu viele Zeichen (%1). Es sind maximal %2 erlaubt!");
    const double qu_ns = disqual.qu_ns(summen);
    const double qu_ms = disqual.qu_ms(summen);
    const double qu = qu_ns + qu_ms;
    info(log, tr_bt("Berechnete Disqual Werte auf der Basis ALLER übertragenen VU (mit HG und GVU):"));
    info(log, tr_bt("Qu [min/a] MS:%1 NS:%2  Gesamt:%3")
                  .arg(QString::number(qu_ms, 'g', n), QString::number(qu_ns, 'g', n), QString::number(qu, 'g', n)));
    schreibe_bna_netzabschluss(netzdatei.xml(), kommentar, massnahmen, qu, n);

    // The single & is deliberate: it closes the second file even if closing the first one failed,
    // where && would skip it.
    const bool geschlossen = netzdatei.schliesse() & stoerdatei.schliesse();
    if (!satzfehler) {
        if (!geschlossen) {
            ++dialog->fanzahl_fehler;
            // If the first file cannot be put in place, the second is not tried. vollstaendig
            // stays false in either case, which makes alte_dateien remove both targets.
            fehler(log, tr_bt("Die Dateien '%1' und '%2' konnten nicht vollständig geschrieben werden")
                            .arg(netzziel, stoerziel));
        } else if (!netzdatei.uebernimm() || !stoerdatei.uebernimm()) {
            ++dialog->fanzahl_fehler;
            fehler(log, tr_bt("Die Dateien '%1' und '%2' konnten nicht angelegt werden").arg(netzziel, stoerziel));
        } else {
            vollstaendig = true;
        }
    }

    // A cut comment text is enough to get here. The new files then stay in place, but the status
    // carries no count for them.
    if (dialog->fanzahl_fehler > 0) {
        dialog->fanzahl_unt_gesamt.clear();
        fehler(log, tr_bt("ACHTUNG es sind Fehler aufgetreten!"));
    } else {
        dialog->fanzahl_unt_gesamt = CQString(QString::number(dialog->fanzahl_konvertiert));
    }
    // Done before the status file is written, so this last write already runs with the caller's
    // separator.
    dezimalzeichen.zuruecksetzen();
    if (!dialog->schreibe_statusdatei())
        fehler(log, tr_bt("Die Statusdatei zu '%1' kann nicht geschrieben werden").arg(netzziel));
    // Moves the display to its end after a cancel or an error as well.
    if (log) log->setze_fortschritt(gesamt);
}
