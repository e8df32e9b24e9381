// Answers every file dialog shown while it lives: with the path set by
// waehle (empty: cancel); caption, start directory, filter and whether it
// was an open or a save dialog are kept.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

namespace orvesta::test {

class CDateidialogAntwort {
public:
    CDateidialogAntwort()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QFileDialog*>(w);
                if (!d || !d->isVisible() || d->property("test_beantwortet").toBool()) continue;
                d->setProperty("test_beantwortet", true);
                ftitel << d->windowTitle();
                ffilter << d->nameFilters().join(QStringLiteral(";;"));
                fverzeichnisse << d->directory().absolutePath();
                fspeichern << (d->acceptMode() == QFileDialog::AcceptSave);
                foptionen << static_cast<int>(d->options());
                if (fpfad.isEmpty()) {
                    d->reject();
                } else {
                    d->selectFile(fpfad);
                    // done() skips the dialog's own replace question.
                    static_cast<QDialog*>(d)->done(QDialog::Accepted);
                }
            }
        });
        ftimer.start(5);
    }
    void waehle(const QString& pfad) { fpfad = pfad; }
    int anzahl() const { return ftitel.size(); }
    const QStringList& titel() const { return ftitel; }
    const QStringList& filter() const { return ffilter; }
    const QStringList& verzeichnisse() const { return fverzeichnisse; }
    const QList<bool>& speichern() const { return fspeichern; }
    const QList<int>& optionen() const { return foptionen; }

private:
    QTimer ftimer;
    QString fpfad;
    QStringList ftitel;
    QStringList ffilter;
    QStringList fverzeichnisse;
    QList<bool> fspeichern;
    QList<int> foptionen;
};

}  // namespace orvesta::test
