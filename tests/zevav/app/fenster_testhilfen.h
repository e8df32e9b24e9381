// Answers the message boxes of a test: every box that comes up is recorded
// (title, text) and closed with the button whose text is the next answer
// given, else with Return.
#pragma once

#include "foundation/core/sessionvars.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <deque>
#include <vector>

namespace orvesta::test {

struct SMeldung {
    QString titel;
    QString text;
};

// The access mode while the object lives (the desktop program: 2).
class CZugriffsmodus {
public:
    explicit CZugriffsmodus(int modus = 2) : falt(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
    }
    ~CZugriffsmodus() { CSessionVars::gib_instanz().setze_modus_wert(falt); }
    CZugriffsmodus(const CZugriffsmodus&) = delete;
    CZugriffsmodus& operator=(const CZugriffsmodus&) = delete;

private:
    int falt;
};

class CMeldungsFaenger {
public:
    explicit CMeldungsFaenger(std::deque<QString> antworten = {}) : fantworten(std::move(antworten))
    {
        ftimer.setInterval(10);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            fmeldungen.push_back({box->windowTitle(), box->text()});
            if (!fantworten.empty()) {
                const QString antwort = QString(fantworten.front()).remove(QLatin1Char('&'));
                fantworten.pop_front();
                for (QAbstractButton* knopf : box->buttons()) {
                    if (knopf->text().remove(QLatin1Char('&')) == antwort) {
                        knopf->click();
                        return;
                    }
                }
            }
            QTest::keyClick(box, Qt::Key_Return);
        });
        ftimer.start();
    }
    std::vector<QString> titel() const
    {
        std::vector<QString> t;
        for (const auto& m : fmeldungen) t.push_back(m.titel);
        return t;
    }
    std::vector<SMeldung> fmeldungen;

private:
    std::deque<QString> fantworten;
    QTimer ftimer;
};

}  // namespace orvesta::test
