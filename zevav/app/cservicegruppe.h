// The administration page "Betroffene KCs" of customer version 1: the pairs
// switching centre / affected customer centre of the service table, adding,
// changing and deleting pairs, and the search over them.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QList>

class CCheckBox;
class CComboBox;
class CLineEdit;
class CPushButton;
class CQLabel;
class CSqlFelder;
class CQTabWidget;
class CQTableView;
class QGridLayout;
class QModelIndex;
class QSqlQuery;
class QSortFilterProxyModel;
class QStandardItemModel;
class QWidget;

class CServiceGruppe : public CWidget {
    Q_OBJECT
public:
    CServiceGruppe(QWidget* eltern, const CQString& name);
    ~CServiceGruppe() override;

    // Refills the group combo boxes from the user groups, then the table.
    void aktualisiere_anzeige();
    // Re-reads the service table into the list and the table.
    void fuelle_tabelle();
    // false: "Hinzufügen" on; true: "&Ändern" and "&Löschen" on.
    void setze_knoepfe(bool gewaehlt);
    // Selects the first row whose id is fid.
    void markiere_eintrag();

    int gib_id() const { return fid; }
    int gib_gruppen_id() const { return fgruppen_id; }

    // Form widgets.
    QGridLayout* flayout = nullptr;
    CQTabWidget* ftabs = nullptr;
    QWidget* fseite_bearbeiten = nullptr;
    QWidget* fseite_suchen = nullptr;
    CQLabel* flabel_gruppe = nullptr;
    CQLabel* flabel_service = nullptr;
    CComboBox* fgruppe = nullptr;
    CLineEdit* fservice = nullptr;
    CPushButton* fhinzufuegen = nullptr;
    CPushButton* floeschen = nullptr;
    CPushButton* faendern = nullptr;
    CCheckBox* fs_gruppe = nullptr;
    CCheckBox* fs_service = nullptr;
    CComboBox* fs_gruppe_auswahl = nullptr;
    CLineEdit* fs_text = nullptr;
    CPushButton* fsuchen = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CQTableView* ftabelle = nullptr;

public slots:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    virtual void changeService();
    void changeGroup(int index);
    void tabrowSelected(const QModelIndex& index);
    void toggleService();
    void toggleGruppe();
    int findEntries();

private:
    void baue_formular();
    // The change slots are for a server-verified administrator only; a
    // refusal is logged and shown.
    bool darf_aendern(const char* aktion);
    // The SQL error report and "Fehler beim Zugriff auf Servicetabelle !".
    void melde_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                      const char* kontext);

    int fid = -1;
    int fgruppen_id = -1;
    QList<int> fgruppen_ids;
};
