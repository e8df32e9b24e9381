// Helpers of the user administration window and exchange tests.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/cqstring.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QStringList>
#include <QTextDocumentFragment>

#include <string>

namespace orvesta::test {

// Keeps the messages of the shell instead of showing them, over the
// application's own services.
class CMeldeShell : public CBVMeldungen {
public:
    CMeldeShell()
    {
        // The application's own services register once; ours go over them.
        registriere_shell_dienste();
        setze_shell_dienste(this);
    }
};

// Keeps every message line that reaches the loggers while it lives.
class CMeldungsSammler : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { fzeilen << klartext(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    using CQLogBase::schreibe_titelzeile;
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    void neue_textzeile(const CQString& text, int) override { fzeilen << klartext(text); }

    // Lines holding the text.
    int zaehle(const QString& text) const
    {
        int anzahl = 0;
        for (const QString& zeile : fzeilen)
            if (zeile.contains(text)) ++anzahl;
        return anzahl;
    }
    bool enthaelt(const QString& text) const { return zaehle(text) > 0; }
    const QStringList& zeilen() const { return fzeilen; }
    std::string alle() const { return fzeilen.join('\n').toStdString(); }
    void leere() { fzeilen.clear(); }

private:
    // The loggers get coloured HTML.
    static QString klartext(const QString& html)
    {
        return QTextDocumentFragment::fromHtml(html).toPlainText();
    }
    QStringList fzeilen;
};

}  // namespace orvesta::test
