// Control-room mode window (customer version 25): takes the first data of
// a new fault (cause, effect, begin, place, protection trips, restoration,
// report), keeps the fault locked while it is shown and leaves through
// "Weiter HSL" (report, save, release), "Weiter BS" (the same, then the
// standard fault entry form) or "Abbrechen" (release and delete).
#pragma once

#include "zevav/entry/zobrelwartewidget_form.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/widgets/cwidget.h"

#include <QPointer>

#include <functional>
#include <iosfwd>

class CPopupAuswahl;
class CQMdiSubWindow;
class CStoerung;
class QCloseEvent;

// What the window asks of the electricity module; the defaults go to the
// module (nothing without one).
struct SWartenmodusDienste {
    // Deletes the fault (lock first); true when it is gone.
    std::function<bool(CStoerung* stoerung)> loesche_stoerung;
    // Opens the standard fault entry form for the fault, which takes the
    // fault's lock itself.
    std::function<void(CStoerung* stoerung)> oeffne_stoerungsfenster;
};
SWartenmodusDienste& gib_wartenmodus_dienste();

class CZOBRELWarteWidgetImpl : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CZOBRELWarteWidgetImpl(QWidget* eltern, const CQString& name);
    ~CZOBRELWarteWidgetImpl() override;

    void ausgabe(std::ostream& os) const override;

    // Fills the window from the fault (not owned) and takes it for editing;
    // aneu: the new-fault command has just created it (locked for this
    // session when a database is used). Null only logs.
    void zeige_stoerung(CStoerung* astoerung, const bool& aneu);
    // Puts the window into a new MDI sub-window and shows it.
    void zeige_fenster();
    void verbinde_signale();
    // Mandatory check with message; when it passes the remark is stored and
    // the report "kurzmeldung.xsl" shown.
    void zeige_bericht();

    void schreibe_bemerkung();
    void lese_bemerkung();
    bool pruefe_pflichtangaben(const bool& mit_meldung);
    bool pruefe_ta();

    CStoerung* gib_stoerung() const { return fstoerung; }
    CQMdiSubWindow* gib_subfenster() const { return fmdisubwindow; }
    // The window holds the fault's lock (with a database), or the fault is
    // open for editing (without one).
    bool haelt_sperre() const;
    bool ist_abgebrochen() const { return fabgebrochen; }
    bool ist_geschlossen() const { return fgeschlossen; }

    ui_zobrelwartewidget form;

public slots:
    // While set, closing does not save.
    void blockiere_signale(bool ablockieren);
    void warte_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void schreibberechtigung_toggled(bool atoggle, const bool& aneu = false);
    void time_changed_slot();
    void bearbeiter_slot();
    void stoerung_slot();
    void abbrechen_slot();
    void aktuellezeit_slot();
    void plausi_slot();

protected:
    void closeEvent(QCloseEvent* aevent) override;

private:
    // Saves the fault and releases the lock this window holds; false when
    // the write failed (the fault stays open and locked).
    bool gib_frei();
    // Takes the lock; false when the operation ended (conflict, window
    // replaced).
    bool nimm_zur_bearbeitung();
    bool editierbar() const;
    bool frage_abbrechen();
    // Closes through the frame (or the window alone without one); true when
    // the window closed.
    bool schliesse_fenster();
    void melde_db_fehler(const CQString& fehler, const char* protokoll, const char* text, QWidget* eltern);

    QPointer<CQMdiSubWindow> fmdisubwindow;
    CStoerung* fstoerung = nullptr;
    bool fsignale_blockiert = false;
    bool fmit_auswirkung = false;
    bool fabgebrochen = false;
    bool floeschen = true;
    // Deleting was confirmed by the operator (cancel button).
    bool floeschen_bestaetigt = false;
    bool fsperre_eigen = false;
    bool fgeschlossen = false;
};

// Serves customer version 25's window through the module's hook.
void registriere_wartenmodus();
