/*
 * Takes a report from XML and a stylesheet to its destination: a viewer window, an external
 * browser, a saved copy or a mail. bereite_vorlage_vor fixes the XML, XSL and HTML file names,
 * beende_export or the caller then starts zeige_bericht, which transforms the XML into the HTML
 * file and hands it on. The XML itself may name the action, kept in faktionsmodus: 0 shows, 1
 * saves, 2 mails. Errors go to the log and to an HTML log page, which is shown in a second window.
 * The view itself stays hidden and deletes itself when closed, while viewers on screen outlive it.
 */
#include "evaluations/reports/cgxmlbericht.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"
#include "evaluations/reports/xslt.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/registryeinstellungen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QAbstractMessageHandler>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QUrl>
#include <QXmlQuery>

ORV_KLASSE_DEF(CGXmlBericht, CObjekt)

namespace {

// Returned by reference, so the same function serves for reading and for replacing the starter. An
// empty one means that QProcess is used.
CGXmlBericht::FProgrammstarter& programmstarter()
{
    static CGXmlBericht::FProgrammstarter starter;
    return starter;
}

bool starte_programm(const QString& programm, const QStringList& argumente)
{
    if (programmstarter()) return programmstarter()(programm, argumente);
    // The arguments go as a list and not through a shell, so blanks in a path need no quoting.
    // True says only that the process was started, not that it succeeded.
    return QProcess::startDetached(programm, argumente);
}

QString mit_schraegstrich(const QString& verzeichnis)
{
    // The result can be joined directly with a file name; "/" stays as it is.
    return verzeichnis.endsWith(QLatin1Char('/')) ? verzeichnis : verzeichnis + QLatin1Char('/');
}

QString nicht_oeffnen(const QString& seite)
{
    return CGXmlBericht::tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(seite);
}

// Collects the transformation's errors.
class CXslMeldungen : public QAbstractMessageHandler {
public:
    QString text;

protected:
    void handleMessage(QtMsgType typ, const QString& beschreibung, const QUrl& quelle,
                       const QSourceLocation& ort) override
    {
        Q_UNUSED(quelle);
        // Debug texts and warnings are dropped, so the text shown to the user holds what may
        // explain a failure, one message per line with its place, as in "text (12:5)".
        if (typ == QtDebugMsg || typ == QtWarningMsg) return;
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QStringLiteral("%1 (%2:%3)").arg(beschreibung).arg(ort.line()).arg(ort.column());
    }
};

bool ist_mailaktion(const QString& aktion)
{
    // Must hold the same names as the table in gib_mailmodus. A name found only there is not taken
    // as a mail action, and a name found only here would be mailed with kind 0.
    static const QStringList AKTIONEN = {QStringLiteral("senden_an"),   QStringLiteral("senden_an_presse"),
                                         QStringLiteral("senden_an_dulvem"), QStringLiteral("smtp_beginn"),
                                         QStringLiteral("smtp_ende"),   QStringLiteral("smtp_beginn_ext"),
                                         QStringLiteral("smtp_ende_ext")};
    return AKTIONEN.contains(aktion);
}

}  // namespace

bool ist_methode_xml_bericht_2() { return gib_sv_methode_xml_bericht().gib_wert() == 2; }

CGXmlBericht::FProgrammstarter CGXmlBericht::setze_programmstarter(FProgrammstarter starter)
{
    // The former starter is handed back, so a caller can put it in again after a temporary change.
    FProgrammstarter alt = std::move(programmstarter());
    programmstarter() = std::move(starter);
    return alt;
}

CGXmlBericht::CGXmlBericht(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name.isEmpty() ? CQString("CGXmlBericht") : name)
{
    // close() deletes the view, so it must be created with new and must not be used once the event
    // loop has run after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Never shown, also not as a child of a shown parent.
    hide();
    if (!name.isEmpty()) {
        setObjectName(name);
        ftitel = name;
        fmailtext = name;
        fbetreff = name;
    } else {
        setObjectName(QStringLiteral("CGXmlBericht"));
        ftitel = CQString(tr("XML-Bericht"));
    }
    fanlagen.clear();
    fwebengine = ist_webengine_methode();
    fextern = ist_browser_methode();
    // Only the browser chosen at construction sets this link mode; zeige_bericht reads the method
    // again but leaves the mode alone.
    if (fextern) fverweismodus = 1;
    fbasisverzeichnis = CQString(mit_schraegstrich(gib_arbeitsverzeichnis_dir().absolutePath()));
    fausgabeverzeichnis = fbasisverzeichnis;
    // Needs fbasisverzeichnis and is itself needed by erzeuge_protokollseite, so the order of
    // these lines matters. Views with the same working directory write to the same log page.
    fprotokollseite = CQString(QString(fbasisverzeichnis) + QStringLiteral(".fehler_GXmlBericht.html"));
    erzeuge_protokollseite();
}

CGXmlBericht::~CGXmlBericht()
{
    // A shown viewer belongs to the user from now on and deletes itself
    // when closed; only viewers nobody sees go with the view.
    for (QPointer<CGBrowserDiag>* f : {&fberichtsfenster, &ffehlerfenster})
        if (*f && !(*f)->isVisible()) delete f->data();
    // release() takes the mail object out of the owning pointer; otherwise it would be destroyed
    // together with the view, in the middle of the transfer.
    if (fmail && !CGMail::pruefe_mailversand(false)) {
        // A transfer still runs: the mail object ends with it.
        CGMail* mail = fmail.release();
        connect(mail, &CGMail::mailrelay_signal, mail, &QObject::deleteLater);
    }
}

CQString CGXmlBericht::gib_protokollkopf()
{
    return CQString(QStringLiteral("<h1><U>") + QCoreApplication::translate("", "Prozess-Protokoll") +
                    QStringLiteral("</U></h1>") + QStringLiteral("<br />"));
}

// Writes a page with just the heading. schreibe_protokoll later appends its lines below, so there
// is no closing tag.
bool CGXmlBericht::erzeuge_protokollseite()
{
    CQIODatei seite(fprotokollseite);
    if (!seite.oeffne(false, true, true, false, true)) {
        CQCat::gib_instanz()->error(CQString(nicht_oeffnen(fprotokollseite)));
        return false;
    }
    seite.schreibe_utf8_bom(false);
    seite.schreibe_zeile(gib_protokollkopf());
    seite.schliesse();
    return true;
}

bool CGXmlBericht::oeffne_protokoll()
{
    QFile seite(fprotokollseite);
    // Only tests whether the page can be written: the local QFile closes it again on return.
    // Append keeps the lines already there and creates a missing page.
    if (seite.open(QIODevice::WriteOnly | QIODevice::Append)) return true;
    CQCat::gib_instanz()->error(CQString(nicht_oeffnen(fprotokollseite)));
    return false;
}

// Expects finished HTML, so callers escape names and messages themselves. A failure stays silent
// here; whoever needs to know asks oeffne_protokoll first.
void CGXmlBericht::schreibe_protokoll(const QString& html)
{
    QFile seite(fprotokollseite);
    if (!seite.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    seite.write(html.toUtf8() + '\n');
}

void CGXmlBericht::melde_fehlerzeile(const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    // Escaped because file names and parser messages may contain "<" or "&", which would spoil the
    // page.
    schreibe_protokoll(text.toHtmlEscaped() + QStringLiteral("<BR>"));
}

void CGXmlBericht::setze_xwdir(const CQString& basis)
{
    fxwdir = basis;
    // The template object holds its own copy, so both must be set together.
    fvorlage.setze_xwdir(basis);
}

void CGXmlBericht::setze_ausgabeverzeichnis(const CQString& verzeichnis)
{
    // A relative path is resolved against the current directory at this moment, so a later change
    // of that directory has no effect.
    fausgabeverzeichnis = CQString(mit_schraegstrich(QDir(verzeichnis).absolutePath()));
}

int CGXmlBericht::gib_mailmodus(const CQString& aktion)
{
    static const std::pair<const char*, int> ARTEN[] = {
        {"senden_an", 0},    {"senden_an_presse", 1}, {"senden_an_dulvem", 2},     {"smtp_beginn", 11},
        {"smtp_ende", 12}, {"smtp_beginn_ext", 13}, {"smtp_ende_ext", 14}};
    for (const auto& a : ARTEN)
        if (QString(aktion) == QLatin1String(a.first)) return a.second;
    // An unknown action gives 0, the same as "senden_an"; zeige_bericht therefore asks
    // ist_mailaktion first.
    return 0;
}

// Returns the HTML, or a null string with the reason in fehler. As a stylesheet may also produce
// an empty text without an error, fehler is what tells the two apart.
QString CGXmlBericht::transformiere(const QString& xml_datei, const QString& xsl_datei,
                                    const CBerichtDirektiven& parameter, QString& fehler)
{
    fehler.clear();
    QFile xml(xml_datei);
    if (!xml.open(QIODevice::ReadOnly)) {
        fehler = tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei);
        return QString();
    }
    // Declared before the query, so it is destroyed after it and the query never reports to a dead
    // handler.
    CXslMeldungen meldungen;
    QXmlQuery abfrage(QXmlQuery::XSLT20);
    abfrage.setMessageHandler(&meldungen);
    if (!abfrage.setFocus(&xml)) {
        fehler = tr("Konnte XML-Bericht '%1' nicht generieren.").arg(xml_datei) + QLatin1Char('\n') + meldungen.text;
        return QString();
    }
    // A null text would break the query: bind it as an empty one.
    for (const auto& p : parameter)
        abfrage.bindVariable(QString(p.first), QVariant(p.second.isNull() ? QStringLiteral("") : QString(p.second)));
    // Comes after the focus and the parameters: Qt compiles the stylesheet here, and XSLT needs
    // both to be known by then.
    abfrage.setQuery(QUrl::fromLocalFile(xsl_datei));
    QString html;
    // Compile errors show in isValid(), errors while running in evaluateTo(); both end up in the
    // same message.
    if (!abfrage.isValid() || !abfrage.evaluateTo(&html)) {
        fehler = tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(xsl_datei) + QLatin1Char('\n') + meldungen.text;
        return QString();
    }
    return html;
}

// Decides the action, transforms the XML and passes the result on. bereite_vorlage_vor must have
// run before, because it sets the HTML file name used here. With an empty xml nothing is
// transformed and the existing HTML file is shown. False means that nothing was shown except
// perhaps the error window; in the browser case it is the result of the start.
bool CGXmlBericht::zeige_bericht(const CQString& xsl, const CQString& xml, bool mail_erzwungen)
{
    faktionsmodus = 0;
    if (gib_settings_wert(CQString("/Orvesta/Anlage_XML_Mailbericht")).toBool()) fanlagen << QString(xml);
    fwebengine = false;
    fextern = false;
    fseitenraender = false;
    // Margins from the settings fill the sides that an @page rule leaves out. With a rule that
    // names only margin-top, the other three come from here; without any rule the viewer gets none
    // of them.
    fraender[0] = float(gib_double_einstellung("/Privat/Print/margin_top"));
    fraender[1] = float(gib_double_einstellung("/Privat/Print/margin_bot"));
    fraender[2] = float(gib_double_einstellung("/Privat/Print/margin_left"));
    fraender[3] = float(gib_double_einstellung("/Privat/Print/margin_right"));
    bool aktion_aus_xml = false;
    fxml_aktion = CQString();
    if (!xml.isEmpty()) {
        setze_wartecursor(true);
        fwebengine = ist_webengine_methode();
        fextern = ist_browser_methode();
        // The old page is removed first, so a failed transformation cannot show the previous
        // report as the new one.
        if (!fhtmldatei.isEmpty() && QFile::exists(fhtmldatei)) QFile::remove(fhtmldatei);
        CXmlInfoLeser leser(xml);
        // The values are read by position below, so the order of the names in this list matters.
        const std::vector<CQString> werte =
            leser.lies({CQString("speicherort"), CQString("senden_an"), CQString("automatische_aktion")});
        fspeicherort = werte[0];
        // Only the exact text "nein" forbids mailing; a missing or different value permits it.
        fmail_erlaubt = QString(werte[1]) != QLatin1String("nein");
        const QString aktion = werte[2];
        if (aktion == QLatin1String("kopieren")) {
            // "kopieren" without a storage place leaves the mode at 0, so the report is simply
            // shown.
            if (!fspeicherort.isEmpty()) faktionsmodus = 1;
        } else if (ist_mailaktion(aktion)) {
            faktionsmodus = 2;
            fmailart = gib_mailmodus(CQString(aktion));
            fxml_aktion = CQString(aktion);
            aktion_aus_xml = true;
        }
    }
    // The caller's wish replaces the action in the XML. As aktion_aus_xml is cleared too, the ban
    // through "senden_an" checked below does not apply to it.
    if (mail_erzwungen) {
        faktionsmodus = 2;
        fmailart = 0;
        aktion_aus_xml = false;
    }
    // zeige_html builds its directives from fxml_aktion, so an action that was overruled must not
    // remain in it.
    if (!aktion_aus_xml) fxml_aktion = CQString();
    // A report that forbids mailing is not mailed on its own directive.
    if (aktion_aus_xml && !fmail_erlaubt) {
        faktionsmodus = 0;
        schreibe_protokoll(tr("Der Bericht darf nicht gemailt werden (senden_an = nein); er wird angezeigt.") +
                           QStringLiteral("<BR>"));
    }
    qDebug().noquote() << QStringLiteral("CGXmlBericht::zeige_bericht Protokoll: %1").arg(QString(fprotokollseite));
    // Without a writable log page no later error could be shown, so the run stops here.
    if (!oeffne_protokoll()) {
        setze_wartecursor(false);
        return false;
    }
    fvorlage.setze_protokollseite(fprotokollseite);
    if (!xml.isEmpty()) {
        // Every method shows the transformed report; without a
        // transformation the viewer would get a missing file.
        std::map<QString, QString> parameter;
        if (!fanwender.isEmpty()) parameter.emplace(QStringLiteral("bearbeiter"), QString(fanwender));
        const QString html = transformiere_xslt(xml, xsl, parameter);
        // A page of nothing but blanks counts as a failure as well. zeige_fehlerbericht also
        // closes this view, which is deleted only after control is back in the event loop, so
        // returning from here still works.
        if (html.trimmed().isEmpty()) {
            setze_wartecursor(false);
            melde_fehlerzeile(tr("Der Bericht '%1' ist leer: die Umwandlung mit '%2' ergab nichts.")
                                  .arg(QString(xml), QString(xsl)));
            zeige_fehlerbericht(fprotokollseite, true);
            return false;
        }
        QFile datei(fhtmldatei);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            // The stream has its own block: it writes its buffer out when it ends, before the
            // browser or the viewer reads the file.
            QTextStream aus(&datei);
            aus << html << '\n';
        }
        setze_wartecursor(false);
        // The external browser gets the file directly and no viewer window is made, so neither the
        // margins nor zeige_html play a part on this path.
        if (fextern) {
            if (faktionsmodus == 2) {
                sende_browsermail(xsl);
                return true;
            }
            return starte_browser();
        }
    }
    if (!xsl.isEmpty() && QFileInfo(xsl).isReadable()) lies_seitenraender(xsl);
    setze_wartecursor(false);
    // With the web engine method the view stays alive after showing; otherwise it closes itself
    // once the window is up.
    zeige_html(fhtmldatei, !fwebengine);
    return true;
}

bool CGXmlBericht::starte_browser()
{
    QString browser = gib_text_einstellung("/Privat/surfPane");
    const QString url = QUrl::fromLocalFile(fhtmldatei).toString();
    bool ok;
    if (browser.trimmed().isEmpty()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Unter \"Verschiedenes\" einen Surfpane wie firefox,msedge oder chrome eintragen")));
        // Without a configured browser the desktop's handler opens the page.
        const QString text = tr("Bericht wird im '%1' Browser angezeigt.").arg(tr("Standard"));
        schreibe_protokoll(text.toHtmlEscaped() + QStringLiteral("<br/>"));
        CQCat::gib_instanz()->info(CQString(text));
        ok = QDesktopServices::openUrl(QUrl::fromLocalFile(fhtmldatei));
    } else {
        const QString text = tr("Bericht wird im '%1' Browser angezeigt.").arg(browser);
        schreibe_protokoll(text.toHtmlEscaped() + QStringLiteral("<br/>"));
        CQCat::gib_instanz()->info(CQString(text));
        // The URL is the only argument, so the setting must be a program name or path without
        // options of its own.
        ok = starte_programm(browser, {url});
    }
    if (!ok) {
        melde_fehlerzeile(tr("Fehler bei ") + tr("Bitte warten! Bericht wird im '%1' Browser angezeigt.").arg(browser));
        zeige_fehlerbericht(fprotokollseite, true);
    }
    return ok;
}

// Reads the margins from the first @page rule of the stylesheet: "margin-top: 2cm; margin-left:
// 1.5cm" sets fraender[0] to 2 and fraender[2] to 1.5. If the file cannot be read or has no rule
// with content, everything stays as it was.
void CGXmlBericht::lies_seitenraender(const QString& xsl)
{
    QFile datei(xsl);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QString text = QString::fromUtf8(datei.readAll());
    static const QRegularExpression KOMMENTAR(QStringLiteral("<\\!--(.(?!<!--))*-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // Comments go first, so a rule that was commented out is not taken for the valid one.
    text.remove(KOMMENTAR);
    // The rule ends at its own closing brace, not at the last one of the file.
    static const QRegularExpression SEITE(QStringLiteral("(@page[\\s_]+\\{)([^}]*)(\\})"));
    const QRegularExpressionMatch treffer = SEITE.match(text);
    if (!treffer.hasMatch() || treffer.capturedLength() <= 0 || treffer.captured(2).isEmpty()) return;
    QString regel = treffer.captured(2);
    regel.remove(QRegularExpression(QStringLiteral("\\s")));
    // Set as soon as a rule with content is found, even if it names no margin; the viewer then
    // gets the values from the settings.
    fseitenraender = true;
    for (QString teil : regel.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        teil = teil.toLower().remove(QStringLiteral("cm"));
        const int doppelpunkt = teil.indexOf(QLatin1Char(':'));
        const QString name = (doppelpunkt < 0 ? teil : teil.left(doppelpunkt)).trimmed();
        const QString wert = doppelpunkt < 0 ? QString() : teil.mid(doppelpunkt + 1).trimmed();
        bool zahl = false;
        const float w = wert.toFloat(&zahl);
        // Only plain numbers in cm count. "20mm" is no number once "cm" has been removed and is
        // skipped; the short form "margin" matches none of the names below.
        if (name.isEmpty() || !zahl) continue;
        if (name == QLatin1String("margin-top")) fraender[0] = w;
        else if (name == QLatin1String("margin-bottom")) fraender[1] = w;
        else if (name == QLatin1String("margin-left")) fraender[2] = w;
        else if (name == QLatin1String("margin-right")) fraender[3] = w;
    }
}

void CGXmlBericht::schliesse_selbst(bool danach_schliessen)
{
    // close() deletes through deleteLater, so the calling method may still finish.
    if (danach_schliessen) close();
}

// Works out the absolute path for a saved copy, or an empty string when the place is refused or
// the user says no. A relative place counts from the output directory, and an absolute one is
// accepted only if it lies below that directory.
QString CGXmlBericht::pruefe_speicherort(const QString& html) const
{
    const QString ordner = fausgabeverzeichnis;
    // "/" is refused as a folder: with the added slash the comparison below would look for "//"
    // and match nothing.
    if (QString(fspeicherort).trimmed().isEmpty() || ordner.isEmpty() || ordner == QLatin1String("/")) {
        CQCat::gib_instanz()->error(CQString(tr("Speicherort '%1' abgelehnt: kein Ordner.").arg(QString(fspeicherort))));
        return QString();
    }
    const QString basis = QDir::cleanPath(QDir(ordner).absolutePath());
    QString ziel = QDir::cleanPath(QDir(basis).absoluteFilePath(fspeicherort));
    // Done before the comparison, so a place such as "." becomes the output directory plus the
    // name of the HTML file and is accepted.
    if (QFileInfo(ziel).isDir()) ziel = QDir::cleanPath(ziel + QLatin1Char('/') + QFileInfo(html).fileName());
    // cleanPath has already resolved "..": with "/a/aus" as the base, "../x.html" becomes
    // "/a/x.html" and fails. The added slash keeps "/a/aus2/x.html" from passing as part of
    // "/a/aus".
    if (!ziel.startsWith(basis + QLatin1Char('/'))) {
        CQCat::gib_instanz()->error(
            CQString(tr("Speicherort '%1' abgelehnt: er liegt nicht unter '%2'.").arg(QString(fspeicherort), basis)));
        return QString();
    }
    if (QFileInfo::exists(ziel)) {
        const auto antwort = CQMessageBox::question(
            gib_hauptwidget(), gib_programmname(),
            CQString(tr("Die Datei '%1' gibt es schon. Überschreiben?").arg(ziel.toHtmlEscaped())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) return QString();
    }
    return ziel;
}

void CGXmlBericht::zeige_html(const CQString& html, bool danach_schliessen)
{
    // A mailed report gets no viewer; when the mail was forced by the caller, the directives stay
    // empty.
    if (faktionsmodus == 2) {
        // The report's own directive chooses the recipients.
        CBerichtDirektiven direktiven;
        if (!fxml_aktion.isEmpty()) direktiven[CQString("automatische_aktion")] = fxml_aktion;
        fuehre_aktion_aus(html, direktiven);
        schliesse_selbst(danach_schliessen);
        return;
    }
    QString speicherziel;
    if (faktionsmodus == 1) {
        speicherziel = pruefe_speicherort(html);
        if (speicherziel.isEmpty()) {
            schreibe_protokoll(tr("Der Bericht wurde nicht nach '%1' gespeichert.").arg(QString(fspeicherort)).toHtmlEscaped() +
                               QStringLiteral("<BR>"));
            // A refused place does not lose the report: the mode falls back to 0 and it is shown
            // instead.
            faktionsmodus = 0;
        }
    }
    // A view has at most one report window; deleting it also clears the QPointer.
    if (fberichtsfenster) delete fberichtsfenster.data();
    // The main widget is the parent, not this view, so the window can stay open after the view is
    // gone.
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), CQString(tr("Bericht")), fpositionsfest);
    fberichtsfenster = fenster;
    CGBrowser* browser = fenster->gib_browser();
    if (fstoerung) browser->setze_stoerungsmeldung();
    if (!fkopfzeilentext.isEmpty()) browser->setze_kopfzelle(fkopfzeilentext);
    browser->zeige_quelle(html);
    browser->setze_anlagen(fanlagen);
    browser->setze_link_modus(fverweismodus);
    browser->setze_titel(fmailtext);
    browser->setze_betreff(fbetreff);
    browser->setze_zweiseitig(true);
    if (fseitenraender) browser->setze_seitenraender(fraender[0], fraender[1], fraender[2], fraender[3]);
    browser->setze_dateiname(CQString(speicherziel));
    if (!fmail_erlaubt) fenster->setze_mail_sichtbar(false);
    fenster->setWindowTitle(ftitel);
    if (faktionsmodus == 1) {
        // The window serves only as a carrier for the saving browser here; it is closed without
        // having been shown.
        browser->speichern_unter(1, false);
        fenster->close();
        schliesse_selbst(danach_schliessen);
        return;
    }
    // Must come before schliesse_selbst: the destructor deletes viewers that are not visible and
    // would take the new window with it.
    fenster->show();
    fenster->positioniere(true);
    schliesse_selbst(danach_schliessen);
}

void CGXmlBericht::zeige_fehlerbericht(const CQString& datei, bool danach_schliessen)
{
    // Errors have a window of their own, so a report already open is not replaced by the log page.
    if (ffehlerfenster) delete ffehlerfenster.data();
    auto* fenster = new CGBrowserDiag(gib_hauptwidget(), CQString(tr("Fehler-Bericht")), fpositionsfest);
    ffehlerfenster = fenster;
    CGBrowser* browser = fenster->gib_browser();
    if (!fkopfzeilentext.isEmpty()) browser->setze_kopfzelle(fkopfzeilentext);
    browser->zeige_quelle(datei);
    browser->setze_anlagen(fanlagen);
    browser->setze_link_modus(fverweismodus);
    browser->setze_betreff(fbetreff);
    browser->setze_zweiseitig(true);
    fenster->setWindowTitle(ftitel);
    // As in zeige_html, showing comes before closing, or the destructor would remove the window.
    fenster->show();
    schliesse_selbst(danach_schliessen);
}

bool CGXmlBericht::zeige_html_extern(const CQString& datei)
{
    fextern = true;
    ftitel = CQString(QCoreApplication::translate("", "Anzeige HTML"));
    // From here on this view writes to another log page, which keeps these messages apart from
    // those of the normal reports. The change is not undone, nor is the one to fextern.
    fprotokollseite = CQString(QString(fbasisverzeichnis) + QStringLiteral(".fehler_explore_html.html"));
    erzeuge_protokollseite();
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("zeige_html_extern: ") + QString(datei)));
    // openUrl tells only whether a handler was found and asked, not whether the page appeared. An
    // empty name fails without being tried.
    const bool ok = !datei.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QString(datei)));
    if (!ok) {
        melde_fehlerzeile(tr("Konnte Datei '%1' nicht anzeigen.").arg(QString(datei)));
        melde_fehlerzeile(tr("Der Prozess 'cmd.exe' konnte nicht gestartet werden."));
    }
    setze_wartecursor(false);
    if (!ok) zeige_fehlerbericht(fprotokollseite, true);
    return ok;
}

// Joins the end of an export to the display: after success the prepared files go to zeige_bericht,
// after a failure the log page is shown and the view closes.
void CGXmlBericht::beende_export(bool fehlgeschlagen, bool exportfehler)
{
    if (!oeffne_protokoll()) return;
    if (exportfehler) {
        melde_fehlerzeile(tr("Fehler beim Export in %1").arg(QString(fxmldatei)));
        // An export error always counts as a failed run too, so the page then has both lines.
        fehlgeschlagen = true;
    }
    if (fehlgeschlagen) {
        melde_fehlerzeile(tr("Konnte XML-Bericht '%1' nicht generieren.").arg(QString(fxmldatei)));
        zeige_fehlerbericht(fprotokollseite, true);
        return;
    }
    zeige_bericht(fxsldatei, fxmldatei, false);
}

void CGXmlBericht::prozessfertigSlot()
{
    setze_wartecursor(false);
    if (fextern) return;
    if (!QFile::exists(fhtmldatei)) {
        // The page may have been written under a percent-encoded name: "Bericht Ä.html" is then
        // looked for as "Bericht%20%C3%84.html". The replacement covers the whole path, folders
        // included.
        QString name = fhtmldatei;
        const std::pair<const char*, const char*> ERSETZUNGEN[] = {
            {" ", "%20"},     {"Ä", "%C3%84"}, {"Ö", "%C3%96"}, {"Ü", "%C3%9C"},
            {"ä", "%C3%A4"}, {"ö", "%C3%B6"}, {"ü", "%C3%BC"}, {"ß", "%C3%9F"}};
        for (const auto& e : ERSETZUNGEN) name.replace(QString::fromUtf8(e.first), QString::fromUtf8(e.second));
        CQCat::gib_instanz()->warn(CQString(QStringLiteral("Verschiebe ") + name + QStringLiteral(" -> ") + QString(fhtmldatei)));
        // The encoded file is removed only after the copy succeeded, so a failed copy loses
        // nothing.
        if (QFile::copy(name, fhtmldatei)) QFile::remove(name);
    }
    if (QFile::exists(fhtmldatei)) {
        zeige_html(fhtmldatei, false);
        return;
    }
    if (!oeffne_protokoll()) return;
    const QFileInfo info(fhtmldatei);
    const QStringList zeilen = {
        QStringLiteral("<font color=\"#ff0000\"><p><b>") + tr("Der Bericht kann nicht angezeigt werden !") +
            QStringLiteral("</b></p>"),
        QStringLiteral("<BR>"),
        tr("Die HTML-Berichtsdatei '%1' wurde erzeugt.").arg(info.fileName().toHtmlEscaped()) + QStringLiteral("<BR>"),
        tr("Die Datei kann jedoch nicht angezeigt werden, da JAVA den Pfad") + QStringLiteral("<BR>"),
        info.absolutePath().toHtmlEscaped() + QStringLiteral("<BR>"),
        tr("modifiziert hat.") + QStringLiteral("<BR>"),
        QStringLiteral("<BR>"),
        tr("Lösungsmöglichkeiten:") + QStringLiteral("<BR>"),
        tr("- Wählen Sie eine andere Berichtsmethode") + QStringLiteral("<BR>"),
        tr("- Verwenden Sie nur Pfadnamen OHNE Sonderzeichen") + QStringLiteral("<BR>")};
    // The lines are already HTML with names escaped, so they go straight to the page without
    // melde_fehlerzeile, which would escape the tags.
    for (const QString& z : zeilen) schreibe_protokoll(z);
    zeige_fehlerbericht(fprotokollseite, true);
}

const QStringList& CGXmlBericht::gib_methodenliste()
{
    static QStringList liste;
    // The position is the method number, so entries 2 and 3 must match ist_webengine_methode and
    // ist_browser_methode. The list is filled anew on each call, so its texts follow the current
    // translation; callers hold a reference to the same list.
    liste = QStringList{tr("undefiniert"), QString(), QStringLiteral("Qt WebEngine"), QStringLiteral("Ext. Surfpane")};
    return liste;
}

unsigned CGXmlBericht::gib_methode() { return gib_sv_methode_xml_bericht().gib_wert(); }

void CGXmlBericht::setze_methode(unsigned methode) { gib_sv_methode_xml_bericht().setze_wert(methode); }

bool CGXmlBericht::ist_webengine_methode() { return gib_methode() == 2; }

bool CGXmlBericht::ist_browser_methode() { return gib_methode() == 3; }

// Returns true on an error, the reverse of kopiere_vorlage. The settings are passed on anew each
// time because they may have changed since the last call.
bool CGXmlBericht::bereite_vorlage_vor(bool& extern_, const CQString& berichtsname, const CQString& vorlage,
                                       CQString& xml_datei)
{
    fvorlage.setze_verzeichnisse(fausgabeverzeichnis, fbasisverzeichnis);
    fvorlage.setze_dateireferenz_modus(fverweismodus);
    fvorlage.setze_externer_browser(fextern);
    fvorlage.setze_protokollseite(fprotokollseite);
    // The lambda keeps this; that holds because the template object is a member and ends with the
    // view.
    fvorlage.setze_fehleranzeige([this](const QString& seite) { zeige_fehlerbericht(CQString(seite), true); });
    QString xml = xml_datei;
    const bool fehler = fvorlage.bereite_vorlage_vor(extern_, berichtsname, vorlage, xml);
    // The three names are taken over even after an error, so beende_export can name the XML file
    // in its message.
    fxsldatei = CQString(fvorlage.gib_xsl_datei());
    fxmldatei = CQString(fvorlage.gib_xml_datei());
    fhtmldatei = CQString(fvorlage.gib_html_datei());
    for (const QString& a : fvorlage.gib_anlagen())
        if (!fanlagen.contains(a)) fanlagen << a;
    xml_datei = CQString(xml);
    return fehler;
}

bool CGXmlBericht::kopiere_vorlage(const CQString& vorlage, const CQString& ziel)
{
    fvorlage.setze_verzeichnisse(fausgabeverzeichnis, fbasisverzeichnis);
    fvorlage.setze_dateireferenz_modus(fverweismodus);
    fvorlage.setze_protokollseite(fprotokollseite);
    const bool ok = fvorlage.kopiere_vorlage(vorlage, ziel);
    // Copying may bring up further attachments; they join those already collected.
    for (const QString& a : fvorlage.gib_anlagen())
        if (!fanlagen.contains(a)) fanlagen << a;
    return ok;
}

CQString CGXmlBericht::ersetze_variablen(const CQString& zeile)
{
    fvorlage.setze_verzeichnisse(fausgabeverzeichnis, fbasisverzeichnis);
    fvorlage.setze_dateireferenz_modus(fverweismodus);
    const CQString ergebnis(fvorlage.ersetze_variablen(zeile));
    // Replacing variables can add attachments as a side effect, so this is more than a text
    // function.
    for (const QString& a : fvorlage.gib_anlagen())
        if (!fanlagen.contains(a)) fanlagen << a;
    return ergebnis;
}

CQString CGXmlBericht::gib_variablenwert(const CQString& variable)
{
    fvorlage.setze_verzeichnisse(fausgabeverzeichnis, fbasisverzeichnis);
    fvorlage.setze_dateireferenz_modus(fverweismodus);
    const CQString wert(fvorlage.gib_variablenwert(variable));
    for (const QString& a : fvorlage.gib_anlagen())
        if (!fanlagen.contains(a)) fanlagen << a;
    return wert;
}

// Gives the absolute path of a program in the "bin" folder of the support directory, or an empty
// string if there is no executable file of that name. No search path is used.
QString CGXmlBericht::gib_hilfsprogramm(const QString& name)
{
#ifdef Q_OS_WIN
    const QString datei = name + QStringLiteral(".exe");
#else
    const QString datei = name;
#endif
    const QFileInfo info(gib_support_dir(false).absolutePath() + QStringLiteral("/bin/") + datei);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) return QString();
    return info.absoluteFilePath();
}

// Tries three places in order: the configured path, the folder of the running program, then
// gib_hilfsprogramm. The result is empty when none has it.
QString CGXmlBericht::gib_bna_sender()
{
    const auto ausfuehrbar = [](const QFileInfo& info) {
        // A relative configured path is passed over, as it would depend on the current directory.
        return !info.filePath().isEmpty() && info.isAbsolute() && info.isFile() && info.isExecutable();
    };
    const QFileInfo konfiguriert{QString(gib_bna_sender_pfad())};
    if (ausfuehrbar(konfiguriert)) return konfiguriert.absoluteFilePath();
#ifdef Q_OS_WIN
    const QString datei = QStringLiteral("bna_sender.exe");
#else
    const QString datei = QStringLiteral("bna_sender");
#endif
    // Both trees build and install it beside the desktop program.
    const QFileInfo daneben(gib_anwendungs_dir().absoluteFilePath(datei));
    if (ausfuehrbar(daneben)) return daneben.absoluteFilePath();
    return gib_hilfsprogramm(QStringLiteral("bna_sender"));
}

QString CGXmlBericht::lies_ergebnisseite(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QString();
    const QByteArray inhalt = datei.readAll();
    // A read error gives a null string, so half a page is not taken for a result.
    if (datei.error() != QFileDevice::NoError) return QString();
    // The codec follows the charset named in the page itself; UTF-8 is used when it names none.
    const QString text = QTextCodec::codecForHtml(inhalt, QTextCodec::codecForName("UTF-8"))->toUnicode(inhalt);
    return text.trimmed().isEmpty() ? QString() : text;
}

// modus decides what happens to old content: with Append it stays, otherwise WriteOnly alone
// empties the file.
bool CGXmlBericht::schreibe_text(const QString& pfad, const QString& text, QIODevice::OpenMode modus)
{
    QFile datei(pfad);
    if (!datei.open(modus | QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    // QFile buffers, so a full disk may show only in flush(); both results are needed for a true
    // answer. The comparison is with the number of UTF-8 bytes, not of characters.
    return datei.write(bytes) == bytes.size() && datei.flush();
}
