#include "zevav/model/xmlparser_werte.h"

#include "zevav/model/cstoerungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cxmlbasishandler.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace xmlparser_werte {

void CElementwert::melde_unlesbar() const
{
    if (fgemeldet || !fmelder) return;
    fgemeldet = true;
    const QString muster = QCoreApplication::translate("CXmlParser", "Datenfeld: %1 (Zeile %2, Spalte %3)");
    fmelder(CQString(fuelle_platzhalter(muster, {fhandler.gib_element(), QString::number(fhandler.gib_zeilennummer()),
                                                 QString::number(fhandler.gib_spaltennummer())})));
}

double CElementwert::zahl()
{
    if (fzahl) return *fzahl;
    const QString t = ftext.trimmed();
    double wert = NICHT_GESETZT_D;
    if (!t.isEmpty()) {
        bool ok = false;
        // No group separators: "12,250" is the decimal comma of our own
        // exports, not twelve thousand.
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        double v = c.toDouble(t, &ok);
        if (!ok) v = c.toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        if (!ok) {
            // The locales the handler knows besides the C form.
            v = fhandler.gib_double(CQString(t));
            ok = v != 0.0;
        }
        if (ok && std::isfinite(v))
            wert = v;
        else
            melde_unlesbar();
    }
    fzahl = wert;
    return wert;
}

int CElementwert::ganz()
{
    if (fganz) return *fganz;
    const QString t = ftext.trimmed();
    int wert = NICHT_GESETZT;
    if (!t.isEmpty()) {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok)
            wert = v;
        else
            melde_unlesbar();
    }
    fganz = wert;
    return wert;
}

int CElementwert::anzahl()
{
    const int v = ganz();
    if (v >= 0) return v;
    melde_unlesbar();
    return NICHT_GESETZT;
}

CZeitVDN CElementwert::zeit()
{
    if (ftext.trimmed().isEmpty()) return CZeitVDN();
    try {
        return fhandler.gib_zeit<CZeitVDN>(ftext);
    } catch (CFehlerBasis&) {
        melde_unlesbar();
    }
    return CZeitVDN();
}

}  // namespace xmlparser_werte
