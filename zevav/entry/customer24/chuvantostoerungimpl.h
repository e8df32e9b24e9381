// Customer version 24: the fault entry form's tab "Mail Benachrichtigung"
// (object name "TabHUVANTO"). Begin, end, cause, effect, responsible
// person, network municipalities and remark of the fault; from their
// completeness the four begin and end notices may be mailed (internally
// and externally), each with its send status.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/huvanto_auswahl.h"
#include "zevav/entry/reiterseiten.h"
#include "zevav/model/cssinterface.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/cbasis.h"
#include "foundation/widgets/cdialog.h"
#include "foundation/widgets/cwidget.h"

class CComboBox;
class CDatumLineEdit2;
class CIXmlBericht;
class CPopupAuswahl;
class CQTableView;
class QCloseEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;
class QTextEdit;

// Holds bare pointers that stay null until setupUi has run. The widgets are created with the page
// as their parent, so Qt deletes them along with it, and this struct frees nothing.
class ui_huvanto {
public:
    QGridLayout* gridLayout = nullptr;
    QPushButton* SendeBeginn = nullptr;
    QLabel* textBeginngesendet = nullptr;
    QPushButton* SendeBeginnExt = nullptr;
    QLabel* textBeginngesendetExt = nullptr;
    QPushButton* SendeEnde = nullptr;
    QLabel* textEndegesendet = nullptr;
    QPushButton* SendeEndeExt = nullptr;
    QLabel* textEndegesendetExt = nullptr;
    QFrame* line1 = nullptr;
    QLabel* fstoereintrittLabel2 = nullptr;
    CDatumLineEdit2* fTAEdit = nullptr;
    QPushButton* aktzeitButton = nullptr;
    QLabel* fstoerendeLabel2 = nullptr;
    CDatumLineEdit2* fendeEdit2 = nullptr;
    QPushButton* aktendeButton = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLabel* fstoerauswirkLabel = nullptr;
    CPopupAuswahl* fstoerauswirkBAuswahl = nullptr;
    QLabel* fmitarbeiterLabel = nullptr;
    QLabel* LVerantwortlicher = nullptr;
    QPushButton* pBVerantwortlicher = nullptr;
    QLabel* lineLabel = nullptr;
    QPushButton* addlineButton = nullptr;
    QLabel* textBezirk = nullptr;
    QTableView* tableView = nullptr;
    QLabel* textLabel1 = nullptr;
    QTextEdit* ftextEdit = nullptr;

    // Meant to run once per page: a second call would overwrite the pointers while the first set
    // of widgets stays on the page, and Qt refuses to install a second layout on a widget that
    // already has one.
    void setupUi(QWidget* seite);
    // Needs the widgets from setupUi. It also sets the four send status labels back to "noch nicht
    // gesendet", so a status already on display must be written again after a later call.
    void retranslateUi(QWidget* seite);
};

// Same pattern as ui_huvanto, but for a dialog. Its tableView only marks a grid cell:
// CHUVANTOAuswahlListe hides it and puts its own table there.
class ui_liste_mit_filter {
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* ffilterLabel = nullptr;
    CComboBox* cfilterBox = nullptr;
    QTableView* tableView = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// The municipality selection: a district filter and a list.
class CHUVANTOAuswahlListe : public CDialog {
    Q_OBJECT
public:
    CHUVANTOAuswahlListe(QWidget* eltern, const CQString& name, Qt::WindowFlags flags);
    ~CHUVANTOAuswahlListe() override;

    ui_liste_mit_filter form;
    // The table the dialog really shows, in the grid cell of form.tableView. Rows belong here,
    // since form.tableView stays hidden. The destructor deletes it, so a pointer kept elsewhere
    // ends with the dialog.
    CQTableView* ftabelle = nullptr;

signals:
    // Emitted by abbrechen_slot and again by closeEvent, which close() triggers. A connected slot
    // must therefore cope with two calls for one cancel.
    void windowclose_signal();

public slots:
    void abbrechen_slot();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

// CWidget has to stay the first base, because Qt's moc expects the QObject branch at the front of
// the list. The other bases are the interfaces through which the form drives the page.
class CHUVANTOStoerungImpl : public CWidget,
                             public CErfassungsseite,
                             public CReiterseite,
                             public CHuvantoMailseite {
    Q_OBJECT
public:
    CHUVANTOStoerungImpl(QWidget* eltern, const CQString& name);
    ~CHUVANTOStoerungImpl() override;

    void setze_stoerung(CStoerung* astoerung, CErfassungsform* aformular);
    // true: the tab became current (refreshed, false returned); false: left
    // or saved, true when the remark was taken into the fault.
    bool aktualisiere(bool anzeigen);
    void aktualisiere_zeiten();
    void zeige_bezirk();

    // Page of the form.
    QWidget* gib_widget() override { return this; }
    // Hands the stored fformular back in, so a change of fault through the page interface keeps
    // the form. Until fformular is set, that argument is null.
    void zeige_stoerung(CStoerung* astoerung) override { setze_stoerung(astoerung, fformular); }
    void setze_editierbar(bool aeditierbar) override;
    // Passes the result of aktualisiere through: entering the tab gives false, and true means the
    // remark was taken into the fault on leaving or saving.
    bool seite_aktiv(bool aaktiv) override { return aktualisiere(aaktiv); }
    void loesche_gemeinden() override;
    void aktualisiere_bezirk() override { zeige_bezirk(); }

    // The const covers the pointers and not the widgets behind them: a caller can't swap a widget
    // but can still change its text or state.
    const ui_huvanto& gib_form() const { return fform; }
    // This getter and the next two return the member as it is. The members start out null, so a
    // caller that may come early has to check.
    CQTableView* gib_gemeindetabelle() const { return fgemeindetabelle; }
    CHUVANTOAuswahlListe* gib_auswahlliste() const { return fauswahlliste; }
    CIXmlBericht* gib_bericht() const { return fbericht; }
    bool ist_defekt() const { return fdefekt; }

    // Public, so other code can replace it; the next zeige_stoerung then passes the new form on.
    CErfassungsform* fformular = nullptr;

public slots:
    void auswahl_uebernehmen();
    void additemSelected(const QModelIndex& index);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void time_changed_slot();
    void endetime_changed_slot(bool avalid);
    void aktuellezeit_slot();
    void aktuelleendezeit_slot();
    void sendebeginn_slot();
    void sendeende_slot();
    void sendebeginn_ext_slot();
    void sendeende_ext_slot();
    void gemeine_hinzu_slot();
    void verantwortlicher_slot();
    void deleteObjectItem();
    void Filter();
    void update_kommentar();
    void tabrowSelected(const QModelIndex& index);

private:
    void richte_ein();
    void blockiere_signale(bool blockieren);
    void aktualisiere_beginn();
    void setze_endezeit();
    void pruefe_vollstaendigkeit();
    void sende_meldung(int art);
    void setze_beginnfeld();
    bool ist_editierbar() const;
    bool ist_gespeichert() const;
    void zeige_auswahl(const CQString& bezirk);
    // The job-order header of the form refreshes its buttons from the
    // cause; the header is not reachable from here yet.
    void aktualisiere_auftragsknoepfe();
    void entferne_stoerungsgemeinden_und_liste();

    ui_huvanto fform;
    CStoerung* fstoerung = nullptr;
    bool fsignale_blockiert = false;
    bool fdefekt = false;
    bool faktualisiert = false;
    bool feditierbar = true;
    CSSInterface* fstatus_beginn = nullptr;
    CSSInterface* fstatus_ende = nullptr;
    CSSInterface* fstatus_beginn_ext = nullptr;
    CSSInterface* fstatus_ende_ext = nullptr;
    CHUVANTOAuswahlListe* fauswahlliste = nullptr;
    CIXmlBericht* fbericht = nullptr;
    // A CQTableView of its own, separate from the plain QTableView in fform.tableView. Code that
    // wants the municipalities goes through this pointer.
    CQTableView* fgemeindetabelle = nullptr;
};

// Puts the tab into the form's page hooks.
void registriere_huvanto_mailseite();
