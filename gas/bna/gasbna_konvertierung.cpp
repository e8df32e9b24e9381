// The gas BNetzA conversion run.
#include "gas/bna/gasbna_konvertierung.h"

#include "gas/bna/cgasbnanetz.h"

#include "gas/model/cgasstoerung.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/cxmlzieldatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

// Marks an integer without a value; schreibe_int turns it into an empty element.
constexpr int kNichtGesetzt = 99999999;

QString tr_k(const char* text) { return QCoreApplication::translate("CGasBNAKonvert", text); }

void melde(CQLogBase* log, int typ, const QString& text)
{
    protokolliere_meldung(typ, nullptr, CQString("ExportBNA"), CQString(text), log);
}

// Reports the text and marks the log as failed. It does not raise fanzahl_fehler; callers count
// for themselves.
void fehler(CQLogBase* log, const QString& text, int typ)
{
    melde(log, typ, text);
    if (log) log->setze_fehler();
}

// A cancellation can come from the log or from the running thread. When the current thread is no
// CCThread the cast gives null and only the log counts.
bool ist_abgebrochen(const CQLogBase* log)
{
    if (log && log->ist_abgebrochen()) return true;
    const auto* thread = dynamic_cast<const CCThread*>(CCThread::gib_aktuellen_thread());
    return thread && thread->ist_abgebrochen();
}

// Cuts towards zero, so 12.9 gives "12". ist_konvertierung_veraltet cuts the same way before it
// compares, so both must change together or fresh files would look outdated.
QString ganz(double wert) { return QString::number(static_cast<long long>(std::trunc(wert))); }

// The HTML escapes for <, >, & and the double quote are also predefined in XML, so the result
// needs no entity declarations.
QString xml_text(const QString& text) { return text.toHtmlEscaped(); }

// Integer elements always carry their value, 0 as "0"; unset is empty.
void schreibe_int(CXmlSchreiber& xml, const CQString& name, int wert)
{
    xml.schreibe_element(name, wert == kNichtGesetzt ? CQString() : CQString(QString::number(wert)));
}

// The names of an entry's elements, made once for all entries.
struct SEintragsnamen {
    const CQString udaten{"udaten"};
    const CQString Unterbrechung{"Unterbrechung"};
    const CQString LfdNr{"LfdNr"};
    const CQString stAnlassID{"stAnlassID"};
    const CQString vug_ANM{"vug_ANM"};
    const CQString vug_nb_name{"vug_nb_name"};
    const CQString vug_Beginndatum{"vug_Beginndatum"};
    const CQString vug_BeginnZeit{"vug_BeginnZeit"};
    const CQString vug_EG{"vug_EG"};
    const CQString UnterbrechungsArt{"UnterbrechungsArt"};
    const CQString vug_Dauer{"vug_Dauer"};
    const CQString vug_AUSM_EG1{"vug_AUSM_EG1"};
    const CQString vug_KMIN_EG1{"vug_KMIN_EG1"};
    const CQString vug_AUSM_EG2{"vug_AUSM_EG2"};
    const CQString vug_KMIN_EG2{"vug_KMIN_EG2"};
    const CQString vug_ETSO{"vug_ETSO"};
    const CQString vug_NB_betroffen{"vug_NB_betroffen"};
    const CQString nachgelagerterNetzbetreiber{"nachgelagerterNetzbetreiber"};
};

// Built on the first call and then only read. The language makes a second thread wait while the
// first one builds it.
const SEintragsnamen& namen()
{
    static const SEintragsnamen n;
    return n;
}

// A failure is logged and kept in fstatusfehler, but neither marks the log as failed nor counts as
// a conversion error. A later successful write does not clear the text.
bool schreibe_status(CGasBNAKonvertierung& lauf, CQLogBase* log)
{
    const CQString datei =
        gib_gas_bna_datei(lauf.fausgabeordner, lauf.fjahr, lauf.fbetriebsnummer, lauf.fnetznummer, "_status.conf");
    CQString meldung;
    if (schreibe_gas_bna_statusdatei(datei, lauf.fstatus, &meldung)) return true;
    lauf.fstatusfehler = meldung;
    melde(log, E_FATALER_FEHLER, meldung);
    return false;
}

}  // namespace

CQString gib_gas_bna_vorlage(const CQString& vorlagenordner)
{
    const QString ordner =
        vorlagenordner.isEmpty() ? gib_orvesta_root().absolutePath() + QStringLiteral("/bna_export/") : vorlagenordner;
    // filePath puts in the separator when it is needed, so the folder may end with "/" or not.
    return CQString(QDir(ordner).filePath(QStringLiteral("bna_gas_TransEinmalig.xml")));
}

// The totals come from netz as they stand, so ermittle_unterbrechungen must have run before. Unset
// quotes become empty text through formatiere_bna_zahl, while the sums are cut to whole numbers.
QString fuelle_gas_bna_vorlage(const QString& vorlage, const CGasBNANetz& netz, const CGasBNAVorlagenwerte& zusatz)
{
    const QPair<const char*, QString> ersetzungen[] = {
        {"#vug_Bericht_Text#", xml_text(zusatz.vug_Bericht_Text)},
        {"#vug_ANZ_LV#", QString::number(netz.fanzahl_lv)},
        {"#vug_SUM_LST#", ganz(netz.fsumme_leistung)},
        {"#vug_SUM_KAP_VOR#", ganz(netz.fsumme_kap_vor)},
        {"#vug_SUM_KAP_NACH#", ganz(netz.fsumme_kap_nach)},
        {"#vug_kommentar_text#", xml_text(zusatz.vug_kommentar_text)},
        {"#A_qu_kg1#", formatiere_bna_zahl(netz.fquote_kg1)},
        {"#A_qu_kg2#", formatiere_bna_zahl(netz.fquote_kg2)},
        {"#a_Optional#", formatiere_bna_zahl(zusatz.a_Optional)},
        {"#vug_ANSPRECH#", xml_text(zusatz.vug_ANSPRECH)},
        {"#vug_Kontakt#", xml_text(zusatz.vug_Kontakt)},
        {"#Vug_NB_Art#", QString::number(zusatz.Vug_NB_Art)},
        {"#vug_dopplung#", xml_text(zusatz.vug_dopplung)},
    };
    QString text = vorlage;
    for (const auto& e : ersetzungen) text.replace(QLatin1String(e.first), e.second, Qt::CaseSensitive);
    return text;
}

void schreibe_gas_bna_unterbrechung(CXmlSchreiber& xml, const CGasBNAUnterbrechung& e)
{
    const SEintragsnamen& n = namen();
    // Naming "udaten" as the parent closes the entry before this one. The last entry is closed by
    // the caller, which goes back to "udaten" after its loop.
    xml.oeffne_element(n.udaten, n.Unterbrechung);
    // May be null; the two elements fed from it are then written empty, so the element sequence is
    // the same for each entry.
    const CGasBNAStoe* stoe = e.fbna_stoe.get();
    schreibe_int(xml, n.LfdNr, e.flfd_nr);
    xml.schreibe_element(n.stAnlassID, e.fanlass);
    xml.schreibe_element(n.vug_ANM, stoe ? stoe->fanmerkung : CQString());
    xml.schreibe_element(n.vug_nb_name, stoe ? stoe->fnb_name : CQString());
    xml.schreibe_element_iso_zeit(n.vug_Beginndatum, e.fbeginn);
    xml.schreibe_element_iso_zeit(n.vug_BeginnZeit, e.fbeginn);
    xml.schreibe_element(n.vug_EG, e.fkundengruppe);
    xml.schreibe_element(n.UnterbrechungsArt, e.fstoerung ? e.fstoerung->gib_geplant_text() : CQString());
    schreibe_int(xml, n.vug_Dauer, e.fdauer);
    // One pair at most is filled, the other stays 0 and is written as "0". Group "1" with extent 5
    // and 300 minutes gives EG1 5/300 and EG2 0/0; another group gives the reverse. A downstream
    // share goes to EG2 whatever the group is.
    int ausm1 = 0, kmin1 = 0, ausm2 = 0, kmin2 = 0;
    CQString etso;
    // Points into the entry or to the shared names, both of which outlive this call.
    const CQString* betroffen = &e.fart;
    if (e.fnb_anteil) {
        ausm2 = e.fausmass_nb;
        kmin2 = e.fkundenminuten_nb;
        etso = e.feic;
        betroffen = &n.nachgelagerterNetzbetreiber;
    } else if (e.fkundengruppe == QLatin1String("1")) {
        ausm1 = e.fausmass;
        kmin1 = e.fkundenminuten;
    } else {
        ausm2 = e.fausmass;
        kmin2 = e.fkundenminuten;
        // The downstream operator's code is named only when a downstream extent exists.
        if (e.fausmass_nb > 0) etso = e.feic;
    }
    schreibe_int(xml, n.vug_AUSM_EG1, ausm1);
    schreibe_int(xml, n.vug_KMIN_EG1, kmin1);
    schreibe_int(xml, n.vug_AUSM_EG2, ausm2);
    schreibe_int(xml, n.vug_KMIN_EG2, kmin2);
    xml.schreibe_element(n.vug_ETSO, etso);
    xml.schreibe_element(n.vug_NB_betroffen, *betroffen);
}

// Checks the input, opens both targets, empties the count in the status file, computes and writes
// the entries, fills the template, puts the files in place and records the new count. The early
// returns come before the status file is touched, so its former count stays.
void konvertiere_netze_und_stoerungen(CGasBNAKonvertierung& lauf, CQLogBase* log)
{
    if (log) log->setze_offen_halten();
    melde(log, E_INFO, tr_k("Jahr:") + lauf.fjahr);
    melde(log, E_INFO, tr_k("Betriebsnummer:") + lauf.fbetriebsnummer);
    melde(log, E_INFO, tr_k("Netzbereich:") + lauf.fnetznummer + QLatin1Char('\n'));
    CGasBNANetz* netz = lauf.fbna_netz;
    if (!netz) {
        fehler(log, tr_k("Es sind keine Netzdaten geladen"), E_FATALER_FEHLER);
        return;
    }

    const CQString vorlage_pfad = gib_gas_bna_vorlage(lauf.fvorlagenordner);
    QFile vorlage_datei(vorlage_pfad);
    if (!vorlage_datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehler(log, tr_k("XML Datei kann nicht geöffnet werden %1: %2.").arg(vorlage_pfad, vorlage_datei.errorString()),
               E_FATALER_FEHLER);
        return;
    }
    // Read before a target is opened, so a missing template touches no report file. It is filled
    // only after the run, when the totals are known.
    const QString vorlage = QString::fromUtf8(vorlage_datei.readAll());
    vorlage_datei.close();

    const auto datei = [&](const char* endung) {
        return gib_gas_bna_datei(lauf.fausgabeordner, lauf.fjahr, lauf.fbetriebsnummer, lauf.fnetznummer, endung);
    };
    const CQString netzziel = datei("_netz.xml");
    // Without a folder, or with a name part that would leave it, nothing is
    // written.
    if (lauf.fausgabeordner.isEmpty() || !ist_gas_bna_namensteil(lauf.fjahr) ||
        !ist_gas_bna_namensteil(lauf.fbetriebsnummer) || !ist_gas_bna_namensteil(lauf.fnetznummer)) {
        fehler(log, tr_k("Datei '%1' kann nicht zum Schreiben geöffnet werden").arg(netzziel), E_FATALER_FEHLER);
        return;
    }
    const CQString stoerziel = datei("_stoerungen.xml");
    const QString nicht_offen = tr_k("Datei '%1' kann nicht zum Schreiben geöffnet werden");
    QSaveFile netzdatei(netzziel);
    if (!netzdatei.open(QIODevice::WriteOnly)) {
        fehler(log, nicht_offen.arg(netzziel), E_FATALER_FEHLER);
        return;
    }
    CXmlZieldatei stoerdatei(stoerziel);
    if (!stoerdatei.oeffne(false)) {
        // Discards the temporary net file; a "_netz.xml" from an earlier run stays as it was.
        netzdatei.cancelWriting();
        fehler(log, nicht_offen.arg(stoerziel), E_FATALER_FEHLER);
        return;
    }
    stoerdatei.xml().oeffne_element(CQString(), CQString("udaten"));

    // Emptied on disk before the work starts. If the program ends midway,
    // ermittle_gas_bna_freigaben finds no count and does not release sending.
    lauf.fstatus.fanzahl_unt_gesamt.clear();
    schreibe_status(lauf, log);

    // A first guess for the progress display; the number of interruptions replaces it once it is
    // known.
    unsigned gesamt = static_cast<unsigned>(netz->fnetze.size());
    if (log) log->setze_gesamtschritte(gesamt);
    unsigned geschrieben = 0;
    lauf.fanzahl_stoerungen = lauf.fanzahl_unterbrechungen = lauf.fanzahl_fehler = lauf.fanzahl_warnungen = 0;
    bool vollstaendig = false;
    try {
        // Fills the interruptions, totals and counters of the net set. The loop below, the
        // template and the final counters rely on it.
        netz->ermittle_unterbrechungen(log);
        gesamt = static_cast<unsigned>(netz->fanzahl_unterbrechungen);
        if (log) log->setze_gesamtschritte(gesamt);
        for (const auto& eintrag : netz->funterbrechungen) {
            // Thrown so that a cancellation takes the same way as a failed export: the handler
            // counts one error and vollstaendig stays false.
            if (ist_abgebrochen(log))
                throw CQFehler(E_WARNUNG, nullptr, CQString("ExportBNA"), CQString(tr_k("Abbruch durch den Anwender")));
            schreibe_gas_bna_unterbrechung(stoerdatei.xml(), *eintrag);
            ++geschrieben;
            if (log) log->setze_fortschritt(geschrieben);
        }
        // Closes the last entry; only then is the fault document complete.
        stoerdatei.xml().oeffne_element(CQString("udaten"), CQString());
        vollstaendig = true;
    } catch (CFehlerBasis& f) {
        ++lauf.fanzahl_fehler;
        fehler(log, tr_k("Fehler beim Export"), E_SYNTAXFEHLER);
        f.melde(true);
    }

    // Added, not assigned, because the handler may have counted already: a cancelled run with two
    // data errors gives 3.
    lauf.fanzahl_fehler += static_cast<unsigned>(netz->fanzahl_fehler);
    lauf.fanzahl_warnungen = static_cast<unsigned>(netz->fanzahl_warnungen);
    lauf.fanzahl_stoerungen = static_cast<unsigned>(netz->fanzahl_stoerungen);
    lauf.fanzahl_unterbrechungen = static_cast<unsigned>(netz->fanzahl_unterbrechungen);
    melde(log, E_INFO,
          tr_k("Konvertierte Stoerungen/VU: %1 / %2").arg(lauf.fanzahl_stoerungen).arg(lauf.fanzahl_unterbrechungen));
    if (netz->fanzahl_fehler != 0)
        melde(log, E_SYNTAXFEHLER, tr_k("Anzahl Fehler: %1").arg(netz->fanzahl_fehler) + QLatin1Char('\n'));

    bool geschlossen = stoerdatei.schliesse();
    const QByteArray netztext = (fuelle_gas_bna_vorlage(vorlage, *netz, lauf.fzusatz) + QLatin1Char('\n')).toUtf8();
    // The write stands to the left of && so that it takes place even when closing the fault file
    // failed.
    geschlossen = netzdatei.write(netztext) == netztext.size() && geschlossen;
    // An unfinished run takes over neither file. A finished one commits the net file first and the
    // fault file only if that worked.
    if (!vollstaendig) {
        // A run that did not finish leaves no new pair to be sent.
        netzdatei.cancelWriting();
    } else if (!geschlossen || !netzdatei.commit() || !stoerdatei.uebernimm()) {
        // The net file may already be in place when the fault file fails. The error counted here
        // empties the count below, so the unequal pair is not released for sending.
        ++lauf.fanzahl_fehler;
        fehler(log, tr_k("Die Dateien '%1' und '%2' konnten nicht vollständig geschrieben werden").arg(netzziel, stoerziel),
               E_FATALER_FEHLER);
    }

    // Data errors found in the net set empty the count although the files were put in place.
    // Without errors 120 interruptions give "120", and none give "0", which still counts as
    // converted.
    if (lauf.fanzahl_fehler != 0) {
        lauf.fstatus.fanzahl_unt_gesamt.clear();
        fehler(log, tr_k("ACHTUNG es sind Fehler aufgetreten!"), E_SYNTAXFEHLER);
    } else {
        lauf.fstatus.fanzahl_unt_gesamt = CQString(QString::number(lauf.fanzahl_unterbrechungen));
    }
    // Replaces the emptied count from the start of the run; if this write fails, the status file
    // keeps what it had before.
    schreibe_status(lauf, log);
    if (log) log->setze_fortschritt(gesamt);
}

// The comparison is exact and case-sensitive; an unknown or empty function gets the general title.
QString gib_gas_bna_berichtstitel(const QString& funktion)
{
    if (funktion == QLatin1String("ErgebnisPruefung")) return tr_k("Bericht Statusabfrage bei BNetzA");
    if (funktion == QLatin1String("DatenSenden")) return tr_k("Bericht Datenübertragung an die BNetzA");
    if (funktion == QLatin1String("DatenInvalidieren")) return tr_k("Bericht Dateninvalidierung bei BNetzA");
    return tr_k("BNetzA Webclient");
}
