// Log window of a process run: a dialog log window that starts the worker
// and decides at the end whether it closes itself.
#pragma once

#include "foundation/gui/ccdiaglog.h"

#include <QIODevice>
#include <QStringList>

#include <cstdint>

class CPBThread;
class CPPRInterface;

class CProzessThread : public CCDiagLog {
    Q_OBJECT
public:
    CProzessThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~CProzessThread() override;

    // 0: hidden until output, closes when ok; 1: shown, stays open;
    // 2: hidden until output, always closes.
    void setze_fenstermodus(int modus) { ffenstermodus = modus; }
    int gib_fenstermodus() const { return ffenstermodus; }
    void setze_befehl_zeigen(bool zeigen) { fbefehl_zeigen = zeigen; }

    void starte(const QString& fenstertitel, const QString& titelzeile, CPPRInterface* handle,
                const QString& programm, const QStringList& argumente,
                QIODevice::OpenMode oeffnungsmodus, int zeitlimit_ms,
                const QByteArray& eingabe = QByteArray());
    void thread_beendet() override;
    CPBThread* gib_worker() const { return fworker; }

signals:
    void prozessfertig_signal();
    void fensterclose_signal();

public slots:
    void fensterzeigen_slot();

private:
    int32_t fmaximum = 110;
    int32_t ffenstermodus = 0;
    QString ffenstertitel;
    QString ftitelzeile;
    CPBThread* fworker = nullptr;
    bool fbefehl_zeigen = true;
};
