// The lease companies of customer version 1: the page that lists the lease
// companies of the known report years and opens the assignment dialog for
// the chosen one, and that dialog, which moves municipalities of the lease
// company's year between "not leased to it" and "leased to it" and stores
// the assignment on OK.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QDialog>

#include <set>

class CLineEdit;
class CPushButton;
class CQTableView;
class CVADROGemeinde;
class CVADRO_Pachtgesellschaft;
class QGridLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

class CVADRO_Pachtgesellschaften_V : public CWidget {
    Q_OBJECT
public:
    CVADRO_Pachtgesellschaften_V(QWidget* eltern, const CQString& name);
    ~CVADRO_Pachtgesellschaften_V() override;

    void aktualisiere_liste();
    CVADRO_Pachtgesellschaft* gib_aktuellen_datensatz() const { return faktuell; }

    enum ESpalte { sp_id = 0, sp_jahr = 1, sp_name = 2, sp_anzahl = 3 };

    QGridLayout* flayout = nullptr;
    QTabWidget* ftabs = nullptr;
    CLineEdit* fjahr = nullptr;
    CLineEdit* fgemeinde = nullptr;
    CPushButton* fhinzufuegen = nullptr;
    CPushButton* floeschen = nullptr;
    CPushButton* faendern = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fsortierung = nullptr;
    CQTableView* ftabelle = nullptr;

public slots:
    // Empties the lease-company list and reads the known report years; the
    // number read.
    static int lese_pachtgesellschaften();
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void tabrowSelected(const QModelIndex& index);
    void aktiviere_addEntry();
    void oeffne_pgmaske(const QModelIndex& index);

protected:
    // Runs the dialog modally (a test may answer it instead).
    virtual void fuehre_dialog_aus(QDialog& dialog);

private:
    CVADRO_Pachtgesellschaft* faktuell = nullptr;
    CQString fname;
    CQString fjahr_text;
    int fid = -1;
};

class CVADRO_PachtgesellschaftenDialog : public QDialog {
    Q_OBJECT
public:
    // The name and number are accepted and not used.
    CVADRO_PachtgesellschaftenDialog(QWidget* eltern, const CQString& name, int nummer, Qt::WindowFlags flags);
    ~CVADRO_PachtgesellschaftenDialog() override;

    void setze_pachtgesellschaft(CVADRO_Pachtgesellschaft* pg) { fpachtgesellschaft = pg; }
    // Builds and fills both tables; false without a lease company.
    bool initialisiere();

    // Form.
    QLabel* gemeindenLabel = nullptr;
    QLabel* pachtgesellschaftlabel = nullptr;
    QLineEdit* fpachtgesellschaftnameLineEdit = nullptr;
    QLineEdit* fgemeindenSearchLineEdit = nullptr;
    QLineEdit* fpachtgesellschaftSearchLineEdit = nullptr;
    QPushButton* fplusButton = nullptr;
    QPushButton* fminusButton = nullptr;
    QPushButton* falleButton = nullptr;
    QPushButton* fkeineButton = nullptr;
    QGridLayout* fgemeindengridLayout = nullptr;
    QGridLayout* fpachtgesellschaftengridLayout = nullptr;

    CQTableView* fgemeindenTableView = nullptr;
    CQTableView* fpachtgesellschaftTableView = nullptr;
    QStandardItemModel* fgemeindenModel = nullptr;
    QSortFilterProxyModel* fgemeindenProxyModel = nullptr;
    QStandardItemModel* fpachtgesellschaftModel = nullptr;
    QSortFilterProxyModel* fpachtgesellschaftProxyModel = nullptr;

    const std::set<CVADROGemeinde*>& gib_links() const { return fgemeindenLinks; }
    const std::set<CVADROGemeinde*>& gib_zugeordnet() const { return fgemeindenZugeordnet; }

public slots:
    void accept() override;
    void add_gemeinde();
    void remove_gemeinde();
    void add_alle();
    void remove_alle();
    void gem_tabrowSelected(const QModelIndex& index);
    void pg_tabrowSelected(const QModelIndex& index);

private:
    void baue_formular();
    // The municipality of a view row (year and SAP_TP); null when none.
    CVADROGemeinde* gemeinde_der_zeile(CQTableView* tabelle, int zeile, bool* jahr_ok) const;
    void haenge_an(CQTableView* tabelle, const CVADROGemeinde* g);
    // Moves the selected rows of von (highest first) to nach.
    void verschiebe(CQTableView* von, CQTableView* nach, std::set<CVADROGemeinde*>& aus,
                    std::set<CVADROGemeinde*>& in);

    CVADRO_Pachtgesellschaft* fpachtgesellschaft = nullptr;
    const int fidSpalte = 0;
    const int fgemeindeSpalte = 2;
    const int fjahrSpalte = 1;
    const int fsaptpSpalte = 3;
    std::set<CVADROGemeinde*> fgemeindenLinks;
    std::set<CVADROGemeinde*> fgemeindenZugeordnet;
    CVADROGemeinde* faktuelleGemeindeLinks = nullptr;
    CVADROGemeinde* faktuelleGemeindeRechts = nullptr;
};
