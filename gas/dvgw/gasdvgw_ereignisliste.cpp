/*
 * Reads, prints and deletes single G 410 events at the portal and fetches the yearly event lists.
 * The requests share one path: a job dialog transfers them, then the reply is judged either as
 * data or as a verdict, depending on whether something was read or changed. Lists arrive in pages,
 * whose SOAP texts are cut and joined into one document, stored as XML and shown through a
 * stylesheet. Requests for a single event take year and login from the globals that
 * lade_dvgw_zugang fills, so these must match the fault beforehand.
 */
#include "gas/dvgw/gasdvgw_ereignisliste.h"

#include "gas/bna/gasbnastructureparser.h"
#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_lesen.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/evaluations/cgasauswertereignis_regeln.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "evaluations/transfer/cdvgwsoap.h"
#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

namespace {

QString tr_dvgw(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

// The report title may contain umlauts and is decoded as UTF-8; method and identifier are plain
// ASCII.
SDvgwEreignisArt art_von(const char* bericht, const char* methode, const char* kennung)
{
    return {QString::fromUtf8(bericht), QLatin1String(methode), QLatin1String(kennung)};
}

// A request naming one event: "jahr" and "referenzNr".
void setze_ereignis_anfrage(QtSoapMessage& anfrage, const QString& methode, const CQString& referenz)
{
    // The method is set without a namespace here; sende_dvgw_job adds it once the job exists. The
    // year comes from the global dvgw_jahr, not from the dialog's fjahr.
    anfrage.setMethod(methode);
    anfrage.addMethodArgument(QStringLiteral("jahr"), QString(), QString(dvgw_jahr));
    anfrage.addMethodArgument(QStringLiteral("referenzNr"), QString(), QString(referenz));
}

// Runs the request through a job dialog with the main window as parent;
// false when cancelled or with transfer errors (the job's log tells).
bool sende_dvgw_job(const QString& titelzeile, QtSoapMessage& anfrage, QByteArray& antwort)
{
    auto* job = new CDvgwSoap(gib_hauptwidget(), dvgw_benutzer, dvgw_passwort, 1, dvgw_verbose, dvgw_testsystem);
    job->setWindowTitle(tr_dvgw("Orvesta - GAS Datenübertragung DVGW"));
    job->neue_titelzeile(CQString(titelzeile));
    // The namespace is the one the job has just read from the settings.
    anfrage.setMethod(anfrage.method().name(), dvgw_proc_pfad);
    job->sende(&anfrage, &antwort);
    // Both flags belong to the class, not to this job, so they are asked directly after its run.
    return !CDvgwSoap::war_abgebrochen() && !CDvgwSoap::hatte_fehler();
}

// Whether the portal holds the fault's event under the read method, asked
// without any message to the user.
bool ist_ereignis_vorhanden(const QString& methode, const CQString& referenz)
{
    QtSoapMessage anfrage;
    setze_ereignis_anfrage(anfrage, methode, referenz);
    QByteArray antwort;
    // A cancelled or failed query also counts as "not there", and loesche_dvgw_ereignis then goes
    // on to the next kind.
    if (!sende_dvgw_job(methode + QLatin1Char(' ') + referenz, anfrage, antwort)) return false;
    CQString text;
    if (werte_dvgw_antwort_aus(antwort, text) != EDvgwAntwort::angenommen) return false;
    QtSoapMessage nachricht;
    return nachricht.setContent(antwort) && nachricht.returnValue().count() > 0;
}

}  // namespace

// Values other than 0 and 1 select the technical installation. The identifier becomes part of the
// XML file name, for example GAS_2020_12_ereignisse_HAL.xml for year 2020 and operator 12.
SDvgwEreignisArt gib_dvgw_listenart(int art)
{
    if (art == 0) return art_von("Lese Ereignisse Hausanschluss", "LeseHausanschluss", "HAL");
    if (art == 1) return art_von("Lese Ereignisse Kundenanlage", "LeseKundenanlage", "KUA");
    return art_von("Lese Ereignisse Technische Anlage", "LeseGasTechnischeAnlage", "GTA");
}

// Same numbering as the lists: 0 house connection, 1 customer installation, otherwise technical
// installation. The identifier is the method name followed by "Result".
SDvgwEreignisArt gib_dvgw_pdfart(int art)
{
    if (art == 0)
        return art_von("Lese Ereignis Hausanschluss (PDF)", "LeseEreignisHausanschlussPdf",
                       "LeseEreignisHausanschlussPdfResult");
    if (art == 1)
        return art_von("Lese Ereignis Kundenanlage (PDF)", "LeseEreignisKundenanlagePdf",
                       "LeseEreignisKundenanlagePdfResult");
    return art_von("Lese Ereignis Technische Anlage (PDF)", "LeseEreignisGasTechnischeAnlagePdf",
                   "LeseEreignisGasTechnischeAnlagePdfResult");
}

// The numbering differs from the lists and PDFs: here 1 is the technical installation and 2 the
// customer installation. Passing a list kind on unchanged would address the wrong delete method.
SDvgwEreignisArt gib_dvgw_loeschart(int art)
{
    if (art == 0) return art_von("Lösche Ereignis Hausanschluss", "LoescheEreignisHausanschluss", "");
    if (art == 1) return art_von("Lösche Ereignis Technische Anlage", "LoescheEreignisGastechnischeAnlage", "");
    return art_von("Lösche Ereignis Kundenanlage", "LoescheEreignisKundenanlage", "");
}

// An unreadable reply counts as 0 events, which ends the paging in lese_ereignisse.
int zaehle_dvgw_ereignisse_der_seite(const QByteArray& antwort)
{
    QtSoapMessage nachricht;
    if (!nachricht.setContent(antwort)) return 0;
    return nachricht.returnValue().count();
}

// Works on the text, not on a parsed tree. The closing tags are cut from each page and the opening
// ones from later pages only, so pages with the events A and B become opening tags, A, B, and
// gib_dvgw_ereignisliste_ende closes the document.
QString kuerze_dvgw_ereignisseite(const QByteArray& antwort, const QString& methode, bool erste_seite)
{
    QString text = QString::fromUtf8(antwort);
    // Has to come first, since the method tags below are searched without a prefix:
    // "</ns1:LeseKundenanlageResult>" matches only after this. The declaration "xmlns:ns1=" stays,
    // as it has no colon after ns1.
    text.remove(QStringLiteral("ns1:"));
    text.remove(QStringLiteral("</%1Result>").arg(methode));
    text.remove(QStringLiteral("</%1Response>").arg(methode));
    text.remove(QStringLiteral("</SOAP-ENV:Body>"));
    text.remove(QStringLiteral("</SOAP-ENV:Envelope>"));
    if (!erste_seite) {
        static const QRegularExpression deklaration(QStringLiteral("<\\?xml ([^>]*)\\?>\\n"));
        static const QRegularExpression umschlag(QStringLiteral("<SOAP-ENV:Envelope ([^>]*)>"));
        static const QRegularExpression rumpf(QStringLiteral("<SOAP-ENV:Body ([^>]*)>"));
        text.remove(deklaration);
        text.remove(umschlag);
        text.remove(rumpf);
        // The pattern for the body above demands a blank after the name, so a body tag without
        // attributes needs its own removal.
        text.remove(QStringLiteral("<SOAP-ENV:Body>"));
        text.remove(QStringLiteral("<%1Response>").arg(methode));
        text.remove(QStringLiteral("<%1Result>").arg(methode));
    }
    return text;
}

// Supplies the four closing tags that kuerze_dvgw_ereignisseite cut from the pages; method and
// order must match the opening tags of page 1.
QString gib_dvgw_ereignisliste_ende(const QString& methode)
{
    return QStringLiteral("</%1Result></%1Response></SOAP-ENV:Body></SOAP-ENV:Envelope>").arg(methode);
}

// An empty year or a document sent as text must not be reported as a failure, though
// werte_dvgw_antwort_aus would call both unreadable. Replies with children, faults and replies
// without a method response go through the normal check.
bool ist_dvgw_leseantwort_abgelehnt(const QByteArray& antwort, const CQString& bericht)
{
    QtSoapMessage nachricht;
    if (nachricht.setContent(antwort) && !nachricht.isFault() && nachricht.method_antwort().isValid()) {
        // Data, not a verdict: a text or an empty result.
        const QtSoapType& ergebnis = nachricht.returnValue();
        if (!ergebnis.isValid() || ergebnis.isSimple() || ergebnis.count() == 0) return false;
    }
    return pruefe_dvgw_antwort(antwort, bericht);
}

// False covers both a failed transfer and a refusal; only for the refusal is a message shown here.
// With lesen set, empty or textual results pass as success.
bool sende_dvgw_g410(const QString& titelzeile, QtSoapMessage& anfrage, QByteArray& antwort, const CQString& bericht,
                     bool lesen)
{
    if (!sende_dvgw_job(titelzeile, anfrage, antwort)) return false;
    return lesen ? !ist_dvgw_leseantwort_abgelehnt(antwort, bericht) : !pruefe_dvgw_antwort(antwort, bericht);
}

// Year 2020, operator 12 and reference 7 give GAS_2020_12_7.pdf, so fetching the same event again
// overwrites its file.
QString gib_dvgw_pdfdatei(const CQString& jahr, const CQString& betrieb, const CQString& referenz)
{
    return gib_dvgw_dateipfad(QStringLiteral("GAS_") + jahr + QLatin1Char('_') + betrieb + QLatin1Char('_') + referenz
                              + QStringLiteral(".pdf"));
}

// Nothing is written until the last page has arrived; a failure on a later page discards the pages
// already read.
void CGasDVGWKonvert::lese_ereignisse(int art)
{
    const SDvgwEreignisArt a = gib_dvgw_listenart(art);
    int seite = 0;
    int anzahl = 0;
    QString dokument;
    for (;;) {
        ++seite;
        QtSoapMessage anfrage;
        anfrage.setMethod(a.methode);
        anfrage.addMethodArgument(QStringLiteral("jahr"), QString(), QString(fjahr));
        anfrage.addMethodArgument(QStringLiteral("page"), QString(), seite);
        QByteArray antwort;
        if (!sende_dvgw_g410(a.bericht + QStringLiteral(" Seite %1").arg(seite), anfrage, antwort,
                             CQString(a.bericht), true))
            return;
        anzahl = zaehle_dvgw_ereignisse_der_seite(antwort);
        if (anzahl < 1) break;
        dokument += kuerze_dvgw_ereignisseite(antwort, a.methode, seite == 1);
        // A page that is not full must be the last. If the events fill the pages exactly, one more
        // request returns an empty page and the test above ends the loop.
        if (anzahl < kDvgwEreignisseJeSeite) break;
    }
    // The page number matters: an empty page 3 also leaves anzahl at 0, but the events of pages 1
    // and 2 must still be stored.
    if (seite == 1 && anzahl < 1) {
        QMessageBox::information(gib_hauptwidget(), a.bericht, tr("Es sind keine Daten vorhanden !!"),
                                 QMessageBox::Ok);
        return;
    }
    dokument += gib_dvgw_ereignisliste_ende(a.methode);

    const QString xml = gib_dvgw_dateipfad(
        QStringLiteral("GAS_%1_%2_ereignisse_%3").arg(fjahr, fbetriebsnummer, a.kennung) + QStringLiteral(".xml"));
    QFile datei(xml);
    // The path is tested before open, so an empty path ends in the same message as a file that
    // cannot be opened.
    if (xml.isEmpty() || !datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QMessageBox::critical(gib_hauptwidget(), a.bericht,
                              tr("Speichern in Datei %1 nicht möglich: %2.").arg(xml, datei.errorString()),
                              QMessageBox::Ok);
        return;
    }
    {
        // The inner block ends the stream's life before datei.close(), so that its buffer reaches
        // the file while it is still open.
        QTextStream aus(&datei);
        // The text was decoded from UTF-8 and is written back as such; the stream's default codec
        // could lose umlauts.
        aus.setCodec(QTextCodec::codecForName("UTF-8"));
        aus << dokument << '\n';
    }
    datei.close();

    const QString stil = suche_support_datei(QStringLiteral("dvgw_webclient.xsl"), true, true);
    auto* bericht = new CGXmlBericht(gib_hauptwidget(), CQString(a.bericht));
    bericht->setze_positionsfest(true);
    bericht->setze_ausgabeverzeichnis(CQString(gib_dvgw_ausgabeordner()));
    QString html = xml;
    // Replaces the last four characters, which relies on the path ending in ".xml".
    html.replace(html.size() - 4, 4, QStringLiteral(".html"));
    bericht->setze_htmldatei(CQString(html));
    bericht->zeige_bericht(CQString(stil), CQString(xml), false);
}

void CGasDVGWKonvert::LeseHausanschluss_slot() { lese_ereignisse(0); }
void CGasDVGWKonvert::LeseKundenanlage_slot() { lese_ereignisse(1); }
void CGasDVGWKonvert::LeseGasTechnischeAnlage_slot() { lese_ereignisse(2); }

// gefunden becomes true only after the document has been opened. If the viewer fails, the PDF
// stays on disk but the caller still sees false.
void CGasDVGWKonvert::lese_ereignis_pdf(int art, CGasStoerung* stoerung, bool& gefunden)
{
    gefunden = false;
    if (!stoerung) return;
    const CQString referenz = gas_dvgw_ereignis::gib_referenznummer(*stoerung);
    const SDvgwEreignisArt a = gib_dvgw_pdfart(art);
    QtSoapMessage anfrage;
    setze_ereignis_anfrage(anfrage, a.methode, referenz);
    QByteArray antwort;
    if (!sende_dvgw_g410(a.bericht + QLatin1Char(' ') + referenz, anfrage, antwort, CQString(a.bericht), true))
        return;

    // A reply without a readable document is no success.
    GasBNAStructureParser leser;
    // The document arrives as Base64 text; a failed parse and an empty result both lead to an
    // empty array and the error below.
    const QByteArray pdf = leser.lese(antwort) ? QByteArray::fromBase64(leser.gib_pdf_ergebnis().toLatin1())
                                               : QByteArray();
    if (pdf.isEmpty()) {
        const QString text = tr("Die Antwort enthält kein PDF-Dokument des Ereignisses %1.").arg(referenz);
        CQCat::gib_instanz()->error(CQString(text));
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        return;
    }

    const QString pfad = gib_dvgw_pdfdatei(fjahr, stoerung->gib_schluessel().gib_evunummer(), referenz);
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString text = tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(pfad);
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        CQCat::gib_instanz()->error(CQString(text));
        return;
    }
    // A short write, for instance on a full disk, counts as a failure, so a truncated PDF is not
    // opened.
    const bool geschrieben = datei.write(pdf) == pdf.size();
    datei.close();
    if (!geschrieben) {
        const QString text = tr("Datei %1 kann nicht schreibend geöffnet werden!").arg(pfad);
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        CQCat::gib_instanz()->error(CQString(text));
        return;
    }

    if (!oeffne_dokument(CQString(pfad))) {
        // The setting only chooses the wording: without a viewer path the message points to the
        // settings dialog, otherwise it names the program that did not start.
        const QString leser_pfad = gib_text_einstellung("/Privat/pdfReader");
        QString text;
        if (leser_pfad.isEmpty())
            text = tr("Kein PDF Viewer spezifiziert !") + QLatin1Char('\n')
                   + tr("Oder der PDF Viewer ist nicht mit der Endung 'pdf' verknüpft.") + QLatin1Char('\n')
                   + tr("Bitte verwenden Sie den Eigenschaften-Dialog.") + QLatin1Char('\n');
        else
            text = tr("Der PDF Viewer") + QStringLiteral("\n\n") + leser_pfad + QStringLiteral("\n\n")
                   + tr("konnte nicht gestartet werden !") + QLatin1Char('\n')
                   + tr("Bitte prüfen Sie, ob das Programm am angegebenen Ort existiert.");
        QMessageBox::information(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
        return;
    }
    gefunden = true;
}

// art follows the delete numbering of gib_dvgw_loeschart. The access values must already be loaded
// for this fault, as this method does not load them.
bool CGasDVGWKonvert::loesche_ereignis(int art, CGasStoerung* stoerung)
{
    if (!stoerung) return false;
    const CQString referenz = gas_dvgw_ereignis::gib_referenznummer(*stoerung);
    const SDvgwEreignisArt a = gib_dvgw_loeschart(art);
    QtSoapMessage anfrage;
    setze_ereignis_anfrage(anfrage, a.methode, referenz);
    QByteArray antwort;
    // lesen is false because a delete is answered with a verdict, and an empty result must not
    // pass as a deletion.
    return sende_dvgw_g410(a.bericht + QLatin1Char(' ') + referenz, anfrage, antwort, CQString(a.bericht), false);
}

// The fault does not tell this method which kind was reported, so the portal is asked kind by
// kind. That takes up to four jobs: two misses, a hit and the delete.
void CGasDVGWKonvert::loesche_dvgw_ereignis(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    // Needed before the first query, which takes the year and the login from these globals.
    lade_dvgw_zugang(stoerung);
    const CQString referenz = gas_dvgw_ereignis::gib_referenznummer(*stoerung);
    // Read kinds 6, 7, 8 pair with the delete kinds 0, 1, 2.
    for (int art = 0; art < 3; ++art) {
        if (!ist_ereignis_vorhanden(gib_dvgw_leseart(6 + art).methode, referenz)) continue;
        // The send time is reset only after the portal has accepted the deletion. The fault is
        // changed in memory and not saved here.
        if (loesche_ereignis(art, stoerung)) stoerung->setze_zeit(e_gs_v_mdvgw, CZeitVDN());
        // Ends the search at the first kind found, whether or not its deletion succeeded.
        return;
    }
}
