// The region and site entry forms: one record of the electricity master data
// in an MDI sub-window. Checking "Schreibberechtigung" locks the record in
// the database; clearing it, or closing the form, saves the record and gives
// the lock up.
#pragma once

#include "foundation/widgets/cwidget.h"

#include "foundation/gui/cqmdisubwindow.h"

#include <QPointer>

class CRegion;
class CRegion_widget;
class CStandort;
class CStandort_widget;
class CTabTextEdit;
class CNamensseite;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QCloseEvent;

// What the two forms share; the record-specific steps are the virtuals.
class CStammdatenErfassung : public CWidget {
    Q_OBJECT
public:
    ~CStammdatenErfassung() override;

    // Needs a record set before, as its behaviour depends on whether that record was new.
    void zeige_fenster();
    void uebernehme_bemerkung();
    QSize minimumSizeHint() const override;
    // Null once the frame has gone or the form is closing, so callers have to check it.
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdiFenster; }

    // The designer widgets.
    QCheckBox* fschreiberCheck = nullptr;
    // Like the other widgets here, null until baue_form has run and owned by its Qt parent, so it
    // is not to be deleted by hand.
    QLabel* fersteAenderungtxtLabel = nullptr;
    QLabel* feAnwender = nullptr;
    QLabel* ferstDatum = nullptr;
    QPushButton* fberichtButton = nullptr;
    QLabel* fletzteAenderungtxtLabel = nullptr;
    QLabel* fletzterAnwender = nullptr;
    QLabel* fmodDatum = nullptr;
    QLabel* fevuLabel = nullptr;
    QLabel* fevunr = nullptr;
    QLabel* fevuname = nullptr;
    QLabel* fregiontxtLabel = nullptr;
    QLabel* keyRegion = nullptr;
    QLabel* nameRegion = nullptr;
    QLabel* fid = nullptr;
    QTabWidget* ftabWidget = nullptr;
    QWidget* remarkpage = nullptr;
    // Editor for the remarks only until the first fuelle; after that fbemerkung is the one that
    // counts.
    QTextEdit* ftextEdit = nullptr;

public slots:
    virtual void bericht_slot();
    // The slot for the check box, but also called directly by fuelle and closeEvent, so it must
    // cope with a record already in the wanted state.
    virtual void schreibberechtigung_toggled(bool atoggle, bool aneu = false);
    virtual void tabbarselected_slot();
    virtual void blockiere_signale(bool ablockSignals);
    virtual void SlotNichtImplementiert();

protected:
    // standort: the site form (its message texts).
    CStammdatenErfassung(QWidget* eltern, const CQString& name, bool standort);
    void closeEvent(QCloseEvent* event) override;

    void baue_form(const char* objektname, const char* titel, const char* bericht);
    // Fills the common fields; the record-specific ones by fuelle_felder.
    void fuelle(bool aneu);

    // ---- the record ----
    virtual bool hat_datensatz() const = 0;
    // This and the record virtuals below may be called only while hat_datensatz is true; the
    // implementations do not check the pointer.
    virtual bool ist_schreibgeschuetzt() const = 0;
    virtual void setze_schreibgeschuetzt(bool schreibgeschuetzt) = 0;
    // Returns an error text, empty on success. The two flags report a record in use or changed
    // meanwhile, and the caller lifts the protection only if both stay false.
    virtual CQString lock(bool& gelockt, bool& geaendert) = 0;
    // Returns an empty text on success, otherwise the error shown to the user.
    virtual CQString schreibe() = 0;
    virtual CQString gib_name() const = 0;
    virtual CQString gib_letzter_benutzer() const = 0;
    virtual void setze_geaendert(const CQString& benutzer) = 0;
    virtual void setze_kommentar(const CQString& text) = 0;
    // Must fill the remark only while fsignaleBlockiert is set, or text being edited would be
    // overwritten.
    virtual void fuelle_felder() = 0;
    virtual void zeige_datensatz_seite() = 0;
    // Runs setze_datensatz again with the same record, marked as not new.
    virtual void fuelle_neu() = 0;
    // Shows creator, last user and the two dates of the record.
    void zeige_aenderung(const CQString& ersteller, const CQString& letzter, const class CZeitVDN& erstellt,
                         const class CZeitVDN& geaendert);
    void zeige_bemerkung(const CQString& text);

    // Set by the derived constructor to its own page type; zeige_datensatz_seite casts back to
    // exactly that type.
    CNamensseite* fdatensatzSeite = nullptr;
    CTabTextEdit* fbemerkungSeite = nullptr;
    // Points to the editor in use, first ftextEdit and then the one inside fbemerkungSeite.
    QTextEdit* fbemerkung = nullptr;
    // A QPointer, because the frame can be deleted before the form; it then turns null by itself.
    QPointer<CQMdiSubWindow> fmdiFenster;
    // True while the form is being filled; closeEvent does not save during that time.
    bool fsignaleBlockiert = false;
    bool fneu = false;
    // Raised by the destructor, so that closeEvent leaves the record alone.
    bool fim_abbau = false;

private:
    // Selects the message texts only. CStandortErfassungWidget has a member of the same name that
    // holds the record pointer; the two are independent.
    bool fstandort = false;
};

// Binds the common form to a CRegion; it adds the record access and the region page, while the
// course of locking and saving stays in the base class.
class CRegionErfassungWidget : public CStammdatenErfassung {
    Q_OBJECT
public:
    CRegionErfassungWidget(QWidget* eltern, const CQString& name);
    void setze_datensatz(CRegion* region, bool aneu);
    CRegion* gib_region() const { return fregion; }

protected:
    bool hat_datensatz() const override { return fregion != nullptr; }
    bool ist_schreibgeschuetzt() const override;
    void setze_schreibgeschuetzt(bool schreibgeschuetzt) override;
    CQString lock(bool& gelockt, bool& geaendert) override;
    CQString schreibe() override;
    CQString gib_name() const override;
    CQString gib_letzter_benutzer() const override;
    void setze_geaendert(const CQString& benutzer) override;
    void setze_kommentar(const CQString& text) override;
    void fuelle_felder() override;
    void zeige_datensatz_seite() override;
    void fuelle_neu() override { setze_datensatz(fregion, false); }

private:
    // Not owned; null until the first setze_datensatz, which hat_datensatz reports as no record.
    CRegion* fregion = nullptr;
};

// Binds the common form to a CStandort and adds a row for the site below the region row.
class CStandortErfassungWidget : public CStammdatenErfassung {
    Q_OBJECT
public:
    CStandortErfassungWidget(QWidget* eltern, const CQString& name);
    void setze_datensatz(CStandort* standort, bool aneu);
    CStandort* gib_standort() const { return fstandort; }

    // These four are created after baue_form in the constructor and fill grid row 6.
    QLabel* fstandorttxtLabel = nullptr;
    QLabel* keyStandort = nullptr;
    QLabel* nameStandort = nullptr;
    QLabel* fid_standort = nullptr;

protected:
    bool hat_datensatz() const override { return fstandort != nullptr; }
    bool ist_schreibgeschuetzt() const override;
    void setze_schreibgeschuetzt(bool schreibgeschuetzt) override;
    CQString lock(bool& gelockt, bool& geaendert) override;
    CQString schreibe() override;
    CQString gib_name() const override;
    CQString gib_letzter_benutzer() const override;
    void setze_geaendert(const CQString& benutzer) override;
    void setze_kommentar(const CQString& text) override;
    void fuelle_felder() override;
    void zeige_datensatz_seite() override;
    void fuelle_neu() override { setze_datensatz(fstandort, false); }

private:
    // Not owned. Hides the private flag of the same name in the base class, whose methods go on
    // using the flag.
    CStandort* fstandort = nullptr;
};
