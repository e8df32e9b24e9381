// The control-room quick-entry window of the gas message intake (customer
// version 25): the core data of a message just created, entered while the
// caller is on the line. "Weiter" shows the short report, saves, releases
// and hands the record on to the gas fault entry form; "Abbrechen" (after
// confirmation) or any other close saves, releases and deletes the record
// this window held writable.
#pragma once

#include "gas/gas_formular_dienste.h"
#include "gas/meldung/cgaszobrelwarte_form.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/czeitvdn.h"

#include <QPointer>

#include <functional>
#include <iosfwd>

class CGasStoerung;
class CPopupAuswahl;
class QCloseEvent;

// What the window asks of the gas module; the defaults go to the module
// (nothing without one).
struct SGasWartenmodusDienste {
    // Database, documents, data tree, message list; false when kept.
    std::function<bool(CGasStoerung* stoerung)> loesche_stoerung;
    // The gas fault entry form on the record (none when one is open).
    std::function<void(CGasStoerung* stoerung)> oeffne_stoerung;
    std::function<void()> aktualisiere_meldungsliste;
};
SGasWartenmodusDienste& gib_gas_wartenmodus_dienste();

class CGasZOBRELWarteWidgetImpl : public CWidget, public CObjekt, public CGasFormular {
    Q_OBJECT
public:
    ORV_KLASSE

    CGasZOBRELWarteWidgetImpl(QWidget* eltern, const CQString& name);
    ~CGasZOBRELWarteWidgetImpl() override;

    void ausgabe(std::ostream& os) const override;

    // Binds the record (not owned) and fills every field; neu: just made by
    // the new-fault dialog. Null only logs.
    void setze_stoerung(CGasStoerung* astoerung, bool neu);
    // In a new sub-window of the main window's MDI area.
    void zeige_als_unterfenster();
    // True when complete; anzeigen: LMeldung lists what is missing.
    bool pruefe_pflichtangaben(bool anzeigen);
    // The short report "gas_kurzmeldung.xsl" when the data are complete.
    void erzeuge_kurzbericht();
    // Blocks the window's own signals only.
    void sperre_signale(bool sperren);

    // CGasFormular
    EGasFormularArt gib_formularart() const override { return EGasFormularArt::kurzmeldung; }
    QWidget* gib_widget() override { return this; }
    // Null once closed or when the record is gone.
    CGasStoerung* gib_stoerung() const override;
    bool ist_in_bearbeitung() const override;
    void schreibberechtigung_toggled(bool atoggle) override { schreibberechtigung_toggled(atoggle, false); }
    void zeige_im_fenster() override { zeige_als_unterfenster(); }

    CQMdiSubWindow* gib_unterfenster() const { return unterfenster.data(); }
    bool ist_abgebrochen() const { return abgebrochen; }
    // Closed for good (also when replaced after a lock conflict).
    bool ist_geschlossen() const { return geschlossen; }

    ui_gaszobrelwartewidget form;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    // Takes (atoggle) or gives back the record's write permission; aneu:
    // the record was just created and is writable already.
    void schreibberechtigung_toggled(bool atoggle, bool aneu);
    void time_changed_slot();
    void bearbeiter_slot();
    void stoerung_slot();
    void abbrechen_slot();
    void meldungseingang_slot(bool aisvalid);
    void meldungseinganguebernahmeSlot();
    void meldungstext_slot();
    void Telefon_slot();
    void Name_slot();
    void Firma_slot();
    void Strasse_slot();
    void Hausnummer_slot();
    void PLZ_slot();
    void Ort_slot();
    void an1_slot();
    void um1_slot(bool aisvalid);
    void uebernahme1Slot();
    void clear1Slot();

protected:
    void closeEvent(QCloseEvent* aevent) override;

private:
    // The record while bound and still loaded.
    CGasStoerung* lebend() const;
    void schreibe_adresse(int feld, const CQString& text);
    void zeige_anwenderdaten(const CQString& login);
    void setze_meldezeit(const CZeitVDN& zeit);
    void fuelle_weitergabe(const CQString& text);
    void schalte_eingaben();
    bool frage_abbrechen();
    void schliesse_fenster();
    void melde_db_fehler(const CQString& fehler, const char* protokoll, const char* text, QWidget* eltern);

    CGasStoerung* stoerung = nullptr;
    QPointer<CQMdiSubWindow> unterfenster;
    bool signale_gesperrt = false;
    bool abgebrochen = false;
    bool verwerfen = true;
    // Replaced by a new window on the re-read record: closes without checks.
    bool ersetzt = false;
    bool geschlossen = false;
};
