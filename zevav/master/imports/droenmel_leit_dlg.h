// Customer version 3: the takeover of a new fault's data from the control
// system's fault file (a modal dialog that polls its worker every 200 ms)
// and the late takeover into an open fault.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QThread>

class CLineEdit;
class CStoerung;
class CdroenmelThread;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;

class Ui_droenmel_leit {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* fstoerungnrLabel = nullptr;
    CLineEdit* fstoerungsnmrEdit = nullptr;
    QLabel* fstatustext = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButtonQuit = nullptr;
};

class Cdroenmel_leit_dlg : public CDialog {
    Q_OBJECT
public:
    Cdroenmel_leit_dlg(QWidget* eltern = nullptr, const CQString& name = CQString(),
                       Qt::WindowFlags flags = Qt::WindowFlags());
    // Without a completed takeover the fault created here is written back
    // unlocked and deleted from the database, and the fault is freed.
    ~Cdroenmel_leit_dlg() override;

    // Shows the fault's number and creates the fault in the database; a
    // failure is shown and cancels the dialog before it is shown.
    virtual void load_stoerung(CStoerung* astoerung);
    // 0 at once when the dialog was cancelled by load_stoerung.
    int exec() override;

    // The caller frees the fault itself when the takeover did not complete.
    void setze_stoerung_freigeben(bool freigeben) { fstoerung_freigeben = freigeben; }

    // Late takeover into an open fault, on the GUI thread; reports by
    // message boxes.
    static void datenuebernahme_alt(CStoerung* astoerung);

    Ui_droenmel_leit ui_droenmel_leit;

public slots:
    virtual void pushButtonOk_slot();
    virtual void pushButtonQuit_slot();
    void slot_ist_thread_beendet();

protected:
    virtual void werte_ergebnis_aus() = 0;
    void reject() override;
    // Clears the status bar, the wait cursor off, the buttons shown; with
    // abbrechen the dialog is cancelled.
    void setze_zurueck(bool abbrechen);
    void starte_abgleich();

    bool fangelegt = false;
    bool fuebernommen = false;
    bool fabgesagt = false;
    bool fstoerung_freigeben = true;
    CStoerung* fdlg_stoerung = nullptr;
    QTimer* ftimer = nullptr;
    CdroenmelThread* fthread = nullptr;
};

class Cdroenmel_leit_Thread : public Cdroenmel_leit_dlg {
    Q_OBJECT
public:
    Cdroenmel_leit_Thread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                          Qt::WindowFlags flags = Qt::WindowFlags());

    void load_stoerung(CStoerung* astoerung) override;

protected:
    void werte_ergebnis_aus() override;

private:
    CStoerung* fstoerung = nullptr;
};

// The worker: the directory search and the reading of the fault's file.
class CdroenmelThread : public QThread {
public:
    explicit CdroenmelThread(Cdroenmel_leit_dlg* dialog);

protected:
    void run() override;

private:
    Cdroenmel_leit_dlg* fdialog;
};

// The worker's search on the state's fault; stores the result code.
void fuehre_abgleich_aus(Cdroenmel_leit_dlg* dialog);
