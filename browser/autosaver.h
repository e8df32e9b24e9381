// Bundles frequent change notices of its parent into few calls of the
// parent's slot "save": 3 s after the last change, at once when the first
// unsaved change is older than 15 s.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

class AutoSaver : public QObject {
    Q_OBJECT
public:
    static constexpr int SPEICHER_VERZOEGERUNG_MS = 3000;
    static constexpr int LAENGSTE_WARTEZEIT_MS = 15000;

    // The parent is the object whose slot "save" is invoked.
    explicit AutoSaver(QObject* parent);
    ~AutoSaver() override;

    // Saves a pending change now; false when nothing was pending or the
    // parent's save could not be invoked. Owners call it before they go.
    bool saveNowIfPending();

public slots:
    void changeOccurred();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer ftimer;
    // Invalid while nothing is pending.
    QElapsedTimer ferste_aenderung;
};
