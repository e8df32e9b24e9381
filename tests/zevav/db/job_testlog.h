// A job log for the import operations: keeps each line as plain text with
// its level, and the steps; a shell that records the wait cursor and hands
// out a main widget which keeps the events posted to it.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QThread>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace orvesta::test {

class CJobTestLog : public CCBaseLog {
public:
    struct SZeile {
        QString text;
        int level;
    };

    CJobTestLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CJobTestLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        // the central log call sends coloured HTML, the blank lines plain text
        const QString klar = text.contains(QLatin1Char('<')) ? ohne_html(text) : QString(text);
        zeilen.push_back({klar, level});
        if (level == 2)
            setze_fehler();
        else if (level == 1)
            setze_warnung();
        if (beim_schreiben)
            beim_schreiben(klar);
    }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int art) override { schreibe_zeile(text, art); }

    // Tags removed and entities decoded, the blanks kept as they are.
    static QString ohne_html(const QString& html)
    {
        QString t = html;
        t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        t.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        return QTextDocumentFragment::fromHtml(t).toPlainText();
    }

    QStringList texte() const
    {
        QStringList t;
        for (const SZeile& z : zeilen)
            t << z.text;
        return t;
    }
    // The level of the first line that is the text, -1 when none.
    int level(const QString& text) const
    {
        for (const SZeile& z : zeilen)
            if (z.text == text)
                return z.level;
        return -1;
    }
    bool hat(const QString& text) const { return level(text) >= 0; }
    bool hat_teil(const QString& teil) const
    {
        for (const SZeile& z : zeilen)
            if (z.text.contains(teil))
                return true;
        return false;
    }

    std::vector<SZeile> zeilen;
    std::function<void(const QString&)> beim_schreiben;
};

// Keeps a copy of what each posted event of the given type carried.
class CEreignisFaenger : public QWidget {
public:
    std::function<void(QEvent*)> bei_ereignis;
    int anzahl = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == static_cast<QEvent::Type>(10007)) {
            ++anzahl;
            if (bei_ereignis)
                bei_ereignis(e);
            return true;
        }
        return QWidget::event(e);
    }
};

// The shell while it lives: main widget, and the wait-cursor calls with the
// thread they came on.
class CTestShell : public CShellDienste {
public:
    explicit CTestShell(QWidget* haupt) : fhaupt(haupt) { setze_shell_dienste(this); }
    ~CTestShell() override { setze_shell_dienste(nullptr); }
    QWidget* gib_hauptwidget() override { return fhaupt; }
    void setze_wartecursor(bool an, bool* pfeil) override
    {
        cursor.push_back({an, pfeil && *pfeil, QThread::currentThread()});
    }
    struct SCursor {
        bool an;
        bool pfeil;
        QThread* thread;
    };
    std::vector<SCursor> cursor;

private:
    QWidget* fhaupt;
};

}  // namespace orvesta::test
