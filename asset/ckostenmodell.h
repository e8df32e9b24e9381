// Cost model: per kind of equipment of the key catalogues (voltage group,
// object type, component or type 1) the repair costs per damage and fault,
// renewal cost, useful life, tolerated fault rate, budget share and the
// replacement with its detour factor. The key's operator number and
// network number hold the model's operator and model number; its codes are
// the working key of the row walk.
#pragma once

#include "asset/cbasismengeobject.h"
#include "asset/cmengeobject.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>
#include <vector>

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

// The ordered rows of one cost model. The record uses it as a container
// only; the table has no columns of its own yet.
class CKostenTableModel : public QAbstractTableModel {
public:
    explicit CKostenTableModel(QObject* parent = nullptr);
    ~CKostenTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The table takes over the row.
    void fuege_zeile_an(CKostenZeile* zeile);
    int gib_anzahl_zeilen() const { return static_cast<int>(fzeilen.size()); }
    // Row with that sequence number; null when there is none.
    CKostenZeile* gib_zeile(int nummer) const;
    void melde_layout_geaendert();

private:
    std::vector<std::unique_ptr<CKostenZeile>> fzeilen;
};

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

    int32_t gib_id() const { return fid; }
    const CQString& gib_name() const { return fname; }
    const CQString& gib_ersteller() const { return fersteller; }
    const CQString& gib_aktuellanwender() const { return faktuellanwender; }
    const CZeitVDN& gib_erstelldatum() const { return ferstelldatum; }
    const CZeitVDN& gib_aktuelldatum() const { return faktuelldatum; }
    CKostenTableModel* gib_kostentabelle() const { return ftabelle.get(); }

    int32_t fid = -1;
    CZeitVDN faktuelldatum;
    CZeitVDN ferstelldatum;
    CQString faktuellanwender;
    CQString fersteller;
    CQString fname;
    std::shared_ptr<CKostenTableModel> ftabelle;
    CQString ffehlertext;

private:
    void erzeuge_zeile();
    // Value of the row for the key; 0 without a row.
    template <typename T>
    T wert_der_zeile(const CBasisMengeObject& key, T CKostenZeile::*feld) const;
};
