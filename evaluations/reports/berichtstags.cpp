/*
 * Checks names that reports take from outside, writes report tags as XML and works out what to
 * record about a customer mail. The tag export tests each key with ist_berichts_elementname before
 * it reaches the XML writer. The writer's switch for empty values is static, so it is changed for
 * the length of one export through a guard object.
 */
#include "evaluations/reports/berichtstags.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace {

// The writer writes empty values again when the export ends, also by an
// error.
struct SLeereWerteAus {
    SLeereWerteAus() { CXmlSchreiber::setze_leere_werte_schreiben(false); }
    // Sets true whatever the value was before, so guards must not be nested.
    ~SLeereWerteAus() { CXmlSchreiber::setze_leere_werte_schreiben(true); }
};

}  // namespace

bool ist_berichtsvorlagenname(const QString& name)
{
    // "bericht.xsl" and "a..b" pass; "x/bericht.xsl" and ".bericht" do not.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String("..") && !name.startsWith(QLatin1Char('.'));
}

bool ist_berichts_elementname(const QString& name)
{
    if (name.isEmpty()) return false;
    const QChar erstes = name.at(0);
    if (!(erstes.isLetter() || erstes == QLatin1Char('_'))) return false;
    for (const QChar z : name)
        if (!(z.isLetterOrNumber() || z == QLatin1Char('_') || z == QLatin1Char('-') || z == QLatin1Char('.')))
            return false;
    // XML reserves names that begin with "xml" in any mix of case.
    return !name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

void schreibe_berichtstags(CQIODatei& datei, const CBerichtDirektiven& tags, const CQString& stylesheet,
                           int kundenversion)
{
    static const CQString WURZEL("Stoerungsdaten");
    CXmlSchreiber x(datei, nullptr, 0u, 2006u, stylesheet, WURZEL, 0, kundenversion, CQString());
    // Declared after the writer, so the switch is back on before the writer is destroyed.
    SLeereWerteAus leer;
    for (const auto& tag : tags) {
        if (!ist_berichts_elementname(tag.first)) {
            CQCat::gib_instanz()->error(CQString(QCoreApplication::translate("CGXmlBericht",
                                                                             "Aktion '%1' ist kein gültiger Elementname")
                                                     .arg(QString(tag.first))));
            continue;
        }
        const QString wert = tag.second;
        if (!wert.contains(QLatin1String("<item>"))) {
            x.oeffne_element(WURZEL, CQString());
            x.schreibe_element(tag.first, tag.second);
            continue;
        }
        x.oeffne_element(WURZEL, tag.first);
        QStringList teile = wert.split(QStringLiteral("<item>"), Qt::KeepEmptyParts);
        // "a<item>b<item>" splits into "a", "b" and an empty end, which is dropped. Empty parts
        // further forward stay in the list and are left to the writer's switch.
        if (!teile.isEmpty() && teile.last().isEmpty()) teile.removeLast();
        for (const QString& teil : teile) x.schreibe_element(CQString("item"), CQString(teil));
        x.oeffne_element(WURZEL, CQString());
    }
    x.schliesse_alle();
}

bool gib_kundenmail_status(bool aberr, bool abstart, int& status, QString& text)
{
    if (gib_ovmisc_kundenversion() != 24) return false;
    auto tr = [](const char* t) { return QCoreApplication::translate("CGXmlBericht", t); };
    if (abstart) {
        // A failed start changes only the text; status stays 1.
        if (status != 1) return false;
        text = aberr ? tr("Start Mailversand fehlgeschlagen") : tr("Mailversand gestartet");
        return true;
    }
    // The end is recorded as 2 for success and failure alike; only the text tells them apart.
    status = 2;
    text = aberr ? tr("- fehlgeschlagen -") : QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    return true;
}
