// The administration page "Gebietsservice/SG" of customer version 1: the
// pairs of affected customer centre and area service, with the reader of
// the area-service list (CGebietsservicen).
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QList>

class CComboBox;
class CLineEdit;
class CPushButton;
class CQTableView;
class QCheckBox;
class QGridLayout;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

class CGebietsservice : public CWidget {
    Q_OBJECT
public:
    CGebietsservice(QWidget* eltern, const CQString& name);
    ~CGebietsservice() override;

    // Refills both customer-centre boxes and redraws the table.
    void aktualisiere_liste();

    int gib_aktuelle_id() const { return aktuelle_id; }
    int gib_aktuelle_gid() const { return aktuelle_gid; }

    enum ESpalte { sp_id, sp_gid, sp_kc, sp_service, sp_anzahl };

    // Form widgets.
    QGridLayout* flayout = nullptr;
    QTabWidget* ftabs = nullptr;
    CComboBox* fgruppe = nullptr;
    CLineEdit* fservice = nullptr;
    CPushButton* fhinzufuegen = nullptr;
    CPushButton* floeschen = nullptr;
    CPushButton* faendern = nullptr;
    QCheckBox* fs_gruppe = nullptr;
    QCheckBox* fs_service = nullptr;
    CComboBox* fs_gruppe_auswahl = nullptr;
    CLineEdit* fs_text = nullptr;
    CPushButton* fsuchen = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CQTableView* ftabelle = nullptr;

public slots:
    virtual void changeService();
    // Empties the area-service list and reads the table into it; the number
    // of rows read (0 when not connected or the query fails, reported).
    static int lese_gebietsservice();

protected slots:
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void changeGroup(int index);
    void tabrowSelected(const QModelIndex& index);
    void toggleService();
    void toggleGruppe();
    void findEntries();

protected:
    void zeige_liste();
    void markiere_aktuelle_zeile();
    void aktiviere_buttons(bool bearbeiten);

    int aktuelle_id = -1;
    int aktuelle_gid = -1;
    QList<int> kc_ids;

private:
    void baue_formular();
};
