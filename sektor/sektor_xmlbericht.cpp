/*
 * Prepares the report's files in the output folder and shows the result. The template is copied
 * first, then the callback writes the XML, and only when both have worked does zeige_bericht get
 * the two paths. Each failure is logged and added to the protocol page through
 * melde_sektor_berichtsfehler, and that page is shown instead.
 */
#include "sektor/sektor_xmlbericht.h"

#include "evaluations/reports/berichtstags.h"
#include "evaluations/reports/cgxmlbericht.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString tr_bericht(const char* text) { return QCoreApplication::translate("CGXmlBericht", text); }

}  // namespace

void melde_sektor_berichtsfehler(CGXmlBericht& bericht, const QString& text)
{
    CQCat::gib_instanz()->error(CQString(text));
    // Without the page the line stays in the log only.
    QFile seite(bericht.gib_protokollseite());
    // Append keeps the earlier lines of the page, and escaping keeps angle brackets in a text from
    // being read as HTML.
    if (seite.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        seite.write(text.toHtmlEscaped().toUtf8() + "<BR>\n");
}

void erzeuge_sektor_bericht(CGXmlBericht& bericht, const SSektorBerichtsdateien& dateien,
                            const std::function<bool(const CQString& xml, const CQString& stylesheet)>& schreibe,
                            bool senden)
{
    const QString ordner = bericht.gib_ausgabeverzeichnis();
    // A template named bericht.xsl is copied to .bericht.xsl.
    const QString kopiename = QLatin1Char('.') + dateien.vorlage;
    const QString kopie = ordner + kopiename;
    const QString xml = ordner + QLatin1Char('.') + dateien.xmlname + QStringLiteral(".xml");
    bericht.setze_htmldatei(CQString(ordner + QLatin1Char('.') + dateien.htmlname + QStringLiteral(".html")));

    // A name from a caller or a tag never leaves the support folders.
    const QString vorlage = ist_berichtsvorlagenname(dateien.vorlage)
                                ? suche_support_datei(dateien.vorlage, dateien.mit_support, true)
                                : QString();
    // The copy is tried only with a template found, as the test stops at an empty path.
    if (vorlage.isEmpty() || !bericht.kopiere_vorlage(CQString(vorlage), CQString(kopie))) {
        melde_sektor_berichtsfehler(bericht, tr_bericht("Konnte XSL-Vorlage '%1' nicht generieren.").arg(kopie));
        bericht.zeige_fehlerbericht(bericht.gib_protokollseite(), true);
        return;
    }

    bool geschrieben = false;
    try {
        // The reference is the bare file name, since copy and XML lie in the same folder.
        geschrieben = schreibe(CQString(xml), CQString(dateien.mit_verweis ? kopiename : QString()));
    } catch (CFehlerBasis&) {
        // A thrown error leaves two lines, this one and the general one below.
        melde_sektor_berichtsfehler(bericht, tr_bericht("Fehler beim Export in %1").arg(xml));
        geschrieben = false;
    }
    if (!geschrieben) {
        melde_sektor_berichtsfehler(bericht, tr_bericht("Konnte XML-Bericht '%1' nicht generieren.").arg(xml));
        bericht.zeige_fehlerbericht(bericht.gib_protokollseite(), true);
        return;
    }
    bericht.zeige_bericht(CQString(kopie), CQString(xml), senden);
}
