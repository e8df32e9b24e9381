#include "foundation/steuer/cqhtml.h"

#include "foundation/core/cfehler.h"

#include <QStringList>

ORV_KLASSE_DEF(CQHtml, CObjekt)

void CQHtml::ausgabe(std::ostream&) const {}

CQString CQHtml::html_seite(const CQString& text, const CQString& titel)
{
    QString t = text;
    t.replace(QLatin1String("\\n\\n"), QLatin1String("\\n"));
    const QStringList absaetze = t.split(QLatin1String("\\n"), Qt::SkipEmptyParts);

    QString seite = QStringLiteral("<html><head>"
                                   "<meta http-equiv=\"Content-Type\" "
                                   "content=\"text/html; charset=utf-8\">");
    if (!titel.isEmpty())
        seite += QStringLiteral("<title>") + ersetze_html_zeichen(titel) + QStringLiteral("</title>");
    seite += QStringLiteral("</head><body>");
    if (!titel.isEmpty())
        seite += QStringLiteral("<center><h1>") + ersetze_html_zeichen(titel)
                 + QStringLiteral("</h1></center>");
    for (const QString& absatz : absaetze)
        seite += QStringLiteral("<p>") + ersetze_html_zeichen(CQString(absatz)) + QStringLiteral("</p>");
    seite += QStringLiteral("</body></html>");
    return CQString(seite);
}

CQString CQHtml::ersetze_html_zeichen(const CQString& text)
{
    if (text.isEmpty()) return CQString(QStringLiteral("&nbsp;"));
    QString s = text;
    s.replace(QLatin1String("&"), QLatin1String("&amp;"));
    s.replace(QLatin1String(">="), QLatin1String("&ge;"));
    s.replace(QLatin1String("<="), QLatin1String("&le;"));
    s.replace(QLatin1String("<"), QLatin1String("&lt;"));
    s.replace(QLatin1String(">"), QLatin1String("&gt;"));
    s.replace(QLatin1String("\""), QLatin1String("&quot;"));
    s.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    s.replace(QChar(0x00E9), QLatin1String("&#233;"));
    s.replace(QChar(0x00C9), QLatin1String("&#201;"));
    s.replace(QChar(0x00E4), QLatin1String("&auml;"));
    s.replace(QChar(0x00C4), QLatin1String("&Auml;"));
    s.replace(QChar(0x00F6), QLatin1String("&ouml;"));
    s.replace(QChar(0x00D6), QLatin1String("&Ouml;"));
    s.replace(QChar(0x00FC), QLatin1String("&uuml;"));
    s.replace(QChar(0x00DC), QLatin1String("&Uuml;"));
    s.replace(QChar(0x00DF), QLatin1String("&szlig;"));
    return CQString(s);
}

CQString CQHtml::farbige_zeile(int art, const CQString& text, bool umbruch)
{
    QString farbe;
    switch (art) {
    case 0: farbe = QStringLiteral("#000000"); break;
    case 1: farbe = QString::fromStdString(gib_warnfarbe()); break;
    case 3: farbe = QStringLiteral("#999999"); break;
    default: farbe = QString::fromStdString(gib_fehlerfarbe()); break;
    }
    QString s = QStringLiteral("<span style=\"color:") + farbe + QStringLiteral("\">")
                + ersetze_html_zeichen(text) + QStringLiteral("</span>");
    if (umbruch) s += QStringLiteral("<br>");
    return CQString(s);
}
