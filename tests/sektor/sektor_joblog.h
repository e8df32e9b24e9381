// A job's log that keeps its lines and progress steps and can stand for a
// cancel.
#pragma once

#include "foundation/steuer/meldung.h"

#include <QStringList>
#include <QTextDocumentFragment>

#include <vector>

namespace orvesta::test {

class CSektorJobLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    void schreibe_zeile(const CQString& text, const int&) override { zeilen.append(text); }
    void neue_textzeile(const CQString& text, int) override { zeilen.append(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool ist_abgebrochen() const override { return abbruch; }
    // The lines as plain text (the log writes HTML; runs of blanks become one).
    QString text() const
    {
        QStringList klar;
        for (const QString& z : zeilen) klar << QTextDocumentFragment::fromHtml(z).toPlainText();
        return klar.join(QLatin1Char('\n'));
    }
    bool enthaelt(const char* t) const { return text().contains(QString::fromUtf8(t)); }
    QStringList zeilen;
    std::vector<unsigned> schritte;
    bool abbruch = false;
};

}  // namespace orvesta::test
