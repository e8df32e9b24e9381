// A log window that keeps the text lines written into it (the SQL script of
// a sector database).
#pragma once

#include "foundation/steuer/meldung.h"

#include <QStringList>

namespace orvesta::test {

class CSektorSkriptzeilen : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString&, const int&) override {}
    void neue_textzeile(const CQString& text, int) override { zeilen << QString(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    QStringList zeilen;
};

}  // namespace orvesta::test
