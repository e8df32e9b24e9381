// Answers every message box shown while it lives: the button with the
// text when there is one, else Ok; the texts and titles are kept.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace orvesta::test {

class CBoxAntworten {
public:
    CBoxAntworten()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->property("test_beantwortet").toBool()) continue;
                box->setProperty("test_beantwortet", true);
                ftexte << box->text();
                ftitel << box->windowTitle();
                QAbstractButton* knopf = nullptr;
                for (QAbstractButton* b : box->buttons())
                    if (!fknopf.isEmpty() && b->text() == fknopf) knopf = b;
                if (knopf)
                    knopf->click();
                else
                    box->done(QMessageBox::Ok);
            }
        });
        ftimer.start(5);
    }
    void antworte(const QString& knopf) { fknopf = knopf; }
    void leere()
    {
        ftexte.clear();
        ftitel.clear();
    }
    // The button to press from now on (by its text).
    void setze_knopf(const QString& text) { fknopf = text; }
    const QStringList& texte() const { return ftexte; }
    const QStringList& titel() const { return ftitel; }

private:
    QTimer ftimer;
    QString fknopf;
    QStringList ftexte;
    QStringList ftitel;
};

}  // namespace orvesta::test
