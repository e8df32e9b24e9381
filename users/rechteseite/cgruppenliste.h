// Editor of the user-group table: a table of all groups (id, name and, when
// the table describes them, district and telephone) above the tabs
// "Bearbeiten" (add, change, delete) and "Suchen". Every successful write
// rereads the process-wide group list. Writes need a session that may grant
// rights; a group still referred to by users or network rights is kept.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QModelIndex>
#include <QString>

#include <vector>

class CComboBox;
class CSqlFelder;
class CQTableView;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQuery;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

class CGruppenListe : public CWidget {
    Q_OBJECT
public:
    CGruppenListe(QWidget* eltern, const CQString& name);
    ~CGruppenListe() override;

    // Rereads the table and refills the boxes; the current group stays
    // current (the first one when it is gone).
    void aktualisiere();
    // The same (called by the user administration when the tab is shown).
    void aktualisiere_gruppenliste() { aktualisiere(); }
    // Rereads the table rows from the database.
    void load();
    // Deletes the group of a view row after the checks; true when deleted.
    bool gruppeLoeschen(int& zeile);
    // gewaehlt: a listed group is chosen.
    void setze_knoepfe(bool gewaehlt);

    // State, for the administration and tests.
    int gib_gruppen_id() const { return fgruppen_id; }
    bool ist_gewaehlt() const { return fgewaehlt; }
    int gib_spaltenanzahl() const { return fspaltenanzahl; }
    int gib_spalte_bezirk() const { return fspalte_bezirk; }
    int gib_spalte_telefon() const { return fspalte_telefon; }
    const std::vector<int>& gib_gruppen_ids() const { return fgruppen_ids; }
    CQTableView* gib_tabelle() const { return ftabelle; }
    CComboBox* gib_gruppenbox() const { return fgruppe; }
    CComboBox* gib_suchbox() const { return fsuche; }
    QLineEdit* gib_bezirkfeld() const { return fbezirkfeld; }
    QLineEdit* gib_telefonfeld() const { return ftelefonfeld; }
    QPushButton* gib_hinzufuegen_knopf() const { return fhinzufuegen; }
    QPushButton* gib_loeschen_knopf() const { return floeschen; }
    QPushButton* gib_aendern_knopf() const { return faendern; }
    QPushButton* gib_suchen_knopf() const { return fsuchen; }

public slots:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void action_slot();
    void changeGroup(int index);
    void textGroup(const QString& text);
    void tabrowSelected(const QModelIndex& index);
    void findEntries();
    void DeleteItem();
    void changeBezirk();
    void changeTelefon();

private:
    void initialisiere();
    void erzeuge_tabelle();
    void erzeuge_reiter();
    void leere_eingabe();
    // View row (top to bottom) whose id cell is id; -1 when none.
    int finde_zeile_mit_id(int id) const;
    // View row whose name cell equals name exactly; -1 when none.
    int finde_zeile_mit_name(const QString& name) const;
    // Rereads the group list; refills the boxes or shows the error.
    void lese_gruppenliste_neu();
    // Reports the failed statement and shows the access error box.
    void melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder* werte,
                          const char* methode);
    // The name is not empty and no other group (ausser: its own id) has it;
    // else shows the reason and gives false.
    bool pruefe_gruppenname(const CQString& name, int ausser);

    std::vector<int> fgruppen_ids;
    CQString fbezirk;
    CQString ftelefon;
    int fgruppen_id = -1;
    int fspalte_bezirk = -1;
    int fspalte_telefon = -1;
    int fspaltenanzahl = 2;
    bool faktualisierung = false;
    bool fgewaehlt = false;
    bool fbeschrieben = false;

    QGridLayout* flayout = nullptr;
    QTabWidget* ftabs = nullptr;
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CComboBox* fgruppe = nullptr;
    QLineEdit* fbezirkfeld = nullptr;
    QLineEdit* ftelefonfeld = nullptr;
    QPushButton* fhinzufuegen = nullptr;
    QPushButton* floeschen = nullptr;
    QPushButton* faendern = nullptr;
    CComboBox* fsuche = nullptr;
    QPushButton* fsuchen = nullptr;
};
