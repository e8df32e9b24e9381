#include "evaluations/auto/auswertungseinstellungen.h"

#include "foundation/steuer/einstellungswerte.h"

QString gib_auswertungsabschnitt(const CQString& sparte)
{
    const QString name = sparte.toLower();
    if (name == QLatin1String("zevav")) return QStringLiteral("/Privat/Auswertung");
    if (name == QLatin1String("gas")) return QStringLiteral("/Privat/Auswertung_Gas");
    if (name == QLatin1String("abwasser")) return QStringLiteral("/Privat/Auswertung_Abwasser");
    if (name == QLatin1String("wasser")) return QStringLiteral("/Privat/Auswertung_Wasser");
    if (name == QLatin1String("fernwaerme")) return QStringLiteral("/Privat/Auswertung_Fernwaerme");
    return QString();
}

CQString lies_auswertungseinstellung(const CQString& sparte, const char* art)
{
    const QString abschnitt = gib_auswertungsabschnitt(sparte);
    if (abschnitt.isEmpty()) return CQString();
    return gib_text_einstellung((abschnitt + QLatin1Char('/') + QLatin1String(art)).toStdString());
}

void schreibe_auswertungseinstellung(const CQString& wert, const CQString& sparte, const char* art)
{
    const QString abschnitt = gib_auswertungsabschnitt(sparte);
    if (abschnitt.isEmpty()) return;
    setze_einstellung_wert((abschnitt + QLatin1Char('/') + QLatin1String(art)).toStdString(), wert);
}

CQString gib_auswertejob(const CQString& sparte) { return lies_auswertungseinstellung(sparte, "AuswJob"); }
void setze_auswertejob(const CQString& name, const CQString& sparte)
{
    schreibe_auswertungseinstellung(name, sparte, "AuswJob");
}
CQString gib_excelbook(const CQString& sparte) { return lies_auswertungseinstellung(sparte, "ExcelBook"); }
void setze_excelbook(const CQString& name, const CQString& sparte)
{
    schreibe_auswertungseinstellung(name, sparte, "ExcelBook");
}
