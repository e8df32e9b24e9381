// Cost model: per kind of equipment of the key catalogues (voltage group,
// object type, component or type 1) the repair costs per damage and fault,
// renewal cost, useful life, tolerated fault rate, budget share and the
// replacement with its detour factor. The key's operator number and
// network number hold the model's operator and model number; its codes are
// the working key of the row walk.
#pragma once

#include "asset/asset_datenbank.h"
#include "asset/cbasismengeobject.h"
#include "asset/cmengeobject.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

#include <cstdint>
#include <memory>
#include <vector>

class CDBTabelle;
class CDoubleSpinBox;
class CKostenSpinBoxDelegate;
class QSqlQuery;

// One cost row: the equipment kind with its own level flags and its values.
class CKostenZeile {
public:
    // Copy of the quantity object with its level set-up run; no
    // replacement chosen, all values 0.
    explicit CKostenZeile(const CBasisMengeObject& art);

    int32_t fid = -1;
    int32_t fnummer = -1;
    CBasisMengeObject fart;
    CBasisMengeKey fersatzkey;
    CQString feinheit;
    int32_t fnutzungsdauer = 0;
    int32_t fersatz_id = -1;
    double freparatur_schaden = 0.0;
    double freparatur_stoerung = 0.0;
    double ferneuerung = 0.0;
    double fmax_stoerungsrate = 0.0;
    double fanteil_budget = 0.0;
    double fumwegfaktor = 0.0;
};

// The ordered rows of one cost model and their table of 15 columns: key
// texts, the six costs and rates, useful life, unit and the replacement
// object. Edits change the row objects at once. Rows are found by their
// sequence number, not by their place in the list.
class CKostenTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ANZAHL_SPALTEN = 15;

    explicit CKostenTableModel(QObject* parent = nullptr);
    ~CKostenTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Edit role only; false without a row of that sequence number and for a
    // column that holds no value of its own (no change happened then).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The table takes over the row; no notification.
    void fuege_zeile_an(CKostenZeile* zeile);
    int gib_anzahl_zeilen() const { return static_cast<int>(fzeilen.size()); }
    // Row with that sequence number; null when there is none.
    CKostenZeile* gib_zeile(int nummer) const;
    // Empties the list and announces the changed layout.
    void loesche_zeilen();
    // Puts the row in the place of the row of the same sequence number (and
    // takes it over); nothing when there is none.
    void ersetze_zeile(CKostenZeile* zeile);
    void melde_layout_geaendert();

    void setze_delegate(CKostenSpinBoxDelegate* delegate) { fdelegate = delegate; }
    CKostenSpinBoxDelegate* gib_delegate() const { return fdelegate; }

signals:
    void dataChanged_signal(int arow, int acol);

private:
    std::vector<std::unique_ptr<CKostenZeile>> fzeilen;
    CKostenSpinBoxDelegate* fdelegate = nullptr;
};

// Cell editors of the cost table: an integer box for the useful life,
// decimal boxes for the six values, a placeholder for the replacement; the
// display of decimals with the places of the column last asked for.
class CKostenSpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CKostenSpinBoxDelegate(QObject* parent, CKostenTableModel* tabelle);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    void setze_erste_spalte(int spalte) { ferste_spalte = spalte; }
    int gib_erste_spalte() const { return ferste_spalte; }
    // Set by the table before it answers a display or edit request.
    void setze_aktuelle_spalte(int spalte) const { faktuelle_spalte = spalte; }
    int gib_aktuelle_spalte() const { return faktuelle_spalte; }

signals:
    void modWert_signal(int arow, int acol, double wert);

public slots:
    void slot_value_Changed(CDoubleSpinBox* abox);

private:
    int ferste_spalte = 0;
    mutable int faktuelle_spalte = 0;
    CKostenTableModel* ftabelle = nullptr;
};

// Placeholder editor of the replacement column: no input of its own.
class CPseudoEdit : public QWidget {
    Q_OBJECT
public:
    CPseudoEdit(const CKostenSpinBoxDelegate* delegate, QWidget* parent);
    ~CPseudoEdit() override;

    const CKostenSpinBoxDelegate* fdelegate = nullptr;
    int fersatz_id = -1;
    int fid = -1;
};

// The user chooses the row's replacement among the rows of its voltage
// group whose object type is 3 or 4; the result is the row's replacement
// row id as it was (resolved when the model is saved).
int waehle_ersatzobjekt(CKostenTableModel* tabelle, CKostenZeile* zeile);
QString ersatzobjekt_text(const CKostenTableModel* tabelle, const CKostenZeile* zeile);
QColor ersatzobjekt_farbe(const CKostenTableModel* tabelle, const CKostenZeile* zeile);

class CKostenModell : public CBasisMengeObject {
public:
    // Empty model with a full table of rows at zero.
    CKostenModell();
    // Key, creator and creation time; shares the cost table of the source.
    CKostenModell(const CKostenModell& other);
    CKostenModell& operator=(const CKostenModell&) = delete;
    ~CKostenModell() override;

    // First row in sequence order whose own applicable key parts equal the
    // key's; null when none.
    CKostenZeile* gib_kostenzeile(const CBasisMengeObject& key) const;
    double gib_reparaturkosten_schaden(const CBasisMengeObject& key) const;
    double gib_reparaturkosten_stoerung(const CBasisMengeObject& key) const;
    double gib_erneuerungskosten(const CBasisMengeObject& key) const;
    double gib_max_stoerungsrate(const CBasisMengeObject& key) const;
    double gib_anteil_budget(const CBasisMengeObject& key) const;
    double gib_umwegfaktor(const CBasisMengeObject& key) const;
    int32_t gib_nutzungsdauer(const CBasisMengeObject& key) const;
    // Codes of the replacement row; a default object without one.
    CMengeObject gib_ersatzobjekt(const CBasisMengeObject& key) const;

    double gib_summe_anteil_budget() const;
    void markiere_zeilen_neu();
    // A new table with one row per leaf of the catalogue walk; the table
    // held before stays with the copies still sharing it.
    void erzeuge_kostenzeilen();
    CQString gib_fehlertext() const { return ffehlertext; }

    // ---- persistence in the simulation database ----
    // Binds afresh; false with "Datenbank nicht initialisiert !" or
    // "Datenbank nicht verbunden !".
    bool verbinde_datenbank();
    // SELECT of the eight model columns (positions 0 to 7) FROM the table.
    CQString baue_select() const;
    // Reads the current row of baue_select; true when an id was read.
    bool lese_datensatz(const QSqlQuery& zeile);
    // By the key's model number (and operator number when not empty), the
    // rows with it.
    bool db_lese();
    // By id; the error text, empty on success.
    CQString db_lese(int32_t id, bool mit_kosten);
    // The newest model, without its rows.
    bool db_lese_letzes();
    // neu: a new record, then db_update; otherwise db_update.
    bool db_create(bool neu);
    bool db_update();
    bool db_loesche();
    bool db_schreibe_kosten();
    bool db_loesche_kosten();
    bool db_lese_kosten();

    // ---- the cost model XML file ----
    // text and flag have no effect. False when the file cannot be opened.
    bool schreibe_xml(const CQString& datei, const CQString& text = CQString(), bool flag = true);
    // Replaces the cost table by the file's rows and deletes the model's
    // stored rows; false when the file cannot be read or is no XML.
    bool lese_xml(const CQString& datei);

    int32_t gib_id() const { return fid; }
    const CQString& gib_name() const { return fname; }
    const CQString& gib_ersteller() const { return fersteller; }
    const CQString& gib_aktuellanwender() const { return faktuellanwender; }
    const CZeitVDN& gib_erstelldatum() const { return ferstelldatum; }
    const CZeitVDN& gib_aktuelldatum() const { return faktuelldatum; }
    CKostenTableModel* gib_kostentabelle() const { return ftabelle.get(); }
    void setze_name(const CQString& name) { fname = name; }
    void setze_ersteller(const CQString& name) { fersteller = name; }
    void setze_aktuellanwender(const CQString& name) { faktuellanwender = name; }
    void setze_erstelldatum(const CZeitVDN& zeit) { ferstelldatum = zeit; }
    // Name and description of the model table of the last binding.
    const CQString& gib_tabellenname() const { return ftabellenname_modelle; }
    const CDBTabelle* gib_tabelle() const { return ftabelle_modelle; }
    const CQString& gib_tabellenname_daten() const { return ftabellenname_daten; }

    int32_t fid = -1;
    CZeitVDN faktuelldatum;
    CZeitVDN ferstelldatum;
    CQString faktuellanwender;
    CQString fersteller;
    CQString fname;
    std::shared_ptr<CKostenTableModel> ftabelle;
    CQString ffehlertext;

    CAssetBindung fbindung;
    CQString ftabellenname_modelle;
    const CDBTabelle* ftabelle_modelle = nullptr;
    CQString ftabellenname_daten;
    const CDBTabelle* ftabelle_daten = nullptr;

private:
    // Error text cleared; false with its message for a model not read or a
    // database that cannot be used.
    bool ist_gelesen_und_verbunden();
    void erzeuge_zeile();
    // Value of the row for the key; 0 without a row.
    template <typename T>
    T wert_der_zeile(const CBasisMengeObject& key, T CKostenZeile::*feld) const;
};
