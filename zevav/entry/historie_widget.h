// The history page of the fault entry form: the fault's recorded attribute
// changes read from the history table, followed by the changes made since
// the last save (dark red); writing those changes when the fault is saved.
// In the client the server reads and writes the table.
#pragma once

#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/reiterseiten.h"
#include "zevav/model/chistorieeintrag.h"

#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QVector>

class CQTableView;
class CStoerung;
class QCloseEvent;
class QGridLayout;
class QHeaderView;
class QSortFilterProxyModel;
class QSpacerItem;
class QStandardItemModel;
class QTableView;

class ui_Historie {
public:
    QGridLayout* gridLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QTableView* tableView = nullptr;

    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};

class CHistorie_widget : public CWidget, public CErfassungsseite, public CReiterseite {
    Q_OBJECT
public:
    CHistorie_widget(QWidget* parent, const CQString& name);
    ~CHistorie_widget() override;

    // Stores the fault being edited (not owned) and reads its entries.
    void setze_stoerung(CStoerung* astoerung);
    // The form's copy of the fault as last loaded or saved (not owned).
    void setze_kopie(CStoerung* akopie);
    // Stored entries, then the pending changes; nothing without a copy.
    void zeige_historie();
    // The fault's stored entries from the history table.
    void lese_historie();
    // Writes the fault's pending changes into the history table, all or
    // none; a failure is logged and shows the log window.
    static void schreibe_historie(CStoerung* astoerung, CStoerung* akopie);

    const ui_Historie& gib_form() const { return fform; }
    CQTableView* gib_ansicht() const { return fansicht; }
    QStandardItemModel* gib_datenmodell() const { return fdatenmodell; }

    // Page of the form.
    QWidget* gib_widget() override { return this; }
    void zeige_stoerung(CStoerung* astoerung) override { fstoerung = astoerung; }
    void setze_vergleich(CStoerung* astoerung, CStoerung* akopie) override;
    void aktualisiere() override { zeige_historie(); }
    void sichere_historie(CStoerung* astoerung, CStoerung* akopie) override { schreibe_historie(astoerung, akopie); }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void setze_spalte(int spalte, const CQString& kopftext, int breite);

    ui_Historie fform;
    CQTableView* fansicht = nullptr;
    QHeaderView* fkopfzeile = nullptr;
    QHeaderView* fzeilenkopf = nullptr;
    QStandardItemModel* fdatenmodell = nullptr;
    QSortFilterProxyModel* fsortiermodell = nullptr;
    int fspaltenzahl = 5;
    QVector<int> fspaltenbreiten;
    QList<CHistorieEintrag> feintraege;
    CStoerung* fstoerung = nullptr;
    CStoerung* fkopie = nullptr;
    QWidget* feltern = nullptr;
};

// Puts the history page into the form's page hooks.
void registriere_historienseite();
