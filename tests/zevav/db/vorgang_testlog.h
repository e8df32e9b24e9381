// A job log for the tests of the job operations: keeps the plain text and
// level of its lines, its progress and its step counts.
#pragma once

#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTextDocumentFragment>

#include <vector>

namespace orvesta::test {

class CVorgangsTestLog : public CCBaseLog {
public:
    CVorgangsTestLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int& schritt) override { fortschritte.push_back(schritt); }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt.push_back(anzahl); }
    void schreibe_zeile(const CQString& text, const int& typ) override
    {
        // the central log call sends coloured HTML, a spacer plain text
        zeilen << (text.contains(QLatin1Char('<')) ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                                   : QString(text));
        stufen.push_back(typ);
        if (typ == 2) setze_fehler();
    }
    void neue_textzeile(const CQString&, int) override {}

    bool hat(const QString& zeile) const { return zeilen.contains(zeile); }
    bool enthaelt(const QString& text) const { return zeilen.join('\n').contains(text); }
    bool beginnt_mit(const QString& anfang) const
    {
        for (const QString& z : zeilen)
            if (z.startsWith(anfang)) return true;
        return false;
    }

    QStringList zeilen;
    std::vector<int> stufen;
    std::vector<unsigned> fortschritte;
    std::vector<unsigned> gesamt;
};

}  // namespace orvesta::test
