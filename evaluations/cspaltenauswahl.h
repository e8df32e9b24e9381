// Modal dialog choosing the result columns of an evaluation and their order:
// all columns on the left (table or list), the chosen ones on the right.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CEingabeString;
class CQListView;
class CTableWidget;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

class CSpaltenauswahl : public CDialog {
    Q_OBJECT
public:
    CSpaltenauswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, const bool& tabellenmodus);
    ~CSpaltenauswahl() override;

    // Table mode: one row per column; anfangsreihenfolge is the evaluation's
    // (id, shown) list in initial order.
    void fuege_tabellenzeile_an(const QVector<QPair<unsigned int, bool>>& anfangsreihenfolge,
                                const QString& ueberschrift, unsigned int id, const QString& variable,
                                const QString& bedeutung, bool gewaehlt);
    // List mode: werte[0] is the heading; vorauswahl selects it on opening.
    void fuege_spalte_an(const QList<QVariant>& werte, bool vorauswahl);
    // Appends werte[0] to the chosen list (no duplicate check).
    void fuege_auswahl_an(const QList<QVariant>& werte);
    bool zeige_modal();
    QStringList gib_auswahl() const { return fergebnis; }
    bool ist_tabellenmodus() const { return ftabellenmodus; }

    // The form, by object name.
    QGridLayout* gridLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* textLabel2_3 = nullptr;
    QListView* fListe1 = nullptr;
    QListView* fListe2 = nullptr;
    QPushButton* fplusButton = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QPushButton* falleButton = nullptr;
    QPushButton* fkeineButton = nullptr;
    QPushButton* fverschiebenButton = nullptr;
    QPushButton* pBup = nullptr;
    QPushButton* pBdown = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonHTML = nullptr;
    QPushButton* buttonAdmin = nullptr;
    QPushButton* buttonSuchen = nullptr;
    QPushButton* buttonWeiter = nullptr;
    QLabel* labelSuch = nullptr;
    QPushButton* OkButton = nullptr;

    CTableWidget* gib_tabelle() const { return ftabelle; }
    QListView* gib_auswahlansicht() const { return fauswahlansicht; }
    // Texts of the chosen list, top to bottom.
    QStringList gib_auswahltexte() const;
    // Search and CSV export without their input dialogs.
    void suche(const QString& text);
    // The CSV template; false (with the file's error text) when it cannot be written.
    bool schreibe_csv(const QString& pfad, QString* fehler = nullptr);

public slots:
    void PlusSlot();
    void AlleSlot();
    void KeineSlot();
    void LoescheSlot();
    void UpSlot();
    void DownSlot();
    void VerschiebenSlot();
    void OkSlot();
    void AbbruchSlot();
    void SlotHilfe();
    void itemSelected1(const QModelIndex& index);
    void itemSelected2(const QModelIndex& index);
    void SlotTabcellClicked(int arow, int acell);
    void SlotTabcellDbClicked(int arow, int acell);
    void SlotmouseReleaseEvent();
    void SlotSelectionChanged();
    void SlotSuchen();
    void SlotWeiter();
    void SlotAdmin();
    void SlotHTML();

private:
    void baue_form();
    bool ist_gewaehlt(const QString& text) const;
    int haenge_an(const QString& text);
    void waehle_nur(int zeile);
    void faerbe_zeile(int zeile, bool markiert);
    QString spaltentext(int zeile) const;

    bool ftabellenmodus;
    bool fmit_variable = false;
    bool fim_aufbau = true;
    bool fbedeutungen = false;
    bool frechts_losgelassen = false;
    bool ftabelle_gewaehlt = false;
    QString faktueller_text;
    QString flistentip;
    int faktuelle_zeile = -1;
    int fsuchstart = 0;
    int fvorauswahl_zeile = -1;
    int fvorauswahl_spalte = -1;
    int fbedeutungsspalte = 3;
    QStringList fergebnis;
    QStringList fkopf;
    QStandardItemModel* falle_modell = nullptr;
    QSortFilterProxyModel* falle_proxy = nullptr;
    QStandardItemModel* fauswahl_modell = nullptr;
    QSortFilterProxyModel* fauswahl_proxy = nullptr;
    CTableWidget* ftabelle = nullptr;
    QListView* fauswahlansicht = nullptr;
    QString fsuchtext;
    CEingabeString* fsucheingabe = nullptr;
    QMap<unsigned int, QString> fueberschrift_je_id;
};
