// Progress-log core of the job windows: the worker writes lines, titles and
// progress from its thread; every change of a widget reaches the window's
// GUI thread as a posted event.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"

#include <QElapsedTimer>
#include <QEvent>

#include <atomic>
#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class QProgressBar;
class QTextEdit;
class QThread;
class QTimer;
class QTimerEvent;
class QWidget;

// Event numbers posted to the log windows.
constexpr int EREIGNIS_LOG_FORTSCHRITT = 10001;
constexpr int EREIGNIS_LOG_TEXTZEILE = 10002;
constexpr int EREIGNIS_LOG_TITELZEILE = 10003;
constexpr int EREIGNIS_LOG_GESAMTSCHRITTE = 10004;
constexpr int EREIGNIS_LOG_EINSTELLUNG = 10007;
constexpr int EREIGNIS_LOG_TITELDATEN = 10008;

class CCbaseLogFortschrittGeaendert : public QEvent {
public:
    explicit CCbaseLogFortschrittGeaendert(int wert)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_FORTSCHRITT)), fwert(wert) {}
    int fwert;
};

class CCbaseLogNeueTextzeile : public QEvent {
public:
    CCbaseLogNeueTextzeile(const CQString& text, int typ)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_TEXTZEILE)), ftext(text), ftyp(typ) {}
    CQString ftext;
    int ftyp;
};

class CCbaseLogNeueTitelzeile : public QEvent {
public:
    explicit CCbaseLogNeueTitelzeile(const CQString& text)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_TITELZEILE)), ftext(text) {}
    CQString ftext;
};

// Negative total: the job is ready (OK and protocol button enabled).
class CCbaseLogsetTotalSteps : public QEvent {
public:
    explicit CCbaseLogsetTotalSteps(int gesamt)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_GESAMTSCHRITTE)), fgesamt(gesamt) {}
    int fgesamt;
};

// Key 1: show (value 1) or hide (0) the protocol button.
class CCbaseLogSetting : public QEvent {
public:
    CCbaseLogSetting(int schluessel, int wert)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_EINSTELLUNG)), fschluessel(schluessel),
          fwert(wert) {}
    int fschluessel;
    int fwert;
};

class CCbaseLogTitelData : public QEvent {
public:
    explicit CCbaseLogTitelData(const CQString& text)
        : QEvent(static_cast<QEvent::Type>(EREIGNIS_LOG_TITELDATEN)), ftext(text) {}
    CQString ftext;
};

class CCBaseLog : public CQLogBase {
public:
    ORV_NUR_RECORD

    // eigner receives the events and is the parent of the tick timer.
    explicit CCBaseLog(QWidget* eigner);
    ~CCBaseLog() override;

    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    using CQLogBase::schreibe_titelzeile;
    using CLogBase::setze_fortschritt;

    // --- any thread ---
    void setze_fortschritt(const unsigned int& schritt) override;
    void setze_gesamtschritte(const unsigned int& anzahl) override;
    // Lines of type 1..3 become one coloured span unless they hold one.
    void schreibe_zeile(const CQString& text, const int& typ) override;
    void schreibe_titelzeile(const CQString& text) override;
    void setze_titeldaten(const CQString& text) override;
    void neue_titelzeile(const CQString& text) { schreibe_titelzeile(text); }
    void zeige_protokoll_knopf(bool zeigen);

    bool versteht_html() const override { return true; }
    // Clears the warning mark only.
    void setze_status_zurueck() override;
    void setze_fehler_zurueck() { ffehler = false; }
    // The error mark of the catch handlers.
    void markiere_fehler() { setze_fehler(); }
    bool gib_offen_halten() const { return ist_offen_halten(); }
    void setze_fertig() { markiere(); }
    bool gib_abbruch() const { return ist_abgebrochen(); }
    void setze_abbruch() { fabbruch = true; }

    // --- GUI thread ---
    // The action line (shown with the text); nothing without one.
    void setze_aktionszeile(const CQString& text);
    // The information field of the log: the action line.
    void setze_text(const CQString& text) override { setze_aktionszeile(text); }

    virtual void thread_beendet() = 0;
    virtual void setze_dateityp(const CQString& filter, const CQString& endung);

    // Takes ownership of the thread and starts it at idle priority.
    void starte_thread(QThread* thread);
    // Takes ownership; the next tick starts it.
    void starte_thread_verzoegert(QThread* thread);
    void pruefe_thread();
    void pruefe_timer_ereignis(QTimerEvent* ereignis);
    void verarbeite_ereignis(QEvent* ereignis);

    void setze_abbruch_knopf(bool benutzen);
    void setze_protokoll_knopf(bool zeigen, const CQString& datei);
    // The user's cancel request: keep-open mark and cancel mark.
    void abbrechen();
    void zeige_vorgangsprotokoll();
    void drucke();
    // atyp 0 text, 1 HTML, 2 PDF, other: the given or own file type.
    void speichere_als(int atyp, const CQString& endung, const CQString& filter);
    // The job's protocol file stays when the window goes (it is removed
    // otherwise, unless the user saved over it).
    void behalte_protokolldatei() { fprotokoll_behalten = true; }
    void setze_richtext(int wert) { frichtext = wert; }

    QThread* gib_thread() const { return fthread; }
    QTimer* gib_tick_timer() const { return ftimer; }
    const CQString& gib_protokolldatei() const { return fprotokolldatei; }
    unsigned int gib_gesamtschritte() const { return fgesamtschritte; }

protected:
    // Leaves both log groups; the windows call it first in their destructor
    // so that no line is delivered to a half-destroyed window.
    void verlasse_loggruppen();
    void poste(QEvent* ereignis);

    QObject* feigner;
    QElapsedTimer fletzter_fortschritt;
    std::atomic<bool> ferzwinge_fortschritt{true};
    std::atomic<bool> fabbruch_scharf{false};
    bool fabbruch_knopf_benutzt = false;
    bool fstart_wartet = false;
    CQString fendung;
    CQString ffilter;
    CQString fprotokolldatei;
    bool fprotokoll_behalten = false;
    std::atomic<std::uint32_t> fgesamtschritte{0};
    int ffenster_timer = -1;
    std::atomic<int> frichtext{0};
    QThread* fthread = nullptr;

public:
    // Widgets of the window (not owned); each may stay null.
    QProgressBar* fprogressbar = nullptr;
    QTextEdit* ftextview = nullptr;
    QWidget* fokknopf = nullptr;
    QWidget* fabbruchknopf = nullptr;
    QWidget* fprotokollknopf = nullptr;
    QObject* fdruckknopf = nullptr;
    QObject* fspeicherknopf = nullptr;
    QLabel* ficon = nullptr;
    QLabel* ftitel = nullptr;
    QLabel* fdaten = nullptr;
    QWidget* faktionszeile = nullptr;

private:
    void fuehre_start_aus();
    QTimer* ftimer = nullptr;
};

// The report viewer of the job protocol (name "Vorgangsprotokoll"), shown
// non-modally. The report-viewer layer registers its dialog; until then a
// plain text browser shows the file. The viewer reads the file when it is
// called: the file goes with the job's window.
using CProtokollAnzeigeHook =
    std::function<void(QWidget* eltern, const CQString& name, const CQString& datei,
                       const CQString& titel)>;
void setze_protokollanzeige_hook(CProtokollAnzeigeHook hook);
// True while a service is registered.
bool ist_protokollanzeige_hook_gesetzt();
void zeige_protokolldatei(QWidget* eltern, const CQString& name, const CQString& datei,
                          const CQString& titel);
// The text of a protocol file (written in the 8-bit code page of
// CQIODatei); empty when it cannot be read.
QString lies_protokolltext(const CQString& datei);
