// The administration page "Gebietsservice/SG" of customer version 1: the
// pairs of affected customer centre and area service, with the reader of
// the area-service list (CGebietsservicen).
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QList>

class QModelIndex;

class CGebietsservice : public CWidget {
    Q_OBJECT
public:
    CGebietsservice(QWidget* eltern, const CQString& name);
    ~CGebietsservice() override;

    // Refills both customer-centre boxes and redraws the table.
    void aktualisiere_liste();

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
};
