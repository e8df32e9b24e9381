// Delivery of a report by mail: the automatic action, the mail of the
// external-browser method and the completion signal.
#include "evaluations/reports/cgxmlbericht.h"

#include "evaluations/cgmail.h"

#include "foundation/gui/covmisc.h"

#include <QDir>
#include <QFileInfo>

// Mails a finished report, either as the automatic action or for the external browser. Both paths
// first ask CGMail whether mailing is possible, then replace fmail, fill it from the view's fields
// and send last. The automatic action also connects the mail's signal, which mailrelay_slot passes
// on with the error state.
bool CGXmlBericht::fuehre_aktion_aus(const CQString& html, const CBerichtDirektiven& direktiven)
{
    faktionsmodus = 2;
    fmailart = 0;
    for (const auto& d : direktiven)
        if (QString(d.first) == QLatin1String("automatische_aktion")) fmailart = gib_mailmodus(d.second);
    // Mode and mail kind are already set here, so they stay readable when no mail is sent.
    if (!CGMail::pruefe_mailversand(true)) return true;
    fmail.reset(new CGMail);
    connect(fmail.get(), &CGMail::mailrelay_signal, this, &CGXmlBericht::mailrelay_slot);
    if (fwebengine) {
        const QFileInfo info(html);
        // Only the last suffix is replaced: "/tmp/a.b.pdf" gives "/tmp/a.b.html".
        const QString html_datei = info.fileName().isEmpty()
                                       ? QString()
                                       : info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".html");
        fmail->setze_xml_bericht(html, CQString(html_datei), false);
    } else {
        fmail->setze_berichtsdatei(html, true);
    }
    fmail->setze_anlagen(fanlagen);
    fmail->setze_link_modus(fverweismodus);
    fmail->setze_titel(fmailtext);
    fmail->setze_betreff(fbetreff);
    fmail->setze_versandart(fmailart);
    fmail->sende_bericht();
    return true;
}

void CGXmlBericht::sende_browsermail(const QString& xsl)
{
    // Works on a copy, so the added stylesheet never enters fanlagen.
    QStringList anlagen = fanlagen;
    if (!xsl.isEmpty())
        anlagen << gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/') + QFileInfo(xsl).fileName();
    if (!CGMail::pruefe_mailversand(true)) return;
    fmail.reset(new CGMail);
    fmail->setze_berichtsdatei(fhtmldatei, true);
    fmail->setze_anlagen(anlagen);
    fmail->setze_link_modus(2);
    fmail->setze_titel(fmailtext);
    fmail->setze_betreff(fbetreff);
    // The report's own directive chooses the recipients.
    fmail->setze_versandart(fmailart);
    fmail->sende_bericht();
}

void CGXmlBericht::mailrelay_slot()
{
    // Without a mail there is no error state to report, so nothing is emitted.
    if (!fmail) return;
    const bool abgebrochen = fmail->gib_fehler();
    emit mailrelay_signal(abgebrochen);
}
