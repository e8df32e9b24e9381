/*
 * Turns the text of one XML element into numbers, counts, times or Latin-1 bytes. Blank text
 * yields the not-set value silently, while unreadable text yields it after a report through
 * melde_unlesbar. Numbers and integers are cached, failures included, and one flag shared by the
 * conversions limits an element to a single message. Position and element name come from the
 * handler at the moment of reporting, so convert while it still stands on that element.
 */
#include "zevav/model/xmlparser_werte.h"

#include "zevav/model/cstoerungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cxmlbasishandler.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace xmlparser_werte {

namespace {

// The C form without group separators: "12,250" is the decimal comma of
// our own exports, not twelve thousand.
const QLocale& c_ohne_gruppen()
{
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    return c;
}

}  // namespace

std::string CElementwert::latin1() const
{
    const QChar* z = ftext.constData();
    const int n = ftext.size();
    std::string ergebnis(static_cast<std::size_t>(n), '\0');
    for (int i = 0; i < n; ++i) {
        // Works per UTF-16 unit: U+00E4 becomes byte 0xE4, U+20AC becomes '?', and a surrogate
        // pair gives two.
        const char16_t c = z[i].unicode();
        ergebnis[static_cast<std::size_t>(i)] = c > 0xFF ? '?' : static_cast<char>(c);
    }
    return ergebnis;
}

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
    const QStringView t = QStringView(static_cast<const QString&>(ftext)).trimmed();
    double wert = NICHT_GESETZT_D;
    if (!t.isEmpty()) {
        bool ok = false;
        const QLocale& c = c_ohne_gruppen();
        double v = c.toDouble(t, &ok);
        if (!ok) {
            // With "." for ",", a short text in place.
            constexpr int kKurz = 64;
            // Exactly 64 characters still fit here; lang is declared at this level because z may
            // point into it until the parse below.
            QChar kurz[kKurz];
            QString lang;
            QChar* z = kurz;
            if (t.size() > kKurz) {
                lang = t.toString();
                z = lang.data();
            } else {
                std::copy(t.begin(), t.end(), kurz);
            }
            std::replace(z, z + t.size(), QChar(QLatin1Char(',')), QChar(QLatin1Char('.')));
            v = c.toDouble(QStringView(z, t.size()), &ok);
        }
        if (!ok) {
            // The locales the handler knows besides the C form.
            v = fhandler.gib_double(CQString(t.toString()));
            // Zero counts as failure here; a plain "0" was already accepted by the C form.
            ok = v != 0.0;
        }
        // The C form also accepts "inf" and "nan", which must not reach callers.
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
        // "12.0" and values beyond int fail too.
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
    // NICHT_GESETZT is positive, so blank text leaves here unlogged. For "-3" the cache keeps -3,
    // and ganz() still returns it.
    if (v >= 0) return v;
    melde_unlesbar();
    return NICHT_GESETZT;
}

CZeitVDN CElementwert::zeit()
{
    if (ftext.trimmed().isEmpty()) return CZeitVDN();
    try {
        // Not cached: a repeated call parses again, but logs nothing new.
        return fhandler.gib_zeit<CZeitVDN>(ftext);
    } catch (CFehlerBasis&) {
        melde_unlesbar();
    }
    return CZeitVDN();
}

}  // namespace xmlparser_werte
