/*
 * Drives one SOAP transaction as a chain of single requests behind a modal dialog. starte_vugas()
 * builds the first request and stays in exec(), while thread_beendet() takes each answer and,
 * unless an error or an abort stops the run, has bereite_naechste_anfrage_vor() collect its data
 * in fdaten and build the next request. Two codes steer the chain: fletzte_anfrage tells which
 * answer has just come, fnaechster_schritt which request is due. The free text functions cut the
 * pieces so that they fit into one common envelope. The outcome is kept in static members and can
 * still be read when the dialog is gone.
 */
#include "gas/dvgw/cdvgwbnasoap.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "gas/bna/cgasbnanetz.h"
#include "gas/bna/gasbna_anfragen.h"
#include "gas/bna/gasbna_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"

#include <QDateTime>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>

bool CDvgwBNASoap::abgebrochen = false;
bool CDvgwBNASoap::fehler_aufgetreten = false;
bool CDvgwBNASoap::vugas_erfolgreich = false;
CQString CDvgwBNASoap::ftransaktionsnummer;

namespace {

KlassenId dvgwbnasoap_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CDvgwBNASoap");
    return record;
}

const QRegularExpression& xml_deklaration()
{
    // The line break after the declaration goes too, if there is one, so the rest starts directly
    // with the envelope.
    static const QRegularExpression re(QStringLiteral("<\\?xml ([^>]*)\\?>\\n?"));
    return re;
}
const QRegularExpression& umschlag_anfang()
{
    // Needs a blank after the element name, so an envelope tag without attributes does not match.
    static const QRegularExpression re(QStringLiteral("<SOAP-ENV:Envelope ([^>]*)\\>"));
    return re;
}

QString jetzt_text() { return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); }

}  // namespace

CQString gib_vugas_transaktionsnummer() { return CDvgwBNASoap::gib_transaktionsnummer(); }

// Works on the request sent, not on an answer. After the envelope and body tags are gone, start
// and end tag are brought to the plain form "</BeginnTransaktion>" that ergaenze_beginn() searches
// for literally.
QByteArray schneide_beginn_transaktion(const QString& anfrage)
{
    QString t = anfrage;
    t.remove(xml_deklaration());
    t.remove(umschlag_anfang());
    t.remove(QStringLiteral("</SOAP-ENV:Envelope>"));
    // Matches the body tag with attributes only; the bare tag is removed by its own line below.
    static const QRegularExpression rumpf(QStringLiteral("<SOAP-ENV:Body ([^>]*)\\>"));
    t.remove(rumpf);
    t.remove(QStringLiteral("<SOAP-ENV:Body>"));
    t.remove(QStringLiteral("</SOAP-ENV:Body>"));
    // The method element may carry a namespace prefix of the SOAP layer.
    static const QRegularExpression anfang(QStringLiteral("<(\\w+:)?BeginnTransaktion( [^>]*)?>"));
    // The blank before the optional attributes keeps longer names out: "<ns1:BeginnTransaktion
    // a="b">" becomes "<BeginnTransaktion>", while "<ns1:BeginnTransaktionResponse>" stays as it
    // is.
    static const QRegularExpression ende(QStringLiteral("</(\\w+:)?BeginnTransaktion>"));
    t.replace(anfang, QStringLiteral("<BeginnTransaktion>"));
    t.replace(ende, QStringLiteral("</BeginnTransaktion>"));
    return t.toUtf8();
}

// The end tag is replaced by number, date and the same end tag. Without that end tag in the block
// nothing is inserted and the block comes back unchanged. Both values are escaped, so a "&" or "<"
// in them cannot break the XML.
QByteArray ergaenze_beginn(const QByteArray& beginn, const CQString& trans_nr, const QString& datum)
{
    QByteArray b = beginn;
    const QByteArray zusatz = "<TransNr>" + QString(trans_nr).toHtmlEscaped().toUtf8() + "</TransNr>\n<Datum>" +
                              datum.toHtmlEscaped().toUtf8() + "</Datum>\n</BeginnTransaktion>";
    b.replace("</BeginnTransaktion>", zusatz);
    return b;
}

// Drops the closing envelope tag so that further answers can be appended; the step that writes the
// file adds it again at the very end. In a read-back run beginn is empty and only a line break is
// inserted.
QByteArray fuege_beginn_ein(const QByteArray& netzdaten_antwort, const QByteArray& beginn)
{
    QByteArray a = QString::fromUtf8(netzdaten_antwort).toUtf8();
    a.replace("</SOAP-ENV:Envelope>", "");
    const QByteArray ersatz = beginn + "\n<ns1:RueckgabeNetzdatenResponse>";
    a.replace("<ns1:RueckgabeNetzdatenResponse>", ersatz);
    return a;
}

// The body tags stay, so each interruption answer appears in the result file as a body of its own
// inside the envelope opened by the network data answer.
QByteArray schneide_unterbrechungsantwort(const QByteArray& antwort)
{
    QString t = QString::fromUtf8(antwort);
    t.remove(xml_deklaration());
    t.remove(umschlag_anfang());
    t.remove(QStringLiteral("</SOAP-ENV:Envelope>"));
    return t.toUtf8();
}

CDvgwBNASoap::CDvgwBNASoap(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, bool verbose,
                           bool testsystem)
    : CCDiagLog(eltern, CQString()), fverbose(verbose), ftestsystem(testsystem)
{
    dvgw_proc_pfad = lies_steuertext(CQString("/DVGW/Proc_vugas"));
    dvgw_soap_pfad = lies_steuertext(CQString("/DVGW/Soap_vugas"));
    dvgw_job_benutzer = benutzer;
    dvgw_job_kennwort = kennwort;
    // These members are static and still hold the outcome of an earlier dialog; without the reset
    // a caller could read an old success.
    vugas_erfolgreich = false;
    abgebrochen = false;
    fehler_aufgetreten = false;
    ftransaktionsnummer = CQString();
    setze_abbruch_knopf(true);
    fgesamtschritte = static_cast<unsigned>(fmaximum);
    if (fprogressbar) fprogressbar->setMaximum(fmaximum);
}

CDvgwBNASoap::~CDvgwBNASoap() { CDvgwSoap::vergiss_zugang(); }

void CDvgwBNASoap::starte_vugas(const CQString& titel, const CQString& betriebsnummer, const CQString& jahr,
                                bool voll, const CQString& trans_nr)
{
    if (fokknopf) fokknopf->hide();
    // Modal already when shown: exec() of a visible dialog would not be.
    setWindowModality(Qt::ApplicationModal);
    show();
    fberichtstitel = titel;
    fbetriebsnummer = betriebsnummer;
    fjahr = jahr;
    fjahr_wert = QString(jahr).toInt();
    fvoll = voll;
    vugas_erfolgreich = false;
    ftransaktionsnummer = CQString();
    // Counters and buffers start afresh so that a second run in the same dialog does not append to
    // the data of the first.
    fzaehler = 0;
    fpakete = 0;
    fpaket = 0;
    fdaten.clear();
    fbeginn.clear();
    fnamespace = dvgw_proc_pfad;

    // Both settings are checked before the first request, and each missing one gets its own line.
    // exec() still runs, so the user can read the lines and close with OK.
    if (QString(dvgw_proc_pfad).isEmpty() || QString(dvgw_soap_pfad).isEmpty()) {
        // Without namespace the runner would fetch instead of post.
        if (QString(dvgw_proc_pfad).isEmpty()) schreibe_zeile(CQString(tr("'%1' nicht gefunden !").arg("/DVGW/Proc_vugas")), 2);
        if (QString(dvgw_soap_pfad).isEmpty()) schreibe_zeile(CQString(tr("'%1' nicht gefunden !").arg("/DVGW/Soap_vugas")), 2);
        fehler_aufgetreten = true;
        beende_lauf();
        exec();
        return;
    }

    if (voll) {
        fnetzdaten = sammle_netzdaten();
        fletzte_anfrage = BEGINN;
        fnaechster_schritt = TRANS_NETZDATEN;
        schreibe_zeile(CQString(tr("- BeginnTransaktion -")), 0);
        // fpakete is handed over as 0 and used right after the call to size the progress bar, so
        // this line must stay before the calculation.
        fanfrage = erzeuge_beginn_transaktion(fnamespace, *fnetzdaten, fpakete);
        // Five single requests (begin, network data, their read-back, closing, result check) plus
        // two for each packet: with 3 packets 2 * 3 + 5 = 11.
        fmaximum = 2 * fpakete + 5;
    } else {
        ftransaktionsnummer = trans_nr;
        fletzte_anfrage = RUECKGABE_NETZDATEN;
        fnaechster_schritt = RUECKGABE_UNTERBRECHUNGEN;
        schreibe_zeile(CQString(tr("- RueckgabeNetzdaten -")), 0);
        fanfrage = erzeuge_rueckgabe_netzdaten(fnamespace, trans_nr);
        // The number of packets is not known in advance when reading back, so a fixed maximum
        // serves here.
        fmaximum = 110;
    }
    setze_gesamtschritte(static_cast<unsigned>(fmaximum));
    if (fprogressbar) fprogressbar->setMaximum(fmaximum);
    starte_anfrage(true);
    exec();
}

std::unique_ptr<CGasBNANetz> CDvgwBNASoap::sammle_netzdaten()
{
    auto netzdaten = std::make_unique<CGasBNANetz>();
    netzdaten->fnetznummer = CQString("1");
    // The target is unsigned: a negative year becomes 0 instead of a huge number. Text that is no
    // number has already given 0 in toInt().
    netzdaten->fjahr = static_cast<unsigned>(fjahr_wert < 0 ? 0 : fjahr_wert);
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (!netz) continue;
        const CGasSchluessel& s = netz->gib_schluessel();
        if (s.gib_jahr() == fjahr_wert && s.gib_evunummer() == fbetriebsnummer) netzdaten->fuege_netz_hinzu(netz);
    }
    netzdaten->ermittle_unterbrechungen(nullptr);
    return netzdaten;
}

// The worker gets pointers to fanfrage and fantwort, so neither may be touched until
// thread_beendet() reports the answer. The follow-up requests, started from within
// thread_beendet(), take the delayed start.
void CDvgwBNASoap::starte_anfrage(bool sofort)
{
    fantwort.clear();
    auto* worker = new CSoapDThread(this, &fanfrage, &fantwort, fverbose, ftestsystem);
    if (sofort)
        starte_thread(worker);
    else
        starte_thread_verzoegert(worker);
}

void CDvgwBNASoap::beende_lauf()
{
    CDvgwSoap::vergiss_zugang();
    // The run is over: OK closes the dialog, also when no request started.
    if (fokknopf) {
        fokknopf->setEnabled(true);
        fokknopf->show();
    }
}

void CDvgwBNASoap::schreibe_daten()
{
    speichere_antwort(fdaten, fberichtstitel, CQString(gib_dvgw_ausgabeordner()), false,
                      CQString("dvgw_webclient.xsl"),
                      CQString(QStringLiteral("GAS_%1_%2_dvgwdaten").arg(fjahr, fbetriebsnummer)));
}

// Counts the answer, then decides between three ways: next request, quiet end or end with a
// closing line. Every way that sends no further request goes through beende_lauf(), otherwise the
// OK button would stay hidden.
void CDvgwBNASoap::thread_beendet()
{
    ::setze_wartecursor(false);
    abgebrochen = gib_abbruch();
    if (fprogressbar) fprogressbar->setMaximum(fmaximum);
    ++fzaehler;
    setze_fortschritt(static_cast<unsigned>(fzaehler));
    fehler_aufgetreten = !ist_fehlerfrei();
    if (fehler_aufgetreten) {
        protokolliere_meldung(E_SYNTAXFEHLER, dvgwbnasoap_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!abgebrochen) {
        // The result check is exempt because its answer is the verdict itself, which the last step
        // of bereite_naechste_anfrage_vor() evaluates.
        if (fletzte_anfrage != ERGEBNIS_PRUEFUNG && !pruefe_antwort(fantwort, fberichtstitel)) {
            beende_lauf();
            return;
        }
        if (bereite_naechste_anfrage_vor()) {
            starte_anfrage(false);
            return;
        }
        // -1 is the sign from bereite_naechste_anfrage_vor() that the service gave no transaction
        // number; a regular end leaves 0.
        if (fzaehler < 0) {
            // Ended without a line (no transaction number).
            beende_lauf();
            return;
        }
        schreibe_zeile(CQString(tr("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr("- Vorgang wurde abgebrochen !! -")), 2);
    beende_lauf();
}

// Runs in two stages: the first switch uses up the answer just received, the second builds the
// request that follows. The order matters, because the second stage changes fletzte_anfrage and
// may already write the file.
bool CDvgwBNASoap::bereite_naechste_anfrage_vor()
{
    // What the answer to the last request adds to the result file.
    bool anzahl_ok = false;
    int anzahl = 0;
    switch (fletzte_anfrage) {
    case BEGINN:
        fbeginn = schneide_beginn_transaktion(fanfrage.toXmlString());
        break;
    case RUECKGABE_NETZDATEN:
        fdaten += fuege_beginn_ein(fantwort, fbeginn);
        break;
    case RUECKGABE_UNTERBRECHUNGEN:
        // Text that is no number leaves anzahl_ok false and counts like 0: nothing is appended,
        // and a read-back run ends.
        anzahl = QString(gib_antwortwert(fantwort, CQString("AnzahlUnterbrechungen"))).trimmed().toInt(&anzahl_ok);
        if (anzahl_ok && anzahl >= 1) fdaten += schneide_unterbrechungsantwort(fantwort);
        break;
    default:
        break;
    }

    // A reference, so the requests built below see the number that the first case stores only
    // after this line.
    const CQString& nr = ftransaktionsnummer;
    switch (fnaechster_schritt) {
    case TRANS_NETZDATEN:
        ftransaktionsnummer = gib_trans_nr(fantwort);
        if (QString(ftransaktionsnummer).isEmpty()) {
            fzaehler = -1;
            return false;
        }
        fbeginn = ergaenze_beginn(fbeginn, ftransaktionsnummer, jetzt_text());
        fletzte_anfrage = TRANS_NETZDATEN;
        schreibe_zeile(CQString(tr("\n- TransEinmalig -")), 0);
        {
            // A missing additional data file is logged by its reader and
            // sent with the defaults: no reason to end the delivery.
            const bool fehlerfrei = ist_fehlerfrei();
            fanfrage = erzeuge_trans_netzdaten(fnamespace, nr, *fnetzdaten);
            // Clears only an error that arose while building this request; one that was there
            // before is left standing.
            if (fehlerfrei && !ist_fehlerfrei()) setze_fehler_zurueck();
        }
        fnaechster_schritt = RUECKGABE_NETZDATEN;
        return true;
    case RUECKGABE_NETZDATEN:
        fletzte_anfrage = RUECKGABE_NETZDATEN;
        schreibe_zeile(CQString(tr("\n- RueckgabeNetzdaten -")), 0);
        fanfrage = erzeuge_rueckgabe_netzdaten(fnamespace, nr);
        // Without packets the run skips the interruption steps and goes straight to the closing.
        fnaechster_schritt = fpakete > 0 ? TRANS_UNTERBRECHUNGEN : ABSCHLUSS;
        return true;
    case TRANS_UNTERBRECHUNGEN:
        ++fpaket;
        fletzte_anfrage = TRANS_UNTERBRECHUNGEN;
        schreibe_zeile(CQString(tr("\n- TransUnterbrechungen %1 -").arg(fpaket)), 0);
        fanfrage = erzeuge_trans_unterbrechungen(fnamespace, nr, *fnetzdaten, fpaket);
        fnaechster_schritt = RUECKGABE_UNTERBRECHUNGEN;
        return true;
    case RUECKGABE_UNTERBRECHUNGEN:
        if (fvoll) {
            fletzte_anfrage = RUECKGABE_UNTERBRECHUNGEN;
            schreibe_zeile(CQString(tr("\n- RueckgabeUnterbrechungen %1 -").arg(fpaket)), 0);
            fanfrage = erzeuge_rueckgabe_unterbrechungen(fnamespace, nr, fpaket);
            // Sending and reading back alternate with the same fpaket: with 2 packets send 1, read
            // 1, send 2, read 2, then closing.
            fnaechster_schritt = fpaket >= fpakete ? ABSCHLUSS : TRANS_UNTERBRECHUNGEN;
            return true;
        }
        // Read-back: successive packets until one reports no interruption.
        if (fletzte_anfrage == RUECKGABE_UNTERBRECHUNGEN && !(anzahl_ok && anzahl >= 1)) {
            fdaten += "</SOAP-ENV:Envelope>";
            schreibe_daten();
            fzaehler = 0;
            return false;
        }
        // fnaechster_schritt stays the same here, so the case repeats itself. If packets 1 and 2
        // hold data, packet 3 is still requested and its count of 0 ends the run.
        ++fpaket;
        fletzte_anfrage = RUECKGABE_UNTERBRECHUNGEN;
        schreibe_zeile(CQString(tr("\n- RueckgabeUnterbrechungen %1 -").arg(fpaket)), 0);
        fanfrage = erzeuge_rueckgabe_unterbrechungen(fnamespace, nr, fpaket);
        return true;
    case ABSCHLUSS:
        // The file is complete and written before the closing request goes out, so the data are
        // kept even if that request fails.
        fdaten += "</SOAP-ENV:Envelope>";
        schreibe_daten();
        fletzte_anfrage = ABSCHLUSS;
        schreibe_zeile(CQString(tr("\n- AbschlussTransaktion -")), 0);
        fanfrage = erzeuge_abschluss_transaktion(fnamespace, nr);
        fnaechster_schritt = ERGEBNIS_PRUEFUNG;
        return true;
    case ERGEBNIS_PRUEFUNG:
        fletzte_anfrage = ERGEBNIS_PRUEFUNG;
        schreibe_zeile(CQString(tr("\n- ErgebnisPruefung -")), 0);
        fanfrage = erzeuge_ergebnis_pruefung(fnamespace, nr);
        fnaechster_schritt = AUSWERTUNG;
        return true;
    default:
        fzaehler = 0;
        // Only the exact text "108" counts as success; any other code leaves the flag false. A
        // read-back run does not come here and so does not report success either.
        vugas_erfolgreich = QString(gib_antwortwert(fantwort, CQString("Meldungscode"))) == QLatin1String("108");
        speichere_antwort(fantwort, fberichtstitel, CQString(gib_dvgw_ausgabeordner()), true,
                          CQString("dvgw_webclient.xsl"), CQString());
        return false;
    }
}
