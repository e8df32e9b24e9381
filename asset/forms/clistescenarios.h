// The list of all scenarios of the simulation database (ID, editor, change
// date, name): creates a scenario through the new-scenario dialog, optionally
// with one simulation object per equipment class of the quantity inventory,
// deletes scenarios with their objects and results and hands one over to
// the dialog that holds the list.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <memory>
#include <vector>

class CTableWidget;
class Cszenario;
class QDialog;

namespace Ui {
class ui_ListeAlterungsModelle;
}

class CListeScenarios : public CWidget {
    Q_OBJECT
public:
    // The simulation form passes its "Szenario auswählen" dialog and "awszene".
    CListeScenarios(QWidget* parent, const CQString& name);
    ~CListeScenarios() override;

    // -1 while no scenario was taken from the table.
    int gib_id() const { return fid; }
    void liste_objekte();
    void blockiere_signale(bool an);

    CTableWidget* gib_tabelle() const { return ftabelle; }

public slots:
    void filter_slot(int ajmode);
    void addobject_slot();
    void Slot_Accept();
    void Slot_Delete();

private:
    // The selected rows, range after range and top to bottom.
    std::vector<int> gewaehlte_zeilen() const;

    std::unique_ptr<Ui::ui_ListeAlterungsModelle> form;
    int fid = -1;
    QWidget* fparent = nullptr;
    CTableWidget* ftabelle = nullptr;
    QStringList fheader;
    bool fsignale_blockiert = false;
    std::unique_ptr<Cszenario> fszenario;
};
