// Answers the message boxes of a test: every box that comes up is recorded
// (title, text) and closed with the button whose text is the next answer
// given, else with Return.
#pragma once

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
