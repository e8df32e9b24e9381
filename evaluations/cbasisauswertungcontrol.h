// Controller of one evaluation of any sector: binds the evaluation, its
// result window and its result model, runs the computation (normally on a
// job thread that a 200 ms timer polls), hands the table to the window,
// sorts it and forwards the window's row actions to the evaluation. Serves
// the unattended runs of stored configurations too (hidden window, Excel
// export at the end).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QObject>
#include <QPointer>

#include <functional>

class CBasisAuswertungAbstraktion;
class CBasisAuswertungen;
class CBasisAuswertungPresentation;
class CQLogBase;
class QThread;
class QTimer;

class CBasisAuswertungControl : public QObject {
    Q_OBJECT
public:
    // The name is not used.
    CBasisAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    // Deletes abstraction, window and timer; a computation still running is
    // cancelled and waited for first.
    ~CBasisAuswertungControl() override;

    // Window and timer to the slots; the sector constructor calls it once
    // it has made window and abstraction.
    void verbinde_signale();
    void setze_auswertung(CBasisAuswertungen* auswertung, int typ);
    // Modes: 0 compute on the thread, 1 open without computing (unless the
    // sector builds automatically), 2 compute here, 3 compute on the thread
    // (automatic starters). False after an error.
    bool starte_auswertung(const int& modus);
    // On the job thread: the abstraction fills its model.
    void berechne_tabelle(const int& modus);
    // The model into the window's table; ends the window's running state.
    bool zeige_ergebnis(const int& modus);

    virtual QObject* gib_presentation();
    virtual bool zeige_und_starte();
    virtual bool starte_mit_optionen(const bool& mit_einstellungen, const bool& berechnen);
    // Emits auswertung_signal(-1); the window's closeEvent calls it.
    virtual void fenster_geschlossen();
    virtual bool ist_presentation(QObject* objekt);
    virtual void thread_beendet();
    // Empty here; every sector control starts its worker thread (see
    // starte_rechnung).
    virtual void Starten(const int& modus);

    CBasisAuswertungen* gib_auswertung() const { return fauswertung; }
    CBasisAuswertungAbstraktion* gib_abstraktion() const { return fabstraktion; }
    QThread* gib_thread() const { return fthread; }
    QTimer* gib_timer() const { return ftimer; }

    QThread* fthread = nullptr;
    bool fautomatisch = false;
    QPointer<CBasisAuswertungPresentation> fpresentation;
    CBasisAuswertungAbstraktion* fabstraktion = nullptr;
    CBasisAuswertungen* fauswertung = nullptr;
    int fauswertungstyp;
    QTimer* ftimer = nullptr;
    int fstartmodus = 0;

signals:
    void auswertung_signal(int ausw_typ);
    void control_signal();

public slots:
    void refresh_slot();
    void auswertung_slot(int typ);
    void sortierewerte_slot(int spalte);
    void zeileaction_slot(int zeile);
    void awaction_slot();
    void zeileRMB_slot(int zeile);
    void zeileMove_slot(int zeile);
    void zeilesetHG_slot(int zeile);
    void zeileBearbeitungAbgeschlossen_slot(int zeile);
    void slot_timer();

protected:
    // Makes the sector's worker thread (log, job type, evaluation).
    using FThreadErzeuger = std::function<QThread*(CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung)>;
    // What every sector's Starten does; klasse names the sector control in
    // the debug line ("CAuswertungControl").
    void starte_rechnung(const CQString& klasse, const int& modus, const FThreadErzeuger& erzeuge);
    // "Ausnahme: %1. Line %2" at ERROR to the control's category.
    void protokolliere_ausnahme(const CQString& text, int zeile);
};
