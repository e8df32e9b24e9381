// The "Anwender" tab of the user administration window: every user of the
// user-management database in a sortable table, with the edit page
// ("Bearbeiten") and the search page ("Suchen") above it, and the slots that
// create, change, delete users and set their passwords.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <map>

class CComboBox;
class CLineEdit;
class CTable;
class QCheckBox;
class QEvent;
class QGridLayout;
class QLabel;
class QPushButton;
class QShortcut;
class QTabWidget;
class QTableView;
class QWidget;

// Deletes the user with the id after the checks and the question (message
// boxes with eltern as parent); true when the record was deleted. A logged-in
// user (gesperrt) and the current user are never deleted.
bool loesche_anwender(QWidget* eltern, int id, bool gesperrt, const CQString& name);

class CAnwenderListe : public CWidget {
    Q_OBJECT
public:
    CAnwenderListe(QWidget* eltern, const CQString& name);
    ~CAnwenderListe() override;

    // Reads the list when due and refills both group combo boxes.
    void aktualisiere_anwenderliste();
    // Reads the user table into the table widget.
    void lese_anwenderliste();
    bool hat_abteilungsspalte() const;
    // Fills the view (a CQTableView) with the locked users; their number.
    int upd_tab_lock_user(QTableView* ansicht);

    // Sets fbearbeiten and the four edit buttons.
    void setze_knoepfe(bool vorhanden);
    // A new department text joins the list and both department boxes.
    void ergaenze_abteilung(const CQString& text);
    // The loaded user's values into the fields of both pages.
    void zeige_anwender();
    void blockiere_signale(bool sperren);
    // One table row into the loaded-user members and the fields.
    void lade_zeile(int zeile);
    void waehle_zeile(int zeile, bool zeigen, bool aufheben);
    void gehe_zu_treffer(bool nach_suche);
    void hebe_markierung_auf();

    // Read access for the window and for checks.
    CTable* gib_tabelle() const { return flistTable; }
    int gib_anwender_id() const { return fanwender_id; }
    int gib_gruppen_id() const { return fgruppen_id; }
    bool ist_bearbeiten() const { return fbearbeiten; }
    const CQString& gib_kennwort_form() const { return fkennwort; }

    // Column numbers (-1 while absent).
    int gib_spalte_anwender() const { return fspalte_anwender; }
    int gib_spalte_kennwort_h() const { return fspalte_kennwort_h; }
    int gib_spalte_erster_sektor() const { return fspalte_sektor; }
    int gib_spalte_bemerkung() const { return fspalte_bemerkung; }
    int gib_spalte_abteilung() const { return fspalte_abteilung; }
    int gib_spalte_langname() const { return fspalte_langname; }
    int gib_spalte_telefon() const { return fspalte_telefon; }
    int gib_spalte_telefax() const { return fspalte_telefax; }
    int gib_spalte_email() const { return fspalte_email; }
    int gib_spalte_hostname() const { return fspalte_hostname; }

    // Widgets of the two pages (optional ones null while their column is
    // absent).
    QGridLayout* fgitter = nullptr;
    QTabWidget* fseiten = nullptr;
    // "Bearbeiten"
    CLineEdit* iUser = nullptr;
    CComboBox* user_igruppe = nullptr;
    CComboBox* user_irecht = nullptr;
    CLineEdit* fedit_langname = nullptr;
    CComboBox* user_cabteilung = nullptr;
    CLineEdit* fedit_telefon = nullptr;
    CLineEdit* fedit_telefax = nullptr;
    CLineEdit* fedit_email = nullptr;
    CLineEdit* fedit_bemerkung = nullptr;
    QPushButton* fknopf_hinzufuegen = nullptr;
    QPushButton* fknopf_kennwort = nullptr;
    QPushButton* fknopf_loeschen = nullptr;
    QPushButton* fknopf_aendern = nullptr;
    // "Suchen"
    QCheckBox* fcheck_anwender = nullptr;
    QCheckBox* fcheck_gruppe = nullptr;
    QCheckBox* fcheck_recht = nullptr;
    QCheckBox* fcheck_langname = nullptr;
    QCheckBox* fcheck_abteilung = nullptr;
    QCheckBox* fcheck_telefon = nullptr;
    QCheckBox* fcheck_telefax = nullptr;
    QCheckBox* fcheck_email = nullptr;
    QCheckBox* fcheck_hostname = nullptr;
    CLineEdit* fsuch_anwender = nullptr;
    CComboBox* user_sgruppe = nullptr;
    CComboBox* user_srecht = nullptr;
    CLineEdit* fsuch_langname = nullptr;
    CComboBox* user_sabteilung = nullptr;
    CLineEdit* fsuch_telefon = nullptr;
    CLineEdit* fsuch_telefax = nullptr;
    CLineEdit* fsuch_email = nullptr;
    CLineEdit* fsuch_hostname = nullptr;
    QPushButton* fknopf_suchen = nullptr;
    QShortcut* ff3 = nullptr;

public slots:
    void fcopybutton_clicked();
    void fmarkbutton_clicked();

protected slots:
    virtual void changeUser();
    virtual void changeUserlang();
    virtual void changeTelefon();
    virtual void changeTelefax();
    virtual void changeEMail();
    virtual void changeBemerkung();
    void addEntry();
    void changeKennwort();
    void changeEntry();
    void deleteEntry();
    void action_slot();
    void changeGroup(int index);
    void changeAbteilung(int index);
    void changeAbteilungText();
    void toggleUser();
    void toggleGruppe();
    void toggleRecht();
    void toggleUserlang();
    void toggleAbteilung();
    void toggleTelefon();
    void toggleTelefax();
    void toggleEMail();
    void toggleHostname();
    void findEntries();
    void DeleteItem();
    void EditBemerkung();
    void tableHeaderClicked_slot(int asection);
    void ZelleGewechselt(int arowc, int acolc, int arowp, int acolp);
    void WertGeaendert(int arow, int acol);
    void table_mouseReleaseEvent();
    void ff3button_clicked();

protected:
    void customEvent(QEvent* ereignis) override;

private:
    void baue_tabelle();
    void baue_seiten();
    void fuelle_gruppen();
    void verbinde_fensterknoepfe();
    void setze_kennwortzellen(int zeile, const CQString& kennwort);
    int suche_zeile_mit_id(int id) const;
    int erste_markierte_zeile() const;
    bool darf_verwalten() const;
    // Selects the first row of the name (exact); edit mode when found, else
    // the password form is forgotten.
    void folge_namen(const CQString& name);
    // Asks for the new password twice (password dialog, mode "set"); the
    // stored form into form. False when cancelled. Empty entries are refused.
    bool frage_kennwort(const CQString& name, CQString& form);
    // The entries of the edit page and the loaded user, kept across a modal
    // dialog: the table loads its first row when it gets the focus back.
    struct SEingaben {
        CQString name, gruppe, abteilung, anwendername, telefon, telefax, email, hostname,
            bemerkung, kennwort;
        int recht = -1;
        int anwender_id = -1;
        int gruppen_id = -1;
        bool bearbeiten = false;
    };
    SEingaben sichere_eingaben() const;
    void stelle_eingaben_her(const SEingaben& eingaben);
    // Deletes the user of the row after the confirmation; on success the
    // row goes and the name fields are emptied.
    void loesche_zeile(int zeile, int id);
    // Fills the cells of a row that addEntry and changeEntry write.
    void setze_zeile_nach_schreiben(int zeile, const CQString& name);

    bool fmarkierung_laeuft = false;
    bool fzeile_laedt = false;
    bool fbearbeiten = false;
    QList<int> fgruppen_ids;
    std::map<int, int> fspaltentypen;
    CQString fanwender;
    CQString frecht;
    CQString fkennwort;
    CQString fanwendername;
    CQString fabteilung;
    CQString ftelefon;
    CQString ftelefax;
    CQString femail;
    CQString fbemerkung;
    CQString fhostname;
    std::map<unsigned, CQString> fmodusliste;

    CTable* flistTable = nullptr;

    int fspalte_gid = 1;
    int fspalte_lock = 2;
    int fspalte_login = 3;
    int fspalte_logoff = 4;
    int fspalte_anwender = 5;
    int fspalte_gruppe = 6;
    int fspalte_recht = 7;
    int fspalte_kennwort = 8;
    int fspalte_kennwort_h = 9;
    int fspalte_langname = -1;
    int fspalte_abteilung = -1;
    int fspalte_telefon = -1;
    int fspalte_telefax = -1;
    int fspalte_email = -1;
    int fspalte_hostname = -1;
    int fspalte_bemerkung = -1;
    int fspalte_sektor = -1;

    int fanwender_id = -1;
    int fgruppen_id = -1;
};
