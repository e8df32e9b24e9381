// The control-room view of the gas module: the active messages (no arrival
// on site yet), critical ones first and coloured by the 30-minute arrival
// limit, and the messages whose arrival is recorded but whose repair is not
// completed. A message is a loaded gas fault without a gas net. The list
// only reads the records.
#pragma once

#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/widgets/czeitvdn.h"
#include "sektor/csektordatensatz.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <vector>

class CGasStoerung;
class QCloseEvent;
class QGridLayout;
class QItemSelection;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QPushButton;

// Seconds from the report time to jetzt (both as UTC); 0 when the report
// time is not valid. A report time in the future gives a negative value.
int gib_meldung_ablauf_sekunden(const CZeitVDN& meldezeit, const CZeitVDN& jetzt);
// -2 critical and more than 1800 s elapsed, -1 critical, 0 otherwise.
int gib_meldung_dringlichkeit(bool kritisch, int ablauf_sekunden);
// The "Ablauf" text; a negative elapsed time shows with a leading "-".
QString gib_meldung_ablauf_text(int ablauf_sekunden, bool mit_sekunden);

// Sort key of the active table: lower urgency first, then the earlier
// report time (an invalid time first).
struct CGasMeldungKritSchluessel {
    CGasStoerung* fStoerung = nullptr;
    int fDringlichkeit = 0;
    CZeitVDN fMeldezeit;
    bool operator<(const CGasMeldungKritSchluessel& andere) const;
};

// The flat table model of both tables; the column list is fixed at
// construction from the customer version and the area flag.
class CGasMeldungslisteModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum ESpalte { ablauf, meldezeit, weiterleitung, ankunft, art, nummer, datum, inhalt, alarm, gebiet, ort };

    CGasMeldungslisteModel(bool krit, QObject* eltern);

    QModelIndex index(int zeile, int spalte, const QModelIndex& eltern = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& kind) const override;
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setze_tabelle(QTableView* tabelle) { fTabelleView = tabelle; }
    void setze_stoerungen(const std::vector<CGasStoerung*>& stoerungen);
    // 100 for a column outside the list.
    int gib_spaltenbreite(int spalte) const;
    int gib_gesamtbreite() const;
    // The width shown: at least gib_spaltenbreite, wider when the header
    // text needs it under the table's font.
    int gib_anzeigebreite(int spalte) const;
    int gib_gesamtbreite_angezeigt() const;
    const std::vector<ESpalte>& gib_spaltenliste() const { return fSpaltenliste; }

    // The current time the cells are computed against; invalid: now.
    void setze_jetzt_fuer_test(const CZeitVDN& jetzt) { fJetzt = jetzt; }

private:
    QString gib_text(const CGasStoerung& s, ESpalte spalte) const;
    CZeitVDN gib_jetzt() const;

    bool fKrit;
    int fZeilen = 0;
    int fSpalten = 0;
    int fZeilenhoehe = 20;
    bool fKundenversion1 = false;
    bool fGebietsspalte = false;
    std::vector<ESpalte> fSpaltenliste;
    std::vector<CGasStoerung*> fStoerungen;
    QPointer<QTableView> fTabelleView;
    CZeitVDN fJetzt;
};

class CGasMeldungslisteKritModel : public CGasMeldungslisteModel {
    Q_OBJECT
public:
    explicit CGasMeldungslisteKritModel(QObject* eltern) : CGasMeldungslisteModel(true, eltern) {}
};

class CGasMeldungslisteErlModel : public CGasMeldungslisteModel {
    Q_OBJECT
public:
    explicit CGasMeldungslisteErlModel(QObject* eltern) : CGasMeldungslisteModel(false, eltern) {}
};

// The widgets of the window, by object name.
struct Ui_gasmeldungsliste {
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel3_2 = nullptr;
    QTableView* tableView1 = nullptr;
    QLabel* textLabel3 = nullptr;
    QTableView* tableView2 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;

    void setupUi(QWidget* fenster);
    void retranslateUi(QWidget* fenster);
};

class CGasMeldungsliste : public QWidget, public CSektorBeobachter {
    Q_OBJECT
public:
    // In a sub-window of the MDI area (eltern); shown and filled.
    CGasMeldungsliste(QMdiArea* eltern, const char* name);
    ~CGasMeldungsliste() override;

    // Reselects, sorts and redisplays both tables.
    void aktualisiere();

    // The open list (null: none); the gas module's reference.
    static CGasMeldungsliste* gib_offene_liste();

    const std::vector<CGasStoerung*>& gib_krit_stoerungen() const { return fKritStoerungen; }
    const std::vector<CGasStoerung*>& gib_erl_stoerungen() const { return fErlStoerungen; }
    CGasMeldungslisteKritModel* gib_krit_model() const { return fKritModel; }
    CGasMeldungslisteErlModel* gib_erl_model() const { return fErlModel; }
    CQMdiSubWindow* gib_unterfenster() const { return fSubWindow; }
    int gib_tabelle() const { return fTabelle; }
    // The current time of the refresh and the cells; invalid: now.
    void setze_jetzt_fuer_test(const CZeitVDN& jetzt);

    Ui_gasmeldungsliste ui;

public slots:
    void maske();
    void SlotMaske1(const QModelIndex& aindex);
    void SlotMaske2(const QModelIndex& aindex);
    void SlotSelected1(const QModelIndex& aindex);
    void SlotSelected2(const QModelIndex& aindex);
    void SlotVPress1(int logicalIndex);
    void SlotVPress2(int logicalIndex);
    void SlotHPress(int logicalIndex);
    void SlotCopy();
    void SlotSelect1(const QItemSelection& selected, const QItemSelection& deselected);
    void SlotSelect2(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void init_tabellen();
    void oeffne(const std::vector<CGasStoerung*>& stoerungen, const QModelIndex& index);
    void vergiss();

    CGasMeldungslisteKritModel* fKritModel = nullptr;
    CGasMeldungslisteErlModel* fErlModel = nullptr;
    std::vector<CGasStoerung*> fKritStoerungen;
    std::vector<CGasStoerung*> fErlStoerungen;
    QPointer<CQMdiSubWindow> fSubWindow;
    QModelIndex fIndex;
    int fTabelle = 0;
    int fSpalte1 = -1;
    int fZeile1 = -1;
    int fSpalte2 = -1;
    int fZeile2 = -1;
    bool fStrgGedrueckt = false;
    CZeitVDN fJetzt;
};
