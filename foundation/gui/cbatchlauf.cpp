#include "foundation/gui/cbatchlauf.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqstring.h"

#include <QTextStream>

CBatchLauf& gib_batchlauf()
{
    static CBatchLauf lauf;
    // The catch handlers' report rows go to the run report.
    static const bool verbunden = [] {
        setze_berichtszeilen_hook(
            [](const CQString& text) { lauf.schreibe_protokollzeile(text); });
        return true;
    }();
    (void)verbunden;
    return lauf;
}

QStringList CBatchLauf::teile_liste(const QString& text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void CBatchLauf::lies_argumente(const QStringList& argumente)
{
    std::lock_guard<std::mutex> sperre(fsperre);
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& option = argumente.at(i);
        if (option == QLatin1String("-batch")) {
            batch = true;
            continue;
        }
        if (i + 1 >= argumente.size()) break;
        const QString& wert = argumente.at(i + 1);
        bool erkannt = true;
        if (option == QLatin1String("-netz"))
            netze = teile_liste(wert);
        else if (option == QLatin1String("-stoer"))
            stoerungen = teile_liste(wert);
        else if (option == QLatin1String("-struk"))
            strukturen = teile_liste(wert);
        else if (option == QLatin1String("-inf"))
            inf = wert;
        else if (option == QLatin1String("-infm"))
            infm = wert;
        else if (option == QLatin1String("-excel"))
            excel = wert;
        else if (option == QLatin1String("-excelm"))
            excelm = wert;
        else if (option == QLatin1String("-jahr"))
            jahr = wert.toInt();  // a non-number gives 0
        else if (option == QLatin1String("-evu"))
            evu = wert;
        else if (option == QLatin1String("-log"))
            protokolldatei = wert;
        else
            erkannt = false;
        if (erkannt) ++i;
    }
}

bool CBatchLauf::ist_offen() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return offen;
}

bool CBatchLauf::hat_fehler() const
{
    std::lock_guard<std::mutex> sperre(fsperre);
    return fehler;
}

void CBatchLauf::schreibe(const QString& text)
{
    // Text mode with the 8-bit default encoding: "\n" becomes the platform's
    // line end.
    QTextStream strom(&datei);
    strom << text;
    strom.flush();
}

void CBatchLauf::oeffne_laufprotokoll()
{
    std::lock_guard<std::mutex> sperre(fsperre);
    if (protokolldatei.isEmpty()) return;
    if (datei.isOpen()) datei.close();
    datei.setFileName(protokolldatei);
    offen = datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (offen) schreibe(QStringLiteral("<html>\n<body>\n<table>\n"));
}

void CBatchLauf::schreibe_protokollzeile(const QString& text)
{
    std::lock_guard<std::mutex> sperre(fsperre);
    if (!offen) return;
    schreibe(QStringLiteral("<tr><td>") + text.toHtmlEscaped() + QStringLiteral("</td></tr>\n"));
}

void CBatchLauf::markiere_fehler(bool wert, const QString& text)
{
    std::lock_guard<std::mutex> sperre(fsperre);
    fehler = wert;
    if (!offen || !wert) return;
    // "--" would end the comment early.
    QString inhalt = text.toHtmlEscaped();
    inhalt.replace(QLatin1String("--"), QLatin1String("-&#45;"));
    schreibe(QStringLiteral("<!-- #ERROR#: ") + inhalt + QStringLiteral(" -->\n"));
}

void CBatchLauf::schliesse_laufprotokoll()
{
    std::lock_guard<std::mutex> sperre(fsperre);
    if (!offen) return;
    if (fehler) schreibe(QStringLiteral("<tr><td>#ERROR#</td></tr>\n"));
    schreibe(QStringLiteral("</table>\n</body>\n</html>\n"));
    datei.close();
    offen = false;
}
